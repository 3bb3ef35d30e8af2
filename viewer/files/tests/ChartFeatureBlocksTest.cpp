// The feature blocks of a chart record through a full write, read and write again: plot
// templates, error bars over the application's list, stratigraphic columns, matrix-scatter
// axes and pie labels; and the mapping of stored variable numbers onto the present view.
#include "viewer/files/tests/ChartFileTest.h"

#include "app/application/ApplicationUserData.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "numerics/labels/XYOffsetVector.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <gtest/gtest.h>

namespace {

using ChartFeatureBlocks = ChartFileTest;

// Looks up the settings stored under a variable's name; a null list gives null. The tests use the
// result without checking it, so ask only for names the list is known to hold.
ErrorBarSettingsForAVariable* ErrorBars(SearchableBxNamedObjectList* list, const char* name)
{
    return list ? static_cast<ErrorBarSettingsForAVariable*>(list->DoesItExistReturnVoidDataPointer(name)) : nullptr;
}

// Fills one viewer with a sample of each feature, saves it, reads the record into a second viewer
// and checks values there, then saves that viewer and compares the two files. The comparison
// covers the fields that no single expectation names.
TEST_F(ChartFeatureBlocks, EveryFeatureComesBackAndWritesTheSameBytes)
{
    TheViewersSwapSpace& c = viewer->chart;
    // A plot template.
    auto* t = new PlotTemplateRecord(33);
    auto* axis = new AxisProperty;
    axis->CloneFromThis(TheApplicationAxisDefaults()->GetPointerToTheDefault2DAxisProperty());
    t->InstallAxisProperty(axis);
    // Only the first two of four names are given, so the read below can check that a missing name
    // comes back as null and not as an empty text.
    t->SetVariableNamesAndID(strdup("Height"), strdup("Weight"), nullptr, nullptr, 33);
    t->SetSubID(4);
    ASSERT_EQ(c.plotTemplates->Push(t), 1);
    // Error bars: the application holds Weight; the chart has its own Weight and Height.
    ErrorBarSettingsForAVariable* global = CreateErrorBarSettingsForAVariable();
    // 17 marks the application's copy; the chart's own Weight gets 3 below, so the value read back
    // shows which of the two won.
    global->capWidth = 17;
    TheApplicationUserData()->TryToCopyThisErrorBarSettingIntoYourErrorBarRepository(const_cast<char*>("Weight"), global);
    delete global;
    // The viewer's list is rebuilt only after Weight has joined the application's list; otherwise
    // the lookup of Weight just below would have nothing to find.
    viewer->KillAndNULLViewersErrorBarParameters();
    viewer->mirrors.errorBars = viewer->CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    ASSERT_NE(viewer->mirrors.errorBars, nullptr);
    ErrorBars(viewer->mirrors.errorBars, "Weight")->capWidth = 3;
    ErrorBarSettingsForAVariable* own = CreateErrorBarSettingsForAVariable();
    std::strcpy(own->plusVariable, "Weight");
    int in = 0;
    // Height's settings name another variable, Weight, for the plus side, which checks that the
    // text inside the settings travels as well as the entry's own name.
    viewer->mirrors.errorBars->Insert("Height", own, &in);
    ASSERT_EQ(in, 1);
    // Matrix-scatter axes.
    auto* item = new AxisPropertyItem;
    ASSERT_EQ(c.matrixScatter->AddThisNewAxisProperty(const_cast<char*>("Height_X"), item), 1);
    // A stratigraphic diagram of two columns.
    c.stratigraphicColumns = new SearchableBxNamedObjectList;
    for (const char* name : {"Lithology", "Porosity"}) {
        // No identifier is assigned here, so the value saved is the one the braces give; the loop
        // before the second save puts 0 back.
        auto* column = new StratigraphicDiagramColumnDescription{};
        column->kind = 0;
        column->lineWidth = 2;
        std::strcpy(column->titleFont, "Helvetica");
        c.stratigraphicColumns->Insert(name, column, &in);
        ASSERT_EQ(in, 1);
    }
    // Pie labels.
    int made = 0;
    // Only the first of the offset vectors is made, and the second must still be null after
    // reading.
    viewer->mirrors.pieOffsets[0] = new Bx_XYOffset_Vector(2, &made);
    ASSERT_EQ(made, 1);
    viewer->mirrors.pieOffsets[0]->SetOffsets(12, -7, 1);
    SetObjectTextStyle(viewer->mirrors.pieOffsets[0]->GetPointerToObject(1), 0x1234);   // only the low byte travels
    ASSERT_EQ(SaveRecord(viewer, PathOf("features")), 1) << ReadLog();

    ViewerInteraction* fresh = Reader();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(ReadRecord(fresh, PathOf("features")), 1) << ReadLog();
    ASSERT_EQ(fresh->chart.plotTemplates->Howmany(), 1);
    auto* read = static_cast<PlotTemplateRecord*>(fresh->chart.plotTemplates->GetItem(0));
    char* names[4] = {};
    long type = 0, sub = 0;
    read->FillInData(&names[0], &names[1], &names[2], &names[3], &type, &sub);
    EXPECT_STREQ(names[1], "Weight");
    EXPECT_EQ(names[2], nullptr);
    EXPECT_EQ(type, 33);
    EXPECT_EQ(sub, 4);
    // The file's Weight replaces the seeded one: one entry each, the chart's values.
    ASSERT_EQ(fresh->mirrors.errorBars->Howmany(), 2);
    // 3 is the chart's value from the file; 17 would mean that the entry seeded from the
    // application had stayed.
    EXPECT_EQ(ErrorBars(fresh->mirrors.errorBars, "Weight")->capWidth, 3);
    EXPECT_STREQ(ErrorBars(fresh->mirrors.errorBars, "Height")->plusVariable, "Weight");
    ASSERT_NE(fresh->chart.stratigraphicColumns, nullptr);
    ASSERT_EQ(fresh->chart.stratigraphicColumns->Howmany(), 2);
    // Positions count from 0, so 1 is the second column inserted.
    EXPECT_STREQ(fresh->chart.stratigraphicColumns->GetPointerToTextAbsolutePos(1), "Porosity");
    EXPECT_EQ(static_cast<StratigraphicDiagramColumnDescription*>(
                  fresh->chart.stratigraphicColumns->GetPointerToDataAbsolutePos(1))->lineWidth,
              2);
    EXPECT_NE(fresh->chart.matrixScatter->GetPointerToAxisPropertyItem(const_cast<char*>("Height_X")), nullptr);
    ASSERT_NE(fresh->mirrors.pieOffsets[0], nullptr);
    EXPECT_EQ(fresh->mirrors.pieOffsets[1], nullptr);
    short x = 0, y = 0;
    fresh->mirrors.pieOffsets[0]->GetOffsets(&x, &y, 1);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, -7);
    // 0x1234 was set and 0x34 returns. The second save starts from 0x34 and so writes the same
    // byte.
    EXPECT_EQ(GetObjectTextStyle(fresh->mirrors.pieOffsets[0]->GetPointerToObject(1)), 0x34);

    // Column identifiers are renumbered whenever columns are read; give back the saved ones.
    for (int32_t i = 0; i < 2; ++i)
        static_cast<StratigraphicDiagramColumnDescription*>(fresh->chart.stratigraphicColumns->GetPointerToDataAbsolutePos(i))
            ->identifier = 0;
    ASSERT_EQ(SaveRecord(fresh, PathOf("again")), 1);
    // Comparing through Diff puts the difference itself into the failure message.
    EXPECT_EQ(Diff(Bytes(PathOf("again")), Bytes(PathOf("features"))), "");
}

// Stored numbers are positions in the list of names at saving time. Reading looks up each name in
// the present view, where Height is 0 and Weight is 1, and stores the new position, or -1 when the
// name is gone.
TEST_F(ChartFeatureBlocks, StoredVariableNumbersFollowTheirNamesIntoThePresentView)
{
    // Saved when the view held Weight, Gone and Height; Gone has been removed since.
    TheViewersSwapSpace& c = viewer->chart;
    // Against weight, Gone, Height these picks become 1, -1 and 0; the -1 in the last place means
    // no variable and stays -1.
    c.picks[0] = 0;
    c.picks[1] = 1;
    c.picks[2] = 2;
    c.picks[3] = -1;
    long row = -1, column = -1;
    // The cell index found here, row times the number of columns plus column, is used again for
    // the second viewer, so both must have chart type 33 in the same cell.
    ASSERT_EQ(viewer->GetIndicesForThisDiagramID(33, &row, &column), 1);
    DiagramSpecificParameters* memory = c.paletteMemory[row * kChartTypeButtonCount + column];
    // The chart type's remembered selections are mapped like the picks: 2, 1, -1, 0 turns into 0,
    // -1, -1, 1.
    memory->SetvariableSelections(2, 1, -1, 0);
    long list[] = {2, 0, 1};
    memory->MakeACopyOfTheSelectionList(3, list, 3);
    ASSERT_EQ(SaveRecord(viewer, PathOf("picks")), 1);

    ViewerInteraction* fresh = Reader();
    ASSERT_NE(fresh, nullptr);
    auto* stored = new SearchableBxNamedObjectList;
    int in = 0;
    // The lower-case weight must still find the view's Weight, so the match ignores case.
    for (const char* name : {"weight", "Gone", "Height"}) stored->Insert(name, &in);
    // Has to be set before ReadRecord, which uses the names for the mapping and leaves the pointer
    // null; the test does not delete the list itself.
    fresh->storedVariableNames = stored;
    ASSERT_EQ(ReadRecord(fresh, PathOf("picks")), 1) << ReadLog();
    EXPECT_EQ(fresh->storedVariableNames, nullptr);
    const int32_t expected[4] = {1, -1, 0, -1};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(fresh->chart.picks[k], expected[k]) << k;
    DiagramSpecificParameters* read = fresh->chart.paletteMemory[row * kChartTypeButtonCount + column];
    long x = 0, y = 0, z = 0, z2 = 0;
    read->GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(z, -1);
    EXPECT_EQ(z2, 1);
    // The list keeps its length and order: 2, 0, 1 becomes 0, 1, -1, with the removed variable
    // marked in its place and not dropped.
    ASSERT_EQ(read->GetSizeOfSelectionList(3), 3);
    const long* entries = read->GetPointerToTheSelectionList(3);
    EXPECT_EQ(entries[0], 0);
    EXPECT_EQ(entries[1], 1);
    EXPECT_EQ(entries[2], -1);
}

// Makes the same save fail twice, the second time with a code already recorded, and checks which
// code is left.
TEST_F(ChartFeatureBlocks, AFailingWriteRecordsTheFirstCodeOnly)
{
    // A chart whose first local-marker list is missing cannot be written.
    TheViewersSwapSpace& c = viewer->chart;
    // Held here because the chart's pointer is cleared to force the failure, and put back at the
    // end.
    SearchableBxNamedObjectList* kept = c.localMarkers[0];
    c.localMarkers[0] = nullptr;
    EXPECT_EQ(SaveRecord(viewer, PathOf("broken")), 0);
    EXPECT_EQ(viewer->GetDebugCaptureViewerSaveValue(), 1);
    viewer->DebugCaptureViewerSave(3);
    // This save fails for the same reason as the first, which gave 1, yet the value read
    // afterwards is the 3 recorded before it.
    EXPECT_EQ(SaveRecord(viewer, PathOf("broken")), 0);
    EXPECT_EQ(viewer->GetDebugCaptureViewerSaveValue(), 3);
    // Reached even when a check above fails, since EXPECT carries on where ASSERT would return and
    // leave the viewer without its list.
    c.localMarkers[0] = kept;
}

}   // namespace
