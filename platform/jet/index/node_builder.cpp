#include "platform/jet/index/node_builder.h"

namespace jet {
namespace {

// Fills nodes from left to right. As in the files that Access writes, the last node has its last child as a
// tail, and an entry besides.
std::vector<IndexPage> PackLevel(const std::vector<Bytes>& children, const Format& format) {
  std::vector<IndexPage> nodes(1);
  for (std::size_t i = 0; i + 1 < children.size(); ++i) {
    if (nodes.back().entries.AddIfItFits(children[i], format)) continue;
    // No real key is so long, and with one child a node the levels would never narrow.
    if (nodes.back().entries.Count() < 2) FailOnPage(Fault::kDamaged, ChildOfEntry(children[i]));
    nodes.emplace_back().entries.Add(children[i]);
  }
  nodes.back().tail = ChildOfEntry(children.back());
  return nodes;
}

}  // namespace

Bytes NodeEntry(ByteView last_leaf_entry, PageNumber child) {
  Bytes entry(last_leaf_entry.begin(), last_leaf_entry.end());
  AppendBigEndianU32(entry, child);
  return entry;
}

void WriteLinked(Pager& pager, PageNumber table, std::span<IndexPage> pages) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    IndexPage& page = pages[i];
    page.table = table;
    if (i > 0) page.previous = pages[i - 1].number;
    if (i + 1 < pages.size()) page.next = pages[i + 1].number;
    page.Write(pager);
  }
}

void BuildNodes(Pager& pager, PageNumber table, PageNumber root, std::vector<Bytes> children,
                const std::function<PageNumber()>& allocate) {
  std::vector<IndexPage> unwritten;  // the level below, which cannot be linked until its parents are known
  for (std::uint8_t level = 1; children.size() > 1; ++level) {
    std::vector<IndexPage> nodes = PackLevel(children, pager.Layout());
    std::vector<Bytes> parents;
    std::span<IndexPage> below = unwritten;
    for (IndexPage& node : nodes) {
      node.number = nodes.size() == 1 ? root : allocate();
      node.level = level;
      const ByteView last = node.tail != kNoPage ? ByteView(children.back()) : node.entries.Last();
      parents.push_back(NodeEntry(last.first(last.size() - sizeof(PageNumber)), node.number));

      // Leaves form one chain; nodes are linked only to those that have the same parent.
      const std::size_t siblings = level == 1 ? 0 : node.Children().size();
      WriteLinked(pager, table, below.first(siblings));
      below = below.subspan(siblings);
    }
    unwritten = std::move(nodes);
    children = std::move(parents);
  }
  WriteLinked(pager, table, unwritten);
}

}  // namespace jet
