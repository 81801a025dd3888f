#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's data directory, where the regulator's settings files live. The console holds its
// path (a test or another front end points it elsewhere); the regulator owns what lies in it.

/// Creates the directory; whether that works is not looked at (a missing directory lists empty).
void CreateDataDirectory(const std::filesystem::path& directory);

/// The names of the entries of a directory that end in the extension (compared byte for byte, so
/// letter case counts), of every kind, in the order the directory listing gives them. Empty when
/// the directory cannot be listed; a listing that fails part-way keeps the names found so far.
std::vector<std::string> ListEntriesEndingWith(const std::filesystem::path& directory,
                                               std::string_view extension);

/// The bytes of a file of at most `max_size` bytes, or nothing when it cannot be opened, a read
/// fails part-way or it is larger. It is read in blocks of 4 KiB: a larger file is given up within
/// the block that passes max_size, so no more than max_size + 4 KiB of it is ever read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t max_size);
