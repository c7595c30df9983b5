#include "platform/jet/table/relationships.h"

#include <algorithm>
#include <map>

#include "platform/jet/table/table_scan.h"

namespace jet {
namespace {

Relationship::End EndOf(const TableDef& table, const LogicalIndex& index) {
  return {&table, table.ColumnsOf(table.real_indexes[index.real_index])};
}

std::vector<Relationship> FromIndexes(const Catalog& catalog) {
  std::vector<Relationship> found;
  for (const Catalog::Entry& entry : catalog.Entries()) {
    const TableDef& parent = catalog.Definition(entry);
    for (const LogicalIndex& index : parent.logical_indexes) {
      if (index.side != LogicalIndex::Side::kParent) continue;
      const Catalog::Entry* other = catalog.FindAt(index.other_table);
      if (!other) FailOnPage(Fault::kDamaged, parent.page);
      const TableDef& child = catalog.Definition(*other);
      const auto child_index =
          std::ranges::find(child.logical_indexes, index.other_index, &LogicalIndex::number);
      if (child_index == child.logical_indexes.end()) FailOnPage(Fault::kDamaged, child.page);
      found.push_back({EndOf(parent, index), EndOf(child, *child_index), index.on_delete});
    }
  }
  return found;
}

// MSysRelationships has a row for each pair of columns.
std::map<std::u16string, Relationship> FromSystemTable(const Catalog& catalog) {
  std::map<std::u16string, Relationship> found;
  const Catalog::Entry* entry = catalog.Find(u"MSysRelationships");
  if (!entry) return found;

  const TableDef& table = catalog.Definition(*entry);
  for (TableScan scan(catalog.Pages(), table); scan.Next();) {
    const Row row = scan.Current();
    const auto text = [&](std::u16string_view column) {
      return ToText(row.Get(table.RequireColumn(column)));
    };
    const std::int64_t flags = SystemNumber(row.Get(table.RequireColumn(u"grbit")));
    const Catalog::Entry* parent = catalog.Find(text(u"szReferencedObject"));
    const Catalog::Entry* child = catalog.Find(text(u"szObject"));
    if ((flags & kRelationshipNotEnforced) != 0 || !parent || !child) continue;

    const auto extend = [&](Relationship::End& end, const Catalog::Entry& owner, std::u16string_view column) {
      if (end.table && end.table->page != owner.page) FailOnPage(Fault::kDamaged, scan.Id().page);
      end.table = &catalog.Definition(owner);
      end.columns.push_back(&end.table->RequireColumn(text(column)));
    };
    Relationship& relationship = found[text(u"szRelationship")];
    extend(relationship.parent, *parent, u"szReferencedColumn");
    extend(relationship.child, *child, u"szColumn");
    relationship.on_delete = flags & kRelationshipCascadesDeletes ? OnDelete::kCascade
                             : flags & kRelationshipSetsNull      ? OnDelete::kSetNull
                                                                  : OnDelete::kRestrict;
  }
  return found;
}

bool SameEnd(const Relationship::End& a, const Relationship::End& b) {
  return a.table == b.table && std::ranges::is_permutation(a.columns, b.columns);
}

}  // namespace

std::optional<Key> Relationship::End::KeyIn(const Row& row) const {
  std::u16string joined;
  for (const Column* column : columns) {
    const Value value = row.Get(*column);
    if (IsNull(value)) return std::nullopt;
    Key key = KeyOf(value);
    if (columns.size() == 1) return key;

    const auto* number = std::get_if<std::int64_t>(&key);
    const std::u16string part = number ? runtime::NumberText(*number) : std::get<std::u16string>(key);
    joined.append(runtime::NumberText(part.size())).append(u":").append(part);
  }
  return joined;
}

std::vector<Relationship> EnforcedRelationships(const Catalog& catalog) {
  std::vector<Relationship> all = FromIndexes(catalog);
  for (const auto& named : FromSystemTable(catalog)) {
    const Relationship& listed = named.second;
    const auto same = [&](const Relationship& known) {
      return SameEnd(known.parent, listed.parent) && SameEnd(known.child, listed.child);
    };
    if (std::ranges::none_of(all, same)) all.push_back(listed);
  }
  return all;
}

}  // namespace jet
