/*
 * Loads a page and its slot table into memory and changes records or flags there; nothing reaches
 * the pager until Write is called.
 */
#include "platform/jet/storage/data_page.h"

namespace jet {

DataPage::DataPage(const Pager& pager, PageNumber number) {
  if (!TryRead(pager, number)) Damaged();
}

bool DataPage::TryRead(const Pager& pager, PageNumber number) {
  number_ = number;
  // Reset before reading, so that after a failure no slot of the previous page can be used.
  slot_count_ = 0;
  pager.Read(number, bytes_);
  if (U8(bytes_, 0) != kDataPage) return false;

  const std::size_t count = U16(bytes_, pager.Layout().slot_count);
  if (count > kMaxSlots) Damaged();
  slots_ = pager.Layout().slot_count + 2;
  slot_count_ = count;
  return true;
}

MutableByteView DataPage::MutableRecord(std::size_t slot) {
  const ByteView record = Record(slot);
  return MutableByteView(bytes_).subspan(record.data() - bytes_.data(), record.size());
}

void DataPage::MarkDeleted(std::size_t slot) {
  // The offset bits stay, because the next slot's record ends where this one starts.
  Store<std::uint16_t>(bytes_, slots_ + 2 * slot, SlotWord(slot) | kHiddenFlag | kForwardedFlag);
}

void DataPage::Damaged() const {
  FailOnPage(Fault::kDamaged, number_);
}

}  // namespace jet
