#pragma once

#include "platform/jet/storage/pager.h"

namespace jet {

// A page of rows: a table of slots at its start, the rows growing down from its end.
class DataPage {
 public:
  // The owner of the pages that hold memo and OLE data: "LVAL".
  static constexpr std::uint32_t kLongValueOwner = 0x4C41564C;
  static constexpr std::size_t kMaxSlots = 256;

  DataPage() = default;
  // Raises unless the page is a data page.
  DataPage(const Pager& pager, PageNumber number);
  // Answers false where the page is of another type.
  bool TryRead(const Pager& pager, PageNumber number);
  void Write(Pager& pager) const { pager.Write(number_, bytes_); }

  PageNumber Number() const { return number_; }
  std::uint32_t Owner() const { return U32(bytes_, kPageOwner); }
  std::size_t SlotCount() const { return slot_count_; }

  // False for a deleted row, and for the place that a row has moved to: scans find it through its first slot.
  bool IsLive(std::size_t slot) const { return (SlotWord(slot) & kHiddenFlag) == 0; }
  ByteView Record(std::size_t slot) const {
    const std::size_t start = SlotWord(slot) & kOffsetMask;
    const std::size_t end = slot == 0 ? bytes_.size() : SlotWord(slot - 1) & kOffsetMask;
    if (start < slots_ + 2 * slot_count_ || start > end || end > bytes_.size()) Damaged();
    return ByteView(bytes_).subspan(start, end - start);
  }
  MutableByteView MutableRecord(std::size_t slot);
  // A row that outgrew its page leaves the id of its new place behind. It can move more than once.
  bool Forwards(std::size_t slot) const { return (SlotWord(slot) & kForwardedFlag) != 0; }
  RowId ForwardTarget(std::size_t slot) const { return RowId::Unpack(U32(Record(slot), 0)); }

  // Sets both flags, as Access does: readers differ in which of them they look at.
  void MarkDeleted(std::size_t slot);

 private:
  static constexpr std::uint16_t kHiddenFlag = 0x8000;
  static constexpr std::uint16_t kForwardedFlag = 0x4000;
  static constexpr std::uint16_t kOffsetMask = 0x1FFF;

  std::uint16_t SlotWord(std::size_t slot) const {
    if (slot >= slot_count_) Damaged();
    return U16(bytes_, slots_ + 2 * slot);
  }
  [[noreturn]] void Damaged() const;

  PageNumber number_ = kNoPage;
  Bytes bytes_;
  std::size_t slots_ = 0;
  std::size_t slot_count_ = 0;
};

}  // namespace jet
