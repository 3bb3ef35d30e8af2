// The debugging picture of a source rock's intermediate properties: without a display it is
// a PNG in the private temporary folder whose path is logged, with the call counter shown
// and reset and each row's vectors scaled together; with one, its window waits for a real
// click in it, after which the call returns.
#include "app/application/HeadlessApplication.h"
#include "basin/section/Section.h"
#include "basin/testing/SectionFixture.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using basin_testing::FixtureText;

class DebugPictureFixture : public basin_testing::SectionFixtureTest {
protected:
    void SetUp() override
    {
        basin_testing::SectionFixtureTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        section = Read(FixtureText("section_a.txt"));
        ASSERT_TRUE(section);
        // Groups of 4 cells; every vector 0, 1, 2, … (one value more than asked for all).
        for (int i = 0; i < 32; ++i) {
            vectors[i].resize(6);
            for (int k = 0; k < 6; ++k) vectors[i][k] = k;
        }
    }
    void TearDown() override
    {
        section.reset();
        DisposeTheHeadlessApplicationObject();
        basin_testing::SectionFixtureTest::TearDown();
    }
    void Call(char* message)
    {
        auto v = [this](int i) { return vectors[i - 1].data(); };
        section->DebugIntermediateProperties(2.5, message, 1, 2, 4, 4, 4, v(1), v(2), v(3), v(4), v(5), v(6), v(7),
                                             v(8), v(9), v(10), v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18),
                                             v(19), v(20), v(21), v(22), v(23), v(24), v(25), v(26), v(27), v(28),
                                             v(29), v(30), v(31), v(32));
    }
    std::unique_ptr<Section> section;
    std::array<std::vector<double>, 32> vectors;
};

using SectionDebugPictureTest = DebugPictureFixture;

TEST_F(SectionDebugPictureTest, WithoutADisplayThePictureIsWrittenAndItsPathLogged)
{
    ASSERT_FALSE(PlatformHasDisplay());
    char message[] = "step";
    Call(message);
    const std::string log = TakeLog();
    const std::string lead = "Debugging picture written to: ";
    const size_t at = log.find(lead);
    ASSERT_NE(at, std::string::npos) << log;
    const std::string path = log.substr(at + lead.size(), log.find('#', at) - at - lead.size());
    EXPECT_EQ(path.rfind(PlatformPrivateTemporaryFolderPath(), 0), 0u) << path;
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(picture), 650);
    EXPECT_EQ(cairo_image_surface_get_height(picture), 460);
    // The porosity row (x 1 … 2) holds the middle group's 0 … 3 scaled onto 0 … 1 from
    // y = a + U + 3.5 down (the vertical axis reversed): its first value, 0 (red), in the
    // cell farthest from there, its last, 1 (magenta), in the nearest.
    const double h = 4 + 4 + 4 + 7, a = h / 15, world = h + a + 3, y0 = a + 4 + 3.5;
    cairo_surface_flush(picture);
    auto pixel = [&](double x, double y) {
        const int px = (int)(x / 35 * 650), py = (int)(y / world * 460);
        const uint32_t* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture) +
                                                                 py * cairo_image_surface_get_stride(picture));
        return row[px] & 0xFFFFFFu;
    };
    EXPECT_EQ(pixel(1.5, y0 + 3.5), 0xFF0000u);
    const uint32_t magenta = pixel(1.5, y0 + 0.5);
    EXPECT_GT(magenta >> 16 & 255, 200u);
    EXPECT_LT(magenta >> 8 & 255, 30u);
    EXPECT_GT(magenta & 255, 200u);
    cairo_surface_write_to_png(picture, ReviewPicturePath("section-debug-properties.png").c_str());
    cairo_surface_destroy(picture);
    // The call counter is shown, then reset.
    EXPECT_EQ(section->GetCallCounter(), 0);
    // Groups beyond any picture draw nothing and write nothing.
    auto v = [this](int i) { return vectors[i - 1].data(); };
    section->DebugIntermediateProperties(0, message, 0, 0, -1, 4, 4, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8),
                                         v(9), v(10), v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19),
                                         v(20), v(21), v(22), v(23), v(24), v(25), v(26), v(27), v(28), v(29), v(30),
                                         v(31), v(32));
    EXPECT_EQ(TakeLog().find(lead), std::string::npos);
}

using SectionDebugWindowRealInputTest = DebugPictureFixture;

// Clicks the middle of the debugging window once it is on screen (first keeping its picture
// and whether the porosity column is drawn in it); after 20 s without it, fails and queues
// a press so that the call still returns.
struct ClickState {
    int tries = 0;
    bool drawn = false;
};

gboolean ClickTheDebugWindow(gpointer data)
{
    auto* state = static_cast<ClickState*>(data);
    WindowRef window = FrontWindow();
    if (window && state->tries > 4 &&
        SnapshotWindowToPNG(window, ReviewPicturePath("section-debug-window.png").c_str()) == 1) {
        state->drawn = (ProbePortPixel(GetWindowPort(window), 28, 213) & 0xFFFFFFu) != 0xFFFFFFu;
        if (SimulateRealClick(window, Point{230, 325}, 1, 0)) return G_SOURCE_REMOVE;
    }
    if (++state->tries < 400) return G_SOURCE_CONTINUE;
    ADD_FAILURE() << "the debugging window was never clicked";
    EventRecord press{};
    press.what = mouseDown;
    press.window = window;
    PostEventRecord(press);
    return G_SOURCE_REMOVE;
}

TEST_F(SectionDebugWindowRealInputTest, ItsWindowWaitsForARealClickInIt)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ClickState state;
    g_timeout_add(50, ClickTheDebugWindow, &state);
    char message[] = "window";
    Call(message);
    EXPECT_LT(state.tries, 400);
    EXPECT_TRUE(state.drawn);
    EXPECT_EQ(TakeLog().find("Debugging picture written to: "), std::string::npos);
}

}  // namespace
