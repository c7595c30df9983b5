// Takes any bytes for a database, reads every table and deletes from each. The engine may refuse them with
// one of its own errors; a crash, a hang or any other exception is a finding.

#include <sys/mman.h>

#include <random>

#include "platform/jet/integrity.h"
#include "platform/jet/sql/delete.h"
#include "platform/jet/sql/parser.h"
#include "platform/jet/sql/select.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

template <class Step>
void MayBeRefused(Step step) {
  try {
    step();
  } catch (const jet::Error&) {
  }
}

jet::File MemoryFile() {
  return jet::File(::memfd_create("fuzz", MFD_CLOEXEC));
}

void ReadTable(const jet::Catalog& catalog, const std::u16string& table) {
  const jet::sql::Select everything = {{}, {table, nullptr}};
  for (jet::sql::Selection rows(catalog, everything); rows.Next();) {
    for (const jet::Column* column : rows.Columns()) {
      const jet::Value value = rows.Current().Get(*column);
      jet::ToText(value);
      if (!jet::IsNull(value)) jet::Compare(value, value);
    }
  }
}

void Delete(const jet::File& file, const std::u16string& statement) {
  jet::Pager pager(file, u"password");
  const jet::Catalog catalog(pager);
  const jet::sql::DeletePlan plan(catalog, std::get<jet::sql::Delete>(jet::sql::Parse(statement)));
  jet::File draft = MemoryFile();
  pager.BeginChanges(draft);
  plan.Apply(pager);
  pager.Complete();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  jet::File file = MemoryFile();
  file.Write(0, {data, size});
  MayBeRefused([&] {
    const jet::Pager pager(file, u"password");
    const jet::Catalog catalog(pager);
    MayBeRefused([&] { jet::VerifyStructure(catalog); });
    MayBeRefused([&] { jet::FindInconsistencies(catalog); });
    for (const jet::Catalog::Entry& table : catalog.Entries()) {
      if (table.system) continue;
      MayBeRefused([&] { ReadTable(catalog, table.name); });
      MayBeRefused([&] { Delete(file, u"delete from [" + table.name + u"]"); });
      MayBeRefused([&] {
        const std::vector<jet::Column>& columns = catalog.Definition(table).columns;
        if (!columns.empty()) {
          Delete(file, u"delete from [" + table.name + u"] where [" + columns[0].name + u"] > 2");
        }
      });
    }
  });
  return 0;
}

// Bytes put in or taken out would shift every later page and get the file refused at once. So this mutates a
// stretch in place, most often at one end of a page, where the structure is.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  constexpr std::size_t kPage = 2048;
  std::minstd_rand random(seed);
  if (size < kPage || random() % 100 == 0) return LLVMFuzzerMutate(data, size, max_size);

  const std::size_t length = 8 << random() % 6;
  const std::size_t starts[] = {0, kPage - length, random() % (kPage - length)};
  LLVMFuzzerMutate(data + random() % (size / kPage) * kPage + starts[random() % 3], length, length);
  return size;
}
