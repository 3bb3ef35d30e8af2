#pragma once
// A worksheet window for the grid's tests: a 20-object, 10-variable sheet of numbers and
// texts shown in a window of a given size, its fields open to the test, with the calls it
// makes to the later scrolling operations recorded. Where the window's own construction
// cannot make it, the window, port, bars, column tables and screen context are made here.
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
    using BXTableWindow::columnWidths;
    using BXTableWindow::dirtyCells;
    using BXTableWindow::focusRectangleCount;
    using BXTableWindow::focusRectangles;
    using BXTableWindow::horizontalScrollBar;
    using BXTableWindow::lastVisibleObject;
    using BXTableWindow::lastVisibleVariable;
    using BXTableWindow::targetCell;
    using BXTableWindow::verticalScrollBar;
    using BXTableWindow::windowPort;

    // The view becomes the window's.
    GridTestWindow(BXVirtualDataBase* view, short width, short height, int variation)
        : BXTableWindow(const_cast<char*>("Grid"), view, &(gGridTestStatus = -1000))
    {
        built = gGridTestStatus == 1;
        if (!built) {
            dataView = view;
            Rect bounds{60, 40, static_cast<int16_t>(60 + height), static_cast<int16_t>(40 + width)};
            CreateNewWindow(kDocumentWindowClass, 0, &bounds, &platformWindow);
            windowPort = GetWindowPort(platformWindow);
            allocatedColumnCount = 40;
            columnWidths = new uint16_t[allocatedColumnCount];
            columnTypeNumbers = new uint8_t[allocatedColumnCount];
            for (int j = 0; j < allocatedColumnCount; ++j) {
                columnWidths[j] = 75;
                columnTypeNumbers[j] = static_cast<uint8_t>(view->GetVariableMenuIntegerTypeNumFromVariableList(j));
            }
            Rect v, h;
            CalcVertScrollBarRect(v);
            CalcHorizScrollBarRect(h);
            CreateScrollBarControl(platformWindow, &v, 1, 1, 100, 10, true, nullptr, &verticalScrollBar);
            CreateScrollBarControl(platformWindow, &h, 1, 1, 100, 10, true, nullptr, &horizontalScrollBar);
            SetControlReference(verticalScrollBar, reinterpret_cast<SRefCon>(this));
            SetControlReference(horizontalScrollBar, reinterpret_cast<SRefCon>(this));
        } else {
            SizeWindow(platformWindow, width, height, true);
        }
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
        MakeScreenContext();
        ShowWindow(platformWindow);
        CalculateSpreadsheetSize();
        SetupVerticalScrollBarValues(anchorObject + 1);
        SetupHorizontalScrollBarValues(anchorVariable + 1);
    }
    ~GridTestWindow() override
    {
        if (built) return;  // the window releases what it made
        if (contentDrawingContext) CGContextRelease(contentDrawingContext);
        contentDrawingContext = nullptr;
        delete[] columnWidths;
        delete[] columnTypeNumbers;
        columnWidths = nullptr;
        columnTypeNumbers = nullptr;
        DisposeSelectionRangeList(rowRanges);
        DisposeSelectionRangeList(columnRanges);
        if (platformWindow) DisposeWindow(platformWindow);
        platformWindow = nullptr;
        windowPort = nullptr;
        delete dataView;
        dataView = nullptr;
    }

    // ---- what the window's own operations give once they are built
    void GetContentRect(Rect& r) override
    {
        if (built) return BXTableWindow::GetContentRect(r);
        GetPortBounds(windowPort, &r);
        r.top = static_cast<int16_t>(r.top + 33);
        r.left = placardColumnWidth;
        r.bottom = static_cast<int16_t>(r.bottom - 15);
        r.right = static_cast<int16_t>(r.right - 15);
    }
    long CalculateSpreadsheetSize() override
    {
        if (built) return BXTableWindow::CalculateSpreadsheetSize();
        Rect c;
        GetContentRect(c);
        lastVisibleObject = anchorObject;
        for (int y = c.top + controlRowHeight + variableNameRowHeight + rowHeight - 1; y < c.bottom; y += rowHeight)
            ++lastVisibleObject;
        long j = anchorVariable;
        for (int x = placardColumnWidth + objectNameColumnWidth - 2 + 75; x < c.right; x += 75) ++j;
        lastVisibleVariable = static_cast<int32_t>(j);
        return lastVisibleObject;
    }
    int GetVariableMenuIntTypeNum(long column) override
    {
        if (built) return BXTableWindow::GetVariableMenuIntTypeNum(column);
        return column < 0 ? 15 : column < allocatedColumnCount ? columnTypeNumbers[column] : 1;
    }
    void GetCellRectFromlongRectTopLeftCellCoordinates(longRect* cell, Rect* out) override
    {
        if (built) return BXTableWindow::GetCellRectFromlongRectTopLeftCellCoordinates(cell, out);
        const long r = cell->top, c = cell->left;
        int left = placardColumnWidth, right = left + objectNameColumnWidth;
        for (long j = anchorVariable; j < c; ++j) {
            left = right;
            right += 75;
        }
        int top = controlRowHeight + 34, bottom = top + variableNameRowHeight;
        for (long i = anchorObject; i < r; ++i) {
            top = bottom;
            bottom += rowHeight;
        }
        *out = Rect{static_cast<int16_t>(top - 1), static_cast<int16_t>(left - 1), static_cast<int16_t>(bottom - 1),
                    static_cast<int16_t>(right - 1)};
    }
    void GetCellRectFromContinuousCellSelectionAnchor(Rect* out) override
    {
        longRect cell = cellSelection;
        GetCellRectFromlongRectTopLeftCellCoordinates(&cell, out);
    }
    void FillInCStringForTableWindowCell(long object, long variable, char* text) override
    {
        if (built) return BXTableWindow::FillInCStringForTableWindowCell(object, variable, text);
        if (!dataView->GetTextRepresentationOfValue(object, variable, text, 256)) text[0] = 0;
    }
    int GetCellFont() override { return built ? BXTableWindow::GetCellFont() : cellFont; }

    // ---- the later scrolling operations, recorded
    void ScrollToNewAnchorVaAndObWithoutResizing(long object, long variable) override
    {
        scrolls.push_back({object, variable});
    }
    std::vector<std::pair<long, long>> scrolls;

    CGContextRef Context() { return contentDrawingContext; }

private:
    void MakeScreenContext()
    {
        if (contentDrawingContext) CGContextRelease(contentDrawingContext);
        contentDrawingContext = nullptr;
        CGContextRef context = nullptr;
        if (CreateCGContextForPort(windowPort, &context) != noErr || !context) return;
        Rect bounds;
        GetPortBounds(windowPort, &bounds);
        SyncCGContextOriginWithPort(context, windowPort);
        CGContextTranslateCTM(context, 0, bounds.bottom - bounds.top);
        CGContextScaleCTM(context, 1, -1);
        contentDrawingContext = context;
    }
    bool built = false;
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
