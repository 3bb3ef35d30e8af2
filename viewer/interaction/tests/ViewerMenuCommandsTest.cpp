// The viewer menu's commands through the application's dispatcher: each reaches its
// operation, and the commands offered but not carried out leave the viewer as it was.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/commands/Commands.h"
#include "app/window/BaseDialog.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Sends four-character command codes to the application's dispatcher and compares the viewer's
// state before and after each one. A command carries no viewer with it, so the fixture first makes
// its own viewer's window the front one, then places page objects in a known frame and selection
// for the commands to work on. Dialog tests follow one path: the command fills a slot in the
// viewer, a repeat leaves that slot alone, and the dialog is then answered and closed. OK and
// Cancel go through an item hit followed by the application's close-down call, and that order
// matters because the close-down deletes the dialog.
class ViewerMenuCommandsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first, since every line after it uses the viewer.
        HeadlessViewerLayersTest::SetUp();
        SetChartTypeByID(viewer, bxHorizontalLineID);  // an X-Y scatter: two-dimensional axis clicks
        // A failed ASSERT here keeps the test body from running, so no test goes on with the wrong
        // chart type or with another window in front.
        ASSERT_EQ(viewer->UsesBinaryAxisClicks(), 1);
        SelectWindow(viewer->GetWindowPtr());
        ASSERT_EQ(FrontNonFloatingWindow(), viewer->GetWindowPtr());
    }
    // The frame reads top 20, bottom 60, left 30, right 90, while points are given as horizontal
    // then vertical. The origin (30, 20) is therefore the frame's top-left corner and the line end
    // (90, 60) its bottom-right. Objects start out selected unless the caller says otherwise.
    BXOtherPlotObjects* Add(int kind, bool selected = true)
    {
        BXOtherPlotObjects* o = AddPageObject(viewer, kind, longRect{20, 60, 30, 90});
        o->SetOrigo(30, 20);
        o->SetLineEnd(90, 60);
        o->SetSelected(selected ? 1 : 0);
        return o;
    }
    // The four corners lie within the frame that Add sets, and the polygon is selected because Add
    // selects by default.
    BXOtherPlotObjects* AddPolygon()
    {
        BXOtherPlotObjects* o = Add(kPageObjectPolygon);
        SetThePolygon(o, {{30, 20}, {90, 25}, {70, 60}, {35, 50}});
        return o;
    }
    // Returns the first chart anchor in the page list, or nullptr when there is none, so a caller
    // has to check the result before using it.
    BXOtherPlotObjects* Anchor()
    {
        for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
            if (o->GetState() == kPageObjectChartAnchor) return o;
        }
        return nullptr;
    }
    // Compares addresses only and does not read through the pointer, so it can be asked about an
    // object that may have left the page.
    bool OnPage(BXOtherPlotObjects* o)
    {
        for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i)
            if (viewer->pages.objects->GetItem(i) == o) return true;
        return false;
    }
};

} // namespace

// The rows run in order on the same objects, and some depend on the row before: 'UnLO' needs the
// lock that 'LoOb' set, and 'UnSm' needs the smoothed points from 'SmoP'. The two flips come
// before the lock.
TEST_F(ViewerMenuCommandsTest, EachCommandReachesItsOperation)
{
    BXOtherPlotObjects* line = Add(kPageObjectLine);
    BXOtherPlotObjects* polygon = AddPolygon();
    // Left unselected on purpose: the 'MCFs' row expects a change here all the same, so that
    // command does not depend on the selection.
    BXOtherPlotObjects* equation = Add(kPageObjectTextLine, false);
    equation->SetInsertedAsEquation(1);
    struct Row {
        uint32_t command;
        std::function<int()> state;   // read before and after; the command must change it
    } rows[] = {
        {'SeRu', [&] { return viewer->drawing.rulersShown; }},
        {'SetG', [&] { return viewer->window.gridSettings.gridOn; }},
        {'GSlP', [&] { return static_cast<int>(viewer->activation.subLayerPaletteVisible); }},
        {'FlHo', [&] { return static_cast<int>(line->GetOrigo()->h); }},
        {'FlVe', [&] { return static_cast<int>(line->GetOrigo()->v); }},
        {'LoOb', [&] { return line->IsLocked(); }},
        {'UnLO', [&] { return line->IsLocked(); }},
        {'MCFs', [&] { return equation->IsItInsertedAsEquation(); }},
        {'SmoP', [&] { return polygon->GetNumberOfSmoothedPoints(); }},
        {'UnSm', [&] { return polygon->GetNumberOfSmoothedPoints(); }},
    };
    // Each row is compared with the value read just before its own command, so a lock followed by
    // an unlock counts as two changes although the line ends as it began.
    for (const Row& row : rows) {
        const int before = row.state();
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        EXPECT_NE(row.state(), before) << std::string(reinterpret_cast<const char*>(&row.command), 4);
    }
    EXPECT_EQ(equation->GetState(), kPageObjectTextLine) << "the equation stays as plain text";
}

TEST_F(ViewerMenuCommandsTest, TheColourPaletteEditorsOpenWithTheirCodesAndTitles)
{
    struct Row {
        uint32_t command;
        int code;
        const char* title;
    } rows[] = {
        {'ETLp', 2, "Graphic Viewer Color Palette Editor (Text/Lines)"},
        {'EFcp', 3, "Graphic Viewer Color Palette Editor (Fill)"},
        {'ECcp', 4, "Graphic Viewer Color Palette Editor (Z-Level)"},
        {'EMcp', 1, "Graphic Viewer Color Palette Editor (Marker Color)"},
        {'EOcp', 10, "Graphic Viewer Color Palette Editor (Bar/Pie Color)"},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        // The cast gives null both for an empty slot and for a dialog of another type, so the one
        // assertion below covers both cases.
        auto* editor = dynamic_cast<ColorPaletteBuild*>(viewer->legendEditors.palette);
        ASSERT_NE(editor, nullptr) << row.title;
        EXPECT_STREQ(editor->GetPointerToWindowTitle(), row.title);
        EXPECT_EQ(viewer->legendEditors.paletteMode, row.code);
        EXPECT_NE(editor->GetInputPalette(), nullptr);
        EXPECT_TRUE(editor->WasWindowCreationSuccessful());
        // A second request while one is open makes no second editor.
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        EXPECT_EQ(viewer->legendEditors.palette, editor);
        // Deleting the editor and emptying the slot by hand lets the next row start with no editor
        // open, so the editor it finds is the one its own command made.
        delete editor;
        viewer->legendEditors.palette = nullptr;
    }
}

TEST_F(ViewerMenuCommandsTest, AnchoringTakesOnlyTheKindsAChartCanHoldAndReleasingGivesThemBack)
{
    BXOtherPlotObjects* anchor = Anchor();
    ASSERT_NE(anchor, nullptr);
    // The axes of the last drawing map the objects into chart units.
    auto* axes = new AxisProperty;
    // The pointers to member functions let one loop give all four axes the same range, 0 to 10.
    for (auto insert : {&AxisProperty::InsertLowerXAxis, &AxisProperty::InsertLeftYAxis,
                        &AxisProperty::InsertUpperXAxis, &AxisProperty::InsertRightYAxis}) {
        auto* item = new AxisPropertyItem;
        item->SetMin(0);
        item->SetMax(10);
        (axes->*insert)(item);
    }
    // The viewer holds this pointer raw, so the old axes are deleted before the new ones take
    // their place; deleting a null pointer does nothing.
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = axes;
    // Top 10, bottom 300, left 10, right 400: the objects' frame, 20 to 60 by 30 to 90, lies
    // wholly inside the chart.
    viewer->chart.frame = longRect{10, 300, 10, 400};
    BXOtherPlotObjects* rectangle = Add(kPageObjectRectangle);
    EXPECT_EQ(viewer->CanAllOtherSelectionsBecomeAnchored(), 1);
    // Both rectangles are now selected, and one kind that cannot be anchored is enough to turn the
    // answer for the whole selection from 1 to 0.
    BXOtherPlotObjects* filled = Add(kPageObjectRectangle + 1);
    EXPECT_EQ(viewer->CanAllOtherSelectionsBecomeAnchored(), 0) << "a filled rectangle keeps the command disabled";
    EXPECT_EQ(viewer->AreThereAnySelectedChartWithAnchoredObjects(), 0);

    // The command is sent although the check above answered 0. The operation then sorts the
    // selection itself, taking the plain rectangle and passing over the filled one.
    EXPECT_TRUE(DoHandleKBCommandNew('AsCM'));
    EXPECT_TRUE(anchor->DoYouContainChartElements());
    EXPECT_TRUE(rectangle->IsMemberOfAGroup()) << "the rectangle went into the chart";
    EXPECT_FALSE(filled->IsMemberOfAGroup()) << "the filled rectangle stays free";
    EXPECT_EQ(viewer->AreThereAnySelectedChartWithAnchoredObjects(), 1) << "with one chart its anchor counts";

    // With the chart frame unselected, the release has to find the anchor of the only chart
    // without help from the selection.
    viewer->chart.frameSelected = 0;
    EXPECT_TRUE(DoHandleKBCommandNew('ReAO'));
    EXPECT_FALSE(anchor->DoYouContainChartElements());
    EXPECT_FALSE(rectangle->IsMemberOfAGroup());
    // The same pointer is looked up, so the release must give back the original object and not a
    // new one in its place.
    EXPECT_TRUE(OnPage(rectangle));
    EXPECT_EQ(viewer->AreThereAnySelectedChartWithAnchoredObjects(), 0);
}

TEST_F(ViewerMenuCommandsTest, CommandsWithoutWhatTheyNeedAndTheBeepingOnesChangeNothing)
{
    BXOtherPlotObjects* line = Add(kPageObjectLine);
    // A byte image of the chart taken before the loop; comparing whole images also catches changes
    // in fields that no expectation names.
    const std::vector<uint8_t> chart = LoadedChartImage(viewer);
    const int32_t objects = viewer->pages.objects->Howmany();
    // A copy, because GetFrame returns a pointer to the live frame and comparing through that
    // pointer later would compare the frame with itself.
    const longRect frame = *line->GetFrame();
    SetSelectedTool(viewer, 0);
    // Several of these do act in other tests once their needs are met: 'AsFR' with a polygon,
    // 'RdAt', 'RdAr' and 'RdAb' with a plot template, 'TeIs' and 'TeDs' with a selected text line.
    // Here just a plain line is selected.
    for (uint32_t command : {'SePs', 'SxyT', 'Si01', 'Si02', 'Si03', 'Si04', 'Si05', 'Si06', 'Si07', 'SnTg', 'ReFi',
                             'ReOL', 'OsMp', 'RdAt', 'RdAr', 'RdAb', 'TeIs', 'TeDs', 'AsFR', 'AsPc'}) {
        // The dispatcher still answers true, so its result means that the command was taken and
        // not that anything changed.
        EXPECT_TRUE(DoHandleKBCommandNew(command));
        EXPECT_EQ(LoadedChartImage(viewer), chart) << std::string(reinterpret_cast<const char*>(&command), 4);
    }
    EXPECT_EQ(viewer->pages.objects->Howmany(), objects);
    EXPECT_EQ(line->GetFrame()->left, frame.left);
    EXPECT_EQ(line->GetFrame()->bottom, frame.bottom);
}

namespace {
// Takes the bytes from the highest down, so 'RoFr' reads as R, o, F, r whatever the machine's byte
// order.
std::string Id(uint32_t command)
{
    const char c[4] = {char(command >> 24), char(command >> 16), char(command >> 8), char(command)};
    // The length is passed because the array has no terminating zero.
    return std::string(c, 4);
}
bool SameFrame(const longRect& a, const longRect& b)
{
    return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right;
}
} // namespace

// The arrange commands open one sheet each; OK applies what the sheet says to the selected
// items, Cancel changes nothing, and the close-down deletes the sheet and empties its slot.
TEST_F(ViewerMenuCommandsTest, TheArrangeSheetsOpenOnceAndTheirOKMovesTheSelection)
{
    // Takes the chart frame and the legends out of the selection, so that the first selected item,
    // which alignment measures against, is the first rectangle.
    viewer->chart.frameSelected = 0;
    viewer->chart.legendSelected[0] = viewer->chart.legendSelected[1] = 0;
    BXOtherPlotObjects* a = Add(kPageObjectRectangle);
    longRect first{20, 60, 30, 90};
    a->SetFrame(&first);
    BXOtherPlotObjects* b = Add(kPageObjectRectangle);
    longRect second{100, 160, 200, 240};
    b->SetFrame(&second);
    BXOtherPlotObjects* locked = Add(kPageObjectRectangle);
    // This rectangle is selected like the others, so it is the lock alone that has to keep it in
    // place through all three sheets.
    locked->SetLocked(1);
    const longRect lockedFrame = *locked->GetFrame();
    // Filled in by the grid row's answer and read by its check, so they must live outside both
    // lambdas; only the vertical value is compared.
    long gridH = 0, gridV = 0;
    // The rows build on one another: alignment starts from the frames that scaling left, and the
    // grid row relies on the height that scaling gave.
    struct Row {
        uint32_t command;
        const char* title;
        // The address of the slot rather than its content, so the loop can read it again after
        // opening, after each hit and after the close-down.
        BaseDialog** slot;
        std::function<void(BaseDialog*)> answer;
        std::function<void()> check;
    } rows[] = {
        {'ScBp', "Scale By Percent", &viewer->arrangeDialogs.scaleByPercent,
         [](BaseDialog* d) {
             auto* sheet = dynamic_cast<ScaleByPercentDialog*>(d);
             // ASSERT_NE needs a function returning void and leaves just this lambda; the loop
             // that called it carries on.
             ASSERT_NE(sheet, nullptr);
             // Item 5 scales the width and item 6 the height. For the first rectangle, width 60
             // becomes 120 and right is 30 + 120 = 150; height 40 becomes 20 and bottom is 20 + 20
             // = 40.
             UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), 5, "200");
             UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), 6, "50");
         },
         [&] {
             EXPECT_TRUE(SameFrame(*a->GetFrame(), longRect{20, 40, 30, 150})) << "top-left kept";
             // Height 60 halves to 30, so bottom is 130; width 40 doubles to 80, so right is 280.
             EXPECT_TRUE(SameFrame(*b->GetFrame(), longRect{100, 130, 200, 280}));
         }},
        {'AlOb', "Align Objects", &viewer->arrangeDialogs.alignObjects,
         [](BaseDialog* d) {
             // After scaling, the first rectangle has bottom 40 and left 30. The second keeps its
             // height of 30 and width of 80, so its top becomes 40 - 30 = 10 and its right 30 + 80
             // = 110.
             auto* sheet = dynamic_cast<AlignObjectsDialog*>(d);
             ASSERT_NE(sheet, nullptr);
             // Bottoms and left edges.
             for (short item : {6, 9, 11, 12})
                 UDialogUtils::SetItemValue(sheet->GetfDialogPtr(), item, item == 9 || item == 12);
         },
         [&] { EXPECT_TRUE(SameFrame(*b->GetFrame(), longRect{10, 40, 30, 110})) << "to the first item's edges"; }},
        {'AltG', "Align Objects", &viewer->arrangeDialogs.alignToGrid,
         [&](BaseDialog* d) {
             auto* sheet = dynamic_cast<AlignToGridDialog*>(d);
             ASSERT_NE(sheet, nullptr);
             UDialogUtils::SetItemValue(sheet->GetfDialogPtr(), 6, 0);   // the top only
             UDialogUtils::SetItemValue(sheet->GetfDialogPtr(), 7, 1);
             // The grid position is asked for before OK is hit, while the rectangle is still where
             // the command will find it.
             viewer->FindNearestGridPosition(a->GetFrame()->left, a->GetFrame()->top, &gridH, &gridV);
         },
         [&] {
             EXPECT_EQ(a->GetFrame()->top, gridV);
             // The 20 is the height left by the scaling row, from top 20 to bottom 40.
             EXPECT_EQ(a->GetFrame()->bottom - a->GetFrame()->top, 20) << "the height is kept";
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Id(row.command));
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        BaseDialog* sheet = *row.slot;
        ASSERT_NE(sheet, nullptr);
        Str255 title{};
        GetWTitle(sheet->GetWindowPtr(), title);
        // A Str255 keeps its length in byte 0 and its text from byte 1 on.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), row.title);
        EXPECT_TRUE(IsWindowVisible(sheet->GetWindowPtr()));
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        EXPECT_EQ(*row.slot, sheet) << "no second sheet while one is open";
        row.answer(sheet);
        viewer->MovableModalDialogWasHit(7);
        EXPECT_EQ(*row.slot, sheet) << "the sheet's own items leave it open";
        // Item 1 is OK. The changes are checked before the close-down, so they must be made by the
        // hit itself.
        viewer->MovableModalDialogWasHit(1);
        row.check();
        // Deletes the sheet, so the local pointer must not be used after this call; the slot is
        // what gets checked.
        app->RespondToCloseDownMovableModalWindow();
        EXPECT_EQ(*row.slot, nullptr);
    }
    EXPECT_TRUE(SameFrame(*locked->GetFrame(), lockedFrame)) << "a locked object stays put";

    // Cancel closes without a change.
    const longRect before = *a->GetFrame();
    EXPECT_TRUE(DoHandleKBCommandNew('ScBp'));
    auto* sheet = dynamic_cast<ScaleByPercentDialog*>(viewer->arrangeDialogs.scaleByPercent);
    ASSERT_NE(sheet, nullptr);
    // Tripling both sides would plainly change the frame, so an unchanged frame shows that Cancel
    // dropped the typed values.
    UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), 5, "300");
    UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), 6, "300");
    viewer->MovableModalDialogWasHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->arrangeDialogs.scaleByPercent, nullptr);
    EXPECT_TRUE(SameFrame(*a->GetFrame(), before));
}

// The coordinate offsets of the selected variables: a beep and no sheet without a
// selected variable; else the sheet starts from the first selected variable's settings and
// its OK sets them for every selected variable.
TEST_F(ViewerMenuCommandsTest, TheOffsetSheetEditsTheSelectedVariablesOffsets)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    // Clears the selection first, so that the first request finds no selected variable whatever
    // the fixture left.
    view->SelectAllVariables(0);
    EXPECT_TRUE(DoHandleKBCommandNew('ReSp'));
    EXPECT_EQ(viewer->arrangeDialogs.coordinateOffset, nullptr);

    VariableDescription* weight = view->GetVariableDescriptionForTableWindow(1);
    ASSERT_NE(weight, nullptr);
    weight->SetVariableSelectionState(1);
    weight->SetApplyTranslation(1);
    // The two offsets differ in size and sign, so a sheet that swapped X and Y would be caught.
    weight->SetTranslationX(2.5);
    weight->SetTranslationY(-1);
    EXPECT_TRUE(DoHandleKBCommandNew('ReSp'));
    auto* sheet = dynamic_cast<SetAndActivateVariablePolyCoordinateOffsetDialog*>(viewer->arrangeDialogs.coordinateOffset);
    ASSERT_NE(sheet, nullptr);
    int mode = 0, setX = 0, setY = 0;
    double x = 0, y = 0;
    sheet->GetTheSettings(&mode, &x, &y, &setX, &setY);
    EXPECT_EQ(mode, 2) << "the translation is on";
    EXPECT_DOUBLE_EQ(x, 2.5);
    EXPECT_DOUBLE_EQ(y, -1);

    sheet->HandleItemHit(11);   // set the X offset
    UDialogUtils::SetItemTextWithCString(sheet->GetfDialogPtr(), 8, "7.25");
    // This OK goes straight to the sheet and not through the viewer, yet the same close-down call
    // is needed to empty the slot.
    sheet->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->arrangeDialogs.coordinateOffset, nullptr);
    EXPECT_DOUBLE_EQ(weight->GetTranslationX(), 7.25);
    // Only the X switch was hit, so OK writes 7.25 to X and leaves Y at -1.
    EXPECT_DOUBLE_EQ(weight->GetTranslationY(), -1) << "the Y offset was not set";
    EXPECT_EQ(weight->ShouldWeApplyTranslation(), 1);
}

// Free rotation edits the first selected text line that is not in a group, in the
// one-line text dialog placed over it.
TEST_F(ViewerMenuCommandsTest, FreeRotationOpensTheTextDialogOnTheFirstFreeSelectedTextLine)
{
    EXPECT_TRUE(DoHandleKBCommandNew('RoFr'));
    EXPECT_EQ(viewer->textEditing.textDialog, nullptr) << "no text line";
    BXOtherPlotObjects* grouped = Add(kPageObjectTextLine);
    // Sets the membership mark directly, without building a group.
    grouped->SetMemberFlag(1);
    // Free but unselected, while the line before is selected but grouped: each fails one of the
    // two conditions, so neither may open the dialog.
    Add(kPageObjectTextLine, false);
    EXPECT_TRUE(DoHandleKBCommandNew('RoFr'));
    EXPECT_EQ(viewer->textEditing.textDialog, nullptr) << "only a grouped one is selected";

    BXOtherPlotObjects* line = Add(kPageObjectTextLine);
    line->SetText("Total");
    line->SetTextOrientation(90);
    EXPECT_TRUE(DoHandleKBCommandNew('RoFr'));
    TextInputGraphicViewerDialog* dialog = viewer->textEditing.textDialog;
    ASSERT_NE(dialog, nullptr);
    int orientation = 0, size = 0;
    // Null is passed for the results the test does not want; the orientation and the size are
    // filled in.
    EXPECT_STREQ(dialog->GetResultsAsTextPointerAndIntFillIn(&orientation, nullptr, nullptr, &size, nullptr), "Total");
    EXPECT_EQ(orientation, 90);
    EXPECT_EQ(size, line->GetFontSize());
    // The viewer remembers the edited line by serial number rather than by pointer.
    EXPECT_EQ(viewer->textEditing.editedPageObject, line->GetSerialNumber());
    EXPECT_TRUE(DoHandleKBCommandNew('RoFr'));
    EXPECT_EQ(viewer->textEditing.textDialog, dialog) << "one text dialog at a time";
    viewer->DeleteTheTextToolWindows();
}

// Releasing anchored objects touches chart anchors only: a group on the page keeps its
// members.
TEST_F(ViewerMenuCommandsTest, ReleasingAnchoredObjectsLeavesGroupsAlone)
{
    BXOtherPlotObjects* first = Add(kPageObjectLine);
    BXOtherPlotObjects* second = Add(kPageObjectRectangle);
    EXPECT_TRUE(DoHandleKBCommandNew('bxGr'));
    // An ASSERT, because without a group the expectations after the release would prove nothing.
    ASSERT_TRUE(first->IsMemberOfAGroup());
    EXPECT_TRUE(DoHandleKBCommandNew('ReAO'));
    EXPECT_TRUE(first->IsMemberOfAGroup());
    EXPECT_TRUE(second->IsMemberOfAGroup());
}

// The axis-default commands act on the chart's plot template only, and the rotation and
// text-size commands on the selected text.
TEST_F(ViewerMenuCommandsTest, TheAxisDefaultAndTextCommandsReachTheirOperations)
{
    // The commands raise these flags, so they are cleared before each one; otherwise a flag left
    // from the last command would pass for the next.
    auto clearFlags = [&] { for (int i = 0; i < 3; ++i) viewer->chart.selectionChanged[i] = 0; };
    auto flagsSet = [&] { return viewer->chart.selectionChanged[0] && viewer->chart.selectionChanged[1] && viewer->chart.selectionChanged[2]; };
    clearFlags();
    EXPECT_TRUE(DoHandleKBCommandNew('RdAb'));
    EXPECT_FALSE(flagsSet()) << "no template: nothing changes";

    auto* record = new PlotTemplateRecord(viewer->chart.chartType);
    auto* axes = new AxisProperty;
    ASSERT_EQ(axes->CloneFromThis(viewer->factory.binary), 1);
    // These pointers reach into the axes that the record is about to take, so they are good only
    // while the template exists. They are not read again after 'RdAb' removes it.
    std::vector<AxisPropertyItem*> items = {axes->GetLeftYAxis(), axes->GetRightYAxis(), axes->GetLowerXAxis(),
                                            axes->GetUpperXAxis()};
    for (AxisPropertyItem* item : items) {
        ASSERT_NE(item, nullptr);
        item->SetTitleDefinedByUser(1);
        item->SetMinMaxStepDefinedByUser(1);
    }
    // From here the axes go with the record and the record with the viewer, and the test deletes
    // neither. The later checks read the items directly, so the commands must change these very
    // axes and not a copy.
    record->InstallAxisProperty(axes);
    ASSERT_EQ(viewer->InstallNewPlotTemplateRecord(record), 1);
    ASSERT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), record);

    EXPECT_TRUE(DoHandleKBCommandNew('RdAt'));
    EXPECT_TRUE(flagsSet());
    for (AxisPropertyItem* item : items) {
        EXPECT_EQ(item->IsTitleDefinedByUser(), 0);
        EXPECT_EQ(item->IsMinMaxStepDefinedByUser(), 1) << "titles only";
    }
    clearFlags();
    EXPECT_TRUE(DoHandleKBCommandNew('RdAr'));
    EXPECT_TRUE(flagsSet());
    for (AxisPropertyItem* item : items) EXPECT_EQ(item->IsMinMaxStepDefinedByUser(), 0);
    clearFlags();
    EXPECT_TRUE(DoHandleKBCommandNew('RdAb'));
    EXPECT_TRUE(flagsSet());
    EXPECT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), nullptr);

    BXOtherPlotObjects* text = Add(kPageObjectTextLine);
    text->SetText("Total");
    SetSelectedTool(viewer, 3);
    // Each turn is compared with the orientation just before it, since a later command may turn
    // the text back to where it started.
    for (uint32_t command : {'RoCW', 'RCcw', 'R9CW', 'R9cw'}) {
        const int before = text->GetTextOrientation();
        EXPECT_TRUE(DoHandleKBCommandNew(command));
        EXPECT_NE(text->GetTextOrientation(), before) << Id(command);
    }
    const int size = text->GetFontSize();
    EXPECT_TRUE(DoHandleKBCommandNew('TeIs'));
    EXPECT_GT(text->GetFontSize(), size);
    EXPECT_TRUE(DoHandleKBCommandNew('TeDs'));
    // One step up and one step down must cancel exactly.
    EXPECT_EQ(text->GetFontSize(), size);
}

// The commands that edit through a dialog open it, once.
TEST_F(ViewerMenuCommandsTest, TheDialogCommandsOpenTheirDialogOnce)
{
    // 'AsFR' needs a selected polygon; with only a line selected it changes nothing.
    AddPolygon();
    auto* drawn = new AxisProperty;   // the axes of the last drawing
    ASSERT_EQ(drawn->CloneFromThis(viewer->factory.binary), 1);
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = drawn;
    viewer->chart.legendOn = 1;
    viewer->chart.legendShown[0] = 1;
    // The slots hold different types and are closed in different ways, so each row brings its own
    // reader, which returns a plain address, and its own closing step.
    struct Row {
        uint32_t command;
        std::function<void*()> dialog;
        std::function<void()> close;
    } rows[] = {
        {'OpAd', [&] { return static_cast<void*>(viewer->dialogSlots.axes2D); },
         [&] {
             // The axis dialog also has an open flag outside its slot, so closing by hand has to
             // reset both.
             delete viewer->dialogSlots.axes2D;
             viewer->dialogSlots.axes2D = nullptr;
             viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFrom2D] = 0;
         }},
        {'eCLL', [&] { return static_cast<void*>(viewer->dialogSlots.contour); },
         [&] {
             delete viewer->dialogSlots.contour;
             viewer->dialogSlots.contour = nullptr;
         }},
        {'ELpr', [&] { return static_cast<void*>(viewer->legendEditors.standard); }, [&] { viewer->CloseTheLegendEditors(); }},
        {'AsFR', [&] { return static_cast<void*>(viewer->polygonConversion.namingDialog.get()); },
         [&] { viewer->polygonConversion.namingDialog.reset(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Id(row.command));
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        void* open = row.dialog();
        EXPECT_NE(open, nullptr);
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        // The same address after the second request means that the first dialog was kept and not
        // replaced.
        EXPECT_EQ(row.dialog(), open);
        row.close();
    }
}

// The dialogs a viewer keeps whose results it does not read yet: OK and Cancel close the
// dialog that sent them (the front one, else the first in the slots' order) and clear its
// slot; other items and other dialogs are left alone.
class ViewerDialogClosingTest : public HeadlessViewerLayersTest {};

TEST_F(ViewerDialogClosingTest, OKAndCancelCloseTheSendingDialogAndClearItsSlot)
{
    // All three are plain dialogs from one resource, so nothing but the slot they sit in can tell
    // them apart.
    auto* grid = new BaseDialog(kNameEditorDialogID, viewer);
    auto* matrix = new BaseDialog(kNameEditorDialogID, viewer);
    auto* legend = new BaseDialog(kNameEditorDialogID, viewer);
    viewer->dialogSlots.grid = grid;
    viewer->dialogSlots.matrixScatterAxes = matrix;
    viewer->legendEditors.colour = legend;

    viewer->MovableModalDialogWasHit(5);
    // The close-down runs after an ordinary item too, to show that such a hit left nothing waiting
    // to be closed.
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, matrix) << "only OK and Cancel close";

    // Without a front dialog among them, the slots' order decides: the matrix axes first.
    viewer->MovableModalDialogWasHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.matrixScatterAxes, nullptr);
    // Each OK or Cancel closes one dialog. The order is matrix axes, grid, then legend colours,
    // which is not the order in which the slots were filled.
    EXPECT_EQ(viewer->dialogSlots.grid, grid);
    viewer->MovableModalDialogWasHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.grid, nullptr);
    viewer->MovableModalDialogWasHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->legendEditors.colour, nullptr) << "the legend editors close alike";
    // Nothing left: a hit closes nothing.
    viewer->MovableModalDialogWasHit(2);
    app->RespondToCloseDownMovableModalWindow();
}

TEST_F(ViewerDialogClosingTest, TheFrontDialogsCancelClosesOnlyIt)
{
    auto* axes = new BaseDialog(kNameEditorDialogID, viewer);
    auto* grid = new BaseDialog(kNameEditorDialogID, viewer);
    ASSERT_TRUE(axes->WasWindowCreationSuccessful());
    ASSERT_TRUE(grid->WasWindowCreationSuccessful());
    viewer->dialogSlots.axes2D = axes;
    viewer->dialogSlots.grid = grid;
    ShowWindow(axes->GetWindowPtr());
    ShowWindow(grid->GetWindowPtr());
    // Both dialogs are visible here, so the front window decides which one the hit belongs to, and
    // the slots' order does not come into it.
    SelectWindow(grid->GetWindowPtr());
    ASSERT_EQ(FrontWindow(), grid->GetWindowPtr());
    viewer->MovableModalDialogWasHit(2);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.grid, nullptr);
    EXPECT_EQ(viewer->dialogSlots.axes2D, axes) << "the other kind stays open";

    // Closing the axis dialog ends the frame around the axis region it came from.
    viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFrom2D] = 1;
    SelectWindow(axes->GetWindowPtr());
    viewer->MovableModalDialogWasHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.axes2D, nullptr);
    EXPECT_EQ(viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFrom2D], 0);
}
