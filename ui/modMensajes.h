#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/variant.h"

namespace ui {

inline std::u16string strTituloDefecto;

// Shows a message box chosen by its kind, 0 to 8; any other kind shows none. With `bSoloInformacion` set it
// is an OK-only notice above all windows, whatever the kind. An empty `strTitulo` is replaced by the default
// title.
//
// Answers the button pressed (32 bits) where the box asks a question, and otherwise 0 (16 bits).
runtime::Variant Mostrar_Mensaje(std::u16string strTexto, const std::uint8_t& bytTipo,
                                 std::u16string& strTitulo, const std::int16_t& bSoloInformacion);

}  // namespace ui
