#pragma once

// What the regulator's dialogue writes, letter for letter, misspellings and doubled blanks
// included: its opening question, the file picker, the settings-file messages and its questions.

inline constexpr char kQuestion[] =
    "Load settings for LM317(y for yes, n for no, f from a file, or x for exit):";
inline constexpr char kPickHeading[] = "Files ending with .vrg in tarvex.dir :\n";
inline constexpr char kPickPrompt[] = "Enter number  or  -1 to cancel: ";
inline constexpr char kNotFound[] = "File  not found\n";
inline constexpr char kIncomplete[] =
    "File is missing some  variables. It needs a Vref, dvMin and a dvMax variable\n";
inline constexpr char kAskMin[] =
    "Enter Differnetial Min(or just press enter for no differnetial voltage):";
inline constexpr char kAskMax[] = "Enter Differnetial Voltage Max:";
inline constexpr char kResistors[] = "R1:Leave one answer blank\nVoltage Out:R2:";
