#pragma once
// Worksheets in memory for method tests: headless worksheets over columns of texts, each
// with its own data view, so a method reads a real view (activity, undefined cells). The
// fixture deletes its worksheets (and so their views) when it goes.
#include "viewer/testing/HeadlessViewerCalls.h"

#include <vector>

class BXVirtualDataBase;

class StatisticsTestViews {
public:
    StatisticsTestViews() = default;
    ~StatisticsTestViews();
    StatisticsTestViews(const StatisticsTestViews&) = delete;
    StatisticsTestViews& operator=(const StatisticsTestViews&) = delete;

    // The view of a new worksheet of these columns (rows named o0, o1 …); null when the
    // sheet could not be made.
    BXVirtualDataBase* AddWorksheet(const char* title, const std::vector<HeadlessColumn>& columns);
    // Closes the worksheet of that view, as a user closes its window.
    void CloseWorksheet(BXVirtualDataBase* view);

private:
    std::vector<HeadlessWorksheet*> sheets;
};
