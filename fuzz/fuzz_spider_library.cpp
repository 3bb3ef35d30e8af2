// Spider definition libraries are text files the user picks: any bytes must load or be
// refused with a message, never crash, overrun or leave a half-built set. The first input
// byte picks how the clash dialog is answered (when definitions exist already) and whether
// the file is loaded over the definitions of a first load of itself; the rest is the file.
// The two line readers are fed every line too.
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "fuzz/FuzzInputFile.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool folder = [] {
        FuzzScratchFolderWithPreferences("spider", "");
        AllowHeadlessAnswers(true);
        return true;
    }();
    (void)folder;
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // The line readers, line by line.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        char name[256], proxy[256];
        double factor = 0, minimum = 0, maximum = 0;
        int kind = 0, flag = 0;
        app->ProcessStringForNameProxyAndFactor(line.data(), name, proxy, &factor);
        app->ProcessStringForDirective(line.data(), &kind, &minimum, &maximum, &flag);
        start = end + 1;
    }
    if (!app->CreateTheNamedPreferenceLists()) {
        DisposeTheHeadlessApplicationObject();
        return 0;
    }
    const std::string path = WriteFuzzInputFile(data + 1, size - 1);
    FSSpec file;
    if (!path.empty() && FSPathMakeFSSpec(path.c_str(), &file) == noErr) {
        app->DoOpenTheGeochemUserSpiderFile(&file, nullptr);
        if (mode & 1) {
            // Loaded again over its own definitions: the clash dialog, answered by the input.
            ClearModalScripts();
            if (mode & 2) ScriptModalDialog({{ModalDialogStep::kClick, 3, ""}, {ModalDialogStep::kClick, 1, ""}});
            else if (mode & 4) ScriptModalDialog({{ModalDialogStep::kClick, 6, ""}, {ModalDialogStep::kClick, 1, ""}});
            app->DoOpenTheGeochemUserSpiderFile(&file, nullptr);
            ClearModalScripts();
        }
    }
    DisposeTheHeadlessApplicationObject();
    unlink(GetErrorLogFilePath().c_str());
    return 0;
}
