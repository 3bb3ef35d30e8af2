// The stratigraphic diagram designer on a real palette: made for the front viewer, showing
// a two-level tree, editing records through its controls, its reports to the viewer, the
// add buttons, deleting, the sort-variable column, drops from the palette, and a snapshot.
#include "palettes/stratigraphy/StratigraphyDiaPallette.h"
#include "palettes/variables/NewVariableSelPallette.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/tests/ViewFixtures.h"
#include "palettes/stratigraphy/tests/StratigraphyTreeTestSupport.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"
#include "platform/menus/Menus.h"
#include "platform/testing/SettledLoop.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The front viewer: it records the designer's reports and adopts a tree when it has none.
class StratViewer : public RecordingWindow {
public:
    StratViewer() : RecordingWindow(kWindowTypeViewer) {}
    struct Report {
        SearchableBxNamedObjectList* tree;
        long identifier;
        int redraw;
    };
    // Each call is stored in order, so a test can count reports and read their arguments. The list
    // pointer is kept as it came, and the viewer frees nothing itself.
    void ChangedStratigraphyDiagramDataToViewer(SearchableBxNamedObjectList* list, long identifier, int redraw) override
    {
        reports.push_back({list, identifier, redraw});
        // The first list reported while the viewer has none is kept, and later reports do not
        // replace it. In most tests that list is the fixture's own tree, which TearDown has to
        // allow for.
        if (!adopted) adopted = list;
    }
    std::vector<Report> reports;
    SearchableBxNamedObjectList* adopted = nullptr;
};

class StratDesignerTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // When the base fixture skips the test, designer and tree are still null here, and
        // TearDown copes with both.
        if (IsSkipped()) return;
        view = std::make_unique<BXVirtualDataBase>();
        // The column order matters to the tests: Depth, Ca, Mg and Notes get the zero-based
        // positions 0, 1, 2 and 3. The sort-variable test passes these positions, and the drag
        // test uses browser item 3, which is position 2, Mg.
        sheet.reset(viewtest::MakeSheet("Core", {{"Depth", 1}, {"Ca", 1}, {"Mg", 1}, {"Notes", 15}}, 6));
        view->SetTheKindOfVirtualDataBase(kBXViewOfUser);
        view->InsertDataSheet(sheet.get(), 0);
        // The variable list is built from the sheets in the view, so the sheet goes in first.
        view->BuildTheVariableList();
        viewer.dataView = view.get();
        long* lists[8] = {};
        long sizes[8] = {};
        // The palette reports to the viewer that came to the front last, so without this call the
        // designer's changes would not reach the recording viewer. The eight selection lists are
        // all null with size zero, so no list selection is restored.
        app->AViewerHasComeToFront(&viewer, view.get(), 2, 0, 5, nullptr, 0, 1, 2, 3, -1, lists, sizes, nullptr);
        ASSERT_NE(Palette(), nullptr);
        // The designer is made the first time it is asked for, so this call has to come before the
        // pointer is fetched.
        Palette()->BuildOrCreateOrHideStratigraphicDiagramPallette(1);
        designer = Palette()->GetTheStratigraphicDesigner();
        ASSERT_NE(designer, nullptr) << ReadLog();
        // The tree is built but not handed over. Each test passes it on itself, which lets it
        // change records or add columns first, or start with no tree.
        tree = MakeTree();
    }
    void TearDown() override
    {
        // The designer outlives this step, so it has to let go of the tree before the records are
        // deleted. GoogleTest also runs TearDown after a failed assertion in SetUp, hence the null
        // test.
        if (designer) designer->PassOurStratigraphyElementListToPallette(nullptr, 0);
        // The viewer has usually adopted the fixture's own tree. Clearing that pointer keeps the
        // two calls below from deleting the same list twice; what is left in it is a tree the
        // designer made itself.
        if (viewer.adopted == tree) viewer.adopted = nullptr;
        FreeTheStratigraphyTree(tree);
        FreeTheStratigraphyTree(viewer.adopted);
        DisplayApplicationTest::TearDown();
    }
    NewVariableSelPallette* Palette() { return app->GetTheVariableSelPallette(); }
    // Appends a record at the end of the list and returns the pointer the list now holds, so a
    // caller can go on filling in the record after it was inserted, as MakeTree does with
    // scaleType and members.
    StratigraphicDiagramColumnDescription* Add(SearchableBxNamedObjectList* list, const char* name, int32_t id, int kind)
    {
        // The first argument is 1 for every kind except 2, the values-as-text column: kinds 0, 4
        // and 6 give 1, kind 2 gives 0.
        auto* record = app->CreateStratigraphicDiagramColumnDescription(kind != 2, 1);
        record->identifier = id;
        record->kind = kind;
        int ok = 0;
        list->InsertAtAbsolutePos(list->Howmany(), name, record, &ok);
        return record;
    }
    // A curve column "Ca" (1) and a stacked-area container (2) with the member "Mg" (21).
    SearchableBxNamedObjectList* MakeTree()
    {
        auto* list = new SearchableBxNamedObjectList();
        Add(list, "Ca", 1, 0);
        auto* stack = Add(list, "100% Stacked Area", 2, 4);
        // Scale type 2 is set on purpose: the selection test expects the designer to turn it into
        // 0 for this container.
        stack->scaleType = 2;
        stack->members = new SearchableBxNamedObjectList();
        Add(stack->members, "Mg", 21, 6);
        StoreDefaultDiagramSettings(list);
        return list;
    }
    // Row item numbers are the records' identifiers. The assign option replaces the old selection
    // instead of adding to it, so exactly one row is selected afterwards.
    void Select(int32_t id)
    {
        const DataBrowserItemID item = static_cast<DataBrowserItemID>(id);
        SetDataBrowserSelectedItems(designer->GetList(), 1, &item, kDataBrowserItemsAssign);
    }
    // Counts direct children only, because the recursion flag is false. With no argument it counts
    // the top level, where the fixture's tree gives 2, not 3: "Mg" belongs to container 2.
    ItemCount Rows(DataBrowserItemID container = kDataBrowserNoItem)
    {
        ItemCount n = 0;
        GetDataBrowserItemCount(designer->GetList(), container, false, kDataBrowserItemAnyState, &n);
        return n;
    }

    StratViewer viewer;
    std::unique_ptr<BXDataSheet> sheet;
    // Declared after the sheet so that it is destroyed before it, since the view refers to the
    // sheet without owning it.
    std::unique_ptr<BXVirtualDataBase> view;
    // Borrowed from the palette; the fixture detaches its tree from it but never deletes it.
    StratigraphyDiaPallette* designer = nullptr;
    SearchableBxNamedObjectList* tree = nullptr;
};

// The designer on the X server as the user sees it.
class StratDesignerRealInputTest : public StratDesignerTest {};

} // namespace

TEST_F(StratDesignerTest, ThePaletteMakesOneDesignerAndHidesItWithItself)
{
    EXPECT_EQ(Palette()->IsInStratigraphicMode(), 1);
    EXPECT_EQ(Palette()->GetYourStratigraphicPalleteWindow(), designer);
    Palette()->BuildOrCreateOrHideStratigraphicDiagramPallette(1);
    EXPECT_EQ(Palette()->GetTheStratigraphicDesigner(), designer);
    Palette()->BuildOrCreateOrHideStratigraphicDiagramPallette(0);
    EXPECT_EQ(Palette()->IsInStratigraphicMode(), 0);
    // The window pointer is still good here because hiding does not destroy the designer.
    EXPECT_FALSE(IsWindowVisible(designer->GetWindowPtr()));
    // The close box only hides it.
    EXPECT_EQ(designer->OKToCloseTheWindow(), 0);
    EXPECT_EQ(Palette()->GetTheStratigraphicDesigner(), designer);
}

TEST_F(StratDesignerTest, SelectingARowShowsItsRecordAndReportsWithoutRedraw)
{
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    EXPECT_EQ(Rows(), 2u);
    EXPECT_EQ(designer->AreColumnControlsActive(), 0);
    // The container is opened before its rows are counted, because a data browser asks for a
    // container's children when it opens.
    OpenDataBrowserContainer(designer->GetList(), 2);
    EXPECT_EQ(Rows(2), 1u);

    // The stacked container's automatic scale is not one it may use: it shows item 1.
    Select(2);
    ASSERT_EQ(viewer.reports.size(), 1u);
    EXPECT_EQ(viewer.reports[0].identifier, 2);
    EXPECT_EQ(viewer.reports[0].redraw, 0);
    // Selecting can change a record even though the report asks for no redraw: MakeTree stored 2
    // and the record now holds 0. Pop-up items count from 1, so scale type 0 shows as item 1.
    EXPECT_EQ(GetPointerToStratPlotObjectByID(tree, 2)->scaleType, 0);
    EXPECT_EQ(GetControl32BitValue(designer->GetPopUp(StratigraphyDiaPallette::kXScale)), 1);
    EXPECT_EQ(designer->AreColumnControlsActive(), 1);
    EXPECT_FALSE(IsControlActive(designer->GetPopUp(StratigraphyDiaPallette::kRmd)));
    EXPECT_TRUE(IsControlActive(designer->GetPopUp(StratigraphyDiaPallette::kBarWidth)));

    // The same row again reports nothing.
    Select(2);
    EXPECT_EQ(viewer.reports.size(), 1u);

    Select(1);
    EXPECT_TRUE(IsControlActive(designer->GetPopUp(StratigraphyDiaPallette::kRmd)));
    EXPECT_FALSE(IsControlActive(designer->GetPopUp(StratigraphyDiaPallette::kNumberFormat)));
    EXPECT_EQ(viewer.reports.size(), 2u);
}

TEST_F(StratDesignerTest, ChangingAControlWritesTheRecordAndRedraws)
{
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    Select(1);
    // Select has already sent a report of its own. Clearing it lets the count below stand for the
    // control change alone.
    viewer.reports.clear();
    ControlRef width = designer->GetPopUp(StratigraphyDiaPallette::kWidth);
    SetControl32BitValue(width, 22);
    // Setting a control's value from code does not run its click handling, so the handler is
    // called directly, as after a user's choice.
    designer->NewHandleClick(width);
    // The pop-up value is an item number, not the width itself: item 22 stands for a width of 30.
    EXPECT_EQ(GetPointerToStratPlotObjectByID(tree, 1)->columnWidth, 30);
    EXPECT_EQ(GetPointerToStratPlotObjectByID(tree, 1)->writtenFlag, 1);
    ASSERT_EQ(viewer.reports.size(), 1u);
    EXPECT_EQ(viewer.reports[0].redraw, 1);
    EXPECT_EQ(viewer.reports[0].identifier, 1);

    // A curve turned into values as text takes the text column's controls at once.
    ControlRef type = designer->GetPopUp(StratigraphyDiaPallette::kColumnType);
    SetControl32BitValue(type, 3);
    designer->NewHandleClick(type);
    // Item 3 gives kind 2, since items count from 1 and kinds from 0. The record is looked up
    // again by identifier, which shows that identifier and name survive the change of kind.
    EXPECT_EQ(GetPointerToStratPlotObjectByID(tree, 1)->kind, 2);
    EXPECT_STREQ(GetPointerToStratPlotObjectsNameByID(tree, 1), "Ca");
    EXPECT_TRUE(IsControlActive(designer->GetPopUp(StratigraphyDiaPallette::kNumberFormat)));
    EXPECT_FALSE(IsControlActive(designer->GetPopUp(StratigraphyDiaPallette::kRmd)));
}

TEST_F(StratDesignerTest, FixedFieldsStoreNumbersOnly)
{
    auto* curve = GetPointerToStratPlotObjectByID(tree, 1);
    curve->fixedMinimum = 2;
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    Select(1);
    SetControlTextUTF8(designer->GetField(0), "abc");
    designer->FixedFieldEdited(0);
    // Text that is not a number leaves the stored 2 alone instead of turning it into 0. The second
    // entry covers a sign and a fraction, and -4.5 is exact in binary, so an exact comparison
    // works.
    EXPECT_EQ(curve->fixedMinimum, 2);
    SetControlTextUTF8(designer->GetField(0), "-4.5");
    designer->FixedFieldEdited(0);
    EXPECT_EQ(curve->fixedMinimum, -4.5);
}

TEST_F(StratDesignerTest, ATextColumnCannotBecomeACurve)
{
    auto* notes = Add(tree, "Notes", 3, 2);
    // With numeric at 0 the two curve items are disabled, while item 3, the column's present kind,
    // stays available.
    notes->numeric = 0;
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    Select(3);
    MenuRef menu = GetControlPopupMenuHandle(designer->GetPopUp(StratigraphyDiaPallette::kColumnType));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(IsMenuItemEnabled(menu, 1));
    EXPECT_FALSE(IsMenuItemEnabled(menu, 2));
    EXPECT_TRUE(IsMenuItemEnabled(menu, 3));
}

TEST_F(StratDesignerTest, AddingAContainerWithoutATreeMakesOneTheViewerAdopts)
{
    // This takes the place of the fixture's tree, which is not handed over in this test and is
    // freed separately in TearDown.
    designer->PassOurStratigraphyElementListToPallette(nullptr, 0);
    designer->NewHandleClick(designer->GetButton(StratigraphyDiaPallette::kAddLine));
    SearchableBxNamedObjectList* made = designer->GetTree();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->Howmany(), 1);
    EXPECT_STREQ(made->GetPointerToTextAbsolutePos(0), "Line Graph");
    const auto* line = static_cast<StratigraphicDiagramColumnDescription*>(made->GetPointerToDataAbsolutePos(0));
    EXPECT_EQ(line->kind, 3);
    EXPECT_EQ(line->scaleType, 2);
    EXPECT_EQ(made->GetDFPValueNo(0), 25);
    EXPECT_EQ(made->GetDFPValueNo(1), 15);
    EXPECT_EQ(made->GetDFPValueNo(2), 25);
    EXPECT_EQ(made->GetDFPValueNo(3), 1.5);
    ASSERT_FALSE(viewer.reports.empty());
    // Adoption also settles who frees the new tree: TearDown deletes it through the viewer's
    // pointer.
    EXPECT_EQ(viewer.adopted, made);
    EXPECT_EQ(Rows(), 1u);
}

TEST_F(StratDesignerTest, ClearDeletesTheSelectedColumnAndReports)
{
    designer->PassOurStratigraphyElementListToPallette(tree, 1);
    Select(1);
    viewer.reports.clear();
    designer->DoClearCommand();
    EXPECT_EQ(GetPointerToStratPlotObjectByID(tree, 1), nullptr);
    EXPECT_EQ(tree->Howmany(), 1);
    EXPECT_EQ(Rows(), 1u);
    ASSERT_EQ(viewer.reports.size(), 1u);
    EXPECT_EQ(viewer.reports[0].redraw, 1);
    // Nothing selected: nothing more happens.
    designer->DoClearCommand();
    EXPECT_EQ(viewer.reports.size(), 1u);
    EXPECT_EQ(tree->Howmany(), 1);
}

TEST_F(StratDesignerTest, ASecondSortVariableColumnReplacesTheFirst)
{
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    designer->NewSortvariableReportedWithAutoInsertOn(0); // Depth
    designer->NewSortvariableReportedWithAutoInsertOn(2); // Mg
    designer->NewSortvariableReportedWithAutoInsertOn(3); // Notes: text, never a sort column
    // Two columns plus one sort column make 3. Mg took the place of Depth, and Notes was turned
    // down without removing Mg.
    ASSERT_EQ(tree->Howmany(), 3);
    EXPECT_STREQ(tree->GetPointerToTextAbsolutePos(0), "Mg");
    const auto* sort = static_cast<StratigraphicDiagramColumnDescription*>(tree->GetPointerToDataAbsolutePos(0));
    EXPECT_EQ(sort->autoInserted, 1);
    EXPECT_EQ(sort->kind, 2);
    EXPECT_EQ(sort->columnWidth, 3);
    EXPECT_EQ(Rows(), 3u);
    // Only the automatically inserted column goes; the "Ca" column and the container stay, so the
    // count falls from 3 to 2.
    designer->RemoveAllAutoInserted(1);
    EXPECT_EQ(tree->Howmany(), 2);
    EXPECT_EQ(Rows(), 2u);
}

TEST_F(StratDesignerTest, VariablesDraggedFromThePaletteBecomeColumns)
{
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    // The palette's browser X marks its items for the designer.
    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    DragItemRef ref = 0;
    // Browser item k stands for variable k - 1, so item 3 carries variable 2, "Mg".
    ASSERT_TRUE(Palette()->MyAddDragItem(drag, 3, &ref));
    PlatformSetDragAttributesAndModifiers(drag, 0, 0);
    // No item as the target means the top level of the list, where a dropped variable can become a
    // column of its own.
    EXPECT_TRUE(designer->ListAcceptDrag(drag, kDataBrowserNoItem));
    EXPECT_FALSE(designer->ListAcceptDrag(drag, 1)); // a curve takes no members
    EXPECT_TRUE(designer->ListAcceptDrag(drag, 2));
    viewer.reports.clear();
    EXPECT_TRUE(designer->ListReceiveDrag(drag, 2));
    // The drag is disposed of only after the drop, because the receiver reads its items.
    DisposeDrag(drag);
    const auto* stack = GetPointerToStratPlotObjectByID(tree, 2);
    // The container already had "Mg" (21). The dropped variable of the same name is added behind
    // it at position 1, not merged with it.
    ASSERT_EQ(stack->members->Howmany(), 2);
    EXPECT_STREQ(stack->members->GetPointerToTextAbsolutePos(1), "Mg");
    EXPECT_EQ(viewer.reports.size(), 1u);
}

TEST_F(StratDesignerRealInputTest, TheDesignerIsDrawnWithTwoColumnRecords)
{
    designer->PassOurStratigraphyElementListToPallette(tree, 1);
    designer->ShowTheStratigraphPallette();
    OpenDataBrowserContainer(designer->GetList(), 2);
    Select(1);
    designer->Draw();
    // Lets pending drawing and window events finish, so that the picture saved below shows the
    // drawn window.
    PumpUntilSettled();
    Rect list;
    GetControlBounds(designer->GetList(), &list);
    EXPECT_EQ(list.left, StratigraphyDiaPallette::kListLeft);
    EXPECT_EQ(list.top, StratigraphyDiaPallette::kListTop);
    Rect content = designer->GetContentRect();
    EXPECT_GE(content.right - content.left, StratigraphyDiaPallette::kListRight);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({designer->GetWindowPtr()}, QuorelSourcePath("/build/strat-designer.png").c_str()), 1);
}

TEST_F(StratDesignerTest, BackspaceInTheListDeletesAMemberAndReports)
{
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    OpenDataBrowserContainer(designer->GetList(), 2);
    Select(21);
    viewer.reports.clear();
    // The key press is meant for the list, so the list must have the keyboard focus before the
    // event is sent.
    ASSERT_EQ(SetKeyboardFocus(designer->GetWindowPtr(), designer->GetList(), kControlFocusNextPart), noErr);
    EventRecord key = {};
    key.what = keyDown;
    // Character code 8 is backspace, held in the low byte of the message of a key event.
    key.message = 8;
    designer->HandleKeyDown(key);
    EXPECT_EQ(GetPointerToStratPlotObjectByID(tree, 21), nullptr);
    ASSERT_NE(GetPointerToStratPlotObjectByID(tree, 2), nullptr); // the container stays
    EXPECT_EQ(Rows(2), 0u);
    ASSERT_EQ(viewer.reports.size(), 1u);
    EXPECT_EQ(viewer.reports[0].redraw, 1);
}

TEST_F(StratDesignerTest, ASwatchClickWritesTheRecordAndReports)
{
    auto* curve = GetPointerToStratPlotObjectByID(tree, 1);
    curve->lineColour = *app->GetPointerToAxisColorPalette();
    designer->PassOurStratigraphyElementListToPallette(tree, 0);
    Select(1);
    // Drops the report sent by Select, so the single report expected at the end comes from the
    // swatch click.
    viewer.reports.clear();
    designer->NewHandleClick(designer->GetButton(StratigraphyDiaPallette::kLineColour));
    const RGBColor first = app->GetPointerToAxisColorPalette()[0];
    EXPECT_EQ(curve->lineColour.red, first.red);
    EXPECT_EQ(curve->lineColour.blue, first.blue);
    EXPECT_EQ(viewer.reports.size(), 1u);
}
