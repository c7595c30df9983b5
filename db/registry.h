#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/connection.h"

// The process-wide connections of the product family, and the texts that say how to open them. This tool
// itself only ever opens cnnBiblioteca.
namespace db {

inline constexpr char16_t BD_PRINCIPAL[] = u"Principal";
inline constexpr char16_t BD_BIBLIOTECA[] = u"ORVSS";
inline constexpr char16_t SELECTOR_BIBLIOTECA[] = u"10";

// Holds nothing until Abrir_BD fills it. A closed connection stays in its slot.
using Slot = std::shared_ptr<ado::Connection>;

inline Slot cnnBiblioteca;
inline Slot cnnPrincipal;
inline Slot cnnIdioma;
inline Slot cnnQuelvari;
inline Slot cnnListados;
inline Slot cnnPersonal;
inline Slot cnnMensajes;
inline Slot cnnDistancia;
inline std::array<Slot, 11> cnnHistorico;  // one for each year from 1997 to 2007
inline Slot cnnSinClave;                   // has a selector code but no key, so it is never filled

inline std::u16string strMotorBD;

inline std::u16string strConexionBiblioteca;
inline std::u16string strConexionIdioma;
inline std::u16string strConexionQuelvari;

// The file that the user chose.
inline std::u16string strRutaBiblioteca;
// The password setting, asked for each time it is needed. It comes from the desktop's secret store.
extern std::function<std::u16string()> strClaveBiblioteca;

// The family's configuration; nothing in this tool assigns it.
inline std::u16string strRutaDatos;
inline std::u16string strRutaListados;
inline std::u16string strRutaIdioma;
inline std::u16string strClaveBD;
inline std::u16string strClaveIdioma;

struct RegisteredDatabase {
  std::u16string key;
  Slot& slot;
  std::u16string& connection_string;
  std::function<std::u16string()> build_connection_string;
  bool closed_by_key = true;
};

// In the order in which they are opened and closed: the main database's key names two.
const std::vector<RegisteredDatabase>& Registry();

// Nothing where the code names no slot.
const Slot* SlotOfSelector(const std::u16string& strSelector);

}  // namespace db
