// The viewer's File and Edit menu states: by tool, under the in-place text field, with and
// without undo records, and the File menu's image-holder item.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/collections/PointerList.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "platform/scrap/Scrap.h"
#include "tests/support/LongRects.h"

#include <string>

namespace {

constexpr MenuID kFile = 193, kEdit = 130;

bool On(MenuID menu, MenuCommand command) { return IsMenuCommandEnabled(GetMenuHandle(menu), command); }

std::string Text(MenuID menu, MenuCommand command)
{
    MenuRef owner = nullptr;
    MenuItemIndex item = 0;
    if (GetIndMenuItemWithCommandID(GetMenuHandle(menu), command, 1, &owner, &item) != noErr) return "<none>";
    const char* text = GetMenuItemTextUTF8(owner, item);
    return text ? text : "";
}

class MenuStateTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        // The cases read Paste as the menus show it with nothing copied; a case run before
        // them in the same process may have left its copy on the clipboard.
        ASSERT_EQ(ClearCurrentScrap(), noErr);
        ASSERT_NE(GetMenuHandle(kFile), nullptr);
        ASSERT_NE(GetMenuHandle(kEdit), nullptr);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    }
    // The whole adjustment, as a menu of the bar asks for it with the viewer in front.
    void Adjust(BaseWindow* front)
    {
        GlobalApplicationClass::MenuFacts facts;
        facts.frontWindow = 1;
        facts.frontType = 1;
        facts.windowCount = 2;
        TheGlobalApplicationClass->AdjustMenusFor(facts, front);
    }
    void Adjust() { Adjust(viewer); }
    void NoChartTypeButton()
    {
        for (ControlRef button : viewer->controls.chartTypeButtons)
            if (button) SetControl32BitValue(button, 0);
    }
    BXOtherPlotObjects* AddSelectedRectangle()
    {
        return AddSelectedPageObject(viewer, kPageObjectRectangle, longRect{50, 90, 60, 160});
    }
    // The field of a text edited in place on the page, shown and holding `text`; null where
    // no field window can be made.
    BasePseudoControlWindow* OpenTheInPlaceField(const char* text)
    {
        SetSelectedTool(viewer, 3);
        Rect spot{200, 200, 220, 320};
        auto* field = new BasePseudoControlWindow(viewer, &spot, kPseudoEditUnicodeText, 0, kBXPlain, 12);
        if (!field->GetWindowPtr()) {
            delete field;
            return nullptr;
        }
        ShowWindow(field->GetWindowPtr());
        viewer->inlineTextEditor = field;
        std::string words = text;
        field->SetEditTextCharText(words.data(), 0);
        return field;
    }
};

// The states each tool leaves without selected objects, undo records or a clipboard; the
// page copy follows what the viewer says it can copy.
TEST_F(MenuStateTest, EachToolGivesItsEditStates)
{
    const struct {
        const char* name;
        int tool;
        bool chartTypeButton;
        bool selectAll;
        bool copyCopiesThePage;   // Copy then reads "Copy All Viewer Contents"
    } cases[] = {
        {"page objects", 3, true, true, false},   {"a drawing tool", 2, true, false, true},
        {"no tool", -1, true, false, true},       {"data objects", 0, true, true, false},
        {"data objects, no chart type", 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetSelectedTool(viewer, c.tool);
        if (!c.chartTypeButton) NoChartTypeButton();
        Adjust();
        const bool canCopy = viewer->CanWeMakeACopyfromTheViewerToTheCliboard() != 0;
        EXPECT_FALSE(On(kEdit, 'Bxcu'));
        EXPECT_FALSE(On(kEdit, 'Bxcl'));
        EXPECT_EQ(On(kEdit, 'Bxsa'), c.selectAll);
        EXPECT_EQ(On(kEdit, 'Bxco'), canCopy);
        EXPECT_EQ(On(kEdit, 'CoWP'), canCopy);
        EXPECT_EQ(Text(kEdit, 'Bxco'), c.copyCopiesThePage && canCopy ? "Copy All Viewer Contents" : "Copy");
        EXPECT_FALSE(On(kEdit, 'Bxpa')) << "nothing on the clipboard";
        EXPECT_EQ(Text(kEdit, 'Bxpa'), "Paste");
        EXPECT_FALSE(On(kEdit, 'BxuD')) << "nothing to undo";
        EXPECT_EQ(On(kFile, 'ExFi'), canCopy);
        EXPECT_EQ(Text(kFile, 'ExFi'), "Export…");
        EXPECT_TRUE(On(kFile, 'IsHe'));
        EXPECT_EQ(Text(kFile, 'IsHe'), "Import Data…");
    }
}

// With page objects selected under the page-object tool, Cut, Copy and Clear act on them.
TEST_F(MenuStateTest, SelectedPageObjectsEnableCutCopyAndClear)
{
    AddSelectedRectangle();
    ASSERT_EQ(viewer->GetNumberOfSelectedOtherObjects(), 1);
    SetSelectedTool(viewer, 3);
    Adjust();
    for (MenuCommand command : {'Bxcu', 'Bxco', 'Bxcl', 'CoWP', 'Bxsa'}) EXPECT_TRUE(On(kEdit, command)) << command;
    EXPECT_EQ(Text(kEdit, 'Bxco'), "Copy");
    // The same objects under another tool are not the Edit commands' business.
    SetSelectedTool(viewer, 2);
    Adjust();
    EXPECT_FALSE(On(kEdit, 'Bxcu'));
    EXPECT_FALSE(On(kEdit, 'Bxcl'));
}

// Undo follows the page-object records under the page tools and the property copy under
// the data tools.
TEST_F(MenuStateTest, UndoFollowsTheUndoStoreOfEachKindOfTool)
{
    BXOtherPlotObjects* rectangle = AddSelectedRectangle();
    rectangle->StartToReportChanges();
    viewer->SetNewUndoSetFlag(1);
    longRect moved{60, 100, 60, 160};
    rectangle->SetFrame(&moved);
    viewer->SetNewUndoSetFlag(0);
    ASSERT_NE(viewer->window.undo[0], nullptr);
    ASSERT_GT(viewer->window.undo[0]->Howmany(), 0);

    const struct {
        int tool;
        int propertyUndo;
        bool undo;
    } cases[] = {{3, 2, true}, {2, 2, true}, {-1, 2, true}, {0, 2, false}, {0, 1, true}, {1, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << " property state " << c.propertyUndo);
        SetSelectedTool(viewer, c.tool);
        viewer->pages.undoMode = c.propertyUndo;
        Adjust();
        EXPECT_EQ(On(kEdit, 'BxuD'), c.undo);
    }
    viewer->pages.undoMode = 2;
}

// A refit replaces a moved equation text by a new one: the move's record then names
// nothing on the page, and Undo is offered only while a record of the set can still act.
TEST_F(MenuStateTest, UndoIsOfferedOnlyForRecordsWhoseObjectIsStillOnThePage)
{
    SetSelectedTool(viewer, 3);
    constexpr int64_t kPane = 7;
    BXOtherPlotObjects* rectangle = AddPageObject(viewer, kPageObjectRectangle, longRect{200, 90, 220, 160}, true);
    const longRect rectangleBefore = *rectangle->GetFrame();
    for (bool alsoMoveTheRectangle : {false, true}) {
        SCOPED_TRACE(alsoMoveTheRectangle ? "the equation and a rectangle moved" : "only the equation moved");
        BXOtherPlotObjects* equation = AddPageObject(viewer, 0, longRect{50, 90, 60, 160}, true);
        equation->SetText("y = 2x + 1");
        equation->SetInsertedAsEquation(1, static_cast<unsigned long long>(kPane));
        viewer->SetNewUndoSetFlag(1);
        longRect moved{70, 110, 80, 180};
        equation->SetFrame(&moved);
        longRect rectangleMoved{230, 120, 250, 190};
        if (alsoMoveTheRectangle) rectangle->SetFrame(&rectangleMoved);
        viewer->SetNewUndoSetFlag(0);
        Adjust();
        ASSERT_TRUE(On(kEdit, 'BxuD')) << "the move can be undone";

        viewer->RemoveTheEquationTextsOfThisChartPane(kPane);   // as a refit does
        Adjust();
        EXPECT_EQ(On(kEdit, 'BxuD'), alsoMoveTheRectangle);
        if (alsoMoveTheRectangle) {
            viewer->DoUndoCommand();
            EXPECT_TRUE(Same(*rectangle->GetFrame(), rectangleBefore)) << "the object still there is undone";
        }
    }
}

// Objects on the internal clipboard can be pasted under any tool.
TEST_F(MenuStateTest, PasteFollowsTheObjectsOnTheClipboard)
{
    InternalClipboard* clipboard = TheGlobalApplicationClass->GetInternalClipboard();
    ASSERT_NE(clipboard, nullptr);
    auto* list = new VoidPointerStack();
    auto* copy = new BXOtherPlotObjects(viewer);
    copy->SetState(kPageObjectLine);
    list->Push(copy);
    clipboard->PutOtherPlotObjectListOnClipboard(list);
    for (int tool : {3, 2, 0}) {
        SetSelectedTool(viewer, tool);
        Adjust();
        EXPECT_TRUE(On(kEdit, 'Bxpa')) << tool;
        EXPECT_EQ(Text(kEdit, 'Bxpa'), "Paste");
    }
    clipboard->PutOtherPlotObjectListOnClipboard(nullptr);
}

// While a text is edited in place its field takes the Edit commands, and the page copy is off.
TEST_F(MenuStateTest, TheInPlaceFieldTakesTheEditCommands)
{
    BasePseudoControlWindow* field = OpenTheInPlaceField("depth");
    if (!field) GTEST_SKIP() << "no field window can be made here";

    field->SetEditTextSelection(0, 0);
    Adjust();
    EXPECT_EQ(field->CanYouCopy(), 0);
    for (MenuCommand command : {'Bxcu', 'Bxco', 'Bxcl', 'CoWP', 'BxuD'}) EXPECT_FALSE(On(kEdit, command)) << command;
    EXPECT_EQ(On(kEdit, 'Bxpa'), field->CanYouPaste() != 0);
    // Select All selects the field's text, also under a drawing tool (the text tool is one),
    // which selects nothing on the page.
    EXPECT_TRUE(On(kEdit, 'Bxsa'));
    SetSelectedTool(viewer, 2);
    Adjust();
    EXPECT_TRUE(On(kEdit, 'Bxsa'));
    SetSelectedTool(viewer, 3);
    Adjust();

    field->SetEditTextSelection(0, 5);
    ASSERT_EQ(field->CanYouCopy(), 1);
    Adjust();
    for (MenuCommand command : {'Bxcu', 'Bxco', 'Bxcl'}) EXPECT_TRUE(On(kEdit, command)) << command;
    EXPECT_EQ(Text(kEdit, 'Bxco'), "Copy");
    EXPECT_FALSE(On(kEdit, 'CoWP'));

    // Hidden, the field has no say.
    HideWindow(field->GetWindowPtr());
    Adjust();
    EXPECT_FALSE(On(kEdit, 'Bxcu'));
    viewer->inlineTextEditor = nullptr;
    delete field;
}

// With its field in front, as it is while a text is edited in place, the viewer still sets the
// menus: the Text menu follows the text selected in the field, off for a caret and its Style
// on for letters that can take a style (Font and Size do nothing to the field's text), and
// the Edit menu is the field's. Before, the menus stayed as the last activation left them:
// a viewer brought back with its field kept the Text menu off with a word selected.
TEST_F(MenuStateTest, TheMenusFollowTheInPlaceFieldInFront)
{
    constexpr MenuID kText = 143;
    MenuRef text = GetMenuHandle(kText);
    ASSERT_NE(text, nullptr);
    BasePseudoControlWindow* field = OpenTheInPlaceField("depth");
    if (!field) GTEST_SKIP() << "no field window can be made here";
    GlobalApplicationClass* app = TheGlobalApplicationClass;

    struct Case {
        const char* what;
        short start, end;
        int before;  // the Text menu's state left by the last activation
        bool menu, font, style;
    } cases[] = {
        {"a caret", 5, 5, 2, false, false, false},
        {"a word", 0, 5, 1, true, false, true},
        {"part of it", 1, 3, 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->SetEditTextSelection(c.start, c.end);
        app->HandleTextMenuSettingsForEditTextControlSelection(c.before, ' ');
        EnableMenuCommand(GetMenuHandle(kEdit), 'CoWP');
        Adjust(field);
        EXPECT_EQ(IsMenuItemEnabled(text, 0), c.menu);
        EXPECT_EQ(IsMenuItemEnabled(text, 1), c.font);
        EXPECT_EQ(IsMenuItemEnabled(text, 2), c.font);
        EXPECT_EQ(IsMenuItemEnabled(text, 3), c.style);
        EXPECT_FALSE(On(kEdit, 'CoWP'));
        EXPECT_EQ(On(kEdit, 'Bxco'), c.end > c.start);
    }
    viewer->inlineTextEditor = nullptr;
    delete field;
}

// A viewer whose selection holds one rectangle that can take a picture.
class ImageHolderViewer : public BXGraphicsViewerWindow {
public:
    using BXGraphicsViewerWindow::BXGraphicsViewerWindow;
    int IsThereOneOtherObjectsSelectedWhichCanHoldAnImage() override { return holder; }
    int holder = 1;
};

TEST_F(MenuStateTest, OneImageHolderSelectedTurnsImportIntoPlaceGraphics)
{
    char title[GlobalApplicationClass::kNewUserNameSize] = "Holder";
    char name[GlobalApplicationClass::kNewUserNameSize] = {};
    BXVirtualDataBase* view = MakeTheViewOverSources({source}, name);
    ASSERT_NE(view, nullptr);
    int made = 0;
    auto* holder = new ImageHolderViewer(title, view, nullptr, &made);
    ASSERT_EQ(made, 1);
    for (int tool : {3, 2, 0}) {
        SCOPED_TRACE(tool);
        SetSelectedTool(holder, tool);
        holder->holder = 1;
        // The application turns Import off while its import dialog is open; the holder
        // still takes a picture.
        GlobalApplicationClass::MenuFacts facts;
        facts.frontWindow = 1;
        facts.frontType = 1;
        facts.importDialogOpen = 1;
        TheGlobalApplicationClass->AdjustMenusFor(facts, holder);
        EXPECT_TRUE(On(kFile, 'IsHe'));
        EXPECT_EQ(Text(kFile, 'IsHe'), "Place Graphics (Into Selected Rectangle)…");
        holder->holder = 0;
        Adjust(holder);
        EXPECT_EQ(Text(kFile, 'IsHe'), "Import Data…");
    }
    delete holder;
}

} // namespace
