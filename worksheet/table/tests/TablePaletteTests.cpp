// The worksheet window and its variables palette: the toggle, hiding and showing with the
// window, the list following the data, and a dragged order applied to the columns or
// refused by the data view.
#include "app/application/ApplicationMenus.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "app/window/testing/ScreenPictures.h"
#include "palettes/worksheet/VariableListPaletteForWorksheet.h"
#include "platform/windows/Windows.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class TablePaletteTest : public tablewindowtest::TableWindowTest {
protected:
    // The window's palette, found among the windows.
    VariableListPaletteForWorksheet* Palette()
    {
        for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
            BaseWindow* object = nullptr;
            if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
                if (auto* palette = dynamic_cast<VariableListPaletteForWorksheet*>(object))
                    if (palette->GetParentWindow() == window) return palette;
        }
        return nullptr;
    }
    bool PaletteVisible()
    {
        VariableListPaletteForWorksheet* palette = Palette();
        return palette && IsWindowVisible(palette->GetWindowPtr());
    }
    std::string ViewNames()
    {
        std::string names;
        BXVirtualDataBase* view = window->GetVirtualDataBase();
        for (long v = 0; v < view->GetTheNumberOfVariables(); ++v) names += view->GetPointerToVariableName(v) + std::string(" ");
        return names;
    }
    // Drags the item onto another, as the user does, and clicks in the palette.
    void DragAndClick(int32_t item, DataBrowserItemID onto)
    {
        VariableListPaletteForWorksheet* palette = Palette();
        ASSERT_NE(palette, nullptr);
        DragRef drag = nullptr;
        NewDrag(&drag);
        DragItemRef ref = 0;
        palette->MyAddDragItem(drag, item, &ref);
        ASSERT_TRUE(palette->MyAcceptDrag(drag, onto));
        palette->MyReceiveDrag(drag, onto);
        DisposeDrag(drag);
        palette->NewHandleClick(palette->GetListView());
    }
};

TEST_F(TablePaletteTest, TheToggleShowsAndClosesAndTheWindowTakesItAlong)
{
    Open({{"A", kMenuNumber}, {"B", kMenuText}, {"C", kMenuNumber}}, 3, 0);
    window->DoToggleWorksheetVariableManagerPalette(0);
    ASSERT_TRUE(PaletteVisible());
    EXPECT_EQ(Palette()->CellText(2, VariableListPaletteForWorksheet::kNameColumn), "B");
    EXPECT_EQ(Palette()->CellText(2, VariableListPaletteForWorksheet::kTypeColumn), "Text");
    window->DoToggleWorksheetVariableManagerPalette(0);
    EXPECT_FALSE(PaletteVisible());

    // Shown again, it follows the window's deactivation and activation.
    window->DoToggleWorksheetVariableManagerPalette(1);
    ASSERT_TRUE(PaletteVisible());
    EventRecord event = {};
    window->Deactivate(event);
    EXPECT_FALSE(PaletteVisible());
    window->Activate(event);
    EXPECT_TRUE(PaletteVisible());

    // The close box hides it, and the window no longer brings it back.
    Palette()->OKToCloseTheWindow();
    window->Deactivate(event);
    window->Activate(event);
    EXPECT_FALSE(PaletteVisible());
    // A hidden palette counts as not shown: the command shows it at once.
    window->DoToggleWorksheetVariableManagerPalette(1);
    EXPECT_TRUE(PaletteVisible());
}

TEST_F(TablePaletteTest, ADraggedOrderReordersTheColumnsAndTellsTheUsers)
{
    Open({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}, {"D", kMenuNumber}, {"E", kMenuNumber}}, 2, 0);
    ListenToTheSheet();
    window->DoToggleWorksheetVariableManagerPalette(0);
    ASSERT_NE(Palette(), nullptr);
    window->SetWindowHasUnsavedChanges(0);
    DragAndClick(2, 4);
    EXPECT_EQ(ViewNames(), "A C D B E ");
    EXPECT_EQ(window->GetVirtualDataBase()->GetValue(1, 3), 11.0) << "B's values came along";
    EXPECT_EQ(user.messages, (std::vector<int>{14}));
    EXPECT_TRUE(window->AreThereAnyUnsavedChanges());
    EXPECT_EQ(Palette()->GetPointerToTheLongListWithTheNewOrder(), nullptr);
    std::string shown;
    for (DataBrowserItemID k = 1; k <= 5; ++k) shown += Palette()->CellText(k, VariableListPaletteForWorksheet::kNameColumn);
    EXPECT_EQ(shown, "ACDBE");

    // A double click on a row selects that column.
    Palette()->MyItemNotification(2, kDataBrowserItemDoubleClicked);
    EXPECT_EQ(window->GetNumberOfVariableCellSelections(), 1);
    EXPECT_EQ(window->FirstVariableSelected(), 2);

    // A change of the variables reloads the list.
    window->HandleVariableListPaletteAfterDatabaseChange(kSourceVariablesChanged);
    EXPECT_EQ(Palette()->GetLengthOfPointerArray(), 5);

    ASSERT_TRUE(SaveWindowsAsSeenToPNG({window->GetWindowPtr(), Palette()->GetWindowPtr()},
                                       PathOf("variables_palette.png").c_str()));
    if (const char* keep = std::getenv("QUOREL_KEEP_PNG"))
        std::filesystem::copy_file(PathOf("variables_palette.png"), std::string(keep) + "/variables_palette.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

// The cross-interpolation command builds the data view's list of variables afresh for its
// dialog: the palette, which shows that list, takes the new one (it went on reading the
// freed one at its next redraw).
TEST_F(TablePaletteTest, ThePaletteFollowsTheListTheCrossInterpolationBuildsAfresh)
{
    Open({{"A", kMenuNumber}, {"B", kMenuText}, {"C", kMenuNumber}}, 3, 0);
    window->DoToggleWorksheetVariableManagerPalette(0);
    ASSERT_TRUE(PaletteVisible());
    window->DoWorkSheetCrossInterpolateColumns();
    EXPECT_EQ(Palette()->GetLengthOfPointerArray(), 3);
    std::string shown;
    for (DataBrowserItemID k = 1; k <= 3; ++k) shown += Palette()->CellText(k, VariableListPaletteForWorksheet::kNameColumn);
    EXPECT_EQ(shown, "ABC");
}

TEST_F(TablePaletteTest, ARefusedOrderChangesNothingAndClearsThePalettesSelection)
{
    Open({{"Lon", kMenuLongitude}, {"Lat", kMenuLatitude}, {"C", kMenuNumber}}, 2, 0);
    ListenToTheSheet();
    window->DoToggleWorksheetVariableManagerPalette(0);
    window->SetWindowHasUnsavedChanges(0);
    ScriptStandardAlert(1);   // the data view's refusal
    AllowHeadlessAnswers();
    DragAndClick(3, 2);   // C between longitude and latitude
    EXPECT_EQ(ViewNames(), "Lon Lat C ");
    EXPECT_TRUE(user.messages.empty());
    EXPECT_FALSE(window->AreThereAnyUnsavedChanges());
    DataBrowserItemID first = 0, last = 0;
    GetDataBrowserSelectionAnchor(Palette()->GetListView(), &first, &last);
    EXPECT_EQ(first, 0u);
}

} // namespace
