// Colour themes while a chart draws: the theme's colours stand in for chosen colours of the
// loaded chart's legends and special axis records, and four theme colours become overrides
// of regression lines, confidence bands and error bars. The patch keeps the colours it
// replaces and the undo puts them back, so the stored chart never holds a theme's colours.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationColourThemes.h"
#include "app/application/HeadlessApplication.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

struct Replacement {
    int slot;
    RGBColor* colour;
};

// The patched colours in the order they are replaced; the spider's second title colour only
// for the two charts that have one.
std::vector<Replacement> TheThemedColours(ViewerDrawingLoop* v)
{
    TheViewersSwapSpace& c = v->chart;
    StructAxisProperty* structural[2] = {&c.structuralAxis, &c.polarAxis};
    std::vector<Replacement> r = {
        {6, &c.standardLegend.textColour},       {7, &c.standardLegend.frameColour},
        {6, &c.bubbleLegend.labelColour},        {7, &c.bubbleLegend.frameColour},
        {6, &c.colorLegend.labelColour},         {7, &c.colorLegend.frameColour},
        {8, &c.colorLegend.swatchOutlineColour}, {6, &c.colorLegend.titleColour},
        {6, &c.vectorLegend.textColour},         {7, &c.vectorLegend.frameColour},
        {0, &c.ternaryAxis.frameColour},         {1, &c.ternaryAxis.gridColour},
        {3, &c.ternaryAxis.axisNameColour},      {4, &c.ternaryAxis.percentLabelColour},
    };
    for (StructAxisProperty* s : structural) {
        r.push_back({0, &s->circleColour});
        r.push_back({0, &s->outerRingColour});
        r.push_back({1, &s->smallCircleColour});
        r.push_back({1, &s->greatCircleColour});
        r.push_back({3, &s->titleColour});
        r.push_back({4, &s->annotationColour});
    }
    r.push_back({0, &c.spiderAxis.axisColour});
    r.push_back({3, &c.spiderAxis.nameColour});
    if (c.chartType == bx_MultiComparisonFreescale_TimeSeries ||
        c.chartType == bx_MultiComparisonIndependentFreescale_TimeSeries)
        r.push_back({3, &c.spiderAxis.backdropColour});
    r.push_back({4, &c.spiderAxis.scaleColour});
    r.push_back({0, &c.threeDAxis.axisLineColour});
    r.push_back({3, &c.threeDAxis.titleColour});
    r.push_back({4, &c.threeDAxis.labelColour});
    BarSeriesAxisProperty& bars = v->mirrors.barSeriesAxis;
    for (RGBColor* axis : {&bars.categoryAxisColour, &bars.categoryTickColour, &bars.valueAxisColour,
                           &bars.valueTickColour})
        r.push_back({0, axis});
    r.push_back({3, &bars.categoryTitleColour});
    r.push_back({3, &bars.seriesNameColour});
    r.push_back({4, &bars.categoryLabelColour});
    r.push_back({4, &bars.valueLabelColour});
    return r;
}

ViewerColorThemeRecord* TheTheme(ViewerDrawingLoop* v)
{
    if (v->window.colourTheme == -1 || !TheGlobalApplicationClass) return nullptr;
    return TheApplicationColourThemes()->GetPointerToColorThemeNo(v->window.colourTheme);
}

} // namespace

void ViewerDrawingLoop::PatchLegendsAndSpecialAxisStuffForColorThemes()
{
    for (ThemeOverride& o : themeOverrides) o.on = 0;
    themeSaved.clear();
    ViewerColorThemeRecord* theme = TheTheme(this);
    if (!theme) return;
    for (int k = 0; k < kThemeOverrideCount; ++k)
        if (theme->switches[16 + k]) {
            themeOverrides[k].colour = theme->colours[16 + k];
            themeOverrides[k].on = 1;
        }
    for (const Replacement& r : TheThemedColours(this))
        if (theme->switches[r.slot]) {
            themeSaved.push_back(*r.colour);
            *r.colour = theme->colours[r.slot];
        }
}

void ViewerDrawingLoop::UnPatchLegendsAndSpecialAxisStuffForColorThemes()
{
    for (ThemeOverride& o : themeOverrides) o.on = 0;
    ViewerColorThemeRecord* theme = TheTheme(this);
    if (!theme) {
        themeSaved.clear();
        return;
    }
    size_t next = 0;
    for (const Replacement& r : TheThemedColours(this))
        if (theme->switches[r.slot] && next < themeSaved.size()) *r.colour = themeSaved[next++];
    themeSaved.clear();
}
