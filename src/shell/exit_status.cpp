#include "shell/exit_status.h"

#include <new>
#include <system_error>

#include "console/stream_failure.h"

int ExitStatus(std::exception_ptr failure, TextOutput& out, TextOutput& errors) {
  if (!failure) return 0;
  // The results written so far are valid: they go out before the message, where they still can.
  try {
    // An output that has failed throws on every use; it has nothing left to write.
    if (!out.failed()) out.Flush();
  } catch (const StreamFailure&) {
    // The first failure is the one to report.
  }
  try {
    std::rethrow_exception(failure);
  } catch (const StreamFailure& stream) {
    // Nobody is left to read the results (tarvex < session | head -1): nothing was lost.
    if (stream.reason() == std::errc::broken_pipe) return 0;
    errors.Write("tarvex: ");
    errors.Write(stream.what());
    errors.Write(": ");
    errors.Write(stream.reason().message());
    errors.Write("\n");
  } catch (const std::bad_alloc&) {
    errors.Write("tarvex: out of memory\n");
  }
  errors.Flush();
  return 1;
}
