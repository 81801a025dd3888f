#include "shell/exit_status.h"

#include <new>
#include <system_error>

#include "console/stream_failure.h"

int ExitStatus(std::exception_ptr failure, std::ostream& out, std::ostream& errors) {
  if (!failure) return 0;
  // The results written so far are valid: they go out before the message, where they still can.
  try {
    // A stream that has failed throws on every use; its buffer has nothing left to write.
    if (!out.bad()) out.flush();
  } catch (const StreamFailure&) {
    // The first failure is the one to report.
  }
  try {
    std::rethrow_exception(failure);
  } catch (const StreamFailure& stream) {
    // Nobody is left to read the results (tarvex < session | head -1): nothing was lost.
    if (stream.reason() == std::errc::broken_pipe) return 0;
    errors << "tarvex: " << stream.what() << ": " << stream.reason().message() << '\n';
  } catch (const std::bad_alloc&) {
    errors << "tarvex: out of memory\n";
  }
  errors.flush();
  return 1;
}
