// A chart's owner: the default record of a new chart (checked through its image), the
// creation modes and their refusals, opacities, the release of the chart's storage both
// ways, the depot, the plot-template stack and the version-2 extras.
#include "viewer/core/TheViewersSwapSpaceClass.h"

#include "app/registry/tests/RegistryFixture.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/tests/ByteImageDriver.h"
#include "graphics/text/FontDescription.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <cstring>
#include <memory>

namespace {

using namespace image_test;
using registrytest::RegisteredWindow;

// Charts need a registry that knows their sheet, and its Windows menu.
class SwapSpaceOwnerTest : public RegistryTest {
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        if (IsSkipped()) return;
        sheet = Sheet("Survey.qws", 3, 2);
        window = new RecordingWindow(1);
        window->SetWindowTitle("Results");
    }
    void TearDown() override
    {
        if (registeredView) app->UnRegisterVirtualDataBaseUser(window, registeredView);
        delete window;
        RegistryTest::TearDown();
    }
    // A view over the sheet with a pipeline naming it, as a viewer gets one.
    BXVirtualDataBase* NewView()
    {
        auto* view = new BXVirtualDataBase();
        view->SetTheKindOfVirtualDataBase(kBXViewOfUser);
        view->InsertDataSheet(sheet->view->GetDataSheet(0), 0);
        auto* pipeline = new BXPipeline();
        pipeline->AddDataSource(sheet->GetPointerToWindowTitle(), sheet);
        view->InsertPipeline(pipeline);
        return view;
    }
    std::unique_ptr<TheViewersSwapSpaceClass> NewChart(BXVirtualDataBase* view, int mode, int* result)
    {
        *result = mode;
        auto owner = std::make_unique<TheViewersSwapSpaceClass>(window, view, result, nullptr, nullptr);
        if (*result && mode == kSwapSpaceNewChart) registeredView = view;
        return owner;
    }

    RegisteredWindow* sheet = nullptr;
    RecordingWindow* window = nullptr;
    BXVirtualDataBase* registeredView = nullptr;
};

const Codec<TheViewersSwapSpace> kCodec{kViewersSwapSpaceImageSize, EncodeViewersSwapSpaceImage,
                                        DecodeViewersSwapSpaceImage};

TEST_F(SwapSpaceOwnerTest, ANewChartsRecordHoldsItsDefaultsAtTheirOffsets)
{
    for (int preset : {1, 0}) {
        SCOPED_TRACE(preset);
        app->SetShouldWePresetVariableSelections(preset);
        int result = 0;
        auto owner = NewChart(NewView(), kSwapSpaceNewChart, &result);
        ASSERT_EQ(result, 1) << TakeLog();
        TheViewersSwapSpace* r = owner->GetPointerToViewerSwapSpace();
        const int32_t picks = preset ? 0 : -1;
        Table expected = {I32(0x1A044, 255), I32(0x1A048, picks), I32(0x1A04C, preset ? 1 : -1),
                          I32(0x1A050, preset ? 2 : -1), I32(0x1A054, preset ? 3 : -1), Text(0x19FBC, "Untitled"),
                          Text(0x1E230, "Z-Value"), I32(0x19F48, -1), I16(0x19F30, -1), I16(0x19F36, -1),
                          I32(0x1A00C, 65535), I32(0x1A010, 65535), I32(0x1A014, 65535), U8(0x1A02C, {255}),
                          U8(0x1A02D, {1, 1, 1, 1, 1, 1, 1, 1, 1}), I32(0x19F1C, 5), I32(0x19F20, 8), I32(0x19F24, 0),
                          I32(0x19F28, 0), I32(0x19F2C, 5), U8(0x00B00, {0, 1, 2, 3}), U8(0x010FF, {255}),
                          U8(0x1A1A0, {50}), I32(0x1CFE4, 255), I32(0x1CFE8, 1), I32(0x1A40C, -1), I32(0x1A400, 1),
                          I32(0x1A408, 1), I32(0x1A524, 2), I32(0x1A528, -1), I32(0x1A578, -1), I32(0x1A57C, 1),
                          F64(0x1A01C, 0.2), F64(0x1A024, 0.2), F64(0x19290, -1.0), I32(0x1A1A4, 12),
                          Colour(0x1A1AC, {0x8FFF, 0x8FFF, 0x8FFF}), Colour(0x1D004, {0, 0, 65535}),
                          I16(0x1D02E, -1), I32(0x19FFC, 3), I32(0x1A000, 2)};
        const double sliders[12] = {0, 0, 0, 1, 1, 0, 1, 0.5, 1, 1, 1, 0};
        for (int i = 0; i < 12; ++i) expected.push_back(F64(0x19DF4 + 8 * i, sliders[i]));
        ExpectImageHas(kCodec, *r, expected);
        std::vector<uint8_t> image = Encode(kCodec, *r);
        EXPECT_EQ(image[0x1E237], 0);   // zero behind the title
        EXPECT_EQ(image[0x19FC4], 0);
        size_t count = 0;
        const SwapImageField* fields = ViewersSwapSpaceImageFields(&count);
        for (size_t i = 0; i < count; ++i) {
            if (fields[i].kind != SwapFieldKind::Pointer && fields[i].kind != SwapFieldKind::Reserved
                && fields[i].kind != SwapFieldKind::Padding)
                continue;
            for (uint32_t b = 0; b < fields[i].length; ++b)
                ASSERT_EQ(image[fields[i].offset + b], 0) << "offset " << fields[i].offset + b;
        }
        // The plain window's step-7 defaults stay: the second double-axis line set has its
        // colours exchanged and halved, the geochemical spider draws black lines.
        const RGBColor c = app->GetPointerToHistPiePrefColorPalette()[3];
        EXPECT_EQ(r->doubleAxisLine[1].lineColour[3].red, c.blue);
        EXPECT_EQ(r->doubleAxisLine[1].lineColour[3].green, c.green / 2);
        EXPECT_EQ(r->geochemicalSpider.lineColour[3].red, 0);
        EXPECT_EQ(r->spider.lineType[9], 1);
        // The scatter series: markers, no line, the thinnest pen.
        for (const SwapSeriesSet* set : {&r->crossScatter, &r->doubleAxisScatter[0], &r->doubleAxisScatter[1]}) {
            EXPECT_EQ(set->lineType[9], 25);
            EXPECT_EQ(set->lineWidth[9], 255);
            EXPECT_EQ(set->markersShown[9], 1);
        }
        ASSERT_NE(r->paletteMemory[143], nullptr);
        ASSERT_NE(r->originNames, nullptr);
        ASSERT_EQ(r->originNames->Howmany(), 1);
        EXPECT_EQ(r->dataView->GetPipeline()->IsUserPresent(window), 1);
        owner->DeleteNULLAllDynamicStorage(0);   // deletes the chart's own view
        app->UnRegisterVirtualDataBaseUser(window, registeredView);
        registeredView = nullptr;
    }
}

TEST_F(SwapSpaceOwnerTest, CreationModesAndTheirRefusals)
{
    // Mode 1: the view is borrowed; neither pipeline nor registry hear of the chart.
    std::unique_ptr<BXVirtualDataBase> borrowed(NewView());
    int result = 0;
    auto owner = NewChart(borrowed.get(), kSwapSpaceBorrowedView, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(owner->GetPointerToViewerSwapSpace()->ownsDataView, 0);
    EXPECT_EQ(borrowed->GetPipeline()->IsUserPresent(window), 0);
    // keepDataView 0 with a view the chart does not own: the pointer stays.
    owner->DeleteNULLAllDynamicStorage(0);
    EXPECT_EQ(owner->GetPointerToViewerSwapSpace()->dataView, borrowed.get());

    // Mode 0 without a view: nothing is initialised.
    auto empty = NewChart(nullptr, kSwapSpaceNewChart, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(empty->GetPointerToViewerSwapSpace()->chartType, bxHorizontalLineID);

    // A view without worksheet or database fails with its message.
    TakeLog();
    auto* hollow = new BXVirtualDataBase();
    hollow->InsertPipeline(new BXPipeline());
    auto refused = NewChart(hollow, kSwapSpaceNewChart, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(TakeLog().find("view creation NumTables + NumBases) <= 0"), std::string::npos);
    refused->DeleteNULLAllDynamicStorage(0);

    // A view without a pipeline.
    auto* noPipeline = new BXVirtualDataBase();
    noPipeline->InsertDataSheet(sheet->view->GetDataSheet(0), 0);
    auto orphan = NewChart(noPipeline, kSwapSpaceNewChart, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(TakeLog().find("No Pipeline !"), std::string::npos);
    orphan->DeleteNULLAllDynamicStorage(0);
}

TEST_F(SwapSpaceOwnerTest, KeepingTheViewNullsOnlyItsPointer)
{
    std::unique_ptr<BXVirtualDataBase> view(NewView());
    int result = 0;
    auto owner = NewChart(view.get(), kSwapSpaceNewChart, &result);
    ASSERT_EQ(result, 1);
    owner->DeleteNULLAllDynamicStorage(1);
    TheViewersSwapSpace* r = owner->GetPointerToViewerSwapSpace();
    EXPECT_EQ(r->dataView, nullptr);
    EXPECT_EQ(r->paletteMemory[0], nullptr);
    EXPECT_EQ(r->plotTemplates, nullptr);
    EXPECT_EQ(view->GetTheNumberOfObjects(), 3);   // still alive
}

TEST_F(SwapSpaceOwnerTest, OpacitiesOutsideZeroToOneAreIgnored)
{
    int result = kSwapSpaceBorrowedView;
    TheViewersSwapSpaceClass owner(window, nullptr, &result, nullptr, nullptr);
    owner.SetOpaqnessValues(1.5, 0.3, -0.1, 1.0, 0.0);
    float v[5];
    owner.GetOpaqnessValues(&v[0], &v[1], &v[2], &v[3], &v[4]);
    EXPECT_FLOAT_EQ(v[0], 1.0f);
    EXPECT_FLOAT_EQ(v[1], 0.3f);
    EXPECT_FLOAT_EQ(v[2], 1.0f);
    EXPECT_FLOAT_EQ(v[3], 1.0f);
    EXPECT_FLOAT_EQ(v[4], 0.0f);
    owner.DeleteNULLAllDynamicStorage(1);
}

TEST(SwapSpaceDepot, TheLastSixColoursAreLeftAlone)
{
    DepotOf_DFP_longs_colors depot;
    std::memset(&depot, 0x7F, sizeof depot);
    Init_DepotOf_DFP_longs_colors(&depot);
    EXPECT_EQ(depot.longs[255], -1);
    EXPECT_EQ(depot.bytes[0], 0);
    EXPECT_EQ(depot.colours[249].red, 0);
    for (int i = 250; i < 256; ++i) EXPECT_EQ(depot.colours[i].green, 0x7F7F) << i;
}

TEST_F(SwapSpaceOwnerTest, TheFilterNameIsCutToItsField)
{
    int result = kSwapSpaceBorrowedView;
    TheViewersSwapSpaceClass owner(window, nullptr, &result, nullptr, nullptr);
    const std::string longName(300, 'f');
    owner.SetNameOfTheFilterWeSubscribeTo(longName.c_str());
    EXPECT_EQ(std::strlen(owner.GetPointerToTheNameOfTheFilterWeSubscribeTo()), 127u);
    owner.DeleteNULLAllDynamicStorage(1);
}

TEST_F(SwapSpaceOwnerTest, TemplatesOnTheStackAreFreedWithIt)
{
    int result = kSwapSpaceBorrowedView;
    TheViewersSwapSpaceClass owner(window, nullptr, &result, nullptr, nullptr);
    TheViewersSwapSpace* r = owner.GetPointerToViewerSwapSpace();
    for (int i = 0; i < 2; ++i) {
        auto* t = new PlotTemplateRecord;
        t->firstName = strdup("x");
        t->fourthName = strdup("w");
        t->axis = new AxisProperty;
        r->plotTemplates->Push(t);
    }
    owner.DeleteAllPlotTemplateRecordsAndStack();
    EXPECT_EQ(r->plotTemplates, nullptr);
    owner.DeleteAllPlotTemplateRecordsAndStack();   // a second call finds nothing
    owner.DeleteNULLAllDynamicStorage(1);           // the sanitizer sees no leak
}

TEST_F(SwapSpaceOwnerTest, VersionTwoExtrasMoveByPointerAndKeepTheCallersFont)
{
    int result = kSwapSpaceAdopted;   // an adopted chart has no font of its own
    TheViewersSwapSpaceClass a(window, nullptr, &result, nullptr, nullptr);
    a.DeleteNULLAllDynamicStorage(1);

    ViewerColorLegendPropertyExtrasForVersion2 legend{};
    SearchableBxNamedObjectList* groups = nullptr;
    RGBColor backdrop{1, 2, 3};
    long choice = 4;
    BxFontDescription windowFont;
    BxFontDescription* font = &windowFont;
    double qc[4][12] = {};
    double mosaic[4] = {};
    short tables[11][256] = {};
    short* markers[11];
    for (int k = 0; k < 11; ++k) markers[k] = tables[k];
    char text[256] = {};
    SearchableBxNamedObjectList* spider = reinterpret_cast<SearchableBxNamedObjectList*>(&legend);
    long variable = 9;
    a.GetVersion2Extras(&legend, &groups, &backdrop, &choice, &font, qc[0], qc[1], qc[2], qc[3], &mosaic[0],
                        &mosaic[1], &mosaic[2], &mosaic[3], markers, text, &spider, &variable);
    EXPECT_EQ(font, &windowFont);   // the chart has none: the window keeps its own
    EXPECT_EQ(spider, nullptr);     // a chart without an order list hands back null
    EXPECT_EQ(backdrop.red, 65535);
    EXPECT_EQ(backdrop.blue, 0);
    EXPECT_EQ(choice, 15);
    EXPECT_EQ(variable, -1);
    EXPECT_STREQ(text, "Z-Value");
    EXPECT_EQ(tables[10][9], 31);
    EXPECT_EQ(tables[0][10], 0);
    EXPECT_GT(qc[3][11], 1e300);

    // Stored values come back unchanged.
    backdrop = RGBColor{7, 8, 9};
    tables[4][200] = 66;
    a.SetVersion2Extras(&legend, nullptr, &backdrop, 21, nullptr, qc[0], qc[1], qc[2], qc[3], 1, 2, 3, 4, markers,
                        text, nullptr, 2);
    RGBColor back{};
    long backChoice = 0;
    short other[11][256] = {};
    short* otherMarkers[11];
    for (int k = 0; k < 11; ++k) otherMarkers[k] = other[k];
    double m[4] = {};
    a.GetVersion2Extras(nullptr, nullptr, &back, &backChoice, nullptr, nullptr, nullptr, nullptr, nullptr, &m[0], &m[1],
                        &m[2], &m[3], otherMarkers, nullptr, nullptr, nullptr);
    EXPECT_EQ(back.green, 8);
    EXPECT_EQ(backChoice, 21);
    EXPECT_EQ(other[4][200], 66);
    EXPECT_EQ(m[3], 4);
}

} // namespace
