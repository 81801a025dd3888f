/*
 * Checks the numbered pick list of matching directory entries by running it against real temporary
 * directories with scripted input. Each test fills a directory, calls Pick, and compares the
 * chosen name, the full transcript and the input left unread. Because the numbers follow the
 * platform's listing order, which is not fixed, tests with several entries first ask
 * InListingOrder for that order and build the expected text from it. The shared pattern is
 * heading, numbered entries, prompt, then one answer; with no matching entry it stops after the
 * heading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "regulator/regulator_texts.h"
#include "regulator/voltage_regulator.h"
#include "support/test_directory.h"

namespace {

struct Picked {
  std::optional<std::string> name;
  std::string transcript;
  // Shows how far the input was consumed, so a pick that swallows the following line or leaves
  // part of its own behind is noticed.
  std::string rest;  ///< what the input still holds after the pick
};

// Runs one pick on fresh streams and a fresh console, so no call depends on the answers or the
// text of an earlier one.
Picked Pick(const std::filesystem::path& directory, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console(in, out, {}, directory);
  Picked picked;
  picked.name = PickDataFile(console, ".vrg");
  picked.transcript = out.str();
  // The delimiter is a NUL, which no test input contains, so the call takes everything left, line
  // ends included; at the end of the input the string stays empty.
  std::getline(in, picked.rest, '\0');
  return picked;
}

/// The listed names in the order the platform's directory listing gives them.
std::vector<std::string> InListingOrder(const std::filesystem::path& directory,
                                        const std::vector<std::string>& names) {
  // Names outside the list are dropped and names not found are simply absent, so the result can be
  // shorter than the request. Callers compare the sizes before they index it.
  std::vector<std::string> ordered;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (std::find(names.begin(), names.end(), name) != names.end()) ordered.push_back(name);
  }
  return ordered;
}

TEST(PickDataFile, WithoutAMatchWritesOnlyTheHeading) {
  TestDirectory empty;
  EXPECT_EQ(Pick(empty.path(), "0\n").transcript, kPickHeading);
  EXPECT_EQ(Pick(empty.path(), "0\n").name, std::nullopt);

  TestDirectory others;
  // Three near misses of the suffix: different case, a further extension after it, and the letters
  // without the point.
  others.WriteFile("lm317.VRG", "");
  others.WriteFile("lm317.vrg.bak", "");
  others.WriteFile("vrg", "");
  const Picked picked = Pick(others.path(), "0\n");
  EXPECT_EQ(picked.transcript, kPickHeading);
  EXPECT_EQ(picked.name, std::nullopt);
  EXPECT_EQ(picked.rest, "0\n");  // no number is read

  // A directory that does not exist behaves like an empty one: heading only and no name, with no
  // exception reaching the caller.
  const Picked missing = Pick(others.path() / "no such directory", "0\n");
  EXPECT_EQ(missing.transcript, kPickHeading);
  EXPECT_EQ(missing.name, std::nullopt);
}

TEST(PickDataFile, ListsOneEntryAndReturnsItsName) {
  TestDirectory data;
  data.WriteFile("lm317.vrg", "Vref=1.25\n");
  const Picked picked = Pick(data.path(), "0\nnext\n");
  EXPECT_EQ(picked.transcript, std::string(kPickHeading) + "0. lm317.vrg\n" + kPickPrompt);
  EXPECT_EQ(picked.name, "lm317.vrg");
  EXPECT_EQ(picked.rest, "next\n");
}

TEST(PickDataFile, ListsEveryKindOfMatchingEntryInListingOrder) {
  TestDirectory data;
  data.WriteFile("lm317.vrg", "");
  data.WriteFile(".hidden.vrg", "");
  data.WriteFile(".vrg", "");
  data.WriteFile("notes.txt", "");
  // A directory whose name ends in the suffix is listed like a file; the match is on the name, not
  // on the kind of entry.
  std::filesystem::create_directory(data.path() / "old.vrg");
  std::vector<std::string> entries = {"lm317.vrg", ".hidden.vrg", ".vrg", "old.vrg"};
  // The link's target does not exist, so an entry must be listed without being followed. Where the
  // platform refuses to create links the name is left out of the expectation as well.
  if (TryCreateSymlink(data.path() / "gone", data.path() / "dangling.vrg")) {
    entries.push_back("dangling.vrg");
  }
  const std::vector<std::string> names = InListingOrder(data.path(), entries);
  ASSERT_EQ(names.size(), entries.size());

  std::string listing = kPickHeading;
  // Numbers start at 0, so with four entries the valid answers are 0 to 3.
  for (size_t p = 0; p < names.size(); ++p) listing += std::to_string(p) + ". " + names[p] + "\n";
  for (size_t p = 0; p < names.size(); ++p) {
    SCOPED_TRACE(names[p]);
    // Every position is picked in its own run, which ties each printed number to the name returned
    // for it.
    const Picked picked = Pick(data.path(), std::to_string(p) + "\n");
    EXPECT_EQ(picked.transcript, listing + kPickPrompt);
    EXPECT_EQ(picked.name, names[p]);
  }
}

TEST(PickDataFile, ReadsTheFirstWordAfterBlankLines) {
  TestDirectory data;
  data.WriteFile("a.vrg", "");
  data.WriteFile("b.vrg", "");
  const std::vector<std::string> names = InListingOrder(data.path(), {"a.vrg", "b.vrg"});
  ASSERT_EQ(names.size(), 2u);
  // The parentheses matter: the heading is a character array, and adding it directly to a literal
  // would not compile. Joining the inner part first makes it a std::string.
  const std::string listing =
      kPickHeading + ("0. " + names[0] + "\n1. " + names[1] + "\n") + kPickPrompt;

  const struct {
    const char* input;
    std::optional<std::string> expected;
    const char* rest;
  } cases[] = {
      {"1\n", names[1], ""},
      {"  \t 1   trailing words\nnext\n", names[1], "next\n"},
      {"\n\n   \n0 1\nnext\n", names[0], "next\n"},
      {"1\r\nnext\r\n", names[1], "next\r\n"},
      {"+1\n", names[1], ""},
      {"-0\n", names[0], ""},
      {"01\n", names[1], ""},
      {"1", names[1], ""},
      // Cancel, and every answer that names no position of the list.
      {"-1\n", std::nullopt, ""},
      {"2\n", std::nullopt, ""},
      {"-2\n", std::nullopt, ""},
      {"99999999999999999999999999\n", std::nullopt, ""},
      {"-99999999999999999999999999\n", std::nullopt, ""},
      {"one\nnext\n", std::nullopt, "next\n"},
      {"1x\n", std::nullopt, ""},
      {"1.0\n", std::nullopt, ""},
      {"+\n", std::nullopt, ""},
      {"+-1\n", std::nullopt, ""},
      {"--0\n", std::nullopt, ""},
      {"0x1\n", std::nullopt, ""},
      // End of input cancels rather than waiting for a number.
      {"", std::nullopt, ""},
      {"\n  \n", std::nullopt, ""},
  };
  // In "  \t 1   trailing words\nnext\n" the leading blanks are skipped, the word "1" picks the
  // second name, the rest of that line is discarded, and "next\n" stays for the following read.
  // With two entries, "2" is already past the end and gives no name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const Picked picked = Pick(data.path(), c.input);
    EXPECT_EQ(picked.name, c.expected);
    EXPECT_EQ(picked.rest, c.rest);
    EXPECT_EQ(picked.transcript, listing);  // blank lines get no fresh prompt
  }
}

}  // namespace
