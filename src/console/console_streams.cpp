#include "console/console_streams.h"

#include <memory>
#include <system_error>
#include <utility>

#include "console/console.h"
#include "console/stream_failure.h"

namespace {

/// Marks the stream bad, as its own operations do when its buffer throws, so that whoever looks
/// at it later (main, after the session) sees the failure. With badbit among the stream's
/// exceptions, as Console sets them, setstate then throws the library's own failure, which is not
/// the one to report: it is dropped, whatever its type.
void MarkBad(std::ios& stream) {
  try {
    stream.setstate(std::ios::badbit);
  } catch (...) {
  }
}

/// Writes the text into the stream's buffer: a stream's own insertion costs more than the copy
/// for every prompt and result line.
void WriteToStream(std::ostream& out, std::string_view text) {
  // A stream that has failed writes nothing more.
  if (!out.good()) return;
  std::streambuf* buffer = out.rdbuf();
  const auto size = static_cast<std::streamsize>(text.size());
  try {
    if (buffer != nullptr && buffer->sputn(text.data(), size) == size) {
      if ((out.flags() & std::ios::unitbuf) != 0) out.flush();
      return;
    }
  } catch (...) {
    MarkBad(out);
    throw;
  }
  // A buffer that took less without saying why.
  MarkBad(out);
  throw StreamFailure("cannot write output", make_error_code(std::errc::io_error));
}

}  // namespace

void StreamOutput::Write(std::string_view text) { WriteToStream(out_, text); }

LineBuffer* StreamLines::Lines() {
  if (in_.rdbuf() != seen_buffer_) {
    seen_buffer_ = in_.rdbuf();
    lines_ = dynamic_cast<LineBuffer*>(seen_buffer_);
  }
  return lines_;
}

ReadStatus StreamLines::ReadLine(std::string_view prompt, std::string& line, ReadKind) {
  WriteToStream(out_, prompt);
  // A prompt must show before the read waits; when input is already buffered the read will not
  // wait, and skipping the flush keeps scripted sessions fast.
  if (in_.rdbuf() == nullptr || in_.rdbuf()->in_avail() <= 0) out_.flush();
  if (LineBuffer* lines = Lines(); lines != nullptr && in_.good()) {
    LineRead read;
    try {
      read = lines->ReadLine(line);
    } catch (...) {
      MarkBad(in_);
      throw;
    }
    // The stream's state says what std::getline would have left: at its end, after the last line.
    if (read == LineRead::kLine) return ReadStatus::kLine;
    if (read == LineRead::kLastLine) {
      in_.setstate(std::ios::eofbit);
      return ReadStatus::kLine;
    }
    in_.setstate(std::ios::eofbit | std::ios::failbit);
    return ReadStatus::kEnd;
  }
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
