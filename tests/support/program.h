#pragma once

#include <string>

// POSIX only: ChildProcess starts the program on every system.

/// Replaces the calling process (a forked child) with the built program, under the emulator when
/// the tests run under one; returns only when that fails.
void ExecProgram();

/// The built program as a shell command, every word quoted.
std::string ProgramShellCommand();

/// Runs `command` with /bin/sh and returns its exit status, or 128 plus the number of the signal
/// that ended it.
int RunShellCommand(const std::string& command);
