// Worksheets in memory for the method tests.
#include "statistics/framework/testing/StatisticsTestViews.h"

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
    return sheet->GetVirtualDataBase();
}
