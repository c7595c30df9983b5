#pragma once

#include <functional>
#include <vector>

#include "platform/jet/index/index_page.h"

namespace jet {

// The entry by which a parent knows a page.
Bytes NodeEntry(ByteView last_leaf_entry, PageNumber child);

// Links neighbouring pages, which have their numbers and entries, into a chain and writes them.
void WriteLinked(Pager& pager, PageNumber table, std::span<IndexPage> pages);

// Writes all the nodes of an index, bottom up, over two or more leaves given by their node entries. The top
// node goes to `root`; the others to the pages that `allocate` hands out.
void BuildNodes(Pager& pager, PageNumber table, PageNumber root, std::vector<Bytes> children,
                const std::function<PageNumber()>& allocate);

}  // namespace jet
