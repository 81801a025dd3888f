// Settings files as they may lie on disk: any bytes, any encoding mark, any line ends.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_target.h"
#include "regulator/settings_file.h"

namespace {

bool IsValue(Quantity value) { return IsFinite(value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char separator : {'.', ','}) {
    const TRegulatorSettings settings = ParseSettingsFile(bytes, separator);
    if (!IsValue(settings.Vref) || !IsValue(settings.dvMin) || !IsValue(settings.dvMax)) {
      std::fprintf(stderr, "a setting is not a finite value\n");
      std::abort();
    }
    IsComplete(settings);
  }
  return 0;
}
