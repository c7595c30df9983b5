#include "platform/jet/storage/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <memory>

#include "platform/jet/storage/header.h"

namespace jet {
namespace {

// One byte a character to begin with; each zero byte switches between one and two bytes a character.
std::u16string DecodeCompressed(ByteView bytes) {
  std::u16string text(bytes.size(), u'\0');
  std::size_t length = 0;
  bool narrow = true;
  for (std::size_t at = 0; at < bytes.size();) {
    // A wide character may have a zero low byte only where it cannot be taken for a switch, so Access stores
    // texts that hold one uncompressed.
    if (bytes[at] == 0) {
      narrow = !narrow;
      ++at;
    } else if (narrow) {
      text[length++] = bytes[at++];
    } else {
      if (at + 1 < bytes.size()) text[length++] = U16(bytes, at);
      at += 2;
    }
  }
  text.resize(length);
  return text;
}

}  // namespace

std::u16string DecodeText(ByteView bytes, const Header& header) {
  if (!header.format->jet4) return DecodeCodePage(bytes, header.code_page);
  const bool compressed = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
  return compressed ? DecodeCompressed(bytes.subspan(2)) : DecodeUcs2(bytes);
}

std::u16string DecodeUcs2(ByteView bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), 2 * text.size());
  return text;
}

std::u16string DecodeCodePage(ByteView bytes, std::uint16_t code_page) {
  std::u16string text(bytes.begin(), bytes.end());
  if (std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte < 0x80; })) return text;

  const iconv_t opened =
      ::iconv_open("UTF-16LE", std::string("CP").append(std::to_string(code_page)).c_str());
  if (opened == reinterpret_cast<iconv_t>(-1)) Fail(Fault::kUnknownCodePage, runtime::NumberText(code_page));
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, ::iconv_close);

  char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
  char* out = reinterpret_cast<char*>(text.data());
  std::size_t in_left = bytes.size();
  std::size_t out_left = 2 * text.size();
  while (::iconv(opened, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1) && in_left > 0 &&
         out_left > 0) {
    // A byte that the code page leaves undefined keeps its value, so that different texts stay different.
    *out++ = *in++;
    *out++ = 0;
    in_left -= 1;
    out_left -= 2;
  }
  ::iconv(opened, nullptr, nullptr, &out, &out_left);  // some code pages hold a letter back for its accent
  text.resize(text.size() - out_left / 2);
  return text;
}

}  // namespace jet
