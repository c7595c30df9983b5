#pragma once

#include "platform/forms/controls/basic.h"
#include "platform/forms/form.h"

namespace ui {

// The modal dialog of Mostrar_Error. Its buttons hide it, so that it can still be read afterwards.
class ErrorForm : public forms::Form {
 public:
  ErrorForm();

  // What the load step builds the error text from.
  struct {
    std::int32_t number = 0;
    std::u16string description;
  } captured_error;

  void DescripcionError(const std::u16string& strDescrip);
  // Adds a line to the error text.
  void Procedimiento(const std::u16string& strProcedim);
  void BotonReintentar(bool Bbotonreintentar);
  bool REINTENTAR() const { return mbReintentar; }
  std::u16string Log();

  forms::ControlRef<forms::Frame> Frame1{this};
  forms::ControlRef<forms::Label> Label2{this};
  forms::ControlRef<forms::Label> lblDescripcionError{this};
  forms::ControlRef<forms::CommandButton> cmdReintentar{this};
  forms::ControlRef<forms::CommandButton> cmdAceptar{this};
  forms::ControlRef<forms::CommandButton> cmdDetalles{this};
  forms::ControlRef<forms::TextBox> lblErr{this};

 private:
  void Design() override;
  void Form_Load() override;
  void cmdAceptar_Click();
  void cmdReintentar_Click();
  void cmdDetalles_Click();

  std::u16string Parameter(const std::u16string& strElemento) const;

  bool mbReintentar = false;
};

extern ErrorForm frmERRORES;

}  // namespace ui
