#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "db/registry.h"
#include "platform/ado/command.h"

namespace db {

// Holds a command while Ejecutar_Comando runs, and after a failed call until the next one.
inline std::unique_ptr<ado::Command> cmdComando;

// Runs one statement on the connection that the selector code names. Answers 1, or -1 for any failure, of
// which nothing else is kept.
std::int16_t Ejecutar_Comando(const std::u16string& strSentencia, const std::u16string& strSelector);

// A failure goes to the caller.
void Cerrar_BD(const std::u16string& strNombreBD);

// Ignores every failure.
void Deshacer_Transaccion(const Slot& cnnConexion);

// The close-down after a fatal error: closes the main connection and ends the program at once.
[[noreturn]] void Cerrar_Aplicacion();

}  // namespace db
