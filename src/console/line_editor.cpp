#include "console/line_editor.h"

#include <histedit.h>
#include <signal.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <string_view>
#include <utility>

#include "console/completion.h"

namespace {

// Set by the signal handler; the editor's key reader acts on them. Ctrl-C (SIGINT) abandons the
// read, a return from Ctrl-Z (SIGCONT) redraws the line, a new window size (SIGWINCH) is taken.
volatile std::sig_atomic_t g_interrupted = 0;
volatile std::sig_atomic_t g_continued = 0;
volatile std::sig_atomic_t g_resized = 0;

constexpr int kSignals[] = {SIGINT, SIGCONT, SIGWINCH};

extern "C" void OnSignal(int signal) {
  if (signal == SIGINT) g_interrupted = 1;
  if (signal == SIGCONT) g_continued = 1;
  if (signal == SIGWINCH) g_resized = 1;
}

/// The libedit front end. While it exists the signals above are caught, and blocked except while
/// the editor waits for a key: a Ctrl-C typed while a command computes abandons that command at
/// its next read, and none can slip in between the test of the flags and the wait.
class LineEditor final : public LineSource {
 public:
  explicit LineEditor(std::vector<std::string> words);
  ~LineEditor() override;
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  bool ready() const { return editor_ != nullptr; }
  ReadStatus ReadLine(std::string_view prompt, std::string& line, ReadKind kind) override;

 private:
  static LineEditor& Of(EditLine* editor);
  static char* Prompt(EditLine* editor);
  static unsigned char CompleteCommand(EditLine* editor, int key);
  static unsigned char EndOrDelete(EditLine* editor, int key);
  static int ReadKey(EditLine* editor, wchar_t* key);

  std::vector<std::string> words_;
  std::string prompt_;
  ReadKind kind_ = ReadKind::kAnswer;
  bool failed_ = false;  ///< a read of the terminal failed: libedit ends the line as at the end
  std::string previous_ctype_;
  struct sigaction previous_actions_[std::size(kSignals)]{};
  sigset_t previous_mask_{};
  sigset_t waiting_mask_{};
  std::mbstate_t decoding_{};
  History* history_ = nullptr;
  EditLine* editor_ = nullptr;
};

LineEditor::LineEditor(std::vector<std::string> words) : words_(std::move(words)) {
  // The editor decodes keys and measures text on the screen by the character type; terminals
  // speak UTF-8. Only the character type changes: numbers are read and written as before.
  previous_ctype_ = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");

  struct sigaction on_signal {};
  on_signal.sa_handler = OnSignal;
  sigemptyset(&on_signal.sa_mask);
  sigset_t caught;
  sigemptyset(&caught);
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &on_signal, &previous_actions_[i]);
    sigaddset(&caught, kSignals[i]);
  }
  sigprocmask(SIG_BLOCK, &caught, &previous_mask_);
  waiting_mask_ = previous_mask_;
  for (int signal : kSignals) sigdelset(&waiting_mask_, signal);

  HistEvent event;
  history_ = history_init();
  if (history_ == nullptr) return;
  history(history_, &event, H_SETSIZE, 1000);
  history(history_, &event, H_SETUNIQUE, 1);

  editor_ = el_init("tarvex", stdin, stdout, stderr);
  if (editor_ == nullptr) return;
  el_set(editor_, EL_CLIENTDATA, this);
  el_set(editor_, EL_EDITOR, "emacs");
  el_set(editor_, EL_PROMPT, &LineEditor::Prompt);
  el_set(editor_, EL_HIST, history, history_);
  el_set(editor_, EL_GETCFN, &LineEditor::ReadKey);
  // The wide call keeps the two names as given; the narrow one copies them and never frees them.
  el_wset(editor_, EL_ADDFN, L"tarvex-complete", L"Complete a command word",
          &LineEditor::CompleteCommand);
  el_set(editor_, EL_BIND, "^I", "tarvex-complete", nullptr);
  el_wset(editor_, EL_ADDFN, L"tarvex-end-or-delete", L"End on an empty line, else delete",
          &LineEditor::EndOrDelete);
  el_set(editor_, EL_BIND, "^D", "tarvex-end-or-delete", nullptr);
}

LineEditor::~LineEditor() {
  if (editor_ != nullptr) el_end(editor_);
  if (history_ != nullptr) history_end(history_);
  // Unblocked while the handler is still in place, a pending Ctrl-C cannot end the process now.
  sigprocmask(SIG_SETMASK, &previous_mask_, nullptr);
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &previous_actions_[i], nullptr);
  }
  std::setlocale(LC_CTYPE, previous_ctype_.c_str());
}

ReadStatus LineEditor::ReadLine(std::string_view prompt, std::string& line, ReadKind kind) {
  prompt_ = prompt;
  kind_ = kind;
  failed_ = false;
  int count = 0;
  const char* text = el_gets(editor_, &count);
  // libedit ends the read alike for the end of the input and a failed read (-1, or what was typed
  // before it); only the key reader knows which it was.
  if (failed_) {
    line.clear();
    return ReadStatus::kFailed;
  }
  if (text != nullptr && count > 0) {
    line.assign(text, static_cast<size_t>(count));
    if (line.back() == '\n') line.pop_back();
    if (!line.empty()) {
      HistEvent event;
      history(history_, &event, H_ENTER, line.c_str());
    }
    return ReadStatus::kLine;
  }
  line.clear();
  // The read ended without a line end on the screen: what follows starts on a line of its own.
  std::fputc('\n', stdout);
  std::fflush(stdout);
  if (g_interrupted != 0) {
    g_interrupted = 0;
    return ReadStatus::kInterrupted;
  }
  // A count of 0 is Ctrl-D on an empty line; -1 is the end of the terminal's input or an error.
  if (count == 0 && kind != ReadKind::kCommand) return ReadStatus::kLine;
  return ReadStatus::kEnd;
}

LineEditor& LineEditor::Of(EditLine* editor) {
  void* self = nullptr;
  el_get(editor, EL_CLIENTDATA, &self);
  return *static_cast<LineEditor*>(self);
}

char* LineEditor::Prompt(EditLine* editor) { return Of(editor).prompt_.data(); }

unsigned char LineEditor::CompleteCommand(EditLine* editor, int) {
  LineEditor& self = Of(editor);
  if (self.kind_ != ReadKind::kCommand) return CC_ERROR;
  const LineInfo* info = el_line(editor);
  const std::string_view typed(info->buffer, static_cast<size_t>(info->cursor - info->buffer));
  const Completion completion = CompleteWord(typed, self.words_);
  if (!completion.insert.empty()) {
    return el_insertstr(editor, completion.insert.c_str()) == 0 ? CC_REFRESH : CC_ERROR;
  }
  if (completion.matches.size() == 1) return CC_NORM;
  if (completion.matches.empty()) return CC_ERROR;
  // Several words go on from here: list them under the line, then show the line again.
  std::fputc('\n', stdout);
  const char* separator = "";
  for (const std::string& word : completion.matches) {
    std::fputs(separator, stdout);
    std::fputs(word.c_str(), stdout);
    separator = "  ";
  }
  std::fputc('\n', stdout);
  std::fflush(stdout);
  return CC_REDISPLAY;
}

unsigned char LineEditor::EndOrDelete(EditLine* editor, int) {
  // libedit's own binding writes the key as "^D" before it ends the read; this one ends it
  // without a mark, so the screen shows only the prompt, as after Enter on an empty line.
  const LineInfo* info = el_line(editor);
  if (info->lastchar == info->buffer) return CC_EOF;
  if (info->cursor == info->lastchar) return CC_ERROR;
  el_cursor(editor, 1);
  el_deletestr(editor, 1);
  return CC_REFRESH;
}

int LineEditor::ReadKey(EditLine* editor, wchar_t* key) {
  LineEditor& self = Of(editor);
  for (;;) {
    if (g_interrupted != 0) {
      self.decoding_ = {};
      errno = EINTR;
      return -1;
    }
    if (g_continued != 0) {
      g_continued = 0;
      // While the program was stopped the shell had the terminal in its own mode: set the
      // editor's mode again, then draw the prompt and the line anew.
      el_set(editor, EL_PREP_TERM, 0);
      el_set(editor, EL_PREP_TERM, 1);
      el_set(editor, EL_REFRESH);
    }
    if (g_resized != 0) {
      g_resized = 0;
      el_resize(editor);
    }
    // pselect lets the signals in only while it waits, atomically, as ppoll does on Linux; unlike
    // ppoll it exists on macOS and the BSDs as well.
    fd_set input;
    FD_ZERO(&input);
    FD_SET(STDIN_FILENO, &input);
    if (pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, nullptr, &self.waiting_mask_) < 0) {
      if (errno == EINTR) continue;
      self.failed_ = true;
      return -1;
    }
    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count == 0) {
      // A terminal in the editor's raw mode has no end-of-file key: a read of nothing means its
      // other side has closed (Linux reads such a terminal as ended, and fails every other call
      // on it with EIO). That is a failed read, not the end of the input.
      termios modes{};
      if (tcgetattr(STDIN_FILENO, &modes) != 0 || (modes.c_lflag & ICANON) == 0) {
        self.failed_ = true;
        return -1;
      }
      return 0;
    }
    if (count < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      self.failed_ = true;
      return -1;
    }
    const size_t decoded = std::mbrtowc(key, &byte, 1, &self.decoding_);
    if (decoded == static_cast<size_t>(-2)) continue;  // more bytes of the character follow
    if (decoded == static_cast<size_t>(-1)) {
      self.decoding_ = {};  // not a character: dropped
      continue;
    }
    return 1;
  }
}

}  // namespace

std::unique_ptr<LineSource> OpenLineEditor(std::vector<std::string> words) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return nullptr;
  auto editor = std::make_unique<LineEditor>(std::move(words));
  if (!editor->ready()) return nullptr;
  return editor;
}
