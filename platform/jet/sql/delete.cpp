/*
 * Works out the whole set of rows to delete before anything is written, then erases them table by
 * table. The constructor collects the rows that the condition selects, extends them along
 * cascading relationships, and raises if another enforced relationship would still lose a parent.
 * Both steps rest on Orphans, which reads the victims gathered so far, so the set must be complete
 * before the final check.
 */
#include "platform/jet/sql/delete.h"

#include "platform/jet/index/index_prune.h"
#include "platform/jet/key_set.h"
#include "platform/jet/sql/select.h"
#include "platform/jet/table/row_eraser.h"

namespace jet::sql {

DeletePlan::DeletePlan(const Catalog& catalog, const Delete& statement) : pager_(catalog.Pages()) {
  if (catalog.Require(statement.from.table).system) Fail(Fault::kSystemTable, statement.from.table);

  FilteredScan scan(catalog, statement.from);
  RowSet& selected = victims_[&scan.Table()];
  while (scan.Next()) selected.Insert(scan.Id());
  // Counted before the cascades, which may add rows to this same table if it is related to itself.
  selected_rows_ = selected.Size();
  if (selected_rows_ == 0) return;

  // Cascades first: a child row that goes by one relationship no longer holds its parent by another.
  const std::vector<Relationship> relationships = EnforcedRelationships(catalog);
  FollowCascades(relationships, scan.Table());
  for (const Relationship& relationship : relationships) {
    if (relationship.on_delete == OnDelete::kCascade || Orphans(relationship).empty()) continue;
    Fail(relationship.on_delete == OnDelete::kSetNull ? Fault::kCascadeToNull : Fault::kRelatedRows,
         relationship.child.table->name);
  }
}

void DeletePlan::Apply(Pager& pager) const {
  for (const auto& [table, rows] : victims_) {
    const std::size_t remaining = EraseRows(pager, *table, rows);
    for (const RealIndex& index : table->real_indexes) {
      // With no rows left there is nothing to keep in the index, so it is emptied whole instead of
      // being searched for the erased rows.
      if (remaining == 0) {
        EmptyIndex(pager, *table, index);
      } else {
        PruneIndex(pager, *table, index, rows);
      }
    }
  }
}

// Ends also where relationships form a cycle, because a table comes up again only when it has lost more rows.
void DeletePlan::FollowCascades(const std::vector<Relationship>& relationships, const TableDef& start) {
  std::vector<const TableDef*> pending = {&start};
  while (!pending.empty()) {
    const TableDef* parent = pending.back();
    pending.pop_back();
    for (const Relationship& relationship : relationships) {
      if (relationship.parent.table != parent || relationship.on_delete != OnDelete::kCascade) continue;
      const std::vector<RowId> orphans = Orphans(relationship);
      for (const RowId orphan : orphans) victims_[relationship.child.table].Insert(orphan);
      // The child's lost rows may be parents in their turn. Orphans leaves out rows already in the
      // plan, so each further visit needs new victims and the loop must run out.
      if (!orphans.empty()) pending.push_back(relationship.child.table);
    }
  }
}

std::vector<RowId> DeletePlan::Orphans(const Relationship& relationship) const {
  const auto parents = victims_.find(relationship.parent.table);
  if (parents == victims_.end()) return {};

  // Holds the parent keys about to vanish. A row without a key is left out on either side, so it
  // neither orphans a child nor becomes an orphan.
  KeySet going;
  for (TableScan scan(pager_, *relationship.parent.table); scan.Next();) {
    if (!parents->second.Contains(scan.Id())) continue;
    if (const std::optional<Key> key = relationship.parent.KeyIn(scan.Current())) going.Insert(*key);
  }

  const auto children = victims_.find(relationship.child.table);
  std::vector<RowId> orphans;
  for (TableScan scan(pager_, *relationship.child.table); scan.Next();) {
    if (children != victims_.end() && children->second.Contains(scan.Id())) continue;
    const std::optional<Key> key = relationship.child.KeyIn(scan.Current());
    if (key && going.Contains(*key)) orphans.push_back(scan.Id());
  }
  return orphans;
}

}  // namespace jet::sql
