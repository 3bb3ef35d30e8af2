#pragma once
// Pieces shared by the readers of the worksheet file versions.
#include "foundation/records/ComRecordBetweenWindowAndData.h"

#include <cstdint>
#include <string>
#include <vector>

class FileObject;

// Reads the window-state block (page format at pageOffset, info text at infoOffset, then
// the cell selection and the two range lists) into new handles and lists of the record,
// checking every length against the file. little: the block's numbers are little-endian.
int ReadWindowStateBlock(FileObject* file, unsigned long long length, int64_t pageOffset, int64_t infoOffset,
                         int little, ComRecordBetweenWindowAndData* windowState);

// Tokens of the text formats: white space separates them, each of ",<>/" is a token of
// its own, and double-quoted text is one token. Tokens may be of any length; a zero
// byte ends the text (binary data follows a binary file's header).
std::vector<std::string> HeaderTokens(const std::string& text);
