#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the tab key does to a typed beginning of a word.
struct Completion {
  std::string insert;                ///< the text to add after what was typed; may be empty
  std::vector<std::string> matches;  ///< every word that begins with what was typed
};

/// Completes `typed` against the words that begin with it, ASCII letters compared without case:
/// the insert is what all of them share beyond it.
Completion CompleteWord(std::string_view typed, const std::vector<std::string>& words);
