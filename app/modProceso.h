#pragma once

namespace app {

[[noreturn]] void Ejecutar_Proceso();

// Asks for the library's file and deletes its readers: all of them with all loans, or those that have no
// loan. Then it ends the program. It handles no error.
[[noreturn]] void Depurar_Lectores();

}  // namespace app
