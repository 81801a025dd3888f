#pragma once

/// What main returns for a session that ended with `status`. The web page's program tells the page
/// the status instead: its main goes on after each line the page hands over, so what it returns
/// then reaches no one. It returns rather than calling exit(), whose way out of the page's callback
/// is a thrown status that browsers report as an error.
int MainStatus(int status);
