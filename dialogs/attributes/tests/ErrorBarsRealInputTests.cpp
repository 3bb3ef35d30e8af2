// The error-bar sheet under a user's hand, through the X server (the suite holds the pointer
// and the keyboard, so it runs on its own): the bars switched on, the deviation kind chosen,
// its factor typed, OK pressed; what the sheet hands back.
#include "dialogs/attributes/ChartAttributeDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/Compaction.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using realhand::Step;

// Drives a real dialog with synthetic pointer and key events and then reads the dialog's working
// list. SetUp builds a one-column worksheet, lends its data view to the recording parent and
// brings the dialog to the front. CentreOfItem turns an item number into a screen point and
// ClickAt turns that point into steps. The test plays the steps one stage at a time, since each
// stage relies on the state the one before it left.
class ErrorBarsRealInputTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // The skip leaves SetUp here, but TearDown still runs; its resets then act on empty
        // pointers, which does nothing.
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
        sheet = std::make_unique<HeadlessWorksheet>("Bars", std::vector<HeadlessColumn>{{"Depth", kBXSubNumbers, {"1", "2"}}});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        char none[] = "";
        app->SetNameOfLastSelectedGlobalVariable(none);
        char title[] = "Define Error Bars";
        dialog = std::make_unique<SelecErrorBarsDialog>(&parent, title);
        dialog->InstallTheErrorBarParameters(nullptr);
        ASSERT_TRUE(realhand::ShowInFront(dialog->GetWindowPtr())) << "the server never showed the dialog";
    }
    void TearDown() override
    {
        realhand::LetGo();
        // The dialog goes first, while the parent and the data view it was opened over still
        // exist; the sheet that supplied the view goes after both.
        dialog.reset();
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    Point CentreOfItem(short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), item, &r);
        // Halfway down but only 8 in from the left edge: top 40, bottom 60, left 100 give v 50, h
        // 108.
        Point p{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>(r.left + 8)};
        // LocalToGlobal converts from the current port, so the dialog's must be set first.
        SetPort(GetWindowPort(dialog->GetWindowPtr()));
        LocalToGlobal(&p);
        return p;
    }
    static std::vector<Step> ClickAt(Point p)
    {
        // The pointer stops 2 above the target first, so reaching it is a real movement even if it
        // already rested there.
        return {{Step::kMove, Point{static_cast<int16_t>(p.v - 2), p.h}}, {Step::kMove, p}, {Step::kPress, {}},
                {Step::kRelease, {}}};
    }
    // Null when there is no list or no entry of that name.
    ErrorBarSettingsForAVariable* Depth()
    {
        SearchableBxNamedObjectList* list = dialog->GetWorkingList();
        for (int32_t i = 0; list && i < list->Howmany(); ++i)
            if (std::strcmp(list->GetPointerToTextAbsolutePos(i), "Depth") == 0)
                return static_cast<ErrorBarSettingsForAVariable*>(list->GetPointerToDataAbsolutePos(i));
        return nullptr;
    }

    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
    std::unique_ptr<SelecErrorBarsDialog> dialog;
};

TEST_F(ErrorBarsRealInputTest, TheDeviationKindAndItsTypedFactorReachTheRecord)
{
    DialogRef d = dialog->GetfDialogPtr();
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(CentreOfItem(25)), [&] { return UDialogUtils::GetItemValue(d, 25) == 1; }));
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(CentreOfItem(8)), [&] { return UDialogUtils::GetItemValue(d, 8) == 1; }));
    ASSERT_TRUE(UDialogUtils::IsDialogItemActive(d, 9)) << "the factor comes with its kind";
    // Into the factor's field: to its end, the old digit out, the new one in.
    std::vector<Step> typing = ClickAt(CentreOfItem(9));
    // One BackSpace removes one character, so the field must start with a single one: "1" becomes
    // "2.5", but "10" would become "12.5" and the wait would fail.
    for (unsigned long key : {0xff57ul /* End */, 0xff08ul /* BackSpace */, 0x32ul /* 2 */, 0x2eul /* . */, 0x35ul /* 5 */})
        typing.push_back({Step::kKeyTap, {}, key});
    ASSERT_TRUE(realhand::PlayThenWait(typing, [&] {
        char text[64] = {};
        UDialogUtils::GetItemTextAsCString(d, 9, text, sizeof text);
        return std::strcmp(text, "2.5") == 0;
    }));
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(CentreOfItem(1)), [&] {
        const auto hits = realhand::HitsOf(parent);
        // The emptiness test comes first because back() on an empty vector is undefined.
        return !hits.empty() && hits.back() == "MovableModalDialogWasHit(1)";
    }));
    ASSERT_NE(Depth(), nullptr);
    EXPECT_EQ(Depth()->plusKind, 3);
    // 2.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(Depth()->plusFactor, 2.5);
    EXPECT_EQ(dialog->GetWorkingList()->GetunsignedcharNo(0), 1) << "the bars are on";
}

}  // namespace
