// The open operations of the preference files, one per file. Each opens the user's file
// for reading when it exists (isNew 0); a missing file is not created (isNew 1, result 0),
// so that loading never leaves empty files behind. Only the chart-gallery cache, which its
// owner writes into, is opened for reading and writing and created (mode 0600) when missing.
#include "app/application/ApplicationUserData.h"

#include "foundation/text/CoreText.h"
#include "platform/files/Files.h"
#include "prefs/files/PreferenceFileSections.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

using namespace prefs_files;

namespace {
// Set only on a cache file that OpenChartGalleryCacheFileForUser has just created; the operations
// that merely read leave type and creator alone.
constexpr OSType kPreferenceFileType = 'BXPR';
}

// Result 0 covers a file that exists but cannot be opened as well as a missing one, so a caller
// cannot tell the two apart. With result 1 the caller owns the open reference number and has to
// close it.
int ApplicationUserData::OpenExistingPreferenceFile(const char* name, int* refNum, int* isNew)
{
    // Both outputs are set before anything can fail, so each early return below leaves a defined
    // pair: new, and reference number 0.
    if (isNew) *isNew = 1;
    if (refNum) *refNum = 0;
    const std::string path = PreferenceFilePath(name);
    if (path.empty() || !refNum) return 0;
    FSSpec spec;
    if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return 0;
    int ref = 0;
    if (FSpOpenDF(&spec, fsRdPerm, &ref) != noErr) return 0;
    // Cleared only once the open has succeeded, so isNew 0 and a usable reference number go
    // together.
    if (isNew) *isNew = 0;
    *refNum = ref;
    return 1;
}

int ApplicationUserData::OpenPreferenceFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kMainPreferenceFile, refNum, isNew);
}

int ApplicationUserData::OpenColorGradientFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kColorPaletteFile, refNum, isNew);
}

int ApplicationUserData::OpenRegionsFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kRegionsFile, refNum, isNew);
}

int ApplicationUserData::OpenFilterCollectionFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kFilterCollectionFile, refNum, isNew);
}

// The table of files written at a save has no entry for this name; filter collections are saved
// under kFilterCollectionFile.
int ApplicationUserData::OpenFilterFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kOlderFilterFile, refNum, isNew);
}

int ApplicationUserData::OpenGlobalFlagsFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kGlobalFlagsFile, refNum, isNew);
}

int ApplicationUserData::OpenAxisPreferenceForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kAxisFile, refNum, isNew);
}

int ApplicationUserData::OpenGeoSpiderPlotTemplatesForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kSpiderFile, refNum, isNew);
}

int ApplicationUserData::OpenCurveFitDefinitionsForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kCurveFitFile, refNum, isNew);
}

// This is the file whose contents the loader and the save table treat as the data manipulator
// settings.
int ApplicationUserData::OpenMultivarPreferenceFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kDataManipulatorFile, refNum, isNew);
}

int ApplicationUserData::OpenDatabasePrefPreferenceFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kDatabaseFile, refNum, isNew);
}

int ApplicationUserData::OpenGlobalViewerPreferenceFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kViewerFile, refNum, isNew);
}

int ApplicationUserData::OpenImportSettingsPreferenceFileForUser(int* refNum, int* isNew)
{
    return OpenExistingPreferenceFile(kImportFile, refNum, isNew);
}

int ApplicationUserData::OpenChartGalleryCacheFileForUser(int* refNum, int* isNew)
{
    if (isNew) *isNew = 1;
    if (refNum) *refNum = 0;
    // One name for both processor families: no "_2UI_" in it to change.
    const std::string path = PreferenceFilePath(kChartGalleryCacheFile);
    if (path.empty() || !refNum) return 0;
    // O_EXCL makes the test for existence and the creation one step: the call either creates the
    // file or fails with EEXIST, so isNew is right even if another process creates it at the same
    // moment. The descriptor serves only for creation and is closed at once.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        PlatformSetFileTypeAndCreator(path.c_str(), kPreferenceFileType, GetAppCreator());
    } else if (errno == EEXIST) {
        // An existing cache is kept with its contents, type and creator.
        if (isNew) *isNew = 0;
    } else {
        // Any other error, such as a missing folder, ends here with isNew 1 and reference number
        // 0.
        return 0;
    }
    // The file exists by now on either path, so one open for reading and writing serves both.
    FSSpec spec;
    if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return 0;
    int ref = 0;
    if (FSpOpenDF(&spec, fsRdWrPerm, &ref) != noErr) return 0;
    *refNum = ref;
    return 1;
}
