#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The built program (under the emulator where the tests run under one) running in a directory of
/// its own, as a user or a script would start it. Its standard input and output are pipes to this
/// process, or files when their paths are given; its standard error goes to the file stderr.txt in
/// the directory.
class ChildProcess {
 public:
  explicit ChildProcess(const std::filesystem::path& directory,
                        const std::filesystem::path& input_file = {},
                        const std::filesystem::path& output_file = {});
  ~ChildProcess();  ///< ends the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const;

  /// Writes to the program's input; false when that fails (the program has gone).
  bool Send(std::string_view bytes);
  void CloseInput();

  /// Appends what the program has written, waiting up to `timeout` for it; false at the end of
  /// its output or when nothing came in time.
  bool Receive(std::string& text, std::chrono::milliseconds timeout);
  void CloseOutput();

  /// The exit status once the program has ended, waiting up to `timeout`; -1 when a signal
  /// ended it.
  std::optional<int> Wait(std::chrono::milliseconds timeout);

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

/// The text as the program writes it on this platform: each LF as CR LF on Windows.
std::string WithNativeLineEnds(std::string_view text);
