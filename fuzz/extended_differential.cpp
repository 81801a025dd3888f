// The program's 80-bit arithmetic and decimal conversions against two oracles at once, the x87
// unit (with the C library's strtold and printf) and GNU MPFR set to x87's precision and range:
// every operation on random encodings, on operands near each other (where sums cancel and round),
// on edge values, and on ties made on purpose; the text conversion on random texts of every shape
// the number syntax takes and on texts at and beside halfway points; the digits on random values
// and near ties of their eighteenth digit.
//   usage: extended_differential [cases per operation] [seed]
// Prints the cases and differences per operation; exits 1 on any difference.
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "quantity/decimal_conversion.h"
#include "quantity/extended_arithmetic.h"
#include "quantity/native_extended.h"
#include "quantity/soft_extended.h"

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a value as 0.1xxx x 2^e: the smallest subnormal, 2^-16445, has e = -16444; the
// largest finite value is just below 2^16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

/// An MPFR number of the x87 format's precision.
struct Mpfr {
  mpfr_t value;
  Mpfr() { mpfr_init2(value, kPrecision); }
  explicit Mpfr(ExtendedBits bits) : Mpfr() {
    const bool negative = (bits.sign_exponent & kExtendedSignBit) != 0;
    switch (KindOf(bits)) {
      case ExtendedKind::kNan:
        mpfr_set_nan(value);
        return;
      case ExtendedKind::kInfinity:
        mpfr_set_inf(value, negative ? -1 : 1);
        return;
      case ExtendedKind::kZero:
        mpfr_set_zero(value, negative ? -1 : 1);
        return;
      default:
        break;
    }
    const int biased = BiasedExponent(bits) == 0 ? 1 : BiasedExponent(bits);
    mpfr_set_ui_2exp(value, 0, 0, MPFR_RNDN);
    // The significand in two exact halves.
    Mpfr part;
    mpfr_set_ui(part.value, static_cast<unsigned long>(bits.significand >> 32), MPFR_RNDN);
    mpfr_mul_2ui(part.value, part.value, 32, MPFR_RNDN);
    mpfr_add_ui(value, part.value, static_cast<unsigned long>(bits.significand & 0xFFFFFFFF),
                MPFR_RNDN);
    mpfr_mul_2si(value, value, biased - kExtendedBias - 63, MPFR_RNDN);
    if (negative) mpfr_neg(value, value, MPFR_RNDN);
  }
  ~Mpfr() { mpfr_clear(value); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;

  /// The encoding of a value in the x87 range.
  ExtendedBits Bits() const {
    const uint16_t sign = mpfr_signbit(value) ? kExtendedSignBit : uint16_t{0};
    if (mpfr_nan_p(value)) return kExtendedDefaultNan;
    if (mpfr_inf_p(value)) {
      return {uint64_t{1} << 63, static_cast<uint16_t>(kExtendedExponentMask | sign)};
    }
    if (mpfr_zero_p(value)) return {0, sign};
    Mpfr magnitude;
    mpfr_abs(magnitude.value, value, MPFR_RNDN);
    const long exponent = mpfr_get_exp(value);  // value = 0.1xxx x 2^exponent
    mpfr_mul_2si(magnitude.value, magnitude.value, 64 - exponent, MPFR_RNDN);
    Mpfr high;
    mpfr_div_2ui(high.value, magnitude.value, 32, MPFR_RNDN);
    mpfr_floor(high.value, high.value);
    const uint64_t top = mpfr_get_ui(high.value, MPFR_RNDN);
    mpfr_mul_2ui(high.value, high.value, 32, MPFR_RNDN);
    mpfr_sub(magnitude.value, magnitude.value, high.value, MPFR_RNDN);
    const uint64_t significand = top << 32 | mpfr_get_ui(magnitude.value, MPFR_RNDN);
    const long biased = exponent - 1 + kExtendedBias;
    if (biased >= 1) return {significand, static_cast<uint16_t>(biased | sign)};
    return {significand >> (1 - biased), sign};
  }
};

/// Rounds a result a second time where it falls among the subnormals, as x87 does once.
ExtendedBits Finish(Mpfr& result, int ternary) {
  mpfr_subnormalize(result.value, ternary, MPFR_RNDN);
  return result.Bits();
}

using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
ExtendedBits ByMpfr(MpfrBinary operation, ExtendedBits a, ExtendedBits b) {
  const Mpfr x(a);
  const Mpfr y(b);
  Mpfr result;
  return Finish(result, operation(result.value, x.value, y.value, MPFR_RNDN));
}

bool Same(ExtendedBits a, ExtendedBits b) {
  if (KindOf(a) == ExtendedKind::kNan || KindOf(b) == ExtendedKind::kNan) {
    return KindOf(a) == KindOf(b);
  }
  return a.significand == b.significand && a.sign_exponent == b.sign_exponent;
}

struct Tally {
  const char* name;
  long cases = 0;
  long differences = 0;

  void Check(bool same, const std::string& what) {
    ++cases;
    if (same) return;
    if (++differences <= 5) std::printf("DIFFERENT %s: %s\n", name, what.c_str());
  }
};

std::string Hex(ExtendedBits x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.sign_exponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}
std::string Three(ExtendedBits a, ExtendedBits b, ExtendedBits c) {
  return Hex(a) + " " + Hex(b) + " -> " + Hex(c);
}

class Operands {
 public:
  explicit Operands(uint64_t seed) : random_(seed) {}

  uint64_t Bits() { return random_(); }

  /// A random operand: an edge value, a raw encoding, a normal value anywhere, or one near
  /// `near` in exponent.
  ExtendedBits Next(ExtendedBits near) {
    const uint64_t choice = random_() % 16;
    const uint16_t sign = (random_() & 1) != 0 ? kExtendedSignBit : uint16_t{0};
    ExtendedBits x;
    if (choice == 0) {
      x = kEdges[random_() % (sizeof kEdges / sizeof kEdges[0])];
    } else if (choice == 1) {
      x = {random_(), static_cast<uint16_t>(random_())};
      return x;
    } else if (choice == 2) {
      x = {random_() >> (random_() % 64), 0};  // a subnormal
    } else if (choice <= 5) {
      x = {random_() | uint64_t{1} << 63, static_cast<uint16_t>(1 + random_() % 0x7FFE)};
    } else {
      const int base = BiasedExponent(near);
      const int offset = static_cast<int>(random_() % 161) - 80;
      const int biased = std::max(0, std::min(kExtendedExponentMask - 1, base + offset));
      uint64_t significand = random_();
      // Short significands make exact results and ties common.
      if (random_() % 3 == 0) significand &= ~uint64_t{0} << (random_() % 64);
      x = {significand | (biased != 0 ? uint64_t{1} << 63 : 0), static_cast<uint16_t>(biased)};
    }
    x.sign_exponent = static_cast<uint16_t>(x.sign_exponent ^ sign);
    return x;
  }

  std::mt19937_64& random() { return random_; }

 private:
  static constexpr ExtendedBits kEdges[] = {
      {0, 0},
      {uint64_t{1} << 63, kExtendedBias},
      {(uint64_t{1} << 63) | 1, kExtendedBias},
      {uint64_t{1} << 63, kExtendedBias - 64},
      {uint64_t{3} << 62, kExtendedBias - 64},
      {~uint64_t{0}, kExtendedBias - 1},
      {1, 0},
      {~uint64_t{0} >> 1, 0},
      {uint64_t{1} << 63, 0},  // a pseudo-denormal
      {uint64_t{1} << 63, 1},
      {~uint64_t{0}, 0x7FFE},
      {uint64_t{1} << 63, 0x7FFE},
      {uint64_t{1} << 63, 0x7FFF},
      {uint64_t{3} << 62, 0x7FFF},
      {uint64_t{1} << 62, 0x3FFF},  // an unnormal
      {0xCCCCCCCCCCCCCCCD, kExtendedBias - 4},
      {0xE8D4A51000000000, kExtendedBias + 39},
  };
  std::mt19937_64 random_;
};

long double Native(ExtendedBits x) { return LongDoubleFromBits(x); }

void Arithmetic(Operands& in, long cases) {
  Tally add{"add"}, subtract{"subtract"}, multiply{"multiply"}, divide{"divide"},
      remainder{"remainder"}, round{"round to even"}, scale{"scale"}, narrow{"to double"};
  ExtendedBits previous{uint64_t{1} << 63, kExtendedBias};
  for (long i = 0; i < cases; ++i) {
    const ExtendedBits a = in.Next(previous);
    const ExtendedBits b = in.Next(a);
    previous = b;
    const long double x = Native(a);
    const long double y = Native(b);
    const auto check = [&](Tally& tally, ExtendedBits own, long double hardware,
                           ExtendedBits mpfr) {
      tally.Check(Same(own, BitsOf(hardware)) && Same(own, mpfr),
                  Three(a, b, own) + " x87 " + Hex(BitsOf(hardware)) + " mpfr " + Hex(mpfr));
    };
    check(add, ExtendedAdd(a, b), x + y, ByMpfr(mpfr_add, a, b));
    check(subtract, ExtendedSubtract(a, b), x - y, ByMpfr(mpfr_sub, a, b));
    check(multiply, ExtendedMultiply(a, b), x * y, ByMpfr(mpfr_mul, a, b));
    check(divide, ExtendedDivide(a, b), x / y, ByMpfr(mpfr_div, a, b));
    check(remainder, ExtendedRemainder(a, b), std::fmod(x, y), ByMpfr(mpfr_fmod, a, b));
    {
      const Mpfr value(a);
      Mpfr result;
      check(round, ExtendedRoundToEven(a), std::nearbyint(x),
            Finish(result, mpfr_rint(result.value, value.value, MPFR_RNDN)));
    }
    {
      const int exponent = static_cast<int>(in.Bits() % 70000) - 35000;
      const Mpfr value(a);
      Mpfr result;
      check(scale, ExtendedScale(a, exponent), std::ldexp(x, exponent),
            Finish(result, mpfr_mul_2si(result.value, value.value, exponent, MPFR_RNDN)));
    }
    {
      const double own = ExtendedToDouble(a);
      const auto hardware = static_cast<double>(x);
      const double mpfr = mpfr_get_d(Mpfr(a).value, MPFR_RNDN);
      const bool same = std::isnan(own) ? std::isnan(hardware) && std::isnan(mpfr)
                                        : std::memcmp(&own, &hardware, sizeof own) == 0 &&
                                              std::memcmp(&own, &mpfr, sizeof own) == 0;
      narrow.Check(same, Hex(a));
    }
  }
  for (const Tally* t :
       {&add, &subtract, &multiply, &divide, &remainder, &round, &scale, &narrow}) {
    std::printf("%-14s %10ld cases %ld differences\n", t->name, t->cases, t->differences);
    if (t->differences != 0) std::exit(1);
  }
}

/// The exact decimal expansion of a finite value, with `exponent` its power of ten.
std::string ExactDigits(const Mpfr& value, long& exponent) {
  mpfr_exp_t e = 0;
  char* text = mpfr_get_str(nullptr, &e, 10, 0, value.value, MPFR_RNDN);
  std::string digits = text[0] == '-' ? text + 1 : text;
  mpfr_free_str(text);
  exponent = e;
  return digits;
}

/// A text of the number syntax: digits, a point somewhere or nowhere, an exponent or none.
std::string RandomText(std::mt19937_64& random) {
  std::string text;
  const int digits = 1 + static_cast<int>(random() % (random() % 8 == 0 ? 60 : 22));
  const int point = static_cast<int>(random() % static_cast<uint64_t>(digits + 2));
  const int zeros = random() % 4 == 0 ? static_cast<int>(random() % 30) : 0;
  text.append(static_cast<size_t>(zeros), '0');
  for (int i = 0; i < digits; ++i) {
    if (i == point) text += '.';
    text += static_cast<char>('0' + random() % 10);
  }
  switch (random() % 4) {
    case 0:
      break;
    case 1:
      text += 'e';
      text += std::to_string(static_cast<int>(random() % 61) - 30);
      break;
    default:
      text += 'e';
      text += std::to_string(static_cast<int>(random() % 10001) - 5000);
      break;
  }
  return text;
}

/// The text's parts as the parser hands them over.
DecimalText Parts(const std::string& text) {
  DecimalText parts;
  const size_t point = text.find('.');
  const size_t e = text.find('e');
  const size_t digits_end = e == std::string::npos ? text.size() : e;
  if (point == std::string::npos) {
    parts.integer_digits = std::string_view(text).substr(0, digits_end);
  } else {
    parts.integer_digits = std::string_view(text).substr(0, point);
    parts.fraction_digits = std::string_view(text).substr(point + 1, digits_end - point - 1);
  }
  if (e != std::string::npos) parts.exponent = std::strtoll(text.c_str() + e + 1, nullptr, 10);
  return parts;
}

void CompareText(Tally& tally, const std::string& text) {
  const ExtendedBits own = DecimalToExtended(Parts(text));
  const long double hardware = std::strtold(text.c_str(), nullptr);
  Mpfr result;
  const ExtendedBits mpfr =
      Finish(result, mpfr_strtofr(result.value, text.c_str(), nullptr, 10, MPFR_RNDN));
  tally.Check(Same(own, BitsOf(hardware)) && Same(own, mpfr),
              text.substr(0, 80) + " -> " + Hex(own) + " x87 " + Hex(BitsOf(hardware)) + " mpfr " +
                  Hex(mpfr));
}

void TextToExtended(Operands& in, long cases) {
  Tally random_texts{"text"}, halfway{"text halfway"};
  for (long i = 0; i < cases; ++i) CompareText(random_texts, RandomText(in.random()));
  // Halfway between a value and the next one up, exactly and one unit of a last digit beside.
  for (long i = 0; i < cases; ++i) {
    ExtendedBits a = in.Next({uint64_t{1} << 63, kExtendedBias});
    a.sign_exponent &= kExtendedExponentMask;
    if (KindOf(a) != ExtendedKind::kNormal && KindOf(a) != ExtendedKind::kSubnormal) continue;
    if (a.significand == ~uint64_t{0}) continue;  // its neighbour has another exponent
    // The two neighbours' mean, exact in 80 bits of MPFR.
    Mpfr middle;
    mpfr_set_prec(middle.value, 80);
    mpfr_add(middle.value, Mpfr(a).value,
             Mpfr(ExtendedBits{a.significand + 1, a.sign_exponent}).value, MPFR_RNDN);
    mpfr_div_2ui(middle.value, middle.value, 1, MPFR_RNDN);
    if (!mpfr_regular_p(middle.value)) continue;  // beyond the range
    long exponent = 0;
    std::string digits = ExactDigits(middle, exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const long shift = in.Bits() % 3;  // exact, one unit below, one unit above
    if (shift != 0 && digits.size() < 11000) {
      std::string beside = digits;
      int at = static_cast<int>(beside.size()) - 1;
      if (shift == 1) {
        while (at >= 0 && beside[static_cast<size_t>(at)] == '0')
          beside[static_cast<size_t>(at--)] = '9';
        if (at >= 0) --beside[static_cast<size_t>(at)];
      } else {
        beside += '1';
      }
      digits = beside;
    }
    std::string text = "0.";
    text += digits;
    text += 'e';
    text += std::to_string(exponent);
    CompareText(halfway, text);
  }
  for (const Tally* t : {&random_texts, &halfway}) {
    std::printf("%-14s %10ld cases %ld differences\n", t->name, t->cases, t->differences);
    if (t->differences != 0) std::exit(1);
  }
}

void ExtendedToDigits(Operands& in, long cases) {
  Tally random_values{"18 digits"}, near_ties{"18 digits tie"};
  const auto compare = [](Tally& tally, ExtendedBits a) {
    char own[18];
    const int own_exponent = ExtendedDecimalDigits(a, 18, own);
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", Native(a));
    std::string hardware;
    for (const char* p = printed; *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') hardware += *p;
    }
    const int hardware_exponent = std::atoi(std::strchr(printed, 'e') + 1);
    mpfr_exp_t mpfr_exponent = 0;
    char mpfr[32];
    mpfr_get_str(mpfr, &mpfr_exponent, 10, 18, Mpfr(a).value, MPFR_RNDN);
    const std::string mine(own, 18);
    tally.Check(mine == hardware && own_exponent == hardware_exponent && mine == mpfr &&
                    own_exponent == mpfr_exponent - 1,
                Hex(a) + " " + mine + "e" + std::to_string(own_exponent) + " printf " + printed +
                    " mpfr " + mpfr);
  };
  for (long i = 0; i < cases; ++i) {
    ExtendedBits a = in.Next({uint64_t{1} << 63, kExtendedBias});
    a.sign_exponent &= kExtendedExponentMask;
    // A pseudo-denormal is never a result; the C library prints it apart.
    if (BiasedExponent(a) == 0 && (a.significand >> 63) != 0) continue;
    if (KindOf(a) == ExtendedKind::kNormal || KindOf(a) == ExtendedKind::kSubnormal) {
      compare(random_values, a);
    }
  }
  // Values next to a tie of the eighteenth digit: the nearest to a 19-digit text ending in 5.
  for (long i = 0; i < cases; ++i) {
    std::string text = std::to_string(100000000000000000 + in.Bits() % 900000000000000000);
    text += "5e";
    text += std::to_string(static_cast<int>(in.Bits() % 9800) - 4900);
    const ExtendedBits a = DecimalToExtended(Parts(text));
    if (KindOf(a) == ExtendedKind::kNormal || KindOf(a) == ExtendedKind::kSubnormal) {
      compare(near_ties, a);
    }
  }
  for (const Tally* t : {&random_values, &near_ties}) {
    std::printf("%-14s %10ld cases %ld differences\n", t->name, t->cases, t->differences);
    if (t->differences != 0) std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long cases = argc > 1 ? std::atol(argv[1]) : 100000;
  const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261218;
  mpfr_set_emin(kMinExponent);
  mpfr_set_emax(kMaxExponent);
  std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
  Operands in(seed);
  Arithmetic(in, cases);
  TextToExtended(in, cases);
  ExtendedToDigits(in, cases);
  return 0;
}
