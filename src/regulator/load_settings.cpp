#include "regulator/load_settings.h"

#include <fstream>
#include <system_error>

#include "regulator/file_name.h"
#include "regulator/pick_data_file.h"
#include "regulator/settings_file.h"

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
  }
  // The loop ends at end of file (eof) or on a read error (bad).
  if (in.bad() || !in.eof()) return std::nullopt;
  return bytes;
}

bool LoadSettingsFile(Console& console, TRegulatorSettings& settings) {
  const std::string name = PickDataFile(console, ".vrg");
  const std::filesystem::path path = console.data_directory() / PathFromUtf8(name);
  std::error_code error;
  // A file that exists but cannot be read is as useless to the user as a missing one.
  std::optional<std::string> bytes;
  if (name != "?" && std::filesystem::is_regular_file(path, error)) bytes = ReadWholeFile(path);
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
