// The filter editor under a user's hand, through the X server (the suite holds the pointer
// and the keyboard, so it runs on its own): opened from a worksheet's menu bar, a filter
// named in the name dialog, a criterion made, its value typed and switched on, and the
// worksheet of the filtered rows built; a filter renamed by a double click.
#include "dialogs/viewer/ViewerFilterWindow.h"

#include "dialogs/common/tests/RealHand.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "model/view/tests/ViewFixtures.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/MenuBarInput.h"
#include "app/window/testing/ScreenPictures.h"
#include "worksheet/testing/WorksheetWindowTest.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using realhand::ClickAt;
using realhand::Keys;
using realhand::Pause;
using realhand::Step;
using realhand::operator+;

class FilterSheetWindow : public OpenTableWindow {
public:
    using OpenTableWindow::OpenTableWindow;
    using BXTableWindow::viewerFilterWindow;
};

class FilterEditorRealInputTest : public WorksheetWindowTest {
protected:
    void SetUp() override
    {
        WorksheetWindowTest::SetUp();
        if (IsSkipped()) return;
        if (!xtestpointer::Available()) GTEST_SKIP() << "no display with XTEST";
        UseRealClock();
        EnableModalScripting(false);   // the name dialog is answered by the hand
        store = app->GetFilterStore();
        ASSERT_NE(store, nullptr);
        // x holds 0..4 and kind t0..t4 on rows sheet0..sheet4.
        auto* view = new BXVirtualDataBase();
        view->InsertDataSheet(viewtest::MakeSheet("sheet", {{"x", kMenuNumber}, {"kind", kMenuText}}, 5), 1);
        char name[] = "Wells";
        int status = 0;
        window = new FilterSheetWindow(name, view, &status);
        ASSERT_EQ(status, 1);
        ShowWindow(window->GetWindowPtr());
        SelectWindow(window->GetWindowPtr());
        app->AdjustMenus();   // as the start-up does: the menus adjust as they open from then on
        DrawMenuBar();
        ASSERT_TRUE(realhand::UntilTheServerShows(window->GetWindowPtr())) << "the server never showed the worksheet";
    }
    void TearDown() override
    {
        realhand::LetGo();
        EnableModalScripting(true);
        for (BXTableWindow* w : WorksheetWindows())
            if (w != window) delete w;
        if (window && window->viewerFilterWindow) {
            delete window->viewerFilterWindow;
            window->viewerFilterWindow = nullptr;
        }
        delete window;
        window = nullptr;
        while (store && store->GetNumberOfFilterCriteriaLists() > 0) {
            auto* list = store->GetPointerToFilterCriteriumnList(0L);
            for (int32_t i = 0; list && i < list->Howmany(); ++i)
                delete static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(i));
            store->DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(0);
        }
        WorksheetWindowTest::TearDown();
    }
    ViewerFilterWindow* Editor() { return window ? dynamic_cast<ViewerFilterWindow*>(window->viewerFilterWindow) : nullptr; }
    Point ItemPoint(short item)
    {
        ViewerFilterWindow* e = Editor();
        Rect r{};
        UDialogUtils::GetItemRect(e->GetfDialogPtr(), item, &r);
        Point p{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
        SetPort(GetWindowPort(e->GetWindowPtr()));
        LocalToGlobal(&p);
        return p;
    }
    // The global point a little inside a list cell (item = row + 1).
    Point CellPoint(int list, DataBrowserItemID item, DataBrowserPropertyID property, int dh = 12)
    {
        ViewerFilterWindow* e = Editor();
        Rect cell{};
        EXPECT_EQ(GetDataBrowserItemPartBounds(e->GetList(list), item, property, kDataBrowserPropertyEnclosingPart, &cell),
                  noErr);
        Point p{static_cast<int16_t>((cell.top + cell.bottom) / 2), static_cast<int16_t>(cell.left + dh)};
        SetPort(GetWindowPort(e->GetWindowPtr()));
        LocalToGlobal(&p);
        return p;
    }
    std::vector<long> SelectedRows(int list)
    {
        int32_t n = 0;
        int32_t* rows = GetSelectionList(Editor()->GetList(list), &n);
        std::vector<long> out(rows, rows + n);
        delete[] rows;
        return out;
    }
    void Picture(const char* name)
    {
        std::vector<WindowRef> shown;
        for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w))
            if (IsWindowVisible(w)) shown.push_back(w);
        if (shown.size() == 1) SaveWindowsAsSeenToPNG({shown[0]}, ReviewPicturePath(name).c_str());
        else if (shown.size() >= 2) SaveWindowsAsSeenToPNG({shown[1], shown[0]}, ReviewPicturePath(name).c_str());
    }
    // Opens the editor as the user does: Worksheet ▸ Split and Derive ▸ Filter into New
    // Worksheet ▸ With Filter…, each a real press and release on the menu bar's widgets.
    bool OpenTheEditorFromTheMenuBar()
    {
        // Split and Derive asks for one chosen column: x's number button, the band above its
        // name, is clicked.
        Point name = window->CellPoint(0, 1);
        name.v = static_cast<int16_t>(name.v - (window->CellPoint(1, 1).v - name.v));
        SetPort(GetWindowPort(window->GetWindowPtr()));
        LocalToGlobal(&name);
        const bool chosen = realhand::PlayThenWait(ClickAt(name), [&] { return window->GetNumberOfVariableCellSelections() == 1; });
        EXPECT_TRUE(chosen) << "the click on x's number button chooses the column";
        if (!chosen) return false;
        EXPECT_NE(GetWindowMenuBarWidget(window->GetWindowPtr()), nullptr) << "the worksheet shows the menu bar";
        const bool clicked = realinputviewer::ChooseFromTheMenuBar(
            window->GetWindowPtr(), {"Worksheet", "Split and Derive", "Filter into New Worksheet", "With Filter\xE2\x80\xA6"});
        EXPECT_TRUE(clicked) << "each title and item shows and takes its click";
        if (!clicked) return false;
        const bool opened = realhand::HandOnUntil([&] { return Editor() != nullptr; }, 3000);
        EXPECT_TRUE(opened) << "the editor opens";
        return opened;
    }

    FilterStore* store = nullptr;
    FilterSheetWindow* window = nullptr;
};

TEST_F(FilterEditorRealInputTest, AFilterMadeByHandBuildsTheWorksheetOfThePassingRows)
{
    ASSERT_TRUE(OpenTheEditorFromTheMenuBar());
    ViewerFilterWindow* editor = Editor();
    EXPECT_STREQ(GetWindowTitleUTF8(editor->GetWindowPtr()), "Data Filtering");
    Picture("filter-editor-real-1-opened.png");

    // New Filter: the name dialog comes up; "deep" is typed over the proposed name.
    ASSERT_TRUE(realhand::TypeANameAfter(ClickAt(ItemPoint(13)), editor->GetWindowPtr(), "deep",
                                         [&] { return store->GetNumberOfFilterCriteriaLists() == 1; }));
    EXPECT_STREQ(store->GetPointerTonNameOfFilterCriteriumList(0), "deep");
    EXPECT_EQ(editor->GetSelectedFilter(), 0);
    Picture("filter-editor-real-2-named.png");

    // Both variables chosen (x, then kind with Shift), a criterion made of each.
    const std::vector<Step> choose = ClickAt(CellPoint(ViewerFilterWindow::kVariables, 1, 'vals')) +
                                     std::vector<Step>{{Step::kShiftDown, {}}} +
                                     ClickAt(CellPoint(ViewerFilterWindow::kVariables, 2, 'vals')) +
                                     std::vector<Step>{{Step::kShiftUp, {}}};
    ASSERT_TRUE(realhand::PlayThenWait(choose, [&] { return SelectedRows(ViewerFilterWindow::kVariables).size() == 2; }))
        << "the variables list takes the clicks";
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(editor->GetfDialogPtr(), 10)) << "a filter and variables chosen: the button is on";
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(ItemPoint(8)), [&] { return editor->CriterionCellText(1, 'cona') == "kind"; }));
    EXPECT_EQ(editor->CriterionCellText(0, 'cona'), "x");
    EXPECT_EQ(editor->CriterionCellText(0, 'cova'), "0");

    // x's test becomes ">=" through its pop-up: the press opens it, Down four times from
    // "==" and Return choose the fifth test.
    ASSERT_TRUE(realhand::PlayThenWait(
        ClickAt(CellPoint(ViewerFilterWindow::kCriteria, 1, 'cote', 20)) + Pause(80) +
            Keys({GDK_KEY_Down, GDK_KEY_Down, GDK_KEY_Down, GDK_KEY_Down, GDK_KEY_Return}),
        [&] { return editor->CriterionCellText(0, 'cote') == "  >="; }));

    // Its value typed into the Value cell: a click chooses the row, a second one well after
    // it (no double click) opens the cell's editor; Return ends the edit.
    const Point value = CellPoint(ViewerFilterWindow::kCriteria, 1, 'cova');
    ASSERT_TRUE(realhand::PlayThenWait(
        ClickAt(value) + Pause(700) + ClickAt(value) + Pause(300) + Keys({GDK_KEY_End, GDK_KEY_BackSpace, GDK_KEY_3, GDK_KEY_Return}),
        [&] { return editor->CriterionCellText(0, 'cova') == "3"; }))
        << "Return hands the typed value in";
    // Switched on in its Active cell.
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(CellPoint(ViewerFilterWindow::kCriteria, 1, 'acti', 40)),
                                       [&] { return editor->CriterionCellText(0, 'acti') == "1"; }));
    EXPECT_EQ(editor->CriterionCellText(1, 'acti'), "0") << "kind's criterion stays off";
    Picture("filter-editor-real-3-criterion.png");

    // The new worksheet holds the rows whose x is at least 3.
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(ItemPoint(10)), [&] { return WorksheetWindows().size() == 2; }));
    BXTableWindow* made = WorksheetWindows().front();
    ASSERT_NE(made, window);
    BXVirtualDataBase* copy = made->GetVirtualDataBase();
    ASSERT_EQ(copy->GetTheNumberOfVariables(), 2);
    ASSERT_EQ(copy->GetTheNumberOfObjects(), 2);
    EXPECT_STREQ(copy->GetPointerToVariableName(0), "x");
    EXPECT_STREQ(copy->GetPointerToVariableName(1), "kind");
    for (long r = 0; r < 2; ++r) {
        EXPECT_EQ(copy->GetValue(r, 0L), 3.0 + static_cast<double>(r));
        EXPECT_STREQ(copy->GetPointerToTextValue(r, 1), ("t" + std::to_string(3 + r)).c_str());
        EXPECT_STREQ(copy->GetPointerToObjectName(r), ("sheet" + std::to_string(3 + r)).c_str());
    }
    made->Draw();
    SaveWindowsAsSeenToPNG({made->GetWindowPtr()}, ReviewPicturePath("filter-editor-real-4-worksheet.png").c_str());

    // Done closes the editor.
    SelectWindow(window->GetWindowPtr());
    realhand::HandOnUntil([] { return false; }, 200);
    ASSERT_TRUE(realhand::PlayThenWait(ClickAt(ItemPoint(1)), [&] { return window->viewerFilterWindow == nullptr; },
                                       [&] { app->RespondToCloseDownMovableModalWindow(); }));
}

// A double click on a filter opens the name dialog over its name; the name typed there
// and Return rename it.
TEST_F(FilterEditorRealInputTest, ADoubleClickOnAFilterRenamesIt)
{
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("deep"));
    window->DoApplyFilterAndStoreResiltsInNewWS();
    ViewerFilterWindow* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(realhand::UntilTheServerShows(editor->GetWindowPtr())) << "the server never showed the editor";
    const Point row = CellPoint(ViewerFilterWindow::kFilters, 1, 'Flli', 40);
    EXPECT_TRUE(realhand::TypeANameAfter(
        ClickAt(row) + std::vector<Step>{{Step::kPress, {}}, {Step::kRelease, {}}}, editor->GetWindowPtr(), "shallow",
        [&] { return std::strcmp(store->GetPointerTonNameOfFilterCriteriumList(0), "shallow") == 0; }))
        << "the double click opens the name dialog, the typed name renames: "
        << store->GetPointerTonNameOfFilterCriteriumList(0);
    EXPECT_EQ(editor->GetSelectedFilter(), 0);
    Picture("filter-editor-real-5-renamed.png");
}

}  // namespace
