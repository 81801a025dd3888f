#include "regulator/data_directory.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "regulator/file_name.h"

void CreateDataDirectory(const std::filesystem::path& directory) {
  std::error_code ignored;
  std::filesystem::create_directory(directory, ignored);
}

std::vector<std::string> ListEntriesEndingWith(const std::filesystem::path& directory,
                                               std::string_view extension) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(directory, error);
  const std::filesystem::directory_iterator end;
  while (!error && it != end) {
    std::string name = Utf8FileName(it->path().filename());
    if (name.ends_with(extension)) names.push_back(std::move(name));
    it.increment(error);
  }
  return names;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t max_size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
    // The size on disk is not trusted: a file may grow while it is read.
    if (bytes.size() > max_size) return std::nullopt;
  }
  // The loop ends at end of file (eof) or on a read error (bad).
  if (in.bad() || !in.eof()) return std::nullopt;
  return bytes;
}
