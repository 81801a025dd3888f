#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/figure_json.h"
#include "console/page_imports.h"

namespace {

// The calls into the page. Strings go over as a pointer and a size; several as one string with a
// line end between them.
// clang-format off
EM_JS(void, HandBytesToPage, (const char* data, std::size_t size), {
  if (typeof Module.tarvexWrite === 'function') Module.tarvexWrite(HEAPU8.slice(data, data + size));
});

// The answer waits in tarvexAnswer until TakePageLine copies it: its length in bytes, else one of
// the codes below.
EM_ASYNC_JS(int, AwaitPageLine, (const char* prompt, std::size_t prompt_size, const char* kind), {
  let answer;
  try {
    answer = await Module.tarvexReadLine(UTF8ToString(prompt, prompt_size), UTF8ToString(kind));
  } catch (error) {
    return -3;
  }
  if (typeof answer === 'string') {
    Module.tarvexAnswer = answer;
    return lengthBytesUTF8(answer);
  }
  if (answer === null || answer === undefined) return -1;
  if (typeof answer === 'object' && answer.interrupted === true) return -2;
  return -3;
});

EM_JS(void, TakePageLine, (char* line, std::size_t size), {
  stringToUTF8(Module.tarvexAnswer, line, size + 1);
  Module.tarvexAnswer = "";
});

EM_JS(void, HandContractToPage, (const char* json, std::size_t size), {
  if (typeof Module.tarvexSetContract === 'function') Module.tarvexSetContract(UTF8ToString(json, size));
});

EM_JS(void, HandWordsToPage, (const char* words, std::size_t size), {
  const list = size === 0 ? [] : UTF8ToString(words, size).split('\n');
  if (typeof Module.tarvexSetWords === 'function') Module.tarvexSetWords(list);
});

// The figure's JSON text (FigureJson): "null" for nothing to show.
EM_JS(void, HandFigureToPage, (const char* json, std::size_t size), {
  if (typeof Module.tarvexFigure === 'function') Module.tarvexFigure(UTF8ToString(json, size));
});

EM_JS(void, TellPageExited, (int status), {
  if (typeof Module.tarvexExited === 'function') Module.tarvexExited(status);
});
// clang-format on

// AwaitPageLine's answers other than a line's length in bytes, which is 0 or more.
constexpr int kEnd = -1;
constexpr int kInterrupted = -2;

}  // namespace

void PageWrite(std::string_view bytes) { HandBytesToPage(bytes.data(), bytes.size()); }

ReadStatus PageReadLine(std::string_view prompt, ReadKind kind, std::string& line) {
  const std::string kind_name(ReadKindName(kind));
  const int answer = AwaitPageLine(prompt.data(), prompt.size(), kind_name.c_str());
  if (answer == kEnd) return ReadStatus::kEnd;
  if (answer == kInterrupted) return ReadStatus::kInterrupted;
  if (answer < 0) return ReadStatus::kFailed;
  // The terminating NUL that stringToUTF8 writes needs one more byte.
  line.resize(static_cast<std::size_t>(answer) + 1);
  TakePageLine(line.data(), static_cast<std::size_t>(answer));
  line.resize(static_cast<std::size_t>(answer));
  return ReadStatus::kLine;
}

void PageSetContract(std::string_view contract_json) {
  HandContractToPage(contract_json.data(), contract_json.size());
}

void PageSetWords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined += '\n';
    joined += word;
  }
  HandWordsToPage(joined.data(), joined.size());
}

void PageShowFigure(const Figure& figure) {
  const std::string json = FigureJson(figure);
  HandFigureToPage(json.data(), json.size());
}

void PageExited(int status) { TellPageExited(status); }
