/*
 * Builds and runs the dialog that shows an error, with details that fold out below the buttons.
 * Loading turns captured_error into the detail text, so it must be filled in before; Procedimiento
 * appends to that text and so belongs after the load. The accept and retry buttons note the answer
 * and hide the form, which leaves the answer and the texts readable for the caller.
 */
#include "ui/frmERRORES.h"

#include <QPainter>

#include "platform/runtime/text.h"
#include "ui/modFuncions.h"

namespace ui {
namespace {

using namespace forms;

// The frame and title take 375 of the designed height of 4215, so 2775 leaves 2400 for the
// contents, which is just where lblErr begins.
constexpr float kCollapsedHeight = 2775;
constexpr float kExpandedHeight = 4245;

// This form's texts in the language table.
constexpr char16_t kCaptionWhileCollapsed[] = u"1";
constexpr char16_t kCaptionWhileExpanded[] = u"2";
constexpr char16_t kLeadText[] = u"3";

// A red ring crossed by a bar, outlined in white.
QIcon ProhibitionSign() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // The wider white pen goes first, and the red one over it leaves a white edge of (6 - 4) / 2 = 1
  // pixel on either side.
  for (const QPen& pen : {QPen(Qt::white, 6), QPen(Qt::red, 4)}) {
    painter.setPen(pen);
    painter.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    painter.drawLine(9, 9, 23, 23);
  }
  // The painter must let go of the picture before it is handed on.
  painter.end();
  return picture;
}

}  // namespace

ErrorForm frmERRORES;

ErrorForm::ErrorForm()
    : Form({.name = u"frmERRORES",
            .caption = u"Erro da Aplicación",
            .client = {.width = 4680, .height = 3840},
            .border_style = BorderStyle::kFixedSingle,
            .control_box = false}) {}

void ErrorForm::Design() {
  // The object is used again for each error, so the previous answer is cleared here.
  mbReintentar = false;
  SetIcon(ProhibitionSign());

  // The frame has to exist before the two labels that name it as their parent. The number after
  // each rectangle is the control's place in the tab order.
  Frame1 = Add<Frame>({u"Frame1", {120, 0, 4455, 1695}, 0});
  Label2 = Add<Label>({u"Label2", {120, 240, 4095, 255}, 5, &*Frame1}, u"Produciuse o seguinte erro:");
  Label2->SetFont({.bold = true});
  lblDescripcionError = Add<Label>({u"lblDescripcionError", {120, 600, 4215, 975}, 1, &*Frame1});

  cmdReintentar = Add<CommandButton>({u"cmdReintentar", {120, 1920, 1335, 375}, 3}, u"&Reintentar",
                                     [this] { cmdReintentar_Click(); });
  cmdReintentar->SetVisible(false);
  cmdAceptar = Add<CommandButton>({u"cmdAceptar", {1680, 1920, 1335, 375}, 2}, u"&Aceptar",
                                  [this] { cmdAceptar_Click(); });
  cmdAceptar->MakeDefault();
  cmdDetalles = Add<CommandButton>({u"cmdDetalles", {3240, 1920, 1335, 375}, 4}, u"&Detalles >>",
                                   [this] { cmdDetalles_Click(); });

  lblErr = Add<TextBox>({u"lblErr", {120, 2400, 4455, 1335}, 6}, u"Text1\r\n");
}

void ErrorForm::Form_Load() {
  Traducir_Formulario(*this);
  Centrar_Formulario(*this);  // at full height, so that the details will fit below
  SetHeight(kCollapsedHeight);
  // With the lead text "Número:" the first line reads "Número: -2147467259"; without one it starts
  // with the blank.
  lblErr->SetText(Parameter(kLeadText) + u" " + runtime::NumberText(captured_error.number) + u"\r\n" +
                  captured_error.description);
}

void ErrorForm::DescripcionError(const std::u16string& strDescrip) {
  lblDescripcionError->SetCaption(strDescrip);
}

void ErrorForm::Procedimiento(const std::u16string& strProcedim) {
  lblErr->SetText(lblErr->Text() + u"\r\n" + strProcedim);
}

void ErrorForm::BotonReintentar(bool Bbotonreintentar) {
  cmdReintentar->SetVisible(Bbotonreintentar);
}

std::u16string ErrorForm::Log() {
  return lblDescripcionError->Caption() + u"\r" + lblErr->Text();
}

void ErrorForm::cmdAceptar_Click() {
  mbReintentar = false;
  Hide();
}

void ErrorForm::cmdReintentar_Click() {
  mbReintentar = true;
  Hide();
}

// The caption is the only record of the state. Without a language table both captions are empty, so the first
// click only empties it and every later one expands.
void ErrorForm::cmdDetalles_Click() {
  const bool expand = cmdDetalles->Caption() == Parameter(kCaptionWhileCollapsed);
  SetHeight(expand ? kExpandedHeight : kCollapsedHeight);
  cmdDetalles->SetCaption(Parameter(expand ? kCaptionWhileExpanded : kCaptionWhileCollapsed));
}

std::u16string ErrorForm::Parameter(const std::u16string& strElemento) const {
  const runtime::Variant text = Texto_Parametro(*this, strElemento);
  // A Null text counts as empty, so a caption set from it is blank.
  return runtime::IsNull(text) ? u"" : runtime::ToText(text);
}

}  // namespace ui
