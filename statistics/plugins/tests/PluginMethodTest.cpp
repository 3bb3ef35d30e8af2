// The plug-in method wrapper driven by real plug-ins: the scripted one installs controls of
// every kind, reads them, converts texts and requests charts, and its answers come back as
// a golden results text; the hostile one sends malformed records, each answered 0 (or cut
// to its bound) with nothing read or written outside its buffers under the sanitizers.
#include "statistics/plugins/PluginMethod.h"

#include "foundation/records/ObjectParameters.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/plugins/tests/PluginFolderTest.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs real plug-ins through Statistics_Bx_Plugin wrappers and checks what comes out at the other
// end. Load gets one plug-in variant loaded by the host; a test then wraps it, installs its
// controls, selects rows where needed and calls Execute. The plug-in's messages end up in the
// recording palette, which gathers the results text and the controls, and in the recording viewer,
// which gathers charts and tables. Values kept inside the plug-in itself are read through dlsym on
// its record's handle. A wrapper must go before the host unloads the plug-in, so tests hold
// wrappers locally while the host is a fixture member.
class PluginMethodTest : public PluginFolderTest {
protected:
    void SetUp() override
    {
        PluginFolderTest::SetUp();
        BuildPluginMessageTable();
        BuildPluginChartNameAndIDTable();
        // Positions matter here, because the plug-ins address variables by index: 0 to 2 are
        // numbers and 3 is text with an empty cell in row 1. The scripted golden text and the
        // hostile index 99 both rely on there being exactly these four columns.
        view = sheets->AddWorksheet("Data", {{"A", kBXSubNumbers, {"1", "2", "3"}},
                                            {"B", kBXSubNumbers, {"4", "5", "6"}},
                                            {"C", kBXSubNumbers, {"7", "8", "9"}},
                                            {"Name", kBXSubText, {"a", "", "c"}}});
        // A fatal failure in SetUp makes the test framework skip the test body, so tests can use
        // the view without checking it.
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        sheets.reset();   // the worksheets leave the application's registry while it exists
        PluginFolderTest::TearDown();
    }
    // Installs the variant under its own name, has the host find, load and check it, and returns
    // the first loaded record of the "other" type. The checks are EXPECTs because ASSERT cannot be
    // used in a function that returns a value; callers therefore assert that the pointer is not
    // null.
    PlugInRecord* Load(const std::string& variant)
    {
        Install(variant, variant, "org.example." + variant);
        EXPECT_EQ(host.InstallStatsPluginsFromFolder(folder.c_str()), noErr);
        EXPECT_EQ(host.EnshureAllStatPlugInsAreLoaded(), 1) << ReadLog();
        EXPECT_EQ(host.EnshureAllLoadedStatPlugInsAreOK(), 1);
        return host.GetTheLoadedPluginOfType(0, kPluginTypeOther);
    }

    // Created with the fixture object, before SetUp runs, and released by hand in TearDown.
    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
    BXVirtualDataBase* view = nullptr;
    StatisticsPluginHost host;   // unloads after the wrappers are gone
    RecordingStatisticsViewer viewer;
    // Holds the viewer's address, so the viewer is declared before it: members are built in order
    // and destroyed in reverse.
    RecordingStatisticsPalette palette{&viewer};
};

TEST_F(PluginMethodTest, AWellBehavedPluginTakesPartAsAMethod)
{
    ASSERT_NE(Load("scripted_plugin"), nullptr);
    EXPECT_EQ(Create_Brennix_PluginStatisticMethodInstance(&palette, &host, 0), nullptr);   // no first-party one
    std::unique_ptr<Statistics_Bx_Plugin> method(Create_Non_Brennix_PluginStatisticMethodInstance(&palette, &host, 0));
    ASSERT_NE(method, nullptr);
    // The plug-in sends its name only while installing its controls, so until then the wrapper
    // answers with this placeholder.
    EXPECT_STREQ(method->GetPointerToYourMethodName(), "Unknown");
    EXPECT_EQ(method->GetUniqueID(), 10000);
    EXPECT_EQ(method->GetAssignedMethodNumber(), 1000);
    EXPECT_EQ(method->WhatCategoryIsYourPrimaryCategory(), 74);
    EXPECT_TRUE(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(74)));
    EXPECT_FALSE(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(75)));

    // The plug-in writes the answer to each install message into the results text. CheckboxLayout
    // is sent without such a line, which leaves seven lines here, and its effect is checked
    // through the group title below.
    ASSERT_EQ(method->InstallYourControls(view, nullptr), 1);
    EXPECT_STREQ(method->GetPointerToYourMethodName(), "Plug-in Mean");
    EXPECT_EQ(palette.text, "browser 0: 1\nbrowser 1: 1\nbuttons: 1\npop-up 0: 1\npop-up 1: 1\ncheck box: 1\n"
                            "edit field: 1\n");
    const StatisticsPaletteControls& c = palette.controls;
    ASSERT_EQ(c.browsers.size(), 2u);
    EXPECT_EQ(c.browsers[1].flags, 2u);
    EXPECT_EQ(c.buttonRows.at(0).titles, (std::vector<std::string>{"Compute", "Help"}));
    EXPECT_EQ(c.popUps.at(0).items.size(), 3u);
    // The plug-in passes no label for this menu, only the count -2, so the text comes from the
    // host's side.
    EXPECT_EQ(c.popUps.at(1).label, "Place Graph:");
    EXPECT_EQ(c.checkBoxGroupTitles, std::vector<std::string>{"Options"});
    EXPECT_EQ(c.editFields.at(0).text, "0.05");
    EXPECT_EQ(method->HandedBlocks(), 0u);

    EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);   // nothing selected
    // The rows are given out of order on purpose: the plug-in must still report 0 as the first
    // selected row and "0 2" as the selection.
    ASSERT_EQ(palette.controls.SetSelectedRows(0, {2, 0}), 1);
    EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);

    // Drops the lines written during installation so that the golden text holds the output of
    // Execute alone.
    palette.text.clear();
    SetObjectBits(view->GetObject(1), kObjectSelectedBit);   // row 1 selected, all active
    method->Execute(view);
    // One line for each answer, in the order the plug-in sends its messages, so a message added or
    // moved there must be added or moved here. The sum 21 is 1+2+3 from A plus 4+5+6 from B; the
    // text column is left out. The degree literal is split before "C" because C is a hexadecimal
    // digit and would otherwise be taken into the escape.
    EXPECT_EQ(palette.text, "byte order: 2\n"
                            "host version: 3\n"
                            "undefined is 1.7976931348623158e307: 1\n"
                            "instance data: 1\n"
                            "first selected: 0\n"
                            "selection: 0 2\n"
                            "pop-up 0 value: 2\n"
                            "level in thousandths: 50\n"
                            "level text: 0.05\n"
                            "5\xC2\xB0" "C\n"
                            "\xC3\xA9t\xC3\xA9\n"
                            "OK\xCE\xA3\n"
                            "OK\xCE\xA3\n"
                            "active chart: 1\n"
                            "unknown chart: 1\n"
                            "new chart: 1\n"
                            "chart over unknown worksheet: 1\n"
                            "page dimensions: 1\n"
                            "manova: 1\n"
                            "numbers: 2 variables (A, B) 3 rows, sum 21, flags 1 3 1\n"
                            "texts of numbers: 0\n"
                            "texts in mode 0: 3 rows: 0=a 1= 2=c\n"
                            "texts in mode 2: 2 rows: 0=a 2=c\n"
                            "table made: 1\n"
                            "columns: 1\n"
                            "rows: 1\n"
                            "cell: 1\n"
                            "bold: 1\n"
                            "size: 1\n"
                            "colour: 1\n"
                            "default font: 1\n"
                            "placed: 1\n"
                            "after placing: 0\n"
                            "killed: 1\n"
                            "after killing: 0\n"
                            "left: 1\n"
                            "unknown table: 0\n"
                            "worksheet made: 1\n"
                            "worksheet columns: 1\n"
                            "text column: 1\n"
                            "numbers set: 1\n"
                            "texts set: 1\n"
                            "row before the first: 0\n"
                            "shown: 1\n"
                            "after showing: 0\n"
                            "worksheet killed: 1\n"
                            "after killing it: 0\n");
    // The shown worksheet belongs to the application, with the values the plug-in set.
    std::vector<BXTableWindow*> shown;
    // Walks the window list from the front and keeps only table windows the application knows. The
    // second worksheet was killed by the plug-in, so just one may turn up.
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (app->GetObjectFromWindow(w, &object))
            if (auto* sheet = dynamic_cast<BXTableWindow*>(object)) shown.push_back(sheet);
    }
    ASSERT_EQ(shown.size(), 1u);
    BXVirtualDataBase* sheetView = shown[0]->GetVirtualDataBase();
    ASSERT_NE(sheetView, nullptr);
    ASSERT_EQ(sheetView->GetTheNumberOfVariables(), 3);
    // Arguments are row, then column. The numbers 1.5, 2.5, 3.5 were set from row 0, so row 2
    // holds 3.5; the two texts were set from row 1, so "low" is in row 1 and "high" in row 2.
    EXPECT_EQ(sheetView->GetValue(2L, 0L), 3.5);
    EXPECT_STREQ(sheetView->GetPointerToTextValue(2L, 2L), "high");
    EXPECT_STREQ(sheetView->GetPointerToTextValue(1L, 2L), "low");
    delete shown[0];
    ASSERT_EQ(viewer.tables.size(), 1u);   // the placed one; the viewer owns it
    BXTableObjects* table = viewer.tables[0];
    EXPECT_EQ(table->GetNumColumns(), 2);
    // The plug-in added a single row, so one of these two was there from the table's creation.
    EXPECT_EQ(table->GetNumRows(), 2);
    EXPECT_STREQ(table->GetPointerToCellContent(1, 0), "Mean");
    EXPECT_EQ(table->GetCellFontStyle(1, 0), 2);
    // The plug-in asked for 10.4; the table keeps a whole number.
    EXPECT_EQ(table->GetCellFontSize(1, 0), 10);
    // A channel sent as 1.0 becomes the largest 16-bit value.
    EXPECT_EQ(table->GetPointerToCellContentColor(1, 0)->red, 65535);
    EXPECT_EQ(method->HandedBlocks(), 0u);   // every handed text and list freed after the call
    EXPECT_FALSE(palette.controls.popUps[0].enabled);   // kind 1, index 0
    // The plug-in sends four chart requests and the golden text shows 1 for each, so the answers
    // alone do not tell which took effect. This count does.
    ASSERT_EQ(viewer.charts.size(), 2u);
    EXPECT_EQ(viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
    EXPECT_EQ(viewer.charts[0].chartType, 41);
    EXPECT_EQ(viewer.charts[0].boxes[0], (std::vector<long>{0, 1}));
    EXPECT_EQ(viewer.charts[0].popUps, (std::vector<long>{}));
    EXPECT_EQ(viewer.charts[0].checkBoxes, (std::vector<long>{1, 0}));   // list 4
    EXPECT_EQ(viewer.charts[0].sliders, std::vector<double>{0.25});
    EXPECT_EQ(viewer.charts[1].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(viewer.charts[1].chartType, 13);

    // The plug-in stored its state on construction: destruction hands it back.
    PlugInRecord* record = host.GetTheLoadedPluginOfType(0, kPluginTypeOther);
    // The variable lives in the loaded plug-in, so the pointer stays usable after the wrapper is
    // destroyed, as long as the host has not unloaded the library.
    auto* destroyed = static_cast<int*>(dlsym(record->handle, "ScriptedPluginDestroyed"));
    ASSERT_NE(destroyed, nullptr);
    method.reset();
    // The flag becomes 1 only if the pointer handed back at destruction is the one stored at
    // construction.
    EXPECT_EQ(*destroyed, 1);
}

TEST_F(PluginMethodTest, PluginMethodsJoinAllAfterTheFixedOnesAndNoCategory)
{
    ASSERT_NE(Load("scripted_plugin"), nullptr);
    StatisticsMethodCatalogue catalogue;
    ASSERT_EQ(catalogue.CreateTheStatisticsMethods(&palette, &host), 1);
    SearchableBxNamedObjectList* all = catalogue.GetAllMethodsList();
    // The plug-in's wrapper is last, at position 106, after 106 fixed methods at 0 to 105.
    ASSERT_EQ(all->Howmany(), 107);
    auto* wrapper = static_cast<StatisticsBaseClass*>(all->GetPointerToDataAbsolutePos(106));
    EXPECT_EQ(wrapper->GetUniqueID(), 10000);
    EXPECT_STREQ(all->GetPointerToTextAbsolutePos(106), "Unknown");
    SearchableBxNamedObjectList* lists = catalogue.GetMethodLists();
    // Compares by pointer, so the wrapper would be found under any name. List 0 is not searched.
    for (int32_t i = 1; i < lists->Howmany(); ++i) {
        auto* list = static_cast<SearchableBxNamedObjectList*>(lists->GetPointerToDataAbsolutePos(i));
        for (int32_t m = 0; m < list->Howmany(); ++m) EXPECT_NE(list->GetPointerToDataAbsolutePos(m), wrapper);
    }
    catalogue.KillAllTheStatisticMethods();   // the wrappers go before the host unloads
}

TEST_F(PluginMethodTest, MalformedRecordsAreAnsweredZeroAndNothingIsOverrun)
{
    PlugInRecord* record = Load("hostile_plugin");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<Statistics_Bx_Plugin> method(Create_Non_Brennix_PluginStatisticMethodInstance(&palette, &host, 0));
    ASSERT_NE(method, nullptr);
    ASSERT_EQ(method->InstallYourControls(view, nullptr), 1);
    palette.text.clear();
    method->Execute(view);
    auto* answers = static_cast<int*>(dlsym(record->handle, "HostileAnswers"));
    auto* count = static_cast<int*>(dlsym(record->handle, "HostileAnswerCount"));
    ASSERT_NE(answers, nullptr);
    ASSERT_NE(count, nullptr);
    // Entries follow the order of the plug-in's calls to keep(), 39 in all, numbered 0 to 38 in
    // its comments. A call inserted there shifts every later entry.
    const std::vector<int> expected = {
        0, 0, 0, 0, 0, 0,          // null and foreign hosts, wrong size and version, no or unknown name
        1, 1,                      // unterminated texts are cut at their bounds
        0, 0, 0, 0, 0,             // six buttons, no titles, 512 items, no browser or box title
        0, 0, 0, 0, 0, 0, 0,       // conversions beyond their bounds or without bytes
        0, 0, 0, 0, 0, 0, 0,       // chart lists that do not fit the view, no chart name
        0, 0, 0, 0, 0, 1,          // unserved messages, an unknown table, no receiver, MANOVA
        0,                         // an empty browser gives no list
        1, 0, 0, 0, 0,             // a worksheet made; rows before 0, too many, past 2^31, no column
    };
    // Comparing whole vectors checks the number of answers too.
    EXPECT_EQ(std::vector<int>(answers, answers + *count), expected);
    // Of 10240 bytes sent, 4095 remain, followed by the line end. The exact match also shows that
    // no other message wrote any text.
    EXPECT_EQ(palette.text, std::string(4095, 'A') + "\n");
    EXPECT_EQ(std::string(method->GetPointerToYourMethodName()), std::string(255, 'A'));
    EXPECT_TRUE(viewer.charts.empty());
    EXPECT_EQ(method->HandedBlocks(), 0u);
    // A record naming no wrapper reaches nothing.
    TransportStructure t = {};
    t.recordSize = sizeof t;
    t.interfaceVersion = STATS_PLUGIN_INTERFACE_VERSION;
    t.host = method.get();
    // A writable array, since the callback takes a plain char pointer, to which C++ does not
    // convert a string literal.
    char message[] = "GetCurrentStatPluginVersion";
    // The live wrapper is tried first to show that the record itself is good, so the zeros that
    // follow come from the null record and the dead host.
    EXPECT_EQ(CallBackFromPlugin(message, &t), 3);
    EXPECT_EQ(CallBackFromPlugin(message, nullptr), 0);
    Statistics_Bx_Plugin* gone = method.get();
    method.reset();
    // The address now belongs to a destroyed wrapper. It may be compared with known wrappers but
    // not read through, which the sanitizers would report as use after free.
    t.host = gone;
    EXPECT_EQ(CallBackFromPlugin(message, &t), 0);
}

} // namespace
