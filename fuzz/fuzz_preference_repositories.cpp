// The three repositories of the Preferences folder (day and month name sets, the glyphs of
// the Unicode markers, the colour themes) are block files anyone may have changed: any
// bytes must read or be refused cleanly, and what was read must save again. The first
// input byte picks the repository, the rest is its contents.
#include "fuzz/FuzzScratchFolder.h"
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/themes/ColorThemes.h"
#include "foundation/collections/NamedObjectList.h"

namespace {

const char* const kRepositories[] = {prefs_files::kDateTimeRepositoryFile, prefs_files::kUnicodeSymbolFile,
                                     prefs_files::kColorThemesRepository};

void PutRepositoryFile(const std::string& path, const uint8_t* data, size_t size)
{
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
}

// With QUOREL_FUZZ_SEED_OUT set, the three repositories as the application writes them
// (two name sets, the factory glyphs, two themes) go there as seeds, with their selector.
void WriteTheSeeds()
{
    const char* seeds = std::getenv("QUOREL_FUZZ_SEED_OUT");
    if (!seeds || !CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) return;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    app->CopyTheDateTimeRepositoryIntoTheFormatter();
    auto* german = new SearchableBxNamedObjectList;
    int ok = 0;
    for (const char* text : {"Sonntag", "Montag", "Dienstag"}) german->Insert(text, &ok);
    app->GetTheDateTimeRepository()->Insert("Kurz", german, &ok);
    static_cast<void>(app->SaveTheDateTimeRepository());  // a refused save is one of the outcomes
    app->SetupTheSymbols();
    app->SaveTheUnicodeSymbolRepository();
    ViewerColorThemeRecord theme;
    app->InitThisColorThemeRecord(&theme);
    app->TakeACopyAndStoreNewColorTheme(&theme, const_cast<char*>("Paper"));
    theme.backgroundPictureID = 1;
    app->TakeACopyAndStoreNewColorTheme(&theme, const_cast<char*>(""));
    app->SaveTheNewColorThemes();
    for (size_t i = 0; i < 3; ++i) {
        std::vector<uint8_t> bytes;
        prefs_files::ReadWholeFile(app->PreferenceFilePath(kRepositories[i]), &bytes);
        bytes.insert(bytes.begin(), (uint8_t)i);
        PutRepositoryFile(std::string(seeds) + "/repository-" + std::to_string(i), bytes.data(), bytes.size());
    }
    DisposeTheHeadlessApplicationObject();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool folder = [] {
        FuzzScratchFolderWithPreferences("repositories", "");
        WriteTheSeeds();
        return true;
    }();
    (void)folder;
    if (size == 0) return 0;
    if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    const size_t which = data[0] % 3;
    // The themes' folder is made by the first open of the repository.
    if (which == 2) app->SaveTheNewColorThemes();
    const std::string path = app->PreferenceFilePath(kRepositories[which]);
    PutRepositoryFile(path, data + 1, size - 1);
    switch (which) {
    case 0:
        app->CopyTheDateTimeRepositoryIntoTheFormatter();
        static_cast<void>(app->SaveTheDateTimeRepository());
        break;
    case 1:
        app->SetupTheSymbols();
        app->SaveTheUnicodeSymbolRepository();
        break;
    default:
        app->ReadTheNewColorThemes();
        for (int i = 0; i < app->GetTheNumberOfColorThemes(); ++i) {
            Picture** picture = nullptr;
            char** pdf = nullptr;
            app->FillInPointerToThisThemeBacgroundImage(i + 1, &picture, &pdf);
        }
        app->SaveTheNewColorThemes();
        break;
    }
    DisposeTheHeadlessApplicationObject();
    unlink(path.c_str());
    unlink(GetErrorLogFilePath().c_str());
    return 0;
}
