/*
 * Collects the words that begin with the typed text, then narrows their common beginning to find
 * what can be added without choosing between them.
 */
#include "console/completion.h"

#include <string_view>

#include "console/text.h"

Completion CompleteWord(std::string_view typed, const std::vector<std::string>& words) {
  Completion completion;
  std::vector<std::string>& matches = completion.matches;
  for (const std::string& word : words) {
    if (StartsWithIgnoringCase(word, typed)) matches.push_back(word);
  }
  if (matches.empty()) return completion;

  // A view into the first match, valid because matches no longer grows from here on.
  std::string_view shared = matches.front();
  for (const std::string& match : matches) {
    size_t length = 0;
    while (length < shared.size() && length < match.size() && shared[length] == match[length]) {
      ++length;
    }
    shared = shared.substr(0, length);
  }
  // Typed "re" with "reset" and "resistor" shares "res", so "s" is inserted.
  if (shared.size() > typed.size()) completion.insert = std::string(shared.substr(typed.size()));
  return completion;
}
