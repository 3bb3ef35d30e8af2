// The palette's role titles and option texts for the loaded chart.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Sets a chart type and layout, then compares the texts that the application and the viewer give
// for them. Box titles are kept in the application and change only when the viewer synchronises
// them, whereas option texts are built anew as a list that the caller must free.
class PaletteTextsTest : public HeadlessViewerLayersTest {
protected:
    std::string Box(int b) { return app->GetPointerToVariableBoxName(b); }
    std::string Objects() { return app->GetPointerToObjectBoxName(); }
    // The caller owns the list, so each string and then the array itself is released with
    // delete[]. A chart without options gives a null list and a count of 0, returned here as an
    // empty vector.
    std::vector<std::string> Options(int layout, int type)
    {
        SetChartTypeByID(viewer, type, 2, layout);
        // Starts at -1 so that the 0 expected with a null list must have been written by the call.
        int n = -1;
        char** list = viewer->BuildTextListForVariableSelPalette(&n);
        std::vector<std::string> texts;
        if (!list) {
            EXPECT_EQ(n, 0);
            return texts;
        }
        for (int i = 0; i < n; ++i) texts.push_back(list[i]);
        EXPECT_EQ(list[n], nullptr) << "the list ends in a null entry";
        for (int i = 0; i < n; ++i) delete[] list[i];
        delete[] list;
        return texts;
    }
};

TEST_F(PaletteTextsTest, BoxNamesFollowLayoutThenChartType)
{
    app->ResetVariableBoxNames();
    // The default titles are read after the reset, so the rows below can say "unchanged" without
    // spelling out the text.
    const std::string x = Box(0), y = Box(1), z = Box(2), z2 = Box(3), objects = Objects();
    struct Case {
        int layout, type;
        std::string box[4];
        std::string objectBox;
    } cases[] = {
        {0, 24, {x, y, z, z2}, objects},
        {1, 13, {"Pie Var, Required >=1 Numeric", y, z, z2}, "Pie Slice, Select to Extrude"},
        {1, 101, {"Pie Var, Required >=1 Numeric", y, z, z2}, "Uncheck Link to Exclude"},
        {0, 46, {x, y, "\xCE\xA6 or h., Required 1 Numeric", "Length or v., 1 Numeric"}, objects},
        {4, 17, {"Y, Required >=1 Numeric", "X, Required 1 Categorical", "Sort (Optional) X By", z2}, objects},
        {0, 17, {"X, Required 1 Numeric", "Y, Required 1 Numeric", "Z, Required 1 Numeric", "4th D, Required 1 Numeric"}, objects},
        {9, 8, {"Y, Required >=1 Numeric", "X, Required 1 Categorical", "Sort (Optional) X By", z2}, objects},
        {8, 8, {x, y, z, z2}, objects},
        {8, 0, {"Y, Required >=1 Numeric", "X, Required 1 Numeric", z, z2}, objects},
        {0, 129, {"Matrix Vars, Required >=2 Numeric", "Select Reference Variable", z, z2}, "Select Reference Object"},
        {10, 14, {x, y, "Pie Slice, Required >=1 Numeric", "Pie Slice, Select to Extrude"}, objects},
        {0, 23, {"\xCE\xA6, Required 1 Numeric", y, z, z2}, objects},
    };
    // The titles are not reset between rows, so a row must also undo the one before: row three
    // renames box 0, and row four expects the default there again.
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.type, 2, c.layout);
        viewer->SynchronizeNamesInToolPalette();
        for (int b = 0; b < 4; ++b) EXPECT_EQ(Box(b), c.box[b]) << "layout " << c.layout << " chart " << c.type << " box " << b;
        EXPECT_EQ(Objects(), c.objectBox) << "layout " << c.layout << " chart " << c.type;
    }
}

TEST_F(PaletteTextsTest, OptionTextsByLayoutAndChart)
{
    EXPECT_EQ(Options(0, 24), std::vector<std::string>{"Smooth Fill Outline"});
    EXPECT_EQ(Options(1, 13), (std::vector<std::string>{"Extrusion ratio", "Use Data Object Color"}));
    EXPECT_EQ(Options(8, 2), std::vector<std::string>{"Bar Width"});
    EXPECT_EQ(Options(53, 41).size(), 3u);
    EXPECT_TRUE(Options(0, 15).empty());
    EXPECT_TRUE(Options(8, 8).empty());
    EXPECT_TRUE(Options(77, 0).empty());
}
} // namespace
