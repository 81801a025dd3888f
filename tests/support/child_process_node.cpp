// Under Node a WebAssembly test cannot read a child's pipes while it runs: Node delivers them on
// its event loop, which waits until the test returns. So the program runs whole, with Node's
// spawnSync, once its input is complete: a conversation with it (answering a prompt once it
// shows) is not possible here, and the tests that need one skip.
#include <emscripten.h>

#include "program_command.h"
#include "support/child_process.h"

struct ChildProcess::Handles {
  std::filesystem::path directory;
  std::filesystem::path input_file;
  std::filesystem::path output_file;
  std::string input;
  std::string output;
  std::size_t received = 0;
  std::optional<int> status;
};

namespace {

// Runs the program (Node and its script) in `directory` on the input file or text given, to the output file or into
// Module.childOutput; its standard error goes to stderr.txt. Returns its exit status, -1 when a
// signal ended it.
// clang-format off
EM_JS(int, RunProgramToEnd, (const char* node, const char* program, const char* directory,
                             const char* input_file, const char* input, std::size_t input_size,
                             const char* output_file), {
  const fs = require('fs');
  const path = require('path');
  const dir = UTF8ToString(directory);
  const inputPath = UTF8ToString(input_file);
  const outputPath = UTF8ToString(output_file);
  const error = fs.openSync(path.join(dir, 'stderr.txt'), 'w');
  const options = {cwd: dir, maxBuffer: 1 << 30};
  const opened = [error];
  let stdin = 'pipe';
  if (inputPath) {
    stdin = fs.openSync(inputPath, 'r');
    opened.push(stdin);
  } else {
    options.input = Buffer.from(HEAPU8.subarray(input, input + input_size));
  }
  let stdout = 'pipe';
  if (outputPath) {
    stdout = fs.openSync(outputPath, 'w');
    opened.push(stdout);
  }
  options.stdio = [stdin, stdout, error];
  const result = require('child_process').spawnSync(UTF8ToString(node), [UTF8ToString(program)],
                                                    options);
  opened.forEach((fd) => fs.closeSync(fd));
  Module.childOutput = result.stdout ? result.stdout : Buffer.alloc(0);
  return result.status === null ? -1 : result.status;
});

EM_JS(std::size_t, ChildOutputSize, (), { return Module.childOutput.length; });

EM_JS(void, TakeChildOutput, (char* data), {
  HEAPU8.set(Module.childOutput, data);
  Module.childOutput = null;
});
// clang-format on

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& directory,
                           const std::filesystem::path& input_file,
                           const std::filesystem::path& output_file)
    : handles_(std::make_unique<Handles>()) {
  handles_->directory = directory;
  handles_->input_file = input_file;
  handles_->output_file = output_file;
  // The input of a file is complete already.
  if (!input_file.empty()) CloseInput();
}

ChildProcess::~ChildProcess() = default;

bool ChildProcess::started() const { return true; }

bool ChildProcess::Send(std::string_view bytes) {
  if (handles_->status) return false;
  handles_->input.append(bytes);
  return true;
}

void ChildProcess::CloseInput() {
  if (handles_->status) return;
  const std::string& input = handles_->input;
  handles_->status =
      RunProgramToEnd(kProgramCommand[0], kProgramCommand[1], handles_->directory.c_str(), handles_->input_file.c_str(), input.data(),
                      input.size(), handles_->output_file.c_str());
  handles_->output.resize(ChildOutputSize());
  TakeChildOutput(handles_->output.data());
}

bool ChildProcess::Receive(std::string& text, std::chrono::milliseconds) {
  if (!handles_->status || handles_->received == handles_->output.size()) return false;
  text.append(handles_->output, handles_->received);
  handles_->received = handles_->output.size();
  return true;
}

void ChildProcess::CloseOutput() {}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds) {
  CloseInput();
  return handles_->status;
}

std::string WithNativeLineEnds(std::string_view text) { return std::string(text); }
