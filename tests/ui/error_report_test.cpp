/*
 * Drives the error dialog through Mostrar_Error, with key presses and clicks queued as steps that
 * act while the dialog is open. Report captures a made-up error, shows the dialog and hands back
 * the retry answer, so a test states its steps and checks what comes out. The tests look at the
 * text, the buttons, the rollback, the fatal code and the folding details, with and without a
 * language table. Reemplazar_Texto has a table of cases of its own at the end.
 */
#include <QWindow>

#include "tests/support/gui.h"
#include "tests/support/language_table.h"
#include "ui/frmERRORES.h"
#include "ui/modERRORES.h"

namespace ui {
namespace {

using namespace support;
using forms::Screen;

class ErrorReport : public testing::Test {
 protected:
  // The connection slot is shared by the whole process, so one left behind would reach the next
  // test.
  ~ErrorReport() override { db::cnnPrincipal.reset(); }

  // Answers whether the user chose to retry.
  static bool Report(std::deque<ModalDriver::Step> steps, std::int16_t code = 0, bool offer_retry = false,
                     const std::u16string& description = {}) {
    // The steps must be in place before Mostrar_Error is called, because it returns only after the
    // dialog is done.
    const ModalDriver user(std::move(steps));
    runtime::Err.Capture(runtime::Error(-2147467259, u"No s'ha trobat l'arxiu."));
    // Starts as true, so that an answer of false proves Mostrar_Error has written to it.
    bool retry = true;
    Mostrar_Error(description, u"modInicial.Main", code, offer_retry, retry);
    return retry;
  }

  static ModalDriver::Step ExpectDetails(float height, std::u16string caption) {
    return [=](QWidget&) {
      EXPECT_EQ(frmERRORES.Height(), height);
      EXPECT_EQ(frmERRORES.cmdDetalles->Caption(), caption);
      EXPECT_EQ(frmERRORES.Top(),
                (Screen.Height() - 4215) / 2);  // centred at its designed height, and never moved
    };
  }

  static void ClickDetails(QWidget&) { QTest::mouseClick(&frmERRORES.cmdDetalles->Widget(), Qt::LeftButton); }
};

TEST_F(ErrorReport, ShowsTheCapturedErrorAndClosesOnlyByItsButtons) {
  Screen.SetMousePointer(forms::vbHourglass);
  const auto look = [](QWidget& dialog) {
    EXPECT_EQ(runtime::Err.Number(), 0);  // the look-ups have reset it by now
    // The description is empty here, so the log opens with the bare \r that follows it. The blank
    // before the number is the separator after a lead text that is empty too.
    EXPECT_EQ(frmERRORES.Log(), u"\r -2147467259\r\nNo s'ha trobat l'arxiu.\r\nmodInicial.Main");
    EXPECT_EQ(Screen.MousePointer(), forms::vbDefault);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() &
                 (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(frmERRORES.Icon().pixmap(32).toImage().pixelColor(16, 16), Qt::red);
  };
  const auto close = [](QWidget& dialog) { dialog.windowHandle()->close(); };
  // Alt+R does nothing because no retry was offered and its button stays hidden. Return ends the
  // dialog through the default button.
  EXPECT_FALSE(Report({look, Pressing("Escape"), close, Pressing("Alt+R"), Pressing("Return")}));
  EXPECT_FALSE(frmERRORES.IsLoaded());
  EXPECT_EQ(Screen.MousePointer(), forms::vbDefault);
}

TEST_F(ErrorReport, RollsBackUnlessRetriedAndEndsOnlyWhenFatal) {
  const TestFile file(fixture::Library{});
  // Code 255 stands here twice: retried, it neither rolls back nor ends the program; accepted, it
  // does both. Its neighbours 254 and 256, and -1, show that no other of these codes is fatal.
  const struct {
    std::int16_t code;
    const char* key;
    bool retry, ends;
  } cases[] = {{255, "Alt+R", true, false},   {0, "Alt+A", false, false},   {254, "Return", false, false},
               {256, "Return", false, false}, {-1, "Return", false, false}, {255, "Return", false, true}};
  for (const auto& c : cases) {
    // A new connection for each case starts with no errors, so the count below belongs to this
    // case. The local copy keeps it within reach after the report.
    const db::Slot main = db::cnnPrincipal = std::make_shared<ado::Connection>();
    main->Open(u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.Name());
    const auto ended = EndOf([&] { EXPECT_EQ(Report({Pressing(c.key)}, c.code, true), c.retry); });
    EXPECT_EQ(ended.has_value(), c.ends) << c.code;
    // With nothing to roll back, the attempt leaves its trace in the connection's errors.
    EXPECT_EQ(main->Errors().Count(), c.retry ? 0U : 1U) << c.code;
  }
}

TEST_F(ErrorReport, TabsThroughItsControlsInOrder) {
  const auto tab_round = [](QWidget& dialog) {
    // cmdAceptar is named twice to prove that the round closes. The Tab sent after the last check
    // moves the focus on to cmdReintentar, which is why Return then answers true.
    for (const char* name : {"cmdAceptar", "cmdReintentar", "cmdDetalles", "lblErr", "cmdAceptar"}) {
      EXPECT_EQ(dialog.focusWidget()->objectName().toStdString(), name);
      Press(dialog, "Tab");
    }
  };
  EXPECT_TRUE(
      Report({tab_round, Pressing("Return")}, 0, true));  // Enter goes to the button that has the focus
  // The form object lives on between reports, so the retry chosen just before must be forgotten
  // when the dialog opens again.
  EXPECT_FALSE(Report({[](QWidget&) { EXPECT_FALSE(frmERRORES.REINTENTAR()); }, Pressing("Return")}));
}

TEST_F(ErrorReport, WithoutALanguageTableTheSecondClickExpandsForGood) {
  const auto looks_like = [](const char* name) {
    return [name](QWidget& dialog) { EXPECT_TRUE(LooksLike(dialog, name)); };
  };
  Report({ExpectDetails(2775, u"&Detalles >>"), looks_like("error_dialog_collapsed"), ClickDetails,
          ExpectDetails(2775, u""), ClickDetails, ExpectDetails(4245, u""),
          looks_like("error_dialog_expanded"), ClickDetails, ExpectDetails(4245, u""), Pressing("Alt+A")},
         0, false, u"No s'ha pogut obrir la base de dades que heu triat, i el programa no pot continuar.");
}

TEST_F(ErrorReport, WithALanguageTableTheDetailsToggle) {
  // The Null in row 2 becomes an empty caption, which is what the button shows while the form is
  // expanded.
  const LanguageTable table(u"frmERRORES", {{u"FORM", u"", u"X", u"Error"},
                                            {u"PARAMETRO", u"1", u"X", u"&DETALLES >>"},
                                            {u"PARAMETRO", u"2", u"X", jet::Null()},
                                            {u"PARAMETRO", u"3", u"X", u"Número:"}});
  const auto translated = [](QWidget& dialog) {
    EXPECT_THAT(Describe(dialog), testing::StartsWith("form | Error | Número: -2147467259\n"));
  };
  // The first caption differs from the table's only in case, and that is enough.
  Report({translated, ClickDetails, ExpectDetails(2775, u"&DETALLES >>"), ClickDetails,
          ExpectDetails(4245, u""), ClickDetails, ExpectDetails(2775, u"&DETALLES >>"), Pressing("Alt+A")});
}

TEST(ReplaceText, OverwritesInPlace) {
  // Puts the match of one case at the 32767th character, the highest a signed 16-bit number can
  // count, where it is still replaced. With a second match at the 32768th the whole result is
  // empty.
  const std::u16string filler(32766, u'.');
  // A match is overwritten for the length of the shorter of the two texts: "ab" to "x" turns "abc"
  // into "xbc". The search also meets what was just written, so "abb" becomes "aab" and then
  // "aaa".
  const struct {
    std::u16string text, search, replacement, result;
  } cases[] = {
      {u"a\rb\r", u"\r", u"#", u"a#b#"},
      {u"abc", u"ab", u"x", u"xbc"},
      {u"abc", u"a", u"XYZ", u"Xbc"},
      {u"abb", u"ab", u"aa", u"aaa"},
      {u"abc", u"B", u"x", u"abc"},
      {u"", u"a", u"x", u""},
      {filler + u"a.", u"a", u"x", filler + u"x."},
      {u"a" + filler + u"a", u"a", u"x", u""},
      // These leave the match standing, and must still come to an end.
      {u"abc", u"", u"x", u"abc"},
      {u"abab", u"ab", u"", u"abab"},
      {u"abab", u"ab", u"a", u"abab"},
  };
  for (const auto& c : cases) {
    // Comparing inside EXPECT_TRUE keeps the long texts out of a failure message, which gives the
    // case's index instead.
    EXPECT_TRUE(Reemplazar_Texto(c.text, c.search, c.replacement) == c.result) << &c - cases;
  }
}

}  // namespace
}  // namespace ui
