#include "console/console.h"

#include <system_error>
#include <utility>

#include "console/stream_failure.h"

Console::Console(std::istream& in, std::ostream& out, NumberSettings numbers,
                 std::filesystem::path data_directory)
    : in_(in), out_(out), numbers_(numbers), data_directory_(std::move(data_directory)) {
  // A stream swallows what its buffer throws (a failed read or write, memory running out) and
  // only marks itself bad, which a read would take for the end of the input. This lets it through.
  in_.exceptions(std::ios::badbit);
  out_.exceptions(std::ios::badbit);
}

bool Console::ReadLine(std::string_view prompt, std::string& line, ReadKind kind) {
  // A failed output stays failed: libc++ would drop the prompt quietly and read on. The session
  // ends as on any failed write, with its message and status (ExitStatus).
  if (out_.bad()) {
    throw StreamFailure("cannot write output", make_error_code(std::errc::io_error));
  }
  if (line_source_ != nullptr) {
    // The source writes to the same terminal: what was written so far must show first.
    out_.flush();
    const ReadStatus status = line_source_->ReadLine(prompt, line, kind);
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
  out_ << prompt;
  // A prompt must show before the read waits; when input is already buffered the read will not
  // wait, and skipping the flush keeps scripted sessions fast.
  if (in_.rdbuf() == nullptr || in_.rdbuf()->in_avail() <= 0) out_.flush();
  if (!std::getline(in_, line)) {
    line.clear();
    at_end_ = true;
    return false;
  }
  // Only LF and CR LF end a line: a CR that the input ends on is part of the last line.
  if (!in_.eof() && !line.empty() && line.back() == '\r') line.pop_back();
  return true;
}
