#include "regulator/data_directory.h"

#include <cstdio>
#include <memory>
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
  // The C library's streams, because they tell a read error from the end of the file on every
  // platform: libc++'s file streams (macOS, WebAssembly) take a failed read for the end.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenForReading(path), std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.append(buffer, count);
    // The size on disk is not trusted: a file may grow while it is read.
    if (bytes.size() > max_size) return std::nullopt;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}
