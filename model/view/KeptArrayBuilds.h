#pragma once
// Redrawing an unchanged chart without rebuilding its arrays. A data view keeps a copy of
// its last few plain builds (DefinedArrayReuse.cpp; at most four, whose copies hold at
// most 96 MB together unless one alone is larger) together with everything the build
// read, and hands a new copy of one to a drawer that asks for the same build while none of
// it has changed; anything else gets a fresh build. A drawer that only reads its arrays
// (BuildDefinedDFPArraysToRead) is lent the kept set itself, and a set made for it is kept
// as made; a lent set is never put out until it is handed back. A request is kept from the second time
// it is made, so that builds made once cost no copy. A reused copy must be exactly what a
// build would give (a stale chart is a wrong result), so what a build reads is checked,
// not assumed:
//   - the request: the variables, the mode, the label-text variable;
//   - the view's settings: filter switch and name, the zoom switch, the kind, the names of
//     the requested variables in the merged list, the counted members;
//   - each counted worksheet's row list and variable list and each requested column, by
//     their change stamps (foundation/collections/ChangeStamps.h), which every change to
//     them advances, and each column's description, kind and unit;
//   - every row's state bits, summed where the rows are walked anyway
//     (RowStateTermOfArrayBuilds), after the viewer's filter ran and the marks every build
//     leaves were made, as a build would do first.
// Builds that transform values, take the caller's row flags, drop rows by a label
// variable, read member databases, convert units, read numbers from texts or format label
// texts from numbers are never kept.
// A packed split for a reader (BuildDefinedDFPArraysSplitByVariablePackedToRead,
// KeptSplitBuilds.cpp) is kept the same way, with its grouping variable as one more column
// of each worksheet (and a split by two groupings, BuildDefinedDFPArraysSplitByVariablesPackedToRead,
// with both). Its categories are texts: a text variable's own, or a number
// variable's formatted by the variable's numeric format and decimals and the user's
// separators, which no stamp follows and which are therefore kept and compared too. A
// grouping by dates, times, dips or converted numbers is never kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class BXDataSheet;
class BXSheetVariableObject;
class DefinedDataArrays;
class KeptArrayBuilds;
class SearchableBxNamedObjectList;
class VariableDescription;

struct KeptArrayBuildColumn {
    const BXSheetVariableObject* column = nullptr;   // null: the worksheet lacks the variable
    uint64_t stamp = 0;
    const VariableDescription* description = nullptr;
    int subType = 0;
    bool operator==(const KeptArrayBuildColumn&) const = default;
};

struct KeptArrayBuildMember {
    const BXDataSheet* sheet = nullptr;
    const SearchableBxNamedObjectList* rows = nullptr;
    uint64_t rowsStamp = 0;
    const SearchableBxNamedObjectList* variables = nullptr;
    uint64_t variablesStamp = 0;
    std::vector<KeptArrayBuildColumn> columns;
    bool operator==(const KeptArrayBuildMember&) const = default;
};

struct KeptArrayBuildState {
    std::vector<int32_t> variables;
    int mode = 0;
    long labelTextVariable = -1;
    int filterOn = 0;
    std::string filterName;
    int ignoreZoom = 0;
    int kind = 0;
    std::vector<std::string> names;   // of the variables read, the label-text one last
    std::vector<KeptArrayBuildMember> members;
    uint64_t rowState = 0;
    // A packed split's grouping variable (-1 for a plain build) and what turns its numbers
    // into category texts.
    long groupVariable = -1;
    int groupMenuType = 0;
    int groupNumericFormat = 0;
    uint32_t groupDecimals = 0;
    char decimalSeparator = 0, groupingCharacter = 0;
    // A packed split by two groupings: the second one's (-1 for any other build).
    long secondGroupVariable = -1;
    int secondGroupMenuType = 0;
    int secondGroupNumericFormat = 0;
    uint32_t secondGroupDecimals = 0;
    bool operator==(const KeptArrayBuildState&) const = default;
};

// The mode a kept packed split is described with; no plain build has it.
inline constexpr int kKeptPackedSplitMode = -1000;
// And a kept packed split by two groupings.
inline constexpr int kKeptTwoWayPackedSplitMode = -1001;

void DeleteKeptArrayBuilds(KeptArrayBuilds* kept);
// How many builds the process has handed out again as copies: what a test of reuse reads.
uint64_t TheNumberOfReusedArrayBuilds();
// The bound on the bytes one view's kept copies hold together (96 MB); answers the old
// bound. Tests set a small one to reach it with small worksheets.
size_t SetTheBytesKeptArrayBuildsMayHold(size_t bytes);
