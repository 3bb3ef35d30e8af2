#pragma once
// The base of the preference tests: a private Preferences folder and log (the scratch
// folder), the global flag records, and the headless application object with the
// preference steps of start-up run on it (palettes, factory records, the named palettes).
#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "tests/support/ScratchFolderTest.h"

class PreferencesTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
        RunThePreferenceSteps(app);
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
    static void RunThePreferenceSteps(GlobalApplicationClass* a)
    {
        ASSERT_TRUE(a->CreateTheNamedPreferenceLists());
        a->BuildColorPalettesForWindows();
        a->SetupAllThePreferences();
        ASSERT_TRUE(a->GetColorPaletteUnion(nullptr));
    }
    // A second application object as a new run of the program makes it: factory values
    // (the highlight colour pinned, so file bytes do not follow the desktop theme), then
    // whatever the test loads.
    void Restart()
    {
        DisposeTheHeadlessApplicationObject();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
        RunThePreferenceSteps(app);
        ASSERT_TRUE(app->CreateFactoryAxisPropertiesHardCoded());
        *app->GetSystemHighlightColorPointer() = RGBColor{0x7FFF, 0xBFFF, 0xFFFF};
        app->SetupAllThePreferences();
    }
    static bool Same(const RGBColor& a, const RGBColor& b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }

    GlobalApplicationClass* app = nullptr;
};
