#pragma once

/// The platform's side of standard input and output, set up for the dialogue while this object
/// lives and put back as it was when it goes. Standard input is read as bytes and a closed
/// output pipe shows up as a failed write, never as a signal. On Windows lines are written with
/// CR LF, and a console is read and written through its UTF-16 interface, so text in any
/// language round-trips while the program works in UTF-8. Construct it after
/// std::ios::sync_with_stdio(false), which replaces the standard streams' buffers.
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;
};
