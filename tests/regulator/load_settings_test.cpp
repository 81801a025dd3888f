/*
 * Runs whole vreg dialogues in which the regulator's settings come from a file in the data
 * directory, and compares the text with the expected one. WithFile stores the bytes as the sole
 * entry and picks it; AfterPick builds the matching expected text up to the pick prompt. Complete
 * files lead on to the resistor questions, while incomplete, unreadable or unpicked ones end the
 * command with a message. The last test checks that such sessions change nothing in the directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "regulator/data_directory.h"
#include "regulator/regulator_texts.h"
#include "regulator/voltage_regulator.h"
#include "support/session.h"
#include "support/test_directory.h"

namespace {

/// Runs "vreg", "f" and the answers with one settings file, lm317.vrg, picked as entry 0.
std::string WithFile(const std::string& bytes, const std::string& answers,
                     NumberSettings numbers = {}) {
  // The directory is new for each call, so the file is entry 0 whatever order the file system
  // lists names in.
  TestDirectory data;
  data.WriteFile("lm317.vrg", bytes);
  return RunDialogue("vreg\nf\n0\n" + answers, numbers, data.path());
}

std::string AfterPick(const std::string& after) {
  return std::string(kQuestion) + kPickHeading + "0. lm317.vrg\n" + kPickPrompt + after;
}

TEST(LoadSettingsFile, TakesTheValuesOfACompleteFile) {
  const std::string asked = std::string("Voltage In:") + kResistors;
  // The usual answers are input voltage, R1, output voltage and a blank R2 to solve: R1 * (Vout /
  // Vref - 1), so 240 * (5 / 1.25 - 1) = 720. The checks look at input minus output: 12 - 5 = 7
  // exceeds a dvMax of 5, and 25 - 5 = 20 is both above 3 and below 40. The UTF-16 bytes carry an
  // explicit length of 46, the mark plus 22 two-byte units, because a plain literal would end at
  // its first NUL.
  const struct {
    std::string bytes;
    const char* answers;
    std::string expected;
  } cases[] = {
      {"Vref=1.25\ndvMin=3\ndvMax=40\n", "12\n240\n5\n\n", AfterPick(asked + "R2:720.000 \n")},
      {"\xEF\xBB\xBFvref=1.25\r\nDVMIN=3\r\ndvmax=40", "12\n240\n5\n\n",
       AfterPick(asked + "R2:720.000 \n")},
      {std::string("\xFE\xFF\0V\0r\0e\0f\0=\0"
                   "1\0\r\0d\0v\0M\0i\0n\0=\0"
                   "3\0\r\0d\0v\0M\0a\0x\0=\0"
                   "5",
                   46),
       "12\n240\n5\n\n", AfterPick(asked + "R2:960.000 \nInput Voltage too high\n")},
      // Two Vref lines: the first counts.
      {"Vref=2.5\nVref=1.25\ndvMin=3\ndvMax=40\n", "12\n240\n5\n\n",
       AfterPick(asked + "R2:240.000 \n")},
      // Limits the wrong way round: both checks fire, the upper one first.
      {"Vref=1.25\ndvMin=40\ndvMax=3\n", "25\n240\n5\n\n",
       AfterPick(asked +
                 "R2:720.000 \nInput Voltage too high\nWarning! Input voltage may be too low\n")},
      // Vref=0 and dvMin=0 are complete but not set: the calculation asks for them.
      {"Vref=0\ndvMin=3\ndvMax=40\n", "12\n1.25\n240\n5\n\n",
       AfterPick(asked.substr(0, 11) + "Voltage Reference:" + kResistors + "R2:720.000 \n")},
      {"Vref=1.25\ndvMin=0\ndvMax=40\n", "\n240\n5\n\n",
       AfterPick(kAskMin + (kResistors + std::string("R2:720.000 \n")))},
      {"Vref=1.25\ndvMin=0\ndvMax=40\n", "3\n50\n12\n240\n5\n\n",
       AfterPick(kAskMin + std::string(kAskMax) + asked + "R2:720.000 \n")},
  };
  // A dvMin of 0 makes the command ask for both limits again, although the file gave a dvMax.
  // Leaving the minimum blank then drops the maximum, the input voltage and the checks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(WithFile(c.bytes, c.answers), c.expected);
  }
  // The console's decimal separator applies to the numbers in the file as well as to the output.
  EXPECT_EQ(WithFile("Vref=1,25\ndvMin=3\ndvMax=40\n", "12\n240\n5\n\n", {',', '.', ':'}),
            AfterPick(asked + "R2:720,000 \n"));
}

TEST(LoadSettingsFile, AnIncompleteFileEndsTheCommand) {
  // Each file fails in one way: spaces around the equals sign, a missing key, a word, a negative
  // limit, a unit after the number, no content. One bad value rejects the whole file, so no
  // question follows.
  const char* const files[] = {
      "Vref = 1.25\ndvMin=3\ndvMax=40\n",  "Vref=1.25\ndvMin=3\n",
      "Vref=1.25\ndvMin=3\ndvMax=forty\n", "Vref=1.25\ndvMin=3\ndvMax=-1\n",
      "Vref=1.25\ndvMin=3\ndvMax=40V\n",   "",
  };
  for (const char* bytes : files) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(WithFile(bytes, ""), AfterPick(kIncomplete));
  }
}

TEST(LoadSettingsFile, ChoosingNoFileEndsTheCommand) {
  TestDirectory empty;
  EXPECT_EQ(RunDialogue("vreg\nf\n", {}, empty.path()),
            std::string(kQuestion) + kPickHeading + kNotFound);
  EXPECT_EQ(RunDialogue("vreg\nF\n", {}, empty.path() / "absent"),
            std::string(kQuestion) + kPickHeading + kNotFound);

  TestDirectory data;
  data.WriteFile("lm317.vrg", "Vref=1.25\ndvMin=3\ndvMax=40\n");
  std::filesystem::create_directory(data.path() / "old.vrg");
  const bool links = TryCreateSymlink(data.path() / "gone", data.path() / "dangling.vrg");
  std::string listing = std::string(kQuestion) + kPickHeading;
  std::map<std::string, int> position;
  int p = 0;
  // Directory iteration order is unspecified, so the expected numbering is taken from a walk of
  // the same directory and remembered by name.
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
    const std::string name = entry.path().filename().string();
    listing += std::to_string(p) + ". " + name + "\n";
    position[name] = p++;
  }
  ASSERT_EQ(position.size(), links ? 3u : 2u);
  listing += kPickPrompt;

  // With three entries 0 to 2 are valid, so 3 is one past the end. old.vrg is listed for its name,
  // but it is a directory and picking it fails.
  std::vector<std::string> answers = {"-1", std::to_string(position.size()), "x",
                                      std::to_string(position["old.vrg"])};
  if (links) answers.push_back(std::to_string(position["dangling.vrg"]));
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(RunDialogue("vreg\nf\n" + answer + "\n", {}, data.path()), listing + kNotFound);
  }
  if (!links) return;
  // A symlink to a settings file is as good as the file.
  std::filesystem::create_symlink(data.path() / "lm317.vrg", data.path() / "gone");
  // Now dangling.vrg leads through gone to lm317.vrg. The expected listing stays the same because
  // gone lacks the .vrg ending.
  EXPECT_EQ(RunDialogue("vreg\nf\n" + std::to_string(position["dangling.vrg"]) + "\n12\n240\n5\n\n",
                        {}, data.path()),
            listing + "Voltage In:" + kResistors + "R2:720.000 \n");
}

TEST(LoadSettingsFile, ListsAndReadsFilesWhoseNamesAreNotAscii) {
  // Names are UTF-8 in the program and in its dialogue, whatever the file system holds.
  for (const char* name : {"Regler-\xC3\xBC.vrg", "\xE7\xA8\xB3\xE5\x8E\x8B\xE5\x99\xA8.vrg",
                           "\xF0\x9F\x94\x8C.vrg"}) {
    SCOPED_TRACE(name);
    TestDirectory data;
    data.WriteFile(name, "Vref=1.25\ndvMin=3\ndvMax=40\n");
    EXPECT_EQ(RunDialogue("vreg\nf\n0\n12\n240\n5\n\n", {}, data.path()),
              std::string(kQuestion) + kPickHeading + "0. " + name + "\n" + kPickPrompt +
                  "Voltage In:" + kResistors + "R2:720.000 \n");
  }
}

TEST(LoadSettingsFile, EndOfInputAtThePickerCancels) {
  TestDirectory data;
  data.WriteFile("lm317.vrg", "Vref=1.25\ndvMin=3\ndvMax=40\n");
  // A blank line and a line of one space are no answer and bring no second prompt; the input then
  // ends, which counts as picking nothing.
  EXPECT_EQ(RunSessionText("vreg\nf\n\n \n", {}, data.path()),
            std::string(kBanner) + "Tarvex>" + kQuestion + kPickHeading + "0. lm317.vrg\n" +
                kPickPrompt + kNotFound);
}

TEST(LoadSettingsFile, AFileThatCannotBeReadIsNotFound) {
  TestDirectory data;
  data.WriteFile("lm317.vrg", "Vref=1.25\ndvMin=3\ndvMax=40\n");
  const std::filesystem::path path = data.path() / "lm317.vrg";
  std::filesystem::permissions(path, std::filesystem::perms::none);
  if (std::ifstream(path).is_open()) GTEST_SKIP() << "permissions do not bind this user";
  EXPECT_EQ(RunDialogue("vreg\nf\n0\n", {}, data.path()), AfterPick(kNotFound));
}

TEST(LoadSettingsFile, AReadErrorIsNotFound) {
  // Reading this process's memory from address 0 fails although the file is a regular one that
  // opens, whoever runs the test.
  const std::filesystem::path memory = "/proc/self/mem";
  std::error_code error;
  // With the error_code argument, a system without /proc yields false and a skip instead of an
  // exception.
  if (!std::filesystem::is_regular_file(memory, error)) GTEST_SKIP() << "no " << memory;
  TestDirectory data;
  if (!TryCreateSymlink(memory, data.path() / "lm317.vrg")) GTEST_SKIP() << "no symbolic links";
  EXPECT_EQ(RunDialogue("vreg\nf\n0\n", {}, data.path()), AfterPick(kNotFound));
}

TEST(VoltageRegulator, LeavesTheDataDirectoryAsItWas) {
  TestDirectory data;
  data.WriteFile("lm317.vrg", "Vref=1.25\ndvMin=3\ndvMax=40\n");
  data.WriteFile("bad.vrg", "Vref=1.25\n");
  std::filesystem::create_directory(data.path() / "old.vrg");
  const auto snapshot = [&] {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
      std::string bytes;
      if (entry.is_regular_file())
        bytes = ReadWholeFile(entry.path(), kMaxSettingsFileSize).value_or("?");
      entries[entry.path().filename().string()] = bytes;
    }
    return entries;
  };
  const auto before = snapshot();
  // Entries 0 to 2 reach all three names in any listing order, and -1 picks none.
  for (const char* answer : {"0", "1", "2", "-1"}) {
    RunDialogue(std::string("vreg\nf\n") + answer + "\n12\n240\n5\n\n", {}, data.path());
  }
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
