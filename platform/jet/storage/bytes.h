/*
 * Gives checked reading and writing of little-endian and big-endian numbers, byte runs and bits in
 * a buffer. CheckBounds stands under the loads, stores and slices, and the helpers for single
 * types and bits are built on those. Views do not own their bytes, so they must not be used after
 * the buffer behind them is resized.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/jet/error.h"

// Offsets and lengths come from the file and cannot be trusted, so all access to its bytes goes through these
// functions, which raise Fault::kDamaged instead of leaving their buffer.
namespace jet {

static_assert(std::endian::native == std::endian::little, "Load and Store assume the file's byte order");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using MutableByteView = std::span<std::uint8_t>;

inline void CheckBounds(ByteView bytes, std::size_t offset, std::size_t length) {
  // The offset is tested first so that the subtraction cannot wrap. Adding offset and length
  // instead could overflow and let a huge length pass. With 4096 bytes, offset 4090 and length 10,
  // only 6 bytes remain and the call raises.
  if (offset > bytes.size() || length > bytes.size() - offset) [[unlikely]] {
    Fail(Fault::kDamaged, u"dades fora de lloc");
  }
}

inline ByteView Slice(ByteView bytes, std::size_t offset, std::size_t length) {
  CheckBounds(bytes, offset, length);
  return bytes.subspan(offset, length);
}

inline ByteView SliceFrom(ByteView bytes, std::size_t offset) {
  // If the offset is past the end the length wraps round, but CheckBounds rejects the offset
  // before looking at it.
  return Slice(bytes, offset, bytes.size() - offset);
}

template <class T>
T Load(ByteView bytes, std::size_t offset = 0) {
  CheckBounds(bytes, offset, sizeof(T));
  T value;
  // Copying allows any offset, where reading through a cast pointer would need an aligned one.
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

inline std::uint8_t U8(ByteView bytes, std::size_t offset) {
  return Load<std::uint8_t>(bytes, offset);
}
inline std::uint16_t U16(ByteView bytes, std::size_t offset) {
  return Load<std::uint16_t>(bytes, offset);
}
inline std::uint32_t U32(ByteView bytes, std::size_t offset) {
  return Load<std::uint32_t>(bytes, offset);
}
inline std::uint32_t BigEndianU32(ByteView bytes, std::size_t offset) {
  return __builtin_bswap32(U32(bytes, offset));
}

// Counts and lengths take one byte in Jet 3 and two in Jet 4.
inline std::size_t U8OrU16(ByteView bytes, std::size_t offset, std::size_t width) {
  return width == 1 ? U8(bytes, offset) : U16(bytes, offset);
}

template <class T>
void Store(MutableByteView bytes, std::size_t offset, T value) {
  CheckBounds(bytes, offset, sizeof(T));
  std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

inline void StoreBytes(MutableByteView bytes, std::size_t offset, ByteView value) {
  CheckBounds(bytes, offset, value.size());
  // An empty view may hold a null pointer, which memcpy does not accept even for zero bytes.
  if (!value.empty()) std::memcpy(bytes.data() + offset, value.data(), value.size());
}

inline void AppendBytes(Bytes& bytes, ByteView more) {
  const std::size_t at = bytes.size();
  // Resizing may move the buffer, so the added bytes must not be a view into it.
  bytes.resize(at + more.size());
  StoreBytes(bytes, at, more);
}

template <class T>
void Append(Bytes& bytes, T value) {
  AppendBytes(bytes, {reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)});
}

inline void AppendBigEndianU32(Bytes& bytes, std::uint32_t value) {
  Append(bytes, __builtin_bswap32(value));
}

// Bitmaps count from the least significant bit of their first byte.
inline bool TestBit(ByteView bitmap, std::size_t bit) {
  return (U8(bitmap, bit / 8) >> (bit % 8) & 1) != 0;
}

inline void AssignBit(MutableByteView bitmap, std::size_t bit, bool value) {
  const unsigned mask = 1U << (bit % 8);
  // Clears the bit, then sets it if asked, leaving its neighbours alone: bit 10 is mask 4 in byte
  // 1.
  Store<std::uint8_t>(bitmap, bit / 8, (U8(bitmap, bit / 8) & ~mask) | (value ? mask : 0));
}

template <class Visit>
void ForEachSetBit(ByteView bitmap, Visit visit) {
  for (std::size_t at = 0; at < bitmap.size(); at += 8) {
    std::uint64_t word = 0;
    // The last word may be short: a bitmap of 10 bytes copies 2 in its second round, and the zeros
    // above them report no bits.
    std::memcpy(&word, bitmap.data() + at, bitmap.size() - at < 8 ? bitmap.size() - at : 8);
    // Each step clears the lowest set bit, so bits are visited in ascending order: 12 gives 2,
    // then 3.
    for (; word != 0; word &= word - 1) visit(at * 8 + std::countr_zero(word));
  }
}

}  // namespace jet
