#pragma once
// The number of pages of a PDF file, read through poppler, for tests that print or export
// into PDF files; -1 when the file is missing or is no PDF poppler reads.
int PDFFilePageCount(const char* path);
// The size in points of page `index` (from 0) of a PDF file; 0 when there is no such page.
int PDFFilePageSize(const char* path, int index, double* width, double* height);
