// The cells of the layer pop-up lists: what each shows and what a finished edit keeps.
#include "palettes/layers/LayerPopUpEntries.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Col = LayerPopUpColumn;

// One row of the edit table. In the put-back rows the request is 0, the value the test sets before
// the call, and the stored value is the one the field started with.
struct LiveChartEditCase {
    Col column;
    const char* text;
    LayerCellEdit outcome;
    int request;   // sent when taken
    double stored; // the field afterwards
};

TEST(LayerPopUpEntries, LiveChartEditsKeepOnlyValuesInRange)
{
    // Borders are typed in percent and kept as fractions, so "40.1" becomes 0.401 while "41" is
    // refused; the other four fields are kept as typed. A border beeps for a number out of range
    // or for text that is no number, but not for an empty cell. Zero is taken for the top but
    // refused for the height. "1e400" overflows a double, and "5x" shows that a number with
    // trailing characters is not taken in part.
    const LiveChartEditCase cases[] = {
        {Col::BorderX, "0.5", LayerCellEdit::Taken, 10, 0.005},
        {Col::BorderY, "40.1", LayerCellEdit::Taken, 11, 0.401},
        {Col::BorderX, "41", LayerCellEdit::PutBackWithBeep, 0, 0.1},
        {Col::BorderX, "-1", LayerCellEdit::PutBackWithBeep, 0, 0.1},
        {Col::BorderX, "abc", LayerCellEdit::PutBackWithBeep, 0, 0.1},
        {Col::BorderX, "", LayerCellEdit::PutBack, 0, 0.1},
        {Col::Top, "0", LayerCellEdit::Taken, 12, 0},
        {Col::Top, "-0.5", LayerCellEdit::PutBack, 0, 3},
        {Col::Left, "2.5", LayerCellEdit::Taken, 15, 2.5},
        {Col::Height, "0", LayerCellEdit::PutBack, 0, 3},
        {Col::Height, "4", LayerCellEdit::Taken, 14, 4},
        {Col::Width, "1e400", LayerCellEdit::PutBack, 0, 3},
        {Col::Width, "5x", LayerCellEdit::PutBack, 0, 3},
        {Col::Width, "", LayerCellEdit::PutBack, 0, 3},
    };
    for (const auto& c : cases) {
        // A new entry for each case keeps one taken edit from becoming the next case's old value.
        // The 3 and 0.1 set here are what the put-back rows expect to find again.
        LiveChartLayerEntry entry;
        entry.top = entry.left = entry.height = entry.width = 3;
        entry.borderX = entry.borderY = 0.1;
        int request = 0;
        EXPECT_EQ(TakeLiveChartCellEdit(entry, c.column, c.text, &request), c.outcome) << c.text;
        EXPECT_EQ(request, c.request) << c.text;
        // Width is the fall-through, so a row added for a further column needs its own branch
        // here, or it would be checked against the width.
        const double field = c.column == Col::BorderX ? entry.borderX
                             : c.column == Col::BorderY ? entry.borderY
                             : c.column == Col::Top     ? entry.top
                             : c.column == Col::Left    ? entry.left
                             : c.column == Col::Height  ? entry.height
                                                        : entry.width;
        EXPECT_DOUBLE_EQ(field, c.stored) << c.text;
    }
}

TEST(LayerPopUpEntries, ChartNamesLoseTheLeadingMark)
{
    // The mark is the bullet, three bytes in UTF-8. It goes only from the front, together with a
    // space after it, and a name with nothing left becomes "Untitled". A bullet inside the name
    // stays.
    const std::pair<std::string, std::string> cases[] = {
        {"\xE2\x80\xA2 Pressure", "Pressure"},
        {"\xE2\x80\xA2Pressure", "Pressure"},
        {"\xE2\x80\xA2", "Untitled"},
        {"\xE2\x80\xA2 ", "Untitled"},
        {"", "Untitled"},
        {"A \xE2\x80\xA2 B", "A \xE2\x80\xA2 B"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(LiveChartNameFromEdit(typed), kept) << typed;
    // Cut at 256 bytes, never inside a character.
    const std::string longName = std::string(255, 'a') + "\xC3\xA9" + "zz";
    // The two-byte character fills bytes 256 and 257. Cutting at 256 would keep only its first
    // half, so the whole character goes and 255 bytes remain.
    EXPECT_EQ(LiveChartNameFromEdit(longName), std::string(255, 'a'));
    EXPECT_EQ(LiveChartNameFromEdit(std::string(300, 'b')).size(), 256u);
}

TEST(LayerPopUpEntries, CellTextsOfTheThreeLists)
{
    LiveChartLayerEntry chart;
    chart.active = 1;
    chart.top = 1.256;
    chart.borderX = 0.125;
    // The live chart cell takes a zero-based index and shows it plus one: 0 gives "Layer: 1" and 2
    // gives "Layer: 3". The active chart has a bullet and a space in front, an inactive one two
    // spaces, so the names line up.
    EXPECT_EQ(LiveChartLayerCellText(chart, 0, false), "\xE2\x80\xA2 Layer: 1");
    chart.active = 0;
    EXPECT_EQ(LiveChartLayerCellText(chart, 2, true), "  Layer: 3 \xE2\x88\x9E");
    // Positions show two decimals, so 1.256 rounds to 1.26. Borders show as percent with one
    // decimal, so 0.125 gives 12.5.
    EXPECT_EQ(LiveChartValueCellText(chart, Col::Top), "1.26");
    EXPECT_EQ(LiveChartValueCellText(chart, Col::BorderX), "12.5");

    PlotObjectEntry object;
    object.kind = 5;
    object.selected = 1;
    object.width = 2;
    object.resolution = 300;
    // Here the number is shown as passed, 4 as "4:", unlike the zero-based index of the live chart
    // cell.
    EXPECT_EQ(PlotObjectCellText(object, 4, Col::LayerType), "4: Filled Rounded Rectangle");
    EXPECT_EQ(PlotObjectCellText(object, 4, Col::Selected), "Yes");
    EXPECT_EQ(PlotObjectCellText(object, 4, Col::Width), "2.00");
    EXPECT_EQ(PlotObjectCellText(object, 4, Col::Resolution), "300 dpi");
    PlotObjectEntry anchor;
    // Kind -1 is the live chart layer's own row among the page objects. It has a number and a
    // name, but the value cells checked here read "N/A".
    anchor.kind = -1;
    EXPECT_EQ(PlotObjectCellText(anchor, 1, Col::LayerType), "1: The Live Chart Layer");
    EXPECT_EQ(PlotObjectCellText(anchor, 1, Col::Selected), "N/A");
    EXPECT_EQ(PlotObjectCellText(anchor, 1, Col::Top), "N/A");
    EXPECT_EQ(PlotObjectCellText(anchor, 1, Col::Resolution), "N/A");

    TransparencyEntry line;
    line.kind = 0;
    line.line = 0.25;
    line.fill = 0.5;
    // The two extra spaces after the number take the place of the bullet and space that an active
    // live chart shows.
    EXPECT_EQ(TransparencyCellText(line, 2, "", Col::LayerType), "2:   Text Line");
    EXPECT_EQ(TransparencyCellText(line, 2, "", Col::Lines), "25");
    EXPECT_EQ(TransparencyCellText(line, 2, "", Col::AxisFrame), "N/A");
    EXPECT_EQ(TransparencyCellText(line, 2, "", Col::Selected), "No");
    TransparencyEntry live;
    live.kind = -1;
    live.active = 1;
    EXPECT_EQ(TransparencyCellText(live, 1, "Pressure", Col::LayerType), "1: \xE2\x80\xA2 Live Chart (Pressure)");
}

TEST(LayerPopUpEntries, TransparencyEditsOnlyWhereTheObjectHasTheValue)
{
    TransparencyEntry object;
    object.kind = 2;
    object.line = object.fill = 0.1;
    // Both fields hold usable values on purpose, so the refusals below must come from the object's
    // kind and not from a negative value.
    object.axis = object.marker = 0.3; // an object has no axis or marker transparency to edit
    EXPECT_TRUE(TransparencyCellEditable(object, Col::Fills));
    EXPECT_TRUE(TransparencyCellEditable(object, Col::Lines));
    EXPECT_FALSE(TransparencyCellEditable(object, Col::AxisFrame));
    EXPECT_FALSE(TransparencyCellEditable(object, Col::Markers));
    EXPECT_FALSE(TransparencyCellEditable(object, Col::LayerType));
    // The edit refuses by itself and does not count on the caller having asked
    // TransparencyCellEditable first.
    EXPECT_EQ(TakeTransparencyCellEdit(object, Col::AxisFrame, "50"), LayerCellEdit::PutBack);
    EXPECT_DOUBLE_EQ(object.axis, 0.3);

    TransparencyEntry chart;
    chart.kind = -1;
    chart.line = chart.fill = chart.axis = 0.2;
    EXPECT_FALSE(TransparencyCellEditable(chart, Col::Markers)); // -1: not applicable
    EXPECT_TRUE(TransparencyCellEditable(chart, Col::AxisFrame));
    // The range is 0 to 100 percent with both ends included. "N/A" is what a cell without a value
    // shows, and typing it back is refused like other text that is no number.
    const std::pair<const char*, LayerCellEdit> typed[] = {
        {"100", LayerCellEdit::Taken}, {"0", LayerCellEdit::Taken},     {"100.5", LayerCellEdit::PutBack},
        {"-1", LayerCellEdit::PutBack}, {"N/A", LayerCellEdit::PutBack}, {"", LayerCellEdit::PutBack},
    };
    for (const auto& [text, outcome] : typed) {
        // Editing a copy lets each text start from the same axis value of 0.2.
        TransparencyEntry edited = chart;
        EXPECT_EQ(TakeTransparencyCellEdit(edited, Col::AxisFrame, text), outcome) << text;
        if (outcome == LayerCellEdit::PutBack) {
            EXPECT_DOUBLE_EQ(edited.axis, 0.2) << text;
        }
    }
    TransparencyEntry edited = chart;
    TakeTransparencyCellEdit(edited, Col::AxisFrame, "37");
    EXPECT_DOUBLE_EQ(edited.axis, 0.37);
}

} // namespace
