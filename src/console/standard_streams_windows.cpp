#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>

#include "console/console_text_windows.h"
#include "console/descriptor_buffers.h"
#include "console/standard_streams.h"
#include "console/stream_failure.h"
#include "console/utf16.h"

namespace {

std::error_code LastConsoleError() {
  return {static_cast<int>(GetLastError()), std::system_category()};
}

/// Output to a console: UTF-8 in, UTF-16 out, each LF written as CR LF. A character split by a
/// full buffer waits in it for its last bytes.
class ConsoleWriter final : public std::streambuf {
 public:
  explicit ConsoleWriter(HANDLE console) : console_(console) { setp(buffer_, buffer_ + kSize); }

 protected:
  int_type overflow(int_type c) override {
    Emit(false);
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override {
    Emit(true);
    return 0;
  }

 private:
  static constexpr int kSize = 4096;

  void Emit(bool everything) {
    const std::string_view pending(pbase(), static_cast<size_t>(pptr() - pbase()));
    const size_t ready = everything ? pending.size() : CompleteUtf8Length(pending);
    std::u16string units;
    for (char16_t unit : ToUtf16(pending.substr(0, ready))) {
      if (unit == u'\n') units += u'\r';
      units += unit;
    }
    const bool written = WriteConsoleText(console_, units);
    const size_t rest = pending.size() - ready;
    std::memmove(buffer_, pending.data() + ready, rest);
    setp(buffer_, buffer_ + kSize);
    pbump(static_cast<int>(rest));
    if (!written) throw StreamFailure("cannot write output", LastConsoleError());
  }

  HANDLE console_;
  char buffer_[kSize];
};

/// Input from a console: UTF-16 in, UTF-8 out. Ctrl-Z then Enter at the start of a line ends
/// the input, as it does for every console program.
class ConsoleReader final : public std::streambuf {
 public:
  explicit ConsoleReader(HANDLE console) : console_(console) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (ended_) return traits_type::eof();
    wchar_t units[4096];
    DWORD count = 0;
    if (!ReadConsoleW(console_, units, 4096, &count, nullptr)) {
      throw StreamFailure("cannot read input", LastConsoleError());
    }
    if (count == 0) {
      ended_ = true;
      return traits_type::eof();
    }
    std::u16string typed = std::exchange(high_surrogate_, std::u16string());
    typed.append(units, units + count);
    if (at_line_start_ && typed.front() == u'\x1A') {
      ended_ = true;
      return traits_type::eof();
    }
    at_line_start_ = typed.back() == u'\n';
    // Half of a surrogate pair waits for its other half.
    if (typed.back() >= 0xD800 && typed.back() <= 0xDBFF) {
      high_surrogate_ = typed.back();
      typed.pop_back();
    }
    text_ = ToUtf8(typed);
    if (text_.empty()) return underflow();
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  HANDLE console_;
  std::string text_;
  std::u16string high_surrogate_;
  bool at_line_start_ = true;
  bool ended_ = false;
};

}  // namespace

StandardStreams::StandardStreams() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (IsConsole(output)) {
    output_ = std::make_unique<ConsoleWriter>(output);
  } else {
    // A pipe or a file: the C runtime writes each LF as CR LF.
    _setmode(1, _O_TEXT);
    output_ = std::make_unique<StandardOutputBuffer>(1);
  }
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (IsConsole(input)) {
    input_ = std::make_unique<ConsoleReader>(input);
  } else {
    // A pipe or a file is read byte for byte as on every other system: CR LF and LF both end a
    // line, and a Ctrl-Z byte is an ordinary character.
    _setmode(0, _O_BINARY);
    input_ = std::make_unique<StandardInputBuffer>(0);
  }
}

StandardStreams::~StandardStreams() = default;
