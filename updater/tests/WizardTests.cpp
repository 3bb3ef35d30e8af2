// The wizard on the virtual X server, driven from a timer while its modal loops run: each
// page pictured for the developer to look at, the licence pane showing the fixture's bold and
// italic runs, Cancel on any page ending without the chooser, and several copies chosen at
// once updated in turn, each with its alert. (The same path with real input through the X
// server is WizardRealInputTests.cpp.)
#include "updater/core/UpdateAlerts.h"
#include "updater/tests/UpdateFixtures.h"
#include "updater/tests/WizardDriving.h"
#include "updater/wizard/LicensePane.h"

#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace updatertest {
namespace {

const char kFixtureLicence[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Helvetica;}}\\f0\\fs24 The licence in plain words, "
    "{\\b bold words} and {\\i italic words}.\\par\\qc A centred line.\\par}";

// What one scripted run of the wizard does and what it saw.
struct ScriptedWizardRun {
    int cancelOnPage = -1;              // the page whose Cancel is pressed; -1: advance through all
    std::string chooseIn;               // every folder in it is chosen; empty: the chooser is cancelled
    std::vector<std::string> choose;    // those folders, in the chooser's order
    bool pictures = false;              // a picture of every page

    std::vector<int> pagesSeen;
    std::vector<int> advanceWidths;     // the advance button's width on each page seen
    bool chooserShown = false;
    std::vector<std::string> alerts;
    std::string licenceText;
    bool licenceBold = false, licenceItalic = false;
    bool timedOut = false;

    int ticks = 0;
    int lastPage = -1;
    int ticksOnPage = 0;
    std::set<int> acted;
    int chooserTicks = 0;
};

// The tag properties over a piece of the licence pane's text.
void InspectLicence(GtkWidget* wizard, ScriptedWizardRun* run)
{
    GtkWidget* view = FindWidgetOfType(wizard, GTK_TYPE_TEXT_VIEW);
    if (!view) return;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer, &a, &b);
    gchar* text = gtk_text_buffer_get_text(buffer, &a, &b, FALSE);
    run->licenceText = text;
    g_free(text);
    auto tagged = [&](const char* piece, const char* property, int wanted) {
        const size_t at = run->licenceText.find(piece);
        if (at == std::string::npos) return false;
        GtkTextIter it;
        gtk_text_buffer_get_iter_at_offset(buffer, &it, g_utf8_strlen(run->licenceText.c_str(), static_cast<gssize>(at)) + 1);
        GSList* tags = gtk_text_iter_get_tags(&it);
        bool found = false;
        for (GSList* l = tags; l; l = l->next) {
            int value = 0;
            g_object_get(l->data, property, &value, nullptr);
            found = found || value == wanted;
        }
        g_slist_free(tags);
        return found;
    };
    run->licenceBold = tagged("bold words", "weight", PANGO_WEIGHT_BOLD) && !tagged("plain words", "weight", PANGO_WEIGHT_BOLD);
    run->licenceItalic = tagged("italic words", "style", PANGO_STYLE_ITALIC) && !tagged("bold words", "style", PANGO_STYLE_ITALIC);
}

gboolean StepScriptedWizard(gpointer data)
{
    auto* run = static_cast<ScriptedWizardRun*>(data);
    if (++run->ticks > 1500) {   // 30 s: whatever is shown is cancelled, so the test ends
        run->timedOut = true;
        EndEveryShownDialog();
        return G_SOURCE_CONTINUE;
    }
    if (GtkWidget* alert = ShownWindowOfType(GTK_TYPE_MESSAGE_DIALOG, true)) {
        run->alerts.push_back(AlertTexts(alert));
        gtk_dialog_response(GTK_DIALOG(alert), GTK_RESPONSE_OK);
        return G_SOURCE_CONTINUE;
    }
    if (GtkWidget* chooser = ShownWindowOfType(GTK_TYPE_FILE_CHOOSER_DIALOG, true)) {
        run->chooserShown = true;
        if (run->chooseIn.empty()) {
            gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        } else {
            // The chooser reads the folder in the background: its folders are selected again
            // until all of them show as chosen.
            if (run->chooserTicks++ == 0) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), run->chooseIn.c_str());
            if (run->chooserTicks < 5) return G_SOURCE_CONTINUE;
            gtk_file_chooser_select_all(GTK_FILE_CHOOSER(chooser));
            GSList* chosen = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(chooser));
            std::vector<std::string> names;
            for (GSList* l = chosen; l; l = l->next) names.emplace_back(static_cast<char*>(l->data));
            g_slist_free_full(chosen, g_free);
            if (names == run->choose) gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
        }
        return G_SOURCE_CONTINUE;
    }
    GtkWidget* wizard = ShownWizard();
    const int page = wizard ? ShownWizardPage(wizard) : -1;
    if (page < 0 || run->acted.count(page)) return G_SOURCE_CONTINUE;
    // A few turns on a new page first, so that it is laid out and drawn.
    run->ticksOnPage = page == run->lastPage ? run->ticksOnPage + 1 : 0;
    run->lastPage = page;
    if (run->ticksOnPage < 3) return G_SOURCE_CONTINUE;
    run->acted.insert(page);
    run->pagesSeen.push_back(page);
    if (run->pictures) {
        const std::string name = std::string("updater-wizard-") + updater::kWizardPageNames[page] + ".png";
        EXPECT_TRUE(SaveWindowPicture(wizard, ReviewPicturePath(name.c_str()))) << name;
    }
    if (page == 1) InspectLicence(wizard, run);
    if (GtkWidget* advance = FindWidgetNamed(wizard, updater::kWizardAdvanceName))
        run->advanceWidths.push_back(gtk_widget_get_allocated_width(advance));
    GtkWidget* button = FindWidgetNamed(wizard, page == run->cancelOnPage ? updater::kWizardCancelName
                                                                          : updater::kWizardAdvanceName);
    if (button) gtk_button_clicked(GTK_BUTTON(button));
    return G_SOURCE_CONTINUE;
}

class UpdaterWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        payload = MakePayload(scratch / "payload");
        WriteFileBytes(scratch / "payload/License.rtf", kFixtureLicence);
        previousAlerts = updater::SetUpdaterAlertHandler(nullptr);
        updater::UseStopAlertsForTheUpdateCore();
    }
    void TearDown() override { updater::SetUpdaterAlertHandler(previousAlerts); }

    void RunWizard(ScriptedWizardRun* run)
    {
        const guint timer = g_timeout_add(20, StepScriptedWizard, run);
        updater::Tarno3Updater wizard(payload);
        wizard.Run();
        g_source_remove(timer);
        EXPECT_FALSE(run->timedOut);
        EXPECT_EQ(ShownWizard(), nullptr);
    }

    ScratchFolder scratch;
    updater::UpdatePayload payload;
    updater::UpdaterAlertHandler previousAlerts = nullptr;
};

TEST_F(UpdaterWizardTest, EachPageIsPicturedAndTheLicenceShowsItsBoldAndItalicRuns)
{
    ScriptedWizardRun run;
    run.pictures = true;
    RunWizard(&run);
    EXPECT_EQ(run.pagesSeen, (std::vector<int>{0, 1, 2}));
    // The advance button keeps one width whatever its label ("Continue", "Agree", "Update…"),
    // so it stays where the pointer pressed it.
    ASSERT_EQ(run.advanceWidths.size(), 3u);
    EXPECT_EQ(run.advanceWidths[0], run.advanceWidths[1]);
    EXPECT_EQ(run.advanceWidths[1], run.advanceWidths[2]);
    EXPECT_NE(run.licenceText.find("The licence in plain words, bold words and italic words."), std::string::npos)
        << run.licenceText;
    EXPECT_TRUE(run.licenceBold);
    EXPECT_TRUE(run.licenceItalic);
    // The third page's advance opens the chooser; cancelling it ends the wizard without an alert.
    EXPECT_TRUE(run.chooserShown);
    EXPECT_TRUE(run.alerts.empty());
}

TEST_F(UpdaterWizardTest, CancelOnAnyPageEndsTheWizardWithoutTheChooser)
{
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ScriptedWizardRun run;
        run.cancelOnPage = page;
        RunWizard(&run);
        EXPECT_EQ(run.pagesSeen.size(), static_cast<size_t>(page + 1));
        EXPECT_FALSE(run.chooserShown);
        EXPECT_TRUE(run.alerts.empty());
    }
}

TEST_F(UpdaterWizardTest, SeveralChosenFoldersAreUpdatedInTurnEachWithItsAlert)
{
    const std::string folder = scratch / "chosen";
    mkdir(folder.c_str(), 0755);
    const std::string first = folder + "/copy-a", second = folder + "/copy-b", other = folder + "/not-a-copy";
    MakeInstalledCopy(first);
    MakeInstalledCopy(second);
    mkdir(other.c_str(), 0755);
    ScriptedWizardRun run;
    run.chooseIn = folder;
    run.choose = {first, second, other};
    RunWizard(&run);
    EXPECT_TRUE(run.chooserShown);
    const std::string success = std::string(updater::kUpdateSucceededMessage) + " / " + updater::kUpdateSucceededExplanation;
    EXPECT_EQ(run.alerts, (std::vector<std::string>{success, success, "An unknown error occurred. / Report the error: -3"}));
    std::string why;
    EXPECT_TRUE(CopyMatchesManifest(first, payload, &why)) << why;
    EXPECT_TRUE(CopyMatchesManifest(second, payload, &why)) << why;
}

TEST_F(UpdaterWizardTest, AMissingOrDamagedLicenceLeavesThePaneEmpty)
{
    struct Row {
        const char* name;
        const char* bytes;   // null: no file
    } rows[] = {{"no file", nullptr}, {"plain text", "just words"}, {"an open group", "{\\rtf1 {\\b never closed"}};
    for (const Row& r : rows) {
        ScratchFolder own;
        if (r.bytes) WriteFileBytes(own / "License.rtf", r.bytes);
        GtkTextView* pane = nullptr;
        GtkWidget* scroller = updater::CreateLicensePane(&pane);
        g_object_ref_sink(scroller);
        EXPECT_EQ(updater::mUPDoLoadLicenseFile(pane, own.Path()), 0) << r.name;
        EXPECT_EQ(gtk_text_buffer_get_char_count(gtk_text_view_get_buffer(pane)), 0) << r.name;
        gtk_widget_destroy(scroller);
        g_object_unref(scroller);
    }
}

} // namespace
} // namespace updatertest
