// The data directory as users may leave it: missing, replaced by a file, holding huge or odd
// entries. Every case gives a defined answer, and a session never changes what lies there.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <tuple>

#include "regulator/load_settings.h"
#include "regulator/test_directory.h"
#include "support/session.h"

namespace {

const char kHeading[] =
    "Load settings for LM317(y for yes, n for no, f from a file, or x for exit):"
    "Files ending with .vrg in tarvex.dir :\n";

TEST(DataDirectory, AMissingDirectoryHasNoSettingsFiles) {
  TestDirectory base;
  EXPECT_EQ(RunDialogue("vreg\nf\n", {}, base.path() / "tarvex.dir"),
            std::string(kHeading) + "File  not found\n");
}

TEST(DataDirectory, AFileInPlaceOfTheDirectoryHasNoSettingsFiles) {
  TestDirectory base;
  base.WriteFile("tarvex.dir", "Vref=1.25\n");
  EXPECT_EQ(RunDialogue("vreg\nf\n", {}, base.path() / "tarvex.dir"),
            std::string(kHeading) + "File  not found\n");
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
  EXPECT_EQ(text, std::string(kHeading) + "File  not found\n");
}

TEST(DataDirectory, AHugeSettingsFileIsReadLikeAnyOther) {
  TestDirectory data;
  data.WriteFile("huge.vrg", "Vref=1.25\ndvMin=3\n");
  std::filesystem::resize_file(data.path() / "huge.vrg", 100u << 20);  // then 100 MiB of NUL
  EXPECT_EQ(RunDialogue("vreg\nf\n0\n", {}, data.path()),
            std::string(kHeading) + "0. huge.vrg\nEnter number  or  -1 to cancel: " +
                "File is missing some  variables. It needs a Vref, dvMin and a dvMax variable\n");
}

/// Names, kinds, permissions, bytes and modification times of every entry and the directory.
using Snapshot = std::map<std::string, std::tuple<int, int, std::string, long long>>;

Snapshot Take(const std::filesystem::path& dir) {
  Snapshot snapshot;
  auto add = [&](const std::filesystem::path& path, const std::string& name) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    std::string bytes;
    if (std::filesystem::is_regular_file(status)) bytes = ReadWholeFile(path).value_or("?");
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

}  // namespace
