#pragma once
// Test bases for code that runs against the application object: a private scratch folder
// (its Preferences folder and log) and the headless application object, with or without
// the virtual X server. The display's environment is prepared before the scratch folder,
// so the scratch folder's Preferences folder is the one the log goes to. The fixtures hand
// out the application object as its highest topic layer, which holds what tests reach of it;
// a test that calls what the whole class keeps includes GlobalApplicationClass.h and reaches
// it through TheGlobalApplicationClass.
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/application/StartupTables.h"

#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

class ApplicationTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ClearModalScripts();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheApplicationCommands();
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ClearModalScripts();
        ScratchFolderTest::TearDown();
    }
    ApplicationCommands* app = nullptr;
};

// Skipped without a display; every test starts from an empty platform. The application
// holds what its windows show on screen, as the running program's start-up loads it: the
// markers (a marker button shows one) and the icons of panes, headers and tools; a picture
// of a window with empty buttons would prove nothing.
class DisplayApplicationTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        const bool display = TestDisplayAvailable();
        ScratchFolderTest::SetUp();
        if (!display) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ClearModalScripts();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheApplicationCommands();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
        ASSERT_EQ(app->Load_Miscellanoeus_Icons(kNumberOfIconFamilies), 1);
        ASSERT_EQ(app->Load_Viewers_IconRef_Icons(0), 1);
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ClearModalScripts();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    ApplicationCommands* app = nullptr;
};
