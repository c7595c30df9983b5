// Looks inside an Access file, and runs statements on it.

#include <iostream>
#include <string>
#include <vector>

#include "platform/jet/database.h"
#include "platform/runtime/text.h"

namespace {

using runtime::FromUtf8;
using runtime::ToUtf8;

constexpr char kUsage[] =
    "usage: jetsql [--password-stdin] FILE STATEMENT...\n"
    "       jetsql [--password-stdin] --tables FILE\n"
    "       jetsql [--password-stdin] --check FILE\n";

// RFC 4180. An empty text is quoted, to tell it from Null.
void AppendField(std::string& line, const jet::Value& value) {
  const std::string text = ToUtf8(jet::ToText(value));
  // Two cases in one test: an empty text goes out bare only when it is Null, a filled one only
  // when it has no comma, quote or line break.
  if (text.empty() ? jet::IsNull(value) : text.find_first_of(",\"\r\n") == text.npos) {
    line += text;
    return;
  }
  line += '"';
  // Quotes inside are doubled, so di "sí" becomes "di ""sí""".
  for (const char c : text) line.append(c == '"' ? 2 : 1, c);
  line += '"';
}

void PrintCsv(jet::Cursor& rows) {
  std::string line;
  // Takes a function from column number to value, so that the heading and the rows share one way
  // of quoting.
  const auto print_line = [&](const auto& field) {
    line.clear();
    for (std::size_t column = 0; column < rows.ColumnCount(); ++column) {
      if (column > 0) line += ',';
      AppendField(line, field(column));
    }
    std::cout << line << '\n';
  };
  print_line([&](std::size_t column) { return rows.ColumnName(column); });
  while (rows.Next()) print_line([&](std::size_t column) { return rows.Get(column); });
}

void PrintLines(const std::vector<std::u16string>& lines) {
  for (const std::u16string& line : lines) std::cout << ToUtf8(line) << '\n';
}

int Run(std::vector<std::string> arguments) {
  // Options are taken out wherever they stand, which leaves the file first and the statements
  // after it.
  const bool password_given = std::erase(arguments, "--password-stdin") > 0;
  const bool tables = std::erase(arguments, "--tables") > 0;
  const bool check = std::erase(arguments, "--check") > 0;
  // Exactly one of the three uses must be asked for. A file alone adds up to 0 and --tables with a
  // statement to 2; both get the usage text.
  if (arguments.empty() || arguments.front().starts_with("--") ||
      tables + check + (arguments.size() > 1) != 1) {
    std::cerr << kUsage;
    return 2;
  }
  std::string password;
  // Read after the usage check, so a wrong call does not wait for input.
  if (password_given) std::getline(std::cin, password);
  const std::u16string path = FromUtf8(arguments.front());

  if (check) {
    const std::vector<std::u16string> findings = jet::Database::Check(path, FromUtf8(password));
    PrintLines(findings);
    if (findings.empty()) std::cout << "ok\n";
    return findings.empty() ? 0 : 1;
  }
  const jet::Database database(path, FromUtf8(password));
  if (tables) PrintLines(database.UserTables());
  // An error leaves the loop through the Try in main, so later statements are not run, while the
  // results printed before it remain.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const jet::Result result = database.Execute(FromUtf8(arguments[i]));
    if (result.rows) {
      PrintCsv(*result.rows);
    } else {
      std::cout << "affected: " << result.affected << '\n';
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Stays 1 if Run fails before it can answer.
  int status = 1;
  if (!runtime::Try([&] { status = Run({argv + 1, argv + argc}); })) {
    std::cerr << "error " << runtime::Err.Number() << ": " << ToUtf8(runtime::Err.Description()) << '\n';
  }
  // Output that could not be written turns even a success into 1.
  return std::cout.flush() ? status : 1;
}
