#pragma once
// The preference files of fixed layout as records: what each file's reader takes from its
// bytes before anything of the application changes. Loading applies a file's records to the
// application only when they were read whole (PreferenceFiles.cpp); the files whose records
// have readers of their own (filter regions and collections, the axis settings, the spider
// and curve-fit definitions) are read into temporaries there.
//
// Every length and count is checked against the bytes left, and a refusal names the first
// thing wrong. A file longer than its layout keeps its tail unread: a save rewrites a file
// from its start without cutting it, so an older, longer content can be left behind. Records
// written give the bytes the application's save writes for the same values, so records read,
// written and read again are the same records.
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/MacTypes.h"
#include "prefs/records/PreferenceRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The main preference file: a version text, the application's settings, the default units
// and the clipboard export settings. Files of versions 1.00 and 1.10 are read as version
// 1.50 files: the two unit types they predate get their factory codes.
struct PreferenceMainFileRecord {
    std::string version;                       // the 18 characters as stored
    ApplicationPrefSettings settings{};
    uint8_t unitCodes[14] = {};
    double unitFactors[14] = {};
    int32_t exportClipboard[5] = {};
};

struct PreferenceNamedPalette {
    std::string name;
    std::array<RGBColor, 256> colours{};
};

// The colour palette file: the application's own palettes in order, then the named ones.
struct PreferencePaletteFileRecord {
    std::vector<std::array<RGBColor, 256>> fixed;
    std::vector<PreferenceNamedPalette> named;
};

// The global flags file goes over the flags as they stand: a short file sets only what it
// holds. The date cache is never read from a file.
struct PreferenceFlagsFileRecord {
    GlobalApplicationFlags flags{};
    RGBColor frameGrey{};
};

struct PreferenceFileRecords {
    PreferenceMainFileRecord main;
    PreferencePaletteFileRecord palettes;
    PreferenceFlagsFileRecord flags;
    ViewerDefaultSettings viewer;
    DataManipulatorPrefSettings dataManipulator;
    DatabasePrefSettings database;
    ImportSessionSettings import;
};

// The names of the files these records hold (those of PreferenceFileSections.h).
extern const char* const kFixedLayoutPreferenceFiles[7];

// Reads the file called `name` into its part of the records, leaving the other parts alone.
// 1, or 0 with `error` saying what was wrong (also for a name of another file).
int ReadPreferenceFileRecord(const char* name, const uint8_t* bytes, size_t size, PreferenceFileRecords* records,
                             std::string* error);
// The file called `name` as written from its part of the records; 0 for a name of another file.
int WritePreferenceFileRecord(const char* name, const PreferenceFileRecords& records, std::vector<uint8_t>* bytes);
