/*
 * Exercises how a BXVirtualDataBase presents worksheets and databases as one run of rows: the data
 * source behind a row, the saved zoom states, the link and filter flags, and the operations and
 * value ranges over selected rows. Rows are numbered member after member in the order of
 * insertion, so the expected indexes follow from adding up the members' row counts. Flags are set
 * directly on the ObjectParameters that the view hands out, and the view's answers are then
 * checked against them. Within a test, later checks build on the flags, names and colours left by
 * earlier ones, so the order of the steps matters.
 */
#include "model/view/DataView.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/tests/ViewFixtures.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace viewtest;
using Names = std::vector<std::string>;

namespace {
// Two worksheets A (3 rows) and B (2 rows) with windows, and a database of 4 rows whose
// window shows two data sources, all referenced by a viewer's view.
struct Origins {
    std::unique_ptr<BXDataSheet> a{MakeSheet("A", {{"X", 1}}, 3)};
    std::unique_ptr<BXDataSheet> b{MakeSheet("B", {{"X", 1}}, 2)};
    Database db{"F", 4, 0, "X"};
    FakeWindow wa{"Sheet A"}, wb{"Sheet B"}, wdb{"Base"};
    // Declared last and therefore destroyed first, while the worksheets, the database and the
    // windows it refers to still exist.
    BXVirtualDataBase view;
    Origins()
    {
        a->SetOwnerBaseWindow(&wa);
        b->SetOwnerBaseWindow(&wb);
        db.root.SetOwnerBaseWindow(&wdb);
        // Two sources in the one database window give the names Sheet A, Sheet B, Base#0 and
        // Base#1, at source indexes 0 to 3.
        wdb.origins = 2;
        wb.SetColour({1, 2, 3}, 7, 4);
        view.SetTheKindOfVirtualDataBase(kBXViewOfUser);
        // The order of insertion fixes the numbering: A gets rows 0 to 2, B rows 3 and 4, the
        // database rows 5 to 8.
        view.InsertDataSheet(a.get(), 0);
        view.InsertDataSheet(b.get(), 0);
        view.InsertDataBase(&db.root, 0);
        view.BuildTheVariableList();
    }
};

ObjectParameters* Row(BXVirtualDataBase& view, long row) { return view.GetObject(row); }
} // namespace

TEST(DataViewOrigins, OriginsOfWorksheetsAndDatabaseSources)
{
    Origins o;
    EXPECT_EQ(o.view.GetTheNumberOfActiveOriginDataSourceNames(), 4);
    EXPECT_STREQ(o.view.GetPointerToActiveOriginDataSourceName(0), "Sheet A");
    EXPECT_STREQ(o.view.GetPointerToActiveOriginDataSourceName(3), "Base#1");
    EXPECT_EQ(o.view.GetPointerToActiveOriginDataSourceName(4), nullptr);
    EXPECT_EQ(o.view.GetTheSubUnitIndexForThis(4), 1);
    // Row 6 lies past A's three and B's two rows. The database's sources come after the two
    // worksheets, so its second one has index 2 + 1 = 3. Row 9 is one past the end and belongs to
    // no source.
    EXPECT_EQ(o.view.GetTheSubUnitIndexForThis(6), 3);   // database row 1: its second source
    EXPECT_EQ(o.view.GetTheSubUnitIndexForThis(9), -1);
    RGBColor c = {0, 0, 0};
    int marker = 0, size = 0;
    // Row 4 is B's second row, so colour, marker and size are those that SetColour gave to wb.
    EXPECT_EQ(o.view.GetOriginColorAndMarkerForObject(4, &c, &marker, &size), 1);
    EXPECT_EQ(c.blue, 3);
    EXPECT_EQ(marker, 7);
    EXPECT_EQ(size, 4);
    // The list is made for the caller, who has to delete it.
    SearchableBxNamedObjectList* names = o.view.CreateNamelistForActiveOriginDataSourceNames();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->Howmany(), 4);
    EXPECT_STREQ(names->GetPointerToTextAbsolutePos(2), "Base#0");
    delete names;
    RGBColor green = {0, 0xFFFF, 0};
    // Source 1 is Sheet B, and the new marker and size are written through to its window.
    o.view.SetOriginColorAndMarkerForActiveStateDatasource(1, &green, 9, 5);
    EXPECT_EQ(o.wb.GetWindowMarkerNum(), 9);
    EXPECT_EQ(o.wb.GetWindowMarkerSize(), 5);

    // Deselecting A closes the gap in the source numbering: Sheet B moves from index 1 to 0, and
    // three sources remain.
    o.a->SetSheetSelection(0);   // A no longer counts for the viewer
    EXPECT_EQ(o.view.GetTheNumberOfActiveOriginDataSourceNames(), 3);
    EXPECT_EQ(o.view.GetTheSubUnitIndexForThis(1), 0);
    EXPECT_STREQ(o.view.GetPointerToActiveOriginDataSourceName(0), "Sheet B");
}

TEST(DataViewOrigins, GroupingVariableTakesTheFirstFreeName)
{
    // Source and Source1 are both taken here, so the new variable ends up as Source2.
    BXDataSheet* a = MakeSheet("A", {{"Source", 15}, {"Source1", 15}}, 2);
    BXDataSheet* b = MakeSheet("B", {{"X", 1}}, 1);
    BXVirtualDataBase view;
    view.SetTheKindOfVirtualDataBase(kBXViewOfUser);
    view.InsertDataSheet(a, 0);
    view.InsertDataSheet(b, 0);
    view.BuildTheVariableList();
    FakeWindow wa("A"), wb("B");
    wa.sheet = a;
    wb.sheet = b;
    wb.rebuild = &view;   // the windows' change reports reach the view
    a->SetOwnerBaseWindow(&wa);
    b->SetOwnerBaseWindow(&wb);
    int ok = 0;
    SearchableBxNamedObjectList texts;
    texts.Insert("first", &ok);
    texts.Insert("second", &ok);
    // The text at index i goes to the rows of source i: "first" to A's rows, "second" to B's only
    // row, which is view row 2. Both worksheets get the same new name, although B has neither of
    // the taken ones.
    view.FillInTextVariableInEveryActiveSource("Source", &texts);
    EXPECT_EQ(wa.calls, (Names{"append Source2"}));
    EXPECT_STREQ(view.GetPointerToTextValue(1, "Source2"), "first");
    EXPECT_STREQ(view.GetPointerToTextValue(2, "Source2"), "second");
    // A view of this kind does not own its worksheets, so the test frees them.
    delete a;
    delete b;
}

TEST(DataViewObjects, ZoomStatesLinksAndVisibility)
{
    BXDataSheet* s = MakeSheet("S", {{"X", 1}}, 5);
    BXVirtualDataBase view;
    MakeAWindowsView(view, {s});
    // An empty stack puts every object back into the zoomed subset and answers 0.
    view.ClearZoomSubsetFlagForAllObjects();
    EXPECT_EQ(view.CopyBackThePreviousXZoomStateOfThePipeline(), 0);
    EXPECT_EQ(view.AnyVisibleObjectsHiddenByXZoom(), 0);
    // Zoom to rows 1 and 3; a filtered-out selected row stays outside.
    SetSelectedFlag(Row(view, 1));
    SetSelectedFlag(Row(view, 3));
    SetSelectedFlag(Row(view, 4));
    SetFilteredOutBitOn(Row(view, 4));
    // The copy has to be taken before the zoom changes. It records all five rows as inside, the
    // state that the second step back returns to.
    view.TakeACopyOfTheXZoomStateOfThePipeline();
    view.SetXZoomForSelectedAndVisibleObjects();
    EXPECT_EQ(IsBelongsToZoomedSubsetBitOn(Row(view, 1)), 1);
    EXPECT_EQ(IsBelongsToZoomedSubsetBitOn(Row(view, 4)), 0);
    // Rows 0 and 2 are not filtered out but lie outside the zoom, so they count as hidden by it.
    EXPECT_EQ(view.AnyVisibleObjectsHiddenByXZoom(), 1);
    EXPECT_EQ(view.GetNumSelectedAndVisibleObjects(), 2);
    EXPECT_EQ(view.GetFirstSelectedAndVisibleObject(), Row(view, 1));
    // A second step, then rows deleted: going back restores only the rows still there.
    view.TakeACopyOfTheXZoomStateOfThePipeline();
    // The state just saved has rows 1 and 3 in the zoom; clearing this bit afterwards alters the
    // current state alone.
    ClearBelongsToZoomedSubsetBitOn(Row(view, 1));
    EXPECT_EQ(view.GetNumberOfSavedXZoomStates(), 2);
    // Deleting row 1 moves the old row 3 to index 2, so it is held by pointer and not by index.
    ObjectParameters* kept = Row(view, 3);
    EXPECT_EQ(view.DeleteObject(1), 1);
    EXPECT_EQ(view.CopyBackThePreviousXZoomStateOfThePipeline(), 1);
    EXPECT_EQ(IsBelongsToZoomedSubsetBitOn(kept), 1);
    EXPECT_EQ(view.CopyBackThePreviousXZoomStateOfThePipeline(), 1);   // the state before the zoom
    EXPECT_EQ(view.AnyVisibleObjectsHiddenByXZoom(), 0);
    EXPECT_EQ(view.GetNumberOfSavedXZoomStates(), 0);
    view.TakeACopyOfTheXZoomStateOfThePipeline();   // left on the stack: the view frees it

    // Link off hides the selected visible objects, unselected, until link on.
    ClearFilteredOutBit(Row(view, 3));
    // Since the deletion, index 3 is the old row 4, which is still selected. With its filter bit
    // cleared it is visible again, and link off applies to it as well as to kept.
    view.SetLinkOffForSelectedAndVisibleObjects();
    EXPECT_EQ(IsActive(kept), 0);
    EXPECT_EQ(IsSelected(kept), 0);
    EXPECT_EQ(view.AnyVisibleObjectsHiddenByLinkOff(), 1);
    view.SetLinkOnForAllObjects();
    EXPECT_EQ(view.AnyVisibleObjectsHiddenByLinkOff(), 0);
    EXPECT_EQ(IsChanged(kept), 1);
    view.MarkAllObjectsAsUnChanged();
    EXPECT_EQ(view.GetNumbeOfChangedObjects(), 0);
}

TEST(DataViewObjects, SelectionCharacteristicsAndMemberOperations)
{
    BXDataSheet* s = MakeSheet("S", {{"X", 1}}, 3);
    Database db("F", 2, 0);
    BXVirtualDataBase view;
    view.InsertDataSheet(s, 0);
    view.InsertDataBase(&db.root, 0);
    view.BuildTheVariableList();
    int symbol = -1, size = -1;
    RGBColor colour = {9, 9, 9};
    // With nothing selected the answer is 0 and the outputs are reset to 0. Selected objects that
    // differ also give 0, but then the symbol keeps what the caller put in.
    EXPECT_EQ(view.GetObjectCharacteristicsOfSelIfAllTheSame(&symbol, &size, &colour), 0);
    EXPECT_EQ(symbol, 0);
    EXPECT_EQ(colour.red, 0);
    SetSelectedFlag(Row(view, 0));
    SetSelectedFlag(db.Record(1));
    SetObjectSymbolColor(db.Record(1), {0xFFFF, 0, 0});
    symbol = size = -1;
    EXPECT_EQ(view.GetObjectCharacteristicsOfSelIfAllTheSame(&symbol, &size, &colour), 0);
    EXPECT_EQ(symbol, -1);   // untouched at a difference
    RGBColor red = {0xFFFF, 0, 0};
    EXPECT_EQ(view.SetNewColorForSelectedObjects(&red), 2);
    EXPECT_EQ(view.GetObjectCharacteristicsOfSelIfAllTheSame(&symbol, &size, &colour), 1);
    EXPECT_EQ(colour.red, 0xFFFF);
    EXPECT_EQ(view.GetNumbeOfSelectedObjects(), 2);
    EXPECT_EQ(view.AreAnyObjectSelected(), 1);
    // Selection by colour counts the matches of the worksheet and of the database.
    view.UnselectAllObjects();
    // The 5 is three worksheet rows plus two database records, not the size of the new selection:
    // the bits below show rows 0 and 4 on and row 1 off.
    EXPECT_EQ(view.SetObjectSelectedFromColor(&red, 0, 0), 5);   // each member's count of rows it set
    int ok = 0;
    FlagMap bits(1, view.GetTheNumberOfObjects(), &ok);
    view.FillInTheBitStringWithCurrentSelections(&bits);
    EXPECT_EQ(bits.GetBit(0, 0), 1);
    EXPECT_EQ(bits.GetBit(0, 1), 0);
    EXPECT_EQ(bits.GetBit(0, 4), 1);
    view.SetNameDrawFlagForSelectedObjects();
    EXPECT_EQ(view.GetNumObjectsSelectedAndNameDrawn(), 2);
    short font = 0;
    BXFontStyle style = kBXPlain;
    int textSize = 0;
    EXPECT_EQ(view.GetFontCharacteristicsOfSelAndNameOnIfAllTheSame(&font, &style, &textSize), 1);
    EXPECT_EQ(textSize, 9);
    // A copy by value, so giving the model symbol 12 leaves row 0 alone until the model is applied
    // to the selection.
    ObjectParameters model = *Row(view, 0);
    SetEditableSymbol(&model, 12);
    view.SetAllSelectedAndVisibleObjectsToThis(&model);
    EXPECT_EQ(GetEditableSymbol(db.Record(1)), 12);
    // Two of the five visible rows were selected, so inverting leaves 5 - 2 = 3.
    view.ToggledVisibleObjectsSelectionState();
    EXPECT_EQ(view.GetNumSelectedAndVisibleObjects(), 3);
    // Only the worksheet counts for the one-worksheet rule of the transformations.
    s->SetValue(1L, "X", UNDEFINED_VALUE);
    view.ChangeUndefToZero(0);
    EXPECT_EQ(view.GetValue(1, 0L), 0.0);
    delete s;
}

TEST(DataViewObjects, ValueRangeOfVisibleSelectedRowsAndJoinedVariableNames)
{
    BXDataSheet* s = MakeSheet("S", {{"X", 1}, {"Y", 1}}, 5);   // X = row, Y = 10 + row
    BXVirtualDataBase view;
    MakeAWindowsView(view, {s});
    view.ClearZoomSubsetFlagForAllObjects();
    (void)view.CopyBackThePreviousXZoomStateOfThePipeline();   // an empty stack: every row in the zoom
    double low = -1, high = -1;
    EXPECT_EQ(view.GetMinMaxFromVisibleAndSelectedObjects(0, &low, &high), 0) << "nothing selected";
    for (long row : {1, 3, 4}) SetSelectedFlag(Row(view, row));
    SetFilteredOutBitOn(Row(view, 4));
    // Filtering out row 4 leaves rows 1 and 3, so Y runs from 10 + 1 to 10 + 3.
    ASSERT_EQ(view.GetMinMaxFromVisibleAndSelectedObjects(1, &low, &high), 1);
    EXPECT_EQ(low, 11);
    EXPECT_EQ(high, 13);
    ClearBelongsToZoomedSubsetBitOn(Row(view, 3));   // zoomed out of view
    // A single remaining row still makes a range, with equal ends.
    ASSERT_EQ(view.GetMinMaxFromVisibleAndSelectedObjects(0, &low, &high), 1);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);
    ClearActiveFlag(Row(view, 1));
    EXPECT_EQ(view.GetMinMaxFromVisibleAndSelectedObjects(0, &low, &high), 0) << "the last one inactive";
    EXPECT_EQ(view.GetMinMaxFromVisibleAndSelectedObjects(-1, &low, &high), 0);

    struct Case {
        std::vector<long> variables;
        const char* joined;   // null: no text
    } cases[] = {{{0, 1}, "X , Y"}, {{1}, "Y"}, {{0, 2}, nullptr}, {{-1}, nullptr}, {{}, nullptr}};
    // One position outside the list makes the whole text null, not a shorter one: {0, 2} gives
    // nothing although X exists.
    for (const Case& c : cases) {
        // The text belongs to the caller and is released with delete[], which this pointer type
        // does.
        std::unique_ptr<char[]> text(
            view.CreateStringForVariableList(c.variables.data(), static_cast<long>(c.variables.size()), " , "));
        if (c.joined)
            EXPECT_STREQ(text.get(), c.joined);
        else
            EXPECT_EQ(text, nullptr);
    }
}
