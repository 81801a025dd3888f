// The built program on a pseudo-terminal whose other side goes away mid-session: the next read of
// the terminal fails (EIO), which ends the session as a failed read of a stream does, while the
// end of the input (Ctrl-D) stays a normal end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

#include "support/program.h"
#include "support/test_directory.h"

namespace {

struct Outcome {
  int status = -1;
  std::string errors;
};

/// Reads the terminal's screen side until `text` has shown (false after 20 s or at its end).
bool WaitFor(int master, std::string_view text, std::string& screen) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (screen.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) continue;
    char bytes[4096];
    const ssize_t count = ::read(master, bytes, sizeof bytes);
    if (count <= 0) return false;
    screen.append(bytes, static_cast<size_t>(count));
  }
  return true;
}

/// Waits until the line editor has the terminal in its raw mode, where it reads key by key: keys
/// typed before would be read by the terminal's own line editing (false after 20 s).
bool WaitForRawMode(int master) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    termios modes{};
    // On the terminal's screen side, the modes are those of the program's side.
    if (::tcgetattr(master, &modes) == 0 && (modes.c_lflag & ICANON) == 0) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    ::usleep(10000);
  }
}

/// Starts the program on a new pseudo-terminal, waits for its prompt, types `keys`, waits for
/// `then`, and closes the terminal's other side when `hang_up` says so; returns how it ended.
Outcome RunOnTerminal(std::string_view keys, std::string_view then, bool hang_up) {
  const TestDirectory directory;
  Outcome outcome;
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return outcome;
  const std::string terminal = ::ptsname(master);
  const std::string errors = (directory.path() / "stderr.txt").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Not the controlling terminal: closing its other side sends no hang-up signal, the read
    // itself fails.
    const int slave = ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
    const int error = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (slave < 0 || error < 0 || ::chdir(directory.path().c_str()) != 0) ::_exit(126);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::dup2(error, 2);
    ::setenv("TERM", "xterm", 1);
    ExecProgram();
    ::_exit(127);
  }
  std::string screen;
  const bool prompted = WaitFor(master, "Tarvex>", screen) && WaitForRawMode(master);
  EXPECT_TRUE(prompted) << screen;
  if (prompted) {
    screen.clear();
    EXPECT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    // The program reads its next line when the terminal is closed.
    EXPECT_TRUE(WaitFor(master, then, screen) && (!hang_up || WaitForRawMode(master))) << screen;
  }
  if (hang_up) {
    ::close(master);
  } else {
    // Drain until the program has gone, so that it never waits to write.
    WaitFor(master, "\x01(never shown)", screen);
    ::close(master);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.errors = FileContents(directory.path() / "stderr.txt");
  return outcome;
}

TEST(TerminalReadFailure, AClosedTerminalIsAFailedReadAndCtrlDTheEnd) {
#if defined(_WIN32) || defined(TARVEX_TESTS_UNDER_NODE) || defined(TARVEX_TESTS_EMULATED)
  GTEST_SKIP() << "needs the program's libedit reader on a POSIX pseudo-terminal";
#endif
  const struct {
    const char* what;
    std::string_view keys;
    std::string_view then;
    bool hang_up;
    int status;
    const char* errors;
  } cases[] = {
      {"closed inside a command's dialogue", "ohmslaw\r", "Enter Voltage:", true, 1,
       "tarvex: cannot read input: Input/output error\n"},
      {"closed at the command prompt", "help\r", "Tarvex>", true, 1,
       "tarvex: cannot read input: Input/output error\n"},
      {"Ctrl-D at the command prompt", "\x04", "", false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = RunOnTerminal(c.keys, c.then, c.hang_up);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.errors, c.errors);
  }
}

}  // namespace
