/*
 * Translates index pages between their packed form on disk and IndexEntries, where each entry
 * stands in full. Read checks the page's kind and owner, then puts the shared prefix back into the
 * entries; Write works the prefix out afresh and builds the whole page from zeroes. AddIfItFits
 * foretells the size that Write will need, so both have to measure the prefix by the same rules.
 */
#include "platform/jet/index/index_page.h"

#include <algorithm>

namespace jet {
namespace {

// One byte of key and the four of a row id make 5; a node entry has four more for the child's
// page.
constexpr std::size_t kShortestLeafEntry = 5;
constexpr std::size_t kShortestNodeEntry = 9;

// Never a whole entry: each must keep a byte of its own for the bitmap to mark.
std::size_t SharedLength(ByteView a, ByteView b, std::size_t limit) {
  // Neither entry may be empty, or the subtraction would wrap around. Entries of 3 and 4 bytes
  // that agree in the first 3 share only 2.
  limit = std::min({limit, a.size() - 1, b.size() - 1});
  return std::ranges::mismatch(a.first(limit), b).in1 - a.begin();
}

std::size_t LongestPrefix(const Format& format) {
  return format.jet4 ? 0xFFFF : 0xFF;
}

}  // namespace

void IndexEntries::Add(ByteView entry) {
  AppendBytes(bytes_, entry);
  ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

bool IndexEntries::AddIfItFits(ByteView entry, const Format& format) {
  // Entries come in order, so what the first shares with the last it shares with all.
  const std::size_t prefix = Count() == 0 ? 0 : SharedLength((*this)[0], entry, LongestPrefix(format));
  // All entries but the first will drop the prefix, and Count() does not yet include the new one.
  // Two entries of 10 bytes and a third that shares 4 take 20 + 10 - 2 * 4 = 22.
  const bool fits =
      bytes_.size() + entry.size() - Count() * prefix <= format.page_size - format.index_page.entries;
  if (fits) Add(entry);
  return fits;
}

std::size_t IndexEntries::PrefixLength(const Format& format) const {
  std::size_t prefix = Count() < 2 ? 0 : LongestPrefix(format);
  for (std::size_t i = Count(); i > 1; --i) prefix = SharedLength((*this)[0], (*this)[i - 1], prefix);
  return prefix;
}

IndexPage IndexPage::Read(const Pager& pager, PageNumber number, PageNumber table, Detail detail) {
  const auto& at = pager.Layout().index_page;
  const Bytes bytes = pager.Read(number);
  const bool leaf = U8(bytes, 0) == kIndexLeafPage;
  if ((!leaf && U8(bytes, 0) != kIndexNodePage) || U32(bytes, kPageOwner) != table) {
    FailOnPage(Fault::kDamaged, number);
  }

  IndexPage page;
  page.number = number;
  page.table = table;
  // IsLeaf goes by the level, so a node with a stored 0 would pass for a leaf.
  page.level = leaf ? 0 : std::max<std::uint8_t>(U8(bytes, at.level), 1);  // not every writer fills it in
  page.previous = U32(bytes, at.previous);
  page.next = U32(bytes, at.next);
  page.tail = leaf ? kNoPage : U32(bytes, at.tail);
  if (detail == Detail::kLinksOnly) return page;

  // A set bit marks the end of an entry.
  std::vector<std::uint32_t>& ends = page.entries.ends_;
  ends.reserve(pager.Layout().page_size / kShortestNodeEntry);
  ForEachSetBit(Slice(bytes, at.bitmap, at.entries - at.bitmap),
                [&](std::size_t end) { ends.push_back(end); });
  if (ends.empty()) return page;

  const ByteView stored = Slice(bytes, at.entries, ends.back());
  const std::size_t prefix =
      ends.size() == 1 ? 0 : U8OrU16(bytes, at.prefix_length, pager.Layout().count_width);
  if (prefix > ends.front()) FailOnPage(Fault::kDamaged, number);

  page.entries.bytes_.resize(stored.size() + (ends.size() - 1) * prefix);
  std::uint8_t* const first = page.entries.bytes_.data();
  std::uint8_t* out = first;
  std::size_t start = prefix;
  // With a prefix of 3 and stored ends 8 and 13, both entries come out 8 bytes long and the ends
  // become 8 and 16. The first start is the prefix, or the first entry, which holds it already,
  // would get it twice.
  for (std::uint32_t& end : ends) {
    if (prefix + end - start < (leaf ? kShortestLeafEntry : kShortestNodeEntry)) {
      FailOnPage(Fault::kDamaged, number);
    }
    out = std::copy_n(stored.data(), prefix, out);
    out = std::copy(stored.data() + start, stored.data() + end, out);
    start = std::exchange(end, out - first);
  }
  return page;
}

// The entries must fit, as they do when AddIfItFits took them or when a page has only lost some. A
// page read with kLinksOnly must not be written: its entries would be wiped.
void IndexPage::Write(Pager& pager) const {
  const Format& format = pager.Layout();
  const auto& at = format.index_page;
  const std::size_t prefix = entries.PrefixLength(format);

  Bytes bytes(format.page_size);
  std::size_t end = 0;
  for (std::size_t i = 0; i < entries.Count(); ++i) {
    const ByteView stored = entries[i].subspan(i == 0 ? 0 : prefix);
    StoreBytes(bytes, at.entries + end, stored);
    end += stored.size();
    AssignBit(bytes, at.bitmap * 8 + end, true);
  }
  bytes[0] = IsLeaf() ? kIndexLeafPage : kIndexNodePage;
  bytes[1] = 1;
  Store<std::uint16_t>(bytes, kPageFreeSpace, format.page_size - at.entries - end);
  Store(bytes, kPageOwner, table);
  Store(bytes, at.previous, previous);
  Store(bytes, at.next, next);
  Store(bytes, at.tail, tail);
  Store<std::uint16_t>(bytes, at.prefix_length, prefix);  // in Jet 3 the level takes its second byte
  // Stored after the prefix, whose high byte would otherwise wipe it in Jet 3.
  Store(bytes, at.level, level);
  pager.Write(number, bytes);
}

std::vector<PageNumber> IndexPage::Children() const {
  std::vector<PageNumber> children;
  for (std::size_t i = 0; i < entries.Count(); ++i) children.push_back(ChildOfEntry(entries[i]));
  if (tail != kNoPage) children.push_back(tail);
  return children;
}

}  // namespace jet
