#pragma once
// A worksheet window whose insertions and appends of columns (built by the structure
// edits) are recorded and carried out on the data view directly, whose redraw requests
// are counted, and whose dialog slots the tests may fill and read.
#include "app/window/BaseDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace commandtest {

class CommandWindow : public tablewindowtest::RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;

    int refuseInsert = 0;
    int invalidations = 0;
    std::vector<std::string> structureCalls;

    int ExecuteInsertColumns(long position, long count, char* name, int typeNumber) override
    {
        structureCalls.push_back("insert " + std::string(name) + " " + std::to_string(typeNumber));
        if (refuseInsert) return 0;
        long columns = 0;
        std::unique_ptr<long[]> selected(CreateSortedListOfAllVariableSelections(&columns));
        const long at = position >= 0 ? position : selected && columns > 0 ? selected[0] - 1 : -1;
        return dataView->InsertNewColumns(at, name, count, typeNumber) ? 1 : 0;
    }
    int ExecuteAppendColumns(long count, char* name, int typeNumber) override
    {
        structureCalls.push_back("append " + std::string(name) + " " + std::to_string(typeNumber));
        return dataView->InsertNewColumns(-1, name, count, typeNumber) ? 1 : 0;
    }
    void InvalidateDrawingArea() override
    {
        ++invalidations;
        RecordingTableWindow::InvalidateDrawingArea();
    }
    bool Changed() { return AreThereAnyUnsavedChanges() != 0; }
    void ForgetChanges() { BaseWindow::SetWindowHasUnsavedChanges(0); }

    using BXTableWindow::categoryToMarkerDialog;
    using BXTableWindow::colorPaletteBuilder;
    using BXTableWindow::crossInterpolateDialog;
    using BXTableWindow::findAndReplaceDialog;
    using BXTableWindow::findByColumn;
    using BXTableWindow::findCaseSensitive;
    using BXTableWindow::findText;
    using BXTableWindow::findWholeWord;
    using BXTableWindow::groupingVariable;
    using BXTableWindow::groupingVariableDialog;
    using BXTableWindow::insertColumnsDialog;
    using BXTableWindow::insertRowsDialog;
    using BXTableWindow::reorderDialog;
    using BXTableWindow::mergeColumnsDialog;
    using BXTableWindow::recalculateColumnsDialog;
    using BXTableWindow::appendColumnsDialog;
    using BXTableWindow::appendRowsDialog;
    using BXTableWindow::gotoCellDialog;
    using BXTableWindow::coordinateOffsetDialog;
    using BXTableWindow::markerSizeDialog;
    using BXTableWindow::modifyColumnNamesDialog;
    using BXTableWindow::replaceText;
    using BXTableWindow::selectColumnsByNameDialog;
    using BXTableWindow::stackVariablesDialog;
    using BXTableWindow::stackingVariable;
    using BXTableWindow::appendGridDialog;
    using BXTableWindow::variablePropertyDialogs;
    using BXTableWindow::textVariablePropertyDialog;
    using BXTableWindow::sortWithKeysDialog;
    using BXTableWindow::textToDateDialog;
    using BXTableWindow::textToDateColumn;
    using BXTableWindow::pendingColumnList;
    using BXTableWindow::pendingColumnCount;
    using BXTableWindow::pivotAndSummarizeDialog;
    using BXTableWindow::multipleVariableFormatDialog;
    using BXTableWindow::lineFillMarkerDialog;
    using BXTableWindow::formulaEditorDialog;
    using BXTableWindow::OpenThePropertyDialogOfVariable;
    using BXTableWindow::timeVariablePropertyDialog;
    using BXTableWindow::dateVariablePropertyDialog;

    // The recoding, date-format and information sheets.
    using BXTableWindow::recodeTextDialog;
    using BXTableWindow::numericRangeToCategoryDialog;
    using BXTableWindow::dateFormatDialog;
    using BXTableWindow::worksheetInfoDialog;
    using BXTableWindow::infoIcon;
    using BXTableWindow::notebook;
    using BXTableWindow::windowIsActive;
};

class CommandTest : public tablewindowtest::TableWindowTest {
protected:
    // A sheet's item rectangle and its window's content height.
    static Rect Bounds(BaseDialog* d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d->GetfDialogPtr(), item, &r);
        return r;
    }
    // What a list sheet keeps at every size w by h: OK and Cancel in the bottom right corner,
    // the list (item `list`) across the width 8 pixels in and 63 pixels above the bottom.
    static void ExpectTheListSheetFrame(DialogRef d, short list, int w, int h)
    {
        Rect ok, cancel, rows;
        UDialogUtils::GetItemRect(d, 1, &ok);
        UDialogUtils::GetItemRect(d, 2, &cancel);
        UDialogUtils::GetItemRect(d, list, &rows);
        EXPECT_EQ(ok.left, w - 68) << w << " by " << h;
        EXPECT_EQ(ok.top, h - 40) << w << " by " << h;
        EXPECT_EQ(cancel.left, w - 158) << w << " by " << h;
        EXPECT_EQ(rows.right - rows.left, w - 16) << w << " by " << h;
        EXPECT_EQ(rows.bottom, h - 63) << w << " by " << h;
    }
    static int WindowHeight(BaseDialog* d)
    {
        Rect r{};
        GetPortBounds(GetWindowPort(d->GetWindowPtr()), &r);
        return r.bottom - r.top;
    }
    CommandWindow* OpenCommandWindow(std::vector<viewtest::Column> columns, int rows)
    {
        command = tablewindowtest::MakeWindowOverASheet<CommandWindow>(std::move(columns), rows);
        window = command;
        return command;
    }
    // Closes the window (and the user's view of it) so that a table of cases can open a
    // fresh one.
    void CloseCommandWindow()
    {
        CloseWithItsUser(window);
        command = nullptr;
        user.messages.clear();
    }
    CommandWindow* command = nullptr;
};

} // namespace commandtest
