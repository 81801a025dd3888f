#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/line_editor.h"
#include "console/page_imports.h"

namespace {

/// Lines edited in the page's terminal: it shows the prompt, keeps the history and completes the
/// command words itself.
class PageLineSource final : public LineSource {
 public:
  explicit PageLineSource(const std::vector<std::string>& words) { PageSetWords(words); }

  ReadStatus ReadLine(std::string_view prompt, std::string& line, ReadKind kind) override {
    return PageReadLine(prompt, kind, line);
  }
};

}  // namespace

std::unique_ptr<LineSource> OpenLineEditor(std::vector<std::string> words) {
  return std::make_unique<PageLineSource>(words);
}
