#pragma once
// The user regression library: model equations y = f(x) with the start values of their
// parameters, kept in the application's named list (one LibraryFunctionForCurveFits record,
// made with new, attached to each entry; names may repeat, insertion order is list order).
//
// Library files are plain text read line by line; a line ends at LF, CR or CR LF (one end
// each). Tabs count as spaces, "//" starts a comment to the end of the line, and lines left
// empty once trimmed are skipped. The lines that remain come in threes: the function's name,
// its equation, its parameter text ("a=1;b=0.5;"). A triple is kept only when its equation
// compiles over the names x, a to w and z (without its left-hand side and spaces) and both
// texts fit their record fields; a triple with a line over kLibraryLineLimit characters is
// dropped whole and logged, so that the lines after it keep their roles. Lines of any length
// are read: nothing in a file ends the reading early but its end. One or two lines left over
// at the end are dropped.
#include <cstddef>
#include <string>

class SearchableBxNamedObjectList;
class SimpleASCIIFileWriteobject;
struct FSSpec;
struct LibraryFunctionForCurveFits;

inline constexpr size_t kLibraryEquationField = 512;    // 511 characters and the terminator
inline constexpr size_t kLibraryParameterField = 256;   // 255 characters and the terminator
inline constexpr size_t kLibraryLineLimit = 500;        // characters of a cleaned line

// The names every compilation of a regression equation uses: position 0 is x, positions 1
// to 24 the parameters a to w and z (the slot each value lives in). The list is sorted for
// lookup, which keeps the positions; the caller deletes it. Null without memory.
SearchableBxNamedObjectList* NewRegressionNameList();
// The name at a slot (0 x, 1 a … 24 z), or "" outside.
const char* RegressionNameOfSlot(int slot);

// Drops everything up to and including the first "=" and then every space, in place.
void StripLeftHandSideAndSpaces(std::string& equation);
// The equation check: 1 when the equation compiles, 0 when it is empty or does not. The
// caller's text is left without its left-hand side and spaces; the parameters are not
// examined. The log is handed to the compiler, which does not use it.
int TestThisCurrentFunction(char* equation, char* parameters, SimpleASCIIFileWriteobject* log);
int TestThisCurrentFunction(std::string& equation);

// A new record holding the two texts, zero-filled behind their terminators; null when a
// text does not fit its field (it is refused, never cut) or without memory.
LibraryFunctionForCurveFits* NewLibraryFunction(const char* equation, const char* parameters);
// Appends a new record under the name: 1, or 0 when the texts do not fit or the list failed.
int AppendLibraryFunction(SearchableBxNamedObjectList* list, const char* name, const char* equation,
                          const char* parameters);
// Frees the entry's record and removes it: 1, or 0 when there is no such entry.
int DeleteLibraryFunction(SearchableBxNamedObjectList* list, long position);

// Reads one library file and appends its functions to the list. The number appended, or
// -1 when the file cannot be opened (nothing is appended).
long ReadRegressionLibraryFile(const FSSpec* file, SearchableBxNamedObjectList* list);
// The bundle's library file: FunctionsList.txt in the FS_Libraries folder of the
// resources folder.
std::string BundleRegressionLibraryPath();
// Reads the bundle's file into the list; the number appended, or -1 when it is missing.
long LoadUpTheDefaultLibraryFromResources(SearchableBxNamedObjectList* list);
// Lets the user choose one library file and reads it into the list: the number appended,
// 0 when the user cancelled or the file could not be read.
long OpenAndLoadUpTheUsersAsciiFileWithUserDefFuncs(SearchableBxNamedObjectList* list);
