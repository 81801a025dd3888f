#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "support/child_process.h"
#include "support/session.h"
#include "support/test_directory.h"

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

constexpr std::chrono::seconds kPatience(60);

/// How the built program ended on a script, all of it compared at once, so that each test states
/// what it expects.
struct ProgramRun {
  std::string output;
  std::optional<int> status;  ///< empty when it did not end in time
  bool made_data_directory = false;
  std::string errors;  ///< what it wrote to standard error
  bool operator==(const ProgramRun&) const = default;
};

void PrintTo(const ProgramRun& run, std::ostream* out) {
  *out << "status " << (run.status ? std::to_string(*run.status) : "none")
       << (run.made_data_directory ? ", data directory made" : ", no data directory") << ", errors "
       << testing::PrintToString(run.errors) << ", output " << testing::PrintToString(run.output);
}

/// A normal end: the transcript (with this platform's line ends), status 0, the data directory
/// made and nothing on standard error.
ProgramRun Transcript(const std::string& session_text) {
  return {WithNativeLineEnds(session_text), 0, true, ""};
}

/// Runs the built program on the script in a directory of its own, its input and output files
/// or pipes.
ProgramRun RunProgram(const std::string& script, bool through_pipes) {
  TestDirectory directory;
  ProgramRun run;
  if (through_pipes) {
    ChildProcess program(directory.path());
    if (program.started() && program.Send(script)) {
      program.CloseInput();
      while (program.Receive(run.output, kPatience)) {
      }
    }
    run.status = program.Wait(kPatience);
  } else {
    directory.WriteFile("input", script);
    ChildProcess program(directory.path(), directory.path() / "input", directory.path() / "output");
    run.status = program.Wait(kPatience);
    run.output = FileContents(directory.path() / "output");
  }
  run.made_data_directory = fs::is_directory(directory.path() / "tarvex.dir");
  run.errors = FileContents(directory.path() / "stderr.txt");
  return run;
}

TEST(Main, WritesThePlainTranscriptWhenNotOnATerminal) {
  const std::string expected = RunSessionText(std::string(kScript) + "exit\n");
  // The banner and the first prompt come first, whatever the session does after them.
  const std::string head = std::string(kBanner) + "Tarvex>";
  ASSERT_EQ(expected.substr(0, head.size()), head);
  for (const bool through_pipes : {false, true}) {
    SCOPED_TRACE(through_pipes ? "pipes" : "files");
    EXPECT_EQ(RunProgram(std::string(kScript) + "exit\n", through_pipes), Transcript(expected));
    // At the end of the input the session ends as after EXIT, with exit status 0.
    EXPECT_EQ(RunProgram(kScript, through_pipes), Transcript(RunSessionText(kScript)));
  }
}

TEST(Main, ReadsCrLfLinesAndControlBytesAsTyped) {
  // CR LF ends a line like LF; a Ctrl-Z byte in a file is an ordinary character, not its end.
  const std::string script = "ohmslaw\r\n12\r\n20m\r\n\x1A\nhelp\n";
  for (const bool through_pipes : {false, true}) {
    SCOPED_TRACE(through_pipes ? "pipes" : "files");
    EXPECT_EQ(RunProgram(script, through_pipes), Transcript(RunSessionText(script)));
  }
}

TEST(Main, RunsALongSessionToTheEnd) {
  // Under the sanitizer build this also shows the whole program free of leaks.
  std::string script;
  for (int i = 0; i < 300; ++i) script += kScript;
  EXPECT_EQ(RunProgram(script, false), Transcript(RunSessionText(script)));
}

TEST(Main, EndsQuietlyWhenTheReaderGoesAway) {
#ifdef TARVEX_TESTS_UNDER_NODE
  GTEST_SKIP() << "the program runs whole on its input under Node: no conversation with it";
#endif
  // An endless session (yes-style) into a reader that stops after the first bytes (head-style):
  // only noticing the broken output can end it.
  TestDirectory directory;
  ChildProcess program(directory.path());
  ASSERT_TRUE(program.started());
  std::string first;
  ASSERT_TRUE(program.Receive(first, kPatience));
  program.CloseOutput();

  const std::string calculation = "ohmslaw\n12\n20m\n";
  std::optional<int> status;
  for (int round = 0; round < 30000 && !status; ++round) {  // far more than it needs to notice
    program.Send(calculation);
    status = program.Wait(std::chrono::milliseconds(0));
  }
  if (!status) status = program.Wait(std::chrono::seconds(10));
  ASSERT_TRUE(status) << "tarvex kept running after its reader went away";
  EXPECT_EQ(*status, 0) << "ended by a signal or with an error";
  EXPECT_EQ(fs::file_size(directory.path() / "stderr.txt"), 0u);
}

}  // namespace
