#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "console/line_buffer.h"

/// Input that arrives in the given blocks, one read at a time, as a pipe or a terminal hands over
/// what it has: a LineBuffer as the standard input's is, with its block boundaries where a test
/// puts them.
class BlockInput : public LineBuffer {
 public:
  explicit BlockInput(std::vector<std::string> blocks) : blocks_(std::move(blocks)) {}

  /// How many blocks were read so far.
  std::size_t reads() const { return next_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (next_ == blocks_.size()) return traits_type::eof();
    std::string& block = blocks_[next_++];
    setg(block.data(), block.data(), block.data() + block.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> blocks_;
  std::size_t next_ = 0;
};
