#pragma once
// A viewer over the chart gallery's sample worksheet, with what the gallery's charts need
// of the application besides the headless object: the symbols, the named lists and the
// windows' colour palettes. A fixture sets the window's size in its constructor.
#include "viewer/core/tests/HeadlessViewerTest.h"
#include "viewer/output/ChartGallerySamples.h"

class GallerySampleViewerTest : public HeadlessViewerTest {
protected:
    void PrepareTheApplication() override
    {
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        app->BuildColorPalettesForWindows();
    }
    HeadlessWorksheet* MakeTheSource() override
    {
        return new HeadlessWorksheet("Sample", ChartGallerySampleColumns());
    }
};
