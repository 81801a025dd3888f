/*
 * Bytes move in blocks between a descriptor and a 64 KiB array, with the stream's get or put
 * pointers marking what is still unread or unwritten. Input is refilled once the get pointers
 * meet. Output leaves through WriteBuffered alone, reached from overflow when the block is full
 * and from sync on a flush. A call interrupted by a signal (EINTR) is repeated in both directions.
 */
#include "console/descriptor_buffers.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "console/descriptor_io.h"
#include "console/stream_failure.h"

StandardInputBuffer::int_type StandardInputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  long count;
  do {
    count = ReadDescriptor(descriptor_, buffer_.data(), static_cast<unsigned>(buffer_.size()));
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw StreamFailure("cannot read input", LastDescriptorError());
  if (count == 0) return traits_type::eof();
  // Only the bytes just read are exposed: after a 5-byte read, asking for a sixth character comes
  // back here.
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}

StandardOutputBuffer::StandardOutputBuffer(int descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
  // Emptying the block first makes room for c; an eof argument only flushes.
  WriteBuffered();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize StandardOutputBuffer::xsputn(const char* text, std::streamsize count) {
  // A text that fits what is left of the block, as nearly every one does, is one copy.
  if (count <= epptr() - pptr()) {
    std::memcpy(pptr(), text, static_cast<size_t>(count));
    pbump(static_cast<int>(count));
    return count;
  }
  return std::streambuf::xsputn(text, count);
}

int StandardOutputBuffer::sync() {
  WriteBuffered();
  return 0;
}

void StandardOutputBuffer::WriteBuffered() {
  const char* next = pbase();
  while (next < pptr()) {
    const long count = WriteDescriptor(descriptor_, next, static_cast<unsigned>(pptr() - next));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // The output is broken: the rest is dropped, and the buffer is left empty and usable.
      const std::error_code reason =
          count < 0 ? LastDescriptorError() : make_error_code(std::errc::io_error);
      // Without this reset before the throw, the next flush would send the failed bytes again.
      setp(buffer_.data(), buffer_.data() + buffer_.size());
      throw StreamFailure("cannot write output", reason);
    }
    // A write may take less than it was offered: with 60 of 100 bytes gone, the next round sends
    // 40.
    next += count;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}
