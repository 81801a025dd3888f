#include <csignal>

#include "console/standard_streams.h"

// A reader that goes away (tarvex < session | head -1) shows up as a failed write, on which the
// session ends quietly, rather than as a signal.
StandardStreams::StandardStreams() { std::signal(SIGPIPE, SIG_IGN); }

StandardStreams::~StandardStreams() = default;
