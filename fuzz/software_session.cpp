// The session half of the differential target, built with the software 80-bit type.
#include "software_session.h"

#include "console/number_settings.h"
#include "support/session_transcript.h"

void SoftwareSessionTranscript(const char* input, size_t size, int settings,
                               const char* data_directory, std::string* transcript) {
  *transcript =
      SessionTranscript(std::string_view(input, size), kSessionSettings[settings], data_directory);
}
