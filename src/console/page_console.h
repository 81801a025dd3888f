#pragma once

#include <string>
#include <string_view>

#include "console/line_source.h"
#include "console/text_output.h"

// The web page's terminal as a console's output and input, in the page's program only (defined in
// page_console_web.cpp): no C++ stream is involved.

/// What the program writes goes to the page's terminal in blocks, and on flush, as it would go to
/// a terminal. Handing it over cannot fail.
class PageOutput final : public TextOutput {
 public:
  void Write(std::string_view text) override;
  void Flush() override;
  bool failed() const override { return false; }

 private:
  std::string held_;
};

/// Lines edited in the page's terminal: what was written shows first, then the page shows the
/// prompt and reads the line; it keeps the history and completes the command words itself
/// (PageSetWords).
class PageLines final : public LineSource {
 public:
  explicit PageLines(PageOutput& out) : out_(out) {}

  ReadStatus ReadLine(std::string_view prompt, std::string& line, ReadKind kind) override;

 private:
  PageOutput& out_;
};
