#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// A band colour of a resistor's code, by its key value: 0 to 9 the digit colours, then gold and
/// silver.
enum class BandColor : uint8_t {
  kBlack,
  kBrown,
  kRed,
  kOrange,
  kYellow,
  kGreen,
  kBlue,
  kViolet,
  kGray,
  kWhite,
  kGold,
  kSilver,
};
inline constexpr int kBandColorCount = 12;

struct ColorBand {
  BandColor color;
  std::string name;  ///< the colour's name as the dialogue writes it
};

/// A decoded colour code: its bands in order (4 or 5), the resistance and the tolerance.
struct ResistorFigure {
  std::vector<ColorBand> bands;
  double ohms = 0;
  double tolerance_percent = 0;
};

/// One cycle of a 555 astable's output, in seconds.
struct AstableFigure {
  double high_seconds = 0;
  double low_seconds = 0;
  double period_seconds = 0;
};

/// A monostable's output pulse, in seconds.
struct MonostableFigure {
  double pulse_seconds = 0;
};

/// Nothing to show: what was shown before no longer holds (a code that did not decode).
struct NoFigure {};

/// What a handler decoded or computed, as data, for an edge that can show it beside the
/// dialogue (the page draws it); the others ignore it.
using Figure = std::variant<NoFigure, ResistorFigure, AstableFigure, MonostableFigure>;
