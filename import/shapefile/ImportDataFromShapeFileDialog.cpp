// The shapefile picker: construction, the list of parts, the buttons and the layout. The
// map preview and its tools are in ShapeFilePreview.cpp.
#include "import/shapefile/ImportDataFromShapeFileDialog.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "import/session/PopUpTexts.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>

namespace {

// Menu ids for the field pop-ups, paired by index with kFieldPopUps: entry 0 is the name field,
// entries 1 to 4 the extra fields. Both arrays must keep the same length and order.
constexpr short kFieldMenus[5] = {2106, 2107, 2108, 2109, 2110};
constexpr short kFieldPopUps[5] = {ImportDataFromShapeFileDialog::kNameField, ImportDataFromShapeFileDialog::kExtraField1,
                                   ImportDataFromShapeFileDialog::kExtraField2, ImportDataFromShapeFileDialog::kExtraField3,
                                   ImportDataFromShapeFileDialog::kExtraField4};
// The check boxes of the extra names. The pop-up belonging to a box is the item right after it,
// and the boxes are two numbers apart; EnableTriggerButtons, GetLabelFields and HandleItemHit
// compute item numbers from that spacing.
constexpr short kExtraBoxes[4] = {ImportDataFromShapeFileDialog::kExtraName1, ImportDataFromShapeFileDialog::kExtraName2,
                                  ImportDataFromShapeFileDialog::kExtraName3, ImportDataFromShapeFileDialog::kExtraName4};
constexpr short kShapeEncodingMenu = 2111;
// The highest item number whose starting place is recorded. The list is appended to the dialog at
// run time, and HandleItemHit takes a number above this one as coming from the list.
constexpr short kLastItem = 30;

// The record columns after the n field columns, in order.
enum RecordColumn : int { kRecord = 0, kSet, kXMin, kXMax, kYMin, kYMax, kPoints, kRecordColumns };
// Indexed by RecordColumn, so a column added to the enum needs its title at the same position.
const char* const kRecordTitles[kRecordColumns] = {"Record", "Set", "R.Xmin.", "R.Xmax.", "R.Ymin.", "R.Ymax.", "Points"};

// Uses the application's number format when there is an application object and the free realtostr
// otherwise, so the dialog can also show numbers without one.
std::string Formatted(double value)
{
    char text[128] = "";
    if (TheGlobalApplicationClass) TheApplicationNumberFormat()->realtostr(text, sizeof text, value);
    else realtostr(text, sizeof text, value);
    return text;
}

// Three-way comparison giving -1, 0 or 1: for 3 and 7 it is 0 - 1 = -1. Comparing rather than
// subtracting avoids overflow. In the double version a NaN yields 0, which sends the caller on to
// its tie-breaker.
int Compare(long a, long b) { return (a > b) - (a < b); }
int Compare(double a, double b) { return (a > b) - (a < b); }

} // namespace

// Prepares the fixed items first, then the rows, then the list that shows them. The starting
// rectangles are recorded last, and the resize code takes a full initialItems as the sign that
// construction got to its end.
ImportDataFromShapeFileDialog::ImportDataFromShapeFileDialog(BaseWindow* parent, char* title, ShapeFileReader* given)
    : DialogFrame(kShapeFilePickerDialog, parent, title, parent ? 1 : 0), reader(given)
{
    // Without a window or dialog record nothing below can work; the members stay as they are and
    // most handlers test dialogRecord before they act.
    if (!platformWindow || !dialogRecord) return;
    PortScope portScope(windowPort);
    SetDialogDefaultItem(dialogRecord, kBack);
    if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, kMap)) {
        // The draw procedure is registered without an object, so the pane's reference carries the
        // dialog.
        SetControlReference(pane, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP proc = MyUserPaneDrawProc1;
        SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
    }
    const struct {
        short item;
        int icon;
    } tools[] = {{kMarquee, 85}, {kLasso, 86}, {kMagnifier, 149}};
    for (const auto& t : tools)
        if (ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, t.item)) {
            ControlButtonContentInfo content{};
            content.contentType = kControlContentIconRef;
            content.u.iconRef = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetViewersIconRef(t.icon) : nullptr;
            SetControlData(button, kControlEntireControl, kControlBevelButtonContentTag, sizeof content, &content);
        }
    GetWindowBounds(platformWindow, kWindowContentRgn, &initialWindow);
    // A Point holds the vertical value first, hence height before width. The opening size becomes
    // the smallest size, which also keeps Layout from having to squeeze items together.
    minimumSize = Point{static_cast<int16_t>(initialWindow.bottom - initialWindow.top),
                        static_cast<int16_t>(initialWindow.right - initialWindow.left)};
    SetWindowResizeLimits(platformWindow, &minimumSize, nullptr);

    const dBaseReader* table = reader ? reader->GetTable() : nullptr;
    fieldCount = table ? table->GetNumberOfFields() : 0;
    std::vector<std::string> names;
    // A missing name is entered as an empty text instead of being skipped, because GetLabelFields
    // turns a menu position into a field index by subtracting 1.
    for (long f = 0; f < fieldCount; ++f) names.push_back(table->GetFieldName(f) ? table->GetFieldName(f) : "");
    for (int k = 0; k < 5; ++k) FillPopUpWithTexts(dialogRecord, kFieldPopUps[k], kFieldMenus[k], names, 1);
    // The returned array belongs to the dialog and is freed in the destructor. Pop-up entry n
    // stands for encodingTable[n - 1].
    encodingTable = FillPopUpWithEncodings(dialogRecord, kEncoding, kShapeEncodingMenu, &encodingCount);
    // With no fields there is nothing to name the parts by. EnableTriggerButtons returns early in
    // this case so that it does not switch these items on again.
    if (fieldCount == 0)
        for (short item = kAttributeSheet; item <= 23; ++item) EnableItem(item, false);

    // The rows must exist before BuildList, which adds rowCount rows, and the list before
    // EnableTriggerButtons, which asks it for the selection.
    FillTheRows();
    BuildList();
    ChooseTool(kMarquee);
    EnableTriggerButtons();
    for (short item = 1; item <= kLastItem; ++item) initialItems.push_back(item == kMap ? MapBounds() : ItemBounds(item));
}

ImportDataFromShapeFileDialog::~ImportDataFromShapeFileDialog() { delete[] encodingTable; }

// Makes one row for each part of a record, in parallel vectors indexed by row. Row numbers stay
// fixed from here on; sorting the list changes the display alone.
void ImportDataFromShapeFileDialog::FillTheRows()
{
    if (!reader) return;
    for (long r = 0; r < reader->GetNumberOfRecords(); ++r) {
        ShapeFileRecord* record = reader->GetRecord(r);
        // A record that can't be had adds no rows, but r still counts it, so recordPositions keeps
        // true positions in the file and its table.
        if (!record) continue;
        long parts = 0, points = 0;
        const int32_t* starts = nullptr;
        const double *x = nullptr, *y = nullptr;
        record->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &x, &y);
        for (long p = 0; p < parts && starts; ++p) {
            recordPositions.push_back(r);
            partIndices.push_back(p);
            // A part ends where the next one starts, and the last one at the record's point total.
            // With starts 0, 4, 7 and 10 points the counts are 4, 3 and 3.
            pointCounts.push_back((p + 1 < parts ? starts[p + 1] : points) - starts[p]);
        }
    }
    rowCount = static_cast<long>(recordPositions.size());
    // The flags are sized along with the rows, and both sets start cleared, so nothing is marked
    // at first.
    importFlags.assign(static_cast<size_t>(rowCount), 0);
    viewFlags.assign(static_cast<size_t>(rowCount), 0);
}

// Creates the list, gives it callbacks, columns and rows, and adds it to the dialog as a last
// item. The callbacks work from the vectors filled by FillTheRows, so the list itself holds no
// cell contents.
void ImportDataFromShapeFileDialog::BuildList()
{
    const Rect top = ItemBounds(kMarkImport), bottom = ItemBounds(kConvert);
    Rect content;
    GetWindowBounds(platformWindow, kWindowContentRgn, &content);
    // The list fills the width of the window between the row of mark buttons and the line of
    // kConvert, 8 pixels clear of both. Layout repeats these margins.
    Rect bounds = {static_cast<int16_t>(top.bottom + 8), 0, static_cast<int16_t>(bottom.top - 8),
                   static_cast<int16_t>(content.right - content.left)};
    list = MakeDialogList(bounds, 8);
    if (!list) return;
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemDataVList;
    callbacks.u.v1.itemCompareCallback = MyItemComparisonVList;
    callbacks.u.v1.itemNotificationCallback = MyItemNotificationVList;
    // From here on ok gathers the results: after the first failure the remaining steps are skipped
    // and one message is logged at the end.
    bool ok = SetDataBrowserCallbacks(list, &callbacks) == noErr;
    ListColumn import{kImportColumn, "Import", 80, 80, 0, kDataBrowserCheckboxType, true, true};
    ListColumn view{kViewColumn, "View", 80, 80, 0, kDataBrowserCheckboxType, true, true};
    ok = ok && AddDialogListColumn(list, import) && AddDialogListColumn(list, view);
    const dBaseReader* table = reader ? reader->GetTable() : nullptr;
    for (long f = 0; ok && f < fieldCount; ++f) {
        // Column ids run on without a gap: the fields from kFirstFieldColumn, then the record
        // columns. With 3 fields, "Record" is at offset 3 and "Points" at offset 9. RowText and
        // the comparison undo the same sum.
        ListColumn field{static_cast<DataBrowserPropertyID>(kFirstFieldColumn + f),
                         table->GetFieldName(f) ? table->GetFieldName(f) : "", 100, 150, 0};
        ok = AddDialogListColumn(list, field);
    }
    for (int c = 0; ok && c < kRecordColumns; ++c) {
        ListColumn column{static_cast<DataBrowserPropertyID>(kFirstFieldColumn + fieldCount + c), kRecordTitles[c], 80,
                          120, 0};
        ok = AddDialogListColumn(list, column);
    }
    // The callbacks expect item ids from 1 to rowCount, row 0 being item 1, since the browser
    // reserves id 0 for "no item".
    ok = ok && AddDialogListRows(list, static_cast<int32_t>(rowCount));
    ok = ok && ::SetDataBrowserSelectionFlags(list, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection) == noErr;
    // Inserted after the existing items, so the numbers of the others don't change.
    ok = ok && ::InsertDialogItem(dialogRecord, CountDITL(dialogRecord), kControlDialogItem,
                                reinterpret_cast<Handle>(list), &bounds) == noErr;
    if (!ok) {
        SendCharMessage("@ shp picker list");
        return;
    }
    if (SetKeyboardFocus(platformWindow, list, kControlFocusNextPart) != noErr) SendCharMessage("failed to focus db");
    // The list opens in file order: the comparison for this column goes by record and then by
    // part.
    SetDataBrowserSortProperty(list, static_cast<DataBrowserPropertyID>(kFirstFieldColumn + fieldCount + kRecord));
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
}

// ---- the list's callbacks ---------------------------------------------------------------------

bool ImportDataFromShapeFileDialog::ValueOfRow(long row, long field, TableValue* value)
{
    // Refuses rows outside the list before the vectors are indexed.
    if (!reader || row < 0 || row >= rowCount) return false;
    // The table is read by record position, so the parts of one record show the same field values.
    // Conversion is requested unless the encoding is kTableTextUTF8, the value
    // SetEncodingFromItems sets while kConvert is off.
    return GetTableValue(reader->GetTable(), recordPositions[static_cast<size_t>(row)], field,
                         encoding != kTableTextUTF8, encoding, value) != 0;
}

std::string ImportDataFromShapeFileDialog::RowText(long row, DataBrowserPropertyID property)
{
    if (row < 0 || row >= rowCount) return {};
    // Turns the column id back into an index. With 3 fields, offset 1 is a table field, while
    // offset 4 lies past them and becomes 4 - 3 = 1, which is kSet.
    const long field = static_cast<long>(property) - kFirstFieldColumn;
    if (field >= 0 && field < fieldCount) {
        TableValue value;
        return ValueOfRow(row, field, &value) ? value.text : std::string();
    }
    const size_t r = static_cast<size_t>(row);
    ShapeFileRecord* record = reader ? reader->GetRecord(recordPositions[r]) : nullptr;
    // The order xmin, xmax, ymin, ymax follows the enum. The box is that of the whole record, not
    // of the part, and stays at zeros when there is no record.
    double box[4] = {0, 0, 0, 0};
    if (record) record->GetXYMinMax(&box[0], &box[1], &box[2], &box[3]);
    switch (field - fieldCount) {
    // Records and parts are stored from 0 and shown from 1.
    case kRecord: return std::to_string(recordPositions[r] + 1);
    case kSet: return std::to_string(partIndices[r] + 1);
    case kXMin: return Formatted(box[0]);
    case kXMax: return Formatted(box[1]);
    case kYMin: return Formatted(box[2]);
    case kYMax: return Formatted(box[3]);
    case kPoints: return std::to_string(pointCounts[r]);
    default: return {};
    }
}

// The browser calls this both to fetch a cell and to report a click on a check box; setValue tells
// the two apart. The dialog is found through the control's reference, as a callback has no object.
OSStatus ImportDataFromShapeFileDialog::MyGetSetItemDataVList(ControlRef browser, DataBrowserItemID item,
                                                              DataBrowserPropertyID property,
                                                              DataBrowserItemDataRef itemData, Boolean setValue)
{
    auto* self = browser ? reinterpret_cast<ImportDataFromShapeFileDialog*>(GetControlReference(browser)) : nullptr;
    if (!self) return errDataBrowserPropertyNotSupported;
    const long row = static_cast<long>(item) - 1;
    if (property == kImportColumn || property == kViewColumn) {
        if (row < 0 || row >= self->rowCount) return errDataBrowserItemNotFound;
        char& flag = property == kImportColumn ? self->ImportFlag(row) : self->ViewFlag(row);
        if (setValue) {
            // A click on the box flips the flag.
            flag = flag ? 0 : 1;
            // The import and copy buttons depend on the flags, so they are brought up to date at
            // once. The map is redrawn for a view flag but not for an import flag.
            self->EnableTriggerButtons();
            if (property == kViewColumn) self->RedrawMap();
            return noErr;
        }
        return SetDataBrowserItemDataButtonValue(itemData, flag ? kThemeButtonOn : kThemeButtonOff);
    }
    // Past the two check box columns there is nothing the user can change.
    if (setValue) return errDataBrowserPropertyNotSupported;
    // Questions about the item itself rather than a cell: rows can be selected but not edited, and
    // they hold no rows of their own.
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(itemData, true);
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(itemData, false);
    default: break;
    }
    if (property < kFirstFieldColumn) return errDataBrowserPropertyNotSupported;
    const std::string text = self->RowText(row, property);
    // Creation fails if the bytes are not valid UTF-8, which table text may not be. Mac Roman is
    // the fallback because it has a character for each byte value.
    CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!s) s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingMacRoman);
    if (!s) return noErr;
    const OSStatus status = SetDataBrowserItemDataText(itemData, s);
    CFRelease(s);
    return status;
}

// Tells whether item one sorts before item two. A sort needs a strict and repeatable order, so
// ties go on to record and part or, for the flags, to the item ids.
Boolean ImportDataFromShapeFileDialog::MyItemComparisonVList(ControlRef browser, DataBrowserItemID one,
                                                             DataBrowserItemID two, DataBrowserPropertyID property)
{
    auto* self = browser ? reinterpret_cast<ImportDataFromShapeFileDialog*>(GetControlReference(browser)) : nullptr;
    const long a = static_cast<long>(one) - 1, b = static_cast<long>(two) - 1;
    // Ids that match no row, or a missing dialog, still get a consistent order by id, and the
    // vectors are not touched.
    if (!self || a < 0 || b < 0 || a >= self->rowCount || b >= self->rowCount) return one < two;
    const size_t i = static_cast<size_t>(a), j = static_cast<size_t>(b);
    auto byRecordThenPart = [&]() {
        const int c = Compare(self->recordPositions[i], self->recordPositions[j]);
        return c ? c : Compare(self->partIndices[i], self->partIndices[j]);
    };
    int c = 0;
    if (property == kImportColumn || property == kViewColumn) {
        const std::vector<char>& flags = property == kImportColumn ? self->importFlags : self->viewFlags;
        c = Compare(static_cast<long>(flags[i]), static_cast<long>(flags[j]));
        return c ? c < 0 : one < two;
    }
    const long field = static_cast<long>(property) - kFirstFieldColumn;
    if (field >= 0 && field < self->fieldCount) {
        const unsigned long e = self->encoding;
        // When the table can't compare the two values, c is not used and the ids decide.
        if (!CompareTableValues(self->reader->GetTable(), self->recordPositions[i], self->recordPositions[j], field,
                                e != kTableTextUTF8, e, &c))
            return one < two;
        // Equal values are common here because the parts of one record share their table row; this
        // keeps them together and in part order.
        if (!c) c = byRecordThenPart();
        return c < 0;
    }
    switch (field - self->fieldCount) {
    case kRecord: c = byRecordThenPart(); break;
    case kSet:
        // Part first, then record: set 1 of record 2 comes before set 2 of record 1.
        c = Compare(self->partIndices[i], self->partIndices[j]);
        if (!c) c = Compare(self->recordPositions[i], self->recordPositions[j]);
        break;
    case kXMin:
    case kXMax:
    case kYMin:
    case kYMax: {
        double boxA[4] = {0, 0, 0, 0}, boxB[4] = {0, 0, 0, 0};
        if (ShapeFileRecord* r = self->reader->GetRecord(self->recordPositions[i])) r->GetXYMinMax(&boxA[0], &boxA[1], &boxA[2], &boxA[3]);
        if (ShapeFileRecord* r = self->reader->GetRecord(self->recordPositions[j])) r->GetXYMinMax(&boxB[0], &boxB[1], &boxB[2], &boxB[3]);
        // Maps the column to its place in the box: kXMin gives 0 and kYMax, three further on,
        // gives 3. It relies on the four enum values staying adjacent and in this order.
        const int k = static_cast<int>(field - self->fieldCount) - kXMin;
        c = Compare(boxA[k], boxB[k]);
        if (!c) c = byRecordThenPart();
        break;
    }
    case kPoints:
        c = Compare(self->pointCounts[i], self->pointCounts[j]);
        if (!c) c = byRecordThenPart();
        break;
    default: return one < two;
    }
    return c ? c < 0 : one < two;
}

// ---- selection, flags and buttons -------------------------------------------------------------

std::vector<bool> ImportDataFromShapeFileDialog::SelectedRows()
{
    // The result is indexed by row, not by position on screen, so it fits the flag vectors however
    // the list is sorted.
    std::vector<bool> selected(static_cast<size_t>(rowCount), false);
    if (!list) return selected;
    for (long r = 0; r < rowCount; ++r)
        selected[static_cast<size_t>(r)] = IsDataBrowserItemSelected(list, static_cast<DataBrowserItemID>(r + 1));
    return selected;
}

bool ImportDataFromShapeFileDialog::HasSelection()
{
    const std::vector<bool> selected = SelectedRows();
    return std::find(selected.begin(), selected.end(), true) != selected.end();
}

void ImportDataFromShapeFileDialog::SelectRows(const std::vector<bool>& selected)
{
    if (!list) return;
    std::vector<DataBrowserItemID> ids;
    for (size_t r = 0; r < selected.size(); ++r)
        if (selected[r]) ids.push_back(static_cast<DataBrowserItemID>(r + 1));
    // Assigning replaces the old selection instead of adding to it. An empty vector passes null
    // with a count of 0, which leaves nothing selected.
    SetDataBrowserSelectedItems(list, static_cast<ItemCount>(ids.size()), ids.empty() ? nullptr : ids.data(),
                                kDataBrowserItemsAssign);
}

// With flags 1, 0, 1 and the middle row selected, value 1 gives 1, 1, 1 when the others are kept
// and 0, 1, 0 when they are cleared. The flags must have rowCount entries, as the selection is
// read by the same index.
void ImportDataFromShapeFileDialog::SetFlagsOfSelection(std::vector<char>* flags, char value, bool othersCleared)
{
    const std::vector<bool> selected = SelectedRows();
    for (size_t r = 0; r < flags->size(); ++r) {
        if (selected[r]) (*flags)[r] = value;
        else if (othersCleared) (*flags)[r] = 0;
    }
}

int ImportDataFromShapeFileDialog::ItemValue(short item)
{
    return dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, item) : 0;
}

void ImportDataFromShapeFileDialog::SetItemValue(short item, int value)
{
    if (ControlRef control = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr)
        SetControl32BitValue(control, value);
}

// Works out the buttons afresh from the selection, the flags and the check boxes, so it can be
// called after a change of whatever kind. It is the one place these dependencies are kept.
void ImportDataFromShapeFileDialog::EnableTriggerButtons()
{
    if (!dialogRecord) return;
    const bool selection = HasSelection();
    for (short item : {kMarkImport, kUnmarkImport, kMarkView, kUnmarkView, kViewOnlySelected, kImportOnlySelected})
        EnableItem(item, selection);
    // The flags hold 0 or 1, so searching for 1 finds a marked row.
    const bool anyImport = std::find(importFlags.begin(), importFlags.end(), 1) != importFlags.end();
    const bool anyView = std::find(viewFlags.begin(), viewFlags.end(), 1) != viewFlags.end();
    EnableItem(kImport, anyImport);
    EnableItem(kImportToView, anyImport);
    EnableItem(kViewToImport, anyView);
    if (fieldCount == 0) return;
    // Each extra name needs the ones before it.
    bool chain = true;
    for (int k = 0; k < 4; ++k) {
        // The box is enabled by the boxes before it, its pop-up by those and itself. With the
        // first box on and the second off, box 2 can be clicked but its pop-up can't, and boxes 3
        // and 4 are both dimmed.
        const bool previous = chain;
        chain = chain && ItemValue(kExtraBoxes[k]) != 0;
        EnableItem(kExtraBoxes[k], previous);
        EnableItem(static_cast<short>(kExtraBoxes[k] + 1), chain);
    }
    EnableItem(kExtraName1, true);
}

// Fills in table field indices counted from 0, with -1 for a name not in use. Pop-up entry 3
// becomes field 2; an unchecked extra box gives -1 whatever its pop-up shows.
void ImportDataFromShapeFileDialog::GetLabelFields(long fields[5])
{
    fields[0] = fieldCount > 0 ? ItemValue(kNameField) - 1 : -1;
    for (int k = 0; k < 4; ++k)
        fields[k + 1] = fieldCount > 0 && ItemValue(kExtraBoxes[k]) ? ItemValue(static_cast<short>(kExtraBoxes[k] + 1)) - 1 : -1;
}

void ImportDataFromShapeFileDialog::ChooseTool(short item)
{
    tool = item;
    // Setting the three buttons together makes them exclusive; a click on the current tool leaves
    // it chosen.
    for (short t : {kMarquee, kLasso, kMagnifier}) SetItemValue(t, t == item ? 1 : 0);
}

void ImportDataFromShapeFileDialog::SetEncodingFromItems()
{
    const int entry = ItemValue(kEncoding);
    // The pop-up counts only while kConvert is checked, and its entry is tested against the
    // table's length before use. Otherwise the encoding returns to kTableTextUTF8, and table
    // values are read and compared without conversion.
    if (ItemValue(kConvert) && encodingTable && entry >= 1 && entry <= encodingCount) encoding = encodingTable[entry - 1];
    else encoding = kTableTextUTF8;
}

void ImportDataFromShapeFileDialog::RedrawRows()
{
    // No item ids and no single property means that the whole list is refreshed.
    if (list) UpdateDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kDataBrowserNoItem);
}

// Applies the hit to flags or items first, then refreshes rows, buttons and map from the new
// state, and passes the hit to the base class last.
void ImportDataFromShapeFileDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    switch (item) {
    case kMarkImport: SetFlagsOfSelection(&importFlags, 1, false); break;
    case kUnmarkImport: SetFlagsOfSelection(&importFlags, 0, false); break;
    case kMarkView: SetFlagsOfSelection(&viewFlags, 1, false); break;
    case kUnmarkView: SetFlagsOfSelection(&viewFlags, 0, false); break;
    case kViewOnlySelected: SetFlagsOfSelection(&viewFlags, 1, true); break;
    case kImportOnlySelected: SetFlagsOfSelection(&importFlags, 1, true); break;
    // The copy replaces the other set of flags rather than merging with it. Both vectors have
    // rowCount entries, so their length stays right.
    case kImportToView: viewFlags = importFlags; break;
    case kViewToImport: importFlags = viewFlags; break;
    case kLongitudeLatitude:
    case kAttributeSheet: SetItemValue(item, ItemValue(item) ? 0 : 1); break;
    case kExtraName1:
    case kExtraName2:
    case kExtraName3:
    case kExtraName4: {
        const int on = ItemValue(item) ? 0 : 1;
        SetItemValue(item, on);
        // Unchecking one unchecks the ones after it.
        if (!on)
            for (short later = static_cast<short>(item + 2); later <= kExtraName4; later = static_cast<short>(later + 2))
                SetItemValue(later, 0);
        break;
    }
    case kConvert:
        SetItemValue(kConvert, ItemValue(kConvert) ? 0 : 1);
        // Must follow the toggle, since it reads the new state of kConvert.
        SetEncodingFromItems();
        break;
    case kEncoding: SetEncodingFromItems(); break;
    case kMarquee:
    case kLasso:
    case kMagnifier: ChooseTool(item); break;
    case kImport:
        // The vectors below are passed as plain pointers with one shared length, so an empty list
        // is not handed on.
        if (TheGlobalApplicationClass && reader && rowCount > 0) {
            long labels[5];
            GetLabelFields(labels);
            // The position, part, count and flag arrays run in parallel, one entry per row.
            // Unmarked rows are passed too, and importFlags tells them apart.
            TheApplicationCommands()->ImportThisSubsetPutWSBehindThis(
                reader.get(), recordPositions.data(), partIndices.data(), pointCounts.data(), importFlags.data(), rowCount,
                labels, ItemValue(kAttributeSheet), platformWindow, ItemValue(kLongitudeLatitude), ItemValue(kConvert),
                encoding);
        }
        break;
    default: break;
    }
    // The flags live outside the list, which does not notice when they change. The test goes by
    // ranges of item numbers, so renumbering items can alter which hits refresh the rows.
    if (item == kMarkImport || item == kUnmarkImport || (item >= kMarkView && item <= kViewToImport) ||
        item >= kViewOnlySelected)
        RedrawRows();
    // Tested again because the import command has been given this window and runs outside the
    // dialog's control.
    if (!dialogRecord) return;
    EnableTriggerButtons();
    // The list reports a changed selection as a hit of its item: the map shows it.
    if (item > kLastItem) RedrawMap();
    BaseDialog::HandleItemHit(item);
}

void ImportDataFromShapeFileDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    // Escape hits the cancel item the dialog names (Back): it never marks rows behind the
    // user's back.
    BaseDialog::HandleKeyDown(event);
    // The key may have hit the cancel item and ended the dialog. If not, it may have moved the
    // selection, so buttons and map are refreshed.
    if (!dialogRecord) return;
    EnableTriggerButtons();
    RedrawMap();
}

void ImportDataFromShapeFileDialog::DoSelectAllCommand()
{
    SelectRows(std::vector<bool>(static_cast<size_t>(rowCount), true));
    EnableTriggerButtons();
    RedrawMap();
}

// The command needs a list with at least one row, the same condition under which selecting has an
// effect.
void ImportDataFromShapeFileDialog::AdjustMenus() { OfferOnlySelectAllWhileInFront(list && rowCount > 0); }

void ImportDataFromShapeFileDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    ScrollListWithTheWheel(list, delta);
}

void ImportDataFromShapeFileDialog::Update(EventRecord& event)
{
    if (IsUpdateOrDrawBlocked()) return;
    DialogFrame::Update(event);
    // Drawn after the frame, so that the frame's own drawing does not cover the map.
    RedrawMap();
}

void ImportDataFromShapeFileDialog::Draw() { RedrawMap(); }

Rect ImportDataFromShapeFileDialog::MapBounds()
{
    // Stays an empty rectangle when there is no pane. The bounds are read from the control because
    // Layout moves the pane as a control and not as a dialog item.
    Rect r = {0, 0, 0, 0};
    if (ControlRef pane = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kMap) : nullptr)
        GetControlBounds(pane, &r);
    return r;
}

// ---- the layout ----------------------------------------------------------------------------------

void ImportDataFromShapeFileDialog::GrowTheWindow(Point start)
{
    // The base grows within the screen; the window's resize limits keep it from shrinking
    // below its size at construction.
    BaseWindow::GrowTheWindow(start);
    // The new size is read back from the window, as the base class decides how far it really grew.
    Rect content;
    GetWindowBounds(platformWindow, kWindowContentRgn, &content);
    Layout(content.right - content.left, content.bottom - content.top);
}

void ImportDataFromShapeFileDialog::RespondToLiveResize(EventRef)
{
    // Resize events can arrive while the constructor is still running. The starting rectangles are
    // filled in at its end, so a short vector means it is too early to lay anything out.
    if (!platformWindow || initialItems.size() < kLastItem) return;
    if ((parentWindow && parentWindow->IsTheBaseWindowBeingDragged()) || IsTheBaseWindowBeingDragged()) return;
    Rect content;
    GetWindowBounds(platformWindow, kWindowContentRgn, &content);
    Layout(content.right - content.left, content.bottom - content.top);
}

// Computes the places from the rectangles recorded at construction, not from the current ones, so
// rounding does not add up over many resizes and returning to the first size restores the first
// layout.
void ImportDataFromShapeFileDialog::Layout(int width, int height)
{
    if (!dialogRecord || initialItems.size() < kLastItem) return;
    PortScope portScope(windowPort);
    const int initialWidth = initialWindow.right - initialWindow.left;
    const int initialHeight = initialWindow.bottom - initialWindow.top;
    auto initial = [&](short item) { return initialItems[static_cast<size_t>(item - 1)]; };
    // Moves an item to a new top left corner and keeps its original width and height.
    auto place = [&](short item, int top, int left) {
        const Rect r = initial(item);
        const Rect moved = {static_cast<int16_t>(top), static_cast<int16_t>(left),
                            static_cast<int16_t>(top + r.bottom - r.top), static_cast<int16_t>(left + r.right - r.left)};
        UDialogUtils::SetItemRect(dialogRecord, item, &moved);
    };
    const Rect convert = initial(kConvert);
    // The list above and the map below share added height equally. With kConvert at 300 in a
    // window first 600 high, a height of 700 puts it at 300 + 100 / 2 = 350.
    const int border = convert.top + (height - initialHeight) / 2;
    // The right-hand column keeps its distance from the right edge: from 900 to 1000 wide, a left
    // of 600 becomes 1000 - (900 - 600) = 700.
    const int column = width - (initialWidth - convert.left);
    place(kConvert, border, column);
    // These items move as a block with kConvert, keeping their offsets from it.
    for (short item = kAttributeSheet; item <= 23; ++item)
        place(item, border + initial(item).top - convert.top, column + initial(item).left - convert.left);
    place(kEncoding, border + initial(kEncoding).top - convert.top, column + initial(kEncoding).left - convert.left);
    const Rect back = initial(kBack), import = initial(kImport);
    place(kBack, height - (initialHeight - back.top), column);
    // Takes its height from kBack so that the two buttons stay on one line, while its left follows
    // the right edge.
    place(kImport, height - (initialHeight - back.top), width - (initialWidth - import.left));
    const Rect marquee = initial(kMarquee);
    place(kMarquee, border, marquee.left);
    for (short item : {kLasso, kMagnifier})
        place(item, border + initial(item).top - marquee.top, marquee.left + initial(item).left - marquee.left);
    const Rect map = initial(kMap);   // recorded from the pane's control
    // The map takes up the remaining space: its top follows the border and its left is fixed,
    // while its bottom keeps the margin to the window edge and its right the gap to the column.
    const Rect mapNow = {static_cast<int16_t>(border), map.left, static_cast<int16_t>(height - (initialHeight - map.bottom)),
                         static_cast<int16_t>(column - (convert.left - map.right))};
    // The pane is moved as a control: re-setting a user item's rectangle would take its
    // handle for a drawing procedure.
    if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, kMap)) SetControlBounds(pane, &mapNow);
    if (list) {
        const Rect top = initial(kMarkImport);
        // Uses the same margins as BuildList, with the border in place of the top of kConvert.
        const Rect listNow = {static_cast<int16_t>(top.bottom + 8), 0, static_cast<int16_t>(border - 8),
                              static_cast<int16_t>(width)};
        SetControlBounds(list, &listNow);
    }
    Rect whole;
    GetWindowPortBounds(platformWindow, &whole);
    // Moved items leave their old image behind, so the whole window is marked for redrawing.
    InvalWindowRect(platformWindow, &whole);
}
