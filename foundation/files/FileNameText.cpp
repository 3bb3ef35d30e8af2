/*
 * Turns the length-prefixed name in an FSSpec into NUL-terminated UTF-8, writing the fallback
 * first so that an empty or invalid name still leaves readable text behind.
 */
#include "foundation/files/FileNameText.h"

#include "foundation/text/CoreText.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Files.h"

#include <string>

int FillInFileNameAsUTF8(FSSpec* file, char* out, long size)
{
    if (!file || !out || size <= 0) return 0;
    CopyTextWithinSize(out, static_cast<size_t>(size), "untitled");
    std::string name(reinterpret_cast<const char*>(file->name) + 1, file->name[0]);
    if (name.empty() || !IsValidUTF8(name)) return 0;
    CopyTextWithinSize(out, static_cast<size_t>(size), name.c_str());
    return 1;
}
