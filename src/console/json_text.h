#pragma once

#include <string>
#include <string_view>

// JSON text, written by hand: what the program hands the web page (its figures, its contract) is
// one JSON text, built with these.

/// Appends `text` as a JSON string: in quotes, with the quote, the backslash and every control
/// character (below U+0020, and DEL) escaped. Other bytes go as they are: the texts are UTF-8.
void AppendJsonString(std::string& out, std::string_view text);

/// Appends `value` as a JSON number, the shortest text that reads back as the same double; null
/// for a value that is not finite, which JSON has no number for.
void AppendJsonNumber(std::string& out, double value);

/// Appends `"key":`, after a comma unless it is the object's first key (`out` ends in '{').
void AppendJsonKey(std::string& out, std::string_view key);
