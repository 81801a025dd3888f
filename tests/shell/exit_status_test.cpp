/*
 * Checks how ExitStatus turns the exception that ended a session into an exit status, an error
 * line and a flush of pending output. A table pairs failures with expected results, and a buffer
 * that holds text until sync shows whether the prompt was pushed out. Two further tests cover an
 * output that fails during that flush and an exception type that must pass through to the caller.
 */
#include "shell/exit_status.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "console/console_streams.h"
#include "console/stream_failure.h"

namespace {

/// Output that holds what was written until it is flushed, as the standard output does.
class HeldOutput : public std::stringbuf {
 public:
  std::string flushed;

 protected:
  // Moves the held text to `flushed` and empties the buffer, so a second flush adds nothing twice.
  int sync() override {
    flushed += str();
    str("");
    return 0;
  }
};

// The wording differs between platforms, so expectations take it from the same error code instead
// of a literal.
std::string Reason(std::errc code) { return make_error_code(code).message(); }

TEST(ExitStatus, SaysWhyASessionFailedInOneLine) {
  const struct {
    const char* name;
    std::exception_ptr failure;
    int status;
    std::string errors;
    std::string flushed;
  } cases[] = {
      {"EXIT or the end of the input", nullptr, 0, "", ""},
      {"the reader went away",
       std::make_exception_ptr(
           StreamFailure("cannot write output", make_error_code(std::errc::broken_pipe))),
       0, "", "Tarvex>"},
      {"a full disk",
       std::make_exception_ptr(
           StreamFailure("cannot write output", make_error_code(std::errc::no_space_on_device))),
       1, "tarvex: cannot write output: " + Reason(std::errc::no_space_on_device) + "\n",
       "Tarvex>"},
      {"a folder as input",
       std::make_exception_ptr(
           StreamFailure("cannot read input", make_error_code(std::errc::is_a_directory))),
       1, "tarvex: cannot read input: " + Reason(std::errc::is_a_directory) + "\n", "Tarvex>"},
      {"out of memory", std::make_exception_ptr(std::bad_alloc()), 1, "tarvex: out of memory\n",
       "Tarvex>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeldOutput held;
    std::ostream out(&held);
    out << "Tarvex>";
    std::ostringstream errors;
    StreamOutput out_text(out);
    StreamOutput errors_text(errors);
    EXPECT_EQ(ExitStatus(c.failure, out_text, errors_text), c.status);
    EXPECT_EQ(errors.str(), c.errors);
    // With no failure the prompt stays held and `flushed` is empty; a broken pipe still flushes,
    // yet gives status 0 and no message.
    EXPECT_EQ(held.flushed, c.flushed);
  }
}

TEST(ExitStatus, ReportsTheFirstFailureWhenTheOutputFailsToo) {
  class BrokenOutput : public std::streambuf {
   protected:
    int sync() override {
      throw StreamFailure("cannot write output", make_error_code(std::errc::io_error));
    }
  } broken;
  std::ostream out(&broken);
  // Without this mask the stream would swallow the exception from sync and merely set badbit.
  out.exceptions(std::ios::badbit);
  std::ostringstream errors;
  StreamOutput out_text(out);
  StreamOutput errors_text(errors);
  EXPECT_EQ(ExitStatus(std::make_exception_ptr(std::bad_alloc()), out_text, errors_text), 1);
  EXPECT_EQ(errors.str(), "tarvex: out of memory\n");
}

TEST(ExitStatus, LeavesOtherFailuresAlone) {
  std::ostringstream out;
  std::ostringstream errors;
  StreamOutput out_text(out);
  StreamOutput errors_text(errors);
  // A logic_error is rethrown, not turned into a status.
  EXPECT_THROW(ExitStatus(std::make_exception_ptr(std::logic_error("bug")), out_text, errors_text),
               std::logic_error);
}

}  // namespace
