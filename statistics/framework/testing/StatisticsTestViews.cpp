// Worksheets in memory for the method tests.
#include "statistics/framework/testing/StatisticsTestViews.h"

#include "model/view/DataView.h"

#include <algorithm>
#include <new>

StatisticsTestViews::~StatisticsTestViews()
{
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) delete *it;
}

BXVirtualDataBase* StatisticsTestViews::AddWorksheet(const char* title, const std::vector<HeadlessColumn>& columns)
{
    auto* sheet = new (std::nothrow) HeadlessWorksheet(title, columns);
    if (!sheet) return nullptr;
    sheets.push_back(sheet);
    // As a worksheet window's view has it: the list of variables with their types, which
    // the category builders read.
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    if (view) view->BuildTheVariableList();
    return view;
}

void StatisticsTestViews::CloseWorksheet(BXVirtualDataBase* view)
{
    auto it = std::find_if(sheets.begin(), sheets.end(),
                           [view](HeadlessWorksheet* sheet) { return sheet->GetVirtualDataBase() == view; });
    if (it == sheets.end()) return;
    delete *it;
    sheets.erase(it);
}
