#pragma once
// The shapefile picker (dialog 900), a sheet on the kind chooser: one list row per part of
// every polygon and polyline record, with the record's table values beside it; the map
// preview (item 6) of the parts marked for viewing, with three tools that select parts by
// position; and Import (item 5), which hands the parts marked for import to the subset
// import of the application object.
//
// Rows are the parts in reader order: for each record its parts in order. Row r is list
// item r + 1. The picker owns the reader. Every item hit is forwarded to the chooser after
// the picker's own action: item 1 takes the user back to the kind choice, item 5 ends the
// session once the import has run. Escape acts as item 1.
//
// Preview: the extent is the union of the boxes of the viewed rows' records (or the top of
// the zoom stack), drawn with a margin of a twentieth on each side; pixels map to the world
// through the data rectangle of the last drawing. While nothing is shown the tools do
// nothing. Each polyline is thinned as it is stacked: a point closer than one pixel to the
// last one kept, in both directions, is skipped.
#include "foundation/records/RectangleRecords.h"
#include "import/dbase/TableValueText.h"
#include "import/shapefile/ShapeFileReader.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <memory>
#include <vector>

inline constexpr short kShapeFilePickerDialog = 900;

class ImportDataFromShapeFileDialog : public DialogFrame {
public:
    enum Item : short {
        kBack = 1, kMarkImport = 2, kUnmarkImport = 3, kLongitudeLatitude = 4, kImport = 5, kMap = 6, kMarkView = 7,
        kUnmarkView = 8, kImportToView = 9, kViewToImport = 10, kAttributeSheet = 11, kNameField = 13,
        kExtraName1 = 14, kExtraField1 = 15, kExtraName2 = 16, kExtraField2 = 17, kExtraName3 = 18, kExtraField3 = 19,
        kExtraName4 = 20, kExtraField4 = 21, kMarquee = 24, kLasso = 25, kMagnifier = 26, kViewOnlySelected = 27,
        kImportOnlySelected = 28, kConvert = 29, kEncoding = 30,
    };
    // The list's columns: Import, View, the table fields from 1026, then the record columns.
    enum Column : DataBrowserPropertyID { kImportColumn = 1024, kViewColumn = 1025, kFirstFieldColumn = 1026 };

    ImportDataFromShapeFileDialog(BaseWindow* parent, char* title, ShapeFileReader* reader);
    ~ImportDataFromShapeFileDialog() override;

    void MouseMoved(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void DoSelectAllCommand() override;
    // Select All (the menu item and its key) reaches the list: the list has the focus, which
    // is no text field, so the dialog's default would switch the whole Edit menu off.
    void AdjustMenus() override;
    void GrowTheWindow(Point start) override;
    void Resize(short, short) override {}
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void RespondToLiveResize(EventRef event) override;
    void HandleItemHit(short item) override;

    // The preview's tools, with the click point local to the window; each redraws item 6.
    void TrackMarqueForView(Point* start);
    void TrackLassoForView(Point* start);
    void TrackMagnifierForView(Point* start);
    // Draws the map preview into the pane.
    void DrawTheSelectedDataItems(ControlRef pane);
    static void MyUserPaneDrawProc1(ControlRef pane, ControlPartCode part);

    // Enables the buttons by the selection, the flags and the extra-name boxes.
    void EnableTriggerButtons();

    static OSStatus MyGetSetItemDataVList(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          DataBrowserItemDataRef itemData, Boolean setValue);
    static Boolean MyItemComparisonVList(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                         DataBrowserPropertyID property);
    static void MyItemNotificationVList(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

    // For the tests and the import.
    long GetRowCount() const { return rowCount; }
    long RecordOfRow(long row) const { return recordPositions[static_cast<size_t>(row)]; }
    long PartOfRow(long row) const { return partIndices[static_cast<size_t>(row)]; }
    long PointsOfRow(long row) const { return pointCounts[static_cast<size_t>(row)]; }
    char& ImportFlag(long row) { return importFlags[static_cast<size_t>(row)]; }
    char& ViewFlag(long row) { return viewFlags[static_cast<size_t>(row)]; }
    ControlRef GetList() const { return list; }
    unsigned long GetEncoding() const { return encoding; }
    const longRect& GetDataRect() const { return dataRect; }
    const DFPRect& GetDataExtent() const { return dataExtent; }
    size_t ZoomDepth() const { return zoomStack.size(); }
    size_t RedoDepth() const { return redoStack.size(); }
    // The label fields the import gets: pop-up 13's field, then for each of the boxes 14, 16,
    // 18 and 20 its pop-up's field when checked, -1 when not.
    void GetLabelFields(long fields[5]);
    // The preview's last drawing: how many points each drawn part kept after the thinning.
    const std::vector<long>& DrawnPointCounts() const { return drawnPoints; }
    // The cell text of a row in a column, as the list shows it.
    std::string RowText(long row, DataBrowserPropertyID property);

private:
    void BuildList();
    void FillTheRows();
    void RedrawRows();
    void RedrawMap();
    bool HasSelection();
    std::vector<bool> SelectedRows();
    void SelectRows(const std::vector<bool>& selected);
    void SetFlagsOfSelection(std::vector<char>* flags, char value, bool othersCleared);
    void ChooseTool(short item);
    void SetEncodingFromItems();
    int ItemValue(short item);
    void SetItemValue(short item, int value);
    // The world point of a pixel through the last drawing's data rectangle.
    void PixelToWorld(int h, int v, double* x, double* y) const;
    // Selects the viewed rows wholly inside the test; with Shift held rows outside keep
    // their state.
    template <class Inside>
    void SelectViewedRowsInside(Inside inside, bool shift);
    bool ValueOfRow(long row, long field, TableValue* value);
    void Layout(int width, int height);
    // The map pane's rectangle (the control's, which the layout moves).
    Rect MapBounds();

    std::unique_ptr<ShapeFileReader> reader;
    long rowCount = 0;
    std::vector<long> recordPositions, partIndices, pointCounts;
    std::vector<char> importFlags, viewFlags;
    ControlRef list = nullptr;
    long fieldCount = 0;
    unsigned long encoding = 0x08000100;
    CFStringEncoding* encodingTable = nullptr;
    int encodingCount = 0;
    short tool = kMarquee;
    longRect dataRect = {0, 0, -1, -1};
    DFPRect dataExtent = {0, 0, 0, 0};
    std::vector<DFPRect> zoomStack, redoStack;
    std::vector<Rect> initialItems;   // item k at k - 1
    Rect initialWindow = {0, 0, 0, 0};
    Point minimumSize = {0, 0};
    std::vector<long> drawnPoints;
};
