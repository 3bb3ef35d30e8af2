// Data views for new users: the candidate sources, the names, the views built over chosen
// sources or over a copied user, the matching of saved names to open windows, and the
// source choosers' close-down.
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "app/registry/tests/RegistryFixture.h"

#include "app/registry/NewUserWindows.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "model/view/Pipeline.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cstring>
#include <memory>

namespace {

// A chooser whose user clicked OK with the given windows chosen.
class ChooserThatClickedOK : public UserWindowSourceListGenerator {
public:
    // The base gets no candidate list: the two questions the close-down asks are answered by the
    // overrides below, from the windows passed in.
    explicit ChooserThatClickedOK(std::vector<BaseWindow*> windows)
        : UserWindowSourceListGenerator(const_cast<char*>("Choose"), nullptr), chosen(std::move(windows))
    {
    }
    int DidTheUserClickOK() override { return 1; }
    BaseWindow** CreateAndGiveMeAListOfAllTheSelectedWindows(long* count) override
    {
        *count = static_cast<long>(chosen.size());
        // A fresh array is needed because CloseDownTheSourceChooser releases the answer with
        // delete[]; handing out the vector's own storage would free it twice. The windows in it
        // are borrowed.
        auto* list = new BaseWindow*[chosen.size()];
        std::copy(chosen.begin(), chosen.end(), list);
        return list;
    }
    std::vector<BaseWindow*> chosen;
};

// Looks in both the title and the message of the recorded modals, so a caller need not know which
// of the two carries the text.
bool Transcribed(const char* text)
{
    for (const ModalTranscriptEntry& e : ModalTranscript())
        if (e.title.find(text) != std::string::npos || e.message.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_F(RegistryTest, OneRowIsNoLegalSourceForTheMenusButMakesAViewer)
{
    EnsureTheApplicationsDefaultAxisRecords();
    Sheet("Data.ws", 1, 1);
    // The menus' question and the creation itself use different limits: one row is too few here,
    // yet the call below still finds a candidate. As it is the one registered window, the viewer
    // is made at once without a chooser.
    EXPECT_EQ(app->AreThereAnyLegalSourcesForCreatingAUser(), 0);
    char title[] = "Select Visualization & Statistics Pipeline Members";
    EXPECT_EQ(app->CreateSourceListForNewUser(title, 0), 1);
    EXPECT_EQ(ViewerWindowLayers().size(), 1u);
    DeleteViewerWindows();
    Sheet("More.ws", 2, 1);
    EXPECT_EQ(app->AreThereAnyLegalSourcesForCreatingAUser(), 1);
}

TEST_F(RegistryTest, ANewViewerComesToTheFrontWithItsFirstChartTypeAndThePalettesLists)
{
    EnsureTheApplicationsDefaultAxisRecords();
    Sheet("Data.ws", 3, 2);
    char title[] = "Select Visualization & Statistics Pipeline Members";
    ASSERT_EQ(app->CreateSourceListForNewUser(title, 0), 1);
    ASSERT_EQ(ViewerWindowLayers().size(), 1u);
    ViewerInteraction* viewer = ViewerWindowLayers()[0];
    EventRecord event{};
    // MakeTheViewer has already passed on the grid's first chart type; the test sends the
    // activation itself before it checks the chart and the palette.
    viewer->Activate(event);
    EXPECT_EQ(viewer->chart.chartType, viewer->grid.chartType[0]);
    EXPECT_EQ(viewer->chart.browserCount, 2);
    ASSERT_NE(app->GetTheVariableSelPallette(), nullptr);
    // The palette must show as many lists as the chart has browsers, 2 in both places.
    EXPECT_EQ(app->GetTheVariableSelPallette()->HowManyListBoxes(), 2);
    DeleteViewerWindows();
}

TEST_F(RegistryTest, NewUserNames)
{
    RegisteredWindow* data = Sheet("Data.ws");
    RegisteredWindow* other = Sheet("Other.qws");
    for (int i = 0; i < 11; ++i) app->GetViewerUniqueID();   // the next number is 12
    struct Case {
        std::vector<RegisteredWindow*> sources;
        const char* prefix;
        const char* name;
    };
    // The names read prefix, running number, count of users on the source, then the source's
    // title. The number runs on across viewers and manipulators, from 12 to 14, and with two
    // sources there is no single title, so the name ends in a space.
    const Case cases[] = {
        {{data}, "Viewer", "Viewer(12-1) Data.ws"},
        {{other}, "Manipulator", "Manipulator(13-1) Other.qws"},
        {{data, other}, "Viewer", "Viewer(14-1) "},
    };
    for (const Case& c : cases) {
        char name[ApplicationCommands::kNewUserNameSize];
        // The buffer is both input and output: it goes in holding the prefix and comes back
        // holding the whole name, so it is filled anew for each case.
        std::strcpy(name, c.prefix);
        std::vector<BaseWindow*> windows(c.sources.begin(), c.sources.end());
        std::unique_ptr<BXVirtualDataBase> view(
            app->GetAppropriateVirtualDataBaseForUser(windows.data(), static_cast<long>(windows.size()), name));
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_STREQ(name, c.name);
        // The view refers to sheets that still belong to their windows, so deleting it at the end
        // of the loop leaves them intact.
        EXPECT_FALSE(view->OwnsItsMembers());
        ASSERT_NE(view->GetPipeline(), nullptr);
        EXPECT_EQ(view->GetPipeline()->GetNumberOfSourceObjects(), static_cast<int>(windows.size()));
    }
    // A second viewer on the same worksheet counts the first.
    User(1, "Viewer(12-1) Data", {data});
    char name[ApplicationCommands::kNewUserNameSize] = "Viewer";
    BaseWindow* one[] = {data};
    std::unique_ptr<BXVirtualDataBase> second(app->GetAppropriateVirtualDataBaseForUser(one, 1, name));
    // The views above took 12, 13 and 14, so this one gets 15. The 2 comes from the viewer just
    // registered on Data.ws; views without a registered window did not count. The extension is
    // still there, because cutting it is left to the caller.
    EXPECT_STREQ(name, "Viewer(15-2) Data.ws");

    struct Cut {
        const char* in;
        const char* out;
    };
    // In Rocks.qws the third character from the end is q, not a dot, so nothing is cut. The bare
    // .ws is three characters long and fails the test for more than three, which keeps the name
    // from becoming empty.
    for (const Cut& c : {Cut{"Viewer(12-1) Data.ws", "Viewer(12-1) Data"}, Cut{"Viewer(1-1) SAMPLE.WS", "Viewer(1-1) SAMPLE"},
                         Cut{"Viewer(1-1) Rocks.qws", "Viewer(1-1) Rocks.qws"}, Cut{".ws", ".ws"},
                         Cut{"Viewer(2-1) ", "Viewer(2-1) "}}) {
        char text[64];
        std::strcpy(text, c.in);
        CutTheWorksheetExtension(text);
        EXPECT_STREQ(text, c.out);
    }
}

TEST_F(RegistryTest, TheCandidatesAreTheSourcesHoldingData)
{
    // The two rejected sheets each lack one half of the minimum: this one has a column but no
    // rows, the last has four rows but no columns.
    Sheet("Empty", 0, 1);
    RegisteredWindow* full = Sheet("Full");
    Sheet("No columns", 4, 0);
    // The caller owns the list and deletes it; the windows in it stay with the registry's test.
    std::unique_ptr<VoidPointerStack> list(app->CreateSourceListForNewUser());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Howmany(), 1);
    EXPECT_EQ(list->GetItem(0), full);
}

TEST_F(RegistryTest, WithoutDataTheUserIsToldWhatANewUserNeeds)
{
    // An empty sheet has to be registered: with no registrants at all the call returns 0 before it
    // reaches the alerts.
    Sheet("Empty", 0, 1);
    struct Case {
        int kind;
        const char* text;
    };
    for (const Case& c : {Case{0, "A graphic viewer requires"}, Case{2, "A data manipulator requires"},
                          Case{3, "A data merger requires"}}) {
        ClearModalScripts();
        AllowHeadlessAnswers();
        char title[] = "Select";
        // The result is 1 although nothing was made, since the alert has dealt with the request.
        EXPECT_EQ(app->CreateSourceListForNewUser(title, c.kind), 1);
        EXPECT_TRUE(Transcribed(c.text)) << c.kind;
    }
}

TEST_F(RegistryTest, DuplicatingAViewerOnADatabaseReferencesThatDatabaseWithAPipelineClone)
{
    RegisteredWindow* db = Base("Rocks.db");
    RegisteredWindow* viewer = User(1, "Viewer(1-1) Rocks.db", {db});
    char name[ApplicationCommands::kNewUserNameSize] = "Viewer";
    std::unique_ptr<BXVirtualDataBase> view(app->GetAppropriateVirtualDataBaseForUser(viewer, name));
    ASSERT_NE(view, nullptr);
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    EXPECT_EQ(sheets, 0);
    ASSERT_EQ(databases, 1);
    // The database is shared by pointer, not copied, which is why the new view must not own it.
    EXPECT_EQ(view->GetDatabase(0), db->view->GetDatabase(0));
    EXPECT_FALSE(view->OwnsItsMembers());
    ASSERT_NE(view->GetPipeline(), nullptr);
    EXPECT_NE(view->GetPipeline(), viewer->view->GetPipeline());
    EXPECT_EQ(view->GetPipeline()->EqualPipelineSources(viewer->view->GetPipeline()), 1);
    // The number is 1 because the test typed the first viewer's title itself and took no running
    // number for it. The count is 2 because that viewer is registered on the same database.
    EXPECT_STREQ(name, "Viewer(1-2) Rocks.db");

    // A source window gives a view of its own member.
    std::strcpy(name, "Viewer");
    std::unique_ptr<BXVirtualDataBase> ofSource(app->GetAppropriateVirtualDataBaseForUser(db, name));
    ASSERT_NE(ofSource, nullptr);
    // The number moves on to 2, but the count stays at 2: the view built above belongs to no
    // registered window.
    EXPECT_STREQ(name, "Viewer(2-2) Rocks.db");
}

TEST_F(RegistryTest, EveryFailureDeletesWhatWasBuilt)
{
    RegisteredWindow* a = Sheet("A");
    char name[ApplicationCommands::kNewUserNameSize] = "Viewer";
    TakeLog();
    EXPECT_EQ(app->GetAppropriateVirtualDataBaseForUser(static_cast<BaseWindow**>(nullptr), 0, name), nullptr);
    EXPECT_NE(TakeLog().find("Pipeline crea err"), std::string::npos);
    // A user whose view lost its pipeline, a window that is neither source nor user.
    RegisteredWindow* viewer = User(1, "V", {a});
    delete viewer->view->GetPipeline();
    // The view must not keep a pointer to the pipeline just deleted, so it is set to null, which
    // is also the state under test.
    viewer->view->InsertPipeline(nullptr);
    EXPECT_EQ(app->GetAppropriateVirtualDataBaseForUser(viewer, name), nullptr);
    EXPECT_NE(TakeLog().find("No pipeline in users virtual database"), std::string::npos);
    // A user that no source lists has no source title to show.
    RegisteredWindow* unlisted = Keep(RegisteredWindow::User(1, "Unlisted", {a}, false));
    EXPECT_EQ(app->GetAppropriateVirtualDataBaseForUser(unlisted, name), nullptr);
    // The 3 shows that the failed calls above used up numbers too: a number spent on a failure is
    // not given back.
    EXPECT_STREQ(name, "Viewer(3-1) ");   // the number is taken, the view is not
    EXPECT_NE(TakeLog().find("Cazy wind na"), std::string::npos);
}

TEST_F(RegistryTest, SavedSourceNamesAreMatchedByFileOrByTitle)
{
    RegisteredWindow* a = Sheet("Alpha.qws");
    Sheet("Beta.qws");
    RegisteredWindow* c = Sheet("Gamma.qws");
    a->file = Make("Alpha.qws", "a");
    c->file = Make("Gamma.qws", "c");

    SearchableBxNamedObjectList byTitle;
    int ok = 0;
    // The names differ from the titles in case and come in reverse order. Both still match, and
    // the result follows the order in which the windows registered, Alpha first.
    byTitle.Insert("GAMMA.QWS", &ok);
    byTitle.Insert("alpha.qws", &ok);
    byTitle.Insert("Missing.qws", &ok);
    // Starting at -1 shows that the call itself writes the count. The array belongs to the caller,
    // the windows in it do not.
    long count = -1;
    std::unique_ptr<BaseWindow*[]> found(app->CreateWindowListWhichMacthThisNameList(&byTitle, &count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], c);

    FSSpec gamma{}, alpha{};
    FSPathMakeFSSpec(c->file.c_str(), &gamma);
    FSPathMakeFSSpec(a->file.c_str(), &alpha);
    SearchableBxNamedObjectList byFile;
    byFile.Insert("Gamma.qws", &gamma, &ok);
    // The name fits no open window, but the file is Alpha's, so the match must come from the file.
    byFile.Insert("Old name.qws", &alpha, &ok);
    found.reset(app->CreateWindowListWhichMacthThisNameList(&byFile, &count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], c);

    SearchableBxNamedObjectList empty;
    found.reset(app->CreateWindowListWhichMacthThisNameList(&empty, &count));
    EXPECT_EQ(found, nullptr);
    // The count still held 2 from the call before, so the 0 proves it is written even when no
    // array is returned.
    EXPECT_EQ(count, 0);
}

TEST_F(RegistryTest, TheSourceChoosersBuildTheirUserWhenTheUserClickedOK)
{
    EnsureTheApplicationsDefaultAxisRecords();
    RegisteredWindow* a = Sheet("A.ws");
    RegisteredWindow* b = Sheet("B.ws");
    char title[] = "Select Data Processng Pipeline Members";
    // Several sources: the chooser opens in its slot.
    EXPECT_EQ(app->CreateSourceListForNewUser(title, 2), 1);
    EXPECT_NE(app->GetApplicationDialog(GlobalApplicationState::kSourceChooserRow), nullptr);
    // The slot does not clear itself when its window is deleted, so the next line empties it;
    // otherwise it would point to a deleted chooser.
    delete app->GetApplicationDialog(GlobalApplicationState::kSourceChooserRow);
    app->SetApplicationDialog(GlobalApplicationState::kSourceChooserRow, nullptr);

    struct Case {
        int kind, row;
        const char* stub;
        long built;
    };
    // Manipulator and merger share one row, so the kind remembered from the last request is what
    // tells them apart at close-down. A null stub means that viewers are counted instead of
    // manipulators.
    const Case cases[] = {
        {2, GlobalApplicationState::kSourceChooserRow, "DataManipulatorDialog", 1},
        {3, GlobalApplicationState::kSourceChooserRow, "DataManipulatorDialog", 0},
        {0, GlobalApplicationState::kViewerSourceChooserRow, nullptr, 1},
    };
    // What each kind makes: a data manipulator or a viewer window, each a real window.
    auto manipulators = [app = app]() {
        // The manipulators are collected first and deleted by the caller afterwards, because
        // deleting one during the walk would pull the window from under GetNextWindow.
        std::vector<BaseWindow*> found;
        for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
            BaseWindow* object = nullptr;
            if (app->GetObjectFromWindow(w, &object) && dynamic_cast<DataManipulatorDialog*>(object))
                found.push_back(object);
        }
        return found;
    };
    auto made = [&](const Case& c) {
        return static_cast<long>(c.stub ? manipulators().size() : ViewerWindowLayers().size());
    };
    for (const Case& c : cases) {
        app->CreateSourceListForNewUser(title, c.kind);   // remembers the kind
        // The chooser the user would see gives way to one that answers for the user.
        delete app->GetApplicationDialog(c.row);
        app->SetApplicationDialog(c.row, nullptr);
        const long before = made(c);
        // Reading the number also takes one. If this gives 5, a view built in between takes 6 and
        // the reading at the end gives 7, a difference of 2; with no view the difference is 1.
        const long number = app->GetViewerUniqueID();
        // The test does not delete this chooser: CloseDownTheSourceChooser empties the slot and
        // deletes it.
        auto* chooser = new ChooserThatClickedOK({a, b});
        app->SetApplicationDialog(c.row, chooser);
        app->ScheduleMovableModalDialogClosedown(chooser);
        app->RespondToCloseDownMovableModalWindow();
        EXPECT_EQ(app->GetApplicationDialog(c.row), nullptr) << c.kind;
        EXPECT_EQ(made(c) - before, c.built) << c.kind;
        // A data manipulator is a real window: it goes again before the next case.
        if (c.stub)
            for (BaseWindow* manipulator : manipulators()) delete manipulator;
        // A data merger builds no view: no running number was taken.
        EXPECT_EQ(app->GetViewerUniqueID() - number, c.built ? 2 : 1) << c.kind;
    }
    DeleteViewerWindows();
}

TEST_F(RegistryTest, AViewerFromATextListUsesTheNumberedSources)
{
    EnsureTheApplicationsDefaultAxisRecords();
    Sheet("A");
    Sheet("B");
    char two[] = "2", three[] = "3", one[] = "1";
    char* words[] = {one, two};
    // The words are numbers counted from 1 in registration order, so 1 stands for registrant 0 and
    // 2 for registrant 1.
    EXPECT_EQ(app->CreateViewerFromTextList(words, 2), 1);
    ASSERT_EQ(ViewerWindowLayers().size(), 1u);
    EXPECT_EQ(ViewerWindowLayers()[0]->chart.dataView->GetPipeline()->GetNumberOfSourceObjects(), 2);
    char* beyond[] = {three};
    // With two sources 3 is out of range, and one bad number rejects the whole list before a view
    // is built, so the count of viewers stays at 1.
    EXPECT_EQ(app->CreateViewerFromTextList(beyond, 1), 0);
    EXPECT_EQ(ViewerWindowLayers().size(), 1u);
    // Without words the first registered source is used, and a second viewer joins the one from
    // above.
    EXPECT_EQ(app->CreateViewerFromTextList(nullptr, 0), 1);
    EXPECT_EQ(ViewerWindowLayers().size(), 2u);
    DeleteViewerWindows();
}
