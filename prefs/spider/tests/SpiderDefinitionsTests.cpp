// The application's spider definitions: the list operations, the spider library text
// files with their errors and name clashes (dialog 1200), the shipped library, and the
// definitions' section of the preference files.
#include "prefs/testing/PreferencesTest.h"

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "prefs/spider/ClashModes.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace {

class SpiderDefinitions : public PreferencesTest {
protected:
    void SetUp() override
    {
        PreferencesTest::SetUp();
        ClearModalScripts();
    }
    void TearDown() override
    {
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        PreferencesTest::TearDown();
    }
    // Reads the text as a spider library file.
    int Load(const std::string& text)
    {
        const std::string path = Make("library.txt", text);
        FSSpec file;
        EXPECT_EQ(FSPathMakeFSSpec(path.c_str(), &file), noErr);
        return app->DoOpenTheGeochemUserSpiderFile(&file, nullptr);
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < app->HowmanyGeoChemicalSpiderDiagram(); ++i) names.push_back(app->GetPointerToGeochemPlotName(i));
        return names;
    }
    static std::string Transcript()
    {
        std::string text;
        for (const ModalTranscriptEntry& e : ModalTranscript()) text += e.title + " / " + e.message + "\n";
        return text;
    }
};

const char kTwoDefinitions[] = "First\n{\n\"La\" \"La\" 0.237\n}\nSecond\n{\n\"Ce\" \"Ce\" 0.613\n}\n";

} // namespace

TEST_F(SpiderDefinitions, CreatingRenamingDuplicatingAndDeleting)
{
    ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(const_cast<char*>("A")));
    EXPECT_FALSE(app->CreateNewGeoChemicalSpiderDiagram(const_cast<char*>("a")));
    ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(const_cast<char*>("B")));
    ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(const_cast<char*>("C")));
    // Renaming: 255 bytes is too long, 254 fits, a name another definition holds is refused.
    std::string name255(255, 'n'), name254(254, 'n');
    app->RenameActiveGeoSpiderPlot(2, name255.data());
    EXPECT_STREQ(app->GetPointerToGeochemPlotName(2), "C");
    app->RenameActiveGeoSpiderPlot(2, name254.data());
    EXPECT_EQ(std::string(app->GetPointerToGeochemPlotName(2)), name254);
    EXPECT_EQ(std::string(app->GetPointerToChemicalSpiderDiagram(2)->GetPointerToName()), name254);
    app->RenameActiveGeoSpiderPlot(2, const_cast<char*>("a"));
    EXPECT_EQ(std::string(app->GetPointerToGeochemPlotName(2)), name254);

    GeoChemicalSpiderDiaClass* a = app->GetPointerToChemicalSpiderDiagram(0);
    a->AddNewItem("La", "La*", 0.5, 1, 1, 3.0);
    a->SetYMinMaxLogValues(0.1, 100);
    app->DuplicateActiveGeoSpiderPlot(0, const_cast<char*>("B"));   // taken: nothing
    EXPECT_EQ(app->HowmanyGeoChemicalSpiderDiagram(), 3);
    app->DuplicateActiveGeoSpiderPlot(0, const_cast<char*>("A copy"));
    GeoChemicalSpiderDiaClass* copy = app->GetPointerToChemicalSpiderDiagram(3);
    ASSERT_EQ(copy->Howmany(), 1);
    EXPECT_STREQ(copy->GetPointerToVariableNameProxyAbsolutePos(0), "La*");
    double value = 0;
    EXPECT_EQ(copy->IsDoubleNormalizationStateAbsolutePos(0, &value), 1);
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(copy->GetYMaxLogValue(), 100);

    // Three names of which the second is present: the first is added, the answer is 0.
    char* names[3] = {const_cast<char*>("Ce"), const_cast<char*>("La"), const_cast<char*>("Nd")};
    EXPECT_EQ(app->AddTheseNamesAsVariablesToGeoChemicalSpiderDiagramIfNotAlreadyThere(0, names, 3), 0);
    EXPECT_EQ(a->Howmany(), 2);

    // The active definition stays the same one when a later one is deleted.
    struct Case {
        int active, deleted, expected;
    } cases[] = {{1, 3, 1}, {1, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    int made = 0;
    for (const Case& c : cases) {
        while (app->HowmanyGeoChemicalSpiderDiagram() < 4)
            ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(const_cast<char*>(("made " + std::to_string(++made)).c_str())));
        app->SetActiveGeochemSpiderPlot(c.active);
        int32_t position = c.deleted;
        app->MessageFromViewerToolsToGlobalApp(5, &position);
        EXPECT_EQ(app->GetActiveGeochemSpiderPlot(), c.expected) << c.active << " " << c.deleted;
    }
}

TEST_F(SpiderDefinitions, LibraryTextFiles)
{
    struct Case {
        const char* text;
        int result;
        const char* alert;        // expected in the transcript, or null for none
        int definitions;
    } cases[] = {
        {"Ba plot\n{\n\"Ba\" \"\" 2.5\n}\n", 0, nullptr, 1},
        {"Zero\n{\n\"Ba\" \"Ba\" 0\n}\n", 1, "An Error Occured in Line: 3 / Error: Could not parse", 0},
        {"Range\n{\n%DefaultLogarithmicYAxisRange 0.1\n}\n", 1, "An Error Occured in Line: 3 / Error: Unrecognized", 0},
        {"No brace\n\"La\" \"La\" 1\n{\n}\n", 1, "An Error Occured in Line: 2 / Error: { expected", 0},
        {"Twice\n{\n\"La\" \"La\" 1\n\"la\" \"La\" 2\n}\n", 1, "An error occured in line: 4 / Error: Internal memory", 1},
        {"Only a name\n", 1, "No Plotdefinitions detected on file !", 0},
        {"Done\n{\n\"La\" \"La\" 1 // a comment\n}\n\n\tLast\n", 0, nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app->ReleaseTheNamedPreferenceLists();
        ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        ClearModalScripts();
        if (c.alert) ScriptStandardAlert(1);
        EXPECT_EQ(Load(c.text), c.result);
        if (c.alert) EXPECT_NE(Transcript().find(c.alert), std::string::npos) << Transcript();
        else EXPECT_TRUE(ModalTranscript().empty()) << Transcript();
        EXPECT_EQ(app->HowmanyGeoChemicalSpiderDiagram(), c.definitions);
    }
    // The flag directives: capital TRUE switches the y = 1 line on.
    app->ReleaseTheNamedPreferenceLists();
    ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
    ASSERT_EQ(Load("Flags\n{\n\"Ba\" \"\" 2.5\n%LinearScaleIsDefault TRUE\n%DefaultLogarithmicYAxisRange 0.1 1000\n}\n"), 0);
    GeoChemicalSpiderDiaClass* d = app->GetPointerToChemicalSpiderDiagram(0);
    EXPECT_EQ(d->GetDrawHorizontalLineAtYEqualOne(), 1);
    EXPECT_EQ(d->GetYMinLogValue(), 0.1);
    EXPECT_EQ(d->GetYMaxLogValue(), 1000);
    EXPECT_STREQ(d->GetPointerToVariableNameProxyAbsolutePos(0), "");
    EXPECT_EQ(d->GetFactorAbsolutePos(0), 2.5);
    // An element name over 255 bytes is a parse error, not an overrun.
    ScriptStandardAlert(1);
    EXPECT_EQ(Load("Long\n{\n\"" + std::string(300, 'x') + "\" \"p\" 1\n}\n"), 1);
}

TEST_F(SpiderDefinitions, NameClashesAndReplacingEverything)
{
    ASSERT_EQ(Load(kTwoDefinitions), 0);
    // Loaded again, keeping the old ones and ignoring clashing names (the dialog's first
    // answers): the alert says how many were left out.
    ScriptModalDialog({{ModalDialogStep::kClick, 1, ""}});
    ScriptStandardAlert(1);
    ASSERT_EQ(Load(kTwoDefinitions), 0);
    EXPECT_NE(Transcript().find("2 Plot(s) were ignored because of duplicate names."), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second"}));
    // Replacing everything with a file that fails in its second pass keeps the old set.
    ClearModalScripts();
    ScriptModalDialog({{ModalDialogStep::kClick, 3, ""}, {ModalDialogStep::kClick, 1, ""}});
    ScriptStandardAlert(1);
    EXPECT_EQ(Load("New\n{\n\"La\" \"La\" 1\n\"LA\" \"La\" 1\n}\n"), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second"}));
    // And a good file replaces it.
    ScriptModalDialog({{ModalDialogStep::kClick, 3, ""}, {ModalDialogStep::kClick, 1, ""}});
    ASSERT_EQ(Load("New\n{\n\"La\" \"La\" 1\n}\n"), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"New"}));
    // Cancel changes nothing.
    ScriptModalDialog({{ModalDialogStep::kClick, 2, ""}});
    EXPECT_EQ(Load(kTwoDefinitions), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"New"}));
}

TEST_F(SpiderDefinitions, TheShippedLibraryLoadsWhenThereAreNone)
{
    app->LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources();
    ASSERT_EQ(app->HowmanyGeoChemicalSpiderDiagram(), 2) << ReadLog();
    GeoChemicalSpiderDiaClass* ree = app->GetPointerToChemicalSpiderDiagram(0);
    EXPECT_EQ(ree->Howmany(), 14);
    EXPECT_EQ(ree->GetFactorAbsolutePos(0), 0.237);
    EXPECT_EQ(app->GetPointerToChemicalSpiderDiagram(1)->Howmany(), 28);
    app->LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources();   // there are some now
    EXPECT_EQ(app->HowmanyGeoChemicalSpiderDiagram(), 2);
}

TEST_F(SpiderDefinitions, TheyComeBackFromThePreferenceFile)
{
    ASSERT_TRUE(app->CreateFactoryAxisPropertiesHardCoded());
    ASSERT_EQ(Load(kTwoDefinitions), 0);
    app->GetPointerToChemicalSpiderDiagram(1)->SetYMinMaxLogValues(0.5, 50);
    ASSERT_EQ(app->SaveAllTheUsersPreferencesAndDataObjects(), 1);
    Restart();
    // A definition present before loading keeps its own contents.
    ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(const_cast<char*>("First")));
    ASSERT_EQ(app->LoadUpAllTheUsersPreferencesAndDataObjects(), 1) << ReadLog();
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(app->GetPointerToChemicalSpiderDiagram(0)->Howmany(), 0);
    EXPECT_EQ(app->GetPointerToChemicalSpiderDiagram(1)->GetYMaxLogValue(), 50);
}

TEST_F(SpiderDefinitions, TheLoadNewPlotsDialogAsTheUserSeesIt)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    DialogRef dialog = GetNewDialog(1200, nullptr, reinterpret_cast<WindowRef>(-1));
    ASSERT_NE(dialog, nullptr);
    // The pop-up holds the four clash modes, the first chosen, as the loader shows it.
    ControlRef popUp = nullptr;
    GetDialogItemAsControl(dialog, 5, &popUp);
    MenuRef modes = LendTheClashModesToThePopUp(popUp);
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(GetControlMaximum(popUp), 4);
    EXPECT_EQ(GetControlValue(popUp), 1);
    WindowRef window = GetDialogWindow(dialog);
    ShowWindow(window);
    PumpFor(300);
    // The window with its widgets, as the screen shows it.
    GtkWidget* widget = GetWindowGtkWindow(window);
    ASSERT_NE(widget, nullptr);
    const int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
    EXPECT_EQ(width, 440);
    EXPECT_EQ(height, 196);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    EXPECT_EQ(cairo_surface_write_to_png(surface, "load_new_plots_dialog.png"), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    TakeBackTheClashModes(popUp, modes);
    DisposeDialog(dialog);
}
