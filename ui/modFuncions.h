#pragma once

#include <string>

#include "platform/forms/form.h"
#include "platform/runtime/variant.h"

// What forms do when they load: take their texts from the language table MULTILENGUAJE, and centre
// themselves.
namespace ui {

// Selects the rows of the language table.
inline std::u16string strIdioma;

// Where the table cannot be read the form keeps the texts it has. Nothing is ever reported.
void Traducir_Formulario(forms::Form& frmFormulario);

// A text that a form's code needs: the text, Null, "" where there is no such row, or Empty where the table
// cannot be read. The form is given by itself or by its name.
runtime::Variant Texto_Parametro(const forms::Form& vFormulario, const std::u16string& strElemento);
runtime::Variant Texto_Parametro(const std::u16string& vFormulario, const std::u16string& strElemento);

// By the size of the screen, even for a child form; neither rounded nor kept on the screen.
void Centrar_Formulario(forms::Form& frmFormulario);

}  // namespace ui
