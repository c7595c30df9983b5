/*
 * Tests the controls through their by-name interface, where a member is set from a name, a value
 * and optional subscripts. One form holding every control serves both for the settings that must
 * fail and for a comparison with a stored picture. The last test covers an error that no handler
 * catches.
 */
#include "platform/forms/errors.h"
#include "tests/support/gui.h"

namespace forms {
namespace {

using namespace support;

// The members that work are each set through the language table, in tests/ui.
TEST(Controls, AMemberThatCannotBeSetRaisesAndChangesNothing) {
  TestForm form;
  AddEveryControl(form);
  // A wrong number of subscripts counts as an unknown member, while a wrong value is out of
  // bounds: TextMatrix with {0} gives the first error and with {2, 0} the second. Buttons refuses
  // subscript 0, which TextMatrix accepts.
  const struct {
    std::u16string control;
    std::u16string member;
    runtime::Variant value;
    Control::Subscripts at;
    std::int32_t error;
  } cases[] = {
      {u"text", u"Caption", u"x", {}, kNoSuchMember},
      {u"label", u"Text", u"x", {}, kNoSuchMember},
      {u"frame", u"Titulo", u"x", {}, kNoSuchMember},
      {u"grid", u"TextMatrix", u"x", {0}, kNoSuchMember},
      {u"label", u"Caption", runtime::Null(), {}, runtime::kInvalidUseOfNull},
      {u"tbToolBar", u"Buttons.ToolTipText", u"x", {0}, kIndexOutOfBounds},
      {u"list", u"ColumnHeaders.Text", u"x", {3}, kIndexOutOfBounds},
      {u"strip", u"Tabs.Caption", u"x", {-1}, kIndexOutOfBounds},
      {u"grid", u"TextMatrix", u"x", {2, 0}, kIndexOutOfBounds},
      {u"grid", u"TextMatrix", u"x", {0, 2}, kIndexOutOfBounds},
      {u"tabbed", u"Tab", 2, {}, kIndexOutOfBounds},
      {u"sheet", u"Row", u"x", {}, runtime::kTypeMismatch},
      {u"nobody", u"Caption", u"x", {}, kNoSuchControl},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { form.ControlNamed(c.control).Set(c.member, c.value, c.at); }).Number(), c.error);
  }
  // Checked after all the cases, so a failed setting that still altered a text would show here.
  EXPECT_THAT(ChangedTexts(form), testing::IsEmpty());
  EXPECT_EQ(ErrorOf([&] { form.ControlNamed(u"label").Index(); }).Number(), kNotInControlArray);
}

TEST(Controls, LookClassic) {
  TestForm form;
  AddEveryControl(form);
  // Control and member names are found whatever their case. The caption puts a mnemonic, a doubled
  // ampersand and markup into the picture.
  form.ControlNamed(u"LABEL").Set(u"caption", u"&Nom && <b>");
  form.ControlNamed(u"panel").Set(u"Titulo", u"Relació");
  form.ControlNamed(u"grid").Set(u"TextMatrix", u"Préstecs", {0, 0});
  form.ControlNamed(u"sheet").Set(u"Text", u"cel·la");
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Window()));
  EXPECT_TRUE(LooksLike(form.Window(), "controls"));
}

TEST(Controls, AnErrorThatEscapesAHandlerIsShownAndEndsTheProgram) {
  // The driver must exist before the error is raised, because the box blocks until it is answered.
  const ModalDriver user({[](QWidget& box) {
    EXPECT_THAT(Describe(box), testing::HasSubstr("stop | Error 9: no"));
    Press(box, "Return");
  }});
  EXPECT_EQ(EndOf([] { RunEventHandler([] { throw runtime::Error(9, u"no"); }); }),
            runtime::ExitCode::kFatalError);
}

}  // namespace
}  // namespace forms
