#include "support/session.h"

#include <gtest/gtest.h>

#include "support/session_transcript.h"

std::string RunSessionText(const std::string& input, NumberSettings numbers,
                           const std::filesystem::path& data_directory) {
  return SessionTranscript(input, numbers, data_directory);
}

std::string RunDialogue(const std::string& input, NumberSettings numbers,
                        const std::filesystem::path& data_directory) {
  std::string text = RunSessionText(input + "exit\n", numbers, data_directory);
  // The banner and the prompts belong to the transcript: a session without them fails here, and
  // the text comes back whole so that the comparison shows what was written instead.
  const std::string head = std::string(kBanner) + "Tarvex>";
  const std::string tail = "Tarvex>";
  if (text.size() < head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
      text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
    ADD_FAILURE() << "the session did not begin with the banner and a prompt and end at a prompt";
    return text;
  }
  return text.substr(head.size(), text.size() - head.size() - tail.size());
}
