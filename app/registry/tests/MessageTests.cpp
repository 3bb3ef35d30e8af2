// The numbered messages and notifications as the registry routes them, and the pipelines
// it builds and compares.
#include "app/registry/tests/RegistryFixture.h"

#include "model/view/Pipeline.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <memory>

using registrytest::TakeJournal;

TEST_F(RegistryTest, SourceToUserReachesTheUsersOfThatSourceOnly)
{
    RegisteredWindow* a = Sheet("A");
    RegisteredWindow* b = Sheet("B");
    User(1, "V1", {a});
    User(7, "M", {a, b});
    User(1, "V2", {b});
    app->MessageFromSourceToUser(kSourceVariablesChanged, a, nullptr);
    // M is listed under A as well as B, so one shared source is enough for a delivery; V2 uses B
    // alone and stays out.
    EXPECT_EQ(TakeJournal(), "V1:S2U(10,A);M:S2U(10,A)");
    // An unregistered window reaches nobody, and a blocked message is dropped.
    RegisteredWindow stranger(2, "Stranger");
    app->MessageFromSourceToUser(kSourceValuesChanged, &stranger, nullptr);
    app->BlockMessageFromSourceToUser(1);
    app->MessageFromSourceToUser(kSourceValuesChanged, b, nullptr);
    // Lifting the block delivers nothing late: the journal is read after this and is still empty,
    // so a message sent under the block is lost, not queued.
    app->BlockMessageFromSourceToUser(0);
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(RegistryTest, UserToSourceReachesEachSourceOfTheUserInRegistrationOrder)
{
    RegisteredWindow* a = Sheet("A");
    Sheet("Other");
    RegisteredWindow* b = Sheet("B");
    // The viewer names B before A, yet A is noted first: the order is that of registration, not
    // that of the user's pipeline.
    RegisteredWindow* viewer = User(1, "V", {b, a});
    app->MessageFromUserToSource(kUserShowFirstSelectedObject, viewer, nullptr);
    EXPECT_EQ(TakeJournal(), "A:U2S(6,V);B:U2S(6,V)");
}

TEST_F(RegistryTest, UserToUserReachesEveryOtherUserOnce)
{
    RegisteredWindow* s1 = Sheet("S1");
    RegisteredWindow* s2 = Sheet("S2");
    RegisteredWindow* s3 = Sheet("S3");
    RegisteredWindow* s4 = Sheet("S4");
    RegisteredWindow* sender = User(1, "A", {s4});
    User(1, "B", {s1, s2, s3});   // shares nothing with A
    User(7, "C", {s2});
    app->MessageFromUserToUser(kUserObjectDisplayChanged, sender, nullptr);
    // B uses three sources but is noted once, and the sender gets no copy of its own message.
    EXPECT_EQ(TakeJournal(), "B:U2U(9,A);C:U2U(9,A)");
}

TEST_F(RegistryTest, SelectionAndObjectNoticesCallEachWindowOnceAndClearTheChangedMarks)
{
    RegisteredWindow* a = Sheet("A");
    RegisteredWindow* b = Sheet("B");
    RegisteredWindow* c = Sheet("C");
    RegisteredWindow* viewer = User(1, "V", {a, b});
    User(1, "W", {a, b});
    User(1, "X", {c});
    BXDataSheet* sheet = a->view->GetDataSheet(0);
    sheet->MarkAllObjectsAsChanged();
    app->VariableSelectionsChangedByViewer(viewer, viewer->view);
    // The walk goes source by source: A, then its users without the sender V, then B, whose other
    // user W has had its call already. C and X share nothing with V and hear nothing.
    EXPECT_EQ(TakeJournal(), "A:Selections;W:Selections;B:Selections");
    EXPECT_EQ(IsChanged(sheet->GetObject(0)), 0);

    sheet->MarkAllObjectsAsChanged();
    app->ObjectPropertiesChangedByViewer(viewer, viewer->view, 1);
    EXPECT_EQ(TakeJournal(), "A:DrawChanged;W:Draw;B:DrawChanged");
    EXPECT_EQ(IsChanged(sheet->GetObject(1)), 0);
    // With a last argument of 1 the sources redrew their changed objects as well; with 0 just the
    // other user W draws.
    app->ObjectPropertiesChangedByViewer(viewer, viewer->view, 0);
    EXPECT_EQ(TakeJournal(), "W:Draw");

    app->ObjectPropertiesChangedByTableWindow(c->view);
    EXPECT_EQ(TakeJournal(), "X:CurveFit;X:Draw");
    BXVirtualDataBase unregistered;
    TakeLog();
    app->ObjectPropertiesChangedByTableWindow(&unregistered);
    EXPECT_NE(TakeLog().find("No such virt registered @@"), std::string::npos);

    // Invalidation reaches a user once for each of its sources.
    app->InvalidateAllWindows();
    // Repeats are kept here, unlike in the selection notices: V and W sit under both A and B, so
    // three sources and five listings of users make eight entries.
    EXPECT_EQ(TakeJournal(), "A:Invalidate;V:Invalidate;W:Invalidate;B:Invalidate;V:Invalidate;W:Invalidate;"
                             "C:Invalidate;X:Invalidate");
}

TEST_F(RegistryTest, PipelinesOfChosenSourcesListTheUsersOfExactlyThoseSources)
{
    RegisteredWindow* s1 = Sheet("S1");
    RegisteredWindow* s2 = Sheet("S2");
    RegisteredWindow* reversed = User(1, "On S2 S1", {s2, s1});
    User(1, "On S1", {s1});
    RegisteredWindow* both = User(7, "On S1 S2", {s1, s2});
    BaseWindow* chosen[] = {s1, s2};
    std::unique_ptr<BXPipeline> pipeline(registry->BuildPipeline(chosen, 2));
    ASSERT_NE(pipeline, nullptr);
    EXPECT_EQ(pipeline->GetNumberOfSourceObjects(), 2);
    EXPECT_EQ(pipeline->GetSourceObject(0), s1);
    EXPECT_EQ(pipeline->GetNumberOfUserObjects(), 2);
    // The viewer on S2 and S1 matches because the order of the sources does not count, while the
    // one on S1 alone is left out. The matches come in the order they registered.
    EXPECT_EQ(pipeline->GetUser(0), reversed);
    EXPECT_EQ(pipeline->GetUser(1), both);
    EXPECT_EQ(registry->CountEqualUserSourcePipelines(pipeline.get()), 2);
    EXPECT_EQ(registry->BuildPipeline(chosen, 0), nullptr);

    // What the registry lists: the users listed under exactly the pipeline's sources.
    RegisteredWindow* onS1 = User(1, "Again on S1", {s1});
    std::unique_ptr<BXPipeline> seen(app->BuildPipelineWithAllUsersFromRegListOnly(onS1->view->GetPipeline()));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->GetNumberOfUserObjects(), 2);
    EXPECT_STREQ(seen->GetPointerToUserName(0), "On S1");
    EXPECT_STREQ(seen->GetPointerToUserName(1), "Again on S1");
    EXPECT_EQ(registry->CountEqualUserSourcePipelines(onS1->view->GetPipeline()), 2);
}

TEST_F(RegistryTest, APipelineForOneWindowDependsOnItsKind)
{
    RegisteredWindow* s1 = Sheet("S1");
    RegisteredWindow* s2 = Sheet("S2");
    RegisteredWindow* viewer = User(1, "V", {s1, s2});
    // For a user the result is a copy of its pipeline, owned by the caller. Were it the view's
    // own, the unique_ptr would delete a pipeline the view still points to.
    std::unique_ptr<BXPipeline> clone(registry->BuildPipeline(viewer, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), viewer->view->GetPipeline());
    EXPECT_EQ(clone->EqualPipelineSources(viewer->view->GetPipeline()), 1);

    // For a source the result is a new pipeline with that one source and no users, although V uses
    // S1.
    std::unique_ptr<BXPipeline> own(registry->BuildPipeline(s1, 0));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetNumberOfSourceObjects(), 1);
    EXPECT_EQ(own->GetSourceObject(0), s1);
    EXPECT_EQ(own->GetNumberOfUserObjects(), 0);

    RegisteredWindow palette(102, "Palette");
    BXVirtualDataBase view;
    // The palette gets a view so that its type, and not a missing view, is what stops the build.
    palette.view = &view;
    TakeLog();
    EXPECT_EQ(registry->BuildPipeline(&palette, 0), nullptr);
    EXPECT_NE(TakeLog().find("Illegal frontwindow type"), std::string::npos);
    // The view is a local and the window's destructor deletes the view it holds, so the pointer
    // must be cleared before the palette goes out of scope.
    palette.view = nullptr;
    RegisteredWindow bare(1, "Bare");
    EXPECT_EQ(registry->BuildPipeline(&bare, 0), nullptr);
    EXPECT_NE(TakeLog().find("Window doesnt have a virtual database"), std::string::npos);
}
