#pragma once

#include <vector>

#include "platform/jet/storage/pager.h"

namespace jet {

// A leaf entry is a key and a row id; a node entry is its child's last leaf entry and the child's page. All
// parts are big-endian, so entries sort as plain bytes and the engine never has to understand a key.
inline RowId RowOfEntry(ByteView leaf_entry) {
  return RowId::Unpack(BigEndianU32(leaf_entry, leaf_entry.size() - 4));
}
inline PageNumber ChildOfEntry(ByteView node_entry) {
  return BigEndianU32(node_entry, node_entry.size() - 4);
}

// The entries of one page, each in full. On disk all but the first leave out the prefix they share.
class IndexEntries {
 public:
  std::size_t Count() const { return ends_.size(); }
  ByteView operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return ByteView(bytes_).subspan(start, ends_[i] - start);
  }
  ByteView Last() const { return (*this)[Count() - 1]; }

  void Add(ByteView entry);
  // Adds the entry unless the page would overflow.
  bool AddIfItFits(ByteView entry, const Format& format);

  std::size_t PrefixLength(const Format& format) const;

 private:
  friend struct IndexPage;

  Bytes bytes_;
  std::vector<std::uint32_t> ends_;
};

struct IndexPage {
  PageNumber number = kNoPage;
  PageNumber table = kNoPage;
  std::uint8_t level = 0;  // 0 for a leaf, counting up towards the root
  PageNumber previous = kNoPage;
  PageNumber next = kNoPage;
  PageNumber tail = kNoPage;  // a node's last child, where it has no entry
  IndexEntries entries;

  enum class Detail { kLinksOnly, kWithEntries };

  // Raises unless it is an index page of the table.
  static IndexPage Read(const Pager& pager, PageNumber number, PageNumber table,
                        Detail detail = Detail::kWithEntries);
  void Write(Pager& pager) const;

  bool IsLeaf() const { return level == 0; }
  std::vector<PageNumber> Children() const;
};

}  // namespace jet
