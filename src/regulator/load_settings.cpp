#include <optional>
#include <string>
#include <system_error>

#include "regulator/data_directory.h"
#include "regulator/file_name.h"
#include "regulator/settings_file.h"
#include "regulator/voltage_regulator.h"

bool LoadSettingsFile(Console& console, TRegulatorSettings& settings) {
  const std::optional<std::string> name = PickDataFile(console, ".vrg");
  // A file that exists but cannot be read, or is far too large to be one, is as useless to the
  // user as a missing one.
  std::optional<std::string> bytes;
  if (name) {
    const std::filesystem::path path = console.data_directory() / PathFromUtf8(*name);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      bytes = ReadWholeFile(path, kMaxSettingsFileSize);
    }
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
