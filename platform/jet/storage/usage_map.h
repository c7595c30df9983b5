#pragma once

#include <span>
#include <vector>

#include "platform/jet/storage/data_page.h"

namespace jet {

// In the file's own map a set bit means that the page is free; in all others, that it belongs to the owner.
inline constexpr RowId kFreePagesMap = {1, 0};

// A set of pages, kept in a row: either a bitmap in the row itself (inline), or a list of bitmap pages.
// Several maps share a page, so an object is good only until another one writes.
class UsageMap {
 public:
  UsageMap(const Pager& pager, RowId location);

  // The members in ascending order. Raises where one lies beyond the end of the file.
  std::vector<PageNumber> Pages() const;
  // The members that lie within the file.
  std::vector<PageNumber> PagesInFile() const;

  bool IsInline() const;
  // Whether the map has a bit for the page.
  bool Covers(PageNumber page) const;

  // Pages that the map does not cover are passed over.
  void Assign(Pager& pager, std::span<const PageNumber> pages, bool member);
  // Makes this an empty list of bitmap pages.
  void ResetToList(Pager& pager);
  // Makes `bitmap` the bitmap page for the range that holds `page`, with the pages from `members_from` on
  // set.
  void AttachBitmap(Pager& pager, PageNumber page, PageNumber bitmap, std::uint64_t members_from);

  std::size_t PagesPerBitmap() const;

 private:
  ByteView Record() const { return holder_.Record(slot_); }
  PageNumber BitmapFor(std::uint64_t page) const;
  Bytes ReadBitmap(PageNumber bitmap) const;
  std::vector<PageNumber> Members(bool strict) const;

  const Pager& pager_;
  DataPage holder_;
  std::size_t slot_;
};

}  // namespace jet
