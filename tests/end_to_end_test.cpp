// Runs the built program through pipes, as a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarvex-e2e-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "input.txt", std::ios::binary) << input;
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
