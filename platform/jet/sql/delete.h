#pragma once

#include <map>

#include "platform/jet/sql/syntax.h"
#include "platform/jet/table/catalog.h"
#include "platform/jet/table/relationships.h"
#include "platform/jet/table/row_set.h"

namespace jet::sql {

// Every row that a DELETE takes, cascades included. Planning only reads, and raises where a relationship
// forbids the statement; so a refusal comes before the first write.
class DeletePlan {
 public:
  DeletePlan(const Catalog& catalog, const Delete& statement);

  // The rows that the condition selected, without those that go by cascade.
  std::size_t SelectedRows() const { return selected_rows_; }

  void Apply(Pager& pager) const;

 private:
  struct ByPage {
    bool operator()(const TableDef* a, const TableDef* b) const { return a->page < b->page; }
  };

  void FollowCascades(const std::vector<Relationship>& relationships, const TableDef& start);
  // The child rows that the plan so far would leave without their parent.
  std::vector<RowId> Orphans(const Relationship& relationship) const;

  const Pager& pager_;
  std::map<const TableDef*, RowSet, ByPage> victims_;
  std::size_t selected_rows_ = 0;
};

}  // namespace jet::sql
