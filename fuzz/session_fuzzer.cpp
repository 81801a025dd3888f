// A whole session from arbitrary bytes: every command, every dialogue, the figures they report and
// the settings files of a small data directory. The first byte picks the number settings.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "console/console.h"
#include "console/figure_json.h"
#include "console/figure_view.h"
#include "fuzz_target.h"
#include "shell/startup.h"

namespace {

/// Counts what is written and keeps none of it.
class DiscardBuffer : public std::streambuf {
 protected:
  // An ostream goes bad when overflow returns eof, so not_eof maps even an eof argument to another
  // value.
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// abort acts in every build, where an assert would vanish under NDEBUG, and it stops the run at
// the failing input.
void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
  }
}

/// The page's view without the page: every figure is taken as the page would take it, and what
/// it carries must be drawable as it says.
class CheckingView : public FigureView {
 public:
  // The JSON is built before the kind is tested, so FigureJson also runs when there is no figure.
  // A drawing without a block of its own below, such as a plot, gets only the checks on the JSON,
  // the values and the standard parts.
  void Show(const Figure& shown) override {
    const std::string json = FigureJson(shown);
    const auto* circuit = std::get_if<CircuitFigure>(&shown);
    Check((circuit == nullptr) == (json == "null"), "only no figure is null");
    if (circuit == nullptr) return;
    Check(json.front() == '{' && json.back() == '}', "a figure is one JSON object");
    for (const FigureValue& value : circuit->values) {
      // This and the next check read as "if the role is this, then"; a value of another role
      // passes both, with or without a number.
      Check(value.role != ValueRole::kComputed || !value.text.number.empty(),
            "a computed value says its number");
      Check(value.role != ValueRole::kError || value.text.number.empty(), "an error has no number");
    }
    for (const StandardPart& part : circuit->standard) {
      Check(!part.value.number.empty() && !part.error.number.empty(),
            "a standard part says its value and its error");
    }
    const auto& figure = circuit->drawing;
    if (const auto* astable = std::get_if<AstableFigure>(&figure)) {
      Check(std::isfinite(astable->high_seconds) && std::isfinite(astable->low_seconds),
            "an astable figure's times are finite");
      Check(!astable->high.number.empty() && !astable->low.number.empty() &&
                !astable->period.number.empty(),
            "an astable figure says its times");
    }
    if (const auto* mono = std::get_if<MonostableFigure>(&figure)) {
      Check(std::isfinite(mono->pulse_seconds), "a monostable figure's pulse is finite");
      Check(!mono->pulse.number.empty(), "a monostable figure says its pulse");
    }
    if (const auto* resistor = std::get_if<ResistorFigure>(&figure)) {
      Check(resistor->bands.size() == 4 || resistor->bands.size() == 5, "4 or 5 bands");
      Check(!resistor->resistance.number.empty() && !resistor->tolerance.number.empty(),
            "a resistor figure says its values");
    }
  }
  void WriteColorName(TextOutput& out, std::string_view name, BandColor) override {
    out.Write(name);
  }
};

// The unnamed stream closes at the end of the statement, so the file is closed before the caller
// goes on.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

/// A small data directory of settings files, removed when the process ends.
struct FixtureDirectory {
  // The random number keeps processes that run at the same time out of each other's directory.
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("tarvex-session-fuzz-" + std::to_string(std::random_device()()));

  FixtureDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    // This makes the root too, so it must come before the writes; the folder itself carries a
    // settings file's ending.
    std::filesystem::create_directories(path / "old.vrg");
    Write(path / "lm317.vrg", "Vref=1.25\ndvMin=3\ndvMax=40\n");
    Write(path / "partial.vrg", "vref = 1.25\r\nDVMIN=3\r\n");
    // UTF-16 with the low byte first: a 2-byte mark and 7 characters make 16 bytes. The length is
    // passed because the zero bytes would end a C string, and the literal is split because \0
    // followed by 2 would read as one octal escape.
    Write(path / "wide.vrg", std::string("\xFF\xFEV\0r\0e\0f\0=\0"
                                         "2\0\n\0",
                                         16));
    Write(path / "zero.vrg", "Vref=0\ndvMin=0\ndvMax=0");
    // The link's target is never created. Where links cannot be made, the error is dropped and the
    // directory just lacks this entry.
    std::filesystem::create_symlink(path / "missing", path / "dangling.vrg", ignored);
  }
  ~FixtureDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const NumberSettings settings[] = {{'.', ',', ':'}, {',', '.', '.'}, {'.', '\0', ':'}};
  // A first byte of 4 gives 4 % 3 = 1, the decimal comma. Empty input has no byte to read and
  // takes the first set.
  const NumberSettings numbers = size > 0 ? settings[data[0] % 3] : settings[0];
  // The size test also keeps size - 1 from wrapping round at 0.
  std::istringstream in(size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1)
                                 : std::string());
  DiscardBuffer discard;
  std::ostream out(&discard);
  // Built on the first call and shared by every later input of the process.
  static const FixtureDirectory data_directory;
  Console console(in, out, numbers, data_directory.path);
  CheckingView view;
  console.set_figure_view(&view);
  RunSession(console);
  return 0;
}
