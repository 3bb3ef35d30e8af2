#pragma once
// A worksheet file's reader alone: a file of one of the worksheet formats (the tagged ones:
// "BX_WS_MAC_0002", "BX_WS_MAC_1003", "BX_WS_MAC_1004", "BX_WS_MAC_1504", "BX_WS_MAC_2004",
// "BX_WS_MAC_2504", "OldCoreSys", "SimpleCoreMatrix") read into a sheet's columns, rows and
// settings and the window-state record a worksheet window is then made from. It shows no
// progress and asks nothing: text without a tag is for the delimited reader.
//
// The sheet must be new (no columns, no rows). Every length, count and offset is checked
// against the file before it is used; 1 when read, else 0 with `error` saying what was wrong.
#include "foundation/records/ComRecordBetweenWindowAndData.h"

#include <cstddef>
#include <string>

class BXDataSheet;

int ReadWorksheetFileRecords(const char* path, BXDataSheet* sheet, ComRecordBetweenWindowAndData* state,
                             std::string* error);

// The same reader over bytes already in memory (a file's whole contents), with the same
// answers and messages; the sheet is left with no file.
int ReadWorksheetBytesRecords(const void* bytes, size_t size, BXDataSheet* sheet, ComRecordBetweenWindowAndData* state,
                              std::string* error);
