#include "console/line_buffer.h"

#include <cstring>

LineRead LineBuffer::ReadLine(std::string& line) {
  line.clear();
  // A line longer than what is buffered is put together from one block after the other.
  while (!traits_type::eq_int_type(sgetc(), traits_type::eof())) {
    char* begin = gptr();
    const auto size = static_cast<size_t>(egptr() - begin);
    const auto* end = static_cast<const char*>(std::memchr(begin, '\n', size));
    if (end == nullptr) {
      line.append(begin, size);
      setg(eback(), egptr(), egptr());
      continue;
    }
    const auto length = static_cast<size_t>(end - begin);
    line.append(begin, length);
    setg(eback(), begin + length + 1, egptr());
    // The CR of a CR LF may have come at the end of the block before.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return LineRead::kLine;
  }
  // Each block read holds a character at least: a line begun is never empty.
  return line.empty() ? LineRead::kEnd : LineRead::kLastLine;
}
