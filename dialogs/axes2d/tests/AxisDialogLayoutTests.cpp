// The layout of the two-dimensional axis dialog's resource: on every pane, and on every
// layout of the label-format pane, each shown item lies inside the window at that pane's
// height and no two shown items overlap.
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "dialogs/axes2d/Axis2DPaneTables.h"
#include "dialogs/common/AttributeDialogBase.h"

#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class AxisLayoutProbe : public AttributeDialogBase {
public:
    explicit AxisLayoutProbe(const Axis2DPaneTable& t) : AttributeDialogBase(t.dialogID, nullptr, nullptr, 0)
    {
        if (GetfDialogPtr())
            SetUpPanes(t.buttons, t.panes, t.heights, kAxis2DMarkerItem, t.shownInPlace, t.bottomRow, 12);
    }
    using AttributeDialogBase::ReplacePaneContents;
};

bool AxisLayoutIsMosaic(const Axis2DPaneTable& t) { return t.dialogID == 1602 || t.dialogID == 1622; }

// The mosaic's date and time controls stand inside their group box.
bool AxisLayoutInsideItsBox(const Axis2DPaneTable& t, int16_t a, int16_t b)
{
    if (!AxisLayoutIsMosaic(t)) return false;
    if (b == 111) std::swap(a, b);
    return a == 111 && b >= 112 && b <= 114;
}

// The items outside the panes that every pane shows with it.
std::vector<int16_t> AxisLayoutFixedItems(const Axis2DPaneTable& t)
{
    std::vector<int16_t> items = {kAxis2DMarkerItem, t.dialogID == 1610 ? int16_t(177) : int16_t(116), 122, 157};
    if (AxisLayoutIsMosaic(t)) items.push_back(45);   // the mosaic's title field stands above the panes
    items.insert(items.end(), t.buttons.begin(), t.buttons.end());
    return items;
}

class AxisDialogLayout : public ClockedDialogTest {
protected:
    void ExpectLaidOut(AxisLayoutProbe& d, const Axis2DPaneTable& t, const std::vector<uint8_t>& pane, int height,
                       const std::string& what)
    {
        Rect port;
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        EXPECT_EQ(port.bottom - port.top, height) << what;
        std::vector<int16_t> shown(pane.begin(), pane.end());
        const std::vector<int16_t> fixed = AxisLayoutFixedItems(t);
        shown.insert(shown.end(), fixed.begin(), fixed.end());
        shown.insert(shown.end(), t.bottomRow.begin(), t.bottomRow.end());
        std::vector<Rect> rects;
        for (int16_t item : shown) {
            Rect r;
            UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
            EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom <= port.bottom && r.right <= port.right)
                << what << ": item " << item << " at " << r.top << "," << r.left << "," << r.bottom << "," << r.right;
            rects.push_back(r);
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (AxisLayoutInsideItsBox(t, shown[i], shown[j])) continue;
                Rect both;
                EXPECT_FALSE(SectRect(&rects[i], &rects[j], &both))
                    << what << ": items " << shown[i] << " and " << shown[j] << " overlap";
            }
    }
};

} // namespace

TEST_F(AxisDialogLayout, EveryPaneOfEachDialogFitsItsHeight)
{
    for (const Axis2DPaneTable* table :
         {&Axis2DChartInstancePanes(), &Axis2DDefaultsPanes(), &Axis2DMatrixDefaultsPanes(), &Axis2DThreePanePanes(),
          &Axis2DInstanceModePanes(), &MosaicAxisDialogPanes(1602), &MosaicAxisDialogPanes(1622)}) {
        const Axis2DPaneTable& t = *table;
        SCOPED_TRACE("dialog " + std::to_string(t.dialogID));
        AxisLayoutProbe d(t);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        ShowWindow(d.GetWindowPtr());
        Rect port;
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        const int base = port.bottom - port.top;
        Rect ok;
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), 1, &ok);
        EXPECT_EQ(base, ok.bottom + 10) << "the resource is drawn for the pane it shows in place";
        const size_t first = static_cast<size_t>(t.shownInPlace);
        ExpectLaidOut(d, t, t.panes[first], base, "the first pane");
        // The pop-ups show their menus: the axis selector lists the four axes.
        char shown[256];
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), t.dialogID == 1610 ? 177 : 116, shown,
                                                          sizeof shown);
        EXPECT_STREQ(shown, "Lower X Axis");
        const std::string prefix = "axis-dialog-" + std::to_string(t.dialogID) + "-";
        auto picture = [&](const std::string& what) {
            if (t.dialogID == 1622 && what != "pane-0") return;   // the defaults page: as it opens
            SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath((prefix + what + ".png").c_str()).c_str());
        };
        for (size_t pane = 0; pane < t.panes.size(); ++pane) {
            if (pane == 2 && !t.formatLayouts.empty()) continue;
            d.HandleItemHit(t.buttons[pane]);
            RunTheAnimation();
            const std::string what = "pane-" + std::to_string(pane);
            ExpectLaidOut(d, t, t.panes[pane], base + t.heights[pane] - t.heights[first], what);
            picture(what);
        }
        for (size_t layout = 0; layout < t.formatLayouts.size(); ++layout) {
            d.HandleItemHit(t.buttons[first == 0 ? 1 : 0]);
            RunTheAnimation();
            d.ReplacePaneContents(2, t.formatLayouts[layout], t.formatHeights[layout]);
            d.HandleItemHit(t.buttons[2]);
            RunTheAnimation();
            const std::string what = "format-layout-" + std::to_string(layout);
            ExpectLaidOut(d, t, t.formatLayouts[layout], base + t.formatHeights[layout] - t.heights[first], what);
            picture(what);
        }
        d.HandleItemHit(t.buttons[first]);
        RunTheAnimation();
        ExpectLaidOut(d, t, t.panes[first], base, "the first pane again");
    }
}

// Each pop-up and colour button of the axis-line and tick rows names what it sets: a static text
// with words in it stands right above it at its left edge, or just before it on its row. Rows of
// bare choices (Outside, None, 1 pt, 3) leave a user guessing which is the grid and which the
// tick length.
TEST_F(AxisDialogLayout, EachChoiceOfTheLinesPaneHasItsLabelBesideIt)
{
    struct Case {
        const Axis2DPaneTable* table;
        size_t pane;
        std::vector<int16_t> choices;
    };
    const std::vector<int16_t> fourPanes = {118, 22, 24, 32, 33, 39, 25, 27, 34, 35, 28, 42};
    const Case cases[] = {{&Axis2DChartInstancePanes(), 3, fourPanes},
                          {&Axis2DDefaultsPanes(), 3, fourPanes},
                          {&Axis2DMatrixDefaultsPanes(), 3, fourPanes},
                          {&Axis2DInstanceModePanes(), 3, fourPanes},
                          {&Axis2DThreePanePanes(), 0, {118, 22, 32, 39}}};
    for (const Case& c : cases) {
        const Axis2DPaneTable& t = *c.table;
        SCOPED_TRACE("dialog " + std::to_string(t.dialogID));
        AxisLayoutProbe d(t);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        // A pane moves as one, so the places in the resource tell what stands beside what.
        for (int16_t choice : c.choices) {
            Rect at;
            UDialogUtils::GetItemRect(d.GetfDialogPtr(), choice, &at);
            std::string label;
            for (uint8_t item : t.panes[c.pane]) {
                DialogItemType type = 0;
                Handle h = nullptr;
                Rect r;
                GetDialogItem(d.GetfDialogPtr(), item, &type, &h, &r);
                if ((type & ~kItemDisableBit) != kStaticTextDialogItem) continue;
                const bool above = r.left == at.left && at.top - r.bottom >= 0 && at.top - r.bottom <= 8;
                const bool before = r.top == at.top && at.left - r.right >= 0 && at.left - r.right <= 12;
                if (!above && !before) continue;
                std::string text;
                if (h) GetControlTitleUTF8(reinterpret_cast<ControlRef>(h), &text);
                if (!text.empty()) label = text;
            }
            EXPECT_FALSE(label.empty()) << "item " << choice << " has no label beside it";
        }
    }
}

namespace {

// One item of a pane as the resource places it.
struct AxisPaneItem {
    int16_t item = 0;
    Rect at = {};
    bool isStatic = false;
    std::string text;   // a static's words, a check box's own title
};

std::vector<AxisPaneItem> AxisPaneItems(DialogRef d, const std::vector<uint8_t>& pane)
{
    std::vector<AxisPaneItem> items;
    for (uint8_t n : pane) {
        AxisPaneItem it;
        it.item = n;
        DialogItemType type = 0;
        Handle h = nullptr;
        GetDialogItem(d, n, &type, &h, &it.at);
        type &= ~kItemDisableBit;
        it.isStatic = type == kStaticTextDialogItem;
        if (h && (it.isStatic || type == kCheckBoxDialogItem || type == kRadioButtonDialogItem))
            GetControlTitleUTF8(reinterpret_cast<ControlRef>(h), &it.text);
        items.push_back(it);
    }
    return items;
}

// The item standing just before `c` on its row (its right edge at most 12 pixels from c's left).
const AxisPaneItem* AxisItemJustBefore(const std::vector<AxisPaneItem>& items, const AxisPaneItem& c)
{
    for (const AxisPaneItem& o : items)
        if (&o != &c && o.at.top == c.at.top && c.at.left - o.at.right >= 0 && c.at.left - o.at.right <= 12) return &o;
    return nullptr;
}

// A static that captions the control just after it on its row; a static that captions none heads
// the column below it.
bool AxisIsCaption(const std::vector<AxisPaneItem>& items, const AxisPaneItem& s)
{
    for (const AxisPaneItem& o : items)
        if (!o.isStatic && o.at.top == s.at.top && o.at.left - s.at.right >= 0 && o.at.left - s.at.right <= 12)
            return true;
    return false;
}

// Whether a user can tell what the control `c` sets: words just before it on its row; or, in a
// table, a heading over its column (the nearest static above at its left edge, captioning
// nothing on its own row) and words opening its row; or, for the field of a slider group, its
// slider just before it, itself named.
bool AxisControlIsNamed(const std::vector<AxisPaneItem>& items, const AxisPaneItem& c,
                        const std::vector<std::pair<int16_t, int16_t>>& sliderFields)
{
    if (!c.isStatic && !c.text.empty()) return true;   // a check box with its own words
    const AxisPaneItem* before = AxisItemJustBefore(items, c);
    if (before && before->isStatic && !before->text.empty()) return true;
    for (auto [field, slider] : sliderFields)
        if (c.item == field && before && before->item == slider) return AxisControlIsNamed(items, *before, sliderFields);
    const AxisPaneItem* heading = nullptr;
    for (const AxisPaneItem& o : items)
        if (o.isStatic && o.at.left == c.at.left && o.at.bottom <= c.at.top &&
            (!heading || o.at.bottom > heading->at.bottom))
            heading = &o;
    if (!heading || heading->text.empty() || AxisIsCaption(items, *heading)) return false;
    const AxisPaneItem* first = nullptr;
    for (const AxisPaneItem& o : items)
        if (o.at.top == c.at.top && (!first || o.at.left < first->at.left)) first = &o;
    return first && first != &c && first->isStatic && !first->text.empty();
}

} // namespace

// Every pop-up, slider, field and colour button of the Labels and Offsets panes says what it
// sets (the mosaic's panes too, whose labels' horizontal offset slider stood bare). A row of
// bare choices (9, Bold, Shown, a colour) under "Title text:", or sliders under "Axis:" with
// "Title:" standing beside another slider, leave a user guessing which is the title's size
// and which the labels' style, which the title's vertical offset and which the labels'
// horizontal one.
TEST_F(AxisDialogLayout, EachControlOfTheLabelsAndOffsetsPanesIsNamed)
{
    const std::vector<std::pair<int16_t, int16_t>> sliderFields = {{125, 123}, {105, 99}, {106, 100}, {107, 102},
                                                                   {108, 101}, {61, 51},  {68, 71}};
    struct Case {
        const Axis2DPaneTable* table;
        std::vector<size_t> panes;
    };
    const Case cases[] = {{&Axis2DChartInstancePanes(), {1, 4}},
                          {&Axis2DDefaultsPanes(), {1, 4}},
                          {&Axis2DMatrixDefaultsPanes(), {1, 4}},
                          {&Axis2DInstanceModePanes(), {1, 4}},
                          {&Axis2DThreePanePanes(), {1}},
                          {&MosaicAxisDialogPanes(1602), {1, 4}},
                          {&MosaicAxisDialogPanes(1622), {1, 4}}};
    for (const Case& c : cases) {
        const Axis2DPaneTable& t = *c.table;
        AxisLayoutProbe d(t);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        for (size_t pane : c.panes) {
            SCOPED_TRACE("dialog " + std::to_string(t.dialogID) + " pane " + std::to_string(pane));
            const std::vector<AxisPaneItem> items = AxisPaneItems(d.GetfDialogPtr(), t.panes[pane]);
            int controls = 0;
            for (const AxisPaneItem& it : items) {
                if (it.isStatic) continue;
                ++controls;
                EXPECT_TRUE(AxisControlIsNamed(items, it, sliderFields)) << "item " << it.item << " has no name";
            }
            EXPECT_GE(controls, 10) << "the pane's controls were found";
        }
    }
}

// The mosaic dialogs' Labels pane is a table: each font, size, style, shown and colour choice
// stands in the row its words open (Title:, Labels:) under its column's heading, and the
// angle, skip and shadow controls have their words just before them. The title's style stood
// alone in a row under "Title", its size and the labels' size beside nothing, the shadow's
// colour unnamed and "Transparency:" a row above its slider.
TEST_F(AxisDialogLayout, TheMosaicLabelsPaneNamesEachChoiceByItsRowAndColumn)
{
    struct Named {
        int16_t item;
        const char* row;       // the words opening its row, or just before it
        const char* heading;   // its column's heading in the pane's first row; null for none
    };
    std::vector<Named> named = {{51, "Angle:", nullptr},    {78, "Skip:", nullptr},    {69, "Position:", nullptr},
                                {76, "Colour:", nullptr},   {71, "Transparency:", nullptr}};
    const char* headings[5] = {"Font", "Size", "Style", "Shown", "Colour"};
    const int16_t title[5] = {47, 48, 49, 50, 56}, labels[5] = {52, 53, 54, 55, 57};
    for (int k = 0; k < 5; ++k) {
        named.push_back({title[k], "Title:", headings[k]});
        named.push_back({labels[k], "Labels:", headings[k]});
    }
    for (short id : {1602, 1622}) {
        SCOPED_TRACE(id);
        const Axis2DPaneTable& t = MosaicAxisDialogPanes(id);
        AxisLayoutProbe d(t);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        const std::vector<AxisPaneItem> items = AxisPaneItems(d.GetfDialogPtr(), t.panes[1]);
        int top = 32767;
        for (const AxisPaneItem& it : items) top = std::min<int>(top, it.at.top);
        auto words = [&](const std::function<bool(const AxisPaneItem&)>& match) {
            for (const AxisPaneItem& it : items)
                if (it.isStatic && match(it)) return it.text;
            return std::string();
        };
        for (const Named& n : named) {
            SCOPED_TRACE(n.item);
            const auto c = std::find_if(items.begin(), items.end(), [&](const AxisPaneItem& it) { return it.item == n.item; });
            ASSERT_NE(c, items.end());
            if (!n.heading) {
                const AxisPaneItem* before = AxisItemJustBefore(items, *c);
                ASSERT_NE(before, nullptr);
                EXPECT_EQ(before->text, n.row);
                continue;
            }
            const AxisPaneItem* first = nullptr;
            for (const AxisPaneItem& o : items)
                if (o.at.top == c->at.top && (!first || o.at.left < first->at.left)) first = &o;
            EXPECT_EQ(first->text, n.row);
            EXPECT_EQ(words([&](const AxisPaneItem& o) { return o.at.top == top && o.at.left == c->at.left; }), n.heading);
            EXPECT_LT(top, c->at.top);
        }
    }
}
