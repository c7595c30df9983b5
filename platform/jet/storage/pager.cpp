/*
 * Serves pages by number, decoding them on the way out and encoding them on the way in. A page
 * whose changed_ flag is clear comes from the source by way of read_ahead_; a changed one comes
 * from pending_, or from the draft once flushed. Both runs hold encoded bytes. BeginChanges must
 * come before the first Write or AppendPage, and Complete after the last.
 */
#include "platform/jet/storage/pager.h"

#include <algorithm>

#include "platform/jet/storage/rc4.h"

namespace jet {
namespace {

constexpr std::uint64_t kMaxPages = 1 << 24;  // a row id has three bytes for its page
constexpr std::size_t kMaxReadAheadBytes = 1 << 17;
constexpr std::size_t kMaxPendingBytes = 1 << 20;

}  // namespace

Pager::Pager(const File& source, std::u16string_view password)
    : source_(source), header_(ReadHeader(source, password)), source_size_(source.Size()) {
  const std::uint64_t pages = source_size_ / Layout().page_size;
  if (pages > kMaxPages) Fail(Fault::kDamaged, u"l'arxiu és massa gran");
  // No page is changed at first.
  changed_.resize(pages);
}

void Pager::Read(PageNumber number, Bytes& page) const {
  CheckExists(number);
  page.resize(Layout().page_size);
  // A changed page that is not in the pending run has already been flushed, and the empty view
  // sends the read to the draft.
  const ByteView at_hand = changed_[number] ? Find(pending_, number) : ReadSource(number);
  if (at_hand.empty()) {
    draft_->Read(Offset(number), page);
  } else {
    StoreBytes(page, 0, at_hand);
  }
  // Decodes the caller's copy; the run keeps its encoded bytes.
  ToggleEncoding(number, page);
}

Bytes Pager::Read(PageNumber number) const {
  Bytes page;
  Read(number, page);
  return page;
}

void Pager::Write(PageNumber number, ByteView page) {
  CheckExists(number);
  if (Find(pending_, number).empty()) {
    // The run grows only by the page right after its end, and up to 1 MiB, which is 256 pages of
    // Jet 4. Otherwise it is flushed and a new one starts here.
    if (!Continues(pending_, number) || pending_.bytes.size() >= kMaxPendingBytes) {
      FlushPending();
      pending_.first = number;
    }
    pending_.bytes.resize(pending_.bytes.size() + Layout().page_size);
  }
  const auto place =
      MutableByteView(pending_.bytes).subspan(Offset(number - pending_.first), Layout().page_size);
  StoreBytes(place, 0, page);
  ToggleEncoding(number, place);
  changed_[number] = true;
}

PageNumber Pager::AppendPage() {
  const PageNumber number = PageCount();
  // Comes before Write, which refuses a number that the page count does not reach.
  changed_.push_back(true);
  Write(number, Bytes(Layout().page_size));
  return number;
}

void Pager::Complete() {
  FlushPending();
  for (PageNumber first = 0; first < PageCount();) {
    PageNumber end = first;
    while (end < PageCount() && !changed_[end]) ++end;
    // Copies without decoding, as a page keeps its number and therefore its key. With pages 3 and
    // 4 of 8 changed, this copies 0 to 2, then nothing, then 5 to 7.
    draft_->CopyRange(source_, Offset(first), Offset(end - first));
    first = end + 1;
  }
}

void Pager::CheckExists(PageNumber number) const {
  if (number == kNoPage) FailOnPage(Fault::kDamaged, number);
  if (number >= PageCount()) FailOnPage(Fault::kTruncated, number);
}

void Pager::ToggleEncoding(PageNumber number, MutableByteView page) const {
  // The page number is part of the key, so equal pages differ on disk.
  if (header_.encoding_key != 0) ApplyRc4(header_.encoding_key ^ number, page);
}

ByteView Pager::Find(const Run& run, PageNumber number) const {
  // The first test keeps the unsigned subtraction from wrapping.
  if (number < run.first || Offset(number - run.first) >= run.bytes.size()) return {};
  return Slice(run.bytes, Offset(number - run.first), Layout().page_size);
}

bool Pager::Continues(const Run& run, PageNumber number) const {
  return Offset(number) == Offset(run.first) + run.bytes.size();
}

// Reads further ahead for as long as the pages are asked for in order.
ByteView Pager::ReadSource(PageNumber number) const {
  if (Find(read_ahead_, number).empty()) {
    const std::size_t wanted =
        Continues(read_ahead_, number) ? 2 * read_ahead_.bytes.size() : Layout().page_size;
    Bytes bytes = std::exchange(read_ahead_, {}).bytes;  // so that a failed read leaves no stale run
    bytes.resize(std::min<std::uint64_t>({wanted, kMaxReadAheadBytes, source_size_ - Offset(number)}));
    source_.Read(Offset(number), bytes);
    read_ahead_ = {number, std::move(bytes)};
  }
  return Find(read_ahead_, number);
}

void Pager::FlushPending() {
  draft_->Write(Offset(pending_.first), pending_.bytes);
  pending_.bytes.clear();
}

}  // namespace jet
