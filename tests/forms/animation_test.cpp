/*
 * Tests the decoding of AVI clips and the control that plays them, on small clips built in memory
 * and written to a temporary folder. Decoded frames are turned into strings of letters, so that a
 * wrong pixel shows at once in a failure. Damaged or unsupported clips must raise an error, and
 * the control must loop until it is stopped.
 */
#include "platform/forms/controls/animation.h"

#include "platform/forms/errors.h"
#include "tests/support/clips.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"

namespace forms {
namespace {

using namespace support;

const QList<QRgb> kRedGreenBlue = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

class Clips : public testing::Test {
 protected:
  // Every call overwrites the same file, so store and open one clip before storing the next.
  QString Store(const std::string& bytes) const {
    WriteFile(folder / "clip.avi", bytes);
    return (folder / "clip.avi").c_str();
  }

  const TempFolder folder;
};

// Top line first, a letter a pixel.
std::string Picture(const QImage& frame) {
  std::string picture;
  for (int y = 0; y < frame.height(); ++y) {
    // A colour outside the list has index -1 and becomes a question mark; red has index 0 and
    // becomes R.
    for (int x = 0; x < frame.width(); ++x) picture += "?RGB"[kRedGreenBlue.indexOf(frame.pixel(x, y)) + 1];
    picture += '/';
  }
  return picture;
}

TEST_F(Clips, AreDecodedPixelForPixel) {
  const auto hex = QByteArray::fromHex;
  // Rows are stored bottom first and padded to four bytes, so the first row of the first case
  // comes out as the lower line, RGB. The last case has three frames and four pictures: the fourth
  // shows the clip starting again.
  const std::pair<Clip, std::vector<std::string>> cases[] = {
      {{{3, 2}, 8, false, kRedGreenBlue, {hex("000102ff 020200ff")}}, {"BBR/RGB/"}},
      {{{2, 2}, 24, false, {}, {hex("0000ff 00ff00 0000  ff0000 0000ff 0000")}}, {"BR/RG/"}},
      // Runs and spelled-out pixels; then a skip to one changed pixel and a run past the edge; then no
      // change.
      {{{4, 2},
        8,
        true,
        kRedGreenBlue,
        {hex("0400 0000 0003 010201 00 0102 0001"), hex("0002 0201 0900 0001"), {}}},
       {"GBGB/RRRR/", "GBRR/RRRR/", "GBRR/RRRR/", "GBGB/RRRR/"}},
  };
  for (const auto& [stored, pictures] : cases) {
    AviClip clip(Store(stored.Bytes()));
    for (const std::string& picture : pictures) {
      EXPECT_EQ(Picture(clip.Frame()), picture);
      clip.Advance();
    }
  }
}

TEST_F(Clips, ThatCannotBePlayedAreRefused) {
  const std::string whole = Clip::OfColors(kRedGreenBlue).Bytes();
  // In order: nothing at all, a last byte missing, no frames, a second frame of 5 bytes where 8
  // are needed, 16 bits a pixel, an enormous size, and a stream that is not video.
  const std::string cases[] = {
      "",
      whole.substr(0, whole.size() - 1),
      Clip{{2, 2}, 8, false, {}, {}}.Bytes(),
      Clip{{2, 2}, 8, false, {}, {"12345678", "short"}}.Bytes(),
      Clip{{2, 2}, 16, false, {}, {"12345678"}}.Bytes(),
      Clip{{100000, 100000}, 8, true, {}, {""}}.Bytes(),
      Clip{{2, 2}, 8, false, {}, {"12345678"}, "auds"}.Bytes(),
  };
  for (const std::string& bytes : cases) {
    EXPECT_EQ(ErrorOf([&] { AviClip(Store(bytes)); }).Number(), kInvalidFileFormat);
  }
  EXPECT_EQ(ErrorOf([] { AviClip("missing.avi"); }).Number(), kFileNotFound);
}

TEST_F(Clips, PlayOverAndOverInTheControlUntilStopped) {
  TestForm form;
  Animation& animation = form.Add<Animation>({u"Animation1", {0, 0, 900, 900}});
  // At 15 twips a pixel the control is 60 pixels wide, so this samples its middle.
  const auto shown = [&] { return animation.Widget().grab().toImage().pixel(30, 30); };
  EXPECT_EQ(ErrorOf([&] { animation.Play(); }).Number(), kNoClipOpen);

  animation.Open(Store(Clip::OfColors(kRedGreenBlue).Bytes()).toStdU16String());
  EXPECT_TRUE(shown() == kRedGreenBlue[0] && !animation.IsPlaying());
  animation.Play();
  // Blue, then red, then green can only be seen in turn if the clip passes its end and goes on.
  for (const int frame : {2, 0, 1}) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == kRedGreenBlue[frame]; }));
  }
  animation.Stop();
  // The frame it stops on depends on timing, so any of the three will do.
  EXPECT_TRUE(kRedGreenBlue.contains(shown()) && !animation.IsPlaying());
  animation.Close();
  EXPECT_FALSE(kRedGreenBlue.contains(shown()));
}

}  // namespace
}  // namespace forms
