/*
 * Runs short sessions and compares the JSON of the first reported figure with literal text, so
 * field order, number format and escaping are all pinned. The figures share the fields kind,
 * values and standard; drawings and plots append their own after those. Short objects are compared
 * whole, while for long ones the test searches for the part of interest and prints the full JSON
 * when it is absent.
 */
#include "console/figure_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_view.h"

namespace {

/// The JSON text of the first figure a session reports.
std::string FirstFigureJson(const std::string& input) {
  RecordingView view;
  RunSessionWithView(input, view);
  // The first figure is the command's, since the session's end reports a further one. The fallback
  // text is not JSON, so it cannot pass for a real result such as null.
  return view.figures.empty() ? "(no figure)" : FigureJson(view.figures.front());
}

TEST(FigureJson, NothingToShowIsNull) { EXPECT_EQ(FigureJson(NoFigure{}), "null"); }

TEST(FigureJson, WritesValuesAndStandardPartsInTheirFieldsOrder) {
  // (5 V - 2 V) / 20 mA = 150 ohm, and 3 V x 20 mA = 60 mW. Given values keep the typed text,
  // trimmed, and the unit of the question (mA); computed ones carry a prefix in the text and the
  // bare unit. E12 and E24 differ only in the tolerance band, while E96 has five bands: 150 x 1
  // instead of 15 x 10.
  EXPECT_EQ(FirstFigureJson("led\n5\n 2 \n20\n"),
            R"({"kind":"led","values":[)"
            R"({"name":"Voltage In","text":"5","unit":"V","role":"given"},)"
            R"({"name":"Forward Voltage Drop","text":"2","unit":"V","role":"given"},)"
            R"({"name":"Current","text":"20","unit":"mA","role":"given"},)"
            R"({"name":"Resistance","text":"150.000 ","unit":"Ω","role":"computed"},)"
            R"({"name":"Power","text":"60.000m","unit":"W","role":"computed"}],"standard":[)"
            R"({"of":"Resistance","series":"E12","text":"150.000 ","unit":"Ω","error":".000",)"
            R"("errorUnit":"%","effect":{"name":"Current","text":"20.000m","unit":"A"},)"
            R"("bands":[{"color":1,"name":"Brown"},{"color":5,"name":"Green"},)"
            R"({"color":1,"name":"Brown"},{"color":11,"name":"Silver"}]},)"
            R"({"of":"Resistance","series":"E24","text":"150.000 ","unit":"Ω","error":".000",)"
            R"("errorUnit":"%","effect":{"name":"Current","text":"20.000m","unit":"A"},)"
            R"("bands":[{"color":1,"name":"Brown"},{"color":5,"name":"Green"},)"
            R"({"color":1,"name":"Brown"},{"color":10,"name":"Gold"}]},)"
            R"({"of":"Resistance","series":"E96","text":"150.000 ","unit":"Ω","error":".000",)"
            R"("errorUnit":"%","effect":{"name":"Current","text":"20.000m","unit":"A"},)"
            R"("bands":[{"color":1,"name":"Brown"},{"color":5,"name":"Green"},)"
            R"({"color":0,"name":"Black"},{"color":0,"name":"Black"},)"
            R"({"color":1,"name":"Brown"}]}]})");
}

TEST(FigureJson, ErrorsBlanksAndPartsWithoutEffect) {
  // A value without a result keeps its place with an empty text, and its role tells an error from
  // a blank. The standard list is written even when empty.
  EXPECT_EQ(FirstFigureJson("ohmslaw\n12\n\n\n"),
            R"({"kind":"ohmslaw","values":[)"
            R"({"name":"Voltage","text":"12","unit":"V","role":"given"},)"
            R"({"name":"Current","text":"","unit":"A","role":"error"},)"
            R"({"name":"Resistance","text":"","unit":"Ω","role":"blank"},)"
            R"({"name":"Power","text":"","unit":"W","role":"error"}],"standard":[]})");
  const std::string sum = FirstFigureJson("sresistor\n10\n\n");
  // A sum has no other quantity that a standard part would change, so effect is null rather than
  // left out.
  EXPECT_NE(sum.find(R"("series":"E12","text":"10.000 ","unit":"Ω","error":".000",)"
                     R"("errorUnit":"%","effect":null,"bands":[)"),
            std::string::npos)
      << sum;
}

TEST(FigureJson, ThePicturesThatDrawMoreKeepTheirFields) {
  EXPECT_EQ(FirstFigureJson("rcode\n472A\n"),
            R"({"kind":"rcode","values":[)"
            R"({"name":"Color code","text":"472A","unit":"","role":"given"},)"
            R"({"name":"Resistance","text":"4.700k","unit":"Ω","role":"computed"},)"
            R"({"name":"Tolerance","text":"5","unit":"%","role":"computed"}],"standard":[],)"
            R"("bands":[{"color":4,"name":"Yellow"},{"color":7,"name":"Violet"},)"
            R"({"color":2,"name":"Red"},{"color":10,"name":"Gold"}],)"
            R"("resistance":{"text":"4.700k","unit":"Ω"},"tolerance":{"text":"5","unit":"%"}})");
  const std::string astable = FirstFigureJson("astable\n10k\n10k\n1u\n");
  // ln 2 x (10k + 10k) x 1u = 13.863 ms high and ln 2 x 10k x 1u = 6.931 ms low. The seconds carry
  // the unrounded number, the text its rounded form; the period has a text only.
  EXPECT_NE(astable.find(R"("standard":[],"high":{"seconds":0.013862943611198907,)"
                         R"("text":"13.863m","unit":"s"},"low":{"seconds":0.006931471805599453,)"
                         R"("text":"6.931m","unit":"s"},"period":{"text":"20.794m","unit":"s"}})"),
            std::string::npos)
      << astable;
  const std::string mono = FirstFigureJson("mono\nt\n\n10k\n100u\n");
  EXPECT_NE(mono.find(R"("standard":[],"pulse":{"seconds":1.1,)"
                      R"("text":"1.100 ","unit":"s"}})"),
            std::string::npos)
      << mono;
}

TEST(FigureJson, EscapesTheTextsItCarries) {
  // A typed answer goes as typed (trimmed), whatever it holds.
  const std::string json = FirstFigureJson(
      "led\n5\n2\n \"2\x01"
      "0\\\t\n");
  // The blank before the quote and the tab at the end are trimmed; the quote, the control
  // character and the backslash are escaped. The text does not convert to a number, so its role is
  // blank though it is not empty.
  EXPECT_NE(json.find(R"({"name":"Current","text":"\"2\u00010\\","unit":"mA","role":"blank"})"),
            std::string::npos)
      << json;
}

TEST(FigureJson, APlotCarriesItsAxesTicksStepsAndAnswer) {
  // One step is 5 V / (2^2 - 1) = 1.667 V, so 2.5 V lies 1.5 steps up and gives code 1. The x axis
  // runs one step past 5 V to give the top code a width too. A step holds its start but not its
  // end, so 5 V belongs to code 3 alone.
  const std::string json = FirstFigureJson("adc\n5\n2\n\n2.5\n");
  EXPECT_NE(
      json.find(R"("plot":{"x":{"name":"Input voltage","scale":"linear","from":0,)"
                R"("to":6.666666666666667,"ticks":[{"at":0,"text":".000p","unit":"V"},)"
                R"({"at":1.6666666666666667,"text":"1.667 ","unit":"V"},{"at":3.3333333333333335,)"
                R"("text":"3.333 ","unit":"V"},{"at":5,"text":"5.000 ","unit":"V"},)"
                R"({"at":6.666666666666667,"text":"6.667 ","unit":"V"}]},"y":{"name":"Code",)"
                R"("scale":"linear","from":-0.5,"to":3.5,"ticks":[{"at":0,"text":"0","unit":""},)"
                R"({"at":1,"text":"1","unit":""},{"at":2,"text":"2","unit":""},{"at":3,)"
                R"("text":"3","unit":""}]},"points":[],"steps":[{"from":0,)"
                R"("to":1.6666666666666667,"level":0,"holdsFrom":true,"holdsTo":false},)"
                R"({"from":1.6666666666666667,"to":3.3333333333333335,"level":1,"holdsFrom":true,)"
                R"("holdsTo":false},{"from":3.3333333333333335,"to":5,"level":2,"holdsFrom":true,)"
                R"("holdsTo":false},{"from":5,"to":6.666666666666667,"level":3,"holdsFrom":true,)"
                R"("holdsTo":false}],"mark":{"x":2.5,"y":1,"xText":{"text":"2.5","unit":"V"},)"
                R"("yText":{"text":"1","unit":""}}}})"),
      std::string::npos)
      << json;
  // A line's points and an answer, on logarithmic scales.
  const std::string reactance = FirstFigureJson("creact\n\n1u\n1k\n");
  // The axis spans two decades on either side of the 1 kHz answer. Powers of ten come out in
  // exponent form, which JSON allows.
  EXPECT_NE(reactance.find(R"("standard":[],"plot":{"x":{"name":"Frequency","scale":"log",)"
                           R"("from":1e+01,"to":1e+05,"ticks":[{"at":1e+01,"text":"10.000 ",)"
                           R"("unit":"Hz"},)"),
            std::string::npos)
      << reactance;
  // 1 / (2 pi x 1 kHz x 1 uF) = 159.155 ohm. The mark shows the frequency as typed, 1k, beside the
  // computed text.
  EXPECT_NE(reactance.find(R"("steps":[],"mark":{"x":1e+03,"y":159.15494309189535,)"
                           R"("xText":{"text":"1k","unit":"Hz"},)"
                           R"("yText":{"text":"159.155 ","unit":"Ω"}}}})"),
            std::string::npos)
      << reactance;
}

}  // namespace
