/*
 * Adds pages at the end of the file and takes pages back, recording each change in usage maps.
 * Record makes room in a map when a page lies outside it, which may take a new bitmap page, and
 * that page must itself be recorded in the map of free pages; hence Record and AddBitmap call each
 * other.
 */
#include "platform/jet/storage/page_allocator.h"

#include <algorithm>
#include <limits>

#include "platform/jet/storage/usage_map.h"

namespace jet {
namespace {

void Record(Pager& pager, RowId map, PageNumber page, bool member);

void AddBitmap(Pager& pager, RowId map, PageNumber page) {
  const PageNumber bitmap = pager.AppendPage();
  // Pages that do not exist yet are free, and belong to nobody.
  const std::uint64_t members_from =
      map == kFreePagesMap ? pager.PageCount() : std::numeric_limits<std::uint64_t>::max();
  // Attached before it is recorded: if the map of free pages is the one growing, Record must find
  // the new bitmap there, or it would keep adding more.
  UsageMap(pager, map).AttachBitmap(pager, page, bitmap, members_from);
  Record(pager, kFreePagesMap, bitmap, false);
}

// An inline map spans a few hundred pages; a list of bitmap pages in the same row spans any file.
void ConvertToList(Pager& pager, RowId map) {
  UsageMap inline_map(pager, map);
  // Taken before ResetToList wipes the row that holds them.
  const std::vector<PageNumber> members = inline_map.PagesInFile();
  const std::size_t step = inline_map.PagesPerBitmap();
  inline_map.ResetToList(pager);
  // AddBitmap makes the file longer, so the page count is read afresh on each pass.
  for (PageNumber page = 0; page < pager.PageCount(); page += step) {
    // A nested Record may already have attached this range.
    if (!UsageMap(pager, map).Covers(page)) AddBitmap(pager, map, page);
  }
  UsageMap(pager, map).Assign(pager, members, true);
}

void Record(Pager& pager, RowId map, PageNumber page, bool member) {
  if (const UsageMap now(pager, map); now.IsInline() && !now.Covers(page)) ConvertToList(pager, map);
  if (!UsageMap(pager, map).Covers(page)) AddBitmap(pager, map, page);
  UsageMap(pager, map).Assign(pager, {&page, 1}, member);
}

}  // namespace

PageNumber AllocatePage(Pager& pager) {
  const PageNumber page = pager.AppendPage();
  // Pages past the end may be marked free in advance, so a new one has to be unmarked.
  Record(pager, kFreePagesMap, page, false);
  return page;
}

PageNumber AllocatePage(Pager& pager, RowId owner_map) {
  const PageNumber page = AllocatePage(pager);
  Record(pager, owner_map, page, true);
  return page;
}

void FreePages(Pager& pager, std::vector<PageNumber> pages, RowId owner_map) {
  if (pages.empty()) return;
  // In order, neighbouring pages join into one write in the pager.
  std::ranges::sort(pages);
  const Bytes zeros(pager.Layout().page_size);
  for (const PageNumber page : pages) pager.Write(page, zeros);
  UsageMap(pager, owner_map).Assign(pager, pages, false);
  UsageMap(pager, kFreePagesMap).Assign(pager, pages, true);
}

}  // namespace jet
