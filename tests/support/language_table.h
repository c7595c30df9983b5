/*
 * Writes a one-table language file and points the shared connection and language setting at it.
 * Both are globals, so two objects alive at once would disturb each other; the destructor clears
 * the connection but leaves the language set.
 */
#pragma once

#include "db/registry.h"
#include "tests/support/databases.h"
#include "ui/modFuncions.h"

namespace support {

// A real language database, open in cnnIdioma for as long as the object lives.
class LanguageTable {
 public:
  struct Row {
    jet::Value tipo_elemento;
    jet::Value elemento;
    jet::Value indice;
    jet::Value texto;
    std::u16string idioma = u"CA";
  };

  LanguageTable(const std::u16string& form, const std::vector<Row>& rows) : file_(Describe(form, rows)) {
    ui::strIdioma = u"CA";
    db::cnnIdioma = std::make_shared<ado::Connection>();
    db::cnnIdioma->Open(u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file_.Name());
  }
  // The connection is let go before file_ is destroyed and its folder removed.
  ~LanguageTable() { db::cnnIdioma.reset(); }

 private:
  static fixture::Database Describe(const std::u16string& form, const std::vector<Row>& rows) {
    fixture::Table table = {u"MULTILENGUAJE", {}};
    // The names must stay in the order in which the values of each row are pushed below.
    for (const char16_t* name :
         {u"FORMULARIO", u"IDIOMA", u"tipo_elemento", u"Elemento", u"Indice", u"texto"}) {
      table.columns.push_back({name, jet::ColumnType::kText});
    }
    std::vector<fixture::Row> stored;
    for (const Row& r : rows) {
      stored.push_back({form, r.idioma, r.tipo_elemento, r.elemento, r.indice, r.texto});
    }
    return {{table.WithRows(stored)}};
  }

  TestFile file_;
};

}  // namespace support
