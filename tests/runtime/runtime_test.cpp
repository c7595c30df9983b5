/*
 * Checks the runtime's error object, program end, text conversion and variants. Err is shared
 * state that outlasts the step that raised: Try returns false after an error, and the test then
 * reads what Err has kept.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/runtime/error.h"
#include "platform/runtime/program.h"
#include "platform/runtime/text.h"
#include "platform/runtime/variant.h"
#include "tests/support/errors.h"

namespace runtime {
namespace {

TEST(ErrorObject, KeepsAllThreeFieldsWhenRaisedAgainAndClears) {
  EXPECT_FALSE(Try([] {
    // The inner Try returns false after the first raise, which leads to RaiseAgain; the outer Try
    // stops that second raise.
    if (!Try([] { Err.Raise(-2147467259, u"origen", u"descripció"); })) Err.RaiseAgain();
  }));
  EXPECT_EQ(Err.Number(), -2147467259);
  EXPECT_EQ(Err.Source(), u"origen");
  EXPECT_EQ(Err.Description(), u"descripció");

  Err.Clear();
  EXPECT_EQ(Err.Number(), 0);
  EXPECT_EQ(Err.Source() + Err.Description(), u"");
}

TEST(ErrorObject, GivesStandardExceptionsANumber) {
  EXPECT_FALSE(Try([] { throw std::bad_alloc(); }));
  EXPECT_EQ(Err.Number(), kOutOfMemory);
  EXPECT_FALSE(Try([] { throw std::out_of_range("too far"); }));
  EXPECT_EQ(Err.Number(), kInternalError);
  EXPECT_TRUE(Err.Description().ends_with(u"too far"));
}

// Sets two traps, an exit handler and a destructor on the stack, that both abort. If End ran exit
// handlers, unwound the stack or came back through SkipOnError, the process would die by a signal
// instead of exiting with the code.
void EndAmidPendingWork(ExitCode code) {
  std::atexit([] { std::abort(); });
  struct Pending {
    ~Pending() { std::abort(); }
  } pending;
  SkipOnError([&] { End(code); });
}

TEST(End, RunsNothingAfterIt) {
  EXPECT_EXIT(EndAmidPendingWork(ExitCode::kNormal), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(EndAmidPendingWork(ExitCode::kFatalError), testing::ExitedWithCode(1), "");
}

TEST(Text, ConvertsBothWaysAndReplacesWhatIsIllFormed) {
  EXPECT_EQ(ToUtf8(u"aç€😀"), "aç€😀");
  EXPECT_EQ(FromUtf8("aç€😀"), u"aç€😀");
  // Half a surrogate pair becomes one replacement character, and the x after it survives.
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
  EXPECT_EQ(FromUtf8("\xC0\xAF|\xE2\x82"), u"\uFFFD|\uFFFD");  // an overlong slash, a cut-off character
}

TEST(Variant, EmptyIsTheEmptyTextAndNullIsNothing) {
  EXPECT_TRUE(EqualsText(Empty(), u""));
  EXPECT_FALSE(EqualsText(Null(), u""));
  EXPECT_EQ(support::ErrorOf([] { ToText(Null()); }).Number(), kInvalidUseOfNull);
  // The whole part counts days from 1899-12-30 and the fraction runs forward even below zero: -1
  // is the 29th, and .25 is six in the morning.
  EXPECT_EQ(ToText(Date{-1.25}), u"1899-12-29 06:00:00");
}

TEST(Variant, ConvertsToSixteenBitsOrRaises) {
  const struct {
    Variant value;
    std::int16_t result;
    std::int32_t error;
  } cases[] = {
      {u" +07 ", 7, 0},
      {u"-32768", -32768, 0},
      {u"2.5", 2, 0},
      {Empty(), 0, 0},
      {u"32768", 0, kOverflow},
      {u"X", 0, kTypeMismatch},
      {u"", 0, kTypeMismatch},
      {u"1x", 0, kTypeMismatch},
      {1e30, 0, kOverflow},
      {u"nan", 0, kTypeMismatch},
      {Null(), 0, kInvalidUseOfNull},
  };
  for (const auto& c : cases) {
    // The inner comparison is reached only when the conversion returns, so the result given for a
    // failing case is not read.
    EXPECT_EQ(support::ErrorOf([&] { EXPECT_EQ(ToInteger(c.value), c.result); }).Number(), c.error);
  }
}

}  // namespace
}  // namespace runtime
