// Database files come from anywhere: any bytes must be read into a tree, with its members
// found and read, or refused cleanly, never read outside a buffer or allocate without
// bound. A member worksheet lies beside the input, so records that name it reach the
// member reader; a member that cannot be found is not located by anyone (the question
// takes its headless answer and the chooser picks nothing).
#include "FuzzInputFile.h"
#include "FuzzMemoryFile.h"

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// A small worksheet "member.qws" in the folder of the input file.
void WriteMemberBeside(const std::string& input)
{
    static const std::string path = input.substr(0, input.rfind('/') + 1) + "member.qws";
    // Removed before the input's folder is (handlers run in reverse order).
    std::atexit([] { std::remove(path.c_str()); });
    FSSpec spec;
    OSErr err = FSPathMakeFSSpec(path.c_str(), &spec);
    if (err != noErr && err != fnfErr) return;
    int ok = 0;
    BXDataSheet sheet("member", &ok);
    char leaf[] = "member.qws";
    if (!sheet.BuildFileObject(leaf, &spec) || !sheet.AppendNewVariableColumnSafeName("a")) return;
    for (int i = 0; i < 3; ++i) {
        sheet.AppendNewObjectRow("o");
        sheet.SetValue(static_cast<long>(i), "a", 1.5 * i);
    }
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    sheet.SaveVersion2_0(&state);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = (EnableModalScripting(true), AllowHeadlessAnswers(true), 1) && CreateTheGlobalFlagRecords() &&
                            CreateTheHeadlessApplicationObject();
    if (!made) return 0;
    // The tree is named after a file in the member's folder, where its members are looked
    // for; its bytes are read from a file in memory. The root, made after that file, goes
    // before it is closed.
    static const std::string path = WriteFuzzInputFile(nullptr, 0);
    if (path.empty()) return 0;
    static const bool member = (WriteMemberBeside(path), true);
    (void)member;
    const FuzzMemoryFile file(data, size);
    if (!file.RefNum()) return 0;

    FSSpec spec;
    if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return 0;
    int ok = 0;
    BXDataBaseMainContainer root("fuzz", &spec, &ok, 1);
    if (!ok || !root.MakeLiveFileObjectFromRefnum(file.RefNum())) return 0;
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    root.Read(&state);
    DisposeComRecordContents(&state);
    // A tree that was read can be counted and written out again (into memory only).
    std::string records;
    root.SaveFolderSpecsFromNode(&records);
    root.GetTotalNumberOfFilesFromNode();
    ClearModalScripts();
    AllowHeadlessAnswers(true);
    return 0;
}
