// The application-level preference dialogs: each opens once, parentless, in its slot, over
// the application's default record; OK takes its values into that record, Cancel keeps it,
// and the close-down deletes the dialog.
#include "app/application/GlobalApplicationClass.h"
#include "app/window/BaseDialog.h"
#include "app/window/testing/ApplicationTest.h"
#include "platform/windows/Windows.h"
#include "prefs/pages/DatabaseSettingsDialogs.h"
#include "prefs/records/PreferenceRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ApplicationLevelDialogs = DisplayApplicationTest;

// Takes the application-level dialogs through opening, a repeated request and closing, driven by a
// table that pairs each opening method with the row and title it must produce. Item 1 is OK and
// item 2 is Cancel. HandleItemHit alone does not complete a close here: each test then calls
// RespondToCloseDownMovableModalWindow itself and expects the row to be empty. A second test uses
// the database dialog to show which of the two buttons changes the application's record.
struct Opener {
    void (GlobalApplicationClass::*open)();
    int row;
    const char* title;
};

// Rows 3 to 19, one opener for each. Nothing compares this table with the application's own set of
// dialogs, so a new one is tested only once it has an entry here.
const Opener kOpeners[] = {
    {&GlobalApplicationClass::Preferences2DCharts, 3, "Application Level: Set Axis Parameters"},
    {&GlobalApplicationClass::PreferencesMatrixScatter, 4, "Application Level: Set Parameters for Matrix Scatter Axes"},
    {&GlobalApplicationClass::PreferencesCluster, 5, "Application Level: Set Parameters for Dendrogram Axes"},
    {&GlobalApplicationClass::PreferencesTernary, 6, "Application Level: Set Parameters for Ternary Axes"},
    {&GlobalApplicationClass::Preferencestructural, 7, "Application Level: Set Parameters for Structural Axes"},
    {&GlobalApplicationClass::PreferencesPolar, 8, "Application Level: Set Parameters for Polar Axes"},
    {&GlobalApplicationClass::PreferencesSpider, 9, "Application Level: Set Parameters for Spider Axes"},
    {&GlobalApplicationClass::Preferences3DCharts, 10, "Application Level: Set Parameters for 3-D Axes"},
    {&GlobalApplicationClass::PreferencesBarSeriesCharts, 11,
     "Application Level: Set Parameters for Multiple-Y,-X Stacked Bar / Area Axes"},
    {&GlobalApplicationClass::PreferencesWorkSheet, 12, "Application Level: Worksheet Preferences"},
    {&GlobalApplicationClass::PreferencesDataBase, 13, "Application Level: Database Settings"},
    {&GlobalApplicationClass::PreferencesMultiVariate, 14, "Application Level: DataManipulator Preferences"},
    {&GlobalApplicationClass::PreferencesDefaultChartSize, 15, "Application Level: Default Chart Size"},
    {&GlobalApplicationClass::PreferencesExportClipboard, 16, "Application Level: Export & Clipboard"},
    {&GlobalApplicationClass::PreferencesSubSuperEtc, 17, "Application Level: Subscript / Superscript / Greek"},
    {&GlobalApplicationClass::PreferencesGridDrawingUnit, 18, "Application Level: Rulers & Grid"},
    {&GlobalApplicationClass::PreferencesQuartzVsQuickDraw, 19, "Application Level: Quartz Options"},
};

} // namespace

TEST_F(ApplicationLevelDialogs, EachOpensOnceInItsSlotAndClosesOnCancel)
{
    app->SetupAllThePreferences();
    for (const Opener& o : kOpeners) {
        SCOPED_TRACE(o.title);
        // The row must start empty, or the check after opening would not show that this opener
        // filled it.
        ASSERT_EQ(app->GetApplicationDialog(o.row), nullptr);
        (TheGlobalApplicationClass->*o.open)();
        BaseWindow* dialog = app->GetApplicationDialog(o.row);
        // An assertion and not an expectation, because the lines below dereference the dialog.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetParentWindow(), nullptr);
        EXPECT_EQ(std::string(GetWindowTitleUTF8(dialog->GetWindowPtr())), o.title);
        EXPECT_TRUE(IsWindowVisible(dialog->GetWindowPtr()));
        (TheGlobalApplicationClass->*o.open)();
        EXPECT_EQ(app->GetApplicationDialog(o.row), dialog) << "a second request opens no second dialog";
        static_cast<BaseDialog*>(dialog)->HandleItemHit(2);
        app->RespondToCloseDownMovableModalWindow();
        EXPECT_EQ(app->GetApplicationDialog(o.row), nullptr) << "Cancel closes it";
    }
}

// OK of the database dialog stores its export state as the application's; Cancel does not.
TEST_F(ApplicationLevelDialogs, OKTakesTheValuesIntoTheApplicationsRecord)
{
    app->SetupAllThePreferences();
    // Fetched once and kept through both passes, so OK has to write into this very record for the
    // last check to hold.
    DatabasePrefSettings* record = app->GetTheDatabasePreferences();
    record->exportState = 1;
    // Cancel runs first, while the record still holds 1. Had Cancel stored the 3, the second pass
    // would already fail when its new dialog is expected to start from 1.
    for (short item : {2, 1}) {
        TheGlobalApplicationClass->PreferencesDataBase();
        auto* dialog = static_cast<DataBasePrefDialog*>(app->GetApplicationDialog(13));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetExportState(), 1);
        dialog->SetExportState(3);
        dialog->HandleItemHit(item);
        app->RespondToCloseDownMovableModalWindow();
        EXPECT_EQ(app->GetApplicationDialog(13), nullptr);
        // Item 2 must leave the 1 in place and item 1 must store the 3. The item is printed on
        // failure to tell the passes apart.
        EXPECT_EQ(record->exportState, item == 1 ? 3 : 1) << item;
    }
}
