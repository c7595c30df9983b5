#pragma once

#include <span>

#include "platform/jet/storage/pager.h"

// Gives pages to an owner and takes them back, keeping the owner's map and the file's map of free pages in
// step.
namespace jet {

// A new page at the end of the file, for an owner that keeps no map.
PageNumber AllocatePage(Pager& pager);
PageNumber AllocatePage(Pager& pager, RowId owner_map);

// Also wipes the pages. One that the map of free pages does not cover stays unused until the file is
// compacted.
void FreePages(Pager& pager, std::vector<PageNumber> pages, RowId owner_map);

}  // namespace jet
