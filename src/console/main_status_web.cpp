#include <cstdlib>

#include "console/main_status.h"

int MainStatus(int status) { std::exit(status); }
