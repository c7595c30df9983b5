/*
 * Keeps a set of page numbers as bits, found through one row of a data page. Byte 0 of the row
 * tells the form: an inline map has its first page number and then the bits in the row itself,
 * while a list holds the numbers of bitmap pages, each for a fixed range of the file. Queries and
 * changes first work out which bit stands for a page, and changes go back through the pager.
 */
#include "platform/jet/storage/usage_map.h"

#include <algorithm>
#include <map>

namespace jet {
namespace {

constexpr std::uint8_t kInlineMap = 0;
constexpr std::uint8_t kListMap = 1;
constexpr std::size_t kInlineStart = 1;
constexpr std::size_t kInlineBits = 5;
constexpr std::size_t kListEntries = 1;
constexpr std::size_t kBitmapBits = 4;

}  // namespace

UsageMap::UsageMap(const Pager& pager, RowId location)
    : pager_(pager), holder_(pager, location.page), slot_(location.slot) {
  if (Record().size() < kInlineBits || U8(Record(), 0) > kListMap) FailOnPage(Fault::kDamaged, location.page);
}

std::vector<PageNumber> UsageMap::Pages() const {
  return Members(true);
}

std::vector<PageNumber> UsageMap::PagesInFile() const {
  return Members(false);
}

// Members past the end of the file raise when strict and are dropped otherwise. The map of free
// pages may hold such members, since AttachBitmap can mark pages that do not exist yet.
std::vector<PageNumber> UsageMap::Members(bool strict) const {
  std::vector<PageNumber> pages;
  const auto collect = [&](std::uint64_t first, ByteView bits) {
    ForEachSetBit(bits, [&](std::size_t bit) {
      const auto page = static_cast<PageNumber>(first + bit);
      if (first + bit < pager_.PageCount()) {
        pages.push_back(page);
      } else if (strict) {
        FailOnPage(Fault::kTruncated, page);
      }
    });
  };
  if (IsInline()) {
    collect(U32(Record(), kInlineStart), SliceFrom(Record(), kInlineBits));
  } else {
    for (std::uint64_t first = 0; first < pager_.PageCount(); first += PagesPerBitmap()) {
      // An entry of zero means that the range has no bitmap, and so no members.
      if (const PageNumber bitmap = BitmapFor(first)) {
        collect(first, SliceFrom(ReadBitmap(bitmap), kBitmapBits));
      }
    }
  }
  return pages;
}

bool UsageMap::IsInline() const {
  return U8(Record(), 0) == kInlineMap;
}

bool UsageMap::Covers(PageNumber page) const {
  if (!IsInline()) return BitmapFor(page) != kNoPage;
  const PageNumber first = U32(Record(), kInlineStart);
  // The bits after the five leading bytes set the reach: a row of 69 bytes covers 64 * 8 = 512
  // pages from the first.
  return page >= first && page - first < (Record().size() - kInlineBits) * 8;
}

void UsageMap::Assign(Pager& pager, std::span<const PageNumber> pages, bool member) {
  // Gathers the changes by bitmap page, so that a bitmap shared by many pages is read and written
  // once.
  std::map<PageNumber, Bytes> bitmaps;
  for (const PageNumber page : pages) {
    // Pages outside the map are skipped without an error; a caller that needs them recorded has to
    // extend the map first.
    if (!Covers(page)) continue;
    if (IsInline()) {
      AssignBit(holder_.MutableRecord(slot_).subspan(kInlineBits), page - U32(Record(), kInlineStart),
                member);
    } else {
      Bytes& bitmap = bitmaps[BitmapFor(page)];
      if (bitmap.empty()) bitmap = ReadBitmap(BitmapFor(page));
      // Skips the 32 bits of the bitmap page's header. In Jet 4, page 40000 is bit 40000 - 32736 =
      // 7264 of the second bitmap, bit 7296 of its page.
      AssignBit(bitmap, kBitmapBits * 8 + page % PagesPerBitmap(), member);
    }
  }
  if (IsInline()) holder_.Write(pager);
  for (const auto& [number, bitmap] : bitmaps) pager.Write(number, bitmap);
}

void UsageMap::ResetToList(Pager& pager) {
  const MutableByteView record = holder_.MutableRecord(slot_);
  // With zeros throughout, each entry of the new list reads as no bitmap. The row keeps its size,
  // which limits the list: 69 bytes hold 17 entries.
  std::ranges::fill(record, 0);
  Store(record, 0, kListMap);
  holder_.Write(pager);
}

void UsageMap::AttachBitmap(Pager& pager, PageNumber page, PageNumber bitmap, std::uint64_t members_from) {
  const std::size_t range = page / PagesPerBitmap();
  Bytes bytes(pager.Layout().page_size);
  bytes[0] = kBitmapPage;
  bytes[1] = 1;
  for (std::size_t bit = 0; bit < PagesPerBitmap(); ++bit) {
    // Marks the pages of this range from members_from on; the highest 64-bit value marks none.
    if (range * PagesPerBitmap() + bit >= members_from) AssignBit(bytes, kBitmapBits * 8 + bit, true);
  }
  pager.Write(bitmap, bytes);
  // Page 40000 of a Jet 4 file is in range 1, whose entry starts at byte 5.
  Store(holder_.MutableRecord(slot_), kListEntries + 4 * range, bitmap);
  holder_.Write(pager);
}

std::size_t UsageMap::PagesPerBitmap() const {
  // 32736 pages in Jet 4 and 16352 in Jet 3.
  return (pager_.Layout().page_size - kBitmapBits) * 8;
}

PageNumber UsageMap::BitmapFor(std::uint64_t page) const {
  const std::size_t entry = kListEntries + 4 * (page / PagesPerBitmap());
  // A range beyond the end of the row counts as having no bitmap.
  return entry + 4 <= Record().size() ? U32(Record(), entry) : kNoPage;
}

Bytes UsageMap::ReadBitmap(PageNumber bitmap) const {
  Bytes bytes = pager_.Read(bitmap);
  if (U8(bytes, 0) != kBitmapPage) FailOnPage(Fault::kDamaged, bitmap);
  return bytes;
}

}  // namespace jet
