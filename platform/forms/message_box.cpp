/*
 * Shows a modal message box described by a Windows style value and returns the matching Windows
 * answer code. The style is split into a button part and an icon part, each looked up in a table;
 * the clicked button is then translated back through a third. Box adds the rule that a question
 * without an escape button cannot be dismissed.
 */
#include "platform/forms/message_box.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <map>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/message_box.h"
#include "platform/runtime/program.h"

namespace forms {
namespace {

using namespace runtime;

constexpr int kButtonBits = 0x0F;
constexpr int kTextIndent = 20;  // pixels that Qt leaves on the left of the text only

struct ButtonSet {
  std::vector<QMessageBox::StandardButton> buttons;  // the first is the default
  QMessageBox::StandardButton on_escape;
};

// NoButton as the escape choice leaves escapeButton() null, which is what Box and the close box
// below go by. For MB_OK, Escape counts as pressing OK.
const std::map<int, ButtonSet> kButtonSets = {
    {MB_OK, {{QMessageBox::Ok}, QMessageBox::Ok}},
    {MB_OKCANCEL, {{QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel}},
    {MB_YESNOCANCEL, {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel}},
    {MB_YESNO, {{QMessageBox::Yes, QMessageBox::No}, QMessageBox::NoButton}},
    {MB_RETRYCANCEL, {{QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::Cancel}},
};

const std::map<int, QMessageBox::Icon> kIcons = {
    {0, QMessageBox::NoIcon},
    {MB_ICONERROR, QMessageBox::Critical},
    {MB_ICONQUESTION, QMessageBox::Question},
    {MB_ICONWARNING, QMessageBox::Warning},
    {MB_ICONINFORMATION, QMessageBox::Information},
};

// NoButton is left out on purpose of the lookup: a box that closes without a click finds no entry
// here.
const std::map<QMessageBox::StandardButton, int> kAnswers = {
    {QMessageBox::Ok, IDOK},   {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Retry, IDRETRY},
    {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO},
};

// Left alone, Qt takes Escape and the close box for "No". A Yes/No question has to be answered.
class Box : public QMessageBox {
 public:
  explicit Box(const ButtonSet& set) {
    for (const StandardButton standard : set.buttons) addButton(standard);
    setDefaultButton(set.buttons.front());
    setEscapeButton(set.on_escape);
    setContentsMargins(0, 0, kTextIndent, 0);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (escapeButton() || !event->matches(QKeySequence::Cancel)) QMessageBox::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    // Once a button has been clicked, the closing that follows must go through even where there is
    // no escape button.
    if (escapeButton() || clickedButton()) {
      QMessageBox::closeEvent(event);
    } else {
      event->ignore();
    }
  }
};

}  // namespace

int ShowMessageBox(const std::u16string& prompt, int style, const std::u16string& title) {
  const auto buttons = kButtonSets.find(style & kButtonBits);
  // MB_YESNO | MB_ICONQUESTION splits into MB_YESNO for the buttons and MB_ICONQUESTION for the
  // icon. Any other bit stays in the icon part, finds no entry and gets the whole style refused.
  const auto icon = kIcons.find(style & ~(kButtonBits | MB_SYSTEMMODAL));
  if (buttons == kButtonSets.end() || icon == kIcons.end()) {
    throw Error(kInvalidArgument, u"L'estil del missatge no és vàlid.");
  }

  Box box(buttons->second);
  box.setWindowTitle(QString::fromStdU16String(title.empty() ? App.Title : title));
  // Otherwise Qt would guess the format, and a prompt that looks like HTML would be shown as
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdU16String(prompt).replace("\r\n", "\n"));
  box.setIcon(icon->second);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, (style & MB_SYSTEMMODAL) != 0);
  box.setWindowFlag(Qt::WindowCloseButtonHint, box.escapeButton() != nullptr);
  box.exec();

  // Only the end of the desktop session takes a box away unanswered, and that must not pass for an answer.
  const auto answer = kAnswers.find(box.standardButton(box.clickedButton()));
  if (answer == kAnswers.end()) throw Error(kInternalError, u"El missatge s'ha tancat sense resposta.");
  return answer->second;
}

}  // namespace forms
