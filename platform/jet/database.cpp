/*
 * Opens a database file, runs SELECT and DELETE statements on it and checks its structure. No file
 * stays open between calls: each operation makes its own Snapshot, or takes a WriteLock for a
 * change, and a SELECT result keeps its snapshot for as long as its cursor lives. A DELETE is
 * written to a draft that replaces the file at the end. Errors pass through NamingTheFile() to
 * pick up the file name.
 */
#include "platform/jet/database.h"

#include "platform/jet/collation.h"
#include "platform/jet/integrity.h"
#include "platform/jet/sql/delete.h"
#include "platform/jet/sql/parser.h"
#include "platform/jet/sql/select.h"
#include "platform/jet/storage/replacement_file.h"
#include "platform/jet/storage/write_lock.h"

namespace jet {
namespace {

namespace fs = std::filesystem;

// The layers below know pages, not paths; here their errors learn which file they are about.
template <class Work>
auto NamingTheFile(const std::u16string& name, Work work) {
  try {
    return work();
  } catch (const Error& error) {
    // An error about the statement alone goes on unchanged, as the file has no part in it.
    if (error.RefusesOnlyTheStatement()) throw;
    throw Error(error.Kind(), error.Description() + u" Arxiu: «" + name + u"».");
  }
}

// A change replaces the file, and that must be the file itself, not a link to it.
fs::path RealPath(const std::u16string& name) {
  // A NUL would cut the name short when it reaches the system, and another file could be opened.
  if (name.empty() || name.find(u'\0') != name.npos) Fail(Fault::kFileNotFound);
  std::error_code error;
  fs::path path = fs::canonical(runtime::ToUtf8(name), error);
  if (error) FailWithErrno(error.value());
  return path;
}

struct Snapshot {
  Snapshot(const fs::path& path, std::u16string_view password)
      : file(File::OpenForReading(path)), pager(file, password), catalog(pager) {}

  // The order of these members matters: the pager is built on the file and the catalog on the
  // pager, and they are destroyed in reverse.
  File file;
  Pager pager;
  Catalog catalog;
};

class SelectCursor final : public Cursor {
 public:
  SelectCursor(std::u16string name, const fs::path& path, std::u16string_view password,
               const sql::Select& select)
      : name_(std::move(name)), snapshot_(path, password), selection_(snapshot_.catalog, select) {}

  std::size_t ColumnCount() const override { return selection_.Columns().size(); }
  const std::u16string& ColumnName(std::size_t column) const override { return ColumnAt(column).name; }

  std::optional<std::size_t> FindColumn(std::u16string_view name) const override {
    for (std::size_t column = 0; column < ColumnCount(); ++column) {
      if (SameName(ColumnName(column), name)) return column;
    }
    return std::nullopt;
  }

  bool Next() override {
    return NamingTheFile(name_, [&] {
      // Cleared first, so that no stale row remains if Next() raises or finds nothing.
      row_.reset();
      if (selection_.Next()) row_.emplace(selection_.Current());
      return row_.has_value();
    });
  }

  Value Get(std::size_t column) override {
    // value() throws when there is no current row, that is before the first Next() and after the
    // last row.
    return NamingTheFile(name_, [&] { return row_.value().Get(ColumnAt(column)); });
  }

 private:
  const Column& ColumnAt(std::size_t column) const { return *selection_.Columns().at(column); }

  std::u16string name_;
  Snapshot snapshot_;
  sql::Selection selection_;
  std::optional<Row> row_;
};

// The original is only ever read. Until Install() nothing has happened; with it, everything has.
std::size_t RunDelete(const fs::path& path, std::u16string_view password, const sql::Delete& statement) {
  // Declared first so that it is released last, after the replacement is installed or dropped.
  const WriteLock lock(path);
  Pager pager(lock.LockedFile(), password);
  const Catalog catalog(pager);
  const sql::DeletePlan plan(catalog, statement);
  if (plan.SelectedRows() == 0) return 0;

  ReplacementFile replacement(path, lock.LockedFile());
  pager.BeginChanges(replacement.Draft());
  plan.Apply(pager);
  // The draft must be complete before Sync() and synced before Install(), or an interruption could
  // leave an unfinished file in the original's place. The lock is checked once more just before
  // that step.
  pager.Complete();
  replacement.Draft().Sync();
  lock.VerifyStillExclusive();
  replacement.Install();
  return plan.SelectedRows();
}

}  // namespace

Database::Database(std::u16string path, std::u16string password)
    : name_(std::move(path)), password_(std::move(password)) {
  NamingTheFile(name_, [&] {
    path_ = RealPath(name_);
    VerifyStructure(Snapshot(path_, password_).catalog);
  });
}

void Database::RequireWritable() const {
  NamingTheFile(name_, [&] {
    // Goes through the first steps of a delete, the lock and the replacement file, and raises what
    // they raise. Install() is not called, so the database keeps its content.
    const WriteLock lock(path_);
    const ReplacementFile rehearsal(path_, lock.LockedFile());
  });
}

std::vector<std::u16string> Database::UserTables() const {
  return NamingTheFile(name_, [&] {
    const Snapshot snapshot(path_, password_);
    std::vector<std::u16string> names;
    for (const Catalog::Entry& entry : snapshot.catalog.Entries()) {
      if (!entry.system) names.push_back(entry.name);
    }
    return names;
  });
}

Result Database::Execute(std::u16string_view statement) const {
  // Parsed outside NamingTheFile(), so a syntax error does not mention the file.
  const sql::Statement parsed = sql::Parse(statement);
  return NamingTheFile(name_, [&] {
    Result result;
    if (const auto* select = std::get_if<sql::Select>(&parsed)) {
      result.rows = std::make_unique<SelectCursor>(name_, path_, password_, *select);
    } else {
      result.affected = RunDelete(path_, password_, std::get<sql::Delete>(parsed));
    }
    return result;
  });
}

std::vector<std::u16string> Database::Check(const std::u16string& path, std::u16string_view password) {
  // The temporary Snapshot lasts until FindInconsistencies() has returned its list.
  return NamingTheFile(path, [&] { return FindInconsistencies(Snapshot(RealPath(path), password).catalog); });
}

}  // namespace jet
