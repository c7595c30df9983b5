#pragma once

#include <vector>

#include "platform/jet/storage/file.h"
#include "platform/jet/storage/header.h"

namespace jet {

// A database file as numbered, decoded pages.
//
// The pager never writes to the file it reads. Changed pages go to a second file, the draft, and are read
// back from there; Complete() fills in the unchanged ones, which makes the draft the whole changed database.
class Pager {
 public:
  Pager(const File& source, std::u16string_view password);

  const Header& FileHeader() const { return header_; }
  const Format& Layout() const { return *header_.format; }
  PageNumber PageCount() const { return static_cast<PageNumber>(changed_.size()); }

  void Read(PageNumber number, Bytes& page) const;
  Bytes Read(PageNumber number) const;

  void BeginChanges(File& draft) { draft_ = &draft; }
  void Write(PageNumber number, ByteView page);
  // Adds a page of zeros at the end of the file.
  PageNumber AppendPage();
  void Complete();

 private:
  // Consecutive pages as they are on disk: one large read or write is far cheaper than many small ones.
  struct Run {
    PageNumber first = kNoPage;
    Bytes bytes;
  };

  void CheckExists(PageNumber number) const;
  void ToggleEncoding(PageNumber number, MutableByteView page) const;
  std::uint64_t Offset(PageNumber number) const { return std::uint64_t{number} * Layout().page_size; }
  // The page's bytes; empty when it is not in the run.
  ByteView Find(const Run& run, PageNumber number) const;
  bool Continues(const Run& run, PageNumber number) const;
  ByteView ReadSource(PageNumber number) const;
  void FlushPending();

  const File& source_;
  Header header_;
  std::uint64_t source_size_;
  File* draft_ = nullptr;
  std::vector<bool> changed_;
  mutable Run read_ahead_;  // from the source
  Run pending_;             // on its way to the draft
};

}  // namespace jet
