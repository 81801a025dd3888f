#include "console/main_status.h"

int MainStatus(int status) { return status; }
