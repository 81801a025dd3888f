#include "console/console_streams.h"

#include <memory>
#include <utility>

#include "console/console.h"

ReadStatus StreamLines::ReadLine(std::string_view prompt, std::string& line, ReadKind) {
  out_ << prompt;
  // A prompt must show before the read waits; when input is already buffered the read will not
  // wait, and skipping the flush keeps scripted sessions fast.
  if (in_.rdbuf() == nullptr || in_.rdbuf()->in_avail() <= 0) out_.flush();
  if (!std::getline(in_, line)) {
    line.clear();
    return ReadStatus::kEnd;
  }
  // Only LF and CR LF end a line: a CR that the input ends on is part of the last line.
  if (!in_.eof() && !line.empty() && line.back() == '\r') line.pop_back();
  return ReadStatus::kLine;
}

Console::Console(std::istream& in, std::ostream& out, NumberSettings numbers,
                 std::filesystem::path data_directory)
    : own_output_(std::make_unique<StreamOutput>(out)),
      own_input_(std::make_unique<StreamLines>(in, out)),
      out_(*own_output_),
      input_(*own_input_),
      numbers_(numbers),
      data_directory_(std::move(data_directory)) {
  // A stream swallows what its buffer throws (a failed read or write, memory running out) and
  // only marks itself bad, which a read would take for the end of the input. This lets it through.
  in.exceptions(std::ios::badbit);
  out.exceptions(std::ios::badbit);
}
