// Each form the check must name, one to a line, and lines it must leave alone.
struct Case {
    const char* what;
    int chartType;
};
const Case kCases[] = {{"scatter", 24}, {"named", bxBinaryScatterID}};

int Forms(TheViewersSwapSpace& chart, long type)
{
    if (chart.chartType == 15) return 1;
    if (7 != chart.chartType) return 2;
    const int32_t t = chart.chartType;
    if (t >= 33 && t <= bxBoxAndWhisker) return 3;
    switch (chart.chartType) {
    case 82: return 4;
    case bxGridder: return 5;
    }
    chart.chartType = 44;
    const int chartType = type > 0 ? 120 : bxDonutNew3D_BS_ID;
    SetChartTypeByID(viewer, 46, 0, 0);
    if (IsOneOf(chart.chartType, {95, bxThematicPolylineChart})) return 6;
    static const ChartIdSet set{{11, 12}};
    EXPECT_EQ(viewer->chart.chartType, 129);
    if (type == 5) return 7;  // a parameter of another name: not read as a chart type
    // chart.chartType == 99 in a comment is no comparison
    const char* text = "chartType == 99";
    return GetCoordinatesForDiaID(104, nullptr, nullptr) + Pick(chart.chartType == bxPieScatterID);
}

void Load(int chartType, int activate);
void LoadBoth() { Load(110, 1); }
