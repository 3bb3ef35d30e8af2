// The viewer's tool windows (one of each kind, opened with what the viewer hands them),
// the worksheet of the chart's data, the rows hidden by the X zoom shown again, and the
// global offset kept aside while a page draws.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationCommands.h"
#include "app/icons/ChartGalleryImages.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/themes/ColorThemes.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using ToolWindowsTest = HeadlessViewerLayersTest;

TEST_F(ToolWindowsTest, EachToolWindowOpensOnceWithWhatTheViewerHandsIt)
{
    viewer->window.colourTheme = 3;
    viewer->DoOpenViewerColorThemes();
    BaseWindow* first = viewer->toolWindows.colourThemes.get();
    viewer->DoOpenViewerColorThemes();
    EXPECT_EQ(viewer->toolWindows.colourThemes.get(), first);
    auto* themes = dynamic_cast<ViewerColorThemes*>(first);
    ASSERT_NE(themes, nullptr);
    EXPECT_STREQ(themes->GetPointerToWindowTitle(), "User-Defined Color Themes");
    EXPECT_EQ(themes->GetActiveTheme(), 3);

    // The gallery is told whether a chart-type button is selected.
    viewer->DoOpenViewerChartGallery();
    auto* gallery = dynamic_cast<ViewerChartGalleryDialog*>(viewer->toolWindows.gallery.get());
    ASSERT_NE(gallery, nullptr);
    EXPECT_STREQ(gallery->GetPointerToWindowTitle(), "Chart Gallery");
    int item = 0;
    EXPECT_EQ(gallery->noChartType, viewer->GetSelectedPushButton(&item) == -1 ? 1 : 0);
    viewer->toolWindows.gallery.reset();
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    viewer->DoOpenViewerChartGallery();
    EXPECT_EQ(dynamic_cast<ViewerChartGalleryDialog*>(viewer->toolWindows.gallery.get())->noChartType, 0);

    // A new viewer's dialog shows the chart's own start: fixed, two decimals, so OK as it
    // opens changes nothing.
    viewer->DoOpenViewerLabels();
    {
        auto* fresh = dynamic_cast<SelectLabelVariableDialog*>(viewer->toolWindows.labels.get());
        ASSERT_NE(fresh, nullptr);
        BXNumericFormat format = -1;
        long decimals = -1;
        fresh->GetFormatAndNumDecimals(&format, &decimals);
        if (fresh->GetWindowPtr()) EXPECT_EQ(format, 0);
        EXPECT_EQ(decimals, 2);
        viewer->toolWindows.labels.reset();
    }

    viewer->chart.nameVariable = 1;
    viewer->chart.numericFormat = 2;
    viewer->chart.numericDigits = 5;
    viewer->DoOpenViewerLabels();
    auto* labels = dynamic_cast<SelectLabelVariableDialog*>(viewer->toolWindows.labels.get());
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->GetSelectedVariableIfActive(), labels->GetList() ? 1 : -1);
    BXNumericFormat format = -1;
    long decimals = -1;
    labels->GetFormatAndNumDecimals(&format, &decimals);
    if (labels->GetWindowPtr()) EXPECT_EQ(format, 1);   // any format other than 0 is the scientific one
    EXPECT_EQ(decimals, 5);

    viewer->DoOpenViewerVariableValuesToLegendDialog();
    auto* legend = dynamic_cast<SelectLegendVariableForLocalMarkersDialog*>(viewer->toolWindows.legendVariable.get());
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->GetSelectedVariableIfActive(), -1);

    viewer->DoOpenViewerFilter();
    auto* filter = dynamic_cast<ViewerFilterWindow*>(viewer->toolWindows.filter.get());
    ASSERT_NE(filter, nullptr);
    if (filter->GetWindowPtr()) EXPECT_STREQ(GetWindowTitleUTF8(filter->GetWindowPtr()), "Viewer Data Filter");
    viewer->DoViewerCreateSourceBasedSplitVariable();
    ASSERT_NE(viewer->toolWindows.splitVariable, nullptr);
    EXPECT_STREQ(viewer->toolWindows.splitVariable->GetPointerToWindowTitle(), " ");
    // The windows still open go with the viewer (the leak check of the run sees to it).
}

// The gallery's choice: the settings text is copied at the hit (the gallery is gone by the
// idle turn that applies it), item 6 asks for a new chart, Cancel for nothing.
TEST_F(ToolWindowsTest, TheGalleryHandsItsChoiceToTheNextIdleTurn)
{
    auto* list = new SearchableBxNamedObjectList;
    auto* entry = new ChartGalleryImage;
    std::snprintf(entry->settings, sizeof entry->settings, "0 0 NoSuchChart");
    int ok = 0;
    list->Insert("Only", entry, &ok);
    TheApplicationCommands()->SetTheChartGalleryImages(list);
    struct Case {
        char key;       // Escape cancels; Return is item 1
        short item;     // or an item hit of its own (0: the key)
        int command;
    } cases[] = {{kEscapeCharCode, 0, 0}, {kReturnCharCode, 0, 1}, {0, 6, 2}, {0, 9, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        viewer->requests.galleryCommand = 0;
        viewer->DoOpenViewerChartGallery();
        auto* gallery = dynamic_cast<ViewerChartGalleryDialog*>(viewer->toolWindows.gallery.get());
        ASSERT_NE(gallery, nullptr);
        EventRecord e{};
        e.what = keyDown;
        e.message = kHomeCharCode;
        gallery->HandleKeyDown(e);
        if (c.item) gallery->HandleItemHit(c.item);
        else {
            e.message = static_cast<unsigned char>(c.key);
            gallery->HandleKeyDown(e);
        }
        // Held back (negative) while the gallery is open, released by its close-down.
        EXPECT_EQ(viewer->requests.galleryCommand, -c.command);
        if (c.command) EXPECT_STREQ(viewer->requests.galleryText, "0 0 NoSuchChart");
        viewer->CloseDownYourMovableModalDialog();
        EXPECT_EQ(viewer->toolWindows.gallery, nullptr);
        EXPECT_EQ(viewer->requests.galleryCommand, c.command);
    }
    TheApplicationCommands()->KillListForChartGalleryImages(list);
}

// The theme editor's every hit sets the viewer's theme; OK and Cancel close it, Cancel
// with the theme the viewer had.
TEST_F(ToolWindowsTest, TheColourThemeFollowsTheEditorAndCancelPutsItBack)
{
    ApplicationColourThemes* app = TheApplicationColourThemes();
    app->EmptyAndDeleteColorThemeList();
    ViewerColorThemeRecord theme{};
    app->InitThisColorThemeRecord(&theme);
    for (const char* name : {"One", "Two"})
        ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&theme, const_cast<char*>(name)));
    for (short closing : {short(1), short(2)}) {
        SCOPED_TRACE(closing);
        viewer->window.colourTheme = 0;
        viewer->DoOpenViewerColorThemes();
        auto* editor = dynamic_cast<ViewerColorThemes*>(viewer->toolWindows.colourThemes.get());
        ASSERT_NE(editor, nullptr);
        const DataBrowserItemID second = 2;
        SetDataBrowserSelectedItems(editor->GetThemeList(), 1, &second, kDataBrowserItemsAssign);
        editor->HandleItemHit(94);   // the background pop-up: no edit of the look, so no question
        EXPECT_EQ(viewer->window.colourTheme, 1);
        EXPECT_NE(viewer->toolWindows.colourThemes, nullptr) << "only OK and Cancel close it";
        editor->HandleItemHit(closing);
        EXPECT_EQ(viewer->window.colourTheme, closing == 1 ? 1 : 0);
        viewer->CloseDownYourMovableModalDialog();
        EXPECT_EQ(viewer->toolWindows.colourThemes, nullptr);
    }
    app->EmptyAndDeleteColorThemeList();
}

namespace {

// A source that records the variables the view asks it to append.
class AppendingSource : public HeadlessWorksheet {
public:
    using HeadlessWorksheet::HeadlessWorksheet;
    int ExecuteAppendColumns(long count, char* name, int type) override
    {
        appended.push_back(std::string(name) + ":" + std::to_string(count) + ":" + std::to_string(type));
        return 1;
    }
    std::vector<std::string> appended;
};

}  // namespace

// The split variable's sources: an identifier proposed per source by its position, the rows
// in the names' order (case-blind), an edit kept with its source, and each press of item 2
// one variable in every member worksheet; item 1 closes.
TEST_F(ToolWindowsTest, TheSplitVariableGivesEachSourceItsOwnEditableIdentifier)
{
    std::vector<std::unique_ptr<AppendingSource>> sheets;
    for (const char* name : {"Cobalt", "alpha", "Basalt"})
        sheets.push_back(std::make_unique<AppendingSource>(name, std::vector<HeadlessColumn>{{"X", kBXSubNumbers, {"1", "2"}}}));
    int made = 0;
    ViewerInteraction* three = MakeHeadlessViewerLayers({sheets[0].get(), sheets[1].get(), sheets[2].get()}, &made);
    ASSERT_NE(three, nullptr);
    three->DoViewerCreateSourceBasedSplitVariable();
    auto* split = dynamic_cast<SelectSourceProxyIDforSplitDialog*>(three->toolWindows.splitVariable.get());
    ASSERT_NE(split, nullptr);
    ControlRef list = split->GetSourceList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(split->GetSourceNames()->Howmany(), 3);
    std::vector<std::pair<int, std::string>> shown;   // (row top, source and its identifier)
    for (DataBrowserItemID id = 1; id <= 3; ++id) {
        Rect row{};
        ASSERT_EQ(GetDataBrowserItemPartBounds(list, id, kDataBrowserItemNoProperty, kDataBrowserPropertyEnclosingPart, &row),
                  noErr);
        shown.emplace_back(row.top, PlatformDataBrowserCellText(list, id, 'Ssrc') + "=" +
                                        PlatformDataBrowserCellText(list, id, 'Sids'));
    }
    std::sort(shown.begin(), shown.end());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].second, "alpha=Group_1");
    EXPECT_EQ(shown[1].second, "Basalt=Group_2");
    EXPECT_EQ(shown[2].second, "Cobalt=Group_0");

    ASSERT_EQ(PlatformDataBrowserSetTextCell(list, 2, 'Sids', "Lowlands"), noErr);
    EXPECT_STREQ(split->GetSourceIdentifiers()->GetPointerToTextAbsolutePos(1), "Lowlands");
    EXPECT_EQ(PlatformDataBrowserCellText(list, 2, 'Ssrc'), "alpha") << "a source's name takes no edit";
    split->HandleItemHit(2);
    split->HandleItemHit(2);
    for (auto& sheet : sheets) EXPECT_EQ(sheet->appended, (std::vector<std::string>{"Source_ID:1:15", "Source_ID:1:15"}));
    EXPECT_NE(three->toolWindows.splitVariable, nullptr) << "creating keeps the dialog open";
    split->HandleItemHit(1);
    three->CloseDownYourMovableModalDialog();
    EXPECT_EQ(three->toolWindows.splitVariable, nullptr);
    delete three;
}

TEST_F(ToolWindowsTest, TheGlobalOffsetIsKeptAsideAndRestored)
{
    viewer->drawing.globalOffset[0] = 5;
    viewer->drawing.globalOffset[1] = 7;
    viewer->SaveGlobalOffsetAndSetToZero();
    EXPECT_EQ(viewer->drawing.globalOffset[0], 0);
    EXPECT_EQ(viewer->drawing.globalOffset[1], 0);
    viewer->RestoreGlobalOffset();
    EXPECT_EQ(viewer->drawing.globalOffset[0], 5);
    EXPECT_EQ(viewer->drawing.globalOffset[1], 7);
    EXPECT_EQ(viewer->drawing.savedGlobalOffset[0], 0);
    EXPECT_EQ(viewer->drawing.savedGlobalOffset[1], 0);
}

TEST_F(ToolWindowsTest, ShowingTheRowsHiddenByTheXZoomMarksTheDataChanged)
{
    viewer->DoViewerShowHiddenByXZoomOff();
    EXPECT_EQ(viewer->toolWindows.xZoomChanged, 1);
    EXPECT_EQ(viewer->toolWindows.pendingObjectChange, 2);
    EXPECT_EQ(viewer->toolWindows.dataChanged, 1);
}

class ChartDataWorksheetTest : public HeadlessViewerLayersTest {
protected:
    HeadlessWorksheet* MakeTheSource() override
    {
        std::vector<std::string> lon, text, date, partial;
        for (int i = 0; i < 10; ++i) {
            lon.push_back(std::to_string(10 + i));
            text.push_back(i == 3 ? "" : "t" + std::to_string(i));
            date.push_back(std::to_string(3000000000.0 + 86400.0 * i));
            partial.push_back(i < 6 ? std::to_string(i * 1.5) : "");
        }
        return new HeadlessWorksheet("Field", {{"Lon", kBXSubNumbers, lon},
                                               {"Note", kBXSubText, text},
                                               {"When", kBXSubNumbers, date},
                                               {"Part", kBXSubNumbers, partial}});
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerLayersTest::SetUp());
        // A longitude and a date column of format 4.
        BXVirtualDataBase* view = viewer->chart.dataView;
        ASSERT_NE(view, nullptr);
        VariableDescription* lonType = view->GetVariableDescriptionForTableWindow(0L);
        VariableDescription* dateType = view->GetVariableDescriptionForTableWindow(2L);
        ASSERT_TRUE(lonType && dateType);
        lonType->SetVariableMainType(kBXLongitude, 0, 0, nullptr);
        dateType->SetVariableMainType(kBXDate, 0, 4, nullptr);
        view->BuildTheVariableList();
    }
};

TEST_F(ChartDataWorksheetTest, TheChartsSelectedVariablesBecomeANewWorksheet)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    view->SelectAllVariables(0);
    const size_t before = WorksheetWindows().size();
    viewer->DoViewerCreateWorksheetFromSelectedPolygons();   // nothing selected: a beep only
    EXPECT_EQ(WorksheetWindows().size(), before);

    view->SelectAllVariables(1);
    ASSERT_EQ(view->GetNumberOfSelectedVariables(), 4);
    ASSERT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(0), 3);
    ASSERT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(2), 12);
    viewer->DoViewerCreateWorksheetFromSelectedPolygons();
    std::vector<BXTableWindow*> sheets = WorksheetWindows();
    ASSERT_EQ(sheets.size(), before + 1);
    BXTableWindow* made = sheets.front();
    BXVirtualDataBase* copy = made->GetVirtualDataBase();
    ASSERT_NE(copy, nullptr);
    long objects = 0, variables = 0;
    made->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    EXPECT_EQ(objects, 10);
    EXPECT_EQ(variables, 4);
    EXPECT_EQ(copy->GetVariableMenuIntegerTypeNumFromVariableList(0), 1);   // longitude arrives as a number
    EXPECT_EQ(copy->GetValue(9L, 0L), 19.0);
    EXPECT_EQ(copy->GetVariableMenuIntegerTypeNumFromVariableList(1), 15);
    EXPECT_STREQ(copy->GetPointerToTextValue(2L, 1L), "t2");
    EXPECT_EQ(copy->GetVariableMenuIntegerTypeNumFromVariableList(2), 12);
    EXPECT_EQ(copy->GetValue(1L, 2L), view->GetValue(1L, 2L));
    EXPECT_EQ(copy->GetValue(5L, 3L), 7.5);
    EXPECT_EQ(copy->GetValue(6L, 3L), UNDEFINED_VALUE);
    EXPECT_STREQ(copy->GetPointerToObjectName(4), view->GetPointerToObjectName(4));
    // The sheet as the user sees it.
    made->Resize(640, 300);
    SetPort(made->GetBaseWindowPort());
    made->Draw();
    EXPECT_EQ(SnapshotWindowToPNG(made->GetWindowPtr(), ReviewPicturePath("chart-data-worksheet.png").c_str()), 1);
    delete made;
}

} // namespace
