// The error-bar sheet over a worksheet of Depth, Rock (text) and Grade: the default record
// of a first opening, the target chosen from the last variable and the list, edits kept
// across target switches, the enabling rules, the hand-back after Apply and Cancel, and the
// sheet as drawn.
#include "dialogs/attributes/ChartAttributeDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

class ErrorBarsDialogTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        sheet = std::make_unique<HeadlessWorksheet>(
            "Bars", std::vector<HeadlessColumn>{{"Depth", kBXSubNumbers, {"1", "2"}},
                                                {"Rock", kBXSubText, {"x", "y"}},
                                                {"Grade", kBXSubNumbers, {"3", "4"}}});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        char none[] = "";
        app->SetNameOfLastSelectedGlobalVariable(none);
    }
    void TearDown() override
    {
        dialog.reset();
        Free(settings);
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    static void Free(SearchableBxNamedObjectList*& list)
    {
        for (int32_t i = 0; list && i < list->Howmany(); ++i)
            delete static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(i));
        delete list;
        list = nullptr;
    }
    static ErrorBarSettingsForAVariable* Add(SearchableBxNamedObjectList* list, const char* name)
    {
        ErrorBarSettingsForAVariable* record = CreateErrorBarSettingsForAVariable();
        int ok = 0;
        list->Insert(name, record, &ok);
        return record;
    }
    static ErrorBarSettingsForAVariable* Of(SearchableBxNamedObjectList* list, const char* name)
    {
        for (int32_t i = 0; list && i < list->Howmany(); ++i)
            if (std::strcmp(list->GetPointerToTextAbsolutePos(i), name) == 0)
                return static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(i));
        return nullptr;
    }
    SelecErrorBarsDialog& Open(SearchableBxNamedObjectList* from)
    {
        char title[] = "Define Error Bars";
        dialog = std::make_unique<SelecErrorBarsDialog>(&parent, title);
        dialog->InstallTheErrorBarParameters(from);
        return *dialog;
    }
    int Value(short item) { return UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), item); }
    bool Enabled(short item)
    {
        if (item >= 32) return IsControlActive(dialog->GetList(item - 31)) != 0;
        return UDialogUtils::IsDialogItemActive(dialog->GetfDialogPtr(), item) != 0;
    }
    std::string Text(short item)
    {
        char text[256] = {};
        UDialogUtils::GetItemTextAsCString(dialog->GetfDialogPtr(), item, text);
        return text;
    }
    void SetText(short item, const char* text) { UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), item, text); }
    void Choose(long which, long variable)
    {
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(variable + 1);
        SetDataBrowserSelectedItems(dialog->GetList(which), 1, &id, kDataBrowserItemsAssign);
        if (which == 1) dialog->HandleItemHit(32);
    }

    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
    std::unique_ptr<SelecErrorBarsDialog> dialog;
    SearchableBxNamedObjectList* settings = nullptr;
};

TEST_F(ErrorBarsDialogTest, AFirstOpeningShowsVariableZeroWithTheDefaultRecord)
{
    SelecErrorBarsDialog& d = Open(nullptr);
    ASSERT_NE(d.GetList(1), nullptr);
    EXPECT_EQ(d.GetCurrentTarget(), 0);
    EXPECT_EQ(d.GetSelectedVariableIfActive(1), 0);
    ASSERT_NE(Of(d.GetWorkingList(), "Depth"), nullptr);
    struct Shown {
        short item;
        int value;
    };
    for (Shown s : {Shown{6, 1}, {7, 0}, {17, 1}, {25, 0}, {4, 1}, {28, 0}})
        EXPECT_EQ(Value(s.item), s.value) << s.item;
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 14), 1);   // width code 255
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 26), 4);   // cap 6
    EXPECT_EQ(Text(9), "1");
    EXPECT_EQ(Text(12), "0");
    // Show is off: everything from 3 to the target list is disabled but the switch and the
    // see-through slider; the value lists keep their state.
    for (short item : {3, 4, 6, 9, 14, 26, 31, 32}) EXPECT_FALSE(Enabled(item)) << item;
    for (short item : {25, 29}) EXPECT_TRUE(Enabled(item)) << item;
    d.HandleItemHit(25);
    EXPECT_EQ(d.GetWorkingList()->GetunsignedcharNo(0), 1);
    for (short item : {3, 4, 6, 14, 26, 31, 32}) EXPECT_TRUE(Enabled(item)) << item;
    EXPECT_FALSE(Enabled(9));    // the factor only with kind 3
    EXPECT_FALSE(Enabled(33));   // the plus variables only with kind 5
    EXPECT_FALSE(Enabled(16));   // the minus side follows the plus side
    EXPECT_TRUE(parent.calls.size() > 0);
}

TEST_F(ErrorBarsDialogTest, TheLastChosenVariableIsTheTargetAndEditsSurviveSwitches)
{
    settings = new SearchableBxNamedObjectList;
    settings->SetunsignedcharNo(0, 1);
    Add(settings, "Gone")->plusKind = 2;
    ErrorBarSettingsForAVariable* grade = Add(settings, "Grade");
    grade->plusKind = 3;
    grade->plusFactor = 2.5;
    ErrorBarSettingsForAVariable* depth = Add(settings, "DEPTH");
    depth->plusKind = 4;
    depth->plusFixedValue = 7;
    depth->separateMinusSide = 1;
    depth->minusKind = 3;
    depth->minusFactor = 1.5;
    char last[] = "Depth";
    app->SetNameOfLastSelectedGlobalVariable(last);
    SelecErrorBarsDialog& d = Open(settings);
    EXPECT_EQ(d.GetCurrentTarget(), 0);   // DEPTH names Depth
    EXPECT_EQ(Value(11), 1);
    EXPECT_EQ(Text(12), "7");
    // Own minus values of kind 3: the minus factor enabled, its fixed value not.
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 15), 2);
    EXPECT_TRUE(Enabled(20));
    EXPECT_FALSE(Enabled(23));
    EXPECT_EQ(Text(20), "1.5");

    // An edit of Depth's fixed value, a switch to Grade (its own factor shown) and back.
    SetText(12, "9.25");
    Choose(1, 2);
    EXPECT_EQ(d.GetCurrentTarget(), 2);
    EXPECT_STREQ(app->GetPointerToLastSelectedGlobalVariable(), "Grade");
    EXPECT_EQ(Value(8), 1);
    EXPECT_EQ(Text(9), "2.5");
    SetText(9, "not a number");
    Choose(1, 0);
    EXPECT_EQ(Text(12), "9.25");
    EXPECT_EQ(Of(d.GetWorkingList(), "DEPTH")->plusFixedValue, 9.25);
    EXPECT_EQ(Of(d.GetWorkingList(), "Grade")->plusFactor, UNDEFINED_VALUE);
    Choose(1, 2);
    EXPECT_EQ(Text(9), "");   // the undefined factor shows as an empty field

    // Kind 5 without a chosen plus variable gets the first at the hit.
    d.HandleItemHit(13);
    EXPECT_EQ(d.GetSelectedVariableIfActive(2), 0);
    EXPECT_TRUE(Enabled(33));

    // A variable the view no longer has stays in the list and comes back.
    d.HandleItemHit(1);
    SearchableBxNamedObjectList* back = settings;
    d.KillProvidedAndInsertYourOwnAndGiveUpOwnership(&back);
    settings = back;
    ASSERT_NE(Of(settings, "Gone"), nullptr);
    EXPECT_EQ(Of(settings, "Gone")->plusKind, 2);
    EXPECT_EQ(Of(settings, "Grade")->plusKind, 5);
    EXPECT_STREQ(Of(settings, "Grade")->plusVariable, "Depth");
    EXPECT_EQ(d.GetWorkingList(), nullptr);
}

TEST_F(ErrorBarsDialogTest, APlusVariableWithALongNameIsChosenAgainFromItsCutName)
{
    const std::string spread = "Spread " + std::string(300, 's');
    auto other = std::make_unique<HeadlessWorksheet>(
        "Long", std::vector<HeadlessColumn>{{"Depth", kBXSubNumbers, {"1", "2"}},
                                            {spread, kBXSubNumbers, {"3", "4"}},
                                            {spread + " twin", kBXSubNumbers, {"5", "6"}}});
    parent.dataView = other->GetVirtualDataBase();
    if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    settings = new SearchableBxNamedObjectList;
    settings->SetunsignedcharNo(0, 1);
    ErrorBarSettingsForAVariable* depth = Add(settings, "Depth");
    depth->plusKind = 5;
    char last[] = "Depth";
    app->SetNameOfLastSelectedGlobalVariable(last);
    // Two long names that the field keeps alike: the cut name cannot tell which was chosen,
    // so neither is shown as chosen.
    CopyTextWithinSize(depth->plusVariable, sizeof depth->plusVariable, spread.c_str());
    EXPECT_EQ(Open(settings).GetSelectedVariableIfActive(2), -1);
    dialog.reset();
    // One long name of its kind is the variable the field was kept from.
    auto single = std::make_unique<HeadlessWorksheet>(
        "Single", std::vector<HeadlessColumn>{{"Depth", kBXSubNumbers, {"1", "2"}}, {spread, kBXSubNumbers, {"3", "4"}}});
    parent.dataView = single->GetVirtualDataBase();
    if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    CopyTextWithinSize(depth->plusVariable, sizeof depth->plusVariable, spread.c_str());
    EXPECT_EQ(Open(settings).GetSelectedVariableIfActive(2), 1);
    dialog.reset();
    parent.dataView = nullptr;
}

TEST_F(ErrorBarsDialogTest, CancelAfterApplyGivesBackTheListAsItWasOpened)
{
    settings = new SearchableBxNamedObjectList;
    Add(settings, "Depth")->capWidth = 10;
    SelecErrorBarsDialog& d = Open(settings);
    d.HandleItemHit(25);
    UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 26, 1);
    d.HandleItemHit(31);
    SearchableBxNamedObjectList* viewerList = settings;
    d.KillProvidedAndCLONEAndInsertYourOwn(&viewerList);
    settings = viewerList;
    ASSERT_NE(Of(settings, "Depth"), nullptr);
    EXPECT_EQ(Of(settings, "Depth")->capWidth, 3);
    EXPECT_EQ(settings->GetunsignedcharNo(0), 1);
    EXPECT_NE(settings, d.GetWorkingList());   // a copy: the sheet keeps its own

    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("error-bars-3090.png").c_str());

    d.HandleItemHit(2);
    d.KillProvidedAndInsertYourOwnAndGiveUpOwnership(&viewerList);
    settings = viewerList;
    EXPECT_EQ(Of(settings, "Depth")->capWidth, 10);
    EXPECT_EQ(settings->GetunsignedcharNo(0), 0);
}

}   // namespace
