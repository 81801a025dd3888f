#include <optional>
#include <string>
#include <vector>

#include "console/text.h"
#include "quantity/parse_integer.h"
#include "regulator/data_directory.h"
#include "regulator/voltage_regulator.h"

namespace {

/// The first word of the answer, skipping blanks and empty lines before it; the rest of its line
/// is dropped. Nothing at end of input, so that a closed input cancels instead of waiting.
std::optional<std::string> ReadFirstWord(Console& console, std::string_view prompt) {
  std::string line;
  while (console.ReadLine(prompt, line, ReadKind::kFileNumber)) {
    prompt = {};  // blank lines are answered without a fresh prompt
    const std::string_view answer = Trim(line);
    if (answer.empty()) continue;
    size_t end = 0;
    while (end < answer.size() && static_cast<unsigned char>(answer[end]) > 32) ++end;
    return std::string(answer.substr(0, end));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PickDataFile(Console& console, std::string_view extension) {
  std::string heading = "Files ending with ";
  heading += extension;
  heading += " in tarvex.dir :";
  console.WriteLine(heading);

  const std::vector<std::string> names = ListEntriesEndingWith(console.data_directory(), extension);
  if (names.empty()) return std::nullopt;
  for (size_t p = 0; p < names.size(); ++p) {
    console.WriteLine(std::to_string(p) + ". " + names[p]);
  }

  const std::optional<std::string> word =
      ReadFirstWord(console, "Enter number  or  -1 to cancel: ");
  if (!word) return std::nullopt;
  const std::optional<std::int32_t> number = ParseDecimalInteger(*word);
  if (!number || *number < 0 || static_cast<size_t>(*number) >= names.size()) return std::nullopt;
  return names[static_cast<size_t>(*number)];
}
