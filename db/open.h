#pragma once

#include <string>

namespace db {

// Puts a new connection into the slot or slots of the key, and opens it. A key that names none is no failure.
//
// A failure goes on to the caller unchanged, unless cnnPrincipal has provider errors listed. Then it is dealt
// with here, with a message unless it was a wrong password, and the answer is false.
bool Abrir_BD(const std::u16string& strNombreBD);

}  // namespace db
