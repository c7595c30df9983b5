/*
 * Turns a fault into the Catalan sentence that the user reads, and raises it. Fail looks the
 * sentence up, adds the detail and the closing full stop, and throws an Error. The base class gets
 * the fault as a plain number, which Kind casts back, so whoever catches the error can ask
 * RefusesOnlyTheStatement whether it was just the statement that was refused.
 */
#include "platform/jet/error.h"

#include <utility>

namespace jet {
namespace {

// The sentences carry no full stop, because Fail may still put a detail behind them. The views
// stay valid after the return, as they point to string literals.
std::u16string_view Message(Fault fault) {
  switch (fault) {
    case Fault::kFileNotFound:
      return u"No s'ha trobat l'arxiu";
    case Fault::kDiskFull:
      return u"No hi ha prou espai al disc per desar els canvis";
    case Fault::kWrongPassword:
      return u"La contrasenya de la base de dades no és vàlida";
    case Fault::kDiskError:
      return u"Error de disc o de xarxa";
    case Fault::kInUse:
      return u"La base de dades està en ús per un altre programa";
    case Fault::kDamaged:
      return u"La base de dades està malmesa i s'ha de reparar";
    case Fault::kNoPermission:
      return u"No hi ha permís per obrir l'arxiu";
    case Fault::kNotJet:
      return u"L'arxiu no és una base de dades d'Access";
    case Fault::kAceFormat:
      return u"L'arxiu té el format d'Access 2007 o posterior (.accdb); només s'admet el format .mdb";
    case Fault::kMsisamFormat:
      return u"L'arxiu té el format MSISAM; només s'admet el format .mdb d'Access";
    case Fault::kUnknownVersion:
      return u"La versió del format de la base de dades és desconeguda";
    case Fault::kTruncated:
      return u"L'arxiu de la base de dades està incomplet";
    case Fault::kNoCatalog:
      return u"La base de dades està malmesa: hi falta el catàleg de taules";
    case Fault::kUnknownCodePage:
      return u"La pàgina de codis de la base de dades no s'admet";
    case Fault::kReadOnly:
      return u"L'arxiu de la base de dades és només de lectura";
    case Fault::kFolderNotWritable:
      return u"No es pot escriure a la carpeta de la base de dades";
    case Fault::kOwnerNotKept:
      return u"No es poden conservar el propietari i els permisos de l'arxiu; l'ha de modificar el "
             u"propietari";
    case Fault::kNotConfirmed:
      return u"Els canvis s'han fet, però el disc no ha confirmat que estiguin desats";
    case Fault::kUnknownColumn:
      return u"No s'ha trobat el camp";
    case Fault::kSyntax:
      return u"Error de sintaxi a la sentència SQL";
    case Fault::kUnknownTable:
      return u"No s'ha trobat la taula";
    case Fault::kSystemTable:
      return u"No es poden esborrar registres d'una taula del sistema";
    case Fault::kRelatedRows:
      return u"No es poden esborrar els registres perquè una taula en té de relacionats";
    case Fault::kCascadeToNull:
      return u"No s'admet esborrar registres d'una relació que deixa a Null els registres relacionats";
    case Fault::kTypeMismatch:
      return u"Els tipus de dades de la condició no coincideixen";
  }
  // Reached only by a number that no case names, which a cast to Fault can produce.
  return u"Error de base de dades";
}

}  // namespace

Error::Error(Fault fault, std::u16string description)
    : runtime::Error(static_cast<int>(fault), u"Jet", std::move(description)) {}

// Whatever is not listed counts as trouble with the file, so a new statement fault has to be added
// here too. A range of numbers would not do: the listed ones run from 3061 to 3464, and kNotJet,
// 3343, lies among them.
bool Error::RefusesOnlyTheStatement() const {
  switch (Kind()) {
    case Fault::kUnknownColumn:
    case Fault::kSyntax:
    case Fault::kUnknownTable:
    case Fault::kSystemTable:
    case Fault::kRelatedRows:
    case Fault::kCascadeToNull:
    case Fault::kTypeMismatch:
      return true;
    default:
      return false;
  }
}

void Fail(Fault fault, std::u16string_view detail) {
  std::u16string description(Message(fault));
  // With kUnknownTable and the detail Llibres the user reads: No s'ha trobat la taula (Llibres).
  if (!detail.empty()) description.append(u" (").append(detail).append(u")");
  throw Error(fault, description + u".");
}

}  // namespace jet
