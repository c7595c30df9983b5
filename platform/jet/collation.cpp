/*
 * Turns a text into a key whose plain code unit comparison gives the sort order. The key has three
 * levels, letters, accents and tie breakers, so a later level matters only when the earlier ones
 * are equal.
 */
#include "platform/jet/collation.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace jet {
namespace {

constexpr std::u16string_view kOrder =
    u" !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::u16string_view kTieBreakers = u"'-";

// Each accented letter over its plain one, the accents in their own order.
constexpr std::u16string_view kAccented = u"áéíóúýàèìòùâêîôûäëïöüÿšžãñõåçøðŀ";
constexpr std::u16string_view kPlain = u"aeiouyaeiouaeiouaeiouyszanoacodl";
static_assert(kAccented.size() == kPlain.size());

// Lower than any letter rank or accent value, so a text sorts before a longer one that starts with
// it.
constexpr char16_t kEndOfLevel = 0;
constexpr char16_t kOtherCharacter = kOrder.size() + 1;

char16_t Lower(char16_t c) {
  if (c < 0x80) return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
  // The user's own locale must not decide which rows a statement deletes.
  static const locale_t unicode = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? static_cast<char16_t>(::towlower_l(c, unicode)) : c;
}

std::u16string_view Ligature(char16_t c) {
  return c == u'ß' ? u"ss" : c == u'æ' ? u"ae" : c == u'œ' ? u"oe" : c == u'þ' ? u"th" : u"";
}

}  // namespace

std::u16string SortKey(std::u16string_view text) {
  while (text.ends_with(u' ')) text.remove_suffix(1);

  std::u16string letters;
  std::u16string accents;
  std::u16string tie_breakers;
  const auto add = [&](char16_t c) {
    const std::size_t accent = kAccented.find(c);
    const std::size_t rank = kOrder.find(accent == kAccented.npos ? c : kPlain[accent]);
    if (rank == kOrder.npos) {
      letters += {kOtherCharacter, c};
    } else {
      letters += static_cast<char16_t>(rank + 1);
    }
    accents += static_cast<char16_t>(accent == kAccented.npos ? 1 : accent + 2);
  };
  for (const char16_t written : text) {
    const char16_t c = Lower(written);
    if (kTieBreakers.find(c) != kTieBreakers.npos) {
      // "co-op" has the letters of "coop" plus the pair 2 and hyphen, so it comes just after. The
      // position is taken from accents, which grows by one per letter, whereas an unlisted
      // character takes two units in letters.
      tie_breakers += {static_cast<char16_t>(accents.size()), c};
    } else if (const std::u16string_view parts = Ligature(c); !parts.empty()) {
      std::ranges::for_each(parts, add);
    } else {
      add(c);
    }
  }
  return letters + kEndOfLevel + accents + kEndOfLevel + tie_breakers;
}

}  // namespace jet
