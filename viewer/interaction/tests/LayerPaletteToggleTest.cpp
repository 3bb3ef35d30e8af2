// The viewer's graphic sublayers manager: made on its first showing, shown and hidden by the
// menu command, following the header toggle's state, hidden by its close box with the toggle
// and the flag off, and reset with the viewer's rows after every update.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "palettes/layers/NewLayerManagerPallette.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LayerPaletteToggleTest : public HeadlessViewerLayersTest {
protected:
    HeadlessWorksheet* MakeTheSource() override
    {
        return new HeadlessWorksheet("Layers", {{"x", kBXSubNumbers, {"1", "2", "3"}}, {"y", kBXSubNumbers, {"3", "1", "2"}}});
    }
    NewLayerManagerPallette* Palette() { return dynamic_cast<NewLayerManagerPallette*>(viewer->window.subLayerPalette); }
    bool Shown() { return Palette() && IsWindowVisible(Palette()->GetWindowPtr()); }
};

} // namespace

TEST_F(LayerPaletteToggleTest, TheCommandTheHeaderToggleAndTheCloseBoxAgree)
{
    ControlRef toggle = viewer->controls.tools[14];
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(viewer->window.subLayerPalette, nullptr) << "made only when first shown";
    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1);
    ASSERT_NE(Palette(), nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(GetControl32BitValue(toggle), 1);
    NewLayerManagerPallette* made = Palette();
    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Palette(), made) << "hidden, not remade";
    EXPECT_EQ(GetControl32BitValue(toggle), 0);

    // The header button is switched on, then off: the sync reads the button.
    SetControl32BitValue(toggle, 1);
    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(0);
    EXPECT_TRUE(Shown());
    SetControl32BitValue(toggle, 0);
    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(viewer->activation.subLayerPaletteVisible, 0);

    // The close box hides it and turns the toggle off; the next command shows it again.
    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Palette()->OKToCloseTheWindow(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GetControl32BitValue(toggle), 0);
    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1);
    EXPECT_TRUE(Shown());

    // Its rows are the viewer's: the page's objects and charts.
    ItemCount objects = 0, charts = 0;
    GetDataBrowserItemCount(Palette()->GetList(1), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &objects);
    GetDataBrowserItemCount(Palette()->GetList(4), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &charts);
    EXPECT_EQ(static_cast<int>(objects), viewer->HowmanyPlottableGraphicObjectsOfThisType(0));
    EXPECT_EQ(static_cast<int>(charts), viewer->HowmanyPlottableGraphicObjectsOfThisType(1));
}

// It leaves the front with its viewer and comes back with it as the header toggle says: the
// one that was open is shown again, the one the user closed stays closed.
TEST_F(LayerPaletteToggleTest, ItComesBackWithItsViewerAsTheToggleSays)
{
    EventRecord event{};
    viewer->Activate(event);
    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1);
    ASSERT_TRUE(Shown());
    viewer->Deactivate(event);
    EXPECT_FALSE(Shown()) << "it goes with the viewer";
    viewer->Activate(event);
    EXPECT_TRUE(Shown()) << "the toggle still says open";
    EXPECT_EQ(GetControl32BitValue(viewer->controls.tools[14]), 1);

    viewer->DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(1);
    ASSERT_FALSE(Shown());
    viewer->Deactivate(event);
    viewer->Activate(event);
    EXPECT_FALSE(Shown()) << "closed by the user, it stays closed";
    viewer->Deactivate(event);
}
