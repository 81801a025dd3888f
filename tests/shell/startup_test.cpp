/*
 * Runs whole sessions on scripted input and compares everything written, from the banner to the
 * last prompt.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/session.h"

namespace {

// The count in the heading and the lines below follow the command table, so a new command changes
// both.
const char kHelp[] =
    "Heres all 18 commands:\n"
    "adc Analog Digital Converter\n"
    "amphours Calculates duration of a battery\n"
    "astable 555 Astable Multivibrator\n"
    "creact Capacitive Reactance\n"
    "exit Ends Tarvex\n"
    "fuse Fuse rating\n"
    "help Displays this screen\n"
    "led LED Resistor calculator\n"
    "lreact Inductive Reactance\n"
    "mono Monostable multivibrator\n"
    "ohmslaw Starts Ohms law calculator\n"
    "pcap Parallel capacitance\n"
    "presistor Parallel resistance\n"
    "rcode Calculates resistor color code\n"
    "scap Series capacitance\n"
    "sresistor Series resistance\n"
    "vd Voltage Divider\n"
    "vreg Voltage Regulator\n"
    "\n"
    "All commands have no parameters\n";

TEST(RunSession, WritesTheBannerThenThePrompt) {
  EXPECT_EQ(RunSessionText("exit\n"), std::string(kBanner) + "Tarvex>");
}

TEST(RunSession, ListsTheCommandsOnHelp) {
  EXPECT_EQ(RunDialogue("help\n"), kHelp);
  // Three of four positions match, 75 percent, which is enough to run help.
  EXPECT_EQ(RunDialogue("hxlp\n"), kHelp);
}

TEST(RunSession, EndsAtTheEndOfInput) {
  const std::string prompt = "Tarvex>";
  // The prompt is written before the read that finds the end, so even empty input shows one.
  EXPECT_EQ(RunSessionText(""), kBanner + prompt);
  // "ad" matches two of the three positions of "adc", about 67 percent, which is too little.
  EXPECT_EQ(RunSessionText("ad\n"), kBanner + prompt + "Bad command\n" + prompt);
  // A last line without its line end still counts.
  EXPECT_EQ(RunSessionText("ad"), kBanner + prompt + "Bad command\n" + prompt);
}

}  // namespace
