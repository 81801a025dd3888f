#pragma once

/// The console's number settings: how numbers are read and written. Only these defaults are
/// reachable in the program (no option or environment variable chooses others); reading and
/// formatting take them as parameters so that the tests and the fuzz targets try other separators.
struct NumberSettings {
  char decimal_separator = '.';
  char thousands_separator = ',';  ///< '\0' writes no grouping.
  char time_separator = ':';
};
