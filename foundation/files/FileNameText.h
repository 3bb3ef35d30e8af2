#pragma once
// The name of a file reference (FSSpec) as UTF-8 text.
struct FSSpec;

// out becomes "untitled", then the file's name in UTF-8, cut at a character boundary
// to fit size bytes with its NUL. 1 on success, 0 on failure; a null file gives 0 and
// leaves out untouched.
int FillInFileNameAsUTF8(FSSpec* file, char* out, long size);
