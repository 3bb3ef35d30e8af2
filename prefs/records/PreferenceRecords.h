#pragma once
// The application's preference records: what the user chose for selection colours, the
// start-up documents, graphics options, undefined-value texts, the database and
// data-manipulator pages, the import session, and the viewer defaults. The application
// object holds one of each (GlobalApplicationClass.h declares their accessors); the
// per-user preference files carry them from one run to the next as fixed little-endian
// byte images, written and read field by field at the offsets below, padding zero, so the
// files never depend on how the compiler lays out these structs.
//
// Image functions: Encode writes exactly the record's size into bytes; Decode reads it
// and answers 0 (record untouched) when fewer bytes than the size are given.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>

// ---- the application preferences (524 bytes) ---------------------------------------------
struct ApplicationPrefSettings {
    // The nine selection colours, colour 1 to colour 9 in image order (offsets 0 to 48).
    RGBColor selectedObjectColor = {};
    RGBColor selectedCellColor = {};
    RGBColor selectedCellOfSelectedObjectColor = {};
    RGBColor alertCellColor = {};
    RGBColor maxAlertCellColor = {};
    RGBColor selectedAlertCellOfSelectedObjectColor = {};
    RGBColor selectedAlertCellColor = {};
    RGBColor alertCellOfSelectedObjectColor = {};
    RGBColor focusCellColor = {};
    int32_t openNewWorksheetAtStart = 1;   // offset 56
    int32_t openNewDatabaseAtStart = 0;    // 60
    int32_t graphicsOptions = 0;           // 64: 1 click-through, 2 Quartz, 4 no anti-aliasing
    int32_t exportUndefinedFlag = 0;       // 68
    int32_t importUndefinedFlag = 0;       // 72
    char exportUndefinedText[128] = {};    // 76
    char importUndefinedText[128] = {};    // 204
    RGBColor spareColors[32] = {};         // 332: kept as read, never used
};
enum { kApplicationPrefSettingsSize = 524 };

// The selection colour that palette entry k of the global preference palette mirrors
// (k from 0 to 8); null outside.
RGBColor* SelectionColourMirroredAtPaletteEntry(ApplicationPrefSettings* record, int k);

// ---- the database page (2,612 bytes) ------------------------------------------------------
struct DatabasePrefSettings {
    int32_t exportState = 1;               // 1-based item of the export pop-up
    int32_t spareInts[12] = {};
    uint8_t spareFlags[2][256] = {};
    double spareValues[256] = {};
};
enum { kDatabasePrefSettingsSize = 2612 };

// ---- the data-manipulator page (2,660 bytes) ------------------------------------------------
struct DataManipulatorPrefSettings {
    // The page's twelve values in image order: items 4, 5, 6, 8, 9, 10, 12 (int32 at 0 to
    // 24), item 18 (double at 28), items 20, 14, 15, 16 (int32 at 36 to 48).
    int32_t manipulatorOptions[7] = {1, 0, 0, 1, 0, 1, 2};
    double tolerance = 1e-06;
    int32_t furtherOptions[4] = {4, 1, 0, 0};
    int32_t spareInts[12] = {};
    uint8_t spareFlags[2][256] = {};
    double spareValues[256] = {};
};
enum { kDataManipulatorPrefSettingsSize = 2660 };

// ---- the import session (36 values, 144 bytes) ----------------------------------------------
// Group A (delimited text) 9 values, group B (separators, matrix and header kinds) 12,
// group C (storage order and the binary matrix) 15, in stored order.
struct ImportSessionSettings {
    int32_t values[36] = {1, 0, 0, 0, 0, 0, 0, 0, 1,                    // A
                          1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0,           // B
                          1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0}; // C
};
enum { kImportSessionSettingsSize = 144, kImportGroupAStart = 0, kImportGroupBStart = 9, kImportGroupCStart = 21 };

// ---- viewer defaults and the export percentage (74 bytes in the viewer file) ----------------
struct ViewerDefaultSettings {
    RGBColor gridColor = {0, 0x729E, 0xFFFF};
    int32_t landscape = 0;
    int32_t gridOn = 0;
    int32_t gridUnit = 1;
    int32_t showCursorPosition = 0;
    int32_t gridDensity = 4;
    double liveChartSizes[4] = {4.5, 4.5, 20.0, 20.0};
    int32_t liveChartFlag = 0;
    double exportClipboardPercentage = 10.0;
};
enum { kViewerPreferenceFileSize = 74 };

// The system highlight colour with its HSL lightness raised by 10000 (when it is at most
// 55534), and lowered by a fifth: the selection colours derived from it.
RGBColor BrightenedHighlightColour(const RGBColor& highlight);
RGBColor DarkenedHighlightColour(const RGBColor& highlight);

// Factory values of the records that SetupAllThePreferences writes: the nine selection
// colours need the system highlight colour, given plain and brightened.
void SetFactoryApplicationPrefSettings(ApplicationPrefSettings* record, const RGBColor& highlight,
                                       const RGBColor& brightenedHighlight);

// ---- byte images ---------------------------------------------------------------------------
void EncodeApplicationPrefSettings(const ApplicationPrefSettings* record, uint8_t* bytes);
int DecodeApplicationPrefSettings(const uint8_t* bytes, size_t size, ApplicationPrefSettings* record);
void EncodeDatabasePrefSettings(const DatabasePrefSettings* record, uint8_t* bytes);
int DecodeDatabasePrefSettings(const uint8_t* bytes, size_t size, DatabasePrefSettings* record);
void EncodeDataManipulatorPrefSettings(const DataManipulatorPrefSettings* record, uint8_t* bytes);
int DecodeDataManipulatorPrefSettings(const uint8_t* bytes, size_t size, DataManipulatorPrefSettings* record);
void EncodeImportSessionSettings(const ImportSessionSettings* record, uint8_t* bytes);
int DecodeImportSessionSettings(const uint8_t* bytes, size_t size, ImportSessionSettings* record);
// The viewer file: format number 1, the colour at 4, then the values from offset 10.
void EncodeViewerDefaultSettings(const ViewerDefaultSettings* record, uint8_t* bytes);
int DecodeViewerDefaultSettings(const uint8_t* bytes, size_t size, ViewerDefaultSettings* record);

// ---- a named colour palette (the data of an entry of the named palette list) -----------------
// count is 256 for every palette the application makes; colours is owned by the record.
struct ColorPaletteRecord {
    int32_t count = 0;
    RGBColor* colours = nullptr;
};
