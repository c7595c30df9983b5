#include "platform/jet/table/catalog.h"

#include <algorithm>

#include "platform/jet/collation.h"
#include "platform/jet/table/table_scan.h"

namespace jet {
namespace {

constexpr std::int64_t kLocalTableType = 1;
constexpr std::int64_t kSystemFlags = 0x80000002;
constexpr std::int64_t kPageInId = 0x00FFFFFF;

}  // namespace

Catalog::Catalog(const Pager& pager) : pager_(pager) {
  if (pager.PageCount() <= kCatalogPage || U8(pager.Read(kCatalogPage), 0) != kTableDefPage) {
    Fail(Fault::kNoCatalog);
  }
  const TableDef& objects = Definition({u"MSysObjects", kCatalogPage, true});
  const Column& id = objects.RequireColumn(u"Id");
  const Column& name = objects.RequireColumn(u"Name");
  const Column& type = objects.RequireColumn(u"Type");
  const Column& flags = objects.RequireColumn(u"Flags");

  for (TableScan scan(pager, objects); scan.Next();) {
    const Row row = scan.Current();
    if (SystemNumber(row.Get(type)) != kLocalTableType) continue;
    entries_.push_back({ToText(row.Get(name)), static_cast<PageNumber>(SystemNumber(row.Get(id)) & kPageInId),
                        (SystemNumber(row.Get(flags)) & kSystemFlags) != 0});
  }
  if (!FindAt(kCatalogPage)) Fail(Fault::kNoCatalog);
}

const Catalog::Entry* Catalog::Find(std::u16string_view name) const {
  const auto found = std::ranges::find_if(entries_, [&](const Entry& e) { return SameName(e.name, name); });
  return found == entries_.end() ? nullptr : &*found;
}

const Catalog::Entry* Catalog::FindAt(PageNumber page) const {
  const auto found = std::ranges::find(entries_, page, &Entry::page);
  return found == entries_.end() ? nullptr : &*found;
}

const Catalog::Entry& Catalog::Require(std::u16string_view name) const {
  const Entry* entry = Find(name);
  if (!entry) Fail(Fault::kUnknownTable, name);
  return *entry;
}

const TableDef& Catalog::Definition(const Entry& entry) const {
  if (const auto known = definitions_.find(entry.page); known != definitions_.end()) return known->second;
  return definitions_[entry.page] = ReadTableDef(pager_, entry.page, entry.name);
}

std::int64_t SystemNumber(const Value& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  return number ? *number : 0;
}

}  // namespace jet
