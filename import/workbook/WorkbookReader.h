#pragma once
// A workbook stream read as a workbook: the globals (shared strings, formats, the date
// system, the sheet names), then one Sheet per worksheet substream, whose cells are read
// into a grid only when asked for, one sheet at a time.
//
// The globals' BOF version chooses the layouts of FORMAT and BOUNDSHEET (0x0600 version
// 8, anything else version 7); a worksheet's own BOF version chooses those of
// DIMENSIONS, LABEL and STRING. A worksheet takes the sheet name whose recorded stream
// position is that of its BOF, else the name at its place in order. The grid starts at
// row 0, column 0, is as large as DIMENSIONS says and grows for cells outside it, within
// 65,536 rows and 256 columns; cells beyond those are dropped.
#include "import/workbook/Cells.h"
#include "import/workbook/Formats.h"
#include "import/workbook/SharedStrings.h"

#include <memory>
#include <vector>

class BxString;

// parse() results.
enum WorkbookParseResult : int {
    kWorkbookRead = 1,
    kWorkbookEndedInGlobals = 0,
    kWorkbookEncrypted = -1,
    kWorkbookOtherSheetVersion = -2,
    kWorkbookNoSheetBof = -3
};

// Column kinds besides the cell kinds 1 to 8.
enum WorkbookColumnKind : int { kColumnWithoutCells = 0, kColumnMixed = 10, kColumnOfTimes = 11, kColumnOfDates = 12 };

inline constexpr int kWorkbookMaximumRows = 65536;
inline constexpr int kWorkbookMaximumColumns = 256;

class BegynnelseAvFileBeskrivelse {
public:
    explicit BegynnelseAvFileBeskrivelse(const OLERecord* record)
        : version(record ? static_cast<int>(record->U16(0)) : 0), type(record ? static_cast<int>(record->U16(2)) : 0)
    {
    }
    bool IsBiff8() const { return version == 0x0600; }
    int version;
    int type;   // 0x0005 globals, 0x0010 worksheet
};

class InbundetArkInstance {
public:
    InbundetArkInstance(const OLERecord* record, bool biff8);
    ~InbundetArkInstance();
    InbundetArkInstance(const InbundetArkInstance&) = delete;
    InbundetArkInstance& operator=(const InbundetArkInstance&) = delete;
    BxString* Kan_DU_Gi_megName() const { return name; }
    uint32_t streamPosition = 0;
    int visibility = 0;
    int sheetType = 0;

private:
    BxString* name = nullptr;
};

class Hvor_Stor_Er_Du_Beskrivelse {
public:
    Hvor_Stor_Er_Du_Beskrivelse(const OLERecord* record, bool biff8Sheet);
    uint32_t rows = 0;
    uint32_t columns = 0;
};

class Sheet {
public:
    Sheet(OLE_STREAM_FILE* stream, const EnEnkeltTextEllerArkEllerLignendeDepot* strings,
          const OppbygningsBeskrivelse* formats, const BegynnelseAvFileBeskrivelse& bof, bool is1904,
          const BxString* name);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    BxString* Kan_DU_Gi_megName() const { return name; }
    int Kan_DU_Gi_megRows();
    int Kan_DU_Gi_megColumns();
    BxCell* Kan_DU_Gi_megCell(int row, int column);
    // New arrays of cell pointers (empty slots null); the caller frees the array only.
    std::unique_ptr<BxCell*[]> Kan_DU_Gi_megRow(int row);
    std::unique_ptr<BxCell*[]> Kan_DU_Gi_megColumn(int column);
    int GiveMeConsistentCellTypeForColumn(int column, unsigned char skipFirstRow);
    // The last row that holds a cell (-1 for none): the rows below it, up to the sheet's
    // stated size, are empty.
    int LastRowWithCells();

    void readSheet();
    void VaskDeg();
    void Legg_TilCell(std::unique_ptr<BxCell> cell);
    bool IsLoaded() const { return loaded; }
    int Version() const { return bof.version; }

private:
    void EnsureLoaded();
    void Grow(int rows, int columns);
    void AddNumber(std::unique_ptr<NumberCellBase> number);
    void ReadCellRecord(const OLERecord& record);

    OLE_STREAM_FILE* stream;
    const EnEnkeltTextEllerArkEllerLignendeDepot* strings;
    const OppbygningsBeskrivelse* formats;
    BegynnelseAvFileBeskrivelse bof;
    bool is1904;
    BxString* name = nullptr;
    int32_t start = 0;
    int rows = 0;
    int columns = 0;
    int lastCellRow = -1;
    // One vector per row, as wide as its last cell: a large empty grid costs little.
    std::vector<std::vector<BxCell*>> grid;
    // The column kinds with and without the first row, made on the first question.
    std::vector<int> columnKinds[2];
    bool loaded = false;
    bool droppedLogged = false;
    bool duplicateLogged = false;
};

class ArbeidsBok_Leser {
public:
    ArbeidsBok_Leser(OLE_STREAM_FILE* stream, int* ok);
    ~ArbeidsBok_Leser();
    ArbeidsBok_Leser(const ArbeidsBok_Leser&) = delete;
    ArbeidsBok_Leser& operator=(const ArbeidsBok_Leser&) = delete;

    int parse();
    int Kan_DU_Gi_megNumberOfSheets() const { return static_cast<int>(sheets.size()); }
    // Releases the current sheet's cells and loads those of the sheet at that position.
    Sheet* Kan_DU_Gi_megSheet(int index);
    bool is1904() const { return date1904; }
    const EnEnkeltTextEllerArkEllerLignendeDepot* SharedStrings() const { return strings.get(); }
    const OppbygningsBeskrivelse& Formats() const { return formats; }

private:
    OLE_STREAM_FILE* stream;
    int depth = 0;
    bool date1904 = false;
    std::unique_ptr<EnEnkeltTextEllerArkEllerLignendeDepot> strings;
    std::vector<std::unique_ptr<InbundetArkInstance>> sheetNames;
    OppbygningsBeskrivelse formats;
    std::vector<std::unique_ptr<Sheet>> sheets;
    Sheet* current = nullptr;
};
