/*
 * Ties each key to a slot, a connection string and the function that builds that string, and maps
 * selector codes to the same slots. The table holds slots and strings by reference, so what is
 * opened through it shows up in the process-wide variables. Strings are built on demand, because
 * their paths and passwords may be set after the table exists.
 */
#include "db/registry.h"

#include <map>

#include "db/secret_store.h"
#include "platform/ado/connection_string.h"
#include "platform/runtime/program.h"
#include "platform/runtime/text.h"

namespace db {
namespace {

// Long enough to answer the desktop's request to unlock the keyring.
constexpr std::chrono::seconds kSecretStoreTimeLimit(60);

std::u16string strConexionPrincipal;
std::u16string strConexionListados;
std::u16string strConexionPersonal;
std::u16string strConexionMensajes;
std::u16string strConexionDistancia;
// Runs parallel to cnnHistorico: the same index means the same year.
std::array<std::u16string, cnnHistorico.size()> strConexionHistorico;

// Index 0 gives 1997 and index 10 gives 2007.
std::u16string ArchiveYear(std::size_t archive) {
  return runtime::NumberText(1997 + archive);
}

// Quoted where they need it, so that neither a file's name nor a password can add settings of its own.
std::u16string JetString(const std::u16string& path, const std::u16string& password) {
  return u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + ado::QuoteValue(path) +
         u";Jet OLEDB:Database Password=" + ado::QuoteValue(password) + u";";
}

// The family's files are named after their keys.
RegisteredDatabase Family(const std::u16string& key, Slot& slot, std::u16string& connection_string,
                          const std::u16string& folder = strRutaDatos, bool closed_by_key = true) {
  // The key is copied, but the folder is captured by reference and read when the string is built.
  // It must therefore be a variable that outlives the registry, never a temporary. Nothing is put
  // between folder and key, so the folder must end in its own separator.
  return {key, slot, connection_string,
          [key, &folder] { return JetString(folder + key + u".MDB", strClaveBD); }, closed_by_key};
}

std::vector<RegisteredDatabase> MakeRegistry() {
  std::vector<RegisteredDatabase> all = {
      Family(BD_PRINCIPAL, cnnPrincipal, strConexionPrincipal),
      {BD_PRINCIPAL, cnnIdioma, strConexionIdioma, [] { return JetString(strRutaIdioma, strClaveIdioma); }},
      Family(u"Listados", cnnListados, strConexionListados, strRutaListados),
      {u"Quelvari", cnnQuelvari, strConexionQuelvari,
       [] { return JetString(runtime::App.Path() + u"/Quelvari.MDB", strClaveBD); }, /*closed_by_key=*/false},
      Family(u"Personal", cnnPersonal, strConexionPersonal, strRutaDatos, /*closed_by_key=*/false),
      Family(u"Mensajes", cnnMensajes, strConexionMensajes),
      Family(u"Distancia", cnnDistancia, strConexionDistancia),
      {BD_BIBLIOTECA, cnnBiblioteca, strConexionBiblioteca,
       [] { return JetString(strRutaBiblioteca, strClaveBiblioteca()); }},
  };
  for (std::size_t i = 0; i < cnnHistorico.size(); ++i) {
    // For i = 3 the key is Historico2000 and the file Historico2000.MDB, in the folder
    // strRutaDatos.
    all.push_back(Family(u"Historico" + ArchiveYear(i), cnnHistorico[i], strConexionHistorico[i]));
  }
  return all;
}

}  // namespace

// May hold up the caller for the whole time limit. Without a secret the answer is empty, and the
// string is then built with an empty password.
std::function<std::u16string()> strClaveBiblioteca = [] {
  return ReadSecret(u"Quelvari", u"strClaveBiblioteca", kSecretStoreTimeLimit);
};

// Built at the first call. The const covers the entries but not what their references point to,
// which is how Abrir_BD can assign slots and strings through it.
const std::vector<RegisteredDatabase>& Registry() {
  static const std::vector<RegisteredDatabase> registry = MakeRegistry();
  return registry;
}

// Answers the slot and not the connection in it, so the pointer stays good when Abrir_BD puts in a
// new connection. Fixed codes are tried first, then years: "2003" matches index 6 of cnnHistorico,
// while "4" names nothing.
const Slot* SlotOfSelector(const std::u16string& strSelector) {
  static const std::map<std::u16string, const Slot*> slots = {
      {u"1", &cnnPrincipal}, {u"2", &cnnListados},  {u"3", &cnnPrincipal},
      {u"5", &cnnSinClave},  {u"6", &cnnQuelvari},  {u"7", &cnnPersonal},
      {u"8", &cnnMensajes},  {u"9", &cnnDistancia}, {SELECTOR_BIBLIOTECA, &cnnBiblioteca}};
  if (const auto found = slots.find(strSelector); found != slots.end()) return found->second;
  for (std::size_t i = 0; i < cnnHistorico.size(); ++i) {
    if (strSelector == ArchiveYear(i)) return &cnnHistorico[i];
  }
  return nullptr;
}

}  // namespace db
