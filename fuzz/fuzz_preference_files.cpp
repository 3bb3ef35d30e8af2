// The per-user preference files are read at every start from a folder anyone may have
// changed: any bytes in any one of them must load or be refused cleanly, leaving the other
// files' settings alone. The first input byte picks the file, the rest is its contents;
// the other files hold the factory values.
#include "fuzz/FuzzScratchFolder.h"
#include <sys/stat.h>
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

namespace {

const char* const kFiles[] = {prefs_files::kMainPreferenceFile,  prefs_files::kColorPaletteFile,
                              prefs_files::kRegionsFile,         prefs_files::kFilterCollectionFile,
                              prefs_files::kOlderFilterFile,     prefs_files::kGlobalFlagsFile,
                              prefs_files::kAxisFile,            prefs_files::kSpiderFile,
                              prefs_files::kCurveFitFile,        prefs_files::kDataManipulatorFile,
                              prefs_files::kDatabaseFile,        prefs_files::kViewerFile,
                              prefs_files::kImportFile};
constexpr size_t kNumberOfFiles = sizeof kFiles / sizeof kFiles[0];

int MakeTheApplication()
{
    if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app->CreateTheNamedPreferenceLists()) return 0;
    app->BuildColorPalettesForWindows();
    app->SetupAllThePreferences();
    app->GetColorPaletteUnion(nullptr);
    return app->CreateFactoryAxisPropertiesHardCoded();
}

// A private Preferences folder holding every file with its factory contents. With
// QUOREL_FUZZ_SEED_OUT set, those contents (with their selector byte) go there as seeds.
std::vector<std::vector<uint8_t>> TheFactoryFiles()
{
    FuzzScratchFolderWithPreferences("prefs", "");
    if (!MakeTheApplication() || !TheGlobalApplicationClass->SaveAllTheUsersPreferencesAndDataObjects()) std::abort();
    std::vector<std::vector<uint8_t>> files(kNumberOfFiles);
    const char* seeds = std::getenv("QUOREL_FUZZ_SEED_OUT");
    for (size_t i = 0; i < kNumberOfFiles; ++i) {
        prefs_files::ReadWholeFile(TheGlobalApplicationClass->PreferenceFilePath(kFiles[i]), &files[i]);
        if (!seeds) continue;
        std::string path = std::string(seeds) + "/factory-" + std::to_string(i);
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fputc((int)i, out);
            if (!files[i].empty()) std::fwrite(files[i].data(), 1, files[i].size(), out);
            std::fclose(out);
        }
    }
    DisposeTheHeadlessApplicationObject();
    return files;
}

void Put(const std::string& path, const uint8_t* data, size_t size)
{
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<std::vector<uint8_t>> factory = TheFactoryFiles();
    if (size == 0) return 0;
    const size_t which = data[0] % kNumberOfFiles;
    if (!MakeTheApplication()) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    const std::string path = app->PreferenceFilePath(kFiles[which]);
    Put(path, data + 1, size - 1);
    // The older filter file is read only where no collection file exists.
    const bool older = kFiles[which] == prefs_files::kOlderFilterFile;
    if (older) unlink(app->PreferenceFilePath(prefs_files::kFilterCollectionFile).c_str());
    app->LoadUpAllTheUsersPreferencesAndDataObjects();
    // The settings as loaded must write out again.
    app->SaveAllTheUsersPreferencesAndDataObjects();
    DisposeTheHeadlessApplicationObject();
    // Back to the factory files (the folder outlives the object), and no log growing
    // without end.
    const std::string folder = path.substr(0, path.rfind('/'));
    for (size_t i = 0; i < kNumberOfFiles; ++i) {
        const std::string file = folder + "/" + prefs_files::PreferenceFileName(kFiles[i]);
        if (kFiles[i] == prefs_files::kOlderFilterFile) unlink(file.c_str());
        else Put(file, factory[i].data(), factory[i].size());
    }
    unlink(GetErrorLogFilePath().c_str());
    return 0;
}
