#pragma once

#include <string_view>

#include "platform/jet/sql/syntax.h"

namespace jet::sql {

// Anything outside this grammar raises Fault::kSyntax:
//
//   statement  = (select | DELETE [*] source) [;]
//   select     = SELECT (* | column {, column}) source
//   source     = FROM name [WHERE condition]
//   condition  = term {OR term}
//   term       = factor {AND factor}
//   factor     = NOT factor | ( condition ) | operand test
//   test       = (= | <> | < | > | <= | >=) operand | IS [NOT] NULL | [NOT] IN ( select | literal {, literal}
//   ) operand    = column | literal column     = [name .] name literal    = string | [-] number | NULL | TRUE
//   | FALSE
Statement Parse(std::u16string_view statement);

}  // namespace jet::sql
