#pragma once

#include <exception>

#include "console/text_output.h"

/// The exit status of a finished session, `failure` being what ended it (null for EXIT or the
/// end of the input, which `out` was flushed for). After a failure what was written to `out` is
/// flushed where it still can be. A read or write that failed, or memory that ran out, then gives
/// 1 and one line on `errors`; a reader that went away (a broken pipe) is a normal end, 0 and
/// nothing said. Any other exception is rethrown.
int ExitStatus(std::exception_ptr failure, TextOutput& out, TextOutput& errors);
