#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program.h"
#include "support/session.h"

namespace {

namespace fs = std::filesystem;

// One line for every command, with answers, and lines that match nothing.
constexpr char kScript[] =
    "hxlp\n"
    "ohmslaw\n12\n20m\n"
    "vd\n12\n\n10k\n10k\n"
    "sresistor\n100\n220\n\n"
    "presistor\n1k\n-5\n1k\n\n"
    "pcap\n10u\n22u\n\n"
    "scap\n10u\n10u\n\n"
    "creact\n\n1u\n1k\n"
    "lreact\n\n10m\n1k\n"
    "led\n5\n2\n20\n"
    "fuse\n12\n2\n"
    "amphours\n36\n1\n"
    "adc\n5\n8\n\n2.5\n"
    "astable\n1k\n10k\n10u\n"
    "mono\nt\n\n10k\n100u\n"
    "rcode\n472A\n"
    "vreg\ny\n12\n240\n5\n\n"
    "exitnow\n \nsresist\n";

std::string ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Runs the built program in a directory of its own with the shell command around it, and
/// returns what it wrote.
std::string RunProgram(const std::string& script, const std::string& plumbing) {
  const fs::path directory =
      fs::temp_directory_path() / ("tarvex_main_test_" + std::to_string(getpid()));
  fs::remove_all(directory);
  fs::create_directories(directory);
  std::ofstream(directory / "input", std::ios::binary) << script;
  const std::string command = "cd '" + directory.string() + "' && " + plumbing;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::string output = ReadWhole(directory / "output");
  EXPECT_TRUE(fs::is_directory(directory / "tarvex.dir"));
  fs::remove_all(directory);
  return output;
}

TEST(Main, WritesThePlainTranscriptWhenNotOnATerminal) {
  const std::string program = ProgramShellCommand();
  const std::string expected = RunSessionText(std::string(kScript) + "exit\n");
  const struct {
    const char* name;
    std::string plumbing;
  } cases[] = {
      {"files", program + " < input > output"},
      {"pipes", "cat input | " + program + " | cat > output"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunProgram(std::string(kScript) + "exit\n", c.plumbing), expected);
    // At the end of the input the session ends as after EXIT, with exit status 0.
    EXPECT_EQ(RunProgram(kScript, c.plumbing), RunSessionText(kScript));
  }
}

TEST(Main, RunsALongSessionToTheEnd) {
  // Under the sanitizer build this also shows the whole program free of leaks.
  std::string script;
  for (int i = 0; i < 300; ++i) script += kScript;
  EXPECT_EQ(RunProgram(script, ProgramShellCommand() + " < input > output"),
            RunSessionText(script));
}

TEST(Main, EndsQuietlyWhenTheReaderGoesAway) {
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
    for (int fd : {input[0], input[1], output[0], output[1]}) ::close(fd);
    if (::chdir(dir.c_str()) != 0 || !std::freopen("stderr.txt", "w", stderr)) ::_exit(126);
    ExecProgram();
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  char first[16];
  if (::read(output[0], first, sizeof first) <= 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    FAIL() << "tarvex wrote nothing";
  }
  ::close(output[0]);

  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  const std::string calculation = "ohmslaw\n12\n20m\n";
  int status = 0;
  bool ended = false;
  for (int round = 0; round < 30000 && !ended; ++round) {  // far more than it needs to notice
    pollfd writable{input[1], POLLOUT, 0};
    if (::poll(&writable, 1, 1) > 0 && (writable.revents & POLLOUT) != 0) {
      if (::write(input[1], calculation.data(), calculation.size()) < 0) ::usleep(1000);
    }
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
