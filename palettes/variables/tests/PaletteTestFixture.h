#pragma once
// The palette as the application makes it for a viewer in front: a recording viewer over
// an in-memory worksheet, the palette made through AViewerHasComeToFront, and helpers to
// redesign it for a chart type and read what its reports carried.
#include "palettes/variables/NewVariableSelPallette.h"
#include "palettes/variables/PaletteDesignDefaults.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/tests/ViewFixtures.h"
#include "platform/resources/Resources.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A chart's remembered palette values as a new chart has them: nothing set.
inline DiagramSlidersEtc FreshRecord()
{
    DiagramSlidersEtc record;
    for (int i = 0; i < 5; ++i) {
        record.sliderValues[i] = -1.0;
        record.checkBoxValues[i] = -1;
        record.sliderKinds[i] = -1;
        record.popUpValues[i] = 0;
    }
    return record;
}

class PaletteTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        MakeView({{"Depth", 1}, {"Lake_X", 1}, {"Lake_Y", 1}, {"Temp", 1}, {"Rim_X", 1}, {"Rim_Y", 1}, {"pH", 1}}, 6);
        viewer.dataView = view.get();
    }
    void MakeView(std::vector<viewtest::Column> columns, int rows)
    {
        view = std::make_unique<BXVirtualDataBase>();
        sheet.reset(viewtest::MakeSheet("Lakes", std::move(columns), rows));
        view->SetTheKindOfVirtualDataBase(kBXViewOfUser);
        view->InsertDataSheet(sheet.get(), 0);
        view->BuildTheVariableList();
        viewer.dataView = view.get();
    }
    // The viewer comes to the front with a chart of the type: the palette is made (first
    // time) and designed. Answers the design's result.
    int Front(long boxes, int kind, int chartType, DiagramSlidersEtc* record, char** names = nullptr, long x = 0,
              long y = 1, long z = 2, long z2 = 3)
    {
        long* lists[8] = {};
        long sizes[8] = {};
        return app->AViewerHasComeToFront(&viewer, view.get(), boxes, kind, chartType, names, x, y, z, z2, -1, lists,
                                          sizes, record);
    }
    NewVariableSelPallette* Palette() { return app->GetTheVariableSelPallette(); }
    // Redesigns the palette that exists, as a new chart type of the front viewer does.
    int Design(long boxes, int kind, int chartType, DiagramSlidersEtc* record, char** names = nullptr, long zPick = -1)
    {
        NewVariableSelPallette* palette = Palette();
        palette->DeleteAllListBoxes();
        return palette->DesignTheFloatingPalette(boxes, view.get(), kind, chartType, names, record, zPick, 1);
    }
    // The browser's shown item names in item order.
    std::vector<std::string> Names(ControlRef browser)
    {
        std::vector<std::string> names;
        ItemCount n = 0;
        GetDataBrowserItemCount(browser, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
        for (DataBrowserItemID k = 1; k <= n; ++k)
            names.push_back(Palette()->BrowserCellText(browser, k, NewVariableSelPallette::kNameColumn));
        return names;
    }
    const RecordingWindow::PaletteSettings& LastSettings()
    {
        static RecordingWindow::PaletteSettings none = {};
        return viewer.paletteSettings.empty() ? none : viewer.paletteSettings.back();
    }

    RecordingWindow viewer{kWindowTypeViewer};
    std::unique_ptr<BXDataSheet> sheet;
    std::unique_ptr<BXVirtualDataBase> view;
};

// The palette as a first chart (a 3-D scatter) in front made it.
class FrontPaletteTest : public PaletteTest {
protected:
    void SetUp() override
    {
        PaletteTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(Front(0, 0, bx3DScatterID, nullptr), 1);
        palette = Palette();
    }
    NewVariableSelPallette* palette = nullptr;
};
