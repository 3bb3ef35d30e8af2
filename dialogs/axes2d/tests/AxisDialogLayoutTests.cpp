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
