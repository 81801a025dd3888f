#pragma once

#include <filesystem>
#include <string>

#include "console/number_settings.h"

/// Runs a whole session on the given input (banner and prompt loop, no data directory created)
/// and returns everything it wrote.
std::string RunSessionText(const std::string& input, NumberSettings numbers = {},
                           const std::filesystem::path& data_directory = "tarvex.dir");

/// The transcript of one handler dialogue: input run after the banner, with the banner, the
/// final prompt and the exit removed. Lets a test compare only what a command wrote. A session
/// that lacks the banner or either prompt fails the test, and its text is returned whole.
std::string RunDialogue(const std::string& input, NumberSettings numbers = {},
                        const std::filesystem::path& data_directory = "tarvex.dir");

inline constexpr char kBanner[] = "Brindlewick Tarvex v1.0\nFor a list of commands type \"help\"\n";
