// Worksheet files come from anywhere: any bytes must be recognised and read into a sheet
// or refused cleanly, never read outside a buffer or allocate without bound.
#include "fuzz/HeadlessAnswersPerInput.h"
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"

namespace {
std::string Folder()
{
    return FuzzScratchFolderWithPreferences("worksheet");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The question asked of delimited text takes its headless answer: nobody is there to click.
    static const int made = (EnableModalScripting(true), AllowHeadlessAnswers(true), 1) && CreateTheGlobalFlagRecords() &&
                            CreateTheHeadlessApplicationObject();
    if (!made) return 0;
    const HeadlessAnswersPerInput answers;
    const std::string path = Folder() + "/input.qws";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);

    FSSpec spec;
    if (FSPathMakeFSSpec(path.c_str(), &spec) != 0) return 0;
    int ok = 0;
    BXDataSheet sheet("fuzz", &ok);
    char leaf[] = "input.qws";
    if (!sheet.BuildFileObject(leaf, &spec)) return 0;
    ComRecordBetweenWindowAndData state;
    sheet.Read(&state);
    DisposeComRecordContents(&state);
    return 0;
}
