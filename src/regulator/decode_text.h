#pragma once

#include <string>
#include <string_view>

/// The text of a file read whole: a UTF-8 byte-order mark is dropped, UTF-16 (LE or BE, chosen
/// by its mark) is decoded to UTF-8, and bytes without a mark are taken as they are. A lone
/// surrogate becomes U+FFFD and an odd final byte of UTF-16 is dropped, so that no byte of a
/// non-ASCII character can ever read as an ASCII one.
std::string DecodeText(std::string_view bytes);
