// The small services: text in a cell, the graphic-property backups, the last selected
// variable, the creator change on idle and the front window of the quit review.
#include "prefs/testing/PreferencesTest.h"

#include "app/registry/testing/RegisteredWindows.h"
#include "app/window/WindowServices.h"
#include "graphics/port/PDFContexts.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Quartz.h"
#include "platform/files/Files.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class ApplicationUtilities : public PreferencesTest {};

// The columns of an image that hold ink (anything not white) in a row band.
int InkColumns(cairo_surface_t* surface, int top, int bottom, int* rightmost, bool* red)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int count = 0;
    *rightmost = -1;
    for (int x = 0; x < width; ++x) {
        bool ink = false;
        for (int y = top; y < bottom; ++y) {
            const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            if ((p & 0xFFFFFF) != 0xFFFFFF) {
                ink = true;
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF;
                if (r > 150 && g < 100) *red = true;
            }
        }
        if (ink) {
            ++count;
            *rightmost = x;
        }
    }
    return count;
}

TEST_F(ApplicationUtilities, RenderCStringFitsTheTextIntoItsBox)
{
    const int width = 300, height = 90;
    void* memory = nullptr;
    CGContextRef ctx = BxCreateBitmapContext(width, height, &memory);
    ASSERT_NE(ctx, nullptr);
    CGContextSetRGBFillColor(ctx, 1, 1, 1, 1);
    CGContextFillRect(ctx, CGRectMake(0, 0, width, height));
    // Flipped to QuickDraw coordinates, as the worksheet's drawing does.
    CGContextTranslateCTM(ctx, 0, height);
    CGContextScaleCTM(ctx, 1, -1);
    CGContextSetRGBFillColor(ctx, 0, 0, 0, 1);

    // A short text, right-aligned in a 200-pixel box.
    char shortText[] = "12.5";
    app->RenderCString(ctx, shortText, 0, 20, 200, 0, 1, kThemeViewsFont);
    // A too-wide text in a 120-pixel box, right-aligned asked: shortened, left-aligned; the
    // caller's text, with a subscript mark, is not changed.
    char wide[] = "A very long variable name!s2; that cannot fit at all";
    const std::string before = wide;
    app->RenderCString(ctx, wide, 0, 50, 120, 0, 1, kThemeViewsFont);
    EXPECT_EQ(before, wide);
    // A coloured text: the expected colour holds for this one text only.
    RGBColor red = {65535, 0, 0};
    app->SetExpectedNextTextColor(&red);
    char colouredText[] = "red";
    app->RenderCString(ctx, colouredText, 0, 80, 200, 0, 0, kThemeViewsFont);
    CGContextFlush(ctx);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory), CAIRO_FORMAT_ARGB32,
                                                                   width, height, 4 * width);

    int right = 0;
    bool isRed = false;
    EXPECT_GT(InkColumns(surface, 2, 25, &right, &isRed), 5);
    EXPECT_GT(right, 150);   // right-aligned near 198
    EXPECT_LE(right, 198);
    EXPECT_FALSE(isRed);
    isRed = false;
    EXPECT_GT(InkColumns(surface, 32, 55, &right, &isRed), 20);
    EXPECT_LE(right, 118);   // within the box, not beyond it
    EXPECT_FALSE(isRed);
    isRed = false;
    EXPECT_GT(InkColumns(surface, 62, 85, &right, &isRed), 5);
    EXPECT_TRUE(isRed);
    EXPECT_EQ(cairo_surface_write_to_png(surface, "render_cstring.png"), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    CGContextRelease(ctx);
    std::free(memory);
}

TEST_F(ApplicationUtilities, BackupsNameAndTitle)
{
    unsigned char a[256], b[256], g[256], j[256];
    RGBColor c[256], d[256], e[256];
    unsigned short f[256];
    short h[256];
    char i[256];
    std::memset(b, 7, sizeof b);
    for (unsigned short& w : f) w = 4242;
    // Only the second and sixth arrays taken; a restore of all ten gives the zeros of a
    // fresh set for the other eight.
    app->TakeBackupOfTheVariablesGraphicProperties(nullptr, b, nullptr, nullptr, nullptr, f, nullptr, nullptr, nullptr,
                                                   nullptr);
    std::memset(a, 1, sizeof a);
    std::memset(b, 1, sizeof b);
    std::memset(c, 1, sizeof c);
    std::memset(f, 1, sizeof f);
    std::memset(h, 1, sizeof h);
    app->RestoreBackupOfTheVariablesGraphicProperties(a, b, c, d, e, f, g, h, i, j);
    EXPECT_EQ(b[255], 7);
    EXPECT_EQ(f[0], 4242);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(c[3].red, 0);
    EXPECT_EQ(h[9], 0);
    // The second set is apart.
    std::memset(b, 1, sizeof b);
    app->RestoreBackupOfTheVariablesGraphicProperties2(nullptr, b, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr);
    EXPECT_EQ(b[0], 0);

    EXPECT_STREQ(app->GetPointerToLastSelectedGlobalVariable(), "");
    app->SetNameOfLastSelectedGlobalVariable(const_cast<char*>("Na2O"));
    std::string longest(254, 'x'), tooLong(255, 'y');
    app->SetNameOfLastSelectedGlobalVariable(longest.data());
    EXPECT_EQ(app->GetPointerToLastSelectedGlobalVariable(), longest);
    app->SetNameOfLastSelectedGlobalVariable(tooLong.data());
    app->SetNameOfLastSelectedGlobalVariable(const_cast<char*>(""));
    EXPECT_EQ(app->GetPointerToLastSelectedGlobalVariable(), longest);

    // The prepared title of a new viewer reaches the windows.
    char title[64];
    EXPECT_EQ(WindowServiceTakePreparedViewerTitle(title, sizeof title), 0);
    CFStringRef prepared = CFStringCreateWithCString(nullptr, "Rocks.qws", kCFStringEncodingUTF8);
    app->SetTheWindowTitleForAUserWithOneSourceWithExistingFile(prepared);
    CFRelease(prepared);
    EXPECT_EQ(WindowServiceTakePreparedViewerTitle(title, sizeof title), 1);
    EXPECT_STREQ(title, "Rocks.qws");
}

TEST_F(ApplicationUtilities, CreatorChangeIsRetriedOnIdleAndAbandoned)
{
    UseFakeClock();
    // A file that never appears: every fifth tick an attempt, the twentieth the last.
    FSSpec missing;
    FSPathMakeFSSpec(PathOf("export.pdf").c_str(), &missing);
    app->TryToChangeTheCreatorOfThisFileOnIdle(&missing, 'BXq2', 20, 5);
    for (int tick = 1; tick <= 99; ++tick) app->RespondToIdleTimer();
    EXPECT_EQ(app->GetThePendingCreatorChange().attemptsMade, 19);
    EXPECT_EQ(app->GetThePendingCreatorChange().active, 1);
    app->RespondToIdleTimer();
    EXPECT_EQ(app->GetThePendingCreatorChange().attemptsMade, 20);
    EXPECT_EQ(app->GetThePendingCreatorChange().active, 0);
    for (int tick = 0; tick < 10; ++tick) app->RespondToIdleTimer();
    EXPECT_EQ(app->GetThePendingCreatorChange().attemptsMade, 20);

    // A file that appears before the second attempt gets the creator then.
    const std::string path = Make("late.pdf", "%PDF-1.4");
    FSSpec late;
    FSPathMakeFSSpec(path.c_str(), &late);
    app->TryToChangeTheCreatorOfThisFileOnIdle(&late, 'BXq2', 20, 5);
    for (int tick = 0; tick < 5; ++tick) app->RespondToIdleTimer();
    EXPECT_EQ(app->GetThePendingCreatorChange().active, 0);
    FInfo info = {};
    if (FSpGetFInfo(&late, &info) == noErr && info.fdType != 0) {
        EXPECT_EQ(info.fdCreator, (OSType)'BXq2');   // where the file system keeps it
    }
}

TEST_F(ApplicationUtilities, FrontWindowOfTheQuitReview)
{
    // No window and no registrant: none.
    EXPECT_EQ(app->GlobalAppFrontNonFloatingWindow(), nullptr);
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    // No visible window, but a registered one: that one, selected.
    auto* source = registrytest::RegisteredWindow::Worksheet("Data.ws");
    source->GiveAPlatformWindow();
    WindowRef hidden = source->GetWindowPtr();
    ASSERT_NE(hidden, nullptr);
    HideWindow(hidden);
    EXPECT_EQ(app->GlobalAppFrontNonFloatingWindow(), hidden);
    delete source;
    DisposeWindow(hidden);
}

} // namespace
