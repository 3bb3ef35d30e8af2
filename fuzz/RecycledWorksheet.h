#pragma once
// A worksheet window that a fuzz target keeps for its whole run: making and drawing a window
// cost far more than the paste or the typing an input is made for. Between inputs it is
// brought back to its first state by the window's own commands, as a user would: every
// column and row deleted, the rows and columns inserted and typed again, the values written
// through the view. The window caches column types and widths, so a reset that wrote the sheet
// behind its back would keep the caches of the last input. The state after each reset (names,
// types as the view and the window's caches hold them, every cell's stored value) is compared
// with the first one, and a difference stops the run as a crash does: what a reset leaves is
// itself a fault. The window's own state goes back too: its window-state record is put back
// to that of a new window (display variation, colour, marker, selection) and the window to
// its first bounds, and the state compared holds the grid's geometry (row heights, every
// column's width, the object-name column, the anchors, scrolled back to the first cell) and
// the window's bounds. A target whose inputs only cut the sheet's last columns and rows has
// just those put back (PutBackWhatWasCut), against the same first state. Made after
// HeadlessWorksheetApplicationReady, which loads the menus a worksheet window needs.
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "fuzz/HeadlessDrawing.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

inline constexpr short kRecycledWindowWidth = 360;
inline constexpr short kRecycledWindowHeight = 220;

struct RecycledColumn {
    const char* name;
    int menuType;                       // kMenuNumber, kMenuText, ...
    const char* dateFormat = nullptr;   // an extended date format of the column's own
    bool empty = false;                 // no values (else row r of column j holds 10 j + r, or "t<r>")
};

class RecycledWorksheet {
public:
    BXVirtualDataBase* view = nullptr;
    BXTableWindow* window = nullptr;

    RecycledWorksheet(std::vector<RecycledColumn> columns, long rows) : columns_(std::move(columns)), rows_(rows)
    {
        int ok = 0;
        auto* sheet = new BXDataSheet("fuzz", &ok);
        sheet_ = sheet;
        view = new BXVirtualDataBase();
        view->InsertDataSheet(sheet, 1);
        char name[] = "fuzz";
        int status = -1000;
        auto* made = new BXTableWindow(name, view, &status);
        // Nothing of the input goes into this window: one that cannot be made means the
        // target would fuzz nothing at all, which must not pass as a clean run.
        if (status != 1) __builtin_trap();
        window = made;
        // A new window takes up to 1,024 by 700 points, and every draw erases, lays out and
        // paints all of it: most of an input's time. A small one draws the corner of the
        // grid in view (the first rows and columns, the placards and the header) through
        // the same code; cells out of view are drawn after a scroll, as on a screen.
        window->Resize(kRecycledWindowWidth, kRecycledWindowHeight);
        firstBounds_ = Bounds();
    }

    // Resets the window when an input's call ends rather than before the next input: what
    // the input's commands hold (clipboard and undo copies, adopted selection ranges, the
    // texts of pasted columns) is then given back within the call, so libFuzzer counts as
    // many frees as allocations and does not run the input again to look for a leak.
    struct ResetAtEnd {
        RecycledWorksheet& sheet;
        ~ResetAtEnd() { sheet.Reset(); }
    };

    void Reset()
    {
        MakeTheWholeSheetAgain();
        if (!EndLikeTheFirstState()) __builtin_trap();
    }

    // For an input that only cut the sheet's last columns and rows (by the window's delete
    // commands) and changed the window's look: what was cut is put back by the commands a
    // reset uses, the rest stays as it is. Deleting and making again the whole sheet was
    // most of such an input's time. A state that still differs from the first one (the
    // input changed more than it was meant to) gets the whole reset, which must reach it.
    //
    // A column keeps what its last row deletion took (for that deletion's undo), made at
    // its first one. A reset of the whole sheet frees the columns that hold it within the
    // input whose deletion made it; here a column put back would make it at the next
    // input's deletion, an allocation that input would not free, and libFuzzer would run
    // that input again to look for a leak (one input in ten). So the sheet put back goes
    // through a row deletion at once (a row appended and deleted again): each column put
    // back then holds what the one it stands for held when the input freed it.
    void PutBackWhatWasCut()
    {
        PutBackTheWindowsLook();
        window->ClearAllSelections();
        long variables = view->GetTheNumberOfVariables();
        long objects = view->GetTheNumberOfObjects();
        bool prefix = variables <= static_cast<long>(columns_.size()) && objects <= rows_;
        for (long j = 0; j < variables && prefix; ++j) {
            const char* name = view->GetPointerToVariableName(j);
            prefix = name && std::strcmp(name, columns_[static_cast<size_t>(j)].name) == 0;
        }
        if (prefix) {
            // One appended row takes the bare base name, several are numbered: one row more
            // goes and comes back with the last, so that every row gets the name it had.
            if (objects == rows_ - 1 && objects > 0) {
                window->SetObjectRangeCellSelection(objects, objects, 0);
                window->ExecuteDeleteRows();
                objects = view->GetTheNumberOfObjects();
            }
            if (objects < rows_) {
                AppendRows(objects);
                for (long j = 0; j < variables; ++j) WriteValues(j, objects);
            }
            for (long j = variables; j < static_cast<long>(columns_.size()); ++j) AppendColumn(j);
            DeleteARowAppended();
            if (EndLikeTheFirstState()) return;
        }
        MakeTheWholeSheetAgain();
        DeleteARowAppended();
        if (!EndLikeTheFirstState()) __builtin_trap();
    }

    // Puts back what was cut when an input's call ends (as ResetAtEnd does the reset).
    struct PutBackAtEnd {
        RecycledWorksheet& sheet;
        ~PutBackAtEnd() { sheet.PutBackWhatWasCut(); }
    };

private:
    // Every column and row deleted by the window's commands, then made again.
    void MakeTheWholeSheetAgain()
    {
        PutBackTheWindowsLook();
        window->ClearAllSelections();
        if (const long variables = view->GetTheNumberOfVariables(); variables > 0) {
            window->SetVariableRangeCellSelection(1, variables, 0);
            window->ExecuteDeleteColumns();
        }
        if (const long objects = view->GetTheNumberOfObjects(); objects > 0) {
            window->SetObjectRangeCellSelection(1, objects, 0);
            window->ExecuteDeleteRows();
        }
        if (view->GetTheNumberOfVariables() != 0 || view->GetTheNumberOfObjects() != 0) __builtin_trap();
        AppendRows(0);
        for (long j = 0; j < static_cast<long>(columns_.size()); ++j) AppendColumn(j);
    }

    // A row appended after the last and deleted again: the sheet is as before, and every
    // column has been through a row deletion.
    void DeleteARowAppended()
    {
        char rowName[] = "fuzz";
        if (!window->ExecuteInsertRows(0, 1, rowName)) __builtin_trap();
        window->SetObjectRangeCellSelection(rows_ + 1, rows_ + 1, 0);
        window->ExecuteDeleteRows();
        if (view->GetTheNumberOfObjects() != rows_) __builtin_trap();
    }

    // The window-state record of a new window and the window's first bounds.
    void PutBackTheWindowsLook()
    {
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        window->InsertComRecordBetweenWindowAndDataInWindow(&record);
        DisposeComRecordContents(&record);
        if (const Rect now = Bounds(); now.top != firstBounds_.top || now.left != firstBounds_.left ||
                                       now.bottom != firstBounds_.bottom || now.right != firstBounds_.right) {
            WindowRef platform = nullptr;
            CGrafPtr port = nullptr;
            window->GetWindowPtrAndPort(&platform, &port);
            if (platform) MoveWindow(platform, firstBounds_.left, firstBounds_.top, false);
            window->Resize(static_cast<short>(firstBounds_.right - firstBounds_.left),
                           static_cast<short>(firstBounds_.bottom - firstBounds_.top));
        }
    }

    // The rows from `from` on, appended as one command: named as the first reset named them.
    void AppendRows(long from)
    {
        char rowName[] = "fuzz";
        if (!window->ExecuteInsertRows(0, rows_ - from, rowName)) __builtin_trap();
    }

    // Column j appended with its type, date format and values.
    void AppendColumn(long j)
    {
        const RecycledColumn& column = columns_[static_cast<size_t>(j)];
        std::string name = column.name;
        if (!window->ExecuteInsertColumns(0, 1, name.data(), column.menuType)) __builtin_trap();
        window->ChangeTheMainVariableType(j, GetVariableMainTypeFromPositionInMenuList(column.menuType));
        if (column.dateFormat) {
            std::string format = column.dateFormat;
            if (VariableDescription* description = view->GetVariableDescriptionForTableWindow(j))
                description->SetDateIsNewDateTimeFormat(1, 255, format.data());
        }
        WriteValues(j, 0);
    }

    // Column j's values from row `from` on, written through the view as one run: a cell's
    // write looks its variable up by name, which for every cell was a fifth of the reset.
    void WriteValues(long j, long from)
    {
        const RecycledColumn& column = columns_[static_cast<size_t>(j)];
        if (column.empty || from >= rows_) return;
        const long count = rows_ - from;
        if (column.menuType == kMenuText) {
            if (texts_.empty()) {
                for (long r = 0; r < rows_; ++r) texts_.push_back("t" + std::to_string(r));
                for (std::string& text : texts_) textPointers_.push_back(text.data());
            }
            view->SetTextValuesInSingleSheetDB(from, j, textPointers_.data() + from, count);
        } else {
            numbers_.resize(static_cast<size_t>(rows_));
            for (long r = from; r < rows_; ++r)
                numbers_[static_cast<size_t>(r)] = 10.0 * static_cast<double>(j) + static_cast<double>(r);
            view->SetValuesInSingleSheetDB(from, j, numbers_.data() + from, count);
        }
    }

    // The end of every reset: no selection, scrolled home, the clipboard and the undo store
    // empty, nothing unsaved; then the state against the first one (which the first reset
    // sets). Answers whether they are alike.
    bool EndLikeTheFirstState()
    {
        window->ClearAllSelections();
        // Scrolled back to the first row and column, as the Home key would: a find that
        // scrolled to its cell leaves the anchor where it was, even with every row deleted.
        // A grid already there is only measured again: the whole redraw of the scroll would
        // cost more than most inputs, and the next input draws what it changes.
        if (AnchorIsHome()) window->CalculateSpreadsheetSize();
        else window->ScrollToNewAnchorVaAndOb(0, 0);
        TheGlobalApplicationClass->GetInternalClipboard()->ClearStack();
        TheGlobalApplicationClass->GetUndoClipboard()->ClearStack();
        window->SetWindowHasUnsavedChanges(0);

        TakeState();
        if (!first_.empty()) return now_ == first_;
        first_ = now_;
        return true;
    }

    std::vector<RecycledColumn> columns_;
    long rows_;
    BXDataSheet* sheet_ = nullptr;   // the view's own sheet
    std::vector<std::string> first_;
    std::vector<std::string> now_;   // the last state taken
    std::vector<BXSheetVariableObject*> cells_;
    // What a column's values are written from: row r's text, and a column's numbers.
    std::vector<std::string> texts_;
    std::vector<char*> textPointers_;
    std::vector<double> numbers_;
    Rect firstBounds_ = {0, 0, 0, 0};

    Rect Bounds()
    {
        WindowRef platform = nullptr;
        CGrafPtr port = nullptr;
        window->GetWindowPtrAndPort(&platform, &port);
        Rect bounds = {0, 0, 0, 0};
        if (platform) GetWindowBounds(platform, kWindowContentRgn, &bounds);
        return bounds;
    }

    // The grid's geometry as the window reports it.
    struct GridGeometry {
        unsigned char rowHeight = 0, nameRowHeight = 0, controlRowHeight32 = 0, controlRowHeight = 0, placard = 0;
        unsigned short* widths = nullptr;
        unsigned short objectNameWidth = 0;
        long anchorObject = 0, anchorVariable = 0, lastObject = 0, lastVariable = 0;
    };
    GridGeometry Grid()
    {
        GridGeometry g;
        window->GetCellDimensions(&g.rowHeight, &g.widths, &g.nameRowHeight, &g.controlRowHeight32, &g.objectNameWidth,
                                  &g.controlRowHeight, &g.placard, &g.anchorObject, &g.anchorVariable, &g.lastObject,
                                  &g.lastVariable);
        return g;
    }

    bool AnchorIsHome()
    {
        const GridGeometry g = Grid();
        return g.anchorObject == 0 && g.anchorVariable == 0;
    }

    // Entry k of the state being taken, emptied: the entries of the last state taken are
    // written over, so that taking the state after every input allocates nothing once their
    // strings have grown to the sheet's rows.
    std::string& Entry(size_t k)
    {
        if (k == now_.size()) now_.emplace_back();
        now_[k].clear();
        return now_[k];
    }

    // The window's look and the grid's geometry: a reset that left a wider column, another
    // display variation or a scrolled grid would hand the next input another window.
    void AddWindowState(std::string& look, long variables)
    {
        const Rect bounds = Bounds();
        const GridGeometry g = Grid();
        for (long n : {long{bounds.top}, long{bounds.left}, long{bounds.bottom}, long{bounds.right},
                       long{window->GetWorksheetVariation()}, long{window->GetCellFont()},
                       long{window->GetWindowMarkerNum()}, long{window->GetWindowMarkerSize()}, long{g.rowHeight},
                       long{g.nameRowHeight}, long{g.controlRowHeight32}, long{g.controlRowHeight}, long{g.placard},
                       long{g.objectNameWidth}, g.anchorObject, g.anchorVariable, g.lastObject, g.lastVariable,
                       long{window->AreThereAnySelections()}})
            look.append(std::to_string(n)).push_back(',');
        for (long j = 0; j < variables; ++j) look.append("w").append(std::to_string(window->ColumnWidth(j)));
    }

    // The state into now_. Stored values, not their texts: the texts follow settings an
    // input may change (the decimal separator), the stored sheet does not.
    void TakeState()
    {
        size_t k = 0;
        const long variables = view->GetTheNumberOfVariables(), objects = view->GetTheNumberOfObjects();
        Entry(k++).append(std::to_string(variables)).append("x").append(std::to_string(objects));
        AddWindowState(Entry(k++), variables);
        for (long j = 0; j < variables; ++j) {
            const char* name = view->GetPointerToVariableName(j);
            Entry(k++)
                .append(name ? name : "")
                .append(":")
                .append(std::to_string(view->GetVariableMenuIntegerTypeNumFromVariableList(j)))
                .append(":")
                .append(std::to_string(window->GetVariableMenuIntTypeNum(j)));
        }
        // The view's cell reads look the variable up by name for every cell, which cost half
        // the reset. The view holds only the window's sheet, its rows the sheet's rows in
        // order, so each column is looked up once and read as the view's cell reads read it;
        // a view of other rows is read cell by cell.
        cells_.assign(static_cast<size_t>(variables), nullptr);
        const bool sheetRows = sheet_->GetNumObjects() == objects;
        for (long j = 0; j < variables && sheetRows; ++j)
            if (const char* name = view->GetPointerToVariableName(j))
                cells_[static_cast<size_t>(j)] = sheet_->GetVariableObject(name);
        // A row is one entry: its name, then each cell's text, a terminator and the eight
        // bytes of its value (a text holds no terminator, so an entry reads only one way).
        for (long r = 0; r < objects; ++r) {
            const char* name = view->GetPointerToObjectName(r);
            std::string& row = Entry(k++);
            row.append(name ? name : "");
            for (long j = 0; j < variables; ++j) {
                BXSheetVariableObject* column = cells_[static_cast<size_t>(j)];
                const auto at = static_cast<int32_t>(r);
                const char* text = column ? column->GetPointerToTextValue(at) : view->GetPointerToTextValue(r, j);
                const double value = column ? column->GetDFPValue(at) : view->GetValue(r, j);
                char bits[sizeof value];
                std::memcpy(bits, &value, sizeof bits);
                row.push_back('\0');
                row += text ? text : "";
                row.push_back('\0');
                row.append(bits, sizeof bits);
            }
        }
        now_.resize(k);
    }
};
