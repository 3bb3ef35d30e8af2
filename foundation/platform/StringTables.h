#pragma once
// Texts compiled into the program and read by number: the help tags of the windows' hot
// rectangles (a short and an extended form for every number), the base names of new
// viewers and pipelines, and the pieces of the numerical code's fault reports.
// The texts are UTF-8; every help-tag text fits a length-prefixed string (at most 243
// bytes).

#include <array>

inline constexpr int kNumberOfHelpTagStrings = 332;

// The help-tag tables, indexed by help-tag number; numbers without a tag hold " ".
extern const std::array<const char*, kNumberOfHelpTagStrings> THEINTERNATIONALLANGUAGEHELPSTRINGMINIMUM;
extern const std::array<const char*, kNumberOfHelpTagStrings> THEINTERNATIONALLANGUAGEHELPSTRINGEXTENDED;

// The short text when `shortForm` is set, else the extended one. A number outside the
// tables gives " ", like a number without a tag.
const char* GetPointerToInternationalHelpTagString(int number, int shortForm);

// Base names of new windows and pipelines: 0 "Viewer", 1 "Manipulator", 2 "Basic",
// 3 "Multivar", 4 "Merger", 5 "Empty"; 6 to 8 are empty slots (null). Any other index
// gives null as well.
const char* g_str_int(int index);
// Pieces of the numerical code's fault reports (where, what), 0 to 11; 12 to 15 and any
// other index give null.
const char* g_str(int index);
