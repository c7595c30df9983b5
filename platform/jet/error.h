#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/error.h"

namespace jet {

// The values are the error numbers. Those below 3900 are the ones Access users know; the rest are ours.
enum class Fault {
  // Something is wrong with the file or with the place where it lives.
  kFileNotFound = 3024,
  kDiskFull = 3026,
  kWrongPassword = 3031,
  kDiskError = 3043,
  kInUse = 3045,
  kDamaged = 3049,
  kNoPermission = 3051,
  kNotJet = 3343,
  kAceFormat = 3901,
  kMsisamFormat = 3902,
  kUnknownVersion = 3903,
  kTruncated = 3904,
  kNoCatalog = 3905,
  kUnknownCodePage = 3906,
  kReadOnly = 3907,
  kFolderNotWritable = 3908,
  kOwnerNotKept = 3909,
  kNotConfirmed = 3910,

  // The file is fine; the statement is refused.
  kUnknownColumn = 3061,
  kSyntax = 3075,
  kUnknownTable = 3078,
  kSystemTable = 3109,
  kRelatedRows = 3200,
  kCascadeToNull = 3251,
  kTypeMismatch = 3464,
};

class Error : public runtime::Error {
 public:
  Error(Fault fault, std::u16string description);

  Fault Kind() const { return static_cast<Fault>(Number()); }
  bool RefusesOnlyTheStatement() const;
};

// Raises the fault's message for the user, with `detail` (a name, a place) in brackets.
[[noreturn]] void Fail(Fault fault, std::u16string_view detail = {});

}  // namespace jet
