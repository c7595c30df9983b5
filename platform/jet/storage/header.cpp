/*
 * Reads and builds page 0, which says which layout, code page and page key a database uses. The
 * signature and version lie in the clear; the rest of the header is masked, and Jet 4 masks the
 * password once more inside that. Reading lifts the outer mask first and the password mask second,
 * and building applies them in the reverse order.
 */
#include "platform/jet/storage/header.h"

#include <algorithm>
#include <cmath>

#include "platform/jet/storage/rc4.h"
#include "platform/jet/storage/text_codec.h"

namespace jet {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the zero bytes, at which a plain C string would end. Each signature is 20
// bytes long and so ends where the version byte at 0x14 begins.
constexpr auto kJetSignature = "\0\1\0\0Standard Jet DB\0"sv;
constexpr auto kAceSignature = "\0\1\0\0Standard ACE DB\0"sv;
constexpr auto kMsisamSignature = "\0\1\0\0MSISAM Database\0"sv;

constexpr std::size_t kVersion = 0x14;
constexpr std::size_t kMasked = 0x18;
constexpr std::size_t kCodePage = 0x3C;
constexpr std::size_t kEncodingKey = 0x3E;
constexpr std::size_t kPassword = 0x42;
constexpr std::size_t kSortOrder = 0x6E;
constexpr std::size_t kCreationDate = 0x72;
constexpr std::size_t kHeaderSize = 0x98;

// Jet 4 takes two bytes a character, 40 in all; Jet 3 takes one, 20 in all.
constexpr std::size_t kPasswordCharacters = 20;
constexpr std::uint8_t kLastAceVersion = 6;

// The signature is checked before the length, so a short file of another kind is reported as not
// Jet, not as truncated. Version 0 gives Jet 3, 1 gives Jet 4, 2 to 6 count as ACE, and 7 or more
// as unknown.
const Format& Identify(ByteView start) {
  const std::string_view text(reinterpret_cast<const char*>(start.data()), start.size());
  if (text.starts_with(kAceSignature)) Fail(Fault::kAceFormat);
  if (text.starts_with(kMsisamSignature)) Fail(Fault::kMsisamFormat);
  if (!text.starts_with(kJetSignature)) Fail(Fault::kNotJet);
  if (start.size() < kHeaderSize) Fail(Fault::kTruncated);

  const std::uint8_t version = U8(start, kVersion);
  if (version > 1) Fail(version <= kLastAceVersion ? Fault::kAceFormat : Fault::kUnknownVersion);
  return version == 0 ? kJet3 : kJet4;
}

// Jet 3 masks two bytes fewer, but keeps nothing we read in them.
void ToggleHeaderMask(MutableByteView page) {
  ApplyRc4(0x6B39DAC7, page.subspan(kMasked, kHeaderSize - kMasked));
}

// Jet 4 masks the password a second time, with the day on which the file was created.
void TogglePasswordMask(MutableByteView page) {
  // The date lies under the header mask, so that mask must be off at this point.
  const auto created = Load<double>(page, kCreationDate);
  // Written as a negation so that NaN fails too; converting it, or a number too large, to an
  // integer would be undefined.
  if (!(std::fabs(created) < 2147483648.0)) FailOnPage(Fault::kDamaged, 0);
  // Drops the time of day: 39000.5 gives 39000, or 0x9858.
  const auto mask = static_cast<std::uint32_t>(static_cast<std::int32_t>(created));
  for (std::size_t at = kPassword; at < kPassword + 2 * kPasswordCharacters; at += 4) {
    Store(page, at, U32(page, at) ^ mask);
  }
}

// Unmasks a Jet 4 password in place, so a second call on the same page would mask it again. The
// text ends at the first zero, or fills the field when there is none.
std::u16string StoredPassword(MutableByteView page, const Header& header) {
  std::u16string password;
  if (header.format->jet4) {
    TogglePasswordMask(page);
    password = DecodeUcs2(Slice(page, kPassword, 2 * kPasswordCharacters));
  } else {
    password = DecodeCodePage(Slice(page, kPassword, kPasswordCharacters), header.code_page);
  }
  return password.substr(0, password.find(u'\0'));
}

}  // namespace

Header ReadHeader(const File& file, std::u16string_view password) {
  const std::uint64_t size = file.Size();
  // Asks for no more than the file holds, so that a tiny file gets its verdict from Identify and
  // not from a failed read.
  Bytes page(std::min<std::uint64_t>(size, kHeaderSize));
  file.Read(0, page);

  const Format& format = Identify(page);
  if (size % format.page_size != 0) Fail(Fault::kTruncated);

  ToggleHeaderMask(page);
  const Header header = {&format, U16(page, kCodePage), U32(page, kEncodingKey)};
  const std::u16string stored = StoredPassword(page, header);
  if (!stored.empty() && stored != password) Fail(Fault::kWrongPassword);
  return header;
}

Bytes MakeHeaderPage(std::u16string_view password, std::uint32_t encoding_key) {
  // A longer password would run past its field.
  if (password.size() > kPasswordCharacters) Fail(Fault::kWrongPassword);

  Bytes page(kJet4.page_size);
  std::ranges::copy(kJetSignature, page.begin());
  Store<std::uint8_t>(page, kVersion, 1);
  Store(page, kCodePage, Header().code_page);
  Store(page, kEncodingKey, encoding_key);
  Store<std::uint32_t>(page, kSortOrder, 0x0409);  // General
  Store(page, kCreationDate, 39000.5);             // fixed, so that equal contents make equal files
  for (std::size_t i = 0; i < password.size(); ++i) Store(page, kPassword + 2 * i, password[i]);
  // Needs the password and the date in place and still readable, so it comes before the header
  // mask that covers both.
  TogglePasswordMask(page);
  ToggleHeaderMask(page);
  return page;
}

}  // namespace jet
