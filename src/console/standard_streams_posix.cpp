#include <csignal>

#include "console/descriptor_buffers.h"
#include "console/standard_streams.h"

StandardStreams::StandardStreams()
    : input_(std::make_unique<StandardInputBuffer>(0)),
      output_(std::make_unique<StandardOutputBuffer>(1)) {
  // A reader that goes away (tarvex < session | head -1) shows up as a failed write, on which the
  // session ends quietly, rather than as a signal.
  std::signal(SIGPIPE, SIG_IGN);
}

StandardStreams::~StandardStreams() = default;
