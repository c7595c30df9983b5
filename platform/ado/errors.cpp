/*
 * Turns misuse and engine failures into runtime::Error. FailMisuse throws at once with the object
 * as source, whereas an engine failure first becomes an Error through From, which the connection
 * can list before Raise throws it.
 */
#include "platform/ado/errors.h"

namespace ado {
namespace {

const char16_t* MisuseDescription(std::int32_t number) {
  switch (number) {
    case adErrNoCurrentRecord:
      return u"No hi ha cap registre actual.";
    case adErrItemNotFound:
      return u"No s'ha trobat cap element amb aquest nom.";
    case adErrObjectClosed:
      return u"L'operació no es permet quan l'objecte està tancat.";
    case adErrObjectOpen:
      return u"L'operació no es permet quan l'objecte està obert.";
    case adErrProviderNotFound:
      return u"No s'ha trobat el proveïdor de dades.";
    case adErrInvalidConnection:
      return u"La connexió està tancada o no és vàlida.";
    // Serves adErrInvalidArgument and also any number without a case, so a new number needs its
    // own case to get its own text.
    default:
      return u"Els arguments no són vàlids.";
  }
}

std::int32_t NumberFor(jet::Fault fault) {
  switch (fault) {
    case jet::Fault::kWrongPassword:
      return DB_SEC_E_AUTH_FAILED;
    case jet::Fault::kSyntax:
      return DB_E_ERRORSINCOMMAND;
    case jet::Fault::kUnknownTable:
      return DB_E_NOTABLE;
    case jet::Fault::kUnknownColumn:
      return DB_E_PARAMNOTOPTIONAL;
    case jet::Fault::kTypeMismatch:
      return DB_E_CANTCONVERTVALUE;
    // The remaining faults share this number. Only NativeError still tells them apart.
    default:
      return E_FAIL;
  }
}

}  // namespace

void FailMisuse(std::int32_t number, const char16_t* object) {
  throw runtime::Error(number, std::u16string(u"ADODB.").append(object), MisuseDescription(number));
}

Error Error::From(const jet::Error& failure) {
  // A wrong password gets a fixed native number, because HandleFailure in db/open.cpp searches the
  // list for it.
  return {NumberFor(failure.Kind()), failure.Description(),
          failure.Kind() == jet::Fault::kWrongPassword ? kNativeWrongPassword : failure.Number()};
}

void Error::Raise() const {
  // NativeError is not passed on, so a handler finds it only in the connection's list.
  throw runtime::Error(Number, kJetProvider, Description);
}

}  // namespace ado
