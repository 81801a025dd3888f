// In-process figures for the three pieces of work done on every scripted line.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "console/console.h"
#include "quantity/number_format.h"
#include "quantity/parse_number.h"
#include "shell/command_line.h"
#include "shell/matcher.h"

namespace {

void BM_ParseDecimal(benchmark::State& state) {
  const char* texts[] = {"427", "840", "4.7", "-3.3e2"};
  size_t i = 0;
  for (auto _ : state) {
    Quantity value;
    benchmark::DoNotOptimize(ParseDecimal(texts[i++ % 4], '.', value));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ParseDecimal);

void BM_FormatThreeDecimals(benchmark::State& state) {
  const NumberSettings numbers;
  const Quantity values[] = {508.333333333333333L, 0.358680L, 1234567.891L, -5};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FormatThreeDecimals(values[i++ % 4], numbers));
}
BENCHMARK(BM_FormatThreeDecimals);

void BM_SelectCommand(benchmark::State& state) {
  const TCommandList& commands = Commands();
  for (auto _ : state) benchmark::DoNotOptimize(SelectCommand(commands, "ohmslaw"));
}
BENCHMARK(BM_SelectCommand);

void BM_MatchPercent(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MatchPercent("ohmslaw", "presistor"));
}
BENCHMARK(BM_MatchPercent);

}  // namespace
