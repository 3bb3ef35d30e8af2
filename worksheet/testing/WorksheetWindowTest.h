#pragma once
// Worksheet windows in tests: a display test with the application object, sheets built in
// memory, and a subclass that opens the window's fields to the test.
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "model/view/DataView.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <memory>
#include <string>

// The window with its fields visible to tests.
class OpenTableWindow : public BXTableWindow {
public:
    using BXTableWindow::BXTableWindow;
    using BXTableWindow::allocatedColumnCount;
    using BXTableWindow::anchorObject;
    using BXTableWindow::anchorVariable;
    using BXTableWindow::cellSelection;
    using BXTableWindow::columnRanges;
    using BXTableWindow::columnWidths;
    using BXTableWindow::hosted;
    using BXTableWindow::lastVisibleObject;
    using BXTableWindow::lastVisibleVariable;
    using BXTableWindow::objectNameColumnWidth;
    using BXTableWindow::rowRanges;
    using BXTableWindow::savedWindowHeight;
    using BXTableWindow::savedWindowWidth;
    using BXTableWindow::variationIndex;
    using BXTableWindow::columnTypeNumbers;
    RectStack* GetHelpTagRectanglesForTest() { return helpTagRectangles; }
    ControlRef GetVariablePopupForTest(unsigned short k) { return variablePopups && k < popupCount ? variablePopups[k] : nullptr; }
    int GetFirstHelpTagNumberForTest() { return firstTagNumber; }
    // The middle of a cell (window coordinates: row 0 the name row, column 0 the name column).
    Point CellPoint(long row, long column)
    {
        longRect at = {static_cast<int32_t>(row), static_cast<int32_t>(row), static_cast<int32_t>(column),
                       static_cast<int32_t>(column)};
        Rect r;
        GetCellRectFromlongRectTopLeftCellCoordinates(&at, &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
    // The port's size changed under the window (as a resize does).
    void SizeThePort(short width, short height)
    {
        SizeWindow(GetWindowPtr(), width, height, true);
        EnsureACleanCGContextForTableWindow();
        CalculateSpreadsheetSize();
    }
};

// The application's menus are there, as in the running program (the Windows menu lists
// the windows).
class WorksheetWindowTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
    }
    void TearDown() override
    {
        ResetMenusForTesting();
        DisplayApplicationTest::TearDown();
    }
    // A view holding one sheet of the given numbers of number variables (Var1...) and
    // objects (Ob1...); value of object i in variable j is 10 * i + j.
    static BXVirtualDataBase* MakeSheet(int variables, int objects)
    {
        auto* view = new BXVirtualDataBase();
        char name[] = "Sheet";
        if (!view->InsertNewDataSheet(name)) return view;
        if (objects > 0) {
            char object[] = "Ob";
            view->AppendNewRows(object, objects);
        }
        for (int j = 0; j < variables; ++j) {
            char variable[16];
            std::snprintf(variable, sizeof variable, "Var%d", j + 1);
            view->InsertNewColumns(-1, variable, 1, 1);
        }
        for (int i = 0; i < objects; ++i)
            for (int j = 0; j < variables; ++j) view->SetValue(i, j, 10.0 * i + j);
        return view;
    }
};
