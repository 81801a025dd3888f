/*
 * Forwards to the POSIX read and write, which leave the reason for a failure in errno.
 */
#include <unistd.h>

#include <cerrno>

#include "console/descriptor_io.h"

long ReadDescriptor(int descriptor, char* data, unsigned size) {
  return static_cast<long>(::read(descriptor, data, size));
}

long WriteDescriptor(int descriptor, const char* data, unsigned size) {
  return static_cast<long>(::write(descriptor, data, size));
}

// Call this before anything else can change errno.
std::error_code LastDescriptorError() { return {errno, std::generic_category()}; }
