// The built program when its input or output fails or memory runs out: the exit status, the
// message on standard error and what reached standard output. These run the program through a
// POSIX shell, for its redirections (/dev/full, a closed descriptor, a folder) and ulimit.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "regulator/test_directory.h"
#include "regulator/voltage_regulator.h"
#include "support/program.h"
#include "support/session.h"

namespace {

struct Outcome {
  int status = -1;
  std::string errors;
  std::string output;
};

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Reason(std::errc code) { return make_error_code(code).message(); }

class ProgramFailure : public testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    GTEST_SKIP() << "needs a POSIX shell with /dev/full, closed descriptors and ulimit";
#endif
  }

  /// Writes the program's input to the file `input` of a fresh working directory.
  void WriteInput(const std::string& bytes) const { directory_.WriteFile("input", bytes); }

  /// Runs `plumbing`, a shell command in which `tarvex` starts the built program, in the working
  /// directory; standard error goes to a file, as should standard output where it is kept.
  Outcome Run(const std::string& plumbing) const {
    Outcome outcome;
#ifndef _WIN32
    const std::string command = "cd '" + directory_.path().string() + "' && tarvex() { " +
                                ProgramShellCommand() + " \"$@\"; } && exec 2>errors && " +
                                plumbing;
    outcome.status = RunShellCommand(command);
#else
    (void)plumbing;
#endif
    outcome.errors = ReadWhole(directory_.path() / "errors");
    outcome.output = ReadWhole(directory_.path() / "output");
    return outcome;
  }

  TestDirectory directory_;
};

const std::string kSession = "help\nohmslaw\n12\n20m\nexit\n";

TEST_F(ProgramFailure, SaysSoWhenTheOutputCannotBeWritten) {
  WriteInput(kSession);
  const struct {
    const char* plumbing;
    std::string errors;
  } cases[] = {
      {"tarvex < input > /dev/full",
       "tarvex: cannot write output: " + Reason(std::errc::no_space_on_device) + "\n"},
      {"tarvex < input >&-",
       "tarvex: cannot write output: " + Reason(std::errc::bad_file_descriptor) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plumbing);
    const Outcome outcome = Run(c.plumbing);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, c.errors);
    EXPECT_EQ(outcome.output, "");  // none of it went anywhere
  }
}

TEST_F(ProgramFailure, SaysSoWhenTheInputCannotBeRead) {
  // A folder opens as input, and its first read fails: the banner and the prompt were out.
  std::filesystem::create_directory(directory_.path() / "folder");
  const Outcome outcome = Run("tarvex < folder > output");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors,
            "tarvex: cannot read input: " + Reason(std::errc::is_a_directory) + "\n");
  EXPECT_EQ(outcome.output, std::string(kBanner) + "Tarvex>");
}

TEST_F(ProgramFailure, EndsTheInputNormallyAndKeepsALastLoneCarriageReturn) {
  // "20\r" is no number, even as the very last line.
  const std::string input = "led\n5\n2\n20\r";
  WriteInput(input);
  const Outcome outcome = Run("tarvex < input > output");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.output,
            std::string(kBanner) +
                "Tarvex>Enter Voltage In:Enter Forward Voltage Drop:Enter current in mA: Divide "
                "by 0 error\nResistance:.000p\nPower:.000p\nTarvex>");
}

TEST_F(ProgramFailure, RunsOutOfMemoryCleanly) {
#ifdef TARVEX_SANITIZED
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, so no memory limit "
                  "leaves it room to start, and it ends a failed allocation itself";
#endif
#ifdef TARVEX_TESTS_EMULATED
  GTEST_SKIP() << "under an emulator the memory limit binds the emulator, which reserves the "
                  "program's whole address space at start";
#endif
  // The limit of about 200 MB is far above what a session needs and far below a gigabyte.
  const std::string limited = "ulimit -v 200000 && tarvex < input > output";
  const std::uintmax_t gigabyte = 1u << 30;

  // A line of a gigabyte (NUL bytes, the file being sparse) after a command whose output is
  // still buffered when memory runs out: it is flushed before the message.
  WriteInput("help\n");
  std::filesystem::resize_file(directory_.path() / "input", gigabyte);
  Outcome outcome = Run(limited);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "tarvex: out of memory\n");
  EXPECT_EQ(outcome.output, RunSessionText("help\n"));

  // A settings file of a gigabyte is refused without being read whole.
  std::filesystem::create_directory(directory_.path() / "tarvex.dir");
  std::ofstream(directory_.path() / "tarvex.dir" / "huge.vrg") << "Vref=1.25\ndvMin=3\ndvMax=40\n";
  std::filesystem::resize_file(directory_.path() / "tarvex.dir" / "huge.vrg", gigabyte);
  WriteInput("vreg\nf\n0\n");
  outcome = Run(limited);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.output,
            std::string(kBanner) +
                "Tarvex>Load settings for LM317(y for yes, n for no, f from a file, or x for exit):"
                "Files ending with .vrg in tarvex.dir :\n0. huge.vrg\n"
                "Enter number  or  -1 to cancel: File  not found\nTarvex>");
}

}  // namespace
