#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/line_source.h"

/// A line source that plays back scripted reads, then ends. It records the prompt and the kind
/// of each read and, when given the console's output, what had been written out by then.
class ScriptedSource : public LineSource {
 public:
  using Script = std::vector<std::pair<ReadStatus, std::string>>;

  explicit ScriptedSource(Script script, const std::ostringstream* out = nullptr)
      : script_(std::move(script)), out_(out) {}

  ReadStatus ReadLine(std::string_view prompt, std::string& line, ReadKind kind) override {
    prompts.emplace_back(prompt);
    kinds.push_back(kind);
    if (out_ != nullptr) written_before_read.push_back(out_->str());
    if (next_ == script_.size()) return ReadStatus::kEnd;
    line = script_[next_].second;
    return script_[next_++].first;
  }

  std::vector<std::string> prompts;
  std::vector<ReadKind> kinds;
  std::vector<std::string> written_before_read;

 private:
  Script script_;
  std::size_t next_ = 0;
  const std::ostringstream* out_;
};
