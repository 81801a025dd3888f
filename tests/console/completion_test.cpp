/*
 * Checks what completion offers for a partly typed word: the text to insert, which is what the
 * matching words share beyond the typed letters, and the list of those words. Both depend only on
 * the typed text and the word list handed to CompleteWord.
 */
#include "console/completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kWords = {
    "adc",  "amphours", "astable", "creact",    "exit",  "fuse", "help",      "led", "lreact",
    "mono", "ohmslaw",  "pcap",    "presistor", "rcode", "scap", "sresistor", "vd",  "vreg"};

// When the matches part right after the typed letters, as pcap and presistor do after p, nothing
// is inserted but both are still listed.
TEST(CompleteWord, AddsWhatTheMatchingWordsShare) {
  const struct {
    const char* typed;
    const char* insert;
    std::vector<std::string> matches;
  } cases[] = {
      {"ohm", "slaw", {"ohmslaw"}},
      {"OHM", "slaw", {"ohmslaw"}},  // letters compare without case; the word adds its own
      {"am", "phours", {"amphours"}},
      {"p", "", {"pcap", "presistor"}},
      {"pr", "esistor", {"presistor"}},
      {"a", "", {"adc", "amphours", "astable"}},
      {"v", "", {"vd", "vreg"}},
      {"vd", "", {"vd"}},  // a whole word adds nothing
      {"s", "", {"scap", "sresistor"}},
      {"ohmslawx", "", {}},
      {"x", "", {}},
      {" ohm", "", {}},  // the matcher counts positions from the first character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const Completion completion = CompleteWord(c.typed, kWords);
    EXPECT_EQ(completion.insert, c.insert);
    EXPECT_EQ(completion.matches, c.matches);
  }
}

TEST(CompleteWord, OffersEveryWordForAnEmptyLine) {
  const Completion completion = CompleteWord("", kWords);
  EXPECT_EQ(completion.insert, "");
  EXPECT_EQ(completion.matches, kWords);
}

// The shared stem is react, so after re only act is added. The matches keep the order of the given
// list, which is not alphabetical here.
TEST(CompleteWord, CompletesTheSharedStemOfSeveralWords) {
  const Completion completion = CompleteWord("re", {"reactance", "react", "rcode"});
  EXPECT_EQ(completion.insert, "act");
  EXPECT_EQ(completion.matches, (std::vector<std::string>{"reactance", "react"}));
}

}  // namespace
