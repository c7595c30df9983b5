// Reads a database with jetsql, mdbtools and mdb-reader, and fails unless they agree on the user tables, their row
// counts and every value.
//
//   node cross_check.mjs JETSQL FILE < password

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";

const installed = createRequire(new URL("../../build/oracles/", import.meta.url));
const { default: MDBReader } = await import(pathToFileURL(installed.resolve("mdb-reader")));

const [jetsqlPath, file] = process.argv.slice(2);
const password = readFileSync(0, "utf8");
const run = (program, args, input) => execFileSync(program, args, { input, encoding: "utf8", maxBuffer: 2 ** 30 });
const jetsql = (...args) => run(jetsqlPath, ["--password-stdin", ...args], password);
const lines = (text) => text.split("\n").filter(Boolean).sort();

function parseCsv(text) {
  const rows = [[]];
  for (const [, quoted, bare, end] of text.matchAll(/(?:"((?:[^"]+|"")*)"|([^,\n]*))([,\n])/gy)) {
    rows.at(-1).push(quoted?.replaceAll('""', '"') ?? (bare || null));
    if (end === "\n") rows.push([]);
  }
  return rows.slice(0, -1);
}

// The readers spell the same value differently.
function normalize(value, type) {
  if (value === null) return null;
  if (value instanceof Date) return new Date(Math.round(value / 1000) * 1000).toISOString().slice(0, 19).replace("T", " ");
  if (Buffer.isBuffer(value)) return value.toString("hex").toUpperCase();
  if (type === "repid") return value.replace(/[{}]/g, "").toUpperCase();
  if (type === "float") return Number(value).toPrecision(6);
  if (["boolean", "byte", "integer", "long", "double", "currency", "numeric"].includes(type)) {
    return Number(value).toPrecision(14);
  }
  return value;
}

// The other readers list a row that has moved to another page at its new place, so the order cannot count.
function expectSameRows(what, ours, theirs, types, adjust = (value) => value) {
  const canonical = (rows) => rows.map((row) => JSON.stringify(row.map((v, i) => adjust(normalize(v, types[i]))))).sort();
  assert.equal(ours.length, theirs.length, `${what}: ${ours.length} rows against ${theirs.length}`);
  const expected = canonical(theirs);
  canonical(ours).forEach((row, i) => assert.ok(row === expected[i], `${what}:\n${row}\n${expected[i]}`));
}

const reader = new MDBReader(readFileSync(file));
assert.equal(reader.getPassword() ?? "", password);
const tables = lines(jetsql("--tables", file));
assert.deepEqual(tables, reader.getTableNames().sort());
assert.deepEqual(tables, lines(run("mdb-tables", ["-1", file])));

for (const name of tables) {
  const [columns, ...ours] = parseCsv(jetsql(file, `select * from [${name}]`));
  const table = reader.getTable(name);
  const types = columns.map((column) => table.getColumn(column).type);
  assert.deepEqual(columns, table.getColumnNames());
  assert.equal(ours.length, table.rowCount);
  assert.equal(ours.length, Number(run("mdb-count", [file, name])));

  const read = table.getData().map((row) => columns.map((column) => row[column]));
  expectSameRows(`${name} in mdb-reader`, ours, read, types);

  const dates = "%Y-%m-%d %H:%M:%S";
  const exported = parseCsv(run("mdb-export", ["-H", "-b", "hex", "-D", dates, "-T", dates, file, name]));
  expectSameRows(`${name} in mdb-export`, ours, exported, types, (value) => value || null); // it prints "" as Null
}
