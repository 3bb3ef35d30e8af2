// Text files come from anywhere: any bytes must give lines, tokens and pieces or a clean
// failure, never a read outside the buffers or an endless loop. The input is the whole
// file; it is read for its line ends and delimiters, line by line, token by token, and
// piece by piece with quotes, with buffers small enough that long tokens are refused.
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"

namespace {

std::string Folder()
{
    // The error log stays in the scratch folder.
    return FuzzScratchFolderWithPreferences("fileobject");
}

constexpr int kMaxCalls = 100000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::string path = Folder() + "/input.txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);

    int ok = 0;
    FileObject file(path.c_str(), &ok);
    char line[64], piece[32];
    if (file.OpenASCIIFileForRead()) {
        file.CheckFileForDelimiters(1, 1, 1, 1, 1, '|', 80);
        for (int i = 0; i < kMaxCalls && file.ReadALineAndPutInString(line, sizeof line); ++i) {
        }
        file.ErrorState();
        file.CloseFile();
    }
    if (file.OpenASCIIFileForRead()) {
        for (int i = 0; i < kMaxCalls && file.GetSubString(piece, sizeof piece); ++i) {
        }
        file.CloseFile();
    }
    for (int mode = 1; mode <= 2; ++mode) {
        if (!file.OpenASCIIFileForRead()) break;
        file.AcceptDoubleQuotesAsText(mode);
        int quoted = 0;
        for (int i = 0; i < kMaxCalls; ++i) {
            int good;
            int v = 0;
            double d = 0;
            // Mostly pieces, with the other token forms mixed in.
            switch (i % 7) {
                case 3: good = file.GetSubStringDelimitedBy(piece, sizeof piece, '#'); break;
                case 5: good = file.GetInt(&v) || file.GetDFP(&d) || file.GetStatusCode() != kFileStatusEndOfFile; break;
                case 6: good = file.GetSubStringUpToTokenAndMoveToNextLine(piece, sizeof piece, "=")
                               || file.GetStatusCode() == kFileStatusNothingButToken;
                    break;
                default: good = file.GetSubStringMain(piece, sizeof piece, ",;\t", &quoted); break;
            }
            if (!good) break;
        }
        file.CloseFile();
    }
    if (file.OpenBinaryFileForRead()) {
        long offset = 0;
        for (int i = 0; i < 64; ++i) {
            char* text = ReadAndCreateTextString(&file, &offset);
            if (!text) break;
            delete[] text;
        }
        file.CloseFile();
    }
    ::unlink(path.c_str());
    return 0;
}
