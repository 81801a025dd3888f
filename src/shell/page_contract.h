#pragma once

#include <filesystem>
#include <string>

/// What the web page takes from the program instead of keeping copies of its own, as one JSON
/// text: the name of every kind of read (ReadKindName), the data directory's name and the largest
/// settings file the program reads, in bytes:
///   {"readKinds":["command","quantity",...],"dataDirectory":"tarvex.dir",
///    "maxSettingsFileSize":1048576}
std::string PageContractJson(const std::filesystem::path& data_directory);
