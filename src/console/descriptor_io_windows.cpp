#include <io.h>
#include <windows.h>

#include <cerrno>

#include "console/descriptor_io.h"

long ReadDescriptor(int descriptor, char* data, unsigned size) {
  return _read(descriptor, data, size);
}

long WriteDescriptor(int descriptor, const char* data, unsigned size) {
  return _write(descriptor, data, size);
}

std::error_code LastDescriptorError() {
  // The C runtime's errno for a pipe whose reader has gone is not EPIPE everywhere (EINVAL under
  // Wine); the system's own code says it plainly.
  const DWORD code = GetLastError();
  if (code == ERROR_BROKEN_PIPE || code == ERROR_NO_DATA) {
    return make_error_code(std::errc::broken_pipe);
  }
  return {errno, std::generic_category()};
}
