#pragma once

#include <string_view>

/// Hands the edge what it must know of the program before the session's first read (the JSON text
/// of PageContractJson): the web page's program gives it to the page (PageSetContract); the other
/// edges need none of it.
void TellContract(std::string_view contract_json);

/// What main returns for a session that ended with `status`. The web page's program tells the page
/// the status instead: its main goes on after each line the page hands over, so what it returns
/// then reaches no one. It returns rather than calling exit(), whose way out of the page's callback
/// is a thrown status that browsers report as an error.
int MainStatus(int status);
