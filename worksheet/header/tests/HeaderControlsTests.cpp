// The type pop-ups of the header: how many there are and where, and the type changes
// they carry out (refusals, the unchanged type, the question before a conversion).
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class PopupWindow : public RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    using BXTableWindow::placardColumnWidth;
    using BXTableWindow::popupCount;
    using BXTableWindow::popupInset;
    using BXTableWindow::variablePopups;
    void ScrollToNewAnchorVaAndOb(long object, long variable) override
    {
        OpenTableWindow::ScrollToNewAnchorVaAndOb(object, variable);
    }
};

class HeaderControlsTest : public TableWindowTest {
protected:
    void TearDown() override
    {
        if (userRegistered) TheGlobalApplicationClass->GetPrimaryList()->UnRegistrerUser(&user);
        userRegistered = false;
        delete userView;
        userView = nullptr;
        delete popups;
        popups = nullptr;
        TableWindowTest::TearDown();
    }
    PopupWindow* OpenPopups(std::vector<viewtest::Column> columns, int rows)
    {
        auto* view = new BXVirtualDataBase();
        view->InsertDataSheet(viewtest::MakeSheet("sheet", std::move(columns), rows), 1);
        char name[] = "sheet";
        int ok = -1000;
        popups = new PopupWindow(name, view, &ok);
        EXPECT_EQ(ok, 1);
        popups->SizeThePort(900, 400);
        userView = new BXVirtualDataBase();
        userView->InsertDataSheet(popups->GetVirtualDataBase()->GetDataSheet(0), 0);
        userRegistered = TheGlobalApplicationClass->GetPrimaryList()->RegistrerUser(&user, userView) != 0;
        return popups;
    }
    PopupWindow* popups = nullptr;
};

TEST_F(HeaderControlsTest, PopupsGrowKeepingTheFirstAndSitInTheirColumns)
{
    PopupWindow* w = OpenPopups({{"a", 1}, {"b", 1}, {"c", 15}, {"d", 1}, {"e", 1}}, 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(3, 0), 1);
    std::vector<ControlRef> first(w->variablePopups, w->variablePopups + 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(5, 0), 1);
    EXPECT_EQ(w->popupCount, 5);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w->variablePopups[k], first[k]);
    EXPECT_EQ(GetControl32BitValue(w->variablePopups[2]), 6);   // the text item
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(2, 0), 1);
    EXPECT_EQ(w->popupCount, 2);
    EXPECT_EQ(w->variablePopups[1], first[1]);

    // A column 20 pixels wider than the minimum moves its pop-up 10 pixels right.
    w->columnWidths[0] = 95;
    w->EnshureCorrectPopupControlPositions();
    Rect r0, r1;
    GetControlBounds(w->variablePopups[0], &r0);
    GetControlBounds(w->variablePopups[1], &r1);
    const int base = w->popupInset + w->placardColumnWidth + w->objectNameColumnWidth;
    EXPECT_EQ(r0.left, base + 10);
    EXPECT_EQ(r0.top, 13);
    EXPECT_EQ(r1.left, base + 95);
}

TEST_F(HeaderControlsTest, TypeChangesThroughThePopup)
{
    PopupWindow* w = OpenPopups({{"n", 1}, {"t", 15}}, 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(2, 0), 1);
    ControlRef number = w->variablePopups[0], text = w->variablePopups[1];
    Rect r;
    GetControlBounds(text, &r);
    const Point onText{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)};
    GetControlBounds(number, &r);
    const Point onNumber{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)};

    // Formula on a text column is refused with the texts, and the pop-up stays on Text.
    ScriptPopUpMenu(2001, 8);
    ScriptStandardAlert(1);
    const size_t before = ModalTranscript().size();
    w->HandleVariablePopupMenus(text, onText);
    ASSERT_GT(ModalTranscript().size(), before);
    const std::string said = ModalTranscript().back().title + " " + ModalTranscript().back().message;
    EXPECT_NE(said.find("You cannot change a text variable to a formula"), std::string::npos);
    EXPECT_EQ(GetControl32BitValue(text), 6);
    EXPECT_TRUE(user.messages.empty());

    // The type the column has already sends nothing.
    ScriptPopUpMenu(2001, 1);
    w->HandleVariablePopupMenus(number, onNumber);
    EXPECT_TRUE(user.messages.empty());

    // Number to text converts after the question and tells the users once.
    ScriptPopUpMenu(2001, 6);
    ScriptStandardAlert(1);   // Proceed
    w->HandleVariablePopupMenus(number, onNumber);
    EXPECT_EQ(GetControl32BitValue(number), 6);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(0), 15);
    EXPECT_EQ(std::count(user.messages.begin(), user.messages.end(), 10), 1);
}

} // namespace
