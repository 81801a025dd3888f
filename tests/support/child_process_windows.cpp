// Starts the program with CreateProcessW: Windows has no fork and no exec.
#include <windows.h>

#include <thread>

#include "program_command.h"
#include "support/child_process.h"

// A null process means that the start failed; input and output stay null when a file takes the
// place of the pipe.
struct ChildProcess::Handles {
  HANDLE process = nullptr;
  HANDLE input = nullptr;
  HANDLE output = nullptr;
  std::optional<int> status;
};

namespace {

// Both values mean "no handle" here: CreateFileW fails with INVALID_HANDLE_VALUE, while unused
// members are null.
void CloseIfOpen(HANDLE& handle) {
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  handle = nullptr;
}

/// A file handle that the started program inherits.
HANDLE OpenInheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

/// A pipe whose one end (the program's) is inherited and whose other end stays here.
bool OpenPipe(HANDLE& read_end, HANDLE& write_end, bool program_reads) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  if (!CreatePipe(&read_end, &write_end, &inherit, 0)) return false;
  // CreatePipe made both ends inheritable. If the program inherited the writing end of its own
  // input, it would never see that input end after CloseInput.
  return SetHandleInformation(program_reads ? write_end : read_end, HANDLE_FLAG_INHERIT, 0) != 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& directory,
                           const std::filesystem::path& input_file,
                           const std::filesystem::path& output_file)
    : handles_(std::make_unique<Handles>()) {
  HANDLE child_input = nullptr;
  HANDLE child_output = nullptr;
  HANDLE child_error = OpenInheritable(directory / "stderr.txt", GENERIC_WRITE, CREATE_ALWAYS);
  // Short-circuiting leaves the output unopened when the input fails; its handle then stays null
  // and the cleanup below skips it.
  const bool plumbed =
      (input_file.empty()
           ? OpenPipe(child_input, handles_->input, true)
           : (child_input = OpenInheritable(input_file, GENERIC_READ, OPEN_EXISTING)) !=
                 INVALID_HANDLE_VALUE) &&
      (output_file.empty()
           ? OpenPipe(handles_->output, child_output, false)
           : (child_output = OpenInheritable(output_file, GENERIC_WRITE, CREATE_ALWAYS)) !=
                 INVALID_HANDLE_VALUE);
  if (plumbed && child_error != INVALID_HANDLE_VALUE) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = child_input;
    startup.hStdOutput = child_output;
    startup.hStdError = child_error;
    // The path is made absolute because the program starts in another directory, and quoted so
    // that a path with spaces stays one argument.
    const std::filesystem::path absolute = std::filesystem::absolute(kProgramCommand[0]);
    std::wstring command_line = L"\"" + absolute.native() + L"\"";
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, hence the mutable data(). Handle inheritance
    // must be TRUE for the three standard handles to reach the program.
    if (CreateProcessW(absolute.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       directory.c_str(), &startup, &started)) {
      CloseHandle(started.hThread);
      handles_->process = started.hProcess;
    }
  }
  // These copies are closed whether or not the start worked. An open child_output here would keep
  // the pipe alive after the program ends, and Receive could not detect the end.
  CloseIfOpen(child_input);
  CloseIfOpen(child_output);
  CloseIfOpen(child_error);
}

ChildProcess::~ChildProcess() {
  // Closing the pipes comes first, so that a program waiting for input sees its end before it is
  // checked and, if still running, terminated.
  CloseInput();
  CloseOutput();
  if (started() && !Wait(std::chrono::milliseconds(0))) {
    TerminateProcess(handles_->process, 1);
    // TerminateProcess only requests the end; waiting makes sure the program is gone before its
    // handle is closed.
    WaitForSingleObject(handles_->process, INFINITE);
  }
  CloseIfOpen(handles_->process);
}

bool ChildProcess::started() const { return handles_->process != nullptr; }

bool ChildProcess::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // Each write offers at most 64 KiB, which also keeps the size within a DWORD: 150000 bytes go
    // as 65536, 65536 and 18928 when each write is taken whole.
    const DWORD count = bytes.size() > 65536 ? 65536 : static_cast<DWORD>(bytes.size());
    if (!WriteFile(handles_->input, bytes.data(), count, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

void ChildProcess::CloseInput() { CloseIfOpen(handles_->input); }

bool ChildProcess::Receive(std::string& text, std::chrono::milliseconds timeout) {
  // An anonymous pipe cannot be waited on: look into it until something is there.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    DWORD available = 0;
    // Peeking fails once the program's end is closed and the pipe is drained, so output left
    // behind by an ended program is still delivered first.
    if (!PeekNamedPipe(handles_->output, nullptr, 0, nullptr, &available, nullptr)) return false;
    if (available > 0) break;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  char buffer[4096];
  DWORD count = 0;
  // Bytes are known to be there, so this read does not block; it takes at most 4096, and the
  // remainder waits for the next call.
  if (!ReadFile(handles_->output, buffer, sizeof buffer, &count, nullptr) || count == 0) {
    return false;
  }
  text.append(buffer, count);
  return true;
}

void ChildProcess::CloseOutput() { CloseIfOpen(handles_->output); }

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  // Once stored, the status is returned without another wait. A timeout of 0 only tests whether
  // the program has ended.
  if (started() && !handles_->status &&
      WaitForSingleObject(handles_->process, static_cast<DWORD>(timeout.count())) ==
          WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(handles_->process, &code);
    // Codes above the int range turn negative: 0xC0000005 becomes -1073741819.
    handles_->status = static_cast<int>(code);
  }
  return handles_->status;
}

std::string WithNativeLineEnds(std::string_view text) {
  std::string native;
  // Leaves room for one line end in 16 characters, 170 for a text of 160; more line ends just make
  // the string grow.
  native.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    // Every LF gains a CR, even one that already follows a CR: "a\r\n" becomes "a\r\r\n".
    if (c == '\n') native += '\r';
    native += c;
  }
  return native;
}
