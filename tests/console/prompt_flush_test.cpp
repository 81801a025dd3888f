// A peer that answers each prompt only once it has seen it: a prompt held back in a buffer would
// stall the dialogue.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "regulator/test_directory.h"
#include "support/program.h"

namespace {

class Peer {
 public:
  Peer() {
    int to_child[2];
    int from_child[2];
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(to_child[0], 0);
      ::dup2(from_child[1], 1);
      ::close(to_child[1]);
      ::close(from_child[0]);
      // Its data directory goes into a folder of the test's own, removed with it.
      if (::chdir(directory_.path().c_str()) != 0) ::_exit(126);
      ExecProgram();
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
  }

  ~Peer() {
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
    // Still there after a failed check: a program that never started may never end either.
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  /// Reads until the output ends with `text`; false if it does not show within the time limit.
  bool WaitFor(const std::string& text) {
    while (seen_.size() < text.size() ||
           seen_.compare(seen_.size() - text.size(), text.size(), text) != 0) {
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, 10000) <= 0) return false;
      char buffer[4096];
      const ssize_t n = ::read(output_, buffer, sizeof buffer);
      if (n <= 0) return false;
      seen_.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }

  void Send(const std::string& text) {
    ASSERT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  int CloseAndWait() {
    ::close(input_);
    input_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  TestDirectory directory_;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string seen_;
};

TEST(PromptFlush, ShowsEveryPromptBeforeWaiting) {
  Peer peer;
  ASSERT_TRUE(peer.WaitFor("Tarvex>"));
  peer.Send("ohmslaw\n");
  ASSERT_TRUE(peer.WaitFor("Enter Voltage:"));
  peer.Send("12\n");
  ASSERT_TRUE(peer.WaitFor("Enter Current:"));
  peer.Send("20m\n");
  ASSERT_TRUE(peer.WaitFor("Power:240.000m\nTarvex>"));
  peer.Send("rcode\n");
  ASSERT_TRUE(peer.WaitFor("Enter 4 or 5 band color code:"));
  peer.Send("472A\n");
  ASSERT_TRUE(peer.WaitFor("Tolerance: 5%\nTarvex>"));
  EXPECT_EQ(peer.CloseAndWait(), 0);
}

}  // namespace
