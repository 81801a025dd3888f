/*
 * Assembles one JSON object by appending to a single string, so the order of the calls is the
 * order of the members.
 */
#include "shell/page_contract.h"

#include <string_view>

#include "console/json_text.h"
#include "console/line_source.h"
#include "regulator/settings_file.h"

std::string PageContractJson(const std::filesystem::path& data_directory) {
  std::string json = "{";
  AppendJsonKey(json, "readKinds");
  json += '[';
  for (const std::string_view name : kReadKindNames) {
    // Only the first name directly follows the bracket, so it alone gets no comma before it.
    if (json.back() != '[') json += ',';
    AppendJsonString(json, name);
  }
  json += ']';
  AppendJsonKey(json, "dataDirectory");
  AppendJsonString(json, data_directory.generic_string());
  AppendJsonKey(json, "maxSettingsFileSize");
  json += std::to_string(kMaxSettingsFileSize);
  json += '}';
  return json;
}
