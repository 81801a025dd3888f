#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

/// The names of the entries of a directory that end in the extension (compared byte for byte, so
/// letter case counts), of every kind, in the order the directory listing gives them. Empty when
/// the directory cannot be listed; a listing that fails part-way keeps the names found so far.
std::vector<std::string> ListEntriesEndingWith(const std::filesystem::path& directory,
                                               std::string_view extension);

/// Lets the user choose one entry of the data directory whose name ends in the extension (which
/// begins with its point). Returns the name without the directory, or "?" when nothing matches,
/// the user cancels with -1 or the input ends, or the answer names no position of the list.
std::string PickDataFile(Console& console, std::string_view extension);
