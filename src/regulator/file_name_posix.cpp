#include "regulator/file_name.h"

// A POSIX file name is bytes: the program's UTF-8 text is used as it is.

std::string Utf8FileName(const std::filesystem::path& name) { return name.native(); }

std::filesystem::path PathFromUtf8(std::string_view name) { return std::filesystem::path(name); }

std::FILE* OpenForReading(const std::filesystem::path& path) {
  return std::fopen(path.c_str(), "rb");
}
