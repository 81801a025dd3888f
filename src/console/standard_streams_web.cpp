#include <array>
#include <cstddef>
#include <memory>
#include <streambuf>
#include <string_view>

#include "console/page_imports.h"
#include "console/standard_streams.h"

namespace {

/// In the page there is no standard output: what the program writes goes to the page's terminal
/// in blocks, and on flush, as it would go to a terminal.
class PageOutputBuffer : public std::streambuf {
 public:
  PageOutputBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

 protected:
  int_type overflow(int_type c) override {
    HandOver();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override {
    HandOver();
    return 0;
  }

 private:
  void HandOver() {
    if (pptr() > pbase()) {
      PageWrite(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

  std::array<char, 1 << 12> buffer_{};
};

/// Every line comes from the page's line source: the input stream is never read, and is empty.
class EmptyInputBuffer : public std::streambuf {};

}  // namespace

StandardStreams::StandardStreams()
    : input_(std::make_unique<EmptyInputBuffer>()), output_(std::make_unique<PageOutputBuffer>()) {}

StandardStreams::~StandardStreams() = default;
