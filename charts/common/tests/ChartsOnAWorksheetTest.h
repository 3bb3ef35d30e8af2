#pragma once
// The fixture of the real-input chart suites that open one viewer on one worksheet: the
// worksheet of the suite's columns and the viewer on it both take the suite's title, and
// Selected reads which of the worksheet's rows a view holds selected.
#include "viewer/testing/RealInputViewer.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

class ChartsOnAWorksheetTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    ChartsOnAWorksheetTest(const char* title, std::vector<HeadlessColumn> columns)
        : title(title), columns(std::move(columns))
    {
    }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet(title, columns, title)); }
    std::set<int> Selected(BXVirtualDataBase* view) const
    {
        return SelectedRows(view, columns.empty() ? 0 : static_cast<int>(columns[0].values.size()));
    }

private:
    const char* title;
    std::vector<HeadlessColumn> columns;
};
