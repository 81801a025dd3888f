#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console.h"
#include "shell/startup.h"

/// Everything a whole session writes for the given input (banner and prompt loop, no data
/// directory created). Inline, so that each build of the library that includes it runs the
/// session with its own quantity type (the differential fuzz target has two).
inline std::string SessionTranscript(std::string_view input, NumberSettings numbers,
                                     const std::filesystem::path& data_directory) {
  std::istringstream in{std::string(input)};
  std::ostringstream out;
  Console console(in, out, numbers, data_directory);
  RunSession(console);
  return out.str();
}
