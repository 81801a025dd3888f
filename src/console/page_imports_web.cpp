#include <emscripten.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

EM_JS(void, HandWordsToPage, (const char* words, std::size_t size), {
  const list = size === 0 ? [] : UTF8ToString(words, size).split('\n');
  if (typeof Module.tarvexSetWords === 'function') Module.tarvexSetWords(list);
});

// `texts`: each band's name, then each number and its unit, a line end between them.
EM_JS(void, HandResistorToPage, (const char* colors, const char* texts, std::size_t texts_size), {
  const keys = UTF8ToString(colors);
  const lines = UTF8ToString(texts, texts_size).split('\n');
  const bands = [...keys].map((key, i) => ({ color: parseInt(key, 16), name: lines[i] }));
  const [resistance, resistanceUnit, tolerance, toleranceUnit] = lines.slice(keys.length);
  if (typeof Module.tarvexFigure === 'function') {
    Module.tarvexFigure({
      kind: 'resistor', bands,
      resistance: { text: resistance, unit: resistanceUnit },
      tolerance: { text: tolerance, unit: toleranceUnit },
    });
  }
});

// `texts`: the high, low and period times and their units, a line end between them.
EM_JS(void, HandAstableToPage, (const char* texts, std::size_t texts_size, double high,
                                double low), {
  const lines = UTF8ToString(texts, texts_size).split('\n');
  if (typeof Module.tarvexFigure === 'function') {
    Module.tarvexFigure({
      kind: 'astable',
      high: { seconds: high, text: lines[0], unit: lines[1] },
      low: { seconds: low, text: lines[2], unit: lines[3] },
      period: { text: lines[4], unit: lines[5] },
    });
  }
});

EM_JS(void, HandMonostableToPage, (const char* texts, std::size_t texts_size, double pulse), {
  const lines = UTF8ToString(texts, texts_size).split('\n');
  if (typeof Module.tarvexFigure === 'function') {
    Module.tarvexFigure({ kind: 'monostable', pulse: { seconds: pulse, text: lines[0], unit: lines[1] } });
  }
});

EM_JS(void, ClearPageFigure, (), {
  if (typeof Module.tarvexFigure === 'function') Module.tarvexFigure(null);
});

EM_JS(void, TellPageExited, (int status), {
  if (typeof Module.tarvexExited === 'function') Module.tarvexExited(status);
});
// clang-format on

// AwaitPageLine's answers other than a line's length in bytes, which is 0 or more.
constexpr int kEnd = -1;
constexpr int kInterrupted = -2;

/// The texts joined with a line end between them.
std::string Lines(std::initializer_list<std::string_view> texts) {
  std::string joined;
  bool first = true;
  for (std::string_view text : texts) {
    if (!first) joined += '\n';
    joined += text;
    first = false;
  }
  return joined;
}

void HandOver(const NoFigure&) { ClearPageFigure(); }

void HandOver(const ResistorFigure& figure) {
  std::string colors;
  std::string texts;
  for (const ColorBand& band : figure.bands) {
    colors += "0123456789AB"[static_cast<int>(band.color)];
    texts += band.name;
    texts += '\n';
  }
  texts += Lines({figure.resistance.number, figure.resistance.unit, figure.tolerance.number,
                  figure.tolerance.unit});
  HandResistorToPage(colors.c_str(), texts.data(), texts.size());
}

void HandOver(const AstableFigure& figure) {
  const std::string texts = Lines({figure.high.number, figure.high.unit, figure.low.number,
                                   figure.low.unit, figure.period.number, figure.period.unit});
  HandAstableToPage(texts.data(), texts.size(), figure.high_seconds, figure.low_seconds);
}

void HandOver(const MonostableFigure& figure) {
  const std::string texts = Lines({figure.pulse.number, figure.pulse.unit});
  HandMonostableToPage(texts.data(), texts.size(), figure.pulse_seconds);
}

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

void PageSetWords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined += '\n';
    joined += word;
  }
  HandWordsToPage(joined.data(), joined.size());
}

void PageShowFigure(const Figure& figure) {
  std::visit([](const auto& shown) { HandOver(shown); }, figure);
}

void PageExited(int status) { TellPageExited(status); }
