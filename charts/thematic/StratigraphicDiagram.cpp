// The stratigraphic column diagram (chart 19): the designer's columns side by side across
// the pane against one depth axis, the chart's Y variable, which grows downwards. Stages of
// a drawing, in order:
// 1. resolve: every column definition is bound to its data-view variable by name (members
//    of a group by their own names), numeric ones renumbered to their array index;
// 2. build: the listed numeric variables and the depth last, rows without a depth dropped;
// 3. lay out: one unit is 10 world units across; the depth span with its gap and header;
// 4. per column: the value scale and its checks (a column whose data do not fit draws its
//    "Error: " message instead), then the column's primitive;
// 5. the halos of selected rows and the labels at the hit points.
// A print, picture or PDF drawing follows the output rules: a scratch hit list, no pane
// message and no axis-hit rectangle, so clicks after a print still meet the screen's.
#include "charts/thematic/StratigraphicDiagram.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"
#include "graphics/text/FontDescription.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/fit/Interpolation.h"
#include "prefs/themes/ColorThemes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace stratigraphic_diagram {

using Column = StratigraphicDiagramColumnDescription;

// The application's fixed highlight colour, which marks the column chosen in the designer.
constexpr RGBColor kHighlight{0xD709, 0x7FFF, 0x7FFF};
constexpr RGBColor kBlack{0, 0, 0};
// The theme's slots that recolour a column: lines and frames, titles, scale and text fonts.
constexpr int kThemeLineSlot = 0, kThemeTitleSlot = 3, kThemeTextSlot = 4;

Column* ColumnAt(SearchableBxNamedObjectList* list, int32_t i)
{
    return list ? static_cast<Column*>(list->GetPointerToDataAbsolutePos(i)) : nullptr;
}

bool HasName(const char* name) { return name && *name; }

// Font names are fixed 256-byte fields that a damaged file may leave unterminated.
void TerminateTheFontNames(Column* c)
{
    c->titleFont[sizeof c->titleFont - 1] = 0;
    c->axisFont[sizeof c->axisFont - 1] = 0;
    c->textColumnFont[sizeof c->textColumnFont - 1] = 0;
}

// A definition the resolution passes over still reaches the drawing, which must not read
// an index a file or an earlier drawing left in it (nor its members').
void LeaveUnresolved(Column* c)
{
    c->dataIndex = -1;
    if (SearchableBxNamedObjectList* members = c->members)
        for (int32_t j = 0; j < members->Howmany(); ++j)
            if (Column* m = ColumnAt(members, j)) m->dataIndex = -1;
}

// The value scale of a curve or bar column: what the primitives are handed, and the
// clauses of its message when the data do not fit.
struct ValueScale {
    double axisMin = 0, axisMax = 0, step = 0, scale = 0;
    std::string clauses;
};

ValueScale TheValueScale(const Column& c, double vmin, double vmax, double roundedMin, double roundedMax,
                         double roundedStep)
{
    ValueScale s;
    const double across = 10.0 * c.columnWidth;
    auto clause = [&](const char* first, const char* later) { s.clauses += s.clauses.empty() ? first : later; };
    switch (c.scaleType) {
    case 0:
        s = {0, across, -1, 1, {}};
        if (vmin < 0) clause("The variable contain negative values", "");
        if (vmax > 100) clause("The variable contain values > 100", " and values > 100");
        break;
    case 1:
        // The curve draws a fraction scale without reading the maximum; the percent one is
        // handed, so fractions and percentages share one scale.
        s = {0, across, -2, 100, {}};
        if (vmin < 0) clause("The variable contain negative values", "");
        if (vmax > 1) clause("The variable contain values > 1.0", " and values > 1.0");
        break;
    case 2: {
        const double range = roundedMax - roundedMin;
        s = {roundedMin, roundedMax, roundedStep, range > 0 ? across / range : 0, {}};
        break;
    }
    case 3: {
        s = {c.fixedMinimum, c.fixedMaximum, c.fixedStep, 0, {}};
        if (c.fixedMinimum > vmin) clause("The variable contain values < Fixed Minvalue", "");
        if (vmax > c.fixedMaximum) clause("The variable contain values > Fixed Maxvalue", " and values > Fixed Maxvalue");
        if (0.01 * (c.fixedMaximum - c.fixedMinimum) > c.fixedStep)
            clause("The Stepvalue is not reasonable", " and the stepvalue is not reasonable");
        const double range = c.fixedMaximum - c.fixedMinimum;
        if (s.clauses.empty()) s.scale = range > 0 ? across / range : 0;
        break;
    }
    default: break;
    }
    return s;
}

// The message that stands in a column whose data do not fit its scale: in the port's
// current colour, turned upwards at the column's centre.
void DrawTheColumnsMessage(GraphicsPort* port, const std::string& clauses, double centre, double y)
{
    const std::string message = "Error: " + clauses;
    port->SetTextSize(12);
    port->SetTextRotationAngle(90);
    port->Direct_Moveto(centre, y);
    port->DrawCharStr(message.c_str());
    port->SetTextRotationAngle(0);
}

}  // namespace stratigraphic_diagram

double GetTheTotalNumberOfUnitsInStratigraphicDiagram(const TheViewersSwapSpace& chart)
{
    using namespace stratigraphic_diagram;
    SearchableBxNamedObjectList* columns = chart.stratigraphicColumns;
    if (!columns) return 0;
    const int32_t n = columns->Howmany();
    double total = 0;
    for (int32_t i = 0; i < n; ++i) {
        const Column* c = ColumnAt(columns, i);
        if (!c) continue;
        total += c->columnWidth;
        if (i < n - 1) total += c->columnSpacing;
    }
    return total;
}

long* BuildALongListWithIndexOfAllReferencedVariablesPlusOne(TheViewersSwapSpace& chart, long* numericCount,
                                                             long* textCount)
{
    using namespace stratigraphic_diagram;
    *numericCount = *textCount = 0;
    BXVirtualDataBase* view = chart.dataView;
    SearchableBxNamedObjectList* names = view ? view->GetVariableList() : nullptr;
    SearchableBxNamedObjectList* columns = chart.stratigraphicColumns;
    if (!names || !columns) return nullptr;
    auto fail = [&]() -> long* {
        *numericCount = *textCount = 0;
        return nullptr;
    };
    // The listed definitions in column order; their variable index is the data-view
    // position until the renumbering at the end.
    std::vector<Column*> listed;
    long texts = 0;
    for (int32_t i = 0; i < columns->Howmany(); ++i) {
        Column* c = ColumnAt(columns, i);
        const char* name = columns->GetPointerToTextAbsolutePos(i);
        if (!c) {
            SendCharMessage(("@ strat LL 23 uu " + std::to_string(i)).c_str());
            continue;
        }
        TerminateTheFontNames(c);
        if (!HasName(name)) {
            LeaveUnresolved(c);
            continue;
        }
        if (c->kind > 2) {
            SearchableBxNamedObjectList* members = c->members;
            if (!members) continue;
            if (c->kind != 3 && c->kind != 4 && c->kind != 5) SendCharMessage("@ mm88ttr");
            for (int32_t j = 0; j < members->Howmany(); ++j) {
                Column* m = ColumnAt(members, j);
                const char* memberName = members->GetPointerToTextAbsolutePos(j);
                if (!m || !HasName(memberName)) {
                    SendCharMessage("@ 89ggg");
                    // The group's primitive still meets it: no stale index into the arrays.
                    if (m) m->dataIndex = -1;
                    continue;
                }
                TerminateTheFontNames(m);
                if (m->kind != 6 && m->kind != 7) {
                    SendCharMessage("@ 99aahy6");
                    return fail();
                }
                if (c->numeric == 0) {
                    SendCharMessage("@ q99aahy6");
                    return fail();
                }
                const int32_t position = names->DoesItExistReturnAbsolutePosBinarySearch(memberName);
                if (position < 0) {
                    SendCharMessage((std::string("@ strat member not found ") + memberName).c_str());
                    m->dataIndex = -1;
                    return fail();
                }
                m->dataIndex = position;
                listed.push_back(m);
            }
            continue;
        }
        const int32_t position = names->DoesItExistReturnAbsolutePosBinarySearch(name);
        if (position < 0) {
            SendCharMessage("@ **asas 0099");
            SendCharMessage(name);
            c->dataIndex = -1;
            return fail();
        }
        c->dataIndex = position;
        if (c->numeric) {
            c->variableType = view->GetVariableMainTypeAsPositionInMenuList(position);
            listed.push_back(c);
        } else if (c->kind == 2) {
            ++texts;
        } else {
            SendCharMessage("Non strattext non-numeric");
            return fail();
        }
    }
    if (listed.empty() && texts == 0) return nullptr;
    long* list = new (std::nothrow) long[listed.size() + 1];
    if (!list) return fail();
    for (size_t k = 0; k < listed.size(); ++k) {
        list[k] = listed[k]->dataIndex;
        listed[k]->dataIndex = static_cast<int32_t>(k);
    }
    list[listed.size()] = -1;   // the depth's place
    *numericCount = static_cast<long>(listed.size());
    *textCount = texts;
    return list;
}

void DrawTheStratigraphyDiagram(ChartContext& context, long depthIndex, long columnCount, DefinedDataArrays* data,
                                GraphicsPort* port, double, long)
{
    using namespace stratigraphic_diagram;
    TheViewersSwapSpace& chart = context.chart;
    ChartServices& services = context.services;
    SearchableBxNamedObjectList* columns = chart.stratigraphicColumns;
    if (!data || !port || !columns) return;
    // A print session draws its pages through the print drawers (its loop serves no other
    // drawing), so the context's output tells a print from the screen.
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    const double total = GetTheTotalNumberOfUnitsInStratigraphicDiagram(chart);
    const long n = data->GetNumberOfDefinedObjects();
    const long variables = data->GetNumberOfDefinedVariables();
    double** arrays = data->GetDefinedDFPArrays();
    double *lo = nullptr, *hi = nullptr, *roundedMin = nullptr, *roundedMax = nullptr, *roundedStep = nullptr;
    if (!(total > 0) || !std::isfinite(total) || n < 2 || !arrays || depthIndex < 0 || depthIndex >= variables ||
        !data->GetActualMinMaxValues(&lo, &hi) || !lo || !hi ||
        !data->GetPolishedMinMaxAndStepValues(&roundedMin, &roundedMax, &roundedStep))
        return;
    columnCount = std::min<long>(columnCount, columns->Howmany());

    // 2. The hit list and the depth order; the axis-hit rectangle is the active chart's on
    // screen, a scratch one otherwise.
    ShortXYVectorWithDataPointer* hits = services.TheChartHitList(n * std::max<long>(columnCount, 1), output);
    std::unique_ptr<int32_t[]> order(new (std::nothrow) int32_t[static_cast<size_t>(n)]);
    if (!hits || !order) {
        if (screen) services.DiscardTheScreenHitList(output);
        else services.ReleaseTheChartHitList(hits);
        return;
    }
    const double* depths = arrays[depthIndex];
    SortDPFVectorIndex(depths, order.get(), static_cast<int32_t>(n));
    Rect scratch{0, 0, 0, 0};
    Rect* axisHit = screen && *context.pass.activeChart ? &context.window.axisHotRects[kColumnGraphAxisRect] : &scratch;
    *axisHit = Rect{0, 0, 0, 0};

    // 3. The depth span, its gap and the header above it.
    double dmin = lo[depthIndex], dmax = hi[depthIndex];
    if (dmin == dmax) {
        if (dmin == 0) {
            dmin = -0.5;
            dmax = 0.5;
        } else {
            dmin -= 0.5;
            dmax += 0.5;
        }
    }
    const double span = dmax - dmin;
    const double slot[4] = {columns->GetDFPValueNo(0), columns->GetDFPValueNo(1), columns->GetDFPValueNo(2),
                            columns->GetDFPValueNo(3)};
    const double gap = span * slot[3] / 100;
    const double header = (dmax - (dmin - gap)) * slot[0] / 100;
    const double top = dmin - gap - header, bottom = dmax;

    // 4. The world: columns across, depth downwards.
    port->BeginDrawing(services.GetWindowPtr(), 1);
    port->SetPortATSUMode(1);
    port->World(0, top, 10 * total, bottom);
    port->AxisOrientation(0, 1);

    // 5. The marker bands above and below the diagram; messages sit just above the foot.
    const double R = bottom - top;
    const double bandAbove = top - 0.0075 * R, bandBelow = bottom + 0.0075 * R;
    const double messageY = bottom - 0.0075 * R;
    ObjectParameters** objects = data->GetTheObjectList();
    int32_t* objectIndex = data->GetDefinedArrayIndex();
    char** arrayNames = data->GetDefinedVariableNames();
    int32_t* positions = data->GetDefinedVariableNameIndicesInVirt();
    BXVirtualDataBase* view = chart.dataView;
    ViewerColorThemeRecord* theme =
        context.window.colourTheme != -1 ? services.GetPointerToColorThemeNo(context.window.colourTheme) : nullptr;
    RGBColMod fill(0, 0, 0), line(0, 0, 0), frame(0, 0, 0);
    auto arrayOf = [&](int32_t index) -> const double* {
        return index >= 0 && index < variables && index != depthIndex ? arrays[index] : nullptr;
    };

    // 6. The columns, left to right.
    double xStart = 0, xEnd = 0;
    for (long i = 0; i < columnCount; ++i) {
        Column* c = ColumnAt(columns, static_cast<int32_t>(i));
        if (!c) continue;
        TerminateTheFontNames(c);
        xEnd += 10.0 * c->columnWidth;
        const double width = 10.0 * c->columnWidth, margin = 10.0 * c->rmd;

        // 6.3 Colours and fonts, the theme's where it marks its slot used.
        RGBColor lineColour = c->lineColour, frameColour = c->frameColour;
        RGBColor titleColour = c->titleColour, axisColour = c->axisColour, textColour = c->textColour;
        int themeFlags[3] = {0, 0, 0};
        RGBColor themeColours[3] = {kBlack, kBlack, kBlack};
        if (theme) {
            const int slots[3] = {kThemeLineSlot, kThemeTitleSlot, kThemeTextSlot};
            for (int k = 0; k < 3; ++k)
                if (theme->switches[slots[k]]) {
                    themeFlags[k] = 1;
                    themeColours[k] = theme->colours[slots[k]];
                }
            if (themeFlags[0]) lineColour = frameColour = themeColours[0];
            if (themeFlags[1]) titleColour = themeColours[1];
            if (themeFlags[2]) axisColour = textColour = themeColours[2];
        }
        fill.ChangeColor(&c->fillColour);
        line.ChangeColor(&lineColour);
        frame.ChangeColor(&frameColour);
        BxFontDescription titleFont(c->titleFont, static_cast<BXFontStyle>(c->titleStyle), c->titleSize, &titleColour);
        BxFontDescription scaleFont(c->axisFont, static_cast<BXFontStyle>(c->axisStyle), c->axisSize, &axisColour);
        BxFontDescription textFont(c->textColumnFont, static_cast<BXFontStyle>(c->textStyle), c->textSize, &textColour);

        // 6.4 The column's pattern.
        std::unique_ptr<PatternMod> pattern;
        if (c->fillPattern >= 0) {
            PatternDepotCoveringAllTypesOfPatterns record{};
            if (GetApplicationPattern(c->fillPattern, &c->fillColour, &record))
                pattern.reset(new (std::nothrow) PatternMod(&record));
        }

        // 6.5 The column chosen in the designer.
        if (c->identifier == chart.stratigraphicSelection) {
            port->FillSquare(xStart, bandAbove, xEnd, top, &kHighlight, nullptr);
            port->FillSquare(xStart, bottom, xEnd, bandBelow, &kHighlight, nullptr);
            port->RGBForeColor(&frameColour);
        }

        // 6.6 The value scale of a curve or bar column and its checks.
        const int option = (c->displayFlags >> 1) & 1;
        const double* values = (c->kind == 0 || c->kind == 1) && c->numeric ? arrayOf(c->dataIndex) : nullptr;
        ValueScale s;
        if (values) {
            const int32_t k = c->dataIndex;
            s = TheValueScale(*c, lo[k], hi[k], roundedMin[k], roundedMax[k], roundedStep[k]);
        }
        if (!s.clauses.empty()) {
            DrawTheColumnsMessage(port, s.clauses, xStart + width / 2, messageY);
        } else {
            // 6.7 The body.
            const char* title = values && arrayNames ? arrayNames[c->dataIndex] : "";
            switch (c->kind) {
            case 0: {
                if (!values) break;
                long merged = 0;
                double** couple =
                    CreateSortedAndOverLapCorrectedVectors(arrays, order.get(), c->dataIndex, depthIndex, n, &merged);
                if (!couple) break;
                double shallowest = couple[1][0], deepest = couple[1][0];
                for (long k = 1; k < merged; ++k) {
                    shallowest = std::min(shallowest, couple[1][k]);
                    deepest = std::max(deepest, couple[1][k]);
                }
                int32_t kept = 0;
                double *curveValues = nullptr, *curveDepths = nullptr;
                const bool drawn = merged > 1 &&
                                   CreateVectorsCompactedWithRespectToUndefinedValues(
                                       couple[0], couple[1], static_cast<int32_t>(merged), &kept, &curveValues,
                                       &curveDepths) &&
                                   kept > 1;
                if (drawn)
                    PgraphTarnoNew(curveValues, curveDepths, kept, shallowest, deepest, c->tenfoldMagnify, c->fillOn,
                                   c->displayFlags & 1, 0, width, xStart, margin, gap, header, title, port, &frame,
                                   &line, &fill, pattern.get(), &titleFont, &scaleFont, c->lineWidth, c->frameWidth,
                                   slot[1], slot[2], s.axisMin, s.axisMax, s.step, s.scale, option);
                delete[] curveValues;
                delete[] curveDepths;
                delete[] couple[0];
                delete[] couple[1];
                delete[] couple;
                if (drawn)
                    PAddSelectionPointsForCurveAndHistoTarno(values, depths, n, order.get(), width, xStart, margin, port,
                                                             s.axisMin, s.axisMax, s.step, s.scale, hits, objects,
                                                             objectIndex);
                break;
            }
            case 1:
                if (!values) break;
                PHistoTarno(values, depths, n, order.get(), c->tenfoldMagnify, c->fillOn, width, xStart, margin,
                            c->barWidth, gap, header, title, port, &frame, &line, &fill, pattern.get(), &titleFont,
                            &scaleFont, c->lineWidth, c->frameWidth, slot[1], slot[2], s.axisMin, s.axisMax, s.step,
                            s.scale, option);
                PAddSelectionPointsForCurveAndHistoTarno(values, depths, n, order.get(), width, xStart, margin, port,
                                                         s.axisMin, s.axisMax, s.step, s.scale, hits, objects,
                                                         objectIndex);
                break;
            case 2: {
                const double* numbers = nullptr;
                std::vector<const char*> texts;
                const char* columnTitle = "";
                long position = -1;
                if (c->numeric) {
                    numbers = arrayOf(c->dataIndex);
                    if (!numbers) break;
                    columnTitle = arrayNames ? arrayNames[c->dataIndex] : "";
                    position = positions ? positions[c->dataIndex] : -1;
                } else {
                    if (!view || c->dataIndex < 0 || c->dataIndex >= view->GetTheNumberOfVariables()) break;
                    texts.resize(static_cast<size_t>(n));
                    for (long r = 0; r < n; ++r) {
                        const char* t = view->GetPointerToTextValue(objectIndex ? objectIndex[r] : r, c->dataIndex);
                        texts[static_cast<size_t>(r)] = t ? t : "";
                    }
                    columnTitle = view->GetPointerToVariableName(c->dataIndex);
                    if (!columnTitle) columnTitle = "";
                }
                int dateSelector = 0;
                char* customFormat = nullptr;
                if (numbers && view && position >= 0)
                    if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(position)) {
                        dateSelector = d->GetExtendedDateTimeFormatState();
                        customFormat = d->GetPointerToExtendedDateCustomFormatString();
                    }
                VariableFormatRec format{};
                SetNumericFormatForVariableFormatRec(&format, c->numberFormat);
                format.decimals = c->decimals;
                format.kind = c->variableType;
                DoTextColumn(numbers, depths, numbers ? nullptr : texts.data(), n, order.get(), width, xStart, gap,
                             header, columnTitle, port, &titleFont, &textFont, slot[1], slot[2], c->variableType,
                             c->lineWidth, c->frameWidth, &frame, &line, c->autoInserted, &c->fixedMinimum,
                             &c->fixedMaximum, &c->fixedStep, axisHit, &format, option, dateSelector, customFormat);
                break;
            }
            case 3:
                if (c->members && c->members->Howmany() > 0)
                    MultiCurvesGraphTarno(arrays, static_cast<int>(depthIndex), n, order.get(), xStart, gap, header, c,
                                          port, slot[1], slot[2], hits, objects, objectIndex, c->lineWidth,
                                          c->frameWidth, &frameColour, &lineColour, option, themeFlags, themeColours,
                                          static_cast<int>(variables));
                break;
            case 4:
            case 5: {
                SearchableBxNamedObjectList* members = c->members;
                if (!members || members->Howmany() < 1) break;
                std::vector<std::unique_ptr<PatternMod>> owned;
                std::vector<PatternMod*> memberPatterns;
                for (int32_t k = 0; k < members->Howmany(); ++k) {
                    Column* m = ColumnAt(members, k);
                    PatternMod* p = nullptr;
                    PatternDepotCoveringAllTypesOfPatterns record{};
                    if (m && m->fillPattern >= 0 && GetApplicationPattern(m->fillPattern, &m->fillColour, &record)) {
                        owned.emplace_back(new (std::nothrow) PatternMod(&record));
                        p = owned.back().get();
                    }
                    memberPatterns.push_back(p);
                }
                auto draw = c->kind == 4 ? PropGraphTarno : PropGraphTarnoHist;
                draw(arrays, static_cast<int>(depthIndex), n, order.get(), xStart, gap, header, c,
                     memberPatterns.data(), port, slot[1], slot[2], c->lineWidth, c->frameWidth, &frameColour,
                     &lineColour, option, themeFlags, themeColours, static_cast<int>(variables));
                break;
            }
            default: break;   // a member kind at the top level keeps its room
            }
        }

        // 6.8 Advance past the column and its gap.
        if (i == columnCount - 1) {
            xStart = xEnd;
        } else {
            xStart = xEnd + 10.0 * c->columnSpacing;
            xEnd = xStart;
        }
    }

    // 7. Halos around the markers of selected rows.
    const RGBColor selection = services.SeriesSelectionColour();
    port->RGBForeColor(&selection);
    for (int32_t e = 0; e < hits->HowMany(); ++e) {
        int16_t h = 0, v = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &v));
        if (!o || !IsSelected(o)) continue;
        if (SymbolMod* marker = GetMarkerForPort(GetEditableSymbol(o), port)) {
            Rect box{};
            marker->FillInSymbolLocation(h, v, GetEditableSymbolSize(o), &box);
            port->RGBForeColor(&selection);
            port->FrameOval(&box);
        }
    }

    // 8. Labels of the rows whose label is shown.
    char** names = data->GetDefinedObjectNames();
    for (int32_t e = 0; e < hits->HowMany(); ++e) {
        int16_t h = 0, v = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &v));
        const int32_t r = hits->GetDefinedDataIndex(e);
        if (!o || !IsNameToBeDrawn(o)) continue;
        char blank[2] = " ";
        char* text = names && r >= 0 && r < n && names[r] && *names[r] ? names[r] : blank;
        services.DrawObjectLabel(h, v, text, o, port, nullptr);
    }

    // 9. Done.
    port->RGBForeColor(&kBlack);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    services.ReleaseTheChartHitList(hits);
}

namespace stratigraphic_diagram {

// The drawing on screen or for output: the pane tips on screen, the resolution, the data
// and the diagram.
void DrawTheColumnDiagram(ChartContext& c, GraphicsPort* port)
{
    const ChartOutput output = c.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = c.chart.dataView;
    c.services.DiscardTheScreenHitList(output);
    if (!view) return;
    SearchableBxNamedObjectList* columns = c.chart.stratigraphicColumns;
    const int32_t depth = c.chart.picks[1];
    if (depth == -1 || !columns || columns->Howmany() == 0) {
        if (screen)
            c.services.DrawViewerGraphPaneTips(depth == -1 ? PaneInsufficientSelections : PaneNoStratigraphicColumns,
                                               port);
        return;
    }
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    long numeric = 0, texts = 0;
    std::unique_ptr<long[]> list(BuildALongListWithIndexOfAllReferencedVariablesPlusOne(c.chart, &numeric, &texts));
    if (!list || (numeric == 0 && texts == 0)) return;
    list[numeric] = depth;
    std::vector<int32_t> picks(static_cast<size_t>(numeric + 1));
    for (long k = 0; k <= numeric; ++k) picks[static_cast<size_t>(k)] = static_cast<int32_t>(list[k]);
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, picks.data(), numeric + 1, 100, 1, c.chart.nameVariable));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);
    // The diagram takes its magnification from the port, not from the scaling it is handed.
    DrawTheStratigraphyDiagram(c, numeric, columns->Howmany(), data.get(), port, 1.0, texts);
}

}  // namespace stratigraphic_diagram

