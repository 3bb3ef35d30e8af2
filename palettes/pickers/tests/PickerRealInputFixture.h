#pragma once
// The fixture of the picker windows' real-input cases: a display (the case is skipped without
// one), the platform reset, the flag records and the headless application object, all put
// back after the case; Shown tells when a window is mapped on the server.
#include "app/application/GlobalApplicationClass.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

class PickerRealInputFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        if (TheGlobalApplicationClass) DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
    }
    static bool Shown(void* w)
    {
        GtkWidget* gw = GetWindowGtkWindow(static_cast<WindowRef>(w));
        return gw && gtk_widget_get_mapped(gw);
    }
};
