// The software 80-bit type and the decimal conversions against the x87 unit and the C library:
// every operation the program uses, on operands built from the input (raw encodings and edge
// values: ties, subnormals, the ends of the range, signed zeros, infinities), then the input as a
// whole session, whose two transcripts must agree byte for byte. NaN results must agree in being
// NaN; their payloads and signs may differ.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "fuzz_target.h"
#include "quantity/decimal_conversion.h"
#include "quantity/native_extended.h"
#include "quantity/soft_extended.h"
#include "software_session.h"
#include "support/session_transcript.h"

namespace {

[[noreturn]] void Fail(const char* what, long double a, long double b) {
  const ExtendedBits x = BitsOf(a);
  const ExtendedBits y = BitsOf(b);
  std::fprintf(stderr, "software and x87 differ: %s (%04x %016llx, %04x %016llx)\n", what,
               x.sign_exponent, static_cast<unsigned long long>(x.significand), y.sign_exponent,
               static_cast<unsigned long long>(y.significand));
  std::abort();
}

void Check(bool same, const char* what, long double a, long double b) {
  if (!same) Fail(what, a, b);
}

bool SameValue(long double native, SoftExtended soft) {
  if (std::isnan(native)) return IsNan(soft);
  const ExtendedBits x = BitsOf(native);
  return x.significand == soft.bits.significand && x.sign_exponent == soft.bits.sign_exponent;
}

/// Reads the input front to back; past its end every read gives zeros.
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;

  bool Done() const { return at >= size; }
  uint64_t Bytes(int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
      value |= uint64_t{at < size ? data[at] : uint8_t{0}} << (8 * i), ++at;
    return value;
  }
};

/// Encodings where rounding and range are decided: around 1 at the last place and half of it,
/// the subnormal boundary, the top of the range.
constexpr ExtendedBits kEdges[] = {
    {0, 0},
    {0, 0x8000},
    {uint64_t{1} << 63, kExtendedBias},        // 1
    {(uint64_t{1} << 63) | 1, kExtendedBias},  // 1 + 1 ulp
    {uint64_t{1} << 63, kExtendedBias - 64},   // half an ulp of 1
    {uint64_t{3} << 62, kExtendedBias - 64},   // three quarters of an ulp of 1
    {~uint64_t{0}, kExtendedBias - 1},         // just below 1
    {1, 0},                                    // the smallest subnormal
    {~uint64_t{0} >> 1, 0},                    // the largest subnormal
    {uint64_t{1} << 63, 1},                    // the smallest normal value
    {~uint64_t{0}, 0x7FFE},                    // the largest finite value
    {uint64_t{1} << 63, 0x7FFE},               // 2^16383
    {uint64_t{1} << 63, 0x7FFF},               // infinity
    {uint64_t{1} << 63, 0xFFFF},               // -infinity
    {uint64_t{3} << 62, 0x7FFF},               // NaN
    {0xB17217F7D1CF79AC, kExtendedBias - 1},   // ln 2
    {0xCCCCCCCCCCCCCCCD, kExtendedBias - 4},   // 0.1
    {0xE8D4A51000000000, kExtendedBias + 39},  // 10^12
};

/// An operand: an edge value, a raw encoding, or a value near `near` in magnitude.
long double Operand(Reader& in, long double near) {
  const uint8_t kind = static_cast<uint8_t>(in.Bytes(1));
  const uint8_t sign = kind & 0x80 ? 0x80 : 0;
  ExtendedBits bits;
  switch (kind % 4) {
    case 0:
      bits = kEdges[in.Bytes(1) % (sizeof kEdges / sizeof kEdges[0])];
      break;
    case 1:
      bits.significand = in.Bytes(8);
      bits.sign_exponent = static_cast<uint16_t>(in.Bytes(2));
      break;
    default: {
      // Within 80 binary places of the other operand, where sums round and cancel.
      const int base = BiasedExponent(BitsOf(near));
      const int offset = static_cast<int>(in.Bytes(1) % 161) - 80;
      const int biased = std::max(0, std::min(kExtendedExponentMask - 1, base + offset));
      bits.significand = in.Bytes(8) | (biased != 0 ? uint64_t{1} << 63 : 0);
      bits.sign_exponent = static_cast<uint16_t>(biased);
      break;
    }
  }
  bits.sign_exponent = static_cast<uint16_t>(bits.sign_exponent ^ (sign << 8));
  return LongDoubleFromBits(bits);
}

void CompareArithmetic(long double a, long double b) {
  const SoftExtended x(BitsOf(a));
  const SoftExtended y(BitsOf(b));
  Check(SameValue(a + b, x + y), "a + b", a, b);
  Check(SameValue(a - b, x - y), "a - b", a, b);
  Check(SameValue(a * b, x * y), "a * b", a, b);
  Check(SameValue(a / b, x / y), "a / b", a, b);
  Check(SameValue(-a, -x) || std::isnan(a), "-a", a, b);
  Check(SameValue(std::fabs(a), Abs(x)) || std::isnan(a), "fabs", a, b);
  Check(SameValue(std::fmod(a, b), TruncatedRemainder(x, y)), "fmod", a, b);
  Check(SameValue(std::nearbyint(a), RoundToEven(x)), "nearbyint", a, b);
  Check((a == b) == (x == y) && (a != b) == (x != y), "==", a, b);
  Check((a < b) == (x < y) && (a <= b) == (x <= y), "<", a, b);
  Check((a > b) == (x > y) && (a >= b) == (x >= y), ">", a, b);
  Check(std::isfinite(a) == IsFinite(x) && std::isnan(a) == IsNan(x), "isfinite", a, b);
  Check(std::signbit(a) == SignBit(x) || std::isnan(a), "signbit", a, b);
  const double narrowed = static_cast<double>(a);
  const double soft_narrowed = static_cast<double>(x);
  Check(std::isnan(narrowed) ? std::isnan(soft_narrowed)
                             : std::memcmp(&narrowed, &soft_narrowed, sizeof narrowed) == 0,
        "to double", a, b);
  if (std::fabs(a) < 0x1p63L) {
    Check(static_cast<long long>(a) == static_cast<long long>(x), "to long long", a, b);
  }
  // A pseudo-denormal (no exponent, integer bit set) is never a result; glibc prints it apart.
  const bool pseudo_denormal = BiasedExponent(BitsOf(a)) == 0 && (BitsOf(a).significand >> 63) != 0;
  if (std::isfinite(a) && a > 0 && !pseudo_denormal) {
    // The program's own digits against the C library's.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", a);
    char expected[18];
    int written = 0;
    const char* p = printed;
    for (; *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') expected[written++] = *p;
    }
    char digits[18];
    const int exponent = ExtendedDecimalDigits(BitsOf(a), 18, digits);
    Check(exponent == std::atoi(p + 1) && std::memcmp(expected, digits, sizeof digits) == 0,
          "18 digits", a, b);
  }
}

void CompareConversions(Reader& in) {
  const int exponent = static_cast<int>(static_cast<int16_t>(in.Bytes(2)));
  const long double a = Operand(in, 1);
  Check(SameValue(std::ldexp(a, exponent), ScaleByPowerOfTwo(SoftExtended(BitsOf(a)), exponent)),
        "ldexp", a, static_cast<long double>(exponent));
  const long long integer = static_cast<long long>(in.Bytes(8));
  Check(SameValue(static_cast<long double>(integer), SoftExtended(integer)), "from long long",
        static_cast<long double>(integer), 0);
  const uint64_t encoding = in.Bytes(8);
  double real;
  std::memcpy(&real, &encoding, sizeof real);
  Check(SameValue(static_cast<long double>(real), SoftExtended(real)), "from double",
        static_cast<long double>(real), 0);

  // Decimal text: up to 30 digits, a point somewhere, an exponent that reaches past the range.
  char text[64];
  int length = 0;
  const int digits = 1 + static_cast<int>(in.Bytes(1) % 30);
  const int point = static_cast<int>(in.Bytes(1) % static_cast<uint64_t>(digits + 1));
  for (int i = 0; i < digits; ++i) {
    if (i == point) text[length++] = '.';
    text[length++] = static_cast<char>('0' + in.Bytes(1) % 10);
  }
  length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length), "e%d",
                          static_cast<int>(static_cast<int16_t>(in.Bytes(2))) % 5100);
  // The program's own conversion against the C library's strtold.
  const long double native = std::strtold(text, nullptr);
  DecimalText parts;
  const std::string_view whole(text, static_cast<size_t>(length));
  const size_t dot = whole.find('.');
  const size_t e = whole.find('e');
  parts.integer_digits = whole.substr(0, std::min(dot, e));
  if (dot != std::string_view::npos) parts.fraction_digits = whole.substr(dot + 1, e - dot - 1);
  parts.exponent = std::atoi(text + e + 1);
  Check(SameValue(native, SoftExtended(DecimalToExtended(parts))), text, native, 0);
}

/// A small data directory for the regulator's file picker, removed when the process ends.
struct FixtureDirectory {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("tarvex-extended-fuzz-" + std::to_string(::getpid()));

  FixtureDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
    std::ofstream(path / "lm317.vrg") << "Vref=1.25\ndvMin=3\ndvMax=40\n";
    std::ofstream(path / "odd.vrg") << "Vref=1.2e-4951\ndvMin=0.1\ndvMax=1e4932\n";
  }
  ~FixtureDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  long double previous = 1;
  for (int step = 0; step < 16 && !in.Done(); ++step) {
    const long double a = Operand(in, previous);
    const long double b = Operand(in, a);
    CompareArithmetic(a, b);
    CompareArithmetic(b, a);
    CompareConversions(in);
    previous = b;
  }

  static const FixtureDirectory directory;
  const int settings = size > 0 ? data[0] % 2 : 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string native = SessionTranscript(input, kSessionSettings[settings], directory.path);
  std::string soft;
  SoftwareSessionTranscript(input.data(), input.size(), settings, directory.path.c_str(), &soft);
  if (native != soft) {
    size_t at = 0;
    while (at < native.size() && at < soft.size() && native[at] == soft[at]) ++at;
    const size_t from = at > 80 ? at - 80 : 0;
    std::fprintf(stderr, "sessions differ at byte %zu\nx87:      ...%s\nsoftware: ...%s\n", at,
                 native.substr(from, 160).c_str(), soft.substr(from, 160).c_str());
    std::abort();
  }
  return 0;
}
