#include "console/utf16.h"
#include "regulator/file_name.h"

// Windows names files in UTF-16 (std::filesystem::path holds wchar_t there); the narrow
// conversions of std::filesystem would go through the ANSI code page and lose characters.

std::string Utf8FileName(const std::filesystem::path& name) {
  const std::wstring& wide = name.native();
  return ToUtf8(std::u16string(wide.begin(), wide.end()));
}

std::filesystem::path PathFromUtf8(std::string_view name) {
  const std::u16string units = ToUtf16(name);
  return std::filesystem::path(std::wstring(units.begin(), units.end()));
}

std::FILE* OpenForReading(const std::filesystem::path& path) {
  return _wfopen(path.c_str(), L"rb");
}
