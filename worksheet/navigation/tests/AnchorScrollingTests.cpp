// Moving the anchor of a real worksheet window: the one-row move that shifts pixels, the
// redraw of longer moves, the scroll bars that follow, going to a cell, and bringing a
// column into view.
#include "platform/testing/TestFixtures.h"
#include "worksheet/testing/WorksheetWindowTest.h"

#include "app/window/BaseDialog.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/windows/Windows.h"
#include "prefs/pages/WorkSheetPrefDialog.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace {

// Drives real worksheet windows through their scrolling and dialog methods and reads back the
// anchor, the scroll bar controls, the log and saved pictures. The window subclass opens up
// inherited members to the tests and counts redraws, which is how a pixel shift is told from a
// full repaint. The fixture owns one window at a time: a test opens it with a sheet of the wanted
// size, and the teardown drops it before the base fixture closes. Picture tests save the port
// twice and count the pixels that differ.
class ScrollingWindow : public OpenTableWindow {
public:
    using OpenTableWindow::OpenTableWindow;
    using BXTableWindow::horizontalScrollBar;
    using BXTableWindow::verticalScrollBar;
    using BXTableWindow::windowPort;
    using BXTableWindow::rowHeight;
    using BXTableWindow::gotoCellDialog;
    using BXTableWindow::worksheetPrefDialog;
    using BXTableWindow::ZoomOpenOverTheWindow;
    void Draw() override
    {
        // Opening a window already draws it, so a test sets the count back to zero just before the
        // move it measures.
        ++draws;
        OpenTableWindow::Draw();
    }
    int draws = 0;
};

class AnchorScrollingTest : public WorksheetWindowTest {
protected:
    void TearDown() override
    {
        w.reset();
        WorksheetWindowTest::TearDown();
    }
    // Columns come first here and rows second, the reverse of the scroll calls: Open(6, 400) makes
    // 6 columns and 400 rows. The fixture keeps ownership of the returned window, so the pointer
    // dies with the next reset.
    ScrollingWindow* Open(int variables, int objects, short width = 900, short height = 500)
    {
        char name[] = "Sheet";
        int ok = 0;
        BXVirtualDataBase* view = MakeSheet(variables, objects);
        w = std::make_unique<ScrollingWindow>(name, view, &ok);
        // The fatal ASSERT form needs a function that returns void, so a failed creation is only
        // recorded here and the steps below still run.
        EXPECT_EQ(ok, 1);
        w->SizeThePort(width, height);
        SetPort(w->windowPort);
        w->Draw();
        return w.get();
    }
    static std::string Png(const char* name) { return ReviewPicturePath(name); }
    // Pixels that differ between two pictures of one size inside the area, -1 when they
    // cannot be compared.
    static long DifferingPixels(const std::string& a, const std::string& b, const Rect& area)
    {
        // Cairo answers an unreadable file with an error surface, not a null pointer, so the size
        // queries and the destroy calls below work on it too.
        cairo_surface_t* first = cairo_image_surface_create_from_png(a.c_str());
        cairo_surface_t* second = cairo_image_surface_create_from_png(b.c_str());
        long n = -1;
        const int width = cairo_image_surface_get_width(first), height = cairo_image_surface_get_height(first);
        if (cairo_surface_status(first) == CAIRO_STATUS_SUCCESS && cairo_surface_status(second) == CAIRO_STATUS_SUCCESS &&
            width == cairo_image_surface_get_width(second) && height == cairo_image_surface_get_height(second) &&
            cairo_image_surface_get_format(first) == cairo_image_surface_get_format(second)) {
            // The count leaves -1 only once both pictures have loaded with equal size and format.
            // A missing picture therefore fails a test that expects 0 differences.
            n = 0;
            const int stride = cairo_image_surface_get_stride(first);
            const unsigned char* p = cairo_image_surface_get_data(first);
            const unsigned char* q = cairo_image_surface_get_data(second);
            // The area is clipped to the picture, with bottom and right exclusive. An area that
            // misses the picture altogether compares no pixels and gives 0.
            for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, height); ++y)
                for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, width); ++x)
                    if (reinterpret_cast<const uint32_t*>(p + y * stride)[x] !=
                        reinterpret_cast<const uint32_t*>(q + y * stride)[x])
                        ++n;
        }
        cairo_surface_destroy(first);
        cairo_surface_destroy(second);
        return n;
    }
    std::unique_ptr<ScrollingWindow> w;
};

TEST_F(AnchorScrollingTest, OneRowMovesPixelsAndDrawsOneRowLongerMovesRedraw)
{
    Open(6, 400);
    w->ScrollToNewAnchorVaAndOb(10, 0);
    ASSERT_EQ(w->anchorObject, 10);
    w->draws = 0;
    // From 10 to 11 is one row, and the -1 leaves the column anchor where it is, so the pixel
    // shift applies.
    w->ScrollToNewAnchorVaAndOb(11, -1);
    EXPECT_EQ(w->draws, 0) << "no redraw for one row";
    EXPECT_EQ(w->anchorObject, 11);
    // The bar counts from 1 and the anchor from 0, so anchor 11 reads as 12.
    EXPECT_EQ(GetControl32BitValue(w->verticalScrollBar), 12);
    // This picture must be taken before the Draw below, which would paint over whatever the shift
    // left wrong.
    const std::string moved = Png("scroll-one-row.png");
    ASSERT_EQ(SnapshotPortToPNG(w->windowPort, moved.c_str()), 1);
    // The shifted cells and the new row are what a whole redraw at that anchor gives, down
    // to the two bottom rows that the next update paints.
    w->Draw();
    const std::string redrawn = Png("scroll-redrawn.png");
    ASSERT_EQ(SnapshotPortToPNG(w->windowPort, redrawn.c_str()), 1);
    Rect port;
    GetPortBounds(w->windowPort, &port);
    // Rect lists top, left, bottom, right. The two row heights taken off the bottom leave out the
    // rows still waiting for an update; the casts are there because braces refuse to narrow an int
    // to 16 bits.
    const Rect cells = {66, 131, static_cast<int16_t>(port.bottom - 15 - 2 * w->rowHeight),
                        static_cast<int16_t>(port.right - 15)};
    EXPECT_EQ(DifferingPixels(moved, redrawn, cells), 0);

    // Up by one row, then two rows down at once.
    w->draws = 0;
    w->ScrollToNewAnchorVaAndOb(10, 0);
    EXPECT_EQ(w->draws, 0);
    EXPECT_EQ(w->anchorObject, 10);
    EXPECT_EQ(GetControl32BitValue(w->verticalScrollBar), 11);
    // Two rows, from 10 to 12, already count as a long move and cost one full redraw.
    w->ScrollToNewAnchorVaAndOb(12, 0);
    EXPECT_EQ(w->draws, 1);
    EXPECT_EQ(w->anchorObject, 12);
    EXPECT_EQ(GetControl32BitValue(w->verticalScrollBar), 13);

    // A column move is never the one-row move.
    EXPECT_EQ(w->TryMostEfficientScrollToNewAnchorVaAndOb(13, 1), 0);
    // A result of 0 means the quick move was declined. The anchor is still 12, so this asks for
    // two rows in the same column.
    EXPECT_EQ(w->TryMostEfficientScrollToNewAnchorVaAndOb(14, 0), 0);
}

TEST_F(AnchorScrollingTest, FarMovesAreLoggedAndMadeAndTheBarsFollow)
{
    Open(6, 40);
    TakeLog();
    // Row 5000 lies far beyond the 40 rows of data. The move is logged, but it is neither refused
    // nor cut back to the last row.
    w->ScrollToNewAnchorVaAndOb(5000, 2);
    EXPECT_NE(TakeLog().find("@V999y7"), std::string::npos);
    EXPECT_EQ(w->anchorObject, 5000);
    EXPECT_EQ(w->anchorVariable, 2);
    EXPECT_EQ(GetControl32BitValue(w->verticalScrollBar), 5001);
    // The maximum has to grow with the move, because a bar that ended at the 40 rows could not
    // hold the value 5001.
    EXPECT_GE(GetControl32BitMaximum(w->verticalScrollBar), 5001);
    EXPECT_EQ(GetControl32BitValue(w->horizontalScrollBar), 3);

    w->ScrollToNewAnchorVaAndOb(3, 2000);
    EXPECT_NE(TakeLog().find("@O999y7"), std::string::npos);
    EXPECT_EQ(w->anchorVariable, 2000);
    // Negative values keep the anchor; the move without resizing stops at them.
    w->ScrollToNewAnchorVaAndOb(-1, 1);
    EXPECT_EQ(w->anchorObject, 3);
    EXPECT_EQ(w->anchorVariable, 1);
    // Here one negative value cancels the whole call, so column 4 is not taken either. The
    // resizing move above treated each value separately and still went to column 1.
    w->ScrollToNewAnchorVaAndObWithoutResizing(-1, 4);
    EXPECT_EQ(w->anchorVariable, 1);
    w->ScrollToNewAnchorVaAndObWithoutResizing(7, 4);
    EXPECT_EQ(w->anchorObject, 7);
    EXPECT_EQ(w->anchorVariable, 4);
}

TEST_F(AnchorScrollingTest, ScrollBarMaximumsGrowWithTheDataButNeverShrink)
{
    Open(3, 20);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    char name[] = "Ob";
    ASSERT_TRUE(view->AppendNewRows(name, 5000));
    for (int j = 0; j < 4; ++j) {
        char variable[] = "More";
        view->InsertNewColumns(-1, variable, 1, 1);
    }
    w->CheckThatScrollBarMaximumsAreOK();
    const long page = w->lastVisibleObject - w->anchorObject + 1;
    ASSERT_GT(page, 1);
    // The bar value is the anchor plus one. The last page of 5020 rows starts at anchor 5020 -
    // page, which gives the maximum 5020 - page + 1.
    EXPECT_EQ(GetControl32BitMaximum(w->verticalScrollBar), 5020 - page + 1) << "the thumb's end shows the last page";
    EXPECT_GE(GetControl32BitMaximum(w->horizontalScrollBar), 8);
    // Forcing the maximum down shows the exact figure the check restores: 3 columns plus 4 new
    // ones make 7, and one more makes 8.
    SetControl32BitMaximum(w->horizontalScrollBar, 2);
    w->CheckThatScrollBarMaximumsAreOK();
    EXPECT_EQ(GetControl32BitMaximum(w->horizontalScrollBar), 8);
    // 9000 is more than the 5020 rows need, yet the check leaves it alone because it only raises a
    // maximum.
    SetControl32BitMaximum(w->verticalScrollBar, 9000);
    w->CheckThatScrollBarMaximumsAreOK();
    EXPECT_EQ(GetControl32BitMaximum(w->verticalScrollBar), 9000);
}

TEST_F(AnchorScrollingTest, AColumnAppendedToASheetThatFitsLeavesNothingToScroll)
{
    Open(3, 12);
    w->CalculateSpreadsheetSize();
    w->SetupVerticalScrollBarValues(1);
    // The test depends on this: with more than 12 rows in view, 12 - page + 1 falls to 0 or below,
    // and the maximum must still stay at 1.
    ASSERT_GT(w->lastVisibleObject - w->anchorObject + 1, 12) << "every row fits the window";
    ASSERT_EQ(GetControl32BitMaximum(w->verticalScrollBar), 1);
    char variable[] = "More";
    ASSERT_TRUE(w->GetVirtualDataBase()->InsertNewColumns(-1, variable, 1, 1));
    w->CheckThatScrollBarMaximumsAreOK();
    EXPECT_EQ(GetControl32BitMaximum(w->verticalScrollBar), 1) << "no page of empty rows below the data";
}

TEST_F(AnchorScrollingTest, GoingToACellFillsTheWindowWithTheLastColumns)
{
    Open(40, 50, 800, 500);
    w->CalculateSpreadsheetSize();
    // The anchors expected below are worked out from these 8 columns, so a different width stops
    // the test here.
    ASSERT_EQ(w->lastVisibleVariable - w->anchorVariable + 1, 8);
    // Column 39 is the last of 40. Anchoring on it would leave empty space to its right, so the
    // anchor becomes 40 - 8 = 32.
    w->GotoCell(20, 39, 1);
    EXPECT_EQ(w->anchorVariable, 32);
    EXPECT_EQ(w->anchorObject, 20);
    // The selection counts the header row and the name column as 0, so data cell 20, 39 is
    // selected as 21, 40.
    EXPECT_TRUE(w->cellSelection.top == 21 && w->cellSelection.bottom == 21 && w->cellSelection.left == 40 &&
                w->cellSelection.right == 40);
    w->GotoCell(5, 3, 0);
    EXPECT_EQ(w->anchorVariable, 3);
    EXPECT_EQ(w->anchorObject, 5);
    EXPECT_EQ(w->cellSelection.left, 40) << "the selection stays without select";
    // Cells outside the data are ignored.
    for (auto [object, variable] : {std::pair{50L, 0L}, {0L, 40L}, {-1L, 0L}, {0L, -1L}}) {
        w->GotoCell(object, variable, 1);
        EXPECT_EQ(w->anchorObject, 5);
        EXPECT_EQ(w->anchorVariable, 3);
    }
}

TEST_F(AnchorScrollingTest, AHiddenColumnIsBroughtIntoView)
{
    // Eight whole columns, so that fitting the window after a scroll keeps its size.
    Open(40, 10, 848, 496);
    w->ScrollToNewAnchorVaAndOb(2, 10);
    ASSERT_EQ(w->lastVisibleVariable, 17);
    struct Case {
        long variable;
        long anchor;
    };
    // The cases run in order, each from the anchor the one before it left. Columns 10 to 17 are in
    // view, so 12 and 17 move nothing; 20 becomes the last of eight, 20 - 8 + 1 = 13; 5 lies left
    // of 13 and becomes the anchor itself.
    const Case cases[] = {{12, 10}, {17, 10}, {20, 13}, {5, 5}};
    for (const Case& c : cases) {
        w->MakeVariableVisibleIfHidden(c.variable);
        EXPECT_EQ(w->anchorVariable, c.anchor) << c.variable;
        EXPECT_EQ(w->anchorObject, 2);
    }
}

TEST_F(AnchorScrollingTest, ADialogOpensCentredOverTheWindowButNeverAboveItsTop)
{
    struct Case {
        short width, height;
    };
    // The second window is only 60 high, so that a dialog taller than it would be centred above
    // its top edge.
    for (const Case c : {Case{900, 500}, Case{420, 60}}) {
        Open(3, 5, c.width, c.height);
        auto dialog = std::make_unique<BaseDialog>(kNameEditorDialogID, w.get());
        ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
        w->ZoomOpenOverTheWindow(dialog.get());
        // The server places both windows on its own time: wait until the dialog stands where
        // the window's settled position puts it, or give up after two seconds.
        Rect own{}, box{};
        int left = 0, top = 0;
        for (int wait = 0; wait < 20; ++wait) {
            PumpFor(100);
            w->GetWindowPortRectInGlobaCoordinates(&own);
            dialog->GetWindowPortRectInGlobaCoordinates(&box);
            left = own.left + (own.right - own.left) / 2 - (box.right - box.left) / 2;
            // Say the window's top is 100, its height 60 and the dialog's height 200: centring
            // gives 100 + 30 + 2 - 100 = 32, and the limit of 102 wins.
            top = std::max(own.top + (own.bottom - own.top) / 2 + 2 - (box.bottom - box.top) / 2, own.top + 2);
            if (box.left == left && box.top == top) break;
            // The target is computed afresh in each pass, so the dialog is placed again in case
            // the window has moved since the last placing.
            w->ZoomOpenOverTheWindow(dialog.get());
        }
        EXPECT_EQ(box.left, left) << c.height;
        EXPECT_EQ(box.top, top) << c.height;
        EXPECT_TRUE(IsWindowVisible(dialog->GetWindowPtr())) << c.height;
        // The dialog was built on the window's pointer, so it goes first.
        dialog.reset();
        w.reset();
    }
}

TEST_F(AnchorScrollingTest, GoToCellOpensOneDialogOrLogsThatItCouldNot)
{
    Open(4, 10);
    TakeLog();
    w->DoWorkSheetGotoCell();
    // Both outcomes pass, but a dialog that is not there must have left its message in the log.
    if (!w->gotoCellDialog) {
        // The dialog cannot be made yet: the failure is logged and nothing stays open.
        EXPECT_NE(TakeLog().find("Mem Err gtce"), std::string::npos);
        return;
    }
    BaseWindow* first = w->gotoCellDialog;
    EXPECT_STREQ(GetWindowTitleUTF8(first->GetWindowPtr()), "Go to Cell");
    w->DoWorkSheetGotoCell();
    EXPECT_EQ(w->gotoCellDialog, first) << "an open dialog is not made twice";
    // Closing also sets the field back to null, which is the value that tells the command no
    // dialog is open.
    w->CloseDownYourMovableModalDialog();
    EXPECT_EQ(w->gotoCellDialog, nullptr);
}

TEST_F(AnchorScrollingTest, WorksheetSettingsOpenAsOneSheetOfTheWindow)
{
    Open(4, 10, 700, 420);
    w->DoWorkSheetPreferences();
    ASSERT_NE(w->worksheetPrefDialog, nullptr);
    BaseWindow* sheet = w->worksheetPrefDialog;
    EXPECT_STREQ(GetWindowTitleUTF8(sheet->GetWindowPtr()), "Worksheet Settings");
    // The field holds a plain BaseWindow pointer and the cast is unchecked, so it relies on this
    // command storing a WorkSheetPrefDialog there.
    EXPECT_FALSE(static_cast<WorkSheetPrefDialog*>(sheet)->IsAPreferencesPage());
    w->DoWorkSheetPreferences();
    EXPECT_EQ(w->worksheetPrefDialog, sheet) << "an open sheet is not made twice";
    EXPECT_EQ(SaveWindowsAsSeenToPNG({w->GetWindowPtr(), sheet->GetWindowPtr()},
                                     Png("worksheet-settings-sheet.png").c_str()),
              1);
    w->CloseDownYourMovableModalDialog();
    EXPECT_EQ(w->worksheetPrefDialog, nullptr);
}

} // namespace
