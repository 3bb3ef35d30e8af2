// The per-user preference files: every kind of setting in its own small file in the
// maker's folder of the Preferences folder, written at quit and at every Save, read once
// at start-up over the factory values.
//
// Loading goes file by file. Each file is read whole into memory (or, for the files whose
// records have their own readers, into temporaries) and applied only when it was read
// completely and every count and length in it fitted; a missing, short or damaged file
// keeps its own factory values, is logged with its name, and the others still load.
// Loading never creates a file, except on the very first start (no main file), when every
// file that does not exist yet is written from the values in hand.
//
// Saving writes every file whole, each through a temporary file renamed over the old one,
// so a failed save leaves the old file as it was; a file that cannot be written is named
// in a caution alert, once per run.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceFileRecords.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/records/GlobalFlagsImage.h"
#include "prefs/records/PreferenceRecords.h"
#include "platform/files/Files.h"

#include <unistd.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

using namespace prefs_files;

namespace {

// The version stamped on each main file written. The terminating NUL is not stored: the file holds
// just the 18 characters counted below.
const char kVersionText[] = "Tarno Version 1.50";
constexpr size_t kVersionTextLength = 18;
// The fixed parts are the unit block, 14 codes + 2 padding + 5 * 8 = 56; the fourteen multipliers,
// 14 * 8 = 112; and the five export settings, 5 * 4 = 20. A change of layout must change this sum
// together with the reader and the writer.
constexpr size_t kMainFileSize = kVersionTextLength + kApplicationPrefSettingsSize + 56 + 112 + 20;
// Three 16-bit values make 6 bytes a colour, so a palette takes 1536 bytes.
constexpr size_t kPaletteBytes = 256 * 6;

void LogDamage(const std::string& name, const char* what)
{
    std::string text = "Preference file " + name + ": " + what + "; its settings keep their factory values";
    SendCharMessage(text.c_str());
}

// A palette is 256 colours of three little-endian 16-bit values each, written and read in
// one straight pass per colour: a palette file holds dozens of them.
void PutColours(ByteSink* s, const RGBColor* colours)
{
    // Reserve grows the sink once for the whole palette. The pointer stays good through the loop
    // because nothing else is appended meanwhile.
    uint8_t* b = s->Reserve(kPaletteBytes);
    for (const RGBColor* c = colours; c != colours + 256; ++c, b += 6) {
        b[0] = (uint8_t)c->red;
        b[1] = (uint8_t)(c->red >> 8);
        b[2] = (uint8_t)c->green;
        b[3] = (uint8_t)(c->green >> 8);
        b[4] = (uint8_t)c->blue;
        b[5] = (uint8_t)(c->blue >> 8);
    }
}

// The caller must already have secured kPaletteBytes at b, as nothing is checked here. The low
// byte comes first: 0x34, 0x12 gives 0x1234.
void TakeColours(const uint8_t* b, RGBColor* colours)
{
    for (RGBColor* c = colours; c != colours + 256; ++c, b += 6)
        *c = RGBColor{(uint16_t)(b[0] | b[1] << 8), (uint16_t)(b[2] | b[3] << 8), (uint16_t)(b[4] | b[5] << 8)};
}

// An empty path counts as absent, so with onlyMissing set a save still tries such a file and
// reports it as failed.
bool Exists(const std::string& path)
{
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

} // namespace

// ---- names and paths ---------------------------------------------------------------------------

std::string ApplicationUserData::PreferenceFilePath(const char* name)
{
    // Without a folder the path is empty, and those who use it must test for that: the open
    // operations answer 0 and WritePreferenceFile refuses it. No folder is created at this point.
    std::string folder = GetBrennixFolderPath();
    if (folder.empty()) return std::string();
    return folder + "/" + PreferenceFileName(name);
}

// ---- the files' records -----------------------------------------------------------------------

namespace {

// Keeps the first reason, so a more general refusal further out cannot replace it. It returns 0 so
// that a reader can refuse in one statement, and error may be null, as it is when a file is
// applied to the application.
int RecordRefused(std::string* error, const char* what)
{
    if (error && error->empty()) *error = what;
    return 0;
}

// Everything goes into a local record that is copied out at the end, so a refusal leaves the
// caller's record untouched.
int ReadMainFileRecord(const uint8_t* bytes, size_t size, PreferenceMainFileRecord* record, std::string* error)
{
    // A longer file passes: the fields are taken from the front and the tail is ignored.
    if (size < kMainFileSize) return RecordRefused(error, "shorter than its layout");
    PreferenceMainFileRecord read;
    read.version.assign(reinterpret_cast<const char*>(bytes), kVersionTextLength);
    if (!DecodeApplicationPrefSettings(bytes + kVersionTextLength, kApplicationPrefSettingsSize, &read.settings))
        return RecordRefused(error, "the application's settings");
    ByteCursor c(bytes + kVersionTextLength + kApplicationPrefSettingsSize,
                 size - kVersionTextLength - kApplicationPrefSettingsSize);
    // The unit block: 14 codes, two padding bytes and the first five multipliers (which the
    // full list after it repeats), then all fourteen multipliers.
    const uint8_t* block = c.Take(56);
    // Only the 14 codes are copied. Take has passed over the other 42 bytes of the block as well,
    // so the multipliers that follow are read from the full list.
    if (block) std::memcpy(read.unitCodes, block, sizeof read.unitCodes);
    // The results of the single reads are not looked at, because a failed cursor stays failed and
    // the one test after both loops covers them all.
    for (double& f : read.unitFactors) c.F64(&f);
    for (int32_t& e : read.exportClipboard) c.I32(&e);
    if (c.Failed()) return RecordRefused(error, "the units and export settings");
    // Files of versions 1.00 and 1.10 predate the last two unit types.
    if (read.version == "Tarno Version 1.00" || read.version == "Tarno Version 1.10") {
        // Whatever such a file holds at these two places is replaced, while its first twelve codes
        // and multipliers stay as read. The version text in the record remains the old one.
        read.unitCodes[12] = 'E';
        read.unitCodes[13] = 'G';
        read.unitFactors[12] = read.unitFactors[13] = 1.0;
    }
    *record = read;
    return 1;
}

// The current version text is written, whatever record.version says. That suits a record read from
// an older file, because its last two units were already filled in by the reader.
std::vector<uint8_t> MainFileRecordImage(const PreferenceMainFileRecord& record)
{
    ByteSink s;
    s.Bytes(kVersionText, kVersionTextLength);
    EncodeApplicationPrefSettings(&record.settings, s.Reserve(kApplicationPrefSettingsSize));
    s.Bytes(record.unitCodes, 14);
    // Two zero bytes bring the codes to 16, so the multipliers start at a multiple of 8 within the
    // block.
    s.Reserve(2);
    // The repeated five keep the block at 56 bytes; the reader skips them, so changing only these
    // would have no effect on a later load.
    for (int i = 0; i < 5; ++i) s.F64(record.unitFactors[i]);
    for (double f : record.unitFactors) s.F64(f);
    for (int32_t e : record.exportClipboard) s.I32(e);
    return s.bytes;
}

// The file does not store how many application palettes it has: the reader takes kLinePalette of
// them and expects the count of named ones right after. Changing that constant therefore changes
// the file layout.
int ReadPaletteFileRecord(const uint8_t* bytes, size_t size, PreferencePaletteFileRecord* record, std::string* error)
{
    ByteCursor c(bytes, size);
    PreferencePaletteFileRecord read;
    read.fixed.resize(GlobalApplicationClass::kLinePalette);
    for (auto& palette : read.fixed) {
        const uint8_t* b = c.Take(kPaletteBytes);
        if (!b) return RecordRefused(error, "the application's palettes");
        TakeColours(b, palette.data());
    }
    int32_t count = 0;
    // Each named palette holds at least its name length, count and colours.
    if (!c.Count(&count, 8 + kPaletteBytes)) return RecordRefused(error, "the number of named palettes");
    // The count was held against the bytes left, at 8 + 1536 = 1544 bytes a palette, so the memory
    // asked for here stays in proportion to the file.
    read.named.resize(static_cast<size_t>(count));
    for (PreferenceNamedPalette& n : read.named) {
        int32_t colours = 0;
        const uint8_t* b = nullptr;
        // The order of the tests is the order of the fields: name, colour count, colours. Each is
        // read only if the one before succeeded, and a palette of any size but 256 refuses the
        // whole file.
        if (!c.Name(&n.name) || !c.I32(&colours) || colours != 256 || !(b = c.Take(kPaletteBytes)))
            return RecordRefused(error, "a named palette");
        TakeColours(b, n.colours.data());
    }
    *record = std::move(read);
    return 1;
}

std::vector<uint8_t> PaletteFileRecordImage(const PreferencePaletteFileRecord& record)
{
    ByteSink s;
    // No count goes before these palettes, so the record must hold exactly kLinePalette of them
    // for the file to read back; the table entry for this file checks that before calling.
    for (const auto& palette : record.fixed) PutColours(&s, palette.data());
    s.I32(static_cast<int32_t>(record.named.size()));
    for (const PreferenceNamedPalette& n : record.named) {
        s.Name(n.name.c_str());
        s.I32(256);
        PutColours(&s, n.colours.data());
    }
    return s.bytes;
}

// The record is input as well as output. Its present values are encoded to a full image, the
// file's bytes are laid over the front, and the result is decoded again. A file of 10 bytes thus
// changes only what the first 10 bytes of the image hold, and an empty one changes nothing in the
// image.
int ReadFlagsFileRecord(const uint8_t* bytes, size_t size, PreferenceFlagsFileRecord* record)
{
    std::vector<uint8_t> image(kGlobalFlagsImageSize);
    EncodeGlobalFlagsImage(&record->flags, record->frameGrey, image.data());
    // With size 0 the copy is skipped, as the data pointer of an empty vector may be null. Bytes
    // beyond the image size are ignored.
    if (size) std::memcpy(image.data(), bytes, size < image.size() ? size : image.size());
    DecodeGlobalFlagsImage(image.data(), &record->flags, &record->frameGrey);
    return 1;
}

// One entry per file of fixed layout: its reader into the records and its writer from them.
struct FixedLayoutFile {
    // The name as the constants of PreferenceFileSections.h spell it, not the mapped name found on
    // disk.
    const char* name;
    int (*read)(const uint8_t* bytes, size_t size, PreferenceFileRecords* records, std::string* error);
    int (*write)(const PreferenceFileRecords& records, std::vector<uint8_t>* bytes);
};

// The size test comes before decode, so a short file is refused without being decoded, while
// decode gets the full size and can still refuse the contents. The caller's record changes only
// after both have passed.
template <typename Record, size_t kSize>
int ReadSettingsImage(const uint8_t* bytes, size_t size, Record* record, std::string* error,
                      int (*decode)(const uint8_t*, size_t, Record*))
{
    Record read;
    if (size < kSize || !decode(bytes, size, &read)) return RecordRefused(error, "shorter than its layout or damaged");
    *record = read;
    return 1;
}

template <typename Record, size_t kSize>
int WriteSettingsImage(const Record& record, std::vector<uint8_t>* bytes, void (*encode)(const Record*, uint8_t*))
{
    // Clears the caller's vector to the exact size first, so earlier contents cannot show through
    // where encode writes nothing.
    bytes->assign(kSize, 0);
    encode(&record, bytes->data());
    return 1;
}

// Each entry ties a file name to one member of PreferenceFileRecords, so reading one file leaves
// the others' members alone. The lambdas capture nothing, which is what lets them be stored as
// plain function pointers. The names must agree with kFixedLayoutPreferenceFiles.
const FixedLayoutFile kFixedLayoutFiles[] = {
    {kMainPreferenceFile,
     [](const uint8_t* b, size_t n, PreferenceFileRecords* r, std::string* e) { return ReadMainFileRecord(b, n, &r->main, e); },
     [](const PreferenceFileRecords& r, std::vector<uint8_t>* out) { return *out = MainFileRecordImage(r.main), 1; }},
    {kColorPaletteFile,
     [](const uint8_t* b, size_t n, PreferenceFileRecords* r, std::string* e) {
         return ReadPaletteFileRecord(b, n, &r->palettes, e);
     },
     [](const PreferenceFileRecords& r, std::vector<uint8_t>* out) {
         // A file without every palette of the application would not read back.
         if (r.palettes.fixed.size() != static_cast<size_t>(GlobalApplicationClass::kLinePalette)) return 0;
         // The comma expression stores the image first and then yields 1 as the result.
         return *out = PaletteFileRecordImage(r.palettes), 1;
     }},
    {kGlobalFlagsFile,
     [](const uint8_t* b, size_t n, PreferenceFileRecords* r, std::string*) { return ReadFlagsFileRecord(b, n, &r->flags); },
     [](const PreferenceFileRecords& r, std::vector<uint8_t>* out) {
         out->assign(kGlobalFlagsImageSize, 0);
         EncodeGlobalFlagsImage(&r.flags.flags, r.flags.frameGrey, out->data());
         return 1;
     }},
    {kDataManipulatorFile,
     [](const uint8_t* b, size_t n, PreferenceFileRecords* r, std::string* e) {
         // The size has to be given as a template argument because it cannot be deduced from the
         // parameters; it must be the size constant that belongs to the same record type as the
         // decoder.
         return ReadSettingsImage<DataManipulatorPrefSettings, kDataManipulatorPrefSettingsSize>(
             b, n, &r->dataManipulator, e, DecodeDataManipulatorPrefSettings);
     },
     [](const PreferenceFileRecords& r, std::vector<uint8_t>* out) {
         return WriteSettingsImage<DataManipulatorPrefSettings, kDataManipulatorPrefSettingsSize>(
             r.dataManipulator, out, EncodeDataManipulatorPrefSettings);
     }},
    {kDatabaseFile,
     [](const uint8_t* b, size_t n, PreferenceFileRecords* r, std::string* e) {
         return ReadSettingsImage<DatabasePrefSettings, kDatabasePrefSettingsSize>(b, n, &r->database, e,
                                                                                   DecodeDatabasePrefSettings);
     },
     [](const PreferenceFileRecords& r, std::vector<uint8_t>* out) {
         return WriteSettingsImage<DatabasePrefSettings, kDatabasePrefSettingsSize>(r.database, out,
                                                                                    EncodeDatabasePrefSettings);
     }},
    {kViewerFile,
     [](const uint8_t* b, size_t n, PreferenceFileRecords* r, std::string* e) {
         return ReadSettingsImage<ViewerDefaultSettings, kViewerPreferenceFileSize>(b, n, &r->viewer, e,
                                                                                    DecodeViewerDefaultSettings);
     },
     [](const PreferenceFileRecords& r, std::vector<uint8_t>* out) {
         return WriteSettingsImage<ViewerDefaultSettings, kViewerPreferenceFileSize>(r.viewer, out,
                                                                                     EncodeViewerDefaultSettings);
     }},
    {kImportFile,
     [](const uint8_t* b, size_t n, PreferenceFileRecords* r, std::string* e) {
         return ReadSettingsImage<ImportSessionSettings, kImportSessionSettingsSize>(b, n, &r->import, e,
                                                                                     DecodeImportSessionSettings);
     },
     [](const PreferenceFileRecords& r, std::vector<uint8_t>* out) {
         return WriteSettingsImage<ImportSessionSettings, kImportSessionSettingsSize>(r.import, out,
                                                                                      EncodeImportSessionSettings);
     }},
};

// Compares the text and not the pointer, so a name the caller built itself is found too. Null and
// unknown names give null.
const FixedLayoutFile* FixedLayoutFileNamed(const char* name)
{
    if (!name) return nullptr;
    for (const FixedLayoutFile& f : kFixedLayoutFiles)
        if (std::strcmp(f.name, name) == 0) return &f;
    return nullptr;
}

} // namespace

// The declaration in the header gives this constant array external linkage. It repeats the names
// of kFixedLayoutFiles, so a file added there needs an entry here and a new array size in both
// places.
const char* const kFixedLayoutPreferenceFiles[7] = {kMainPreferenceFile, kColorPaletteFile, kGlobalFlagsFile,
                                                    kDataManipulatorFile, kDatabaseFile,  kViewerFile,
                                                    kImportFile};

int ReadPreferenceFileRecord(const char* name, const uint8_t* bytes, size_t size, PreferenceFileRecords* records,
                             std::string* error)
{
    // Stands in when the caller wants no message, so the readers below always get a string to
    // write to.
    std::string scratch;
    if (!error) error = &scratch;
    // RecordRefused fills only an empty string; text left from an earlier call would otherwise
    // hide the new reason.
    error->clear();
    const FixedLayoutFile* file = FixedLayoutFileNamed(name);
    if (!file) return RecordRefused(error, "not a preference file of fixed layout");
    if (!records) return RecordRefused(error, "no records");
    if (!bytes) size = 0;
    static const uint8_t kNothing = 0;
    // Null bytes become a valid address with size 0. The main file is then refused as too short,
    // while the flags file is accepted and keeps the flags it had.
    return file->read(bytes ? bytes : &kNothing, size, records, error);
}

int WritePreferenceFileRecord(const char* name, const PreferenceFileRecords& records, std::vector<uint8_t>* bytes)
{
    const FixedLayoutFile* file = FixedLayoutFileNamed(name);
    return file && bytes ? file->write(records, bytes) : 0;
}

// ---- the files' images -------------------------------------------------------------------------

namespace prefs_files {

// Collects the live settings into a record and leaves the layout to MainFileRecordImage, so saving
// the application and writing a record share one encoder. record.version can stay empty because
// that encoder does not use it.
std::vector<uint8_t> MainFileImage(GlobalApplicationClass* app)
{
    PreferenceMainFileRecord record;
    record.settings = *app->GetTheApplicationPreferences();
    std::memcpy(record.unitCodes, app->GetPointerToTheDefaultUnits(), sizeof record.unitCodes);
    std::memcpy(record.unitFactors, app->GetPointerToTheDefaultUnitsMultiplierInverse(), sizeof record.unitFactors);
    for (int i = 0; i < 5; ++i) record.exportClipboard[i] = app->GetExportClipboardSetting(i);
    return MainFileRecordImage(record);
}

// Reads the whole file into a record before the first setting is touched; a refusal returns with
// the application unchanged. No reason is asked for, since the loader logs its own text.
int ApplyMainFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes)
{
    PreferenceMainFileRecord record;
    if (!ReadMainFileRecord(bytes.data(), bytes.size(), &record, nullptr)) return 0;
    *app->GetTheApplicationPreferences() = record.settings;
    // The sizes are those of the record's arrays, 14 bytes of codes and 14 * 8 = 112 of
    // multipliers, so the application's arrays must be at least that large.
    std::memcpy(app->GetPointerToTheDefaultUnits(), record.unitCodes, sizeof record.unitCodes);
    std::memcpy(app->GetPointerToTheDefaultUnitsMultiplierInverse(), record.unitFactors, sizeof record.unitFactors);
    for (int i = 0; i < 5; ++i) app->SetExportClipboardSetting(i, record.exportClipboard[i]);
    return 1;
}

std::vector<uint8_t> PaletteFileImage(GlobalApplicationClass* app)
{
    PreferencePaletteFileRecord record;
    record.fixed.resize(GlobalApplicationClass::kLinePalette);
    for (int p = 0; p < GlobalApplicationClass::kLinePalette; ++p)
        std::memcpy(record.fixed[p].data(), app->GetColorPalette(p), sizeof(RGBColor) * 256);
    SearchableBxNamedObjectList* list = nullptr;
    app->GetColorPaletteUnion(&list);
    // Without a list the file simply gets a count of 0 after the application's own palettes.
    const int32_t count = list ? list->Howmany() : 0;
    for (int32_t i = 0; i < count; ++i) {
        auto* palette = static_cast<ColorPaletteRecord*>(list->GetPointerToDataAbsolutePos(i));
        // One without its colours is left out: written with none, it would keep the whole
        // file from reading at the next start.
        if (!palette || palette->count != 256 || !palette->colours) {
            SendCharMessage("@ colour palette without its 256 colours");
            continue;
        }
        PreferenceNamedPalette named;
        const char* name = list->GetPointerToTextAbsolutePos(i);
        named.name = name ? name : "";
        std::memcpy(named.colours.data(), palette->colours, sizeof(RGBColor) * 256);
        // The count in the file comes from the size of this vector and not from the list, so a
        // palette left out above does not upset it.
        record.named.push_back(std::move(named));
    }
    return PaletteFileRecordImage(record);
}

int ApplyPaletteFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes)
{
    PreferencePaletteFileRecord record;
    if (!ReadPaletteFileRecord(bytes.data(), bytes.size(), &record, nullptr)) return 0;
    // Complete: the file replaces the palettes and the named list.
    for (int p = 0; p < GlobalApplicationClass::kLinePalette; ++p)
        std::memcpy(app->GetColorPalette(p), record.fixed[p].data(), sizeof(RGBColor) * 256);
    // The order matters: the old named palettes are released and an empty list started before the
    // file's palettes go in, so the file's list replaces the old one instead of being added to it.
    app->ReleaseColorPalettes();
    app->StartAnEmptyColorPaletteList();
    for (PreferenceNamedPalette& n : record.named) {
        // The name is passed as a writable char pointer, which is why the loop takes the record's
        // entries by non-const reference.
        if (!app->TakeACopyAndStoreNewPalletteFrom256RGBColorVector(n.colours.data(), n.name.data())) {
            SendCharMessage("@ colour palette could not be stored");
            // Palettes stored so far are kept and the result is still 1, because the file itself
            // was read whole; the loader therefore does not log it as damaged.
            break;
        }
    }
    return 1;
}

std::vector<uint8_t> FlagsFileImage(GlobalApplicationClass* app)
{
    std::vector<uint8_t> bytes(kGlobalFlagsImageSize);
    if (TheGlobalApplicationFlags) EncodeGlobalFlagsImage(TheGlobalApplicationFlags, *app->GetFrameGreyColor(), bytes.data());
    return bytes;
}

// The whole flags structure is replaced from the file, and then the fields that belong to the
// running program are put back. A new field of that kind must be saved before the assignment and
// restored after it, like the ones here.
int ApplyFlagsFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes)
{
    GlobalApplicationFlags* flags = TheGlobalApplicationFlags;
    if (!flags) return 0;
    // A short file overwrites only what it holds: its bytes go over the flags as they stand.
    PreferenceFlagsFileRecord record{*flags, *app->GetFrameGreyColor()};
    // The result needs no test: this reader accepts any length, since missing bytes keep the
    // values the record was started with.
    ReadFlagsFileRecord(bytes.data(), bytes.size(), &record);
    // Taken before the assignment below overwrites them, as there is no other copy of the values
    // in use.
    const char decimal = flags->decimalSeparator, thousands = flags->groupingCharacter;
    const int32_t depth = flags->quartzStateDepth;
    const uint8_t kept[3] = {flags->launchServicesInitialised, flags->preferenceLoaderFlag1, flags->preferenceLoaderFlag2};
    void* cache = flags->dateCache;
    *flags = record.flags;
    *app->GetFrameGreyColor() = record.frameGrey;
    // The cache is a pointer that means something only in this run, so the one in use goes back.
    flags->dateCache = cache;
    // Zero and negative values become 9; any positive value from the file is kept.
    if (flags->secondFormatChoice <= 0) flags->secondFormatChoice = 9;
    flags->quartzStateDepth = depth;
    flags->launchServicesInitialised = kept[0];
    flags->preferenceLoaderFlag1 = kept[1];
    flags->preferenceLoaderFlag2 = kept[2];
    // Only 1 and 2 are accepted here; for example 0 or 3 becomes 1.
    if (flags->thirdFormatChoice != 1 && flags->thirdFormatChoice != 2) flags->thirdFormatChoice = 1;
    // Separators the number texts cannot use keep the current ones.
    const char readDecimal = flags->decimalSeparator, readThousands = flags->groupingCharacter;
    // The current pair goes back first and the file's pair is then offered through
    // TakeTheNumberSeparators, so a change passes through that one method. A file with ',' for
    // both is refused, and the current pair stays.
    flags->decimalSeparator = decimal;
    flags->groupingCharacter = thousands;
    if (AreUsableNumberSeparators(readDecimal, readThousands))
        app->TakeTheNumberSeparators(readDecimal, readThousands);
    return 1;
}

std::vector<uint8_t> ViewerFileImage(GlobalApplicationClass* app)
{
    ViewerDefaultSettings v;
    app->GetTheDefaultGridColorViewer(&v.gridColor);
    v.landscape = app->IsTheDefaultPageOrientationLandscape();
    v.gridOn = app->IsGridOnByDefaultInViewer();
    v.gridUnit = app->GetViewerDefaultUnit();
    v.showCursorPosition = app->GetTheDefaultShowCursorPosForViewer();
    v.gridDensity = app->GetTheDefaultGridDensityForViewer();
    // The getter writes through a pointer to int, so the value passes through a local before it
    // goes into the settings.
    int inUse = 0;
    app->GetViewerDefaultLiveChartProps(&v.liveChartSizes[0], &v.liveChartSizes[1], &v.liveChartSizes[2],
                                        &v.liveChartSizes[3], &inUse);
    v.liveChartFlag = inUse;
    v.exportClipboardPercentage = app->GetExportClipboardPercentage();
    std::vector<uint8_t> bytes(kViewerPreferenceFileSize);
    EncodeViewerDefaultSettings(&v, bytes.data());
    return bytes;
}

// Decodes into a local first, so the setters run only for a file that was accepted, and a refused
// one leaves every viewer default as it was.
int ApplyViewerFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes)
{
    ViewerDefaultSettings v;
    if (!DecodeViewerDefaultSettings(bytes.data(), bytes.size(), &v)) return 0;
    app->SetTheDefaultGridColorViewer(&v.gridColor);
    app->SetTheDefaultPageOrientationToLandscape(v.landscape);
    app->SetTheDefaultGridStateForViewer(v.gridOn);
    app->SetTheDefaultUnitForViewer(v.gridUnit);
    app->SetTheDefaultShowCursorPosForViewer(v.showCursorPosition);
    app->SetTheDefaultGridDensityForViewer(v.gridDensity);
    app->SetViewerDefaultLiveChartProps(v.liveChartSizes[0], v.liveChartSizes[1], v.liveChartSizes[2],
                                        v.liveChartSizes[3], v.liveChartFlag);
    app->SetExportClipboardPercentage(v.exportClipboardPercentage);
    return 1;
}

// The two must differ, or a number text could not be read back without doubt. '.' with ',' passes,
// and so does ',' with 0, as 0 is allowed for thousands only; ',' with ',' fails, and so does ';'
// as decimal.
int AreUsableNumberSeparators(char decimal, char thousands)
{
    const bool decimalOK = decimal == '.' || decimal == ',' || decimal == '\'' || decimal == ' ';
    const bool thousandsOK = thousands == 0 || thousands == ',' || thousands == ' ' || thousands == '.' || thousands == '\'';
    return decimalOK && thousandsOK && decimal != thousands;
}

} // namespace prefs_files

// ---- saving ------------------------------------------------------------------------------------

namespace {

// The writer of each file's contents, in the order of a save.
struct FileKind {
    const char* name;
    // Receives the reference number that WritePreferenceFile's replacement hands out, not one of
    // the old file, and answers 1 when all was written. Any other outcome must not be reported as
    // 1, because the old file would then be replaced.
    int (*write)(GlobalApplicationClass* app, int refNum);
};

int WriteImage(const std::vector<uint8_t>& bytes, int refNum)
{
    long count = (long)bytes.size();
    // A short write fails even without an error code, which keeps an incomplete image from
    // replacing the old file.
    return FSWrite(refNum, &count, bytes.data()) == noErr && count == (long)bytes.size() ? 1 : 0;
}

// Encodes straight from the application's live settings. The size constant is the one the record
// table uses for this file, and the two must stay the same for the file to read back.
int WriteDataManipulatorFile(GlobalApplicationClass* app, int refNum)
{
    std::vector<uint8_t> bytes(kDataManipulatorPrefSettingsSize);
    EncodeDataManipulatorPrefSettings(app->GetTheDataManipulatorPreferences(), bytes.data());
    return WriteImage(bytes, refNum);
}

int WriteDatabaseFile(GlobalApplicationClass* app, int refNum)
{
    std::vector<uint8_t> bytes(kDatabasePrefSettingsSize);
    EncodeDatabasePrefSettings(app->GetTheDatabasePreferences(), bytes.data());
    return WriteImage(bytes, refNum);
}

int WriteImportFile(GlobalApplicationClass* app, int refNum)
{
    std::vector<uint8_t> bytes(kImportSessionSettingsSize);
    EncodeImportSessionSettings(app->GetTheImportSessionSettings(), bytes.data());
    return WriteImage(bytes, refNum);
}

// A file missing from this table is never written by a save: kOlderFilterFile and the
// chart-gallery cache are not in it. The spider and curve-fit methods take a short, hence the
// casts of the reference number.
const FileKind kFileKinds[] = {
    {kMainPreferenceFile, [](GlobalApplicationClass* a, int r) { return WriteImage(MainFileImage(a), r); }},
    {kColorPaletteFile, [](GlobalApplicationClass* a, int r) { return WriteImage(PaletteFileImage(a), r); }},
    {kRegionsFile, WriteTheRegions},
    {kFilterCollectionFile, WriteTheFilterCollections},
    {kGlobalFlagsFile, [](GlobalApplicationClass* a, int r) { return WriteImage(FlagsFileImage(a), r); }},
    {kAxisFile, WriteTheAxisFile},
    {kSpiderFile, [](GlobalApplicationClass* a, int r) { return a->SaveGeochemicalSpidersToUsersPrefFile((short)r); }},
    {kCurveFitFile, [](GlobalApplicationClass* a, int r) { return a->SaveCurveFitDefinitionsForUser((short)r); }},
    {kDataManipulatorFile, WriteDataManipulatorFile},
    {kDatabaseFile, WriteDatabaseFile},
    {kViewerFile, [](GlobalApplicationClass* a, int r) { return WriteImage(ViewerFileImage(a), r); }},
    {kImportFile, WriteImportFile},
};

} // namespace

// The 0 asks for every file to be written again, whether it exists or not.
int GlobalApplicationClass::SaveAllTheUsersPreferencesAndDataObjects()
{
    return SaveThePreferenceFiles(0);
}

// With onlyMissing set, a file that exists is skipped, even one that could not be read, so
// first-start writing cannot overwrite what a user already has. One failure does not stop the
// rest: names are collected and the result is 0 if there were any.
int GlobalApplicationClass::SaveThePreferenceFiles(int onlyMissing)
{
    std::vector<std::string> failed;
    // The repositories first: each replaced whole, or kept as it was.
    const struct {
        // The name serves for the existence test and for the report of a failure; the save method
        // takes no path, so it has to write the same file this name stands for.
        const char* name;
        int (GlobalApplicationClass::*save)();
    } repositories[] = {
        {kColorThemesRepository, &GlobalApplicationClass::SaveTheNewColorThemes},
        {kDateTimeRepositoryFile, &GlobalApplicationClass::SaveTheDateTimeRepository},
        {kUnicodeSymbolFile, &GlobalApplicationClass::SaveTheUnicodeSymbolRepository},
    };
    for (const auto& repository : repositories) {
        if (onlyMissing && Exists(PreferenceFilePath(repository.name))) continue;
        if (!(this->*repository.save)()) failed.push_back(PreferenceFileName(repository.name));
    }
    for (const FileKind& kind : kFileKinds) {
        const std::string path = PreferenceFilePath(kind.name);
        // An empty path does not count as existing, so it goes on to WritePreferenceFile, is
        // refused there, and the file is listed as failed.
        if (onlyMissing && Exists(path)) continue;
        // Without factory axis settings (an object made for tools and tests) there are
        // none to keep: the axis file is left as it is.
        if (kind.name == kAxisFile && !TheDefaultClusterDiagramParameters) continue;
        // The lambda gives the writer the application object and turns the two-argument function
        // into the one-argument form that WritePreferenceFile expects.
        if (!WritePreferenceFile(path, [this, &kind](int refNum) { return kind.write(this, refNum); }))
            failed.push_back(PreferenceFileName(kind.name));
    }
    if (failed.empty()) return 1;
    // Each file is named once per run, so repeated saves do not repeat the alert.
    std::string names;
    for (const std::string& name : failed) {
        // The log gets a line at every failed save; only the alert below is held back after the
        // first time.
        SendCharMessage(("Preference file not saved: " + name).c_str());
        // The slashes on both sides keep a name from matching as part of a longer one in the
        // joined text.
        const std::string marked = "/" + name + "/";
        if (TheUnsavedPreferenceFilesShown.find(marked) != std::string::npos) continue;
        TheUnsavedPreferenceFilesShown += marked;
        names += names.empty() ? name : ", " + name;
    }
    // Empty when every failed file was already shown in this run. No alert appears then, but the
    // result is still 0.
    if (!names.empty()) {
        int16_t item = 0;
        Bx_StandardAlert(kAlertCautionAlert, "Some preferences could not be saved.",
                         ("The earlier versions of these files were kept: " + names).c_str(), nullptr, &item);
    }
    return 0;
}

// ---- loading -----------------------------------------------------------------------------------

int GlobalApplicationClass::LoadUpAllTheUsersPreferencesAndDataObjects()
{
    // Turns 0 as soon as one file is refused and never goes back; loading continues regardless, so
    // each file gets its chance.
    int whole = 1;
    SetShouldWeUseQuartzForGraphics(1);
    ReadTheNewColorThemes();
    // Reads one file of fixed layout and applies it; a missing file keeps its values quietly.
    auto load = [&](const char* name, int (*apply)(GlobalApplicationClass*, const std::vector<uint8_t>&)) {
        std::vector<uint8_t> bytes;
        const std::string display = PreferenceFileName(name);
        switch (ReadWholeFile(PreferenceFilePath(name), &bytes)) {
        case ReadStatus::kMissing:
            // Leaves whole at 1: a missing file is a normal state, not damage.
            return;
        case ReadStatus::kTooLarge:
            LogDamage(display, "too large");
            break;
        case ReadStatus::kFailed:
            LogDamage(display, "unreadable");
            break;
        case ReadStatus::kRead:
            // Only an apply that answers 1 leaves quietly; a refusal falls through to the log and
            // to whole = 0 below, as do the two failures above.
            if (apply(this, bytes)) return;
            LogDamage(display, "short or damaged");
            break;
        }
        whole = 0;
    };
    // The spider and curve-fit files fill the user's named lists. An object made without
    // them (the headless form) gets them here: a list that is not there is no damaged file.
    for (SearchableBxNamedObjectList** list : {&TheListOfGeochemicalSpiderDiaDefinitions,
                                               &TheListOfVariablePairSpecificCurveFits,
                                               &TheListOfUserDefinedLibraryFunctions})
        if (!*list) *list = new (std::nothrow) SearchableBxNamedObjectList();
    // Asked before anything is loaded, and only about existence: a main file that is there but
    // damaged does not count as a first start, so the files are not written over at the end.
    const bool firstStart = !Exists(PreferenceFilePath(kMainPreferenceFile));
    load(kMainPreferenceFile, ApplyMainFile);
    // No apply function of its own is needed, as the decoder writes to the application's settings
    // and its result serves as the answer to load.
    load(kDataManipulatorFile, [](GlobalApplicationClass* app, const std::vector<uint8_t>& bytes) {
        return DecodeDataManipulatorPrefSettings(bytes.data(), bytes.size(), app->GetTheDataManipulatorPreferences());
    });
    load(kDatabaseFile, [](GlobalApplicationClass* app, const std::vector<uint8_t>& bytes) {
        return DecodeDatabasePrefSettings(bytes.data(), bytes.size(), app->GetTheDatabasePreferences());
    });
    load(kColorPaletteFile, ApplyPaletteFile);
    // The mirrored selection colours follow the record, whatever the palette file held.
    for (int k = 0; k < 9; ++k) {
        // Must come after both loads: the main file supplies TheApplicationPreferences, and the
        // palette file has just overwritten these nine entries with its own stored copies.
        TheColorPalettes[kGlobalPreferencePalette][k] = *SelectionColourMirroredAtPaletteEntry(&TheApplicationPreferences, k);
        ThePrefColorIndex[k] = (int16_t)k;
    }
    // The record files have readers of their own that do their own logging under the display name,
    // so only their result is taken into whole here.
    if (!ReadTheRegionsFile(this, PreferenceFilePath(kRegionsFile), PreferenceFileName(kRegionsFile))) whole = 0;
    if (!ReadTheFilterCollections(this)) whole = 0;
    load(kGlobalFlagsFile, ApplyFlagsFile);
    if (!ReadTheAxisPreferenceFile(PreferenceFilePath(kAxisFile), PreferenceFileName(kAxisFile))) whole = 0;
    if (!ReadTheSectionFile(this, kSpiderFile, [](GlobalApplicationClass* a, int r) {
            return a->LoadGeochemicalSpidersFromUsersPrefFile((short)r);
        }))
        whole = 0;
    // ReadTheSectionFile opens the file and passes on its reference number; the lambda only
    // narrows it to the short that the reading method takes.
    if (!ReadTheSectionFile(this, kCurveFitFile, [](GlobalApplicationClass* a, int r) {
            return a->LoadCurveFitDefinitionsForUser((short)r);
        }))
        whole = 0;
    load(kViewerFile, ApplyViewerFile);
    load(kImportFile, [](GlobalApplicationClass* app, const std::vector<uint8_t>& bytes) {
        return DecodeImportSessionSettings(bytes.data(), bytes.size(), app->GetTheImportSessionSettings());
    });
    // Set a second time so that 1 is in force at the end, whatever the loads in between did.
    SetShouldWeUseQuartzForGraphics(1);
    // The first start writes every file from the values in hand; a file that exists (even
    // one that could not be read) is left for the user's next save.
    if (firstStart) SaveThePreferenceFiles(1);
    // Tells only how the reading went; a failure to write files at the first start is reported by
    // the save itself and does not change this result.
    return whole;
}
