#include "platform/jet/index/index_prune.h"

#include <optional>

#include "platform/jet/index/index_tree.h"
#include "platform/jet/index/node_builder.h"
#include "platform/jet/storage/page_allocator.h"

namespace jet {
namespace {

struct PrunedLeaves {
  std::vector<Bytes> kept;  // as node entries
  std::vector<PageNumber> emptied;
};

bool RemoveEntries(IndexPage& leaf, const RowSet& rows) {
  IndexEntries kept;
  for (std::size_t i = 0; i < leaf.entries.Count(); ++i) {
    if (!rows.Contains(RowOfEntry(leaf.entries[i]))) kept.Add(leaf.entries[i]);
  }
  const bool changed = kept.Count() != leaf.entries.Count();
  leaf.entries = std::move(kept);
  return changed;
}

PrunedLeaves PruneLeaves(Pager& pager, const IndexTree& tree, const RowSet& rows) {
  PrunedLeaves result;
  // A leaf is held back until the next one that stays is known.
  std::optional<IndexPage> held;
  bool held_changed = false;
  const auto release = [&](PageNumber next) {
    if (!held) return;
    if (std::exchange(held->next, next) != next || held_changed) held->Write(pager);
    result.kept.push_back(NodeEntry(held->entries.Last(), held->number));
  };

  for (std::size_t i = 0; i < tree.Leaves().size(); ++i) {
    IndexPage leaf = tree.ReadLeaf(i);
    const bool lost_entries = RemoveEntries(leaf, rows);
    if (leaf.entries.Count() == 0) {
      result.emptied.push_back(leaf.number);
      continue;
    }
    release(leaf.number);
    const PageNumber previous = held ? held->number : kNoPage;
    held_changed = std::exchange(leaf.previous, previous) != previous || lost_entries;
    held = std::move(leaf);
  }
  release(kNoPage);
  return result;
}

// Puts a tree on the leaves that were kept, from the pages that the index already has where possible, and
// frees the rest. The root stays on its page, which the table's definition names.
void Regrow(Pager& pager, const TableDef& table, const RealIndex& index, const IndexTree& old,
            PrunedLeaves leaves) {
  std::vector<PageNumber> spare = std::move(leaves.emptied);
  spare.insert(spare.end(), old.Nodes().begin(), old.Nodes().end());

  if (leaves.kept.size() <= 1) {
    IndexPage root;
    if (!leaves.kept.empty()) {
      root = IndexPage::Read(pager, ChildOfEntry(leaves.kept.front()), table.page);
      spare.push_back(root.number);
    }
    root.number = index.root;
    root.table = table.page;
    root.Write(pager);
  }
  std::erase(spare, index.root);

  BuildNodes(pager, table.page, index.root, std::move(leaves.kept), [&] {
    if (spare.empty()) return AllocatePage(pager, index.owned_map);
    const PageNumber page = spare.back();
    spare.pop_back();
    return page;
  });
  FreePages(pager, std::move(spare), index.owned_map);
}

}  // namespace

void PruneIndex(Pager& pager, const TableDef& table, const RealIndex& index, const RowSet& rows) {
  const IndexTree tree(pager, table, index);
  Regrow(pager, table, index, tree, PruneLeaves(pager, tree, rows));
}

void EmptyIndex(Pager& pager, const TableDef& table, const RealIndex& index) {
  const IndexTree tree(pager, table, index);
  // Read although nothing of them is kept: a damaged node must not get another table's page freed.
  for (std::size_t i = 0; i < tree.Leaves().size(); ++i) tree.ReadLeaf(i, IndexPage::Detail::kLinksOnly);
  Regrow(pager, table, index, tree, {.kept = {}, .emptied = tree.Leaves()});
}

}  // namespace jet
