#pragma once
// The preference files one by one: their names (written with the older product word and
// mapped to the current one), and for each the writer of its contents and the reader that
// applies it. A reader answers 1 when the file was read whole and applied, 0 when it was
// damaged and nothing was applied.
#include <cstdint>
#include <string>
#include <vector>

class GlobalApplicationClass;

namespace prefs_files {

inline constexpr const char* kMainPreferenceFile = "Tarno_2UI_Pref.pre";
inline constexpr const char* kColorPaletteFile = "Tarno_2UI_ColorGrad.pre";
inline constexpr const char* kRegionsFile = "Tarno_2UI_Regions.pre";
inline constexpr const char* kFilterCollectionFile = "Tarno_2UI_FilterColl.pre";
inline constexpr const char* kOlderFilterFile = "Tarno_2UI_Filter.pre";
inline constexpr const char* kGlobalFlagsFile = "Tarno_2UI_GlobalFlags.pre";
inline constexpr const char* kAxisFile = "Tarno_2UI_Axis.pre";
inline constexpr const char* kSpiderFile = "Tarno_2UI_NormPolyLine.pre";
inline constexpr const char* kCurveFitFile = "Tarno_2UI_CurveFitLib.pre";
inline constexpr const char* kDataManipulatorFile = "Tarno_2UI_Multivar.pre";
inline constexpr const char* kDatabaseFile = "Tarno_2UI_DBPref.pre";
inline constexpr const char* kViewerFile = "Tarno_2UI_VGP.pre";
inline constexpr const char* kImportFile = "Tarno_2UI_ImPref.pre";
inline constexpr const char* kChartGalleryCacheFile = "Tarno_2_X_CGCache.pre";
// The repositories, block files with a header of their own.
inline constexpr const char* kDateTimeRepositoryFile = "DateTimeStringRepository.pre";
inline constexpr const char* kUnicodeSymbolFile = "Tarno_2U_UnicodeSymbols.pre";
inline constexpr const char* kColorThemesFolder = "ColorThemesData";
inline constexpr const char* kColorThemesFile = "ColorThemes.pre";
inline constexpr const char* kColorThemesRepository = "ColorThemesData/ColorThemes.pre";   // below the maker's folder

// Files of one fixed image.
std::vector<uint8_t> MainFileImage(GlobalApplicationClass* app);
int ApplyMainFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> PaletteFileImage(GlobalApplicationClass* app);
int ApplyPaletteFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> FlagsFileImage(GlobalApplicationClass* app);
// The short-file rule: a file shorter than the record overwrites only the bytes it holds.
int ApplyFlagsFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ViewerFileImage(GlobalApplicationClass* app);
int ApplyViewerFile(GlobalApplicationClass* app, const std::vector<uint8_t>& bytes);
// 1 when the number texts can use the two as decimal and thousands separators.
int AreUsableNumberSeparators(char decimal, char thousands);

// Files of records with their own readers and writers, at a reference number.
int WriteTheRegions(GlobalApplicationClass* app, int refNum);
int WriteTheFilterCollections(GlobalApplicationClass* app, int refNum);
int WriteTheAxisFile(GlobalApplicationClass* app, int refNum);
// Read a whole file at path (display is its name for the log); a missing file is read
// whole (1) and changes nothing.
int ReadTheRegionsFile(GlobalApplicationClass* app, const std::string& path, const std::string& display);
int ReadTheFilterCollections(GlobalApplicationClass* app);
// A file read by a section reader of its own (spider definitions, curve fits).
int ReadTheSectionFile(GlobalApplicationClass* app, const char* name, int (*read)(GlobalApplicationClass*, int refNum));

} // namespace prefs_files
