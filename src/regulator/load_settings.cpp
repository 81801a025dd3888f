#include <fstream>
#include <system_error>

#include "regulator/file_name.h"
#include "regulator/settings_file.h"
#include "regulator/voltage_regulator.h"

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t max_size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
    // The size on disk is not trusted: a file may grow while it is read.
    if (bytes.size() > max_size) return std::nullopt;
  }
  // The loop ends at end of file (eof) or on a read error (bad).
  if (in.bad() || !in.eof()) return std::nullopt;
  return bytes;
}

bool LoadSettingsFile(Console& console, TRegulatorSettings& settings) {
  const std::string name = PickDataFile(console, ".vrg");
  const std::filesystem::path path = console.data_directory() / PathFromUtf8(name);
  std::error_code error;
  // A file that exists but cannot be read, or is far too large to be one, is as useless to the
  // user as a missing one.
  std::optional<std::string> bytes;
  if (name != "?" && std::filesystem::is_regular_file(path, error)) {
    bytes = ReadWholeFile(path, kMaxSettingsFileSize);
  }
  if (!bytes) {
    console.WriteLine("File  not found");
    return false;
  }
  const TRegulatorSettings read = ParseSettingsFile(*bytes, console.numbers().decimal_separator);
  if (!IsComplete(read)) {
    console.WriteLine(
        "File is missing some  variables. It needs a Vref, dvMin and a dvMax variable");
    return false;
  }
  settings = read;
  return true;
}
