// The Edit menu and the paging commands of a real worksheet window: what a cut leaves in
// the sheet and the two clipboards, who hears of a change, where paging stops, and the
// changed mark a hosted worksheet shares with its database window.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "app/window/PseudoControlWindow.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/scrap/Scrap.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class CommandWindow : public OpenTableWindow {
public:
    using OpenTableWindow::OpenTableWindow;
    using BXTableWindow::hosted;
    using BXTableWindow::ownerWindow;
    using BXTableWindow::pseudoControlWindow;
    using BXTableWindow::windowPort;
    std::vector<std::pair<long, long>> scrolls;
    void ScrollToNewAnchorVaAndOb(long object, long variable) override
    {
        scrolls.emplace_back(object, variable);
        OpenTableWindow::ScrollToNewAnchorVaAndOb(object, variable);
    }
};

// A database window, as far as the changed mark goes.
class OwnerWindow : public RecordingWindow {
public:
    OwnerWindow() : RecordingWindow(kWindowTypeViewer) {}
    std::vector<int> marks;
    void SetWindowHasUnsavedChanges(int changes) override
    {
        marks.push_back(changes);
        RecordingWindow::SetWindowHasUnsavedChanges(changes);
    }
};

class EditCommandTest : public WorksheetWindowTest {
protected:
    void TearDown() override
    {
        if (userRegistered) TheGlobalApplicationClass->GetPrimaryList()->UnRegistrerUser(&user);
        delete userView;
        userView = nullptr;
        w.reset();
        WorksheetWindowTest::TearDown();
    }
    CommandWindow* Open(int variables, int objects, short width = 900, short height = 500)
    {
        char name[] = "Sheet";
        int ok = 0;
        w = std::make_unique<CommandWindow>(name, MakeSheet(variables, objects), &ok);
        EXPECT_EQ(ok, 1);
        w->SizeThePort(width, height);
        SetPort(w->windowPort);
        w->Draw();
        userView = new BXVirtualDataBase();
        userView->InsertDataSheet(w->GetVirtualDataBase()->GetDataSheet(0), 0);
        userRegistered = TheGlobalApplicationClass->GetPrimaryList()->RegistrerUser(&user, userView) != 0;
        EXPECT_TRUE(userRegistered);
        w->SetWindowHasUnsavedChanges(0);
        return w.get();
    }
    // The numeric columns of a clipboard, each as its values.
    static std::vector<std::vector<double>> Columns(InternalClipboard* clipboard)
    {
        std::vector<std::vector<double>> out;
        for (int32_t j = 0; clipboard && j < clipboard->GetNumberOfColumnObjects(); ++j) {
            int isText = 0;
            auto* column = static_cast<DFPColumnDescription*>(clipboard->GetPointerToColumnObject(j, &isText));
            std::vector<double> values;
            if (column && !isText)
                for (int32_t i = 0; i < column->GetNumAllocated(); ++i) values.push_back(column->GetValue(i));
            out.push_back(values);
        }
        return out;
    }
    std::unique_ptr<CommandWindow> w;
    MessageUser user;
    BXVirtualDataBase* userView = nullptr;
    bool userRegistered = false;
};

TEST_F(EditCommandTest, AHostedSheetMarksItsDatabaseWindowToo)
{
    Open(2, 3);
    OwnerWindow owner;
    w->hosted = 1;
    w->ownerWindow = &owner;
    w->SetWindowHasUnsavedChanges(1);
    w->SetWindowHasUnsavedChanges(0);
    EXPECT_EQ(owner.marks, (std::vector<int>{1})) << "clearing the mark never clears the owner's";
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 0);
    w->ownerWindow = nullptr;
    w->SetWindowHasUnsavedChanges(1);
    EXPECT_EQ(w->AreThereAnyUnsavedChanges(), 1);
    w->hosted = 0;
}

TEST_F(EditCommandTest, SelectAllWidensTheKindOfSelectionThereIs)
{
    Open(4, 6);
    struct Case {
        const char* name;
        void (*select)(CommandWindow*);
        Ranges rows, columns;
        longRect cells;
    };
    const Case cases[] = {
        {"rows", [](CommandWindow* w) { w->SetObjectRangeCellSelection(2, 3, 0); }, {{0, 6}}, {}, {-1, -1, -1, -1}},
        {"columns", [](CommandWindow* w) { w->SetVariableRangeCellSelection(1, 1, 0); }, {}, {{0, 4}}, {-1, -1, -1, -1}},
        {"cells", [](CommandWindow* w) { w->SetCellSelection(2, 2, 2, 2); }, {}, {}, {0, 6, 0, 4}},
        {"nothing", [](CommandWindow* w) { w->ClearAllSelections(); }, {}, {}, {0, 6, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->ClearAllSelections();
        c.select(w.get());
        w->DoSelectAllCommand();
        EXPECT_EQ(ReadRanges(w->rowRanges), c.rows);
        EXPECT_EQ(ReadRanges(w->columnRanges), c.columns);
        EXPECT_TRUE(SameRect(w->cellSelection, c.cells));
    }
}

TEST_F(EditCommandTest, PagingStopsAtBothEnds)
{
    Open(3, 200);
    const long rows = w->lastVisibleObject - w->anchorObject + 1;
    w->DoPageUpCommand();
    EXPECT_EQ(w->anchorObject, 0) << "Page Up at the top";
    w->DoPageDownCommand();
    EXPECT_EQ(w->anchorObject, rows);
    w->DoPageUpCommand();
    EXPECT_EQ(w->anchorObject, 0);
    w->DoEndCommand();
    EXPECT_EQ(w->anchorObject, 200 - rows);
    EXPECT_EQ(w->anchorVariable, 0) << "three columns fit";
    w->DoPageDownCommand();
    EXPECT_EQ(w->anchorObject, 200 - rows) << "Page Down on the last page stays there";
    w->DoHomeCommand();
    EXPECT_EQ(w->anchorObject, 0);
}

TEST_F(EditCommandTest, EndOnASheetSmallerThanTheWindowGoesToTheTopLeft)
{
    Open(2, 3);
    w->ScrollToNewAnchorVaAndOb(2, 1);
    w->DoEndCommand();
    EXPECT_EQ(w->anchorObject, 0);
    EXPECT_EQ(w->anchorVariable, 0);
}

} // namespace
