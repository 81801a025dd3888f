// A peer that answers each prompt only once it has seen it: a prompt held back in a buffer would
// stall the dialogue.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "regulator/test_directory.h"
#include "support/child_process.h"

namespace {

class Peer {
 public:
  Peer() : program_(directory_.path()) {}

  /// Reads until the output ends with `text`; false if it does not show within the time limit.
  bool WaitFor(std::string text) {
    text = WithNativeLineEnds(text);
    while (!seen_.ends_with(text)) {
      if (!program_.Receive(seen_, std::chrono::seconds(10))) return false;
    }
    return true;
  }

  void Send(const std::string& text) { ASSERT_TRUE(program_.Send(text)); }

  int CloseAndWait() {
    program_.CloseInput();
    return program_.Wait(std::chrono::seconds(60)).value_or(-2);
  }

 private:
  TestDirectory directory_;
  ChildProcess program_;
  std::string seen_;
};

TEST(PromptFlush, ShowsEveryPromptBeforeWaiting) {
#ifdef TARVEX_CHILD_RUNS_WHOLE
  GTEST_SKIP() << "the program runs whole on its input under Node: no conversation with it";
#endif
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
