#include "platform/forms/controls/basic.h"

#include <qdrawutil.h>

#include <QMenuBar>
#include <QPainter>
#include <QShortcut>

namespace forms {

Label::Label(QWidget& parent, const Placement& placement, const std::u16string& caption, Alignment alignment)
    : Captioned(parent, placement, caption) {
  constexpr Qt::AlignmentFlag kSides[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  Widget().setAlignment(kSides[static_cast<int>(alignment)] | Qt::AlignTop);
  Widget().setTextFormat(Qt::PlainText);
  Widget().setWordWrap(true);
  Widget().setBuddy(&Widget());  // Qt reads `&` only in a label that has one
}

CommandButton::CommandButton(QWidget& parent, const Placement& placement, const std::u16string& caption,
                             std::function<void()> on_click)
    : Captioned(parent, placement, caption) {
  QObject::connect(&Widget(), &QPushButton::clicked,
                   [on_click = std::move(on_click)] { RunEventHandler(on_click); });
}

void CommandButton::MakeCancel() {
  QObject::connect(new QShortcut(Qt::Key_Escape, &Widget()), &QShortcut::activated, &Widget(),
                   &QPushButton::click);
}

void FrameWidget::paintEvent(QPaintEvent*) {
  constexpr int kIndent = 8;
  QPainter painter(this);
  qDrawShadeRect(&painter, rect().adjusted(0, fontMetrics().height() / 2, 0, 0), palette(), /*sunken=*/true);
  if (text().isEmpty()) return;
  const QRect caption(QPoint(kIndent, 0), fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(2, 0));
  painter.fillRect(caption, palette().window());
  painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

TitledPanel::TitledPanel(QWidget& parent, const Placement& placement) : ControlOf(parent, placement) {
  ExposeText(u"Titulo", [this](const QString& text) { Widget().setText(text); });
}

Menu::Menu(QWidget& parent, const Placement& placement, const std::u16string& caption)
    : ControlOf(parent, placement) {
  auto* bar = parent.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (!bar) bar = new QMenuBar(&parent);
  entry_ = bar->addAction(QString::fromStdU16String(caption));
  ExposeText(u"Caption", [this](const QString& text) { entry_->setText(text); });
}

TextBox::TextBox(QWidget& parent, const Placement& placement, const std::u16string& text)
    : ControlOf(parent, placement) {
  Widget().setReadOnly(true);
  Widget().setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Widget().setTabChangesFocus(true);
  Widget().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Widget().document()->setDocumentMargin(1);
  SetText(text);
  ExposeText(u"Text", [this](const QString& value) { SetText(value.toStdU16String()); });
}

void TextBox::SetText(std::u16string text) {
  text_ = std::move(text);
  Widget().setPlainText(QString::fromStdU16String(text_));
}

Image::Image(QWidget& parent, const Placement& placement, const QPixmap& picture)
    : ControlOf(parent, placement) {
  Widget().setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Widget().setPixmap(picture);
}

}  // namespace forms
