#pragma once

/// The console's number settings: how numbers are read and written.
struct NumberSettings {
  char decimal_separator = '.';
  char thousands_separator = ',';  ///< '\0' writes no grouping.
  char time_separator = ':';
};
