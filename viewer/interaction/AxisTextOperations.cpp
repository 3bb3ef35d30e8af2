// Text commands on the selected axis labels and titles, and the colour theme on the axes of
// two-dimensional charts.
//
// A text change goes, for each side whose label or title flag is set, to that side's axis
// item: on a matrix scatter to every per-variable axis of that side; elsewhere to the
// chart's plot template, or to a full copy of the axes just drawn that becomes the chart's
// new template. The answer is 1 when any axis text is selected (for rotations, any label;
// on a matrix scatter any text), 0 otherwise or when the change could not be applied.
//
// A chart's template is keyed by the chart type (with the palette's first pop-up as sub-id
// for some), or by the names of the X and Y variables with the chart type, by the tables
// the lookup uses (viewer/services/ChartIdSets.h).
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationColourThemes.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "model/view/DataView.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/ChartIdSets.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <functional>
#include <memory>

namespace {

// The flags in the viewer's order, per side: label flag, title flag.
enum AxisTextFlag {
    // The values index window.axisTextSelected, from 0 to 7. Labels hold the even numbers and
    // titles the odd ones, and AnyAxisTextFlag relies on that when it looks at labels alone, so a
    // new order must keep the alternation.
    kLowerXLabels = 0, kLowerXTitle, kUpperXLabels, kUpperXTitle, kLeftYLabels, kLeftYTitle, kRightYLabels,
    kRightYTitle
};

// Ties one axis side to its two flag indexes, so the loops below can go over the sides without
// working out flag numbers themselves.
struct AxisTextSide {
    WhichAxisAreWeGoingToDraw kind;
    int label, title;
};
constexpr AxisTextSide kAxisTextSides[4] = {
    {kLowerXAxis, kLowerXLabels, kLowerXTitle},
    {kUpperXAxis, kUpperXLabels, kUpperXTitle},
    {kLeftYAxis, kLeftYLabels, kLeftYTitle},
    {kRightYAxis, kRightYLabels, kRightYTitle},
};

// Gives null for a kind outside the four sides, and callers test the result before using it. The
// axes pointer itself must not be null, as it is dereferenced at once.
AxisPropertyItem* AxisTextItemOf(AxisProperty* axes, WhichAxisAreWeGoingToDraw kind)
{
    switch (kind) {
    case kLowerXAxis: return axes->GetLowerXAxis();
    case kUpperXAxis: return axes->GetUpperXAxis();
    case kLeftYAxis: return axes->GetLeftYAxis();
    case kRightYAxis: return axes->GetRightYAxis();
    }
    return nullptr;
}

using AxisTextAction = std::function<void(AxisPropertyItem*)>;

// Either action may be empty: the rotations pass nullptr for the title, and a selected title is
// then left as it is. A missing side is skipped without stopping the others.
void ApplyAxisTextActions(AxisProperty* axes, const uint8_t* flags, const AxisTextAction& label,
                          const AxisTextAction& title)
{
    for (const AxisTextSide& side : kAxisTextSides) {
        AxisPropertyItem* item = AxisTextItemOf(axes, side.kind);
        if (!item) continue;
        if (flags[side.label] && label) label(item);
        if (flags[side.title] && title) title(item);
    }
}

// With only flag 1 (the lower X title) set, the answer is true for any text but false with
// labelsOnly, because 1 % 2 is not 0.
bool AnyAxisTextFlag(const uint8_t* flags, bool labelsOnly)
{
    for (int k = 0; k < 8; ++k)
        if (flags[k] && (!labelsOnly || k % 2 == 0)) return true;
    return false;
}

// The six axis colours of a theme (axis, major ticks, minor ticks, title, labels, shadow)
// are its first six slots.
void CopyAxisColour(AxisPropertyItem* to, int colour, RGBColor value)
{
    // The setters receive the address of the by-value parameter, which ends with this call, so
    // they may use it only while they run. Numbers other than 0 to 4 land on the shadow colour;
    // the callers here stay within 0 to 5.
    switch (colour) {
    case 0: to->SetAxisColor(&value); break;
    case 1: to->SetMajorColor(&value); break;
    case 2: to->SetMinorColor(&value); break;
    case 3: to->SetTitleColor(&value); break;
    case 4: to->SetLabelColor(&value); break;
    default: to->SetShadowColor(&value); break;
    }
}

// The numbering must match CopyAxisColour, since the two are used as a pair to carry one colour
// from item to item. The colour starts zeroed, so a getter that writes nothing yields zeros rather
// than garbage.
RGBColor AxisColourOf(AxisPropertyItem* item, int colour)
{
    RGBColor c{};
    switch (colour) {
    case 0: item->GetAxisColor(&c); break;
    case 1: item->GetMajorColor(&c); break;
    case 2: item->GetMinorColor(&c); break;
    case 3: item->GetTitleColor(&c); break;
    case 4: item->GetLabelColor(&c); break;
    default: item->GetShadowColor(&c); break;
    }
    return c;
}

// The order in which the theme's colours go to the sides.
constexpr WhichAxisAreWeGoingToDraw kThemeSideOrder[4] = {kLowerXAxis, kLeftYAxis, kUpperXAxis, kRightYAxis};

} // namespace

int ViewerDrawingLoop::PlotTemplateIsKeyedByChartType(long chartType)
{
    return ChartsWithTemplatesByID().Has(chartType);
}

// The record maker asks this only after the chart type table has said yes, so a sub-id plays no
// part for a type keyed by variable names.
int ViewerDrawingLoop::PlotTemplateIsKeyedBySubID(long chartType)
{
    return ChartsWithTemplateSubIDs().Has(chartType);
}

int ViewerDrawingLoop::PlotTemplateIsKeyedByVariableNames(long chartType)
{
    return ChartsWithTemplatesByVariables().Has(chartType);
}

// The caller owns the record, which has no axes installed by this method yet. The chart type table
// is asked first, so a type present in both tables is keyed by type alone. Null means a failed
// allocation, a refused name record or a type in neither table.
PlotTemplateRecord* ViewerDrawingLoop::MakeAPlotTemplateRecordForTheActiveChart()
{
    const long type = chart.chartType;
    if (PlotTemplateIsKeyedByChartType(type)) {
        auto* record = new (std::nothrow) PlotTemplateRecord(type);
        // The pop-up is read at this moment and becomes part of the key: with the first pop-up at
        // 3 the record gets sub-id 3.
        if (record && PlotTemplateIsKeyedBySubID(type)) record->SetSubID(GetPallettesPopupMenuValue(0));
        return record;
    }
    if (PlotTemplateIsKeyedByVariableNames(type)) {
        BXVirtualDataBase* view = chart.dataView;
        // A negative pick means that no variable is chosen. The name is then null, as it is
        // without a data view, and the constructor answers through ok whether it could build the
        // record.
        const char* x = view && chart.picks[0] >= 0 ? view->GetPointerToVariableName(chart.picks[0]) : nullptr;
        const char* y = view && chart.picks[1] >= 0 ? view->GetPointerToVariableName(chart.picks[1]) : nullptr;
        int ok = 0;
        auto* record = new (std::nothrow) PlotTemplateRecord(x, y, nullptr, nullptr, type, &ok);
        // Because ok starts at 0, a constructor that never sets it counts as a failure, and the
        // record is deleted here rather than handed out half made.
        if (record && !ok) {
            delete record;
            return nullptr;
        }
        return record;
    }
    SendCharMessage("BUG Axisdialog closing for undefined plotID");
    return nullptr;
}

// One text change on every selected axis text of the active chart.
static int ChangeAllSelectedAxisTextItems(ViewerDrawingLoop* v, const AxisTextAction& label,
                                          const AxisTextAction& title, bool rotation)
{
    const uint8_t* flags = v->window.axisTextSelected;
    const bool any = AnyAxisTextFlag(flags, false);
    // A matrix scatter has no template step: its per-variable axis items are changed directly, and
    // this branch returns before the template lookup.
    if (v->chart.chartType == bxTheMatrixScatterID) {
        if (SingleVariableParametersForMatrixScatter* cells = v->chart.matrixScatter) {
            for (const AxisTextSide& side : kAxisTextSides) {
                if (!flags[side.label] && !flags[side.title]) continue;
                const int32_t n = cells->HowmanyItemsOfThisKind(side.kind);
                for (int32_t i = 0; i < n; ++i) {
                    AxisPropertyItem* item = cells->GetPointerToAxisPropertyItemOfThisKindNo(side.kind, i);
                    if (!item) continue;
                    if (flags[side.label] && label) label(item);
                    if (flags[side.title] && title) title(item);
                }
            }
        }
        return any ? 1 : 0;
    }
    if (!v->UsesBinaryAxisClicks()) return 0;
    // The answer is taken from the flags, not from what the setters did. With only a title
    // selected, a rotation gives 0 while a font change gives 1.
    const int result = (rotation ? AnyAxisTextFlag(flags, true) : any) ? 1 : 0;
    // A template that already exists is edited in place, so no new record is made and its
    // ownership does not change.
    if (PlotTemplateRecord* existing = v->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection()) {
        AxisProperty* axes = existing->GetAxisProperty();
        if (!axes) return 0;
        ApplyAxisTextActions(axes, flags, label, title);
        return result;
    }
    if (!v->drawing.currentAxis) return 0;
    // The change is made on the clone, so the axes just drawn keep their old text. Cloning all
    // axes also carries the unselected sides into the new template unchanged.
    std::unique_ptr<AxisProperty> copy(v->drawing.currentAxis->MakeACloneIncludingAllAxises());
    if (!copy) return 0;
    ApplyAxisTextActions(copy.get(), flags, label, title);
    std::unique_ptr<PlotTemplateRecord> record(v->MakeAPlotTemplateRecordForTheActiveChart());
    if (!record) {
        SendCharMessage("BSAAqqq");
        return result;
    }
    // The record takes over the axes here, which is why the unique_ptr gives them up with release.
    record->InstallAxisProperty(copy.release());
    // The record is lent with get and released only after a successful install. When the install
    // fails, the unique_ptr still owns the record and deletes it.
    if (!v->InstallNewPlotTemplateRecord(record.get())) {
        SendCharMessage("BSqqq");
        return result;
    }
    record.release();
    return result;
}

long ViewerInteraction::SetFontForAllSelectedAxisTextItems(short family)
{
    // The buffer is zeroed so that a lookup that finds no name leaves an empty string, which the
    // next test turns into 0 before any axis is touched. The lambdas may capture it by reference
    // because they run before this method returns.
    char name[256] = {};
    GetValidFontFamilyAndNameFromFontFamily(family, name);
    if (!name[0]) return 0;
    return ChangeAllSelectedAxisTextItems(
        this, [&name](AxisPropertyItem* i) { i->SetAxisLabelFont(name); },
        [&name](AxisPropertyItem* i) { i->SetAxisTitleFont(name); }, false);
}

long ViewerInteraction::SetFontSizeForAllSelectedAxisTextItems(int size)
{
    return ChangeAllSelectedAxisTextItems(
        this, [size](AxisPropertyItem* i) { i->SetAxisLabelFontSize(size); },
        [size](AxisPropertyItem* i) { i->SetAxisTitleFontSize(size); }, false);
}

long ViewerInteraction::SetFontStyleForAllSelectedAxisTextItems(BXFontStyle style)
{
    return ChangeAllSelectedAxisTextItems(
        this, [style](AxisPropertyItem* i) { i->SetAxisLabelFontStyle(style); },
        [style](AxisPropertyItem* i) { i->SetAxisTitleFontStyle(style); }, false);
}

// No size is passed: the step is left to the axis item, and labels and titles are changed by
// separate calls.
int ViewerInteraction::IncreaseFontSizeForAllSelectedAxisTextItems()
{
    return ChangeAllSelectedAxisTextItems(
        this, [](AxisPropertyItem* i) { i->IncreaseLabelFontSize(); },
        [](AxisPropertyItem* i) { i->IncreaseTitleFontSize(); }, false);
}

int ViewerInteraction::DecreaseFontSizeForAllSelectedAxisTextItems()
{
    return ChangeAllSelectedAxisTextItems(
        this, [](AxisPropertyItem* i) { i->DecreaseLabelFontSize(); },
        [](AxisPropertyItem* i) { i->DecreaseTitleFontSize(); }, false);
}

// The null title action keeps titles from turning, and the final true makes the answer depend on
// labels alone outside matrix scatters. The other three rotations work the same way.
int ViewerInteraction::RotateLabels45DegCWForAllSelectedAxisTextItems()
{
    return ChangeAllSelectedAxisTextItems(this, [](AxisPropertyItem* i) { i->RotateLabel45DegreesCW(); }, nullptr,
                                          true);
}

int ViewerInteraction::RotateLabels45DegCCWForAllSelectedAxisTextItems()
{
    return ChangeAllSelectedAxisTextItems(this, [](AxisPropertyItem* i) { i->RotateLabel45DegreesCCW(); }, nullptr,
                                          true);
}

int ViewerInteraction::RotateLabels90DegCWForAllSelectedAxisTextItems()
{
    return ChangeAllSelectedAxisTextItems(this, [](AxisPropertyItem* i) { i->RotateLabel90DegreesCW(); }, nullptr,
                                          true);
}

int ViewerInteraction::RotateLabels90DegCCWForAllSelectedAxisTextItems()
{
    return ChangeAllSelectedAxisTextItems(this, [](AxisPropertyItem* i) { i->RotateLabel90DegreesCCW(); }, nullptr,
                                          true);
}

int ViewerInteraction::NudgeAllSelectedAxisTextItems(int dx, int dy)
{
    if (dx == 0 && dy == 0) return 0;
    // With nothing selected the call ends here, before the shared path could look for a template
    // or clone the axes.
    if (!AnyAxisTextFlag(window.axisTextSelected, false)) return 0;
    // The vertical move changes sign on its way to the axis item: dx 3 and dy 5 become offsets 3
    // and -5. Both are narrowed to short, so a move has to fit that range.
    const auto h = static_cast<short>(dx), vShift = static_cast<short>(-dy);
    return ChangeAllSelectedAxisTextItems(
        this, [h, vShift](AxisPropertyItem* i) { i->SetLabelOffsetChange(h, vShift); },
        [h, vShift](AxisPropertyItem* i) { i->SetTitleOffsetChange(h, vShift); }, false);
}

int ViewerDrawingLoop::SetColorForAllSelectedAxisTextItems(RGBColor* colour)
{
    if (!colour || !AnyAxisTextFlag(window.axisTextSelected, false)) return 0;
    // The colour is copied by value, so the actions do not depend on the caller's pointer.
    const RGBColor c = *colour;
    return ChangeAllSelectedAxisTextItems(
        this,
        [c](AxisPropertyItem* i) {
            // The setter wants a pointer to a non-const colour, while a captured value is const
            // inside the lambda. A fresh copy also means that each item starts from the same
            // colour.
            RGBColor copy = c;
            i->SetLabelColor(&copy);
        },
        [c](AxisPropertyItem* i) {
            RGBColor copy = c;
            i->SetTitleColor(&copy);
        },
        false);
}

// ---- the colour theme on the axes

AxisProperty* ViewerDrawingLoop::CreateAxisPropertyFromCurrentButMaskThemeWithDefault()
{
    // Theme -1 means that no theme is set, so there is nothing to mask and the answer is null.
    // Otherwise the caller owns the returned copy.
    if (!drawing.currentAxis || window.colourTheme == -1) return nullptr;
    auto* copy = new (std::nothrow) AxisProperty;
    if (!copy || !copy->CloneFromThis(drawing.currentAxis)) {
        delete copy;
        return nullptr;
    }
    // Without default axes for the window there are no colours to mask with, and the copy goes
    // back with the colours of the current axes.
    if (!factory.binary) return copy;
    for (WhichAxisAreWeGoingToDraw side : kThemeSideOrder) {
        AxisPropertyItem* to = AxisTextItemOf(copy, side);
        AxisPropertyItem* from = AxisTextItemOf(factory.binary, side);
        // One missing side on either set discards the whole copy, unlike the patch below, which
        // merely skips that side.
        if (!to || !from) {
            delete copy;
            return nullptr;
        }
        // All six colours are replaced, whatever switches the theme has on.
        for (int colour = 0; colour < 6; ++colour) CopyAxisColour(to, colour, AxisColourOf(from, colour));
    }
    return copy;
}

void ViewerDrawingLoop::PatchTheBinaryPlotAxisPropertyForTheme()
{
    // The theme list is reached through the application, so its global object must exist. The
    // colours are written straight into the axes of the current drawing, not into a copy.
    if (!drawing.currentAxis || window.colourTheme == -1 || !TheGlobalApplicationClass) return;
    ViewerColorThemeRecord* theme = TheApplicationColourThemes()->GetPointerToColorThemeNo(window.colourTheme);
    if (!theme) return;
    for (WhichAxisAreWeGoingToDraw side : kThemeSideOrder) {
        AxisPropertyItem* item = AxisTextItemOf(drawing.currentAxis, side);
        if (!item) continue;
        // Switch and colour share one index: if only switches[3] is on, the title colour changes
        // and the other five stay.
        for (int colour = 0; colour < 6; ++colour)
            if (theme->switches[colour]) CopyAxisColour(item, colour, theme->colours[colour]);
    }
}

// Takes over the settings of the changed axes as the window's defaults, except for the scale. The
// masking above reads its colours from these same defaults. The changed axes stay with the caller.
void ViewerDrawingLoop::NewPropertiesForWindowAxisPreferences(AxisProperty* changed)
{
    if (!factory.binary || !changed) return;
    for (const AxisTextSide& side : kAxisTextSides) {
        AxisPropertyItem* to = AxisTextItemOf(factory.binary, side.kind);
        AxisPropertyItem* from = AxisTextItemOf(changed, side.kind);
        if (to && from) to->CloneFromThisExceptScale(from);
    }
}
