#pragma once

#include <string_view>

/// Where a console's text goes: the standard output through a C++ stream (StreamOutput), or the
/// web page's terminal. A write or a flush that fails throws (StreamFailure, std::bad_alloc).
class TextOutput {
 public:
  virtual ~TextOutput() = default;

  virtual void Write(std::string_view text) = 0;
  /// Hands on what was written so far.
  virtual void Flush() = 0;
  /// True once a write or a flush has failed: whatever is written from then on is lost.
  virtual bool failed() const = 0;
};
