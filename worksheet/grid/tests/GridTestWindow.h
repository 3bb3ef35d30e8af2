#pragma once
// A worksheet window for the grid's tests: a 20-object, 10-variable sheet of numbers and
// texts shown in a window of a given size, its fields open to the test, with the calls it
// makes to the later scrolling operations recorded.
#include "app/window/testing/ApplicationTest.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <string>
#include <vector>

inline int gGridTestStatus = 0;

class GridTestWindow : public BXTableWindow {
public:
    using BXTableWindow::anchorObject;
    using BXTableWindow::anchorVariable;
    using BXTableWindow::cellSelection;
    using BXTableWindow::columnRanges;
    using BXTableWindow::columnWidths;
    using BXTableWindow::controlRowHeight;
    using BXTableWindow::dirtyCells;
    using BXTableWindow::focusRectangleCount;
    using BXTableWindow::focusRectangles;
    using BXTableWindow::horizontalScrollBar;
    using BXTableWindow::lastVisibleObject;
    using BXTableWindow::lastVisibleVariable;
    using BXTableWindow::objectNameColumnWidth;
    using BXTableWindow::placardColumnWidth;
    using BXTableWindow::rowRanges;
    using BXTableWindow::targetCell;
    using BXTableWindow::variableNameRowHeight;
    using BXTableWindow::verticalScrollBar;
    using BXTableWindow::windowPort;

    // The view becomes the window's (status -1000: hosted, as a database window hosts it).
    GridTestWindow(BXVirtualDataBase* view, short width, short height, int variation)
        : BXTableWindow(const_cast<char*>("Grid"), view, &(gGridTestStatus = -1000))
    {
        if (gGridTestStatus != 1 || !platformWindow) return;
        SizeWindow(platformWindow, width, height, true);
        if (variation == 1) {
            variationIndex = 1;
            rowHeight = 22;
            controlRowHeight = 22;
            controlRowHeight32 = 22;
            variableNameRowHeight = 23;
            cellFont = 0;
            objectCheckboxType = 2;
            placardMarkerSizeStep = 0;
        }
        // The port's surface changed with the size.
        EnsureACleanCGContextForTableWindow();
        ShowWindow(platformWindow);
        CalculateSpreadsheetSize();
        SetupVerticalScrollBarValues(anchorObject + 1);
        SetupHorizontalScrollBarValues(anchorVariable + 1);
    }

    // ---- the later scrolling operations, recorded
    void ScrollToNewAnchorVaAndObWithoutResizing(long object, long variable) override
    {
        scrolls.push_back({object, variable});
    }
    std::vector<std::pair<long, long>> scrolls;
};

// A sheet of 10 variables over 20 objects: columns 2, 5 and 9 hold texts, the others
// numbers (object i, variable j: 10 * i + j + 0.25); object 3 of variable 0 is undefined.
inline BXVirtualDataBase* MakeMixedSheet()
{
    auto* view = new BXVirtualDataBase();
    char name[] = "Mixed";
    if (!view->InsertNewDataSheet(name)) return view;
    char object[] = "Ob";
    view->AppendNewRows(object, 20);
    for (int j = 0; j < 10; ++j) {
        const bool text = j == 2 || j == 5 || j == 9;
        char variable[16];
        std::snprintf(variable, sizeof variable, text ? "Name%d" : "Var%d", j + 1);
        view->InsertNewColumns(-1, variable, 1, text ? 15 : 1);
    }
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 10; ++j) {
            if (j == 2 || j == 5 || j == 9) {
                char t[32];
                std::snprintf(t, sizeof t, "site %c%d", 'A' + i % 26, j);
                view->SetTextValue(i, j, t);
            } else if (!(i == 3 && j == 0)) {
                view->SetValue(i, j, 10.0 * i + j + 0.25);
            }
        }
    }
    return view;
}
