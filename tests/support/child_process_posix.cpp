/*
 * Runs the program with fork and exec. The constructor opens a pipe or a file for each stream, the
 * child moves them to descriptors 0, 1 and 2, and the parent keeps the opposite pipe ends for Send
 * and Receive. Wait collects the exit status once and stores it, and the destructor relies on that
 * to decide whether the child must still be killed.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "support/child_process.h"
#include "support/program.h"

// A pid of -1 means that nothing was started, and a descriptor of -1 that it is closed or was
// never a pipe.
struct ChildProcess::Handles {
  pid_t pid = -1;
  std::optional<int> status;
  int input = -1;
  int output = -1;
};

namespace {

// Resetting to -1 makes a second close harmless, as when the destructor follows an explicit
// CloseInput.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& directory,
                           const std::filesystem::path& input_file,
                           const std::filesystem::path& output_file)
    : handles_(std::make_unique<Handles>()) {
  // A write to a program that has gone fails instead of ending this process.
  ::signal(SIGPIPE, SIG_IGN);
  int input[2] = {-1, -1};
  int output[2] = {-1, -1};
  if (input_file.empty() ? ::pipe2(input, O_CLOEXEC) != 0
                         : (input[0] = ::open(input_file.c_str(), O_RDONLY | O_CLOEXEC)) < 0) {
    return;
  }
  if (output_file.empty()
          ? ::pipe2(output, O_CLOEXEC) != 0
          : (output[1] =
                 ::open(output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) < 0) {
    return;
  }
  const int error =
      ::open((directory / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(input[0], 0);
    ::dup2(output[1], 1);
    ::dup2(error, 2);
    // The directory changes only after the files are open, so relative file paths resolve against
    // the parent's directory.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    ExecProgram();
    ::_exit(127);
  }
  // The parent then drops the child's ends: while it held output[1], Receive would never see the
  // end of the output.
  handles_->pid = pid;
  ::close(input[0]);
  ::close(output[1]);
  ::close(error);
  handles_->input = input[1];
  handles_->output = output[0];
}

ChildProcess::~ChildProcess() {
  CloseInput();
  CloseOutput();
  // A zero timeout still checks once, so a child that has already ended is reaped here and not
  // killed.
  if (started() && !Wait(std::chrono::milliseconds(0))) {
    ::kill(handles_->pid, SIGKILL);
    ::waitpid(handles_->pid, nullptr, 0);
  }
}

bool ChildProcess::started() const { return handles_->pid > 0; }

bool ChildProcess::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // A pipe may take only part of the bytes, so the rest goes round again.
    const ssize_t written = ::write(handles_->input, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

void ChildProcess::CloseInput() { CloseFd(handles_->input); }

bool ChildProcess::Receive(std::string& text, std::chrono::milliseconds timeout) {
  pollfd ready{handles_->output, POLLIN, 0};
  // A hangup also counts as ready; the read then returns 0, which reports the end of the output.
  if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t count = ::read(handles_->output, buffer, sizeof buffer);
  if (count <= 0) return false;
  text.append(buffer, static_cast<size_t>(count));
  return true;
}

void ChildProcess::CloseOutput() { CloseFd(handles_->output); }

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The stored status stops a second waitpid, which would fail on a child already reaped.
  while (started() && !handles_->status) {
    int status = 0;
    if (::waitpid(handles_->pid, &status, WNOHANG) == handles_->pid) {
      handles_->status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return handles_->status;
}

std::string WithNativeLineEnds(std::string_view text) { return std::string(text); }
