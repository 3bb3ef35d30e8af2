#pragma once
// Test bases for code that runs against the application object: a private scratch folder
// (its Preferences folder and log) and the headless application object, with or without
// the virtual X server. The display's environment is prepared before the scratch folder,
// so the scratch folder's Preferences folder is the one the log goes to.
#include "app/application/GlobalApplicationClass.h"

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
        app = TheGlobalApplicationClass;
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ClearModalScripts();
        ScratchFolderTest::TearDown();
    }
    GlobalApplicationClass* app = nullptr;
};

// Skipped without a display; every test starts from an empty platform.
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
        app = TheGlobalApplicationClass;
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ClearModalScripts();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    GlobalApplicationClass* app = nullptr;
};
