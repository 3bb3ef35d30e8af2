// The Text menu's family, size and style in a viewer. Under a chart tool they go to the
// labels of the selected drawn points; under the page-object tool to the selected page
// objects, axis texts and the selected legends of every chart on the page.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "graphics/markers/SymbolMod.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

namespace {
// One font change: which field, and its value (with the family's name for font records).
struct FontChange {
    // The field comes first so that FontChange c{FontChange::kSize} sets it and leaves the rest at
    // their defaults. Only the value that matches the field is meaningful; a family change needs
    // both family and name.
    enum Field { kFamily, kSize, kStyle } field;
    short family = 0;
    char name[256] = {};
    int size = 0;
    BXFontStyle style{};
};

// The row must not be null; ApplyTheFontChange skips null rows before it calls this.
void ChangeRow(ObjectParameters* r, const FontChange& c)
{
    switch (c.field) {
    case FontChange::kFamily: SetObjectTextFont(r, c.family); break;
    // Rows take the size as 8 bits, a range of 0 to 255, while the legend records keep a full int.
    case FontChange::kSize: SetObjectTextSize(r, static_cast<uint8_t>(c.size)); break;
    case FontChange::kStyle: SetObjectTextStyle(r, static_cast<int32_t>(c.style)); break;
    }
}

// Works on the separate fields of a record, so that legend records of different types can share
// it. One of the three targets is written per call, and the name is bounded by nameSize, the size
// of the caller's array.
void ChangeRecordFont(int32_t* style, int32_t* size, char* name, size_t nameSize, const FontChange& c)
{
    switch (c.field) {
    case FontChange::kFamily: CopyTextWithinSize(name, nameSize, c.name); break;
    case FontChange::kSize: *size = c.size; break;
    case FontChange::kStyle: *style = static_cast<int32_t>(c.style); break;
    }
}

// The legend font is kept twice: as plain fields with the family's number, and in standardLegend
// with the family's name. Both are written together so that they stay in step.
void ChangeFirstLegendFont(TheViewersSwapSpace& r, const FontChange& c)
{
    switch (c.field) {
    case FontChange::kFamily: r.legendFontFamily = c.family; break;
    case FontChange::kSize: r.legendFontSize = c.size; break;
    case FontChange::kStyle: r.legendFontStyle = static_cast<int32_t>(c.style); break;
    }
    ViewerStandardLegendProperty& s = r.standardLegend;
    ChangeRecordFont(&s.textStyle, &s.textSize, s.fontName, sizeof s.fontName, c);
}

// The selected legends of one chart's state; the number changed.
long ChangeTheLegendsOf(TheViewersSwapSpace& r, const FontChange& c)
{
    long count = 0;
    if (r.legendShown[0] && r.legendSelected[0]) {
        ChangeFirstLegendFont(r, c);
        // The bubble record is written only for a bubble scatter chart, whereas the colour
        // legend's record below follows the first legend in every chart type.
        if (r.chartType == bxBubbleScatterID) {
            ViewerBubbleLegendProperty& b = r.bubbleLegend;
            ChangeRecordFont(&b.labelStyle, &b.labelSize, b.labelFont, sizeof b.labelFont, c);
            ChangeRecordFont(&b.titleStyle, &b.titleSize, b.titleFont, sizeof b.titleFont, c);
        }
        ViewerColorLegendProperty& k = r.colorLegend;
        ChangeRecordFont(&k.labelStyle, &k.labelSize, k.labelFont, sizeof k.labelFont, c);
        ChangeRecordFont(&k.titleStyle, &k.titleSize, k.titleFont, sizeof k.titleFont, c);
        ++count;
    }
    // The second legend shares the first one's font fields, so changing either changes both. With
    // both selected the same values are written twice and the count grows by 2.
    if (r.legendShown[1] && r.legendSelected[1]) {
        ChangeFirstLegendFont(r, c);
        ++count;
    }
    if (r.colourBarLegendKind) {
        switch (c.field) {
        case FontChange::kFamily: r.colourBarFontFamily = c.family; break;
        case FontChange::kSize: r.colourBarFontSize = c.size; break;
        case FontChange::kStyle: r.colourBarFontStyle = static_cast<int32_t>(c.style); break;
        }
        ++count;
    }
    return count;
}
}  // namespace

// 1 when the change went anywhere it may go (the style then reaches the inline editor too).
long ViewerInteraction::ApplyTheFontChange(const void* changeRecord, int* stopped)
{
    // The record travels as a void pointer because FontChange is local to this source file;
    // callers must pass the address of a FontChange.
    const FontChange& c = *static_cast<const FontChange*>(changeRecord);
    *stopped = 0;
    const int tool = GetSelectedActionSelButton();
    long count = 0;
    ShortXYVectorWithDataPointer* list = window.hitList;
    // Without a hit list the chart tools fall through to the test for tool 3 and return 0, with
    // stopped still 0.
    if (list && (tool == -1 || tool == 0 || tool == 1)) {
        if (IsAPieWithSliceLabels(chart.chartType)) {
            switch (c.field) {
            case FontChange::kFamily: count = DoFontsForSelectedAndPieLabelOn(c.family); break;
            case FontChange::kSize: count = DoFontSizeForSelectedAndPieLabelOn(c.size); break;
            case FontChange::kStyle: count = DoFontSstyleForSelectedAndPieLabelOn(c.style); break;
            }
            return count;
        }
        // Only an empty point list sets stopped, which also keeps DoFontStyle from passing the
        // style to the inline editor. A list with no selected rows returns 0 without stopping.
        if (list->HowMany() == 0) {
            *stopped = 1;
            return 0;
        }
        // The copy has to be made before the loop, while the rows still hold their old fonts.
        CreateACopyOfTheObjectsExludingFlags();
        void** rows = list->GetPointerArray();
        for (int32_t i = 0; rows && i < list->HowMany(); ++i) {
            auto* r = static_cast<ObjectParameters*>(rows[i]);
            if (!r || !HasObjectBits(r, kObjectSelectedBit)) continue;
            const bool shown = HasObjectBits(r, kObjectNameToBeDrawnBit);
            // Text markers take the family and style even with their label hidden.
            const bool textMarker = c.field != FontChange::kSize && IsThisATextLabelSymbol(GetEditableSymbol(r));
            // A hidden label is passed over unless its symbol is a text marker. A size change
            // never counts as a text marker case, so it reaches shown labels only.
            if (!shown && !textMarker) continue;
            ChangeRow(r, c);
            ++count;
        }
        return count;
    }
    if (tool != 3) return 0;
    // The flag is up for the page-object loop alone and is lowered before the axis texts change. A
    // return added inside the loop would leave it raised.
    SetNewUndoSetFlag(1);
    if (pages.objects)
        for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
            if (!o || !o->IsSelected()) continue;
            switch (c.field) {
            case FontChange::kFamily: o->SetFont(c.family); break;
            case FontChange::kSize: o->SetFontSize(c.size); break;
            case FontChange::kStyle: o->SetFontStyle(c.style); break;
            }
            ++count;
        }
    SetNewUndoSetFlag(0);
    switch (c.field) {
    case FontChange::kFamily: count += SetFontForAllSelectedAxisTextItems(c.family); break;
    case FontChange::kSize: count += SetFontSizeForAllSelectedAxisTextItems(c.size); break;
    case FontChange::kStyle: count += SetFontStyleForAllSelectedAxisTextItems(c.style); break;
    }
    count += ChangeTheLegendsOf(chart, c);
    if (pages.chartList) {
        // The current chart's legends are changed first, then the chart is shuffled out to the
        // list, and the loop skips its index. With three charts and activeChart 1, the loop visits
        // 0 and 2, so no chart is counted twice.
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        const long n = HowmanyViewerLiveChartsInSwapSpace();
        for (long i = 0; i < n; ++i) {
            if (i == pages.activeChart) continue;
            if (TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(i)) count += ChangeTheLegendsOf(*r, c);
        }
    }
    return count;
}

void ViewerInteraction::ReportTheFontChange(long count)
{
    // A change that reached nothing causes no redraw and no message to the application.
    if (count <= 0) return;
    InvalidateDrawingArea();
    activation.lastObjectChange = 3;
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, chart.dataView, 0);
}

void ViewerInteraction::DoFont(short family)
{
    FontChange c{FontChange::kFamily};
    // Font records hold the family's name, the system font's for a family not installed.
    GetValidFontFamilyAndNameFromFontFamily(family, c.name);
    // Rows, page objects and axis texts take this number; the legend records take the name filled
    // in above.
    c.family = family;
    int stopped = 0;
    ReportTheFontChange(ApplyTheFontChange(&c, &stopped));
}

void ViewerInteraction::DoFontSize(int size)
{
    // The size -1 is a request for the dialog, not a size, and must not reach ApplyTheFontChange.
    if (size == -1) {
        OpenTheOtherFontSizeDialog();
        return;
    }
    FontChange c{FontChange::kSize};
    c.size = size;
    int stopped = 0;
    ReportTheFontChange(ApplyTheFontChange(&c, &stopped));
}

void ViewerInteraction::DoFontStyle(BXFontStyle style, int modifiers)
{
    FontChange c{FontChange::kStyle};
    c.style = style;
    int stopped = 0;
    const long count = ApplyTheFontChange(&c, &stopped);
    // The editor gets the style even when the count is 0, provided its window is visible and the
    // change was not stopped. The modifiers matter to the editor alone.
    if (!stopped && inlineTextEditor && inlineTextEditor->GetWindowPtr() &&
        IsWindowVisible(inlineTextEditor->GetWindowPtr()))
        inlineTextEditor->DoFontStyle(style, modifiers);
    ReportTheFontChange(count);
}

int ViewerDrawingLoop::AreThereAnySelectedOtherObjectTextForSizeRotateText(int* line, int* oneLine)
{
    long lines = 0;
    int any = 0;
    if (pages.objects)
        for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
            if (!o || !o->IsSelected() || o->GetState() == 100 || o->IsMemberOfAGroup()) continue;
            if (o->GetState() == 0) {
                ++lines;
                any = 1;
            } else if (o->GetState() == 15) {
                any = 1;
            }
        }
    if (line) *line = lines > 0 ? 1 : 0;
    if (oneLine) *oneLine = lines == 1 ? 1 : 0;
    return any;
}
