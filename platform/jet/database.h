#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/jet/error.h"
#include "platform/jet/value.h"

// The engine's front door. Every failure is a jet::Error.
namespace jet {

// The rows of a SELECT, read one page at a time from the file as it was when the statement began.
class Cursor {
 public:
  virtual ~Cursor() = default;

  virtual std::size_t ColumnCount() const = 0;
  virtual const std::u16string& ColumnName(std::size_t column) const = 0;
  virtual std::optional<std::size_t> FindColumn(std::u16string_view name) const = 0;

  // Moves to the first row, then to each following one; false at the end.
  virtual bool Next() = 0;
  virtual Value Get(std::size_t column) = 0;
};

struct Result {
  std::unique_ptr<Cursor> rows;  // of a SELECT
  std::size_t affected = 0;      // by a DELETE, not counting cascades
};

// A Jet 3 or Jet 4 file. Between statements it holds neither the file nor a lock: each statement opens the
// file afresh, and takes effect whole or not at all.
class Database {
 public:
  // Identifies the file, checks the password and refuses a file whose structure is broken.
  Database(std::u16string path, std::u16string password);

  // Raises now what would stop any change: a read-only file or folder, another program using the file.
  void RequireWritable() const;

  std::vector<std::u16string> UserTables() const;
  Result Execute(std::u16string_view statement) const;

  // The full integrity check, also of a file that is too damaged to open: a line for each finding.
  static std::vector<std::u16string> Check(const std::u16string& path, std::u16string_view password);

 private:
  std::u16string name_;
  std::filesystem::path path_;
  std::u16string password_;
};

}  // namespace jet
