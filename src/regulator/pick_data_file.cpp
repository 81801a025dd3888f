#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "console/text.h"
#include "regulator/file_name.h"
#include "regulator/voltage_regulator.h"

namespace {

constexpr char kNoFile[] = "?";

/// The first word of the answer, skipping blanks and empty lines before it; the rest of its line
/// is dropped. Nothing at end of input, so that a closed input cancels instead of waiting.
std::optional<std::string> ReadFirstWord(Console& console, std::string_view prompt) {
  std::string line;
  while (console.ReadLine(prompt, line)) {
    prompt = {};  // blank lines are answered without a fresh prompt
    const std::string_view answer = Trim(line);
    if (answer.empty()) continue;
    size_t end = 0;
    while (end < answer.size() && static_cast<unsigned char>(answer[end]) > 32) ++end;
    return std::string(answer.substr(0, end));
  }
  return std::nullopt;
}

/// A whole number: an optional sign and decimal digits, nothing else. A magnitude beyond the
/// range of long long is no number either; it could name no entry of a list.
std::optional<long long> ParseWholeNumber(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative || word.starts_with('+')) word.remove_prefix(1);
  // Signed, from_chars would take a second minus sign.
  unsigned long long magnitude = 0;
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, magnitude);
  if (error != std::errc() || stop != end) return std::nullopt;
  if (magnitude > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
    return std::nullopt;
  }
  const auto number = static_cast<long long>(magnitude);
  return negative ? -number : number;
}

}  // namespace

std::vector<std::string> ListEntriesEndingWith(const std::filesystem::path& directory,
                                               std::string_view extension) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(directory, error);
  const std::filesystem::directory_iterator end;
  while (!error && it != end) {
    std::string name = Utf8FileName(it->path().filename());
    if (name.ends_with(extension)) names.push_back(std::move(name));
    it.increment(error);
  }
  return names;
}

std::string PickDataFile(Console& console, std::string_view extension) {
  std::string heading = "Files ending with ";
  heading += extension;
  heading += " in tarvex.dir :";
  console.WriteLine(heading);

  const std::vector<std::string> names = ListEntriesEndingWith(console.data_directory(), extension);
  if (names.empty()) return kNoFile;
  for (size_t p = 0; p < names.size(); ++p) {
    console.WriteLine(std::to_string(p) + ". " + names[p]);
  }

  const std::optional<std::string> word =
      ReadFirstWord(console, "Enter number  or  -1 to cancel: ");
  if (!word) return kNoFile;
  const std::optional<long long> number = ParseWholeNumber(*word);
  if (!number || *number < 0 || *number >= static_cast<long long>(names.size())) return kNoFile;
  return names[static_cast<size_t>(*number)];
}
