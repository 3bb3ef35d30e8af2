#pragma once
// The global project data set the basin targets read their inputs over: written from the
// target's text into its scratch folder and read as a user's project reads its global file.
// A data set that does not read whole stays as far as it read (the inputs then meet a
// thinner one, which they must survive too).
#include <cstddef>
#include <cstdio>
#include <string>

#include "basin/data/GlobalObjectDataBase.h"
#include "foundation/files/FileObject.h"
#include "fuzz/FuzzScratchFolder.h"

// A new data set (owned by the caller, who keeps it for the whole run) of the text (without
// its terminating NUL); `purpose` names the scratch folder.
template <size_t N>
GlobalObjectDataBase* ReadFuzzGlobalData(const char* purpose, const char (&text)[N])
{
    const size_t length = N - 1;
    const std::string path = FuzzScratchFolder(purpose) + "/global.txt";
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text, 1, length, out);
        std::fclose(out);
    }
    int ok = 0;
    auto* db = new GlobalObjectDataBase("Fuzz", &ok);
    FileObject file(path.c_str(), &ok);
    if (ok && file.OpenASCIIFileForRead() == 1) {
        db->ReadInTheEndMemberDataBase(&file);
        file.CloseFile();
    }
    return db;
}
