#pragma once

#include "platform/forms/controls/animation.h"
#include "platform/forms/controls/basic.h"
#include "platform/forms/form.h"

namespace ui {

// The messages by which the wait form chooses its animation, in the order in which it compares them.
inline std::u16string strMensajeBusqueda;
inline std::u16string strMensajeImagen;
inline std::u16string strMensajeDescarga;
inline std::u16string strMensajeBusqueda2;
inline std::u16string strMensajeNoAnimar;

// Goes directly in front of a clip's file name, so a folder must end with its separator.
inline std::u16string strRutaAnimaciones;

// A child of the main window that asks the user to wait.
class WaitForm : public forms::Form {
 public:
  WaitForm();

  // Shows the message, with the animation that goes with it.
  void Mensaje(const std::u16string& strMensaje);

  forms::ControlRef<forms::Animation> Animation1{this};
  forms::ControlRef<forms::Image> Image1{this};
  forms::ControlRef<forms::Label> Label2{this};
  forms::ControlRef<forms::Label> lblTexto{this};

 private:
  void Design() override;
  void Form_Load() override;
  void Form_Unload(bool& Cancel) override;
  void Elegir_Animacion();
};

extern WaitForm frmImprime;

}  // namespace ui
