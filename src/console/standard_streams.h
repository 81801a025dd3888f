#pragma once

#include <memory>
#include <streambuf>

/// The process's standard input and output as the dialogue uses them, for the rest of the
/// process: what it sets stays set when it goes (SIGPIPE ignored on POSIX, the descriptors' text
/// and binary modes on Windows), as main makes one and ends with it. Standard input is read as
/// bytes; a failed read or write throws StreamFailure with the system's reason, and a closed
/// output pipe shows up as a failed write, never as a signal. On Windows lines are written with CR
/// LF, and a console is read and written through its UTF-16 interface, so text in any language
/// round-trips while the program works in UTF-8. Nothing is written when it goes: whoever writes
/// flushes, where a failure can still be reported.
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  std::streambuf* input() const { return input_.get(); }
  std::streambuf* output() const { return output_.get(); }

 private:
  std::unique_ptr<std::streambuf> input_;
  std::unique_ptr<std::streambuf> output_;
};
