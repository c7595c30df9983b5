/*
 * Lists an index's nodes and leaves level by level from the root, reading just the first page of
 * the leaf level, so that a caller who relies on the others being leaves, linked in order, has to
 * take each through ReadLeaf.
 */
#include "platform/jet/index/index_tree.h"

#include <unordered_set>

namespace jet {

IndexTree::IndexTree(const Pager& pager, const TableDef& table, const RealIndex& index)
    : pager_(pager), table_(table.page) {
  std::unordered_set<PageNumber> seen = {index.root};
  std::vector<PageNumber> level = {index.root};
  while (!IndexPage::Read(pager, level.front(), table_).IsLeaf()) {
    std::vector<PageNumber> below;
    for (const PageNumber number : level) {
      const IndexPage node = IndexPage::Read(pager, number, table_);
      const std::vector<PageNumber> children = node.Children();
      if (node.IsLeaf() || children.empty()) FailOnPage(Fault::kDamaged, number);
      for (const PageNumber child : children) {
        // A page met twice means a circle or a shared child; refusing it also makes sure that the
        // walk ends.
        if (!seen.insert(child).second) FailOnPage(Fault::kDamaged, number);
        below.push_back(child);
      }
      nodes_.push_back(number);
    }
    level = std::move(below);
  }
  leaves_ = std::move(level);
}

IndexPage IndexTree::ReadLeaf(std::size_t position, IndexPage::Detail detail) const {
  IndexPage leaf = IndexPage::Read(pager_, leaves_[position], table_, detail);
  const PageNumber previous = position == 0 ? kNoPage : leaves_[position - 1];
  const PageNumber next = position + 1 == leaves_.size() ? kNoPage : leaves_[position + 1];
  // With leaves 7, 9 and 12, the middle one has to name 7 before it and 12 after it.
  if (!leaf.IsLeaf() || leaf.previous != previous || leaf.next != next) {
    FailOnPage(Fault::kDamaged, leaf.number);
  }
  return leaf;
}

}  // namespace jet
