// The data directory as users may leave it: missing, replaced by a file, holding huge or odd
// entries. Every case gives a defined answer, and a session never changes what lies there.
#include "regulator/data_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <tuple>

#include "regulator/regulator_texts.h"
#include "regulator/settings_file.h"
#include "regulator/voltage_regulator.h"
#include "support/session.h"
#include "support/test_directory.h"

namespace {

const std::string kHeading = std::string(kQuestion) + kPickHeading;

TEST(DataDirectory, AMissingDirectoryHasNoSettingsFiles) {
  TestDirectory base;
  EXPECT_EQ(RunDialogue("vreg\nf\n", {}, base.path() / "tarvex.dir"), kHeading + kNotFound);
}

TEST(DataDirectory, AFileInPlaceOfTheDirectoryHasNoSettingsFiles) {
  TestDirectory base;
  base.WriteFile("tarvex.dir", "Vref=1.25\n");
  EXPECT_EQ(RunDialogue("vreg\nf\n", {}, base.path() / "tarvex.dir"), kHeading + kNotFound);
}

TEST(DataDirectory, ADirectoryThatCannotBeListedHasNoSettingsFiles) {
  TestDirectory base;
  const std::filesystem::path data = base.path() / "tarvex.dir";
  std::filesystem::create_directory(data);
  std::ofstream(data / "lm317.vrg") << "Vref=1.25\ndvMin=3\ndvMax=40\n";
  std::filesystem::permissions(data, std::filesystem::perms::none);
  std::error_code error;
  std::filesystem::directory_iterator probe(data, error);
  if (!error) {
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    GTEST_SKIP() << "this user can list a directory without permissions (root)";
  }
  const std::string text = RunDialogue("vreg\nf\n", {}, data);
  std::filesystem::permissions(data, std::filesystem::perms::owner_all);
  EXPECT_EQ(text, kHeading + kNotFound);
}

TEST(DataDirectory, ASettingsFileIsReadUpToTheSizeLimit) {
  TestDirectory data;
  const std::string complete = "Vref=1.25\ndvMin=3\ndvMax=40\n";
  // The input ends inside the calculation, so the session ends without a prompt.
  const std::string listed =
      std::string(kBanner) + "Tarvex>" + kHeading + "0. lm317.vrg\n" + kPickPrompt;
  const struct {
    std::uintmax_t size;  // the settings, then NUL bytes up to this size
    std::string expected;
  } cases[] = {
      {kMaxSettingsFileSize, listed + "Voltage In:"},
      {kMaxSettingsFileSize + 1, listed + kNotFound},
      {100u << 20, listed + kNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    data.WriteFile("lm317.vrg", complete);
    std::filesystem::resize_file(data.path() / "lm317.vrg", c.size);
    const std::string text = RunSessionText("vreg\nf\n0\n", {}, data.path());
    EXPECT_EQ(text.substr(0, c.expected.size()), c.expected);
  }
}

/// Names, kinds, permissions, bytes and modification times of every entry and the directory.
using Snapshot = std::map<std::string, std::tuple<int, int, std::string, long long>>;

Snapshot Take(const std::filesystem::path& dir) {
  Snapshot snapshot;
  auto add = [&](const std::filesystem::path& path, const std::string& name) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    std::string bytes;
    if (std::filesystem::is_regular_file(status))
      bytes = ReadWholeFile(path, kMaxSettingsFileSize).value_or("?");
    // A link's own time is not portably readable; its target's (or none) stands in.
    const auto modified = std::filesystem::last_write_time(path, error);
    snapshot[name] = {static_cast<int>(status.type()), static_cast<int>(status.permissions()),
                      bytes,
                      error ? 0 : static_cast<long long>(modified.time_since_epoch().count())};
  };
  add(dir, ".");
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    add(entry.path(), entry.path().filename().string());
  }
  return snapshot;
}

TEST(DataDirectory, ASessionLeavesEveryEntryAsItWas) {
  TestDirectory data;
  data.WriteFile("a.vrg", "Vref=1.25\ndvMin=3\ndvMax=40\n");
  data.WriteFile("b.vrg",
                 "\xFF\xFEV\0r\0e\0f\0=\0"
                 "1\0");
  data.WriteFile("notes.txt", "not a settings file");
  std::filesystem::create_directory(data.path() / "old.vrg");
  TryCreateSymlink(data.path() / "gone", data.path() / "dangling.vrg");
  const Snapshot before = Take(data.path());

  std::string session;
  for (int i = 0; i < 6; ++i) session += "vreg\nf\n" + std::to_string(i) + "\n12\n240\n5\n\n";
  session += "vreg\ny\n12\n240\n5\n\nvreg\nf\n-1\nhelp\nohmslaw\n12\n20m\n";
  RunSessionText(session + "exit\n", {}, data.path());
  EXPECT_EQ(Take(data.path()), before);
}

TEST(ReadWholeFile, ReportsAReadErrorAndKeepsEveryByte) {
  TestDirectory data;
  // A directory opens but does not read: the read error the user's file could also meet.
  EXPECT_FALSE(ReadWholeFile(data.path(), kMaxSettingsFileSize).has_value());
  EXPECT_FALSE(ReadWholeFile(data.path() / "absent", kMaxSettingsFileSize).has_value());

  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i % 256);
  data.WriteFile("big.vrg", bytes);
  EXPECT_EQ(ReadWholeFile(data.path() / "big.vrg", kMaxSettingsFileSize), bytes);
  data.WriteFile("empty.vrg", "");
  EXPECT_EQ(ReadWholeFile(data.path() / "empty.vrg", 0), "");
}

TEST(ReadWholeFile, RefusesAFileLargerThanItsLimit) {
  TestDirectory data;
  const std::string bytes(10000, 'x');
  data.WriteFile("big.vrg", bytes);
  // The read buffer is 4096 bytes: the limits fall inside a block, at its end and past the file.
  for (std::uintmax_t limit : {10000u, 10001u, 1u << 20}) {
    EXPECT_EQ(ReadWholeFile(data.path() / "big.vrg", limit), bytes) << limit;
  }
  for (std::uintmax_t limit : {0u, 4095u, 4096u, 9999u}) {
    EXPECT_FALSE(ReadWholeFile(data.path() / "big.vrg", limit).has_value()) << limit;
  }
}

TEST(CreateDataDirectory, CreatesTheDirectoryAndIgnoresFailure) {
  const TestDirectory directory;
  const std::filesystem::path base = directory.path() / "tarvex.dir";
  CreateDataDirectory(base);
  EXPECT_TRUE(std::filesystem::is_directory(base));
  CreateDataDirectory(base);  // exists already
  CreateDataDirectory(base / "missing" / "deeper");
  EXPECT_FALSE(std::filesystem::exists(base / "missing"));
}

}  // namespace
