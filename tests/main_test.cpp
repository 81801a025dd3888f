#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
  const std::string binary = TARVEX_BINARY;
  const std::string expected = RunSessionText(std::string(kScript) + "exit\n");
  const struct {
    const char* name;
    std::string plumbing;
  } cases[] = {
      {"files", "'" + binary + "' < input > output"},
      {"pipes", "cat input | '" + binary + "' | cat > output"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunProgram(std::string(kScript) + "exit\n", c.plumbing), expected);
    // At the end of the input the session ends as after EXIT, with exit status 0.
    EXPECT_EQ(RunProgram(kScript, c.plumbing), RunSessionText(kScript));
  }
}

}  // namespace
