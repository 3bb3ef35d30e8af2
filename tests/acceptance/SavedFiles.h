#pragma once
// Small readers of the files the application writes during a walk, independent of the
// application's own code, so that what the walk checks is what is on disk:
// - the worksheet file ("<FileFormat>BX_WS_MAC_2004</FileFormat>"): big-endian; at 39 the
//   variable count n and the object count m (32 bits each); at 413 four tables of 64-bit
//   offsets (n data packets, n name packets, n description packets, m object packets). A
//   name packet is a 32-bit length and the name; a description packet a 32-bit length, the
//   main type code and the storage kind (0 numbers, 2 text) first; a data packet a 32-bit
//   block length and the block: a 32-bit count, then 64-bit doubles, or texts each with a
//   16-bit length. Every offset and length is checked against the file's size.
// - the tagged block file of viewers: whole when it starts with "<FileFormat>" and ends
//   with its eight 0xFF bytes;
// - PNG: the width and height of the IHDR chunk;
// - PDF: the page count and page size, read through poppler.
#include <string>
#include <vector>

struct WorksheetColumn {
    std::string name;
    int mainType = -1;   // 0 number ... 11 text
    int storage = -1;    // 0 numbers, 2 text
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

bool ReadWorksheetFile(const std::string& path, std::vector<WorksheetColumn>* columns, std::string* error);
bool BlockFileIsWhole(const std::string& path, std::string* error);
bool ReadPNGSize(const std::string& path, int* width, int* height, std::string* error);
// Page count and the size in points of the first page.
bool ReadPDFPages(const std::string& path, int* pages, double* width, double* height, std::string* error);

// The file's size, or -1 when it does not exist.
long long FileSize(const std::string& path);
// Seconds since the epoch (with fractions) of the last change of the file; -1 when missing.
double FileChangeTime(const std::string& path);
