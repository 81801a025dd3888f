#include "console/console.h"

#include <system_error>
#include <utility>

#include "console/stream_failure.h"

Console::Console(TextOutput& out, LineSource& input, NumberSettings numbers,
                 std::filesystem::path data_directory)
    : out_(out), input_(input), numbers_(numbers), data_directory_(std::move(data_directory)) {}

void Console::ShowOnView(const CircuitFigure& figure) { Show(Figure(figure)); }

void Console::ShowOnView(NoFigure nothing) { Show(Figure(nothing)); }

bool Console::ReadLine(std::string_view prompt, std::string& line, ReadKind kind) {
  // A failed output stays failed: libc++ would drop the prompt quietly and read on. The session
  // ends as on any failed write, with its message and status (ExitStatus).
  if (out_.failed()) {
    throw StreamFailure("cannot write output", make_error_code(std::errc::io_error));
  }
  LineSource* source = &input_;
  if (line_source_ != nullptr) {
    // The source writes to the same terminal: what was written so far must show first.
    out_.Flush();
    source = line_source_;
  }
  const ReadStatus status = source->ReadLine(prompt, line, kind);
  if (status == ReadStatus::kLine) return true;
  line.clear();
  if (status == ReadStatus::kInterrupted) throw InputInterrupted();
  // As a failed read of the input stream ends the session (ExitStatus).
  if (status == ReadStatus::kFailed) {
    throw StreamFailure("cannot read input", make_error_code(std::errc::io_error));
  }
  at_end_ = true;
  return false;
}
