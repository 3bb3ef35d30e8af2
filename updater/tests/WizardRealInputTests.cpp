// The wizard's whole path with real input through the X server (XTEST), as a user's mouse and
// keyboard deliver it: three clicks on the advance button reach the chooser, the fake copy's
// path is typed into the chooser's location field and confirmed with Return, the success
// alert appears and a click on its button dismisses it, and the copy is updated. Runs on its
// own (the suite's name ends in "RealInputTest"): it holds the pointer and the keyboard.
#include "updater/core/UpdateAlerts.h"
#include "updater/tests/UpdateFixtures.h"
#include "updater/tests/WizardDriving.h"
#include "updater/tests/support/RealInput.h"

#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

namespace updatertest {
namespace {

struct RealWizardRun {
    RealInput* input = nullptr;
    std::string folder;   // typed into the chooser

    int advanceClicks = 0;
    bool chooserShown = false;
    std::vector<std::string> alerts;
    int alertClicks = 0;
    bool timedOut = false;

    int ticks = 0;
    int lastPage = -1;
    int ticksOnPage = 0;
    int clickedPage = -1;
    int chooserTicks = 0;
    GtkWidget* seenAlert = nullptr;
    GtkWidget* clickedAlert = nullptr;
};

gboolean StepRealWizard(gpointer data)
{
    auto* run = static_cast<RealWizardRun*>(data);
    if (++run->ticks > 1200) {   // 60 s
        run->timedOut = true;
        EndEveryShownDialog();
        return G_SOURCE_CONTINUE;
    }
    if (GtkWidget* alert = ShownWindowOfType(GTK_TYPE_MESSAGE_DIALOG, true)) {
        if (alert == run->clickedAlert) return G_SOURCE_CONTINUE;   // the click is on its way
        if (alert != run->seenAlert) {
            run->alerts.push_back(AlertTexts(alert));
            EXPECT_TRUE(SaveWindowPicture(alert, ReviewPicturePath("updater-success-alert.png")));
            run->seenAlert = alert;
        }
        // A window manager places the alert after it is shown, so the click waits until the
        // button under the pointer is the alert's, as the button itself sees it.
        GtkWidget* button = FindWidgetOfType(alert, GTK_TYPE_BUTTON);
        if (button && (gtk_widget_get_state_flags(button) & GTK_STATE_FLAG_PRELIGHT) != 0) {
            if (run->input->Click(button)) ++run->alertClicks;
            run->clickedAlert = alert;
        } else {
            run->input->MoveOver(button);
        }
        return G_SOURCE_CONTINUE;
    }
    if (GtkWidget* chooser = ShownWindowOfType(GTK_TYPE_FILE_CHOOSER_DIALOG, true)) {
        run->chooserShown = true;
        ++run->chooserTicks;
        if (run->chooserTicks == 10) {
            // A typed "/" opens the chooser's location field; the rest of the path goes there
            // once the field is on screen.
            run->input->MoveOver(chooser);
            run->input->Type("/");
        } else if (run->chooserTicks == 20) {
            run->input->Type(run->folder.substr(1));
        } else if (run->chooserTicks == 40) {
            EXPECT_TRUE(SaveWindowPicture(chooser, ReviewPicturePath("updater-chooser-typed.png")));
            run->input->Return();
        }
        return G_SOURCE_CONTINUE;
    }
    GtkWidget* wizard = ShownWizard();
    const int page = wizard ? ShownWizardPage(wizard) : -1;
    if (page < 0 || page == run->clickedPage) return G_SOURCE_CONTINUE;
    run->ticksOnPage = page == run->lastPage ? run->ticksOnPage + 1 : 0;
    run->lastPage = page;
    if (run->ticksOnPage < 10) return G_SOURCE_CONTINUE;
    if (run->input->Click(FindWidgetNamed(wizard, updater::kWizardAdvanceName))) {
        ++run->advanceClicks;
        run->clickedPage = page;
    }
    return G_SOURCE_CONTINUE;
}

TEST(UpdaterWizardRealInputTest, ThreeClicksATypedPathAndAClickOnTheAlertUpdateTheCopy)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    RealInput input;
    if (!input.Available()) GTEST_SKIP() << "no XTEST extension";
    ScratchFolder scratch;
    const updater::UpdatePayload payload = MakePayload(scratch / "payload");
    const std::string copy = scratch / "copy";
    MakeInstalledCopy(copy);
    const updater::UpdaterAlertHandler previous = updater::SetUpdaterAlertHandler(nullptr);
    updater::UseStopAlertsForTheUpdateCore();

    RealWizardRun run;
    run.input = &input;
    run.folder = copy;
    const guint timer = g_timeout_add(50, StepRealWizard, &run);
    updater::Tarno3Updater wizard(payload);
    wizard.Run();
    g_source_remove(timer);
    updater::SetUpdaterAlertHandler(previous);

    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.advanceClicks, 3);
    EXPECT_TRUE(run.chooserShown);
    const std::string success = std::string(updater::kUpdateSucceededMessage) + " / " + updater::kUpdateSucceededExplanation;
    EXPECT_EQ(run.alerts, std::vector<std::string>{success});
    EXPECT_EQ(run.alertClicks, 1);
    std::string why;
    EXPECT_TRUE(CopyMatchesManifest(copy, payload, &why)) << why;
    EXPECT_TRUE(UpdateLeftoversIn(PictureTree(copy)).empty());
}

} // namespace
} // namespace updatertest
