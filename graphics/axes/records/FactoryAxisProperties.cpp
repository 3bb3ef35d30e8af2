// The application's factory axis settings: one set per chart family, made once at start-up
// and kept for the life of the application object. The preference files overwrite them in
// place, the axis dialogs reset their working copies from the same initialisers.
#include "app/application/ApplicationAxisDefaults.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/TernaryImageCodec.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/text/FontDescription.h"
#include "platform/core/TextConversion.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <strings.h>

namespace {

// The two greys of the chart frames: the outer ring and the major grid lines in grey, the
// net circles and the minor grid lines in light grey.
const RGBColor kFrameGrey = {0x8FFF, 0x8FFF, 0x8FFF};
const RGBColor kFrameLightGrey = {0xDFFF, 0xDFFF, 0xDFFF};

// One axis of a factory axis set.
struct FactoryAxisRow {
    const char* title;
    int penThickness;        // axis line; every tick and grid pen is 1
    int fontSize;            // title and labels
    int titleAndLabelsShown;
    double labelAngle;       // 0: the item's own
    AxisTickType majorTicks;
};

void SetFactoryAxis(AxisPropertyItem* item, const FactoryAxisRow& row, const RGBColor& black)
{
    RGBColor axis = black, major = kFrameGrey, minor = kFrameLightGrey, label = black, title = black;
    char helvetica[] = "Helvetica";
    item->SetAxisTitle(const_cast<char*>(row.title));
    item->SetAxisColor(&axis, &major, &minor, &label, &title);
    item->SetAxisPenThickness(row.penThickness, 1, 1, 1, 1);
    item->SetAxisFonts(helvetica, helvetica);
    item->SetAxisFontStyles(kBXBold, kBXBold);
    item->SetAxisFontSizes(row.fontSize, row.fontSize);
    item->SetAxisTitleAndLableState(row.titleAndLabelsShown, row.titleAndLabelsShown);
    if (row.labelAngle != 0) item->SetAxisLabelFontAngle(row.labelAngle);
    item->SetAxisState(1);
    item->SetAxisTickType(row.majorTicks, kNoTicks);
    item->SetAxisGridType(kNoGrid, kNoGrid);
}

// Builds an axis set into its slot: lower X, upper X, left Y, right Y, in that order. The
// set stays in the slot even when an item cannot be made.
int MakeFactoryAxisSet(AxisProperty** slot, const FactoryAxisRow (&rows)[4], const RGBColor& black)
{
    *slot = new (std::nothrow) AxisProperty;
    if (*slot == nullptr) return 0;
    for (int i = 0; i < 4; ++i) {
        AxisPropertyItem* item = new (std::nothrow) AxisPropertyItem;
        if (item == nullptr) {
            SendCharMessage("Axispropitem NULL");
            return 0;
        }
        switch (i) {
        case 0: (*slot)->InsertLowerXAxis(item); break;
        case 1: (*slot)->InsertUpperXAxis(item); break;
        case 2: (*slot)->InsertLeftYAxis(item); break;
        default: (*slot)->InsertRightYAxis(item); break;
        }
        SetFactoryAxis(item, rows[i], black);
    }
    return 1;
}

const FactoryAxisRow kTwoDimensionalAxes[4] = {
    {"X", 2, 9, 1, 0, kTicksOutward},
    {"X", 2, 9, 0, 0, kNoTicks},
    {"Y", 2, 9, 1, 0, kTicksOutward},
    {"Y", 2, 9, 0, 0, kNoTicks},
};

const FactoryAxisRow kMatrixScatterAxes[4] = {
    {"X", 1, 8, 1, 90, kTicksOutward},
    {"X", 1, 8, 0, 90, kNoTicks},
    {"Y", 1, 8, 1, 0, kTicksOutward},
    {"Y", 1, 8, 0, 0, kNoTicks},
};

template <typename T>
T* NewZeroFilled()
{
    return new (std::nothrow) T();
}

} // namespace

int ApplicationAxisDefaults::CreateFactoryAxisPropertiesHardCoded()
{
    if (TheDefault2DAxisProperty != nullptr) return 0;
    const RGBColor black = TheBlackColor;
    if (!MakeFactoryAxisSet(&TheDefault2DAxisProperty, kTwoDimensionalAxes, black)) return 0;
    if (!MakeFactoryAxisSet(&TheDefaultMatrixScatterAxisProperty, kMatrixScatterAxes, black)) return 0;

    TheDefaultStructuralAxisProperty = NewZeroFilled<StructAxisProperty>();
    TheDefaultPolarAxisProperty = NewZeroFilled<StructAxisProperty>();
    TheDefaultTernaryAxisProperty = NewZeroFilled<TernaryAxisProperty>();
    TheDefaultSpiderAxisProperty = NewZeroFilled<SpiderAxisProperty>();
    TheDefaultThreeDAxisProperty = NewZeroFilled<ThreeDAxisProperty>();
    TheDefaultBarSeriesAxisProperty = NewZeroFilled<BarSeriesAxisProperty>();
    TheDefaultPieAxisProperty = NewZeroFilled<PieAxisLineAndFontProperty>();
    if (!TheDefaultStructuralAxisProperty || !TheDefaultPolarAxisProperty || !TheDefaultTernaryAxisProperty
        || !TheDefaultSpiderAxisProperty || !TheDefaultThreeDAxisProperty || !TheDefaultBarSeriesAxisProperty
        || !TheDefaultPieAxisProperty) {
        SendCharMessage("CreateFactoryAxisPropertiesHardCoded: no memory for the axis records");
        return 0;
    }
    InitializeBarSeriesAxisProperty(TheDefaultBarSeriesAxisProperty);
    InitializeTernaryAxisProperty(TheDefaultTernaryAxisProperty);
    InitializeStructAxisProperty(TheDefaultStructuralAxisProperty);
    InitializeStructAxisPropertyAsPolarAxisProperty(TheDefaultPolarAxisProperty);
    InitializeSpiderAxisProperty(TheDefaultSpiderAxisProperty);
    InitializeThreeDAxisProperty(TheDefaultThreeDAxisProperty);
    InitPieAxisLineAndFontProperty(TheDefaultPieAxisProperty);

    TheDefaultClusterDiagramParameters = new (std::nothrow) ClusterDiagramParameters;
    if (TheDefaultClusterDiagramParameters == nullptr) return 0;
    ClusterDiagramParameters* cluster = TheDefaultClusterDiagramParameters;
    cluster->axes = new (std::nothrow) AxisProperty;
    if (cluster->axes == nullptr || !cluster->axes->CloneFromThis(TheDefault2DAxisProperty)) return 0;
    cluster->axes->GetLeftYAxis()->SetAxisState(0);
    cluster->axes->GetRightYAxis()->SetAxisState(0);
    cluster->axes->GetUpperXAxis()->SetAxisState(0);
    cluster->labelFont = new (std::nothrow) BxFontDescription("Helvetica", kBXPlain, 8, &black);
    if (cluster->labelFont == nullptr) return 0;
    cluster->treeLineWidth = 255;
    cluster->treeLineColour = black;
    return 1;
}

namespace {

// ---- writing only the listed fields
//
// An initialiser writes the factory value of each field its table lists and leaves every
// other byte of the record alone: an axis dialog resets its working copy with it, and the
// chart's own fields (variable names, edit marks) must survive that. A text field takes the
// factory text and its terminator only. The listed fields are runs of the record's fixed
// image; the record goes through its image, takes the factory bytes of those runs and
// comes back.
struct ListedRun {
    uint16_t at;
    uint16_t length;
};

constexpr ListedRun kTernaryListed[] = {{0, 6},     {6, 10},    {262, 10},  {520, 12},  {532, 24}, {556, 2},
                                        {812, 2},   {1068, 2},  {1324, 12}, {1336, 11}, {1364, 12}};
constexpr ListedRun kSpiderListed[] = {{0, 2},     {2, 10},    {260, 4},   {264, 6},   {270, 1},   {272, 6},
                                       {278, 10},  {534, 6},   {790, 10},  {1048, 12}, {1060, 4},  {1064, 16},
                                       {1080, 12}, {1092, 6}};
constexpr ListedRun kStructListed[] = {{0, 36},    {36, 4},    {40, 8},    {48, 5},    {53, 2},    {55, 10},
                                       {311, 10},  {567, 3},   {570, 2},   {826, 2},   {1082, 2},  {1340, 12},
                                       {1352, 10}, {1364, 16}, {1380, 12}, {1392, 6}};
constexpr ListedRun kPolarExtrasListed[] = {{0, 24}, {24, 2}, {28, 24}, {52, 19}, {308, 2}, {564, 2}, {820, 12}};
constexpr ListedRun kBarSeriesListed[] = {{0, 1},     {256, 10},  {512, 10},  {768, 10},  {1024, 10}, {1280, 16},
                                          {1296, 36}, {1332, 24}, {1356, 30}, {1386, 12}, {1400, 56}, {1456, 1},
                                          {1460, 1},  {1464, 8},  {1472, 3},  {1475, 2},  {1491, 2},  {1507, 9},
                                          {1516, 4},  {1644, 6},  {1652, 8},  {1660, 2}};
constexpr ListedRun kThreeDListed[] = {
    {0, 4},      {22, 1},     {23, 10},    {279, 10},   {536, 8},    {548, 8},    {560, 8},   {572, 8},
    {580, 9},    {836, 7},    {1092, 7},   {1348, 12},  {2128, 12},  {2140, 4},   {2178, 3},  {2184, 169},
    {2353, 8},   {3140, 8},   {3924, 8},   {2364, 4},   {2368, 4},   {2624, 2},   {2880, 2},  {3136, 4},
    {3148, 4},   {3152, 4},   {3408, 2},   {3664, 2},   {3920, 4},   {3932, 4},   {3936, 4},  {4192, 2},
    {4448, 2},   {4704, 4}};

template <size_t Size, typename Record, size_t Runs>
void WriteListedFields(Record* record, const Record& factory, const ListedRun (&runs)[Runs],
                       int (*encode)(const Record*, uint8_t*, size_t),
                       int (*decode)(const uint8_t*, size_t, Record*))
{
    if (!record) return;
    uint8_t* image = new (std::nothrow) uint8_t[2 * Size];
    if (!image || !encode(record, image, Size) || !encode(&factory, image + Size, Size)) {
        // Without the images the record still gets every listed value, as the factory record.
        delete[] image;
        SendCharMessage("Factory axis values: no image, the whole record was reset");
        *record = factory;
        return;
    }
    for (const ListedRun& run : runs)
        if (static_cast<size_t>(run.at) + run.length <= Size)
            std::memcpy(image + run.at, image + Size + run.at, run.length);
    Record merged = *record;
    if (decode(image, Size, &merged)) *record = merged;
    else *record = factory;
    delete[] image;
}

}  // namespace

void ApplicationAxisDefaults::InitializeSpiderAxisProperty(SpiderAxisProperty* record)
{
    SpiderAxisProperty factory;
    SetSpiderAxisPropertyFactoryValues(&factory, TheBlackColor);
    WriteListedFields<kSpiderAxisPropertyImageSize>(record, factory, kSpiderListed, EncodeSpiderAxisPropertyImage,
                          DecodeSpiderAxisPropertyImage);
}

void ApplicationAxisDefaults::InitializeThreeDAxisProperty(ThreeDAxisProperty* record)
{
    ThreeDAxisProperty factory;
    SetThreeDAxisPropertyFactoryValues(&factory, TheBlackColor);
    WriteListedFields<kThreeDAxisPropertyImageSize>(record, factory, kThreeDListed, EncodeThreeDAxisPropertyImage,
                          DecodeThreeDAxisPropertyImage);
}

void ApplicationAxisDefaults::InitializeBarSeriesAxisProperty(BarSeriesAxisProperty* record)
{
    BarSeriesAxisProperty factory;
    SetBarSeriesAxisPropertyFactoryValues(&factory, TheBlackColor);
    WriteListedFields<kBarSeriesAxisPropertyImageSize>(record, factory, kBarSeriesListed, EncodeBarSeriesAxisPropertyImage,
                          DecodeBarSeriesAxisPropertyImage);
}

void ApplicationAxisDefaults::InitializeTernaryAxisProperty(TernaryAxisProperty* record)
{
    TernaryAxisProperty factory;
    SetTernaryAxisPropertyFactoryValues(&factory, TheBlackColor, kFrameLightGrey);
    WriteListedFields<kTernaryAxisPropertyImageSize>(record, factory, kTernaryListed, EncodeTernaryAxisPropertyImage,
                          DecodeTernaryAxisPropertyImage);
}

void ApplicationAxisDefaults::InitializeStructAxisProperty(StructAxisProperty* record)
{
    StructAxisProperty factory;
    SetStructAxisPropertyFactoryValues(&factory, TheBlackColor, kFrameGrey, kFrameLightGrey);
    WriteListedFields<kStructAxisPropertyImageSize>(record, factory, kStructListed, EncodeStructAxisPropertyImage,
                          DecodeStructAxisPropertyImage);
}

void ApplicationAxisDefaults::InitializeStructAxisPropertyAsPolarAxisProperty(StructAxisProperty* record)
{
    // A polar chart's frame starts out like a structural chart's.
    InitializeStructAxisProperty(record);
}

void ApplicationAxisDefaults::InitializeStructAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* record)
{
    using Extras = StructAxisPropertyExtraStuffWhenUsedForPolar;
    Extras factory;
    SetStructAxisPropertyExtrasFactoryValues(&factory);
    WriteListedFields<kStructAxisPropertyExtrasImageSize>(record, factory, kPolarExtrasListed, EncodeStructAxisPropertyExtrasImage,
                          DecodeStructAxisPropertyExtrasImage);
}

namespace {

// One axis of a three-dimensional record: where its range, step, data extent, variable
// name and edited flag live.
struct ThreeDAxisFields {
    double* minimum;
    double* maximum;
    double* start;
    double* stop;
    double* step;
    double* dataMinimum;
    double* dataMaximum;
    char* name;
    uint8_t* edited;
};

} // namespace

int ApplicationAxisDefaults::CheckThreeDAxisParametersAndPolulateIfRequired(
    ThreeDAxisProperty* r, double xMin, double yMin, double zMin, double xMax, double yMax, double zMax, double xStep,
    double yStep, double zStep, double xDataMin, double yDataMin, double zDataMin, double xDataMax, double yDataMax,
    double zDataMax, char* xName, char* yName, char* zName, int mode)
{
    if (r == nullptr) return 0;
    const ThreeDAxisFields axes[3] = {
        {&r->xMinimum, &r->xMaximum, &r->xStart, &r->xStop, &r->xStep, &r->xDataMinimum, &r->xDataMaximum,
         r->variableName[0], &r->edited[0]},
        {&r->yMinimum, &r->yMaximum, &r->yStart, &r->yStop, &r->yStep, &r->yDataMinimum, &r->yDataMaximum,
         r->variableName[1], &r->edited[1]},
        {&r->zMinimum, &r->zMaximum, &r->zStart, &r->zStop, &r->zStep, &r->zDataMinimum, &r->zDataMaximum,
         r->variableName[2], &r->edited[2]},
    };
    const double minimum[3] = {xMin, yMin, zMin};
    const double maximum[3] = {xMax, yMax, zMax};
    const double step[3] = {xStep, yStep, zStep};
    const double dataMinimum[3] = {xDataMin, yDataMin, zDataMin};
    const double dataMaximum[3] = {xDataMax, yDataMax, zDataMax};
    const char* names[3] = {xName ? xName : "", yName ? yName : "", zName ? zName : ""};

    int filled = 0;
    for (int a = 0; a < 3; ++a) {
        const ThreeDAxisFields& f = axes[a];
        *f.dataMinimum = dataMinimum[a];
        *f.dataMaximum = dataMaximum[a];
        f.name[255] = 0;
        // The field keeps a long name cut, so the given name is compared as it would be
        // kept: compared whole, a name of 256 bytes or more never matched its own stored
        // form and every drawing filled the axis again over the user's ranges.
        const size_t kept = UTF8CutLength(names[a], 255);
        const bool sameName = std::strlen(f.name) == kept && ::strncasecmp(f.name, names[a], kept) == 0;
        const bool refresh = mode == 1 || !sameName || *f.minimum > dataMinimum[a]
                             || dataMaximum[a] > *f.maximum
                             || 0.02 * (dataMaximum[a] - dataMinimum[a]) > *f.step;
        if (!refresh) continue;
        *f.minimum = *f.start = minimum[a];
        *f.maximum = *f.stop = maximum[a];
        *f.step = step[a];
        axis_image::PutFixedText(f.name, names[a], 256);
        *f.edited = 0;
        ++filled;
    }
    return filled;
}

void ApplicationAxisDefaults::DisposeFactoryAxisProperties()
{
    delete TheDefault2DAxisProperty;
    TheDefault2DAxisProperty = nullptr;
    delete TheDefaultMatrixScatterAxisProperty;
    TheDefaultMatrixScatterAxisProperty = nullptr;
    delete TheDefaultStructuralAxisProperty;
    TheDefaultStructuralAxisProperty = nullptr;
    delete TheDefaultPolarAxisProperty;
    TheDefaultPolarAxisProperty = nullptr;
    delete TheDefaultTernaryAxisProperty;
    TheDefaultTernaryAxisProperty = nullptr;
    delete TheDefaultClusterDiagramParameters;
    TheDefaultClusterDiagramParameters = nullptr;
    delete TheDefaultSpiderAxisProperty;
    TheDefaultSpiderAxisProperty = nullptr;
    delete TheDefaultThreeDAxisProperty;
    TheDefaultThreeDAxisProperty = nullptr;
    delete TheDefaultBarSeriesAxisProperty;
    TheDefaultBarSeriesAxisProperty = nullptr;
    delete TheDefaultPieAxisProperty;
    TheDefaultPieAxisProperty = nullptr;
}
