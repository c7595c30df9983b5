#include "ui/modFuncions.h"

#include <map>

#include "db/registry.h"
#include "platform/ado/recordset.h"
#include "platform/runtime/error.h"

namespace ui {
namespace {

using forms::Control;
using runtime::SkipOnError;
using runtime::ToInteger;
using runtime::Variant;

// The kinds of element whose text goes to one plain property of the control.
const std::map<std::u16string, std::u16string> kPropertyOfKind = {
    {u"FRAME", u"Caption"},         {u"LABEL", u"Caption"},
    {u"BOTON", u"Caption"},         {u"MENU", u"Caption"},
    {u"CHECKBOX", u"Caption"},      {u"OPTIONBUTOM", u"Caption"},
    {u"RELACION", u"Titulo"},       {u"VABOTON", u"Text"},
    {u"HINTBOTON", u"ToolTipText"}, {u"VAHINTBOTON", u"ToolTipText"},
};

// Null where the column cannot be read: no text equals that, and no number comes of it.
Variant ValueOf(ado::Recordset& rows, std::u16string_view column) {
  Variant value = runtime::Null();
  SkipOnError([&] { value = rows.Fields(column).Value; });
  return value;
}

std::u16string TextOr(const Variant& value, std::u16string otherwise) {
  SkipOnError([&] { otherwise = runtime::ToText(value); });
  return otherwise;
}

// Whatever keeps the test from being worked out is a pass: an Indice that is no number ("X" is the usual
// one), or a control outside a control array.
bool PassesIndexTest(const Control& control, const Variant& indice) {
  bool passes = true;
  SkipOnError([&] { passes = ToInteger(indice) == control.Index(); });
  return passes;
}

void SetText(Control& control, const std::u16string& kind, const Variant& indice,
             const std::u16string& text) {
  const auto following = [&] { return ToInteger(ToInteger(indice) + 1); };  // in 16 bits, so it can overflow

  if (const auto plain = kPropertyOfKind.find(kind); plain != kPropertyOfKind.end()) {
    control.Set(plain->second, text);
  } else if (kind == u"LISTAS") {
    control.Set(u"ColumnHeaders.Text", text, {following()});
  } else if (kind == u"GRID") {
    control.Set(u"TextMatrix", text, {0, ToInteger(indice)});
  } else if (kind == u"TABSTRIP") {
    control.Set(u"Tabs.Caption", text, {following()});
  } else if (kind == u"SSTAB") {
    // Here and below: where the selection fails, the text goes to what is current.
    SkipOnError([&] { control.Set(u"Tab", ToInteger(indice)); });
    control.Set(u"Caption", text);
  } else if (kind == u"SPREAD") {
    SkipOnError([&] { control.Set(u"Row", 0); });
    SkipOnError([&] { control.Set(u"col", following()); });
    control.Set(u"Text", text);
  }
}

void ApplyRow(forms::Form& form, ado::Recordset& rows) {
  const std::u16string text = TextOr(ValueOf(rows, u"texto"), u" ");
  const std::u16string kind = TextOr(ValueOf(rows, u"tipo_elemento"), u"");
  if (kind == u"FORM") return form.SetCaption(text);

  const Variant indice = ValueOf(rows, u"Indice");
  if (kind == u"HINTBOTONTOOL") {
    return form.ControlNamed(u"tbToolBar").Set(u"Buttons.ToolTipText", text, {ToInteger(indice)});
  }
  const Variant element = ValueOf(rows, u"Elemento");
  for (const auto& control : form.Controls()) {
    if (runtime::EqualsText(element, control->Name()) && PassesIndexTest(*control, indice)) {
      return SetText(*control, kind, indice, text);
    }
  }
}

// Any failure ends the reading, quietly.
void ReadLanguageTable(const std::u16string& query, const std::function<void(ado::Recordset&)>& read) {
  ado::Recordset rows;
  SkipOnError([&] {
    rows.Open(query, db::cnnIdioma, ado::adOpenUnspecified, ado::adLockUnspecified, ado::adCmdUnspecified);
    read(rows);
  });
  SkipOnError([&] { rows.Close(); });
}

}  // namespace

void Traducir_Formulario(forms::Form& frmFormulario) {
  const std::u16string query = u"SELECT * FROM MULTILENGUAJE WHERE FORMULARIO = '" + frmFormulario.Name() +
                               u"' AND IDIOMA ='" + strIdioma + u"'";
  ReadLanguageTable(query, [&](ado::Recordset& rows) {
    for (; !rows.Eof(); rows.MoveNext()) SkipOnError([&] { ApplyRow(frmFormulario, rows); });
  });
}

Variant Texto_Parametro(const forms::Form& vFormulario, const std::u16string& strElemento) {
  return Texto_Parametro(vFormulario.Name(), strElemento);
}

Variant Texto_Parametro(const std::u16string& vFormulario, const std::u16string& strElemento) {
  const std::u16string query = u" select texto from multilenguaje where formulario='" + vFormulario +
                               u"' and tipo_elemento='PARAMETRO' and elemento='" + strElemento +
                               u"' and idioma='" + strIdioma + u"';";
  Variant result;
  ReadLanguageTable(query, [&](ado::Recordset& rows) {
    result = rows.Eof() ? Variant(std::u16string()) : rows.Fields(u"texto").Value;
  });
  return result;
}

void Centrar_Formulario(forms::Form& frmFormulario) {
  const float height = frmFormulario.Height();
  frmFormulario.SetTop((forms::Screen.Height() - height) / 2);
  const float width = frmFormulario.Width();
  frmFormulario.SetLeft((forms::Screen.Width() - width) / 2);
}

}  // namespace ui
