#pragma once

#include <vector>

#include "platform/jet/index/index_page.h"
#include "platform/jet/table/table_def.h"

namespace jet {

// Which pages make up an index, found by reading its nodes.
class IndexTree {
 public:
  IndexTree(const Pager& pager, const TableDef& table, const RealIndex& index);

  // From the root down, each level from left to right. None where the root is a leaf.
  const std::vector<PageNumber>& Nodes() const { return nodes_; }
  // In key order.
  const std::vector<PageNumber>& Leaves() const { return leaves_; }

  // Raises unless the leaf's own links agree with its place in the tree.
  IndexPage ReadLeaf(std::size_t position, IndexPage::Detail detail = IndexPage::Detail::kWithEntries) const;

 private:
  const Pager& pager_;
  PageNumber table_;
  std::vector<PageNumber> nodes_;
  std::vector<PageNumber> leaves_;
};

}  // namespace jet
