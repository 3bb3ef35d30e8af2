#pragma once
// A line-by-line aid for turning fixed-form Fortran into C-like text: comments become "//"
// comments, labels identifiers (10 becomes L10), operators, keywords, intrinsic functions
// and double-precision constants their C forms, single-letter subscripts brackets, and
// statements end with ";". The result still needs editing by hand.
#include "platform/files/Files.h"

#include <string>

// Translates one statement line (its first column blank, no line end). Lines of any
// length are safe: the text grows as the rules insert.
void ProcessTheFortranString(std::string* line);

// Translates the source file into "C_Output.cpp" in the source's folder, written whole
// (an older output stays as it was when the source cannot be read or the write fails).
// The name is not used. noErr or the failure's code.
OSErr ProcessTheFortranFileAndTranslateToC(const char* name, const FSSpec* source);
