/*
 * Passes message boxes on to a replaceable provider.
 */
#include "platform/runtime/message_box.h"

#include <utility>

#include "platform/runtime/error.h"

namespace runtime {
namespace {

MessageBoxProvider current_provider;

}  // namespace

int MsgBox(const std::u16string& prompt, int style, const std::u16string& title) {
  // The error carries the prompt, so the message still reaches whoever handles the failure.
  if (!current_provider) throw Error(kInternalError, u"No es pot mostrar el missatge: " + prompt);
  return current_provider(prompt, style, title);
}

MessageBoxProvider SetMessageBoxProvider(MessageBoxProvider provider) {
  // The old provider goes back to the caller, who can reinstate it later.
  return std::exchange(current_provider, std::move(provider));
}

}  // namespace runtime
