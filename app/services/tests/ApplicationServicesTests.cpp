// Services of the application object: generated names sharing their counter, unique
// identifiers within one tick, double clicks by distance and time, rotation of the front
// document windows, the printer resolution, the shaded highlight colours and the factory
// stratigraphic column.
#include "app/services/ApplicationServices.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Checks the application object's services against a controlled platform: a fake clock that starts
// at 6000 ticks and a mouse the tests move themselves. Time passes only where a test advances the
// clock, so intervals are exact. Click feeds a press and a release to the application object,
// whose double-click answers are read afterwards. The window rotation needs real stacking order
// and is skipped without a display.
class ApplicationServices : public ApplicationTest {
protected:
    void SetUp() override
    {
        // The reset and the fake clock come before the base setup, so anything the base fixture
        // prepares already runs on fake time.
        ResetPlatformForTest();
        UseFakeClock(6000);
        ApplicationTest::SetUp();
    }
    void TearDown() override
    {
        // The base fixture is taken down first, while the platform state it was built on still
        // stands.
        ApplicationTest::TearDown();
        ResetPlatformForTest();
    }
    // A mouse-down and a mouse-up at the global points, `apart` ticks apart.
    void Click(Point down, Point up, uint32_t apart)
    {
        MoveMouseTo(down);
        // The tick is read from the fake clock at both ends, so the press and the release differ
        // by exactly `apart`.
        app->Mousewentdown(TickCount());
        AdvanceFakeTicks(apart);
        MoveMouseTo(up);
        app->Mousewentup(TickCount());
    }
};

} // namespace

TEST_F(ApplicationServices, GeneratedSheetNamesShareOneCounter)
{
    char name[64];
    // The first name shows no number but still uses up 1, so the following requests get 2, 3 and
    // 4, whichever method asks.
    app->GetNewSheetName(name);
    EXPECT_STREQ(name, "untitled worksheet.qws");
    char given[256] = "Data";
    app->GetNewSheetNameUseName(given);
    EXPECT_STREQ(given, "Data2.qws");
    char index[16];
    // Asking for the index alone also moves the counter on, which is why the next name carries 4.
    app->GetNewSheetNameIndexAsString(index);
    EXPECT_STREQ(index, "(3)");
    // A name that would not fit gives way to the counter and extension.
    char small[8] = "Sheet";
    // Eight bytes hold seven characters and the terminator. "4.qws" takes five of them, which
    // leaves room for just "Sh" of "Sheet".
    app->GetNewSheetNameUseName(small, sizeof small);
    EXPECT_STREQ(small, "Sh4.qws");
}

TEST_F(ApplicationServices, TwoIdentifiersInOneTickDiffer)
{
    const uint64_t first = app->Get_VERYLONGUNIQUEIDENTIFIER();
    const uint64_t second = app->Get_VERYLONGUNIQUEIDENTIFIER();
    EXPECT_NE(first, second);
    // The upper half carries the tick and is raised by one when the tick has not moved; the lower
    // half stays the same within a tick.
    EXPECT_EQ(second >> 32, (first >> 32) + 1);
    EXPECT_EQ(static_cast<uint32_t>(first), static_cast<uint32_t>(second));
    // Once the clock has passed the raised value, the upper half is the plain tick count again.
    AdvanceFakeTicks(100);
    EXPECT_EQ(app->Get_VERYLONGUNIQUEIDENTIFIER() >> 32, TickCount());
}

TEST_F(ApplicationServices, ADoubleClickIsCloseInPlaceAndTime)
{
    // Integer arithmetic: a double-click time of 30 ticks would give 45. The limit itself is
    // already too slow, so the last accepted gap is one tick less.
    const uint32_t limit = GetDblTime() * 3 / 2;   // 1.5 double-click times
    struct Case {
        const char* name;
        Point down, up;
        uint32_t apart;
        int expected;
    } cases[] = {
        {"same place, quick", {100, 100}, {100, 100}, 2, 1},
        {"2 pixels off", {100, 100}, {102, 98}, 2, 1},
        {"3 pixels off", {100, 100}, {100, 103}, 2, 0},
        {"too slow", {100, 100}, {100, 100}, limit, 0},
        {"just in time", {100, 100}, {100, 100}, limit - 1, 1},
    };
    // The clock stands still between cases, so the gap inside Click is the one that decides.
    for (const Case& c : cases) {
        Click(c.down, c.up, c.apart);
        EXPECT_EQ(app->IsItAdoubleClick(), c.expected) << c.name;
    }
    // One second is 60 ticks. The first click ends 2 ticks into it and is refused; the next starts
    // after 62 ticks and counts.
    app->IgnoreDoubleClickForXSeconds(1.0);
    Click({100, 100}, {100, 100}, 2);
    EXPECT_EQ(app->IsItAdoubleClick(), 0);
    AdvanceFakeTicks(60);
    Click({100, 100}, {100, 100}, 2);
    EXPECT_EQ(app->IsItAdoubleClick(), 1);
    // The expectation is computed, because 2 ticks are short only if three tenths of the
    // double-click time exceed 2: 30 ticks give 9, but 6 give 1.
    EXPECT_EQ(app->IsItAShortdoubleClick(), 2 < GetDblTime() * 3 / 10 ? 1 : 0);
    EXPECT_EQ(app->IsItALongdoubleClick(), 1);
}

TEST_F(ApplicationServices, RotationBringsTheNextDocumentWindowToTheFront)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    FrontRecordingWindow one;
    one.Put(kWindowTypeWorksheet);
    app->RotateMainDocumentWindowsForward();
    EXPECT_EQ(FrontNonFloatingWindow(), one.window);   // one window: nothing to do

    RecordingWindow second(kWindowTypeWorksheet), third(kWindowTypeViewer);
    WindowRef b = InjectFrontWindow(&second);
    app->RotateMainDocumentWindowsForward();   // two: they swap
    EXPECT_EQ(FrontNonFloatingWindow(), one.window);
    // With two windows either direction swaps them, so going backward undoes the step before.
    app->RotateMainDocumentWindowsBackward();
    EXPECT_EQ(FrontNonFloatingWindow(), b);

    WindowRef c = InjectFrontWindow(&third);   // c, b, a: the front goes to the back
    app->RotateMainDocumentWindowsForward();
    EXPECT_EQ(FrontNonFloatingWindow(), b);
    // After the rotation the order from front to back is b, the first window, c, and the three
    // results must follow it.
    WindowRef outermost, innermost, mid;
    ASSERT_EQ(app->GetOutermostAndInnerMostAndMidTarnoDocWindow(FrontNonFloatingWindow(), &outermost, &innermost, &mid),
              1);
    EXPECT_EQ(outermost, b);
    EXPECT_EQ(mid, one.window);
    EXPECT_EQ(innermost, c);
    DisposeWindow(b);
    DisposeWindow(c);
    one.Close();
}

TEST_F(ApplicationServices, ThePrinterResolutionPrefersAFinerOneToScreenResolution)
{
    // The order of the list counts: 600 before 72 gives 600, but 72 before 600 gives 72. An empty
    // list yields 300.
    struct Case {
        std::vector<PMResolution> list;
        double horizontal;
    } cases[] = {
        {{{600, 600}, {72, 72}}, 600},
        {{{72, 72}, {600, 600}}, 72},
        {{{360, 360}, {300, 300}, {1200, 1200}}, 300},
        {{}, 300},
    };
    for (const Case& c : cases) {
        double h = 0, v = 0;
        ChooseOptimalPrinterResolution(c.list.data(), static_cast<int>(c.list.size()), &h, &v);
        EXPECT_EQ(h, c.horizontal);
        EXPECT_EQ(v, c.horizontal);
    }
}

TEST_F(ApplicationServices, TheHighlightColourIsShadedByItsLightness)
{
    RGBColor highlight, dark, bright;
    app->GetSystemHighlightColor(&highlight);
    app->GetDarkenedSystemHighlightColor(&dark);
    app->GetBrightenedSystemHighlightColor(&bright);
    HSLColor h, d, b;
    RGB2HSL(&highlight, &h);
    RGB2HSL(&dark, &d);
    RGB2HSL(&bright, &b);
    // Darkening takes off a fifth, so 50000 becomes 40000. The tolerance of 2 absorbs rounding on
    // the way through RGB and back.
    EXPECT_NEAR(d.lightness, h.lightness - h.lightness / 5, 2);
    // Brightening adds 10000 only up to 55534, which gives 65534; a lighter colour such as 60000
    // stays unchanged.
    EXPECT_NEAR(b.lightness, h.lightness <= 55534 ? h.lightness + 10000 : h.lightness, 2);
}

TEST_F(ApplicationServices, TheFactoryColumnHasItsDefaultsFieldByField)
{
    // The caller owns the returned description, so the test holds it in a unique_ptr.
    std::unique_ptr<StratigraphicDiagramColumnDescription> text(app->CreateStratigraphicDiagramColumnDescription(0, 15));
    std::unique_ptr<StratigraphicDiagramColumnDescription> number(app->CreateStratigraphicDiagramColumnDescription(1, 3));
    ASSERT_TRUE(text && number);
    EXPECT_EQ(text->kind, 2);
    EXPECT_EQ(number->kind, 0);
    EXPECT_STREQ(number->titleFont, "Helvetica");   // no Text menu: the fallback
    EXPECT_STREQ(number->axisFont, "Helvetica");
    EXPECT_STREQ(number->textColumnFont, "Helvetica");
    EXPECT_EQ(number->fillOn, 1);
    // The fields are gathered in a fixed order that must match the expected array; a failure names
    // the position, counted from 1.
    const int32_t first[16] = {number->titleSize,   number->axisSize,     number->textSize,       number->titleStyle,
                               number->axisStyle,   number->textStyle,    number->lineWidth,      number->frameWidth,
                               number->fillPattern, number->markerWord,   number->tenfoldMagnify, number->displayFlags,
                               number->markerSymbol, number->writtenFlag, number->numberFormat,   number->decimals};
    const int32_t expectedFirst[16] = {12, 6, 10, 2, 0, 0, 255, 1, -1, 10, 0, 1, 0, 1, 1, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(first[i], expectedFirst[i]) << "setting " << i + 1;
    const int32_t second[7] = {number->scaleType,    number->columnWidth, number->numeric, number->variableType,
                               number->autoInserted, number->reserved,    number->dataIndex};
    const int32_t expectedSecond[7] = {2, 10, 1, 3, 0, -1, -1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(second[i], expectedSecond[i]) << "setting " << i + 1;
    EXPECT_EQ(text->numeric, 0);
    EXPECT_EQ(text->variableType, 15);
    EXPECT_EQ(number->columnSpacing, 0.0);
    EXPECT_EQ(number->rmd, 0.5);
    EXPECT_EQ(number->barWidth, 2.5);
    EXPECT_EQ(number->fixedMinimum, UNDEFINED_VALUE);
    EXPECT_EQ(number->fixedMaximum, UNDEFINED_VALUE);
    EXPECT_EQ(number->fixedStep, UNDEFINED_VALUE);
    // The channels cannot be negative, so a sum of 0 proves that red, green and blue are each 0.
    for (const RGBColor& c : {number->titleColour, number->lineColour, number->markerColour})
        EXPECT_EQ(c.red + c.green + c.blue, 0);
    EXPECT_EQ(number->members, nullptr);
}
