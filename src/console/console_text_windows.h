#pragma once
// The Windows console's UTF-16 interface, shared by the standard streams and the line editor.

#include <windows.h>

#include <string_view>

/// True when the handle is a console rather than a pipe or a file.
inline bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

/// Writes UTF-16 text to a console; false when the console refuses it.
inline bool WriteConsoleText(HANDLE console, std::u16string_view units) {
  while (!units.empty()) {
    DWORD written = 0;
    const DWORD count = units.size() > 8192 ? 8192 : static_cast<DWORD>(units.size());
    if (!WriteConsoleW(console, units.data(), count, &written, nullptr) || written == 0) {
      return false;
    }
    units.remove_prefix(written);
  }
  return true;
}
