// The chosen parts of a shapefile into new worksheets: the geometry worksheet (an x and a y
// column per part, one point per row) and, when asked and a table exists, the attribute
// worksheet (one row of every table field per part).
#include "app/application/ApplicationCommands.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "import/dbase/TableValueText.h"
#include "import/shapefile/ShapeFileReader.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "projections/records/TransformationObject.h"
#include "worksheet/builder/WorksheetBuilder.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>
#include <vector>

namespace {

// Main types given to the x and y columns when the caller asks for longitude and latitude.
constexpr BXMainVariableType kLongitudeMainType = 1, kLatitudeMainType = 2;

// A hidden worksheet window under a new sheet name, with room for its cells; null when it
// cannot be made.
BXTableWindow* NewHiddenWorksheet(long rows, long columns)
{
    // The builder and the column calls take writable char buffers, hence the local arrays and
    // strings passed to them here and below.
    char name[1024] = "";
    TheApplicationNamesAndClicks()->GetNewSheetName(name);
    BXTableWindow* window = nullptr;
    if (BuildEmptyWorksheetWindow(name, -1000, &window) != kWorksheetBuilt) return nullptr;
    // At least one row and one column are asked for, even when a caller's estimate is zero or
    // negative.
    window->EnsureSufficientCellDimensionDef(std::max(rows, 1L), std::max(columns, 1L));
    return window;
}

// Text of one table cell, or an empty string when there is none. Field -1 stands for "no field"
// and is turned away before the table is read. The optional flag tells a cell that could not be
// read from one that was read and is empty.
std::string ValueText(const dBaseReader* table, long record, long field, int convert, unsigned long encoding,
                      bool* had = nullptr)
{
    TableValue value;
    const int got = field >= 0 && GetTableValue(table, record, field, convert, encoding, &value);
    if (had) *had = got != 0;
    return got ? value.text : std::string();
}

// The field of that name, ignoring case; -1 when there is none.
long FieldNamed(const dBaseReader* table, const char* wanted)
{
    // The first match wins. Only the table's name is lowered, so the wanted name must be passed in
    // lower case.
    for (long f = 0; f < table->GetNumberOfFields(); ++f) {
        const char* name = table->GetFieldName(f);
        if (!name) continue;
        std::string a(name), b(wanted);
        // Going through unsigned char keeps bytes above 127 from reaching tolower as negative
        // numbers, which is undefined.
        std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return std::tolower(c); });
        if (a == b) return f;
    }
    return -1;
}

// value / 255, at most 1, times 65535; an undefined or negative value gives no colour part.
bool ColourComponent(const dBaseReader* table, long record, long field, uint16_t* out)
{
    TableValue value;
    if (!GetTableValue(table, record, field, 0, kTableTextUTF8, &value) || value.type != kdBaseNumber) return false;
    const double v = value.number;
    // The self-comparison is false only for NaN. It has to be caught before the clamp, which would
    // let it through to an integer conversion with no defined result.
    if (!(v == v) || v >= UNDEFINED_VALUE) return false;
    // The result is truncated: 127.5 gives 0.5 and then 32767. 300 is held at 65535, and -20
    // becomes 0 and still counts as a component.
    const double fraction = std::clamp(v / 255.0, 0.0, 1.0);
    *out = static_cast<uint16_t>(fraction * 65535.0);
    return true;
}

// Row k belongs to marked[k], the same order as the column pairs of the geometry worksheet. A
// record with several marked parts therefore has its values repeated, once per part.
void BuildAttributeWorksheet(const dBaseReader* table, const std::vector<long>& marked, const long* records,
                             int convert, unsigned long encoding)
{
    const long fields = table->GetNumberOfFields();
    BXTableWindow* window = NewHiddenWorksheet(table->GetNumberOfRecords() + 12, fields + 12);
    if (!window) {
        SendCharMessage("@ shp attribute ws");
        return;
    }
    // One column per field in table order, so the field number serves as the column number when
    // the cells are filled.
    for (long f = 0; f < fields; ++f) {
        std::string name = table->GetFieldName(f) ? table->GetFieldName(f) : "";
        window->ExecuteAppendColumns(1, name.data(), table->GetTypeOfField(f) == kdBaseNumber ? kMenuNumber : kMenuText);
    }
    char prefix[] = "Ob";
    window->ExecuteAppendRowsNoInvalOrMessaging(static_cast<long>(marked.size()), prefix);
    for (size_t k = 0; k < marked.size(); ++k)
        for (long f = 0; f < fields; ++f) {
            TableValue value;
            // A value that cannot be read leaves its cell as the append made it.
            if (GetTableValue(table, records[marked[k]], f, convert, encoding, &value))
                PutTableValueInCell(window, static_cast<long>(k), f, value);
        }
    FinishImportedWorksheet(window);
    ShowBuiltWorksheet(window);
}

} // namespace

// The arrays run parallel, one entry per row of the picker's list. The attribute worksheet comes
// first, then the geometry worksheet is filled and shown, and a last pass adds extra names and
// colours to its columns. Bad arguments or no marked row end the call before any worksheet is
// made.
void ApplicationCommands::ImportThisSubsetPutWSBehindThis(void* readerGiven, long* recordPositions,
                                                             long* partIndices, long* pointCounts, char* importFlags,
                                                             long rowCount, long* labelFields, int attributeSheet,
                                                             OpaqueWindowPtr*, int longitudeLatitude, int convertTexts,
                                                             unsigned long encoding)
{
    auto* reader = static_cast<ShapeFileReader*>(readerGiven);
    if (!reader || !recordPositions || !partIndices || !pointCounts || !importFlags || rowCount <= 0) return;
    // Holds row numbers, not record numbers; position j in it fixes columns 2j and 2j + 1 later.
    std::vector<long> marked;
    for (long r = 0; r < rowCount; ++r)
        if (importFlags[r]) marked.push_back(r);
    if (marked.empty()) return;
    // Entry 0 picks the field that names the columns, entries 1 to 4 the extra names; -1 means not
    // chosen.
    const long noLabels[5] = {-1, -1, -1, -1, -1};
    const long* labels = labelFields ? labelFields : noLabels;
    // Stays in force until the method returns, so it spans both worksheets.
    SourceMessagesBlockedScope blocked;
    const dBaseReader* table = reader->GetTable();
    const bool hasTable = table && table->GetNumberOfFields() > 0;

    // A failure in here only ends the attribute worksheet; the geometry is still imported.
    if (attributeSheet && hasTable) BuildAttributeWorksheet(table, marked, recordPositions, convertTexts, encoding);

    const long markedCount = static_cast<long>(marked.size());
    long longest = 0;
    for (long r : marked) longest = std::max(longest, pointCounts[r]);
    // Room for the table's records plus the longest part, and never less than that part.
    const long room = (hasTable ? table->GetNumberOfRecords() : 0) + longest - markedCount + 2;
    // With 50 table records, a longest part of 200 points and 3 marked parts, room is 249 and
    // wins; without a table it is 199 and the floor of 202 applies.
    BXTableWindow* window = NewHiddenWorksheet(std::max(room, longest + 2), 2 * markedCount + 2);
    if (!window) {
        SendCharMessage("@ shp geometry ws");
        return;
    }
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    if (reader->GetNumberOfRecords() > 0 && longest > 0) {
        char prefix[] = "Ob";
        if (longest - markedCount > 0) window->ExecuteAppendRowsNoInvalOrMessaging(longest - markedCount, prefix);
        // Every marked part gets its two columns before any point is written. The fill loop may
        // skip a part, and skipping its columns too would shift all later pairs.
        for (long r : marked) {
            const long record = recordPositions[r];
            bool had = false;
            std::string label = ValueText(hasTable ? table : nullptr, record, labels[0], convertTexts, encoding, &had);
            // Used only when no value could be read; a value that was read but is empty stays
            // empty.
            if (!had) label = "Var_" + std::to_string(record);
            // Record and part numbers tell apart columns whose labels are equal: label Lake,
            // record 12, part 0 gives Lake_12_0_X and Lake_12_0_Y.
            const std::string stem = label + "_" + std::to_string(record) + "_" + std::to_string(partIndices[r]);
            std::string x = stem + "_X", y = stem + "_Y";
            window->ExecuteAppendColumns(1, x.data(), longitudeLatitude ? kMenuLongitude : kMenuNumber);
            window->ExecuteAppendColumns(1, y.data(), longitudeLatitude ? kMenuLatitude : kMenuNumber);
        }
        for (long j = 0; j < markedCount; ++j) {
            const long r = marked[static_cast<size_t>(j)];
            ShapeFileRecord* record = reader->GetRecord(recordPositions[r]);
            // The pair of a part that cannot be read stays in the worksheet without points.
            if (!record) continue;
            long parts = 0, points = 0;
            const int32_t* starts = nullptr;
            const double *xs = nullptr, *ys = nullptr;
            record->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &xs, &ys);
            const long part = partIndices[r];
            if (part < 0 || part >= parts || !starts) continue;
            // A part ends where the next one starts, the last at the record's point count. With
            // starts 0, 5, 9 and 14 points, part 1 is points 5 to 8 and part 2 is 9 to 13.
            const long first = starts[part], end = part + 1 < parts ? starts[part + 1] : points;
            for (long i = first; i < end; ++i) {
                // Subtracting the part's start makes every column begin at row 0.
                view->SetValue(i - first, 2 * j, xs[i]);
                view->SetValue(i - first, 2 * j + 1, ys[i]);
            }
            if (longitudeLatitude) {
                if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(2 * j)) {
                    d->SetVariableType(kLongitudeMainType, kBXSubNumbers);
                    d->KillTheTransformationObject();
                    // Only the longitude column gets a new transformation object. If the
                    // allocation fails, null is passed on instead of an exception being thrown.
                    d->SetVariableTransformationObject(new (std::nothrow) TransformationObject());
                }
                if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(2 * j + 1)) {
                    d->SetVariableType(kLatitudeMainType, kBXSubNumbers);
                    d->KillTheTransformationObject();
                }
            }
        }
    }
    FinishImportedWorksheet(window);
    ShowBuiltWorksheet(window);
    // No columns were appended in these cases, so there is nothing to name or colour.
    if (reader->GetNumberOfRecords() == 0 || longest == 0) return;

    // Extra names and fill colours of each part's pair of variables.
    const bool colours = attributeSheet && hasTable && FieldNamed(table, "red") >= 0 &&
                         FieldNamed(table, "green") >= 0 && FieldNamed(table, "blue") >= 0;
    for (long j = 0; j < markedCount; ++j) {
        const long r = marked[static_cast<size_t>(j)];
        const long record = recordPositions[r];
        VariableDescription* xd = view->GetVariableDescriptionForTableWindow(2 * j);
        VariableDescription* yd = view->GetVariableDescriptionForTableWindow(2 * j + 1);
        if (!xd || !yd) continue;
        const std::string suffix = "_" + std::to_string(record) + "_" + std::to_string(partIndices[r]);
        // Counts only the chosen extra fields, so the names are numbered without gaps: with
        // entries 1 and 3 chosen they become numbers 1 and 2.
        int number = 1;
        for (int k = 1; k < 5; ++k) {
            if (labels[k] == -1) continue;
            // An unreadable value gives empty text, and the extra name is then just the suffix,
            // such as _12_0_X.
            const std::string text = ValueText(hasTable ? table : nullptr, record, labels[k], convertTexts, encoding);
            const std::string x = text + suffix + "_X", y = text + suffix + "_Y";
            // The first extra name keeps the column's own name as the original one.
            const char* xName = view->GetPointerToVariableName(2 * j);
            const char* yName = view->GetPointerToVariableName(2 * j + 1);
            xd->SetAuilliaryNameNo(number, x.c_str(), xName);
            yd->SetAuilliaryNameNo(number, y.c_str(), yName);
            ++number;
        }
        if (colours) {
            RGBColor fill{0, 0, 0};
            // All three components must be readable; if one is not, both columns keep the colour
            // they have.
            if (ColourComponent(table, record, FieldNamed(table, "red"), &fill.red) &&
                ColourComponent(table, record, FieldNamed(table, "green"), &fill.green) &&
                ColourComponent(table, record, FieldNamed(table, "blue"), &fill.blue)) {
                xd->SetFillColor(&fill);
                yd->SetFillColor(&fill);
            }
        }
    }
}
