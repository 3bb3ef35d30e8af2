// The loaded chart's error-bar list: seeded from the application's list by variable name,
// empty without an application list, and released once.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "viewer/core/tests/BareViewerTest.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"

#include <memory>

namespace {

class ErrorBarListTest : public BareViewerTest {
protected:
    void SetUp() override
    {
        BareViewerTest::SetUp();
        int ok = 0;
        auto* sheet = new BXDataSheet("Data", &ok);
        sheet->InsertNewVariableColumn("Height", 0, kBXSubNumbers);
        sheet->InsertNewVariableColumn("Weight", 1, kBXSubNumbers);
        sheet->AppendNewObjectRow("o");
        view = std::make_unique<BXVirtualDataBase>();
        view->InsertDataSheet(sheet, 1);
        viewer->chart.dataView = view.get();
    }
    void TearDown() override
    {
        viewer->KillAndNULLViewersErrorBarParameters();
        BareViewerTest::TearDown();
    }
    std::unique_ptr<BXVirtualDataBase> view;
};

TEST_F(ErrorBarListTest, WithoutTheApplicationsListANewChartGetsAnEmptyList)
{
    viewer->chart.dataView = nullptr;
    EXPECT_EQ(viewer->CreateNewErrorbarSettingsBaedOnGlobalAppsList(), nullptr);
    viewer->chart.dataView = view.get();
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
