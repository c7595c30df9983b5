/*
 * Tests the message box and the file dialog by letting a ModalDriver act as the user while the
 * modal call blocks. For each style of box the test clicks every button, compares the look, and
 * tries Return, Escape and closing the window. The file dialog is tried with an existing file, a
 * missing one and a cancel.
 */
#include <QPushButton>
#include <QWindow>

#include "platform/forms/controls/common_dialog.h"
#include "platform/runtime/message_box.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"

namespace forms {
namespace {

using namespace runtime;
using namespace support;

TEST(MessageBox, EveryStyleAndEveryWayOut) {
  using Buttons = std::vector<std::pair<QString, int>>;
  const Buttons ok = {{"D'acord", IDOK}};
  const Buttons yes_no = {{"&Sí", IDYES}, {"&No", IDNO}};
  // A style is a sum: 4144 is 4096 for on top plus 48 for the exclamation, and 36 is 32 for the
  // question plus 4 for Yes and No.
  const struct {
    int style;
    std::string look;
    Buttons buttons;
    int on_escape;  // 0: the box stays
  } cases[] = {
      {0, "box | Quelvari | no icon", ok, IDOK},
      {16, "box | Quelvari | stop", ok, IDOK},
      {48, "box | Quelvari | exclamation", ok, IDOK},
      {64, "box | Quelvari | information", ok, IDOK},
      {4144, "box on top | Quelvari | exclamation", ok, IDOK},
      {4160, "box on top | Quelvari | information", ok, IDOK},
      {1, "box | Quelvari | no icon", {ok[0], {"Cancel·la", IDCANCEL}}, IDCANCEL},
      {3, "box | Quelvari | no icon", {yes_no[0], yes_no[1], {"Cancel·la", IDCANCEL}}, IDCANCEL},
      {5, "box | Quelvari | no icon", {{"Reintenta", IDRETRY}, {"Cancel·la", IDCANCEL}}, IDCANCEL},
      {4, "box | Quelvari | no icon", yes_no, 0},
      {20, "box | Quelvari | stop", yes_no, 0},
      {36, "box | Quelvari | question", yes_no, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    // The driver is made first and lives until MsgBox returns, so its steps find the box.
    const auto answer = [&](std::deque<ModalDriver::Step> steps) {
      const ModalDriver user(std::move(steps));
      return MsgBox(u"<i>a</i>\r\n b", c.style);
    };
    QStringList captions;
    // A click ends the box, so every button gets a box of its own. The captions gathered on the
    // way are then used to check the look.
    for (const auto& [caption, result] : c.buttons) {
      captions << caption;
      EXPECT_EQ(answer({[&](QWidget& box) {
                  for (QPushButton* button : box.findChildren<QPushButton*>()) {
                    if (button->text() == captions.back()) QTest::mouseClick(button, Qt::LeftButton);
                  }
                }}),
                result);
    }
    const auto look = [&](QWidget& box) {
      // Markup must appear as typed, and the carriage return is dropped from the line break.
      EXPECT_EQ(Describe(box), c.look + " | <i>a</i>\n b | " + captions.join(", ").toStdString());
      EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
    };
    EXPECT_EQ(answer({look, Pressing("Return")}), c.buttons[0].second);

    // Goes through the window handle, so the box gets a close event as it would from the window
    // system.
    const ModalDriver::Step close_box = [](QWidget& box) { box.windowHandle()->close(); };
    for (const ModalDriver::Step& dismiss : {Pressing("Escape"), close_box}) {
      // A box with only Yes and No ignores both ways out, so Return has to follow or the call
      // would never come back; it gives IDYES.
      EXPECT_EQ(c.on_escape ? answer({dismiss}) : answer({dismiss, Pressing("Return")}),
                c.on_escape ? c.on_escape : IDYES);
    }
  }
  EXPECT_EQ(ErrorOf([] { MsgBox(u"", 2); }).Number(), kInvalidArgument);
}

TEST(CommonDialog, AcceptsAnyNameAndGivesNoneAfterCancel) {
  const TempFolder folder;
  WriteFile(folder / "préstecs d'ahir.mdb", "");
  TestForm form;
  CommonDialog& dialog = form.Add<CommonDialog>({u"CommonDialog1"});

  // The second file does not exist and its name is accepted all the same, so callers must check
  // for themselves.
  for (const std::filesystem::path& path : {folder / "préstecs d'ahir.mdb", folder / "missing.txt"}) {
    const ModalDriver user({[&](QWidget& window) { ChooseFile(window, path.c_str()); }});
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName(), path.u16string());
  }
  const ModalDriver user({Pressing("Escape")});
  dialog.ShowOpen();
  // A cancel clears the name left by the previous choice.
  EXPECT_EQ(dialog.FileName(), u"");
  EXPECT_FALSE(form.Visible());
}

}  // namespace
}  // namespace forms
