#include "console/descriptor_buffers.h"

#include <cerrno>
#include <system_error>

#include "console/stream_failure.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// The system's own read and write: the standard library has no read that returns what a
// terminal or pipe has so far, and its streams do not say why a read or write failed.
long ReadSome(int descriptor, char* data, unsigned size) {
#ifdef _WIN32
  return _read(descriptor, data, size);
#else
  return static_cast<long>(::read(descriptor, data, size));
#endif
}

long WriteSome(int descriptor, const char* data, unsigned size) {
#ifdef _WIN32
  return _write(descriptor, data, size);
#else
  return static_cast<long>(::write(descriptor, data, size));
#endif
}

std::error_code LastError() {
#ifdef _WIN32
  // The C runtime's errno for a pipe whose reader has gone is not EPIPE everywhere (EINVAL under
  // Wine); the system's own code says it plainly.
  const DWORD code = GetLastError();
  if (code == ERROR_BROKEN_PIPE || code == ERROR_NO_DATA) {
    return make_error_code(std::errc::broken_pipe);
  }
#endif
  return {errno, std::generic_category()};
}

}  // namespace

StandardInputBuffer::int_type StandardInputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  long count;
  do {
    count = ReadSome(descriptor_, buffer_.data(), static_cast<unsigned>(buffer_.size()));
  } while (count < 0 && errno == EINTR);
  if (count < 0) throw StreamFailure("cannot read input", LastError());
  if (count == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}

StandardOutputBuffer::StandardOutputBuffer(int descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
  WriteBuffered();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int StandardOutputBuffer::sync() {
  WriteBuffered();
  return 0;
}

void StandardOutputBuffer::WriteBuffered() {
  const char* next = pbase();
  while (next < pptr()) {
    const long count = WriteSome(descriptor_, next, static_cast<unsigned>(pptr() - next));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // The output is broken: the rest is dropped, and the buffer is left empty and usable.
      const std::error_code reason = count < 0 ? LastError() : make_error_code(std::errc::io_error);
      setp(buffer_.data(), buffer_.data() + buffer_.size());
      throw StreamFailure("cannot write output", reason);
    }
    next += count;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}
