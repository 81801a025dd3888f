/*
 * Reads the three regulator voltages from the bytes of a settings file: the text is decoded, cut
 * into lines and searched once per key. A key that is absent or whose number does not convert
 * yields kMissingSetting, which IsComplete then looks for.
 */
#include "regulator/settings_file.h"

#include <optional>
#include <string>
#include <vector>

#include "console/text.h"
#include "quantity/parse_number.h"
#include "regulator/decode_text.h"

namespace {

/// Splits at CR LF, LF or CR; a line end at the very end opens no further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF counts as one line end; without this skip it would yield an extra empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

/// The text after "key=" when the line starts with the key in any letter case and "=" follows.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
  // The length test comes first, because it keeps the index of "=" inside the line.
  if (line.size() <= key.size() || line[key.size()] != '=') return std::nullopt;
  if (!StartsWithIgnoringCase(line, key)) return std::nullopt;
  return line.substr(key.size() + 1);
}

Quantity LookUp(const std::vector<std::string_view>& lines, std::string_view key,
                char decimal_separator) {
  for (std::string_view line : lines) {
    const std::optional<std::string_view> text = ValueOf(line, key);
    if (!text) continue;
    Quantity value = 0;
    // The first line with the key decides, even when its number does not convert; later ones are
    // not tried.
    return ParseDecimal(*text, decimal_separator, value) ? value : kMissingSetting;
  }
  return kMissingSetting;
}

}  // namespace

TRegulatorSettings ParseSettingsFile(std::string_view bytes, char decimal_separator) {
  const std::string text = DecodeText(bytes);
  // The lines are views into text, which must outlive them.
  const std::vector<std::string_view> lines = SplitLines(text);
  TRegulatorSettings settings;
  settings.Vref = LookUp(lines, "Vref", decimal_separator);
  settings.dvMin = LookUp(lines, "dvMin", decimal_separator);
  settings.dvMax = LookUp(lines, "dvMax", decimal_separator);
  return settings;
}

// A 0 passes as present, whereas a -1 written in the file counts as missing.
bool IsComplete(const TRegulatorSettings& settings) {
  return settings.Vref != kMissingSetting && settings.dvMin != kMissingSetting &&
         settings.dvMax != kMissingSetting;
}
