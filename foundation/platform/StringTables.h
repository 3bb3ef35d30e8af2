#pragma once
// Texts compiled into the program and read by number: the help tags of the windows' hot
// rectangles (a short and an extended form for every number), the base names of new
// viewers and pipelines, and the pieces of the numerical code's fault reports.
// The texts are UTF-8; every help-tag text fits a length-prefixed string (at most 243
// bytes).

#include <array>

#include "platform/core/HelpContent.h"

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

// Help-tag contents for a number: the minimum content gets the short text and the
// maximum content the extended text, both as length-prefixed strings. A number without
// a tag (or outside the tables) gives a single blank. Return 1.
int FillInTheHelpTagContents(int number, HMHelpContent* minimum, HMHelpContent* maximum);
// The same into the two contents of a record; the record's other fields are untouched.
int FillInTheHelpTagContentRecord(int number, HMHelpContentRec* record);
// Both contents refer to the given string object (not retained: the caller keeps it).
int FillInTheHelpTagContentsWithCFString(CFStringRef text, HMHelpContent* minimum, HMHelpContent* maximum);
int FillInTheHelpTagContentRecordWithCFString(CFStringRef text, HMHelpContentRec* record);
