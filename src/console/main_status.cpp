/*
 * Passes the session's status through unchanged and ignores the contract text.
 */
#include "console/main_status.h"

int MainStatus(int status) { return status; }

void TellContract(std::string_view) {}
