/*
 * Shows a message while the user waits, with an animation or a picture chosen by that message.
 * Mensaje stores the text in lblTexto, and Elegir_Animacion reads it back and compares it with the
 * global status texts. Errors from the animation are dropped, so a missing clip never keeps the
 * message from showing.
 */
#include "ui/frmImprime.h"

#include "platform/runtime/error.h"
#include "ui/modFuncions.h"

namespace ui {

using namespace forms;
using runtime::SkipOnError;

WaitForm frmImprime;

WaitForm::WaitForm()
    : Form({.name = u"frmImprime",
            .client = {3015, 2835, 5415, 2145},
            .start_up_position = StartUpPosition::kManual,
            .control_box = false,
            .mdi_child = true,
            .back_color = vbActiveTitleBar,
            .fore_color = vbWindowText,
            .font = {.bold = true}}) {}

void WaitForm::Design() {
  Animation1 = Add<Animation>({u"Animation1", {4200, 0, 1215, 975}});
  Animation1->SetBackColor(vbActiveTitleBar);
  Image1 = Add<Image>({u"Image1", {4560, 120, 480, 480}});
  // Hidden until the image message comes; after that it stays visible until the form is designed
  // again.
  Image1->SetVisible(false);

  Label2 = Add<Label>({u"Label2", {0, 240, 2265, 300}}, u"Agarde uns segundos", Alignment::kCenter);
  lblTexto = Add<Label>({u"lblTexto", {120, 960, 5025, 660}}, u"xxxxxxxxxxxx", Alignment::kCenter);
  lblTexto->SetFont({.size = 12, .bold = true, .italic = true});
  for (Label* label : {&*Label2, &*lblTexto}) {
    label->SetBackColor(vbActiveTitleBar);
    label->SetForeColor(vbWhite);
  }
}

void WaitForm::Form_Load() {
  Traducir_Formulario(*this);
  SetHeight(1880);
  SetWidth(5400);
  // Comes after the size is set, because the position is worked out from it.
  Centrar_Formulario(*this);
}

void WaitForm::Form_Unload(bool& /*Cancel*/) {
  // Each step is guarded on its own, so a failure in one does not keep the clip from being closed.
  SkipOnError([&] { lblTexto->SetCaption(u""); });
  SkipOnError([&] { Animation1->Stop(); });
  SkipOnError([&] { Animation1->Close(); });
}

void WaitForm::Mensaje(const std::u16string& strMensaje) {
  lblTexto->SetCaption(strMensaje);
  Elegir_Animacion();
}

// Status texts may be equal to each other, so the order of the tests matters even where their outcomes are
// the same.
void WaitForm::Elegir_Animacion() {
  constexpr char16_t kSearchClip[] = u"search.avi";
  const std::u16string message = lblTexto->Caption();
  std::u16string clip;
  if (message == strMensajeBusqueda) {
    clip = kSearchClip;
  } else if (message == strMensajeImagen) {
    Animation1->SetVisible(false);
    Image1->SetVisible(true);
  } else if (message == strMensajeDescarga) {
    clip = u"download.avi";
  } else if (message == strMensajeBusqueda2 || message != strMensajeNoAnimar) {
    clip = kSearchClip;
  }
  // Without a new clip the current one is left as it is, playing or not.
  if (clip.empty()) return;

  // The two parts are simply joined, so strRutaAnimaciones must bring its own separator.
  SkipOnError([&] { Animation1->Open(strRutaAnimaciones + clip); });
  SkipOnError([&] { Animation1->Play(); });
}

}  // namespace ui
