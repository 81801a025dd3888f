/*
 * Relays the contract and exit status to the page; unset callbacks are skipped.
 */
#include "console/main_status.h"
#include "console/page_imports.h"

int MainStatus(int status) {
  PageExited(status);
  return status;
}

void TellContract(std::string_view contract_json) { PageSetContract(contract_json); }
