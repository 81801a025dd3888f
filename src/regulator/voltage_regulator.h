#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "regulator/settings_file.h"

/// The adjustable voltage regulator: settings, then R2 or the output voltage and the input checks.
void VoltageRegulator(Console& console);

// The steps of its dialogue.

/// Lets the user pick a ".vrg" file of the data directory and reads its three values. On any
/// failure it writes the one line that says why and returns false; the command then ends.
bool LoadSettingsFile(Console& console, TRegulatorSettings& settings);

/// Asks for what the settings left at 0, then R1, Vout and R2; prints the blank one of R2 and
/// Vout and checks the input voltage against the differential limits.
void RunRegulatorCalculation(Console& console, TRegulatorSettings settings);

/// Lets the user choose one entry of the data directory whose name ends in the extension (which
/// begins with its point). Returns the name without the directory, or "?" when nothing matches,
/// the user cancels with -1 or the input ends, or the answer names no position of the list.
std::string PickDataFile(Console& console, std::string_view extension);

/// The names of the entries of a directory that end in the extension (compared byte for byte, so
/// letter case counts), of every kind, in the order the directory listing gives them. Empty when
/// the directory cannot be listed; a listing that fails part-way keeps the names found so far.
std::vector<std::string> ListEntriesEndingWith(const std::filesystem::path& directory,
                                               std::string_view extension);

/// The largest settings file that is read. A real one is a handful of short lines, well under a
/// kilobyte; a thousand times that leaves room for any comments, while a mistaken pick (a disk
/// image, a log of gigabytes) is refused at once instead of filling the memory.
inline constexpr std::uintmax_t kMaxSettingsFileSize = 1 << 20;

/// The bytes of a file of at most `max_size` bytes, or nothing when it cannot be opened, a read
/// fails part-way or it is larger. A larger file is never read further than max_size + 1 bytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t max_size);
