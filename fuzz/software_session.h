#pragma once

#include <cstddef>
#include <string>

#include "console/number_settings.h"

/// The transcript of a whole session run by the library built with the software 80-bit type. It
/// lives in a shared library whose every other symbol is hidden, so that both builds of the
/// library share one process without one binding the other's functions.
extern "C" __attribute__((visibility("default"))) void SoftwareSessionTranscript(
    const char* input, size_t size, int settings, const char* data_directory,
    std::string* transcript);

/// The number settings a session of the differential target may use.
inline constexpr NumberSettings kSessionSettings[] = {{'.', ',', ':'}, {',', '.', '.'}};
