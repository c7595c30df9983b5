/*
 * Tests the wait form, which picks an animation or a picture by comparing its message with five
 * global status texts. Each clip is written to a temporary folder as frames of plain colour, so a
 * single pixel tells which one is shown. The form is one global object, so the tests that set it
 * to a message or unload it must leave nothing that the next one would trip over.
 */
#include "tests/support/clips.h"
#include "tests/support/gui.h"
#include "tests/support/language_table.h"
#include "ui/frmImprime.h"

namespace ui {
namespace {

using namespace support;

constexpr QRgb kSearch = 0xFFFF0000;
constexpr QRgb kDownload = 0xFF00FF00;
constexpr QRgb kNoClip = 0xFF0A246A;  // the control's background

class WaitFormTest : public testing::Test {
 protected:
  WaitFormTest() {
    // This is a prefix and not just a folder: the form appends "search.avi" straight to it, which
    // gives "clip-search.avi".
    strRutaAnimaciones = (folder / "clip-").u16string();
    WriteFile(folder / "clip-search.avi", Clip::OfColors({kSearch}).Bytes());
    WriteFile(folder / "clip-download.avi", Clip::OfColors({kDownload}).Bytes());
    SetStatusTexts({});
  }

  // The order of the array is the order of the variables tied here; the cases below depend on it.
  static void SetStatusTexts(const std::array<std::u16string, 5>& texts) {
    std::tie(strMensajeBusqueda, strMensajeImagen, strMensajeDescarga, strMensajeBusqueda2,
             strMensajeNoAnimar) = std::tuple_cat(texts);
  }

  // The control is 1215 by 975 units, or 81 by 65 pixels at 15 units each, so this is its middle.
  static QRgb ShownClip() { return frmImprime.Animation1->Widget().grab().toImage().pixel(40, 32); }

  const TempFolder folder;
  TestMainForm main;
};

TEST_F(WaitFormTest, TheMessageChoosesTheAnimation) {
  const std::array<std::u16string, 5> distinct = {u"find", u"image", u"get", u"find2", u"still"};
  // After "get", the text "still" leaves the download clip running. After "image", "get" plays its
  // clip while the picture stays in front, as nothing turns it back. Where two status texts are
  // equal, the one tested first decides.
  const struct {
    std::array<std::u16string, 5> status;
    std::vector<std::u16string> messages;
    QRgb clip;
    bool image;
  } cases[] = {
      {{}, {u""}, kSearch, false},
      {{}, {u"anything"}, kSearch, false},
      {distinct, {u"get"}, kDownload, false},
      {distinct, {u"get", u"find"}, kSearch, false},
      {distinct, {u"get", u"find2"}, kSearch, false},
      {distinct, {u"Get"}, kSearch, false},
      {distinct, {u"get "}, kSearch, false},
      {distinct, {u"still"}, kNoClip, false},
      {distinct, {u"get", u"still"}, kDownload, false},
      {distinct, {u"image", u"get"}, kDownload, true},
      {{u"a", u"same", u"same", u"b", u"c"}, {u"same"}, kNoClip, true},
      {{u"a", u"b", u"c", u"same", u"same"}, {u"same"}, kSearch, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    SetStatusTexts(c.status);
    for (const std::u16string& message : c.messages) frmImprime.Mensaje(message);
    EXPECT_EQ(frmImprime.lblTexto->Caption(), c.messages.back());
    EXPECT_EQ(ShownClip(), c.clip);
    EXPECT_EQ(frmImprime.Animation1->IsPlaying(), c.clip != kNoClip);
    EXPECT_EQ(frmImprime.Image1->Visible(), c.image);
    EXPECT_EQ(frmImprime.Animation1->Visible(), !c.image);
    // Unloading makes the next case start from a newly designed form, without this one's clip or
    // picture.
    frmImprime.Unload();
  }
}

TEST_F(WaitFormTest, AMissingClipGoesUnreported) {
  strRutaAnimaciones = u"nowhere/";
  frmImprime.Mensaje(u"text");
  EXPECT_EQ(ShownClip(), kNoClip);
  frmImprime.Unload();
  EXPECT_TRUE(!frmImprime.IsLoaded() && runtime::Err.Number() == 0);
}

TEST_F(WaitFormTest, LoadsTranslatedSizedCentredAndHidden) {
  const LanguageTable table(u"frmImprime", {{u"LABEL", u"Label2", u"X", u"Esperau"}});
  frmImprime.Load();
  EXPECT_EQ(frmImprime.Label2->Caption(), u"Esperau");
  // The size comes from the load step and not from the designed client area, and the position
  // follows from that size.
  EXPECT_EQ(QRectF(frmImprime.Left(), frmImprime.Top(), frmImprime.Width(), frmImprime.Height()),
            QRectF((forms::Screen.Width() - 5400) / 2, (forms::Screen.Height() - 1880) / 2, 5400, 1880));
  EXPECT_FALSE(frmImprime.Visible());
}

TEST_F(WaitFormTest, ShowsItsMessageAndPlaysItsClipInsideTheMainWindow) {
  frmImprime.Mensaje(u"Cercant els préstecs");
  frmImprime.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main.Window()));
  EXPECT_EQ(frmImprime.Window().window(), &main.Window());
  EXPECT_TRUE(LooksLike(frmImprime.Window(), "wait_form"));

  // The second frame has the other colour, so it can appear only if the file is read again and
  // played on.
  WriteFile(folder / "clip-search.avi", Clip::OfColors({kSearch, kDownload}).Bytes());
  frmImprime.Mensaje(u"Cercant els préstecs");  // the same message opens the clip again
  EXPECT_TRUE(QTest::qWaitFor([] { return ShownClip() == kDownload; }));
}

}  // namespace
}  // namespace ui
