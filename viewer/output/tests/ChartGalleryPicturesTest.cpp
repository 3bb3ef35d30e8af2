// The gallery's pictures drawn over a sample viewer made for the time of the drawing: the
// application's palettes stay as the user had them.
#include "app/icons/ChartGalleryImages.h"
#include "app/window/testing/ApplicationTest.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/output/ChartGalleryPictures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using ChartGalleryPicturesTest = ApplicationTest;

// The sample viewer closing hid the Hints palette; the viewer in front then left the front
// with it hidden and never showed it again, so the hint of the chart chosen went unseen.
TEST_F(ChartGalleryPicturesTest, TheHintsPaletteShownStaysShownAfterThePicturesAreDrawn)
{
    app->ShowApplicationMessageListerPalette(1);
    ASSERT_TRUE(app->IsApplicationMessageListerVisible());
    ChartGalleryImage entry;
    std::strncpy(entry.settings, "0 x bxbinaryscatterid  2 -3 4 5 6  1 -3 0 1 1  0.5 1.5 2.5 3.5 4.5  ",
                 sizeof entry.settings - 1);
    ChartGalleryImage* entries[] = {&entry};
    EXPECT_EQ(DrawTheChartGalleryPictures(entries, 1), 1);
    EXPECT_TRUE(app->IsApplicationMessageListerVisible());
    if (entry.picture) KillPicture(entry.picture);
    entry.picture = nullptr;

    // A palette the user had hidden is not shown by the drawing.
    app->ShowApplicationMessageListerPalette(0);
    ChartGalleryImage other;
    std::strncpy(other.settings, entry.settings, sizeof other.settings - 1);
    ChartGalleryImage* more[] = {&other};
    EXPECT_EQ(DrawTheChartGalleryPictures(more, 1), 1);
    EXPECT_FALSE(app->IsApplicationMessageListerVisible());
    if (other.picture) KillPicture(other.picture);
    other.picture = nullptr;
}

} // namespace
