#pragma once

#include <functional>
#include <string>

// The standard message box, for every layer. The forms runtime supplies the window.
namespace runtime {

// A style is one set of buttons, plus at most one icon, plus the modality.
inline constexpr int MB_OK = 0;
inline constexpr int MB_OKCANCEL = 1;
inline constexpr int MB_YESNOCANCEL = 3;
inline constexpr int MB_YESNO = 4;
inline constexpr int MB_RETRYCANCEL = 5;

inline constexpr int MB_ICONERROR = 16;
inline constexpr int MB_ICONQUESTION = 32;
inline constexpr int MB_ICONWARNING = 48;
inline constexpr int MB_ICONINFORMATION = 64;

inline constexpr int MB_SYSTEMMODAL = 4096;

// The button pressed.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDRETRY = 4;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Waits for the user's answer. An empty title shows the application's title.
int MsgBox(const std::u16string& prompt, int style = MB_OK, const std::u16string& title = {});

using MessageBoxProvider =
    std::function<int(const std::u16string& prompt, int style, const std::u16string& title)>;

// Returns the provider that served until now.
MessageBoxProvider SetMessageBoxProvider(MessageBoxProvider provider);

}  // namespace runtime
