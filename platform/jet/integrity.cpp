/*
 * Checks a database at two depths, and both work by raising at the first thing that is wrong.
 * VerifyStructure lets that error out to its caller. FindInconsistencies runs the same structural
 * walk table by table, adds the comparisons of Checker, and turns each jet::Error into a line, so
 * a table or a relationship yields one finding at most per examination. Checker gathers the live
 * rows first, then holds the entries of each index against them, and last looks for rows that an
 * index lacks.
 */
#include "platform/jet/integrity.h"

#include <algorithm>
#include <map>

#include "platform/jet/index/index_tree.h"
#include "platform/jet/index/node_builder.h"
#include "platform/jet/key_set.h"
#include "platform/jet/storage/usage_map.h"
#include "platform/jet/table/relationships.h"
#include "platform/jet/table/row_set.h"
#include "platform/jet/table/table_scan.h"

namespace jet {
namespace {

void VerifyLongValuePagesExist(const Pager& pager, RowId map) {
  try {
    // The pages themselves are not wanted, only the error if the map cannot be read. Faults other
    // than kDamaged, such as a disk error, still go up.
    UsageMap(pager, map).Pages();
  } catch (const Error& error) {
    // Access leaves entries behind for columns that are gone, and those lead to no map.
    if (error.Kind() != Fault::kDamaged) throw;
  }
}

void VerifyTableStructure(const Pager& pager, const TableDef& table) {
  TablePages pages(pager, table);
  while (pages.Next()) {
    for (std::size_t slot = 0; slot < pages.Page().SlotCount(); ++slot) {
      if (pages.Page().IsLive(slot)) pages.Page().Record(slot);
    }
  }
  // A row count that is too high may just have drifted. If an index agrees with it, rows are lost to a scan;
  // and loans lost this way would get their readers deleted.
  const auto detail =
      table.row_count > pages.LiveRows() ? IndexPage::Detail::kWithEntries : IndexPage::Detail::kLinksOnly;
  for (const RealIndex& index : table.real_indexes) {
    const IndexTree tree(pager, table, index);
    std::size_t entries = 0;
    for (std::size_t i = 0; i < tree.Leaves().size(); ++i) {
      entries += tree.ReadLeaf(i, detail).entries.Count();
    }
    // With kLinksOnly no entries are loaded, the sum stays 0 and this cannot fail. With a row
    // count of 12 and 10 live rows, an index of 12 entries raises, while one of 10 lets the count
    // pass as drifted.
    if (entries > pages.LiveRows()) Fail(Fault::kDamaged, table.name);
  }
  for (const RowId map : table.long_value_maps) VerifyLongValuePagesExist(pager, map);
}

void Expect(bool sound, std::u16string_view otherwise) {
  if (!sound) Fail(Fault::kDamaged, otherwise);
}

class Checker {
 public:
  // The free pages are read once and searched by halves later, which needs them in ascending
  // order.
  explicit Checker(const Pager& pager) : pager_(pager), free_(UsageMap(pager, kFreePagesMap).PagesInFile()) {}

  void CheckTable(const TableDef& table) const {
    RowSet live;
    for (TableScan scan(pager_, table); scan.Next();) {
      live.Insert(scan.Id());
      CheckInUse(scan.Id().page);
      const Row row = scan.Current();
      // The values are dropped; reading them brings out those that cannot be read.
      for (const Column& column : table.columns) row.Get(column);
    }
    // Exact here, whereas VerifyTableStructure tolerates a count that has drifted.
    Expect(live.Size() == table.row_count, u"el recompte de registres no coincideix amb els registres");
    for (const RealIndex& index : table.real_indexes) {
      const IndexTree tree(pager_, table, index);
      CheckPagesOwned(tree, index);
      CheckEveryRowIndexed(table, index, CheckEntries(table, tree, live));
    }
  }

  // All parent keys are gathered before the first child is looked at, so the order of rows does
  // not matter, even where a table is related to itself. A child row without a key, for which
  // KeyIn answers nothing, needs no parent.
  void CheckRelationship(const Relationship& relationship) const {
    KeySet parents;
    for (TableScan scan(pager_, *relationship.parent.table); scan.Next();) {
      if (const std::optional<Key> key = relationship.parent.KeyIn(scan.Current())) parents.Insert(*key);
    }
    for (TableScan scan(pager_, *relationship.child.table); scan.Next();) {
      const std::optional<Key> key = relationship.child.KeyIn(scan.Current());
      Expect(!key || parents.Contains(*key), u"un registre ha perdut el registre relacionat");
    }
  }

 private:
  void CheckInUse(PageNumber page) const {
    Expect(!std::ranges::binary_search(free_, page), u"una pàgina en ús consta com a lliure");
  }

  void CheckPagesOwned(const IndexTree& tree, const RealIndex& index) const {
    const std::vector<PageNumber> owned = UsageMap(pager_, index.owned_map).Pages();
    for (const auto* pages : {&tree.Nodes(), &tree.Leaves()}) {
      for (const PageNumber page : *pages) {
        CheckInUse(page);
        Expect(std::ranges::binary_search(owned, page), u"una pàgina d'un índex no consta al seu mapa");
      }
    }
  }

  // Answers the rows that the index holds.
  RowSet CheckEntries(const TableDef& table, const IndexTree& tree, const RowSet& live) const {
    RowSet indexed;
    std::map<PageNumber, Bytes> last_entry_under;
    Bytes previous;
    for (std::size_t position = 0; position < tree.Leaves().size(); ++position) {
      const IndexPage leaf = tree.ReadLeaf(position);
      // Only a root that is itself a leaf may be empty, as in an index without entries.
      Expect(leaf.entries.Count() > 0 || tree.Nodes().empty(), u"un índex té una fulla buida");
      for (std::size_t i = 0; i < leaf.entries.Count(); ++i) {
        const ByteView entry = leaf.entries[i];
        // The comparison is strict, so equal entries fail too. The empty start value sorts before
        // any entry, and since it is not reset between leaves, the order is also checked from one
        // leaf to the next.
        Expect(std::ranges::lexicographical_compare(previous, entry), u"un índex està desordenat");
        Expect(live.Contains(RowOfEntry(entry)), u"un índex apunta a un registre que no existeix");
        Expect(indexed.Insert(RowOfEntry(entry)), u"un índex té un registre dues vegades");
        previous.assign(entry.begin(), entry.end());
      }
      last_entry_under[leaf.number] = previous;
    }
    // Nodes are listed from the root down, so going backwards meets children before their parents,
    // and the last entry under each child is already known.
    for (auto number = tree.Nodes().rbegin(); number != tree.Nodes().rend(); ++number) {
      const IndexPage node = IndexPage::Read(pager_, *number, table.page);
      const std::vector<PageNumber> children = node.Children();
      // Children lists the entries' pages first, so the same position fits both. A tail has no
      // entry to compare, but as the last child it gives the node its own last entry below.
      for (std::size_t i = 0; i < node.entries.Count(); ++i) {
        Expect(std::ranges::equal(node.entries[i], NodeEntry(last_entry_under[children[i]], children[i])),
               u"un node d'un índex no coincideix amb el seu fill");
      }
      last_entry_under[*number] = last_entry_under[children.back()];
    }
    return indexed;
  }

  void CheckEveryRowIndexed(const TableDef& table, const RealIndex& index, const RowSet& indexed) const {
    const std::vector<const Column*> columns = table.ColumnsOf(index);
    for (TableScan scan(pager_, table); scan.Next();) {
      if (indexed.Contains(scan.Id())) continue;
      const auto is_null = [row = scan.Current()](const Column* column) { return IsNull(row.Get(*column)); };
      // A row may be missing only if all the indexed columns are null: with two columns and one
      // null, it still needs its entry.
      Expect(index.ignores_nulls && std::ranges::all_of(columns, is_null),
             u"a un índex hi falta un registre");
    }
  }

  const Pager& pager_;
  std::vector<PageNumber> free_;
};

}  // namespace

// Called for the errors alone; the page list and the relationships that are read here are dropped.
void VerifyStructure(const Catalog& catalog) {
  UsageMap(catalog.Pages(), kFreePagesMap).PagesInFile();
  for (const Catalog::Entry& entry : catalog.Entries()) {
    VerifyTableStructure(catalog.Pages(), catalog.Definition(entry));
  }
  EnforcedRelationships(catalog);
}

std::vector<std::u16string> FindInconsistencies(const Catalog& catalog) {
  std::vector<std::u16string> findings;
  const auto examine = [&](const std::u16string& subject, const auto& check) {
    try {
      check();
    } catch (const Error& error) {
      findings.push_back(subject + u": " + error.Description());
    }
  };

  const Checker checker(catalog.Pages());
  for (const Catalog::Entry& entry : catalog.Entries()) {
    examine(entry.name, [&] {
      // The structure comes first, so the deeper check runs only on a table that passed it.
      VerifyTableStructure(catalog.Pages(), catalog.Definition(entry));
      checker.CheckTable(catalog.Definition(entry));
    });
  }
  std::vector<Relationship> relationships;
  // If the relationships cannot be read, that is one finding, the list stays empty and the loop
  // below has nothing to do.
  examine(u"MSysRelationships", [&] { relationships = EnforcedRelationships(catalog); });
  for (const Relationship& relationship : relationships) {
    // Reported under the child table, since that is where the row without a parent lies.
    examine(relationship.child.table->name, [&] { checker.CheckRelationship(relationship); });
  }
  return findings;
}

}  // namespace jet
