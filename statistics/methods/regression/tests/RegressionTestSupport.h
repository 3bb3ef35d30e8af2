#pragma once
// Shared by the analyser methods' tests: the result worksheets a run left with the
// application (taken over, so the test deletes them), found by title, and their cells.
#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The worksheets the application holds, in window order, leaving out the windows the test
// owns itself.
inline std::vector<std::unique_ptr<BXTableWindow>> TakeResultWorksheetsExcept(const std::vector<BXTableWindow*>& kept)
{
    std::vector<std::unique_ptr<BXTableWindow>> found;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (TheGlobalApplicationClass && TheApplicationMenus()->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object))
                if (std::find(kept.begin(), kept.end(), sheet) == kept.end()) found.emplace_back(sheet);
    }
    return found;
}

inline std::vector<std::unique_ptr<BXTableWindow>> TakeResultWorksheets() { return TakeResultWorksheetsExcept({}); }

inline std::string SheetTitle(BXTableWindow* sheet)
{
    return sheet && sheet->GetPointerToWindowTitle() ? sheet->GetPointerToWindowTitle() : "";
}

// The column names of a sheet joined by "|".
inline std::string SheetColumns(BXTableWindow* sheet)
{
    std::string out;
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    for (long v = 0; v < view->GetTheNumberOfVariables(); ++v) {
        if (v) out += "|";
        const char* name = view->GetPointerToVariableName(v);
        out += name ? name : "";
    }
    return out;
}

// "%.4f", the four decimals of R² in the equation texts.
inline std::string RegressionFixed4(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// A hidden worksheet window of numeric columns (NaN leaves a cell empty; rows "Ob1" …), as
// an analysed source whose own window takes new columns; owned by the caller.
inline std::unique_ptr<BXTableWindow> MakeSourceWorksheet(const char* name, const std::vector<std::string>& names,
                                                          const std::vector<std::vector<double>>& values)
{
    std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(name));
    if (!sheet) return nullptr;
    for (const std::string& column : names) {
        std::string text = column;
        sheet->ExecuteAppendColumns(1, text.data());
    }
    char ob[] = "Ob";
    if (!values.empty()) sheet->ExecuteAppendRows((long)values[0].size(), ob);
    for (size_t c = 0; c < values.size(); ++c)
        for (size_t r = 0; r < values[c].size(); ++r)
            if (values[c][r] == values[c][r]) sheet->GetVirtualDataBase()->SetValue((long)r, (long)c, values[c][r]);
    return sheet;
}

// A result sheet drawn as a reader opens it (rows collapsed, the window width x height) and
// kept as the review picture of that name; SnapshotWindowToPNG's answer.
inline int SnapshotTheResultSheet(BXTableWindow* sheet, short width, short height, const char* picture)
{
    sheet->CollapseTheWindow(0);
    SizeWindow(sheet->GetWindowPtr(), width, height, true);
    sheet->EnsureACleanCGContextForTableWindow();
    sheet->CalculateSpreadsheetSize();
    SetPort(sheet->GetBaseWindowPort());
    sheet->Draw();
    return SnapshotWindowToPNG(sheet->GetWindowPtr(), ReviewPicturePath(picture).c_str());
}
