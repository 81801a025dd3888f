/*
 * Checks the table that Commands() returns: its words with their order, and the handler behind
 * some of them.
 */
#include "shell/registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculators.h"

namespace {

TEST(Commands, HoldsTheEighteenWordsInAlphabeticalOrder) {
  const std::vector<std::string> expected = {
      "adc",  "amphours", "astable", "creact",    "exit",  "fuse", "help",      "led", "lreact",
      "mono", "ohmslaw",  "pcap",    "presistor", "rcode", "scap", "sresistor", "vd",  "vreg"};
  std::vector<std::string> words;
  for (const TCommandEntry& entry : Commands()) words.emplace_back(entry.word);
  EXPECT_EQ(words, expected);
}

TEST(Commands, GivesEachCombinationWordItsHandler) {
  const TCommandList& commands = Commands();
  auto proc_of = [&](std::string_view word) {
    for (const TCommandEntry& entry : commands) {
      if (entry.word == word) return entry.command.proc;
    }
    // A word not in the table gives a null pointer too, so the null expected for "exit" shows a
    // missing handler only because the test above proves the entry exists.
    return TProcedure{};
  };
  EXPECT_EQ(proc_of("pcap"), &ParallelCapacitance);
  EXPECT_EQ(proc_of("sresistor"), &SeriesResistance);
  EXPECT_EQ(proc_of("presistor"), &ParallelResistance);
  EXPECT_EQ(proc_of("scap"), &SeriesCapacitance);
  EXPECT_EQ(proc_of("exit"), nullptr);
}

}  // namespace
