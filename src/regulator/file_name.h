#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

/// A file name as the program holds it, in UTF-8, from the file system's name: on POSIX the
/// bytes as they are, on Windows the UTF-16 name converted (a lone surrogate becomes U+FFFD).
std::string Utf8FileName(const std::filesystem::path& name);

/// The path of a UTF-8 name: the same bytes on POSIX, the UTF-16 name on Windows.
std::filesystem::path PathFromUtf8(std::string_view name);

/// Opens a file for reading bytes, as the C library does (null when it cannot), by its full name
/// on every system: through the UTF-16 name on Windows.
std::FILE* OpenForReading(const std::filesystem::path& path);
