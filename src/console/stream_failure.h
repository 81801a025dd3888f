#pragma once

#include <exception>
#include <system_error>

/// A read from standard input or a write to standard output failed. The session cannot go on:
/// it ends at once, and the exit status says how (see ExitStatus).
class StreamFailure : public std::exception {
 public:
  StreamFailure(const char* action, std::error_code reason) : action_(action), reason_(reason) {}

  /// What could not be done, such as "cannot write output".
  const char* what() const noexcept override { return action_; }
  /// Why, as the system gave it.
  const std::error_code& reason() const noexcept { return reason_; }

 private:
  const char* action_;
  std::error_code reason_;
};
