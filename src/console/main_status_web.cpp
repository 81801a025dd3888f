#include <emscripten.h>

#include "console/main_status.h"

namespace {

// clang-format off
EM_JS(void, TellPageStatus, (int status), {
  Module.tarvexExited(status);
});
// clang-format on

}  // namespace

int MainStatus(int status) {
  TellPageStatus(status);
  return status;
}
