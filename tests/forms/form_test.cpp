/*
 * Tests the life of a form: loading on first use, unloading, measures in twips, modal display with
 * its keys, and child forms inside a main window. The tests hang their own functions on the
 * design, load and unload steps and then watch which of them run and what state the form is left
 * in.
 */
#include "platform/forms/application.h"
#include "platform/forms/controls/basic.h"
#include "platform/forms/errors.h"
#include "tests/support/gui.h"

namespace forms {
namespace {

using namespace support;

TEST(Form, LoadsOnFirstUseAndStartsAfreshAfterAnUnload) {
  TestForm form({.name = u"f", .caption = u"designed"});
  // Made before the label exists; using it loads the form, whose design step fills it in.
  ControlRef<Label> label(&form);
  int loads = 0;
  bool stay = true;
  form.design = [&] { label = form.Add<Label>({u"label"}, u"designed"); };
  form.on_load = [&] { ++loads; };
  // While stay is true the unload is cancelled, so the form remains loaded and visible.
  form.on_unload = [&](bool& cancel) { cancel = stay; };
  EXPECT_FALSE(form.IsLoaded());

  label->SetCaption(u"changed");
  form.SetCaption(u"changed");
  form.Show();
  form.Unload();
  EXPECT_TRUE(loads == 1 && form.Visible());

  stay = false;
  form.Window().close();  // the close box
  EXPECT_FALSE(form.IsLoaded());
  // Merely reading a caption loads the form again, with the designed texts and without showing it,
  // hence the second load.
  EXPECT_EQ(form.Caption() + label->Caption(), u"designeddesigned");
  EXPECT_TRUE(loads == 2 && !form.Visible());
}

TEST(Form, AFailedLoadStepLeavesItUnloaded) {
  TestForm form;
  form.on_load = [] { throw runtime::Error(9, u"no"); };
  EXPECT_EQ(ErrorOf([&] { form.Show(); }).Number(), 9);
  EXPECT_FALSE(form.IsLoaded());
}

TEST(Form, OuterTwipsComeBackAsSetAndFollowTheUser) {
  TestForm form({.name = u"f",
                 .client = {.width = 4680, .height = 3195},
                 .start_up_position = StartUpPosition::kCenterScreen});
  EXPECT_EQ(form.Window().size(), QSize(312, 213));
  // The client area is 4680 by 3195 twips, or 312 by 213 pixels at 15 twips each. The frame adds
  // 120 and 405, which gives 4800 by 3600.
  EXPECT_EQ(QSizeF(form.Width(), form.Height()), QSizeF(4800, 3600));
  EXPECT_EQ(form.Top(), (Screen.Height() - 3600) / 2);

  // Not a whole number of pixels, yet it must be read back exactly and not rounded.
  form.SetTop(303.5F);
  form.SetLeft(-40);
  form.SetHeight(1880);
  form.Show();
  DoEvents();
  EXPECT_EQ(QRectF(form.Left(), form.Top(), form.Width(), form.Height()), QRectF(-40, 303.5, 4800, 1880));

  form.Window().move(10, 30);
  form.Window().resize(200, 100);
  // Once the user has moved the window, the values come from its pixels: 10 * 15 = 150, 200 * 15 +
  // 120 = 3120 and 100 * 15 + 405 = 1905.
  EXPECT_EQ(QRectF(form.Left(), form.Top(), form.Width(), form.Height()), QRectF(150, 450, 3120, 1905));
}

TEST(Form, AModalShowReturnsOnHideAndTheKeysFindTheirButtons) {
  TestForm form;
  std::string clicks;
  const auto click = [&](char mark) { return [&clicks, mark] { clicks += mark; }; };
  form.design = [&] {
    form.Add<CommandButton>({u"default", {0, 0, 900, 300}, 3}, u"", click('D')).MakeDefault();
    form.Add<CommandButton>({u"cancel", {0, 300, 900, 300}, 4}, u"", [&] { form.Hide(); }).MakeCancel();
    form.Add<CommandButton>({u"other", {0, 600, 900, 300}, 0}, u"&Other", click('O'));
    form.Add<Label>({u"label", {0, 900, 900, 300}, 1}, u"&Text");
    form.Add<TextBox>({u"text", {0, 1200, 900, 900}, 2}, u"locked");
  };
  // The focus starts on the button with tab index 0, so the first Return clicks O. Alt+T goes from
  // the label to the text box next in order, where x changes nothing and Return reaches the
  // default button, D. Alt+O clicks O again, and Escape hides the form, which ends the modal Show.
  const ModalDriver user({Pressing("Return"), Pressing("Alt+T"), Pressing("x"), Pressing("Return"),
                          Pressing("Alt+O"), Pressing("Escape")});
  form.Show(vbModal);

  EXPECT_EQ(clicks, "ODO");
  EXPECT_TRUE(form.IsLoaded() && !form.Visible());
  EXPECT_EQ(ChangedTexts(form)["text"], "locked");
}

TEST(Form, AChildLivesInsideTheMainWindowAndGoesWithIt) {
  TestForm child(
      {.name = u"child", .caption = u"child", .client = {.width = 3000, .height = 1500}, .mdi_child = true});
  // A child cannot load before a main form exists.
  EXPECT_EQ(ErrorOf([&] { child.Load(); }).Number(), kNoMdiForm);

  TestMainForm main;
  child.SetLeft(300);
  child.SetTop(150);
  main.Show();
  EXPECT_FALSE(child.Visible());
  EXPECT_EQ(ErrorOf([&] { child.Show(vbModal); }).Number(), kCannotBeModal);
  child.Show();
  DoEvents();
  EXPECT_EQ(child.Window().window(), &main.Window());
  // In pixels, 300 and 150 twips are 20 and 10. The size is the client area plus the frame: 200 +
  // 8 and 100 + 27.
  EXPECT_EQ(child.Window().geometry(), QRect(20, 10, 208, 127));

  bool unloaded = false;
  child.on_unload = [&](bool&) { unloaded = true; };
  main.Unload();
  EXPECT_TRUE(unloaded && !child.IsLoaded() && !main.IsLoaded());
}

}  // namespace
}  // namespace forms
