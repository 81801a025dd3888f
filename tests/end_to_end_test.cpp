// Runs the built program through pipes, as a script would.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/session.h"

namespace {

struct BinaryRun {
  std::string output;
  int exit_code;
};

/// Runs the binary in a fresh working directory with the given standard input.
BinaryRun RunBinary(const std::string& input) {
  // The process id keeps test processes that run at once apart. Runs within one process share this
  // path, so it is cleared before each run and removed after it.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarvex-e2e-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "input.txt", std::ios::binary) << input;
  // Changing directory first makes input.txt and tarvex.dir resolve inside the fresh directory,
  // and && keeps the program from starting anywhere else.
  const std::string command = "cd '" + dir.string() + "' && '" + TARVEX_BINARY + "' < input.txt";
  BinaryRun run{{}, -1};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "tarvex.dir"));
  std::filesystem::remove_all(dir);
  return run;
}

TEST(EndToEnd, WritesWhatTheInProcessSessionWrites) {
  const std::string session = "help\nad\nhxlp\r\nrco\n";
  const BinaryRun run = RunBinary(session + "exit\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, RunSessionText(session + "exit\n"));
}

TEST(EndToEnd, EndsWithExitCodeZeroAtTheEndOfInput) {
  const BinaryRun run = RunBinary("help\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, RunSessionText("help\n"));
}

}  // namespace

namespace {

TEST(EndToEnd, EndsQuietlyWhenTheReaderGoesAway) {
  // An endless session (yes-style) into a reader that stops after the first bytes (head-style):
  // only noticing the broken output can end it.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarvex-pipe-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  int input[2];
  int output[2];
  ASSERT_EQ(::pipe(input), 0);
  ASSERT_EQ(::pipe(output), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(input[0], 0);
    ::dup2(output[1], 1);
    // The originals must go too: with output[0] still open in the child, the pipe would keep a
    // reader and the child's writes would never fail.
    for (int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
    if (::chdir(dir.c_str()) != 0 || !std::freopen("stderr.txt", "w", stderr)) ::_exit(126);
    ::execl(TARVEX_BINARY, TARVEX_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  char first[16];
  // Waiting for the first bytes shows that the program is running before its reader goes away. If
  // it died at once, read would return 0, since this process has closed its own write end.
  ASSERT_GT(::read(output[0], first, sizeof first), 0);
  ::close(output[0]);

  // Ignored only after the fork, because an ignored signal stays ignored across exec and the child
  // would inherit it. From here a write to an ended program fails instead of killing the test.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  const std::string calculation = "ohmslaw\n12\n20m\n";
  int status = 0;
  bool ended = false;
  for (int round = 0; round < 30000 && !ended; ++round) {  // far more than it needs to notice
    // Polling for at most 1 ms keeps a full pipe from blocking the loop, so the child is still
    // checked every round.
    pollfd writable{input[1], POLLOUT, 0};
    if (::poll(&writable, 1, 1) > 0 && (writable.revents & POLLOUT) != 0) {
      if (::write(input[1], calculation.data(), calculation.size()) < 0) ::usleep(1000);
    }
    // WNOHANG gives 0 while the child runs. Once it gives pid the child is reaped, so the loop has
    // to stop and keep this status.
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
  }
  ::close(input[1]);
  std::signal(SIGPIPE, previous);
  if (!ended) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "tarvex kept running after its reader went away";
  }
  EXPECT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(std::filesystem::file_size(dir / "stderr.txt"), 0u);
  std::filesystem::remove_all(dir);
}

}  // namespace
