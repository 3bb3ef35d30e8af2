// The open-documents path takes files from anywhere: a list of generated files (short,
// tagged, untagged, huge, unreadable, named twice) with any Finder type must each be
// recognised, opened or refused with nothing left behind, whatever their bytes.
//
// Input layout: one byte with the number of files (1 to 6); then per file a shape byte,
// a type byte, a tag byte and a length byte, followed by that many content bytes (fewer
// when the input ends). The rest of the input is ignored.
//
// The windows an input opened are closed without saving when it ends, as quitting without
// questions closes them: every input finds the application as the first one did, with no
// document of an earlier input holding a name it uses, and ends with what it made freed.
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/application/GlobalApplicationClass.h"
#include "app/application/HeadlessApplication.h"
#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"

namespace {

std::string Folder()
{
    return FuzzScratchFolderWithPreferences("open");
}

const OSType kTypes[] = {'TEXT', 'BXSS', 'BXDB', 'BXGT', 'BXVT', 'BXVS', 'XLS3', 'XLS4',
                         'XLS ', 'BINA', 'XLS5', 'XLS8', 'abcd', 0};
const char* const kTags[] = {"<FileFormat>BX_WS_MAC_2004", "<FileFormat>BX_WS_MAC_2504",
                             "<FileFormat>BX_WS_MAC_1004", "<FileFormat>BX_BX_MAC_0008",
                             "<FileFormat>BX_BX_MAC_2008", "<FileFormat>BX_PA",
                             "<FileFormat>", "%PDF-"};

// Shapes of a generated file.
enum Shape { kUntagged, kTagged, kShortTag, kHuge, kUnreadable, kDuplicate, kShapes };

bool WriteBytes(const std::string& path, const std::string& bytes, bool huge)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // A huge file is sparse: its length is large, its blocks are not. Four megabytes pass
    // every buffer a reader keeps; a reader may still read and decode tables as long as the
    // file can hold them, which at 64 MB cost the fuzzer's instrumented build seconds a file.
    if (ok && huge) ok = ::ftruncate(::fileno(out), 4L * 1024 * 1024) == 0;
    return std::fclose(out) == 0 && ok;
}

// Closes every document window without saving and puts the quit's flags back, so the next
// input opens its files into an application that is not quitting. The files that waited for
// the import chooser the input left open wait no more, as in a quit: they were queued for a
// session that has ended, and the queue would grow with every input.
void CloseTheInputsWindows()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    const int32_t sleepTime = TheGlobalSleepTime;
    app->CloseEveryWindowWithoutSaving();
    app->GetTheFilesWaitingForImport().clear();
    app->QuitInProgress(0);
    app->SetQuitWithoutSaveInProgress(0);
    gQuit = 0;
    TheGlobalSleepTime = sleepTime;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = (Folder(), EnableModalScripting(true), AllowHeadlessAnswers(true), 1) &&
                            CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made || size == 0) return 0;
    size_t at = 0;
    const int count = 1 + data[at++] % 6;
    std::vector<std::string> paths;
    std::vector<OSType> types;
    std::vector<uint8_t> imports;
    for (int i = 0; i < count && at + 4 <= size; ++i) {
        const int shape = data[at] % kShapes;
        const OSType type = kTypes[data[at + 1] % (sizeof kTypes / sizeof kTypes[0])];
        const uint8_t import = data[at + 1] & 0x80 ? 1 : 0;
        const char* tag = kTags[data[at + 2] % (sizeof kTags / sizeof kTags[0])];
        size_t length = data[at + 3];
        at += 4;
        if (length > size - at) length = size - at;
        std::string content(reinterpret_cast<const char*>(data + at), length);
        at += length;

        std::string path = Folder() + "/file" + std::to_string(i);
        if (shape == kDuplicate && !paths.empty()) {
            path = paths.back();
        } else if (shape == kUnreadable) {
            // A folder where a file is expected, and a name that leads nowhere.
            ::mkdir(path.c_str(), 0700);
            if (i % 2) path += "/missing";
        } else {
            std::string bytes = content;
            if (shape == kTagged || shape == kHuge) bytes = tag + content;
            if (shape == kShortTag) bytes = std::string(tag).substr(0, length % 12);
            if (!WriteBytes(path, bytes, shape == kHuge)) continue;
            FSSpec spec;
            if (FSPathMakeFSSpec(path.c_str(), &spec) == noErr) {
                FInfo info = {};
                info.fdType = type;
                info.fdCreator = 'BXq2';
                FSpSetFInfo(&spec, &info);
            }
        }
        paths.push_back(path);
        types.push_back(type);
        imports.push_back(import);
    }

    // Each file straight to the opener, with its type and mode as given.
    for (size_t i = 0; i < paths.size(); ++i) {
        FSSpec spec;
        if (FSPathMakeFSSpec(paths[i].c_str(), &spec) != noErr && access(paths[i].c_str(), F_OK) == 0) continue;
        FInfo info = {};
        info.fdType = types[i];
        gImportInProgress = imports[i];
        DoOpenBXFile(&spec, &info);
        if (gImportInProgress != 0) std::abort();
    }

    // The whole list as the open-documents event.
    AppleEvent event;
    AEInitializeDesc(&event);
    if (AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, nullptr, kAutoGenerateReturnID, kAnyTransactionID,
                           &event) == noErr) {
        AEDescList list;
        AEInitializeDesc(&list);
        if (AECreateList(nullptr, 0, false, &list) == noErr) {
            for (const std::string& p : paths) AEPutPtr(&list, 0, typeFileURL, p.data(), p.size());
            AEPutParamDesc(&event, keyDirectObject, &list);
            AEDisposeDesc(&list);
        }
        MyHandleODOC(&event, nullptr, 0);
        AEDisposeDesc(&event);
    }

    CloseTheInputsWindows();
    // A file goes; what is no file (a folder the input made where a file was expected) is
    // taken away as a folder.
    for (const std::string& p : paths)
        if (::unlink(p.c_str()) != 0) ::rmdir(p.c_str());
    ClearModalScripts();
    AllowHeadlessAnswers(true);
    return 0;
}
