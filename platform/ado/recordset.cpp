/*
 * Holds a statement's result and a cursor that moves forward through its rows. Open already steps
 * to the first row, so Eof only reads a flag and a reader calls Fields, then MoveNext, until Eof
 * is true. Engine errors while reading go to the connection's Fail, so they are listed as well as
 * raised.
 */
#include "platform/ado/recordset.h"

namespace ado {
namespace {

constexpr char16_t kObject[] = u"Recordset";

struct ToVariant {
  runtime::Variant operator()(std::int64_t whole) const {
    return static_cast<std::int32_t>(whole);
  }  // no column is wider
  runtime::Variant operator()(float single) const { return double{single}; }
  // A double holds some 15 significant digits, so a longer decimal is rounded.
  runtime::Variant operator()(const jet::Decimal& exact) const { return exact.ToDouble(); }
  runtime::Variant operator()(const jet::Guid& guid) const { return jet::ToText(guid); }
  // Takes the types that have no overload above; each must convert to Variant unchanged.
  runtime::Variant operator()(const auto& same) const { return same; }
};

}  // namespace

// Runs one read and hands an engine error to the connection. Fail does not return, so the catch
// needs no value.
template <class Read>
auto Recordset::FromProvider(Read read) {
  try {
    return read();
  } catch (const jet::Error& failure) {
    connection_->Fail(Error::From(failure));
  }
}

void Recordset::Open(const std::u16string& Source, std::shared_ptr<Connection> ActiveConnection,
                     int CursorType, int LockType, int Options) {
  if (State() == adStateOpen) FailMisuse(adErrObjectOpen, kObject);
  if (CursorType != adOpenUnspecified || LockType != adLockUnspecified || Options != adCmdUnspecified) {
    FailMisuse(adErrInvalidArgument, kObject);
  }
  if (!ActiveConnection || ActiveConnection->State() != adStateOpen) {
    FailMisuse(adErrInvalidConnection, kObject);
  }

  // Drops the old result first, so that nothing of it remains if the statement fails.
  result_ = {};
  connection_ = std::move(ActiveConnection);
  jet::Result result = connection_->Run(Source);
  // A statement without rows, such as a delete, is at its end at once, and Next is not called.
  at_end_ = !result.rows || !FromProvider([&] { return result.rows->Next(); });
  // Stored only after the first step has succeeded: if Next throws, the new result is discarded.
  result_ = std::move(result);
}

void Recordset::Close() {
  RequireOpen();
  result_ = {};
}

bool Recordset::Eof() const {
  RequireOpen();
  return at_end_;
}

Field Recordset::Fields(std::u16string_view name) {
  RequireRow();
  const std::optional<std::size_t> column = result_.rows->FindColumn(name);
  if (!column) FailMisuse(adErrItemNotFound, kObject);
  // The field carries the column's own name, not the caller's spelling of it.
  return {result_.rows->ColumnName(*column),
          std::visit(ToVariant(), FromProvider([&] { return result_.rows->Get(*column); }))};
}

void Recordset::MoveNext() {
  RequireRow();
  at_end_ = true;  // where it stays when the move fails
  at_end_ = !FromProvider([&] { return result_.rows->Next(); });
}

void Recordset::RequireOpen() const {
  if (State() != adStateOpen) FailMisuse(adErrObjectClosed, kObject);
}

void Recordset::RequireRow() const {
  // Eof checks for an open recordset first, so a closed one raises adErrObjectClosed and not this
  // error.
  if (Eof()) FailMisuse(adErrNoCurrentRecord, kObject);
}

}  // namespace ado
