#include <cstddef>
#include <string>
#include <string_view>

#include "console/page_console.h"
#include "console/page_imports.h"

namespace {

// Text is handed to the page once this much is held, or on a flush.
constexpr std::size_t kBlockSize = std::size_t{1} << 12;

}  // namespace

void PageOutput::Write(std::string_view text) {
  held_ += text;
  if (held_.size() >= kBlockSize) Flush();
}

void PageOutput::Flush() {
  if (held_.empty()) return;
  PageWrite(held_);
  held_.clear();
}

ReadStatus PageLines::ReadLine(std::string_view prompt, std::string& line, ReadKind kind) {
  out_.Flush();
  return PageReadLine(prompt, kind, line);
}
