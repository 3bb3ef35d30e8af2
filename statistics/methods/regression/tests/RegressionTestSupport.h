#pragma once
// Shared by the regression methods' tests: the result worksheets a run left with the
// application (taken over, so the test deletes them), found by title, and their cells.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

inline std::vector<std::unique_ptr<BXTableWindow>> TakeResultWorksheets()
{
    std::vector<std::unique_ptr<BXTableWindow>> found;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (TheGlobalApplicationClass && TheGlobalApplicationClass->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object)) found.emplace_back(sheet);
    }
    return found;
}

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
