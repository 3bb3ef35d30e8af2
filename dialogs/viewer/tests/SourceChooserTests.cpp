// The source choosers: their rows and names, the selection they open with and hand back,
// the OK rule, the new-viewer form's defaults, the viewer form's report, and the road from
// New Visualization & Statistics Pipeline... with two worksheets to a viewer over the
// sources chosen.
#include "app/registry/tests/RegistryFixture.h"
#include "app/window/testing/ScreenPictures.h"

#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Exercises the dialogs that choose source windows: the plain chooser, the one the application
// opens for a new viewer, and the one that reports to an existing viewer. Candidates go in as a
// list of window pointers, appear as rows numbered from 1, and the selected ones come back as an
// array. On the application's road the chooser sits in a dialog slot; a hit on OK records the
// answer, and the later close-down call empties the slot and makes a viewer if sources were
// chosen. Those slots belong to the application and not to a test, so TearDown clears them.
class SourceChooserTest : public RegistryTest {
protected:
    void TearDown() override
    {
        if (!IsSkipped()) {
            for (int row : {GlobalApplicationClass::kSourceChooserRow, GlobalApplicationClass::kViewerSourceChooserRow}) {
                // Deleting a null slot does nothing, so this also serves tests that closed their
                // chooser. The slot is then nulled so that it does not keep a pointer to a deleted
                // dialog.
                delete app->GetApplicationDialog(row);
                app->SetApplicationDialog(row, nullptr);
            }
            DeleteViewerWindows();
        }
        RegistryTest::TearDown();
    }
    // The list is allocated here and handed to the chooser; the tests keep no pointer to it and do
    // not free it.
    static VoidPointerStack* Candidates(std::initializer_list<BaseWindow*> windows)
    {
        auto* list = new VoidPointerStack();
        for (BaseWindow* w : windows) list->Push(w);
        return list;
    }
    static std::vector<BaseWindow*> Chosen(UserWindowSourceListGenerator* chooser)
    {
        long count = -1;
        // The caller owns the returned array, which the unique_ptr frees; the windows it points to
        // are not owned.
        std::unique_ptr<BaseWindow*[]> windows(chooser->CreateAndGiveMeAListOfAllTheSelectedWindows(&count));
        // A null array with a positive count becomes that many null pointers, so a chooser that
        // counts 2 but returns nothing fails the comparison and is not taken for an empty
        // selection.
        if (!windows) return std::vector<BaseWindow*>(static_cast<size_t>(count > 0 ? count : 0), nullptr);
        return std::vector<BaseWindow*>(windows.get(), windows.get() + count);
    }
    // Assign replaces the earlier selection and does not add to it, so an empty list of rows
    // clears it.
    static void Select(UserWindowSourceListGenerator* chooser, std::vector<DataBrowserItemID> rows)
    {
        SetDataBrowserSelectedItems(chooser->GetList(), rows.size(), rows.data(), kDataBrowserItemsAssign);
    }
    static bool OKEnabled(BaseDialog* dialog)
    {
        return IsControlActive(UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), 1));
    }
    // The cast is unchecked, so this may be used only for the two chooser rows; an empty slot
    // comes back as null.
    UserWindowSourceListGenerator* Slot(int row)
    {
        return static_cast<UserWindowSourceListGenerator*>(app->GetApplicationDialog(row));
    }
};

TEST_F(SourceChooserTest, TheChooserListsItsCandidatesAndOpensWithTheLastChosen)
{
    RegisteredWindow* a = Sheet("A.ws");
    RegisteredWindow* b = Base("Store");
    RegisteredWindow* c = Sheet("");
    char title[] = "Select Data Processng Pipeline Members";
    UserWindowSourceListGenerator chooser(title, Candidates({a, b, c}));
    ASSERT_TRUE(chooser.WasWindowCreationSuccessful());
    EXPECT_TRUE(IsWindowVisible(chooser.GetWindowPtr()));
    EXPECT_STREQ(GetWindowTitleUTF8(chooser.GetWindowPtr()), title);
    EXPECT_EQ(chooser.TitleOfRow(1), "A.ws");
    EXPECT_EQ(chooser.TitleOfRow(2), "Store");
    EXPECT_EQ(chooser.TitleOfRow(3), "untitled") << "no file and an empty title";
    EXPECT_EQ(chooser.IconOfRow(1), 71);
    EXPECT_EQ(chooser.IconOfRow(2), 72) << "the database icon";
    // Nothing has been selected by the test yet, so this is the selection the chooser made for
    // itself on opening.
    EXPECT_EQ(Chosen(&chooser), std::vector<BaseWindow*>({c})) << "OK without a change hands back the last row";
    EXPECT_TRUE(OKEnabled(&chooser));

    // Picked as 3, then 1, yet handed back as a, then c: the order of picking is lost.
    Select(&chooser, {3, 1});
    EXPECT_EQ(Chosen(&chooser), std::vector<BaseWindow*>({a, c})) << "in row order";
    Select(&chooser, {});
    EXPECT_TRUE(Chosen(&chooser).empty());
    EXPECT_FALSE(OKEnabled(&chooser)) << "nothing chosen, no OK";
    Select(&chooser, {2});
    EXPECT_TRUE(OKEnabled(&chooser));
    SaveWindowsAsSeenToPNG({chooser.GetWindowPtr()}, "source_chooser.png");
}

TEST_F(SourceChooserTest, TheNewViewerFormSetsTheDefaultsAtOnceAndItsOKStaysEnabled)
{
    RegisteredWindow* a = Sheet("A.ws");
    RegisteredWindow* b = Sheet("B.ws");
    // These defaults are shared application state, so they are set to known values before the form
    // reads them.
    app->SetTheDefaultPageOrientationToLandscape(0);
    app->SetTheDefaultGridStateForViewer(0);
    char title[] = "Select Visualization & Statistics Pipeline Members";
    ASSERT_EQ(app->CreateSourceListForNewUser(title, 0), 1);
    auto* chooser = Slot(GlobalApplicationClass::kViewerSourceChooserRow);
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->WasWindowCreationSuccessful());
    DialogRef dialog = chooser->GetfDialogPtr();
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog, 3), 1) << "portrait";
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog, 5), 0);
    SaveWindowsAsSeenToPNG({chooser->GetWindowPtr()}, "viewer_source_chooser.png");

    chooser->HandleItemHit(5);
    chooser->HandleItemHit(4);
    // Items 3 and 4 act as a pair: choosing landscape with item 4 switches portrait off.
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog, 3), 0);
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog, 5), 1);
    // Both defaults have changed although OK has not been hit yet, so leaving the form some other
    // way would not undo them.
    EXPECT_EQ(app->IsTheDefaultPageOrientationLandscape(), 1);
    EXPECT_EQ(app->IsGridOnByDefaultInViewer(), 1);
    Select(chooser, {});
    // The plain chooser disables OK for an empty selection; this form does not, so OK with no
    // sources has to be handled.
    EXPECT_TRUE(OKEnabled(chooser));

    // OK with nothing chosen closes the chooser and makes no viewer; the defaults stay.
    chooser->HandleItemHit(1);
    EXPECT_EQ(chooser->DidTheUserClickOK(), 1);
    // The hit only recorded the answer. This call does the closing, and the chooser pointer must
    // not be used after it.
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(Slot(GlobalApplicationClass::kViewerSourceChooserRow), nullptr);
    EXPECT_TRUE(ViewerWindowLayers().empty());
    EXPECT_EQ(app->IsTheDefaultPageOrientationLandscape(), 1);
    (void)a;
    (void)b;
}

// New Visualization & Statistics Pipeline... with two worksheets open: the chooser shows
// both, and OK makes a viewer over the ones chosen.
TEST_F(SourceChooserTest, WithTwoWorksheetsTheNewViewerDrawsFromTheChosenOnes)
{
    EnsureTheApplicationsDefaultAxisRecords();
    RegisteredWindow* a = Sheet("A.ws", 3, 2);
    RegisteredWindow* b = Sheet("B.ws", 4, 2);
    char title[] = "Select Visualization & Statistics Pipeline Members";
    ASSERT_EQ(app->CreateSourceListForNewUser(title, 0), 1);
    auto* chooser = Slot(GlobalApplicationClass::kViewerSourceChooserRow);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->TitleOfRow(1), "A.ws");
    EXPECT_EQ(chooser->TitleOfRow(2), "B.ws");
    Select(chooser, {1, 2});
    chooser->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(Slot(GlobalApplicationClass::kViewerSourceChooserRow), nullptr);
    const auto viewers = ViewerWindowLayers();
    ASSERT_EQ(viewers.size(), 1u);
    // The sheets were made with 3 and 4 rows, so 7 proves that both were joined; 3 or 4 would mean
    // that one was left out.
    EXPECT_EQ(viewers[0]->GetVirtualDataBase()->GetTheNumberOfObjects(), 7) << "the rows of both worksheets";
    (void)a;
    (void)b;
}

TEST_F(SourceChooserTest, TheViewerFormReportsOKAndCancelToItsViewer)
{
    RegisteredWindow* a = Sheet("A.ws");
    // Declared before the chooser, so it is destroyed after the dialog that reports to it.
    RegisteredWindow viewer(1, "Viewer");
    char title[] = "Select Members For New Chart";
    UserWindowSourceListGeneratorForViewer chooser(&viewer, title, Candidates({a}));
    ASSERT_TRUE(chooser.WasWindowCreationSuccessful());
    chooser.HandleItemHit(2);
    EXPECT_EQ(chooser.DidTheUserClickOK(), 0);
    // OK can follow Cancel on the same dialog because a hit only records the answer and reports
    // it; the later one wins.
    chooser.HandleItemHit(1);
    EXPECT_EQ(chooser.DidTheUserClickOK(), 1);
    chooser.HandleItemHit(3);
    // The hit on item 3 is missing here: only OK and Cancel are passed on.
    EXPECT_EQ(Joined(viewer.calls), "MovableModalDialogWasHit(2);MovableModalDialogWasHit(1)");
    EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), 0u) << "the viewer asks for the close-down";
}

} // namespace
