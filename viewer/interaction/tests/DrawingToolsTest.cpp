// The drawing tools with scripted pointer paths: lines and shapes in page coordinates under
// page offsets, a still click's 1 by 1 shape, the polygon tool's clicks, the text tool's
// branches (tables, overlapping text lines, axis titles, the Command dialog, the table
// editor), the resize corner choice, and the edited object found again by serial number.

#include "viewer/selection/tests/TrackingProbe.h"

#include "app/tracking/tests/TrackingTestSupport.h"
#include "app/window/PseudoControlWindow.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewersTableEditor.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Geometry.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using trackingprobe::ViewerTrackingTest;

// The helpers look at the viewer's page list and inline field afresh on each call and keep no
// state of their own, so a test can take a count, run a tool and compare.
class DrawingToolsTest : public ViewerTrackingTest {
protected:
    void TearDown() override
    {
        // Several tests end with a field, a dialog or the table editor still open. They are closed
        // here, while the viewer can still be used, and only then does the base fixture take its
        // part down.
        viewer->DeleteTheTextToolWindows();
        ViewerTrackingTest::TearDown();
    }
    // A page without an object list counts as empty, so the helper also holds while a test has set
    // the list to null.
    int32_t Count() { return viewer->pages.objects ? viewer->pages.objects->Howmany() : 0; }
    BXOtherPlotObjects* Last()
    {
        // The newest object is at the end because objects are pushed there. On an empty page the
        // result is null instead of a read at index -1, so callers that can't be sure assert it
        // first.
        return Count() ? static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(Count() - 1)) : nullptr;
    }
    // A page object of the kind with a frame, put on the page directly.
    BXOtherPlotObjects* Put(int kind, longRect frame, const char* text = nullptr)
    {
        // After the push the list holds the object and the caller keeps only a borrowed pointer.
        // Taking an object off the list does not free it, as the Command test below shows by
        // deleting its own.
        auto* object = new BXOtherPlotObjects(viewer);
        object->SetState(kind);
        if (text) object->SetText(text);
        object->SetFrame(&frame);
        viewer->pages.objects->Push(object);
        return object;
    }
    // The tools work in window coordinates while window bounds are reported on the screen, so
    // expected rectangles go through this before a comparison.
    Rect GlobalOf(Rect r) { return ViewerRectToGlobal(viewer, r); }
    std::string FieldText()
    {
        // The result is also empty when no field is open, so an empty string proves nothing by
        // itself; tests check inlineTextEditor as well.
        char text[256] = {};
        if (viewer->inlineTextEditor) viewer->inlineTextEditor->GetEditTextCharText(text, sizeof text);
        return text;
    }
};

TEST_F(DrawingToolsTest, ALineDrawnUnderPageOffsetsKeepsPageCoordinates)
{
    // Index 0 is the horizontal offset and index 1 the vertical one, and the page position is the
    // window position less the offset. The press at v 200, h 300 is stored as v 150, h 200, and
    // the release at v 250, h 400 as v 200, h 300.
    viewer->drawing.globalOffset[0] = 100;
    viewer->drawing.globalOffset[1] = 50;
    // The path below uses fixed window points, not ones measured from the area, so the test stops
    // here if the drawing area begins below or to the right of the press.
    ASSERT_LT(area.top, 200);
    ASSERT_LT(area.left, 300);
    const int32_t before = Count();
    Point click{200, 300};
    Press({click, Point{225, 350}, Point{250, 400}, Point{250, 400}});
    EXPECT_EQ(viewer->WasLineToolUsed(&click), 1);
    ASSERT_EQ(Count(), before + 1);
    BXOtherPlotObjects* line = Last();
    EXPECT_EQ(line->GetState(), kPageObjectLine);
    EXPECT_EQ(line->GetOrigo()->v, 150);
    EXPECT_EQ(line->GetOrigo()->h, 200);
    EXPECT_EQ(line->GetLineEnd()->v, 200);
    EXPECT_EQ(line->GetLineEnd()->h, 300);
    EXPECT_FALSE(line->IsSelected());

    // A click without a drag: both ends on the click.
    Point still = Inside(30, 30);
    Press({still, still});
    viewer->WasLineToolUsed(&still);
    EXPECT_EQ(Last()->GetOrigo()->h, Last()->GetLineEnd()->h);
    EXPECT_EQ(Last()->GetOrigo()->v, Last()->GetLineEnd()->v);

    // A page without its object list takes nothing: the line is logged and freed.
    VoidPointerStack* objects = viewer->pages.objects;
    viewer->pages.objects = nullptr;
    Press({still, still});
    viewer->WasLineToolUsed(&still);
    // The list goes back before anything else looks at the page; the teardown and the helpers need
    // the real one.
    viewer->pages.objects = objects;
    EXPECT_NE(ReadLog().find("failed to save Line"), std::string::npos);
}

TEST_F(DrawingToolsTest, ShapesTakeTheirKindAndAStillClickMakesOneByOne)
{
    // A negative offset moves the page position the other way: left is click.h + 20, while top is
    // click.v - 10.
    viewer->drawing.globalOffset[0] = -20;
    viewer->drawing.globalOffset[1] = 10;
    // The drag to the corner is 30 down and 80 across. The unequal sides let the square case show
    // which of them wins.
    const Point click = Inside(40, 50), corner = Inside(70, 130);
    struct Case {
        int square, kind;
        Point to;
        longRect frame;   // top, bottom, left, right in page coordinates
    } cases[] = {
        {0, kPageObjectRectangle, click,
         longRect{click.v - 10, click.v - 9, click.h + 20, click.h + 21}},
        {0, kPageObjectRoundRect, corner,
         longRect{click.v - 10, corner.v - 10, click.h + 20, corner.h + 20}},
        {1, kPageObjectOval, corner,
         longRect{click.v - 10, click.v - 10 + 80, click.h + 20, corner.h + 20}},
    };
    // The still click must give bottom = top + 1 and right = left + 1, not an empty frame. The
    // round rectangle keeps its 30 by 80 drag. The oval has the square flag set, so its height
    // grows from 30 to the longer side, 80, while its right edge stays under the pointer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The tools take a pointer to a point that is not const, so each case hands over a copy
        // and the shared click keeps its value for the expected frames.
        Point at = click;
        Press({click, c.to, c.to});
        const int used = c.kind == kPageObjectRectangle   ? viewer->WasRectToolUsed(&at, c.square)
                         : c.kind == kPageObjectRoundRect ? viewer->WasRoundRectToolUsed(&at, c.square)
                                                          : viewer->WasOvalToolUsed(&at, c.square);
        EXPECT_EQ(used, 1);
        BXOtherPlotObjects* shape = Last();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetState(), c.kind);
        const longRect* f = shape->GetFrame();
        EXPECT_EQ(f->top, c.frame.top);
        EXPECT_EQ(f->bottom, c.frame.bottom);
        EXPECT_EQ(f->left, c.frame.left);
        EXPECT_EQ(f->right, c.frame.right);
    }
}

TEST_F(DrawingToolsTest, ThePolygonToolIgnoresClicksOutsideTheAreaAndEndsOnARepeatedClick)
{
    using tracking_tests::MouseScript;
    using tracking_tests::MouseStep;
    viewer->drawing.globalOffset[0] = 5;
    viewer->drawing.globalOffset[1] = 7;
    auto down = [](Point p) { return MouseStep{MouseStep::kDown, p}; };
    auto up = [](Point p) { return MouseStep{MouseStep::kUp, p}; };
    auto move = [](Point p) { return MouseStep{MouseStep::kMove, p}; };
    const Point a = Inside(20, 20), b = Inside(20, 120), c = Inside(100, 120);
    const Point outside{area.top - 5, area.left + 60};
    // The first press is posted and taken off the queue before the tool runs, as an event loop
    // would have done. The script therefore starts with the release of that press, not with
    // another one.
    PostMouseDown(viewer->GetWindowPtr(), a, 0);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    // Four presses follow the first. The one at b adds a point, the one 5 pixels above the area is
    // dropped without ending the polygon, the one at c adds the third point, and the last, 2
    // pixels down and 2 left of c, is near enough to count as a repeat and ends the tool without
    // adding a point.
    MouseScript script(viewer->GetWindowPtr(),
                       {up(a), move(b), down(b), up(b), move(outside), down(outside), up(outside), move(c), down(c),
                        up(c), down(Point{c.v + 2, c.h - 2})},
                       10, viewer);
    Point click = a;
    const int32_t before = Count();
    EXPECT_EQ(viewer->WasPolygonToolUsed(&click), 1);
    EXPECT_FALSE(script.TimedOut());
    ASSERT_EQ(Count(), before + 1);
    BXOtherPlotObjects* polygon = Last();
    EXPECT_EQ(polygon->GetState(), kPageObjectPolygon);
    EXPECT_EQ(viewer->GetThePolygonForTracking(), nullptr);   // the object owns the points
    SearchableBxNamedObjectList* points = polygon->GetPolygon();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->Howmany(), 3);
    const Point want[3] = {a, b, c};
    // The points keep the order of the clicks and are stored in page coordinates, less 5 across
    // and 7 down. Each list entry carries a single space as its text.
    for (int i = 0; i < 3; ++i) {
        const auto* p = static_cast<PageObjectPoint*>(points->GetPointerToDataAbsolutePos(i));
        EXPECT_EQ(p->h, want[i].h - 5) << i;
        EXPECT_EQ(p->v, want[i].v - 7) << i;
        EXPECT_STREQ(points->GetPointerToTextAbsolutePos(i), " ");
    }
    // The frame is taken from the points: a has the smallest h and c the largest v.
    EXPECT_EQ(polygon->GetFrame()->left, a.h - 5);
    EXPECT_EQ(polygon->GetFrame()->bottom, c.v - 7);

    // The button up before the first point: no polygon.
    PostMouseDown(viewer->GetWindowPtr(), a, 0);
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    // Only the press was taken off the queue, so the release is already waiting when the tool
    // starts. The tool still returns 1, but the page count stays and no tracking polygon is left
    // behind.
    PostMouseUp(viewer->GetWindowPtr(), a, 0);
    EXPECT_EQ(viewer->WasPolygonToolUsed(&click), 1);
    EXPECT_EQ(Count(), before + 1);
    EXPECT_EQ(viewer->GetThePolygonForTracking(), nullptr);
}

TEST_F(DrawingToolsTest, TheTextToolOnEmptySpaceOpensATwentyPixelFieldLeftOfTheClick)
{
    // Variant 0 edits text; variant 2, used further down, goes to the table editor.
    viewer->window.textTool = 0;
    Point click = Inside(100, 200);
    EXPECT_EQ(viewer->WasTextToolUsed(&click), 1);
    BasePseudoControlWindow* field = viewer->inlineTextEditor;
    ASSERT_NE(field, nullptr);
    // The field (inside its window's margin) starts on the 20 by 20 rectangle whose right
    // edge is the click.
    Rect content{}, control{};
    GetWindowBounds(field->GetWindowPtr(), kWindowContentRgn, &content);
    field->GetYourControlsBounds(&control);
    // The rectangle runs from 10 above to 10 below the click and from 20 left of it to the click
    // itself. The control's bounds are relative to its window, hence the sums with the content
    // rectangle below.
    const Rect want = GlobalOf(Rect{click.v - 10, click.h - 20, click.v + 10, click.h});
    EXPECT_EQ(content.left + control.left, want.left);
    EXPECT_EQ(content.top + control.top, want.top);
    EXPECT_EQ(control.right - control.left, 20);
    // Kind 16 stands for page text, both new and existing, while an axis title reports its own box
    // type. A textObject of 0 means that no object is being edited, so storing the text has to
    // make one.
    EXPECT_EQ(viewer->textEditing.inPlace.titleKind, 16);
    EXPECT_EQ(viewer->textEditing.inPlace.textObject, 0u);
    // The origin is the bottom-left corner of the small rectangle in window coordinates, not its
    // top. A new text line takes this point as the top-left of its frame.
    EXPECT_EQ(viewer->textEditing.inPlace.origin.h, click.h - 20);
    EXPECT_EQ(viewer->textEditing.inPlace.origin.v, click.v + 10);
    EXPECT_EQ(FieldText(), "");
    // A second request while the field is open is ignored.
    Rect other{10, 10, 30, 60};
    viewer->CreateTheViewersMonoStyleOneLineUnicodeFloatingEditingWindow(&other, 0, static_cast<BXFontStyle>(0), 0);
    EXPECT_EQ(viewer->inlineTextEditor, field);
}

// What the text tool's field opened on is what Return stores: a new text line where the
// field began, or the text of the line edited; Escape keeps the page as it was.
TEST_F(DrawingToolsTest, ReturnInTheTextToolsFieldStoresTheTextWhereTheFieldWasOpened)
{
    viewer->window.textTool = 0;
    const int32_t dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
    // The empty point is 150 to the right of the line's centre and the line reaches only 40 to
    // each side, so the click can't hit it.
    const Point onLine = Inside(150, 150), empty = Inside(60, 300);
    BXOtherPlotObjects* line =
        Put(kPageObjectTextLine, longRect{onLine.v - dv - 5, onLine.v - dv + 15, onLine.h - dh - 40, onLine.h - dh + 40},
            "before");
    struct Case {
        const char* name;
        Point click;
        unsigned long key;
        const char* typed;
        int32_t added;
        const char* lineText;
    } cases[] = {
        {"new line", empty, kVK_Return, "typed", 1, "before"},
        {"edited line", onLine, kVK_Return, "typed", 0, "typed"},
        {"escaped", onLine, kVK_Escape, "dropped", 0, "typed"},
    };
    // The cases share one line object and build on each other: the second changes its text to
    // "typed", which is why the third expects "typed" and not "before" after Escape.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point at = c.click;
        const int32_t before = Count();
        ASSERT_EQ(viewer->WasTextToolUsed(&at), 1);
        BasePseudoControlWindow* field = viewer->inlineTextEditor;
        ASSERT_NE(field, nullptr);
        std::string typed = c.typed;
        field->SetEditTextCharText(typed.data(), 0);
        // The key goes straight to the handler without an event, and the control reference tells
        // it which field is meant. Return and Escape both count as handled and both close the
        // field, so the field pointer must not be used after this call.
        EXPECT_EQ(viewer->NewHandleKeyDownForNavigationKeysAndCREnter(field->GetControlRef(), nullptr, nullptr, c.key),
                  noErr);
        EXPECT_EQ(viewer->inlineTextEditor, nullptr);
        EXPECT_EQ(viewer->textEditing.inPlace.textObject, 0u);
        ASSERT_EQ(Count(), before + c.added);
        EXPECT_STREQ(line->GetPointerToText(), c.lineText);
        if (c.added) {
            EXPECT_STREQ(Last()->GetPointerToText(), "typed");
            // The frame begins at the field's origin turned into page coordinates, so the offsets
            // are taken off here.
            EXPECT_EQ(Last()->GetFrame()->left, empty.h - 20 - dh);
            EXPECT_EQ(Last()->GetFrame()->top, empty.v + 10 - dv);
        }
    }
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    if (cairo_surface_t* shown = ScreenPassImage(viewer)) {
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath("text-tool-field-stored.png").c_str());
        // The caller owns the surface and must release it. The picture is written for viewing
        // only; nothing compares it.
        cairo_surface_destroy(shown);
    }
}

TEST_F(DrawingToolsTest, TheTextToolEditsTheEarlierOfOverlappingTextLinesAndIgnoresATableHitFirst)
{
    viewer->window.textTool = 0;
    const int32_t dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
    const Point click = Inside(150, 150);
    const longRect over{click.v - dv - 5, click.v - dv + 15, click.h - dh - 40, click.h - dh + 40};
    // Both lines get the same frame, so only their order in the list can decide which one is
    // edited.
    BXOtherPlotObjects* first = Put(kPageObjectTextLine, over, "first");
    Put(kPageObjectTextLine, over, "second");
    Point at = click;
    EXPECT_EQ(viewer->WasTextToolUsed(&at), 1);
    ASSERT_NE(viewer->inlineTextEditor, nullptr);
    // The edit remembers the object's serial number, not its address.
    EXPECT_EQ(viewer->textEditing.inPlace.textObject, first->GetSerialNumber());
    EXPECT_EQ(FieldText(), "first");
    EXPECT_EQ(viewer->textEditing.inPlace.titleKind, 16);
    // An open field makes a further request do nothing, so it has to go before the next click can
    // show anything.
    viewer->DeleteTheTextToolWindows();

    // A table earlier in the list under the click: the text tool does nothing.
    const Point onTable = Inside(300, 150);
    const longRect table{onTable.v - dv - 20, onTable.v - dv + 20, onTable.h - dh - 50, onTable.h - dh + 50};
    // The table is pushed before a text line with the same frame. The search stops at the table
    // and never reaches the line, yet the tool still returns 1.
    Put(kPageObjectTable, table);
    Put(kPageObjectTextLine, table, "under");
    at = onTable;
    EXPECT_EQ(viewer->WasTextToolUsed(&at), 1);
    EXPECT_EQ(viewer->inlineTextEditor, nullptr);
    EXPECT_EQ(viewer->textEditing.textDialog, nullptr);
    // The table variant on a table object without a table opens nothing either.
    viewer->window.textTool = 2;
    EXPECT_EQ(viewer->WasTextToolUsed(&at), 1);
    EXPECT_EQ(viewer->textEditing.tableEditor, nullptr);
}

TEST_F(DrawingToolsTest, CommandOpensTheOneLineDialogBesideTheClickAndItsObjectIsFoundBySerial)
{
    viewer->window.textTool = 0;
    const int32_t dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
    const Point click = Inside(200, 250);
    BXOtherPlotObjects* text =
        Put(kPageObjectTextLine, longRect{click.v - dv - 5, click.v - dv + 10, click.h - dh - 30, click.h - dh + 30},
            "Label");
    // The modifier state is set once and has to last: the second click, on empty space, also
    // depends on it to get a dialog instead of the inline field.
    SetCurrentKeyModifiersState(cmdKey);
    Point at = click;
    EXPECT_EQ(viewer->WasTextToolUsed(&at), 1);
    TextInputGraphicViewerDialog* dialog = viewer->textEditing.textDialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetResultsAsTextPointerAndIntFillIn(nullptr, nullptr, nullptr, nullptr, nullptr), "Label");
    EXPECT_EQ(viewer->window.textToolPoint.h, click.h);
    EXPECT_EQ(viewer->window.textToolPoint.v, click.v);
    // Centred on the small rectangle's top-left corner (within the frame's few pixels).
    const Rect small = GlobalOf(Rect{click.v - 10, click.h - 20, click.v + 10, click.h});
    Rect content{};
    GetWindowBounds(dialog->GetWindowPtr(), kWindowContentRgn, &content);
    EXPECT_LE(std::abs((content.left + content.right) / 2 - small.left), 10);
    EXPECT_LE(std::abs((content.top + content.bottom) / 2 - small.top), 10);
    // The object is looked up in the page's list by its serial number on each call. That is why
    // the lookup gives null after the removal below, though the dialog is still open.
    EXPECT_EQ(viewer->GetTheEditedPageObject(), text);

    // Once the object has left the page the editor's object is not found, never used.
    ASSERT_EQ(viewer->pages.objects->DeleteItem(text), 1);
    delete text;
    EXPECT_EQ(viewer->GetTheEditedPageObject(), nullptr);
    viewer->DeleteTheTextToolWindows();

    // On empty space Command gives the dialog with an empty text in the menu font, or 12.
    at = Inside(40, 40);
    EXPECT_EQ(viewer->WasTextToolUsed(&at), 1);
    ASSERT_NE(viewer->textEditing.textDialog, nullptr);
    // The starting values are ones the dialog must replace: -1 has to become 0, and the size has
    // to rise above 0. The exact size depends on the menu's setting, so it is not fixed here.
    int orientation = -1, size = 0;
    EXPECT_STREQ(viewer->textEditing.textDialog->GetResultsAsTextPointerAndIntFillIn(&orientation, nullptr, nullptr,
                                                                                     &size, nullptr),
                 "");
    EXPECT_EQ(orientation, 0);
    EXPECT_GT(size, 0);
    EXPECT_EQ(viewer->textEditing.editedPageObject, 0u);
    EXPECT_EQ(viewer->inlineTextEditor, nullptr);
}

TEST_F(DrawingToolsTest, AnAxisTitleBoxIsEditedOnlyForChartsTakingAxisClicks)
{
    viewer->window.textTool = 0;
    const Point click = Inside(250, 100);
    TextBoxStructure box{};
    box.type = 0;   // the lower X axis title
    // The corners go round the box from the top-left by way of the top-right, 60 wide and 16 high
    // with the click in the middle. They are window coordinates, so no page offset is taken off.
    const int32_t xs[4] = {click.h - 30, click.h + 30, click.h + 30, click.h - 30};
    const int32_t ys[4] = {click.v - 8, click.v - 8, click.v + 8, click.v + 8};
    for (int i = 0; i < 4; ++i) box.cornerX[i] = xs[i], box.cornerY[i] = ys[i];
    // The pane is prepared and made current before the title box is handed over, in place of a
    // real chart drawing.
    app->InitiateChartPaneLabelAndTitleManagement(0);
    app->SetTheCurrentChartPaneID(0);
    app->AxisDrawingMethodProvidesThisTitleOrLabel(&box);
    struct Case {
        int32_t type;
        bool field;
    } cases[] = {{20, false}, {24, true}, {44, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        viewer->chart.chartType = c.type;
        // This checks the case table against the viewer: a chart qualifies through its binary axis
        // clicks, or as type 44, which is accepted separately. For type 20 the click opens
        // nothing, not even the new-line field that empty space would give.
        ASSERT_EQ(viewer->UsesBinaryAxisClicks() != 0 || c.type == 44, c.field);
        Point at = click;
        EXPECT_EQ(viewer->WasTextToolUsed(&at), 1);
        EXPECT_EQ(viewer->inlineTextEditor != nullptr, c.field);
        if (c.field) {
            // The title kind is the type of the box that was hit, 0 here, and not the 16 of page
            // text.
            EXPECT_EQ(viewer->textEditing.inPlace.titleKind, 0);
            EXPECT_EQ(viewer->textEditing.inPlace.origin.h, click.h - 20);
        }
        // Without this a field left from one case would still be open in the next and would
        // satisfy its check wrongly.
        viewer->DeleteTheTextToolWindows();
    }
}

TEST_F(DrawingToolsTest, TheTableVariantOnEmptySpaceOpensTheTableEditorAtTheViewersScale)
{
    viewer->window.textTool = 2;
    Point at = Inside(120, 120);
    EXPECT_EQ(viewer->WasTextToolUsed(&at), 1);
    ViewersTableEditor* editor = viewer->textEditing.tableEditor;
    ASSERT_NE(editor, nullptr);
    Str255 title{};
    GetWTitle(editor->GetWindowPtr(), title);
    // The title is a Pascal string: the first byte is the length and the text starts at the
    // second.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Table Editor");
    // A new 2 x 2 table, in editing mode.
    ASSERT_NE(editor->GetPointerToTableObject(), nullptr);
    EXPECT_EQ(editor->GetPointerToTableObject()->GetNumColumns(), 2);
    EXPECT_EQ(editor->GetPointerToTableObject()->GetNumRows(), 2);
    EXPECT_EQ(editor->GetPointerToTableObject()->GetEditingSession(), 1);
    EXPECT_DOUBLE_EQ(editor->GetThePortMagnification(), viewer->GetImageWellScaling());
    // No page object stands behind a new table, so the serial number is 0, as for a new text line.
    EXPECT_EQ(viewer->textEditing.editedPageObject, 0u);
    EXPECT_EQ(viewer->window.textToolPoint.h, at.h);
    Rect content{};
    GetWindowBounds(editor->GetWindowPtr(), kWindowContentRgn, &content);
    EXPECT_EQ(content.bottom - content.top, 600);
}

TEST_F(DrawingToolsTest, TheResizeCornerIsTheNearestWithTiesToTheEarlierCorner)
{
    Rect r{0, 0, 10, 10};
    struct Case {
        Point click, movable, anchor;
    } cases[] = {
        {Point{5, 5}, Point{0, 0}, Point{10, 10}},    // all equal: top-left
        {Point{1, 9}, Point{0, 10}, Point{10, 0}},    // top-right only when strictly nearest
        {Point{9, 1}, Point{10, 0}, Point{0, 10}},    // bottom-left
        {Point{9, 9}, Point{10, 10}, Point{0, 0}},    // bottom-right
        {Point{5, 9}, Point{10, 10}, Point{0, 0}},    // top-right ties bottom-right, which comes first
    };
    // The nearest corner becomes the movable point and the opposite one the anchor. A click at v
    // 1, h 9 is one pixel off the top-right corner each way, so that corner moves and the
    // bottom-left stays. At v 5, h 9 both right corners are equally near and the bottom-right is
    // taken, so the order of the comparisons matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.click.v << ", " << c.click.h);
        Point click = c.click, movable{}, anchor{};
        viewer->FillInMovablePointAndAnchorFromRect(&movable, &anchor, &r, &click);
        EXPECT_EQ(movable.v, c.movable.v);
        EXPECT_EQ(movable.h, c.movable.h);
        EXPECT_EQ(anchor.v, c.anchor.v);
        EXPECT_EQ(anchor.h, c.anchor.h);
    }
}

}  // namespace
