// The loaded chart's error-bar list: seeded from the application's list by variable name,
// empty without an application list, and released once.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"
#include "model/view/DataView.h"

namespace {

// The viewer over "Data" (Height, Weight) made its list at construction; each test starts
// without it.
class ErrorBarListTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        viewer->KillAndNULLViewersErrorBarParameters();
    }
};

TEST_F(ErrorBarListTest, WithoutTheApplicationsListANewChartGetsAnEmptyList)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    viewer->chart.dataView = nullptr;
    EXPECT_EQ(viewer->CreateNewErrorbarSettingsBaedOnGlobalAppsList(), nullptr);
    viewer->chart.dataView = view;
    viewer->mirrors.errorBars = viewer->CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    ASSERT_NE(viewer->mirrors.errorBars, nullptr);
    EXPECT_EQ(viewer->mirrors.errorBars->Howmany(), 0);
}

TEST_F(ErrorBarListTest, TheListCopiesTheSettingsOfTheChartsVariables)
{
    ErrorBarSettingsForAVariable* settings = CreateErrorBarSettingsForAVariable();
    settings->capWidth = 17;
    app->TryToCopyThisErrorBarSettingIntoYourErrorBarRepository(const_cast<char*>("Weight"), settings);
    delete settings;
    SearchableBxNamedObjectList* list = viewer->CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Howmany(), 1);
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(0), "Weight");
    auto* copy = static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(0));
    copy->capWidth = 3;
    auto* global = static_cast<ErrorBarSettingsForAVariable*>(
        app->GetErrorBarRepository()->DoesItExistReturnVoidDataPointer("Weight"));
    EXPECT_EQ(global->capWidth, 17);
    viewer->mirrors.errorBars = list;
    // A chart that has a list gets no second one.
    EXPECT_EQ(viewer->CreateNewErrorbarSettingsBaedOnGlobalAppsList(), nullptr);
    viewer->KillAndNULLViewersErrorBarParameters();
    EXPECT_EQ(viewer->mirrors.errorBars, nullptr);
    viewer->KillAndNULLViewersErrorBarParameters();
}

} // namespace
