#include <atomic>
#include <string>
#include <string_view>
#include <utility>

#include "console/console_text_windows.h"
#include "console/line_editor.h"
#include "console/typed_line_windows.h"
#include "console/utf16.h"

namespace {

// Set by the console's Ctrl-C handler, which runs on a thread of its own; the event lets a read
// that Ctrl-C ended wait for it.
std::atomic<bool> g_interrupted{false};
HANDLE g_interrupt_event = nullptr;

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT) return FALSE;
  g_interrupted = true;
  SetEvent(g_interrupt_event);
  return TRUE;
}

/// Reads lines from the console in its own line-input mode, which gives the console's editing
/// keys and history (arrow keys, F7). While it exists Ctrl-C abandons the read or the command
/// under way instead of ending the process; a Ctrl-C typed while a command computes takes effect
/// at its next read.
class ConsoleLineEditor final : public LineSource {
 public:
  ConsoleLineEditor(HANDLE input, HANDLE output) : input_(input), output_(output) {
    GetConsoleMode(input_, &previous_mode_);
    SetConsoleMode(input_,
                   previous_mode_ | ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
    g_interrupt_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(OnControl, TRUE);
  }
  ~ConsoleLineEditor() override {
    SetConsoleCtrlHandler(OnControl, FALSE);
    SetConsoleMode(input_, previous_mode_);
    CloseHandle(g_interrupt_event);
    g_interrupt_event = nullptr;
  }
  ConsoleLineEditor(const ConsoleLineEditor&) = delete;
  ConsoleLineEditor& operator=(const ConsoleLineEditor&) = delete;

  ReadStatus ReadLine(std::string_view prompt, std::string& line, ReadKind kind) override {
    line.clear();
    WriteConsoleText(output_, ToUtf16(prompt));
    std::u16string typed;
    while (!g_interrupted) {
      wchar_t units[1024];
      DWORD count = 0;
      const BOOL read = ReadConsoleW(input_, units, 1024, &count, nullptr);
      if (read && count > 0) {
        typed.append(units, units + count);
        if (typed.back() != u'\n') continue;  // a long line comes in parts
        // A console that finished the line although Ctrl-C came first: the line is abandoned.
        if (g_interrupted) break;
        TypedLine result = InterpretTypedLine(typed, kind);
        line = std::move(result.text);
        return result.status;
      }
      // Ctrl-C ends the read with nothing read, possibly before its handler has run. Otherwise
      // nothing read is the end of the input, and a read that failed a console gone away.
      WaitForSingleObject(g_interrupt_event, 100);
      if (!g_interrupted) return read ? ReadStatus::kEnd : ReadStatus::kFailed;
    }
    g_interrupted = false;
    ResetEvent(g_interrupt_event);
    // A read that ended without a line end on the screen: what follows starts on a line of its
    // own.
    if (!typed.ends_with(u"\n")) WriteConsoleText(output_, u"\r\n");
    return ReadStatus::kInterrupted;
  }

 private:
  HANDLE input_;
  HANDLE output_;
  DWORD previous_mode_ = 0;
};

}  // namespace

std::unique_ptr<LineSource> OpenLineEditor(std::vector<std::string>) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!IsConsole(input) || !IsConsole(output)) return nullptr;
  return std::make_unique<ConsoleLineEditor>(input, output);
}
