#pragma once

/// What main returns for a session that ended with `status`. The web page's program exits with it
/// at once instead: its main goes on after each line the page hands over, and what it returns then
/// reaches no one, while exit() ends the program and the page learns the status.
int MainStatus(int status);
