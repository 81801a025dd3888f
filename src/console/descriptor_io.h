#pragma once

#include <system_error>

// The system's own read and write on a descriptor, one file per platform: the standard library
// has no read that returns what a terminal or pipe has so far, and its streams do not say why a
// read or write failed.

/// Reads what the descriptor has, up to `size` bytes: the count, 0 at its end, negative on failure.
long ReadDescriptor(int descriptor, char* data, unsigned size);

/// Writes up to `size` bytes: the count written, negative on failure.
long WriteDescriptor(int descriptor, const char* data, unsigned size);

/// Why the last read or write of a descriptor failed; a reader that went away is broken_pipe.
std::error_code LastDescriptorError();
