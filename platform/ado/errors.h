#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/jet/error.h"

namespace ado {

// Misuse of the object model. These are raised with the object as their source, and enter no Errors
// collection.
inline constexpr std::int32_t adErrInvalidArgument = 3001;
inline constexpr std::int32_t adErrNoCurrentRecord = 3021;
inline constexpr std::int32_t adErrItemNotFound = 3265;
inline constexpr std::int32_t adErrObjectClosed = 3704;
inline constexpr std::int32_t adErrObjectOpen = 3705;
inline constexpr std::int32_t adErrProviderNotFound = 3706;
inline constexpr std::int32_t adErrInvalidConnection = 3709;

// Failures of the provider. These are raised, and also listed in the connection's Errors.
inline constexpr std::int32_t DB_SEC_E_AUTH_FAILED = -2147217843;   // a wrong password
inline constexpr std::int32_t DB_E_ERRORSINCOMMAND = -2147217900;   // a syntax error
inline constexpr std::int32_t DB_E_NOTABLE = -2147217865;           // an unknown table
inline constexpr std::int32_t DB_E_PARAMNOTOPTIONAL = -2147217904;  // an unknown column
inline constexpr std::int32_t DB_E_CANTCONVERTVALUE = -2147217913;  // a text compared with a number
inline constexpr std::int32_t XACT_E_NOTRANSACTION = -2147168242;   // nothing to roll back
inline constexpr std::int32_t E_FAIL = -2147467259;                 // anything else

// The NativeError of a wrong password. That of every other failure is the engine's own number.
inline constexpr std::int32_t kNativeWrongPassword = -1905;

inline constexpr char16_t kJetProvider[] = u"Microsoft.Jet.OLEDB.4.0";

[[noreturn]] void FailMisuse(std::int32_t number, const char16_t* object);

struct Error {
  std::int32_t Number;
  std::u16string Description;
  std::int32_t NativeError = 0;

  static Error From(const jet::Error& failure);
  [[noreturn]] void Raise() const;
};

// What the provider reported of a connection's last failure.
class ErrorList {
 public:
  std::size_t Count() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void Append(Error error) { items_.push_back(std::move(error)); }
  void Clear() { items_.clear(); }

 private:
  std::vector<Error> items_;
};

}  // namespace ado
