#pragma once

#include <cstdint>
#include <string>

namespace ui {

inline constexpr std::int16_t ERROR_FATAL = 255;

// The description for handlers that have none of their own.
inline std::u16string strDescripcionError;

// Shows the current error in the error dialog; for an error handler to call. `strProcedimiento` is the
// handler's "module.procedure". `bReintento` comes back true where the user chose to retry. Otherwise the
// main connection is rolled back and, for ERROR_FATAL, the program ends here.
void Mostrar_Error(const std::u16string& strDescripcion, const std::u16string& strProcedimiento,
                   std::int16_t intCodigo, bool bPermitirReintento, bool& bReintento);

// Overwrites each occurrence of `strBuscar` in place, so the length never changes: a longer replacement is
// cut, and a shorter one leaves the rest of the match. What one replacement writes can form the next match.
// An occurrence beyond position 32767 makes the result the empty text.
std::u16string Reemplazar_Texto(std::u16string strCadena, std::u16string strBuscar,
                                std::u16string strReemplazo);

}  // namespace ui
