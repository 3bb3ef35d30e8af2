// The application's marker services: which marker numbers GetSymbol keeps, and what the
// forwarders hand the shared marker drawer (magnification, context, opacities).
#include "app/application/GlobalApplicationClass.h"

#include "foundation/globals/GlobalFlags.h"
#include "graphics/markers/SymbolMod.h"
#include "platform/draw/Quartz.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

namespace {

// Checks the marker services on a headless application object, created after the global flag
// records. Once SetupTheSymbols has run, the forwarders pass their settings to a shared drawer,
// and the tests read them back from it. Without that call the services log and do nothing.
class MarkerServices : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
    GlobalApplicationClass* app = nullptr;
};

TEST_F(MarkerServices, GetSymbolKeepsEveryNumberTheDrawerDrawsAndLogsTheOthers)
{
    ASSERT_EQ(app->SetupTheSymbols(), 1);
    EXPECT_EQ(app->GetNumberOfSymbols(), 176);
    // Numbers from 176 to 191 are kept although the reported count is 176. The gap between 191 and
    // the thousands, like a negative number, falls back to 0 and is logged.
    struct Case {
        int asked, given;
        bool logged;
    } cases[] = {{0, 0, false},    {5, 5, false},      {175, 175, false}, {176, 176, false}, {191, 191, false},
                 {1003, 1003, false}, {1175, 1175, false}, {1300, 1300, false}, {-1, 0, true},     {192, 0, true},
                 {500, 0, true},   {999, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Empties the log, so that the search below sees only what this call wrote.
        TakeLog();
        SymbolMod* marker = app->GetSymbol(c.asked);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetDefaultSymbolNumber(), c.given);
        EXPECT_EQ(TakeLog().find("@ uiuiu75l") != std::string::npos, c.logged);
    }
}

TEST_F(MarkerServices, TheForwardersHandTheDrawerItsSettings)
{
    ASSERT_EQ(app->SetupTheSymbols(), 1);
    // This pointer is the shared drawer itself, so later changes made through the application
    // object show up in it.
    SymbolMod* drawer = app->GetSymbol(0);
    app->SetPortMagnification(2.0);
    EXPECT_DOUBLE_EQ(drawer->GetPortMagnification(), 2.0);
    app->SetPortMagnificationToUnity();
    EXPECT_DOUBLE_EQ(drawer->GetPortMagnification(), 1.0);

    CGContextRef context = CGBitmapContextCreate(nullptr, 8, 8, 8, 0, nullptr, kCGImageAlphaPremultipliedFirst);
    ASSERT_NE(context, nullptr);
    // The second argument decides: with 0 the drawer gets no context even though one is passed.
    app->ProvideTheCGRefForSymbolDrawingDrawing(context, 0);
    EXPECT_EQ(drawer->GetCGRefForDrawing(), nullptr);
    app->ProvideTheCGRefForSymbolDrawingDrawing(context, 1);
    EXPECT_EQ(drawer->GetCGRefForDrawing(), context);
    // Withdrawn before the release, because the drawer would otherwise be left with a context that
    // is about to go.
    app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
    CGContextRelease(context);

    app->ProvideTheOpaquenessForSymbols(0.6f, 0.3f, 1);
    app->ProvideTheOpaquenessForSymbols(0.5f, 0.2f, 0);  // not applied
    EXPECT_FLOAT_EQ(drawer->GetColouredFillAndOutlineOpaqueness(), 0.6f);
    EXPECT_FLOAT_EQ(drawer->GetWhiteFillOpaqueness(), 0.3f);
}

TEST_F(MarkerServices, WithoutADrawerTheServicesLogAndDoNothing)
{
    // SetupTheSymbols is deliberately not called here, so there is no drawer to forward to.
    TakeLog();
    EXPECT_EQ(app->GetSymbol(3), nullptr);
    app->SetPortMagnification(2.0);
    app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    app->ProvideTheOpaquenessForSymbols(1, 1, 1);
    EXPECT_NE(TakeLog().find("@ symb"), std::string::npos);
}

} // namespace
