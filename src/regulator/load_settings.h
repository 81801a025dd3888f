#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "console/console.h"
#include "regulator/regulator_settings.h"

/// The largest settings file that is read. A real one is a handful of short lines, well under a
/// kilobyte; a thousand times that leaves room for any comments, while a mistaken pick (a disk
/// image, a log of gigabytes) is refused at once instead of filling the memory.
inline constexpr std::uintmax_t kMaxSettingsFileSize = 1 << 20;

/// The bytes of a file of at most `max_size` bytes, or nothing when it cannot be opened, a read
/// fails part-way or it is larger. A larger file is never read further than max_size + 1 bytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t max_size);

/// Lets the user pick a ".vrg" file of the data directory and reads its three values. On any
/// failure it writes the one line that says why and returns false; the command then ends.
bool LoadSettingsFile(Console& console, TRegulatorSettings& settings);
