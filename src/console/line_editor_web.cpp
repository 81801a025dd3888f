#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "console/line_editor.h"

namespace {

// The page edits the line and hands it over whole. It answers a string, null at the end of the
// input or {interrupted: true} for Ctrl-C; the answer waits in tarvexAnswer until it is copied.
// clang-format off
EM_ASYNC_JS(int, AwaitPageLine, (const char* prompt, std::size_t prompt_size, bool at_command), {
  const answer = await Module.tarvexReadLine(
      UTF8ToString(prompt, prompt_size), at_command !== 0);
  if (answer === null || answer === undefined) return -1;
  if (typeof answer !== 'string') return -2;
  Module.tarvexAnswer = answer;
  return lengthBytesUTF8(answer);
});

EM_JS(void, TakePageLine, (char* line, std::size_t size), {
  stringToUTF8(Module.tarvexAnswer, line, size + 1);
  Module.tarvexAnswer = '';
});

EM_JS(void, GivePageWord, (const char* word, std::size_t size, bool first), {
  if (first !== 0) Module.tarvexWords = [];
  Module.tarvexWords.push(UTF8ToString(word, size));
  if (Module.tarvexSetWords) Module.tarvexSetWords(Module.tarvexWords.slice());
});
// clang-format on

// AwaitPageLine's answers other than a line's length in bytes, which is 0 or more.
constexpr int kEnd = -1;
constexpr int kInterrupted = -2;

/// Lines edited in the page's terminal: it shows the prompt, keeps the history and completes the
/// command words itself.
class PageLineSource final : public LineSource {
 public:
  PageLineSource(std::string command_prompt, const std::vector<std::string>& words)
      : command_prompt_(std::move(command_prompt)) {
    bool first = true;
    for (const std::string& word : words) {
      GivePageWord(word.data(), word.size(), first);
      first = false;
    }
  }

  ReadStatus ReadLine(std::string_view prompt, std::string& line) override {
    const int answer = AwaitPageLine(prompt.data(), prompt.size(), prompt == command_prompt_);
    if (answer == kEnd) return ReadStatus::kEnd;
    if (answer == kInterrupted) return ReadStatus::kInterrupted;
    // The terminating NUL that stringToUTF8 writes needs one more byte.
    line.resize(static_cast<std::size_t>(answer) + 1);
    TakePageLine(line.data(), static_cast<std::size_t>(answer));
    line.resize(static_cast<std::size_t>(answer));
    return ReadStatus::kLine;
  }

 private:
  std::string command_prompt_;
};

}  // namespace

std::unique_ptr<LineSource> OpenLineEditor(std::string command_prompt,
                                           std::vector<std::string> words) {
  return std::make_unique<PageLineSource>(std::move(command_prompt), words);
}
