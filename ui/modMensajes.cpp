#include "ui/modMensajes.h"

#include "platform/runtime/message_box.h"

namespace ui {
namespace {

using namespace runtime;

constexpr std::uint8_t kInformationKind = 1;

constexpr struct {
  int buttons;
  int icon;
} kBoxOfKind[] = {
    {MB_YESNO, MB_ICONQUESTION},  // 0
    {MB_OK, MB_ICONINFORMATION},  // 1
    {MB_OK, MB_ICONWARNING},      // 2
    {MB_OK, MB_ICONERROR},        // 3
    {MB_OK, MB_ICONWARNING},      // 4
    {MB_RETRYCANCEL, 0},          // 5
    {MB_YESNOCANCEL, 0},          // 6
    {MB_YESNO, 0},                // 7
    {MB_YESNO, MB_ICONERROR},     // 8
};

}  // namespace

Variant Mostrar_Mensaje(std::u16string strTexto, const std::uint8_t& bytTipo, std::u16string& strTitulo,
                        const std::int16_t& bSoloInformacion) {
  if (strTitulo.empty()) strTitulo = strTituloDefecto;

  if (bSoloInformacion != 0) {
    const int icon = bytTipo == kInformationKind ? MB_ICONINFORMATION : MB_ICONWARNING;
    MsgBox(strTexto, MB_SYSTEMMODAL + icon + MB_OK, strTitulo);
  } else if (bytTipo < std::size(kBoxOfKind)) {
    const auto [buttons, icon] = kBoxOfKind[bytTipo];
    const std::int32_t pressed = MsgBox(strTexto, buttons + icon, strTitulo);
    if (buttons != MB_OK) return pressed;
  }
  return std::int16_t{0};
}

}  // namespace ui
