// The older stored form of result tables ("<Table  1.5>" ... "<Table  END>"): any bytes
// must give a table or a clean refusal, every count and text length checked against the
// bytes left. The input is one file read at offset 0 into an empty table.
#include "fuzz/FuzzInputFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::unique_ptr<FileObject> file = FuzzInputOpenedForBinaryRead(data, size);
    if (!file) return 0;
    int ok = 0;
    long offset = 0;
    BXTableObjects table(&ok);
    const int read = table.ReadTable(file.get(), &offset);
    file->CloseFile();
    if (!read) return 0;
    std::unique_ptr<BXTableObjects> clone(table.CreateClone());
    table.SelectAll();
    if (Handle text = table.BuildTextHandleForExternalScrapScrap()) DisposeHandle(text);
    longPoint cell;
    table.ClickinExistingCell(5, 5, &cell);
    return 0;
}
