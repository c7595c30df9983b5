/*
 * Checks how the rows of a language table reach the controls of a form, how single parameter texts
 * are looked up, and how a form is centred. Most tests build a throwaway form, place a
 * LanguageTable under its name, call Traducir_Formulario and compare the texts that differ from
 * before. Rows that fit nothing matter as much as those that do: they must change nothing, raise
 * nothing and leave the following rows to do their work.
 */
#include "platform/forms/controls/basic.h"
#include "tests/support/gui.h"
#include "tests/support/language_table.h"

namespace ui {
namespace {

using namespace support;
using forms::Screen;
using runtime::Null;
using runtime::Variant;
using Texts = std::map<std::string, std::string>;

TEST(FormTexts, WithoutALanguageTableNothingChanges) {
  TestForm form({.name = u"frmPrueba", .caption = u"old"});
  AddEveryControl(form);
  // An unopened connection and an empty slot both count as having no table. The look-up then
  // answers Empty, unlike the empty text it gives when a table is there but lacks the row.
  for (const db::Slot& unusable : {std::make_shared<ado::Connection>(), db::Slot()}) {
    db::cnnIdioma = unusable;
    Traducir_Formulario(form);
    EXPECT_EQ(Texto_Parametro(form, u"1"), Variant(runtime::Empty()));
  }
  EXPECT_EQ(form.Caption(), u"old");
  EXPECT_THAT(ChangedTexts(form), testing::IsEmpty());
}

TEST(FormTexts, EachKindOfRowReachesItsPlace) {
  // The kind and the element must match exactly, case and trailing blanks included. What indice
  // means depends on the kind: "1" reaches place 0 of the toolbar, while "0" reaches place 0 of a
  // list.
  const struct {
    jet::Value kind, element, indice;
    std::string place;  // none: the row changes nothing
  } cases[] = {
      {u"FRAME", u"frame", u"X", "frame"},
      {u"LABEL", u"label", u"7", "label"},
      {u"BOTON", u"button", Null(), "button"},
      {u"MENU", u"menu", u"", "menu"},
      {u"CHECKBOX", u"check", u"X", "check"},
      {u"OPTIONBUTOM", u"option", u"X", "option"},
      {u"RELACION", u"panel", u"X", "panel"},
      {u"VABOTON", u"text", u"X", "text"},
      {u"HINTBOTON", u"button", u"X", "button.tip"},
      {u"VAHINTBOTON", u"grid", u"X", "grid.tip"},
      {u"HINTBOTONTOOL", Null(), u"1", "tbToolBar[0]"},
      {u"LISTAS", u"list", u"0", "list[0]"},
      {u"GRID", u"grid", u"1", "grid[1]"},
      {u"TABSTRIP", u"strip", u"1", "strip[1]"},
      {u"SSTAB", u"tabbed", u"1", "tabbed[1]"},
      {u"SPREAD", u"sheet", u"2", "sheet[3]"},
      // Where selecting fails, the text goes to what is current.
      {u"SSTAB", u"tabbed", u"X", "tabbed[0]"},
      {u"SPREAD", u"sheet", u"32767", "sheet[1]"},
      {u"HINTBOTONTOOL", u"", u"0", ""},
      {u"LISTAS", u"list", u"32767", ""},
      {u"TABSTRIP", u"strip", u"X", ""},
      {u"LABEL", u"text", u"X", ""},
      {u"LABEL", u"Label", u"X", ""},
      {u"LABEL", Null(), u"X", ""},
      {u"label", u"label", u"X", ""},
      {u"LABEL ", u"label", u"X", ""},
      {Null(), u"label", u"X", ""},
      {u"PARAMETRO", u"label", u"X", ""},
  };
  for (const auto& [kind, element, indice, place] : cases) {
    SCOPED_TRACE(runtime::ToUtf8(jet::ToText(kind) + u" " + jet::ToText(indice)));
    TestForm form;
    AddEveryControl(form);
    // The FORM row comes last, so its caption shows that the walk through the table went on after
    // a row that failed or fitted nothing.
    const LanguageTable table(form.Name(),
                              {{kind, element, indice, u"new"}, {u"FORM", Null(), Null(), u"after"}});
    Traducir_Formulario(form);
    EXPECT_EQ(ChangedTexts(form), place.empty() ? Texts() : (Texts{{place, "new"}}));
    EXPECT_EQ(form.Caption(), u"after");
    EXPECT_EQ(runtime::Err.Number(), 0);
  }
}

TEST(FormTexts, TheWalkEndsAtTheFirstControlThatPassesTheIndexTest) {
  // The captions are joined in the order five, zero, never. An indice that is no usable number ("
  // X ", Null, 70000) takes the first control of that name, whatever its index. A number picks the
  // control with that index, blanks around it ignored, and 2 finds none.
  const std::pair<jet::Value, std::u16string> cases[] = {
      {u" X ", u"new,,"}, {Null(), u"new,,"}, {u"70000", u"new,,"},
      {u"5", u"new,,"},   {u" 0", u",new,"},  {u"2", u",,"},
  };
  for (const auto& [indice, expected] : cases) {
    TestForm form;
    const auto& five = form.Add<forms::Label>({.name = u"row", .index = 5});
    const auto& zero = form.Add<forms::Label>({.name = u"row", .index = 0});
    // The text box comes before the label of the same name and ends the walk although it cannot
    // take a caption, so the label stays empty.
    form.Add<forms::TextBox>({.name = u"mixed", .index = 0});
    const auto& never = form.Add<forms::Label>({.name = u"mixed", .index = 1});
    const LanguageTable table(form.Name(), {{u"HINTBOTONTOOL", u"", u"1", u"no toolbar here"},
                                            {u"LABEL", u"mixed", u"X", u"a text box has no caption"},
                                            {u"LABEL", u"row", indice, u"new"}});
    Traducir_Formulario(form);
    EXPECT_EQ(five.Caption() + u"," + zero.Caption() + u"," + never.Caption(), expected);
  }
}

TEST(FormTexts, NullsRepeatedRowsAndOtherLanguages) {
  TestForm form;
  AddEveryControl(form);
  // For a repeated control row the last one wins, since each overwrites the one before, but a
  // repeated parameter answers with its first row. A Null caption turns into one blank, and the GL
  // rows are passed over.
  const LanguageTable table(form.Name(), {{u"LABEL", u"label", u"X", u"earlier"},
                                          {u"LABEL", u"label", u"X", u"later"},
                                          {u"LABEL", u"label", u"X", u"Galician", u"GL"},
                                          {u"BOTON", u"button", u"X", Null()},
                                          {u"PARAMETRO", u"1", u"X", u"first"},
                                          {u"PARAMETRO", u"1", u"X", u"second"},
                                          {u"PARAMETRO", u"2", u"X", Null()},
                                          {u"PARAMETRO", u"3", u"X", u"Galician", u"GL"}});
  Traducir_Formulario(form);
  EXPECT_EQ(ChangedTexts(form), (Texts{{"label", "later"}, {"button", " "}}));

  EXPECT_EQ(Texto_Parametro(form, u"1"), Variant(u"first"));
  // The form's name is matched without regard to case, and a Null text comes back as Null.
  EXPECT_EQ(Texto_Parametro(u"FRMPRUEBA", u"2"), Variant(Null()));
  EXPECT_EQ(Texto_Parametro(form, u"3"), Variant(u""));
  EXPECT_EQ(Texto_Parametro(u"frmOtro", u"1"), Variant(u""));
}

TEST(Centring, NeitherRoundsNorKeepsTheFormOnTheScreen) {
  TestMainForm main;
  for (const bool child : {false, true}) {
    TestForm form({.name = u"f", .mdi_child = child});
    // 7 units short of the screen gives a top of 7 / 2 = 3.5, and 300 too wide gives a left of
    // -300 / 2 = -150. At 15 units to the pixel the window lands at -10 and 0. An MDI child gets
    // the same figures, measured on the screen and not on its parent.
    form.SetHeight(Screen.Height() - 7);
    form.SetWidth(Screen.Width() + 300);
    Centrar_Formulario(form);
    EXPECT_EQ(form.Top(), 3.5F);
    EXPECT_EQ(form.Left(), -150);
    EXPECT_EQ(form.Window().pos(), QPoint(-10, 0));
  }
}

}  // namespace
}  // namespace ui
