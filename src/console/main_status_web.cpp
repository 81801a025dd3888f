#include "console/main_status.h"
#include "console/page_imports.h"

int MainStatus(int status) {
  PageExited(status);
  return status;
}
