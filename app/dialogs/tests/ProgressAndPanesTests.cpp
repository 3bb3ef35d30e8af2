// The progress dialog (a message drawn once until it changes, the bar moving alone), the
// application's progress calls over it, panes that leave their dialog as they found it,
// and the missing-sources list sorted ignoring case.
#include "app/application/GlobalApplicationClass.h"
#include "app/dialogs/ProgressAndPanes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the dialogs against a scripted display and checks what was drawn, how many items a dialog
// holds and in what order the list keeps its rows. The fixture supplies the application object
// that the tests reach as app. Drawing is judged by counting text-box entries in a captured trace,
// so a needless redraw shows up as a higher count. The pane test writes its own dialog resources,
// and the last test follows a dialog from construction through its scheduled close-down.
class ProgressAndPanes : public DisplayApplicationTest {
protected:
    static long Drawn(const DrawTraceCapture& capture)
    {
        long n = 0;
        for (const auto& entry : capture.Entries())
            if (entry.operation == "DrawThemeTextBox") ++n;
        return n;
    }
};

} // namespace

TEST_F(ProgressAndPanes, AProgressMessageIsDrawnOnlyWhenItChanges)
{
    char title[] = "Reading";
    ProgressDialog progress(nullptr, title);
    ASSERT_TRUE(progress.WasWindowCreationSuccessful());
    EXPECT_STREQ(progress.GetPointerToWindowTitle(), "Reading");
    EXPECT_EQ(progress.GetWindowType(), kWindowTypeMovableModal);
    char message[] = "Reading the worksheet Data.qws";
    DrawTraceCapture capture;
    progress.SetProgressState(10, message);
    // Same text, new value: the bar moves but the count of text drawings must stay at 1.
    progress.SetProgressState(20, message);
    EXPECT_EQ(Drawn(capture), 1);
    // A null message moves the bar and keeps the earlier text, which GetShownMessage still returns
    // below.
    progress.SetProgressState(40, nullptr);
    EXPECT_EQ(Drawn(capture), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(progress.GetfDialogPtr(), 1), 40);
    EXPECT_STREQ(progress.GetShownMessage(), "Reading the worksheet Data.qws");
    SaveWindowsAsSeenToPNG({progress.GetWindowPtr()}, "progress_dialog_at_40.png");

    // A long message is kept to 255 bytes, cut between characters.
    std::string longer(300, 'x');
    // The two UTF-8 bytes of this character take offsets 254 and 255. A 255-byte limit would keep
    // its first byte alone, so the cut falls back to 254 bytes.
    longer.replace(254, 2, "\u00e9");
    progress.SetProgressState(50, longer.data());
    EXPECT_EQ(std::string(progress.GetShownMessage()).size(), 254u);
    // The same long text is cut to the same 254 bytes and so matches the last message; the total
    // stays at 2, one drawing for each distinct message.
    progress.SetProgressState(60, longer.data());
    EXPECT_EQ(Drawn(capture), 2);
}

TEST_F(ProgressAndPanes, TheApplicationsProgressCallsDriveTheDialog)
{
    char title[] = "Import";
    char text[] = "Reading rows";
    app->CreateAndDisplayProgressDialog(nullptr, title, 0);
    ASSERT_NE(app->GetTheProgressDialog(), nullptr);
    EXPECT_TRUE(IsWindowVisible(app->GetTheProgressDialog()->GetWindowPtr()));
    app->SetProgressDialogProgress(40, text);
    EXPECT_EQ(UDialogUtils::GetItemValue(app->GetTheProgressDialog()->GetfDialogPtr(), 1), 40);
    // The application keeps its own record of the progress beside the dialog, so both are checked.
    EXPECT_EQ(app->GetProgressRecord().percent, 40);
    EXPECT_EQ(app->GetProgressRecord().text, "Reading rows");
    app->CloseDownProgressDialogProgress();
    // Closing clears the application's pointer, so the dialog must not be reached through it
    // afterwards.
    EXPECT_EQ(app->GetTheProgressDialog(), nullptr);
    EXPECT_EQ(app->GetProgressRecord().shown, 0);
}

TEST_F(ProgressAndPanes, APaneLeavesItsDialogWithTheItemsItHadBefore)
{
    std::string records = "dialog 9400 class movable-modal \"Panes\" rect 100 100 400 500\n";
    // Rectangles run top, left, bottom, right: item 12 spans 240 to 256 down and 10 to 100 across.
    // The pane's items start at 200 across, which tells the two sets apart.
    for (int i = 1; i <= 12; ++i)
        records += "item " + std::to_string(i) + " static \"" + std::to_string(i) + "\" rect " + std::to_string(i * 20) +
                   " 10 " + std::to_string(i * 20 + 16) + " 100\n";
    records += "end\ndialog 9401 class movable-modal \"Pane\" rect 0 0 200 200\n";
    for (int i = 1; i <= 7; ++i)
        records += "item " + std::to_string(i) + " checkbox \"p" + std::to_string(i) + "\" rect " +
                   std::to_string(i * 20) + " 200 " + std::to_string(i * 20 + 16) + " 300\n";
    records += "end\n";
    ScopedResourceFolder resources("/tmp/quorel-panes-XXXXXX", "panes.rsrc", records.c_str());
    BaseDialog dialog(9400);
    ASSERT_TRUE(dialog.WasWindowCreationSuccessful());
    ASSERT_EQ(CountDITL(dialog.GetfDialogPtr()), 12);
    // The pane is made on the heap so that it can be deleted while the dialog is still there to be
    // counted. Its 7 items join the 12, giving 19.
    auto* pane = new MultiPaneTemplate(dialog.GetfDialogPtr(), 12, 9401, 1);
    EXPECT_EQ(CountDITL(dialog.GetfDialogPtr()), 19);
    Rect first;
    // Item 13 is the pane's first item, right after the dialog's own 12.
    UDialogUtils::GetItemRect(dialog.GetfDialogPtr(), 13, &first);
    EXPECT_EQ(first.left, 200);   // the pane's items keep their own coordinates
    delete pane;
    EXPECT_EQ(CountDITL(dialog.GetfDialogPtr()), 12);
}

TEST_F(ProgressAndPanes, MissingNamesAreListedIgnoringCaseAndOKAsksForTheCloseDown)
{
    auto* names = new SearchableBxNamedObjectList();
    int ok = 0;
    // The names go in unsorted and with mixed case; a plain byte comparison would put the capital
    // A first too, but the expected order also needs beta before gamma.
    for (const char* name : {"gamma sheet.qws", "Alpha sheet.qws", "beta sheet.qws"}) names->Insert(name, &ok);
    char title[] = "Missing Data Sources";
    // The dialog takes the names over, so the test does not delete them.
    auto* dialog = new InfoDialogForMissingDataSources(title, names);
    ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
    ASSERT_NE(dialog->GetTheList(), nullptr);
    EXPECT_EQ(CountDITL(dialog->GetfDialogPtr()), 4);   // the list is item 4

    // GetDataBrowserItems resizes the handle to fit the IDs, so it can start empty; its size then
    // gives the number of rows.
    Handle items = NewHandle(0);
    ASSERT_EQ(GetDataBrowserItems(dialog->GetTheList(), kDataBrowserNoItem, false, 0, items), noErr);
    const auto* ids = reinterpret_cast<const DataBrowserItemID*>(*items);
    ASSERT_EQ(GetHandleSize(items), static_cast<Size>(3 * sizeof(DataBrowserItemID)));
    // IDs follow the order of insertion while their places follow the sort: Alpha went in second,
    // so ID 2 comes first.
    EXPECT_EQ(ids[0], 2u);   // Alpha
    EXPECT_EQ(ids[1], 3u);   // beta
    EXPECT_EQ(ids[2], 1u);   // gamma
    DisposeHandle(items);
    ShowWindow(dialog->GetWindowPtr());
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, "missing_data_sources.png");

    // The dialog is entered in the application's table so that the close-down can be seen to clear
    // its row at the end.
    app->SetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow, dialog);
    // Item 2 is one of the text lines, so hitting it must schedule nothing.
    dialog->HandleItemHit(2);
    EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), 0u);
    dialog->HandleItemHit(1);
    EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), 1u);
    // The hit on item 1 merely queued the dialog; this call carries the close-down out.
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(app->GetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow), nullptr);
}
