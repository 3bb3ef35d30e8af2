#pragma once
// A worksheet window over a sheet made in memory, whose operations of later packages
// (scrolling to an anchor, clicks, clear, paste, redraws) are recorded instead of run, so
// that the selection, keyboard and value-entry tests see exactly what reached them.
#include "app/application/ApplicationCommands.h"
#include "app/application/ApplicationUserData.h"
#include "app/window/testing/RecordingWindow.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "model/registry/SourceUserMessage.h"
#include "foundation/collections/PointerList.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "model/view/tests/ViewFixtures.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/events/EventHandlers.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"
#include "worksheet/selection/SelectionRanges.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/testing/WorksheetWindowTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tablewindowtest {

class RecordingTableWindow : public OpenTableWindow {
public:
    using OpenTableWindow::OpenTableWindow;

    struct Click {
        Point where;
        int shift, option, command, control, character;
        std::string text;   // the typed UTF-16 text as bytes
    };
    std::vector<std::string> calls;
    std::vector<Click> clicks;
    std::vector<std::pair<long, long>> scrolls;   // (anchor object, anchor variable)

    void ScrollToNewAnchorVaAndOb(long anchorObject, long anchorVariable) override
    {
        scrolls.emplace_back(anchorObject, anchorVariable);
        // As the real scroll does: negative anchors keep the current one, and the visible
        // range follows the anchors.
        long shiftRows = anchorObject >= 0 ? anchorObject - this->anchorObject : 0;
        long shiftColumns = anchorVariable >= 0 ? anchorVariable - this->anchorVariable : 0;
        if (anchorObject >= 0) this->anchorObject = static_cast<int32_t>(anchorObject);
        if (anchorVariable >= 0) this->anchorVariable = static_cast<int32_t>(anchorVariable);
        lastVisibleObject += static_cast<int32_t>(shiftRows);
        lastVisibleVariable += static_cast<int32_t>(shiftColumns);
    }
    void HandleClickInTableWindowContentRect(Point* where, int shift, int option, int command, int control,
                                             int character, long textBytes, unsigned char* text) override
    {
        Click c{*where, shift, option, command, control, character, {}};
        if (text && textBytes > 0) c.text.assign(reinterpret_cast<char*>(text), static_cast<size_t>(textBytes));
        clicks.push_back(c);
    }
    void DoClearCommand() override { calls.push_back("DoClearCommand"); }
    void DoPasteCommand() override { calls.push_back("DoPasteCommand"); }
    // Opens the in-cell edit of data cell (object, variable), as a click or a typed key
    // begins it, holding `text`; false when no editor could be made.
    bool OpenTheEditOf(long object, long variable, const char* text)
    {
        longRect at = {static_cast<int32_t>(object + 1), static_cast<int32_t>(object + 1),
                       static_cast<int32_t>(variable + 1), static_cast<int32_t>(variable + 1)};
        Rect cell;
        GetCellRectFromlongRectTopLeftCellCoordinates(&at, &cell);
        if (CreateNewEditControlForTableWindow(&cell, object, variable) != 1) return false;
        editCellKind = 2;
        editedObject = object;
        editedVariable = variable;
        std::string typed = text;
        SetEditTextCharTextForCorP(typed.data(), 1);
        return true;
    }

    // The protected state the tests set up and read.
    using BXTableWindow::dataView;
    using BXTableWindow::delayedPastePending;
    using BXTableWindow::editCellKind;
    using BXTableWindow::editControl;
    using BXTableWindow::editInitialText;
    using BXTableWindow::editedObject;
    using BXTableWindow::editedVariable;
    using BXTableWindow::focusRectangleCount;
    using BXTableWindow::focusRectangles;
    using BXTableWindow::returnKeyMethod;
    using BXTableWindow::tabKeyMethod;
    using BXTableWindow::targetCell;
    using BXTableWindow::variableSelectionChanged;
};

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

inline Ranges ReadRanges(VoidPointerStack* list)
{
    Ranges out;
    if (!list) return out;
    for (void* p = list->GetFirst(); p; p = list->GetNext()) {
        auto* r = static_cast<SelectionRange*>(p);
        out.emplace_back(r->first, r->last);
    }
    return out;
}

inline bool SameRect(const longRect& a, const longRect& b)
{
    return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right;
}

// A user of the window's sheet, as a viewer would be: it hears the change messages.
class MessageUser : public RecordingWindow {
public:
    MessageUser() : RecordingWindow(kWindowTypeViewer) {}
    std::vector<int> messages;
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow*, void*) override
    {
        messages.push_back(static_cast<int>(message));
    }
};

// Makes `user` a user of the view's first sheet, as a viewer would be, through a view of
// its own (*userView, which borrows the sheet); whether the user was registered.
inline bool RegisterTheSheetUser(MessageUser* user, BXVirtualDataBase* of, BXVirtualDataBase** userView)
{
    *userView = new BXVirtualDataBase();
    (*userView)->InsertDataSheet(of->GetDataSheet(0), 0);
    return TheApplicationUserData()->GetPrimaryList()->RegistrerUser(user, *userView) != 0;
}

// Takes the user off again and deletes its view: before the sheet it borrows goes.
inline void UnregisterTheSheetUser(MessageUser* user, BXVirtualDataBase** userView, bool* registered)
{
    if (*registered) TheApplicationUserData()->GetPrimaryList()->UnRegistrerUser(user);
    *registered = false;
    delete *userView;
    *userView = nullptr;
}

// A window of the given kind over a new view of a sheet of `rows` objects and the given
// columns; its construction status (which starts as `status`) is expected to be 1.
template <class Window>
Window* MakeWindowOverASheet(std::vector<viewtest::Column> columns, int rows, int status = -1000)
{
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(viewtest::MakeSheet("sheet", std::move(columns), rows), 1);
    char name[] = "sheet";
    int ok = status;
    auto* made = new Window(name, view, &ok);
    EXPECT_EQ(ok, 1);
    return made;
}

// The headless application, a window over a sheet of `rows` objects and the given
// columns (number column j holds 10 * j + row, text columns "t<row>").
class TableWindowTest : public WorksheetWindowTest {
protected:
    void TearDown() override
    {
        CloseWithItsUser(window);
        WorksheetWindowTest::TearDown();
    }
    // The user of the sheet goes first (its view borrows the sheet), then the window.
    template <class Window>
    void CloseWithItsUser(Window*& shown)
    {
        UnregisterTheSheetUser(&user, &userView, &userRegistered);
        delete shown;
        shown = nullptr;
    }
    // What the application does with the close-down request a dialog posts.
    void RunTheCloseDown() { TheApplicationCommands()->RespondToCloseDownMovableModalWindow(); }
    // A key-down event of the character.
    static EventRecord Key(char c)
    {
        EventRecord e{};
        e.what = keyDown;
        e.message = static_cast<uint32_t>(static_cast<unsigned char>(c));
        return e;
    }
    RecordingTableWindow* Open(std::vector<viewtest::Column> columns, int rows, int status = -1000)
    {
        window = MakeWindowOverASheet<RecordingTableWindow>(std::move(columns), rows, status);
        return window;
    }
    // `count` number columns named <prefix>0, <prefix>1, ...
    RecordingTableWindow* OpenNumberColumns(const char* prefix, int count, int rows, int status = 0)
    {
        columnNames.clear();
        for (int j = 0; j < count; ++j) columnNames.push_back(prefix + std::to_string(j));
        std::vector<viewtest::Column> columns;
        for (const std::string& name : columnNames) columns.push_back({name.c_str(), kMenuNumber});
        return Open(std::move(columns), rows, status);
    }
    BXVirtualDataBase* View() { return window->GetVirtualDataBase(); }
    InternalClipboard* Undo() { return app->GetUndoClipboard(); }
    // The kind of the undo object the application keeps; kUndoNothing when none is kept.
    UndoObjectType UndoKind()
    {
        UndoObjectType kind = kUndoNothing;
        Undo()->IsThereAnUndoObject(&kind);
        return kind;
    }
    std::vector<std::string> ObjectNames()
    {
        std::vector<std::string> names;
        for (long i = 0; i < View()->GetTheNumberOfObjects(); ++i) names.push_back(View()->GetPointerToObjectName(i));
        return names;
    }
    // Makes `user` a user of the window's sheet.
    void ListenToTheSheet()
    {
        userRegistered = RegisterTheSheetUser(&user, window->GetVirtualDataBase(), &userView);
        ASSERT_TRUE(userRegistered);
    }
    RecordingTableWindow* window = nullptr;
    std::vector<std::string> columnNames;
    MessageUser user;
    BXVirtualDataBase* userView = nullptr;
    bool userRegistered = false;
};

// Hands the window the text-input event of one key, as the toolkit's input method sends a
// typed character: the raw key (its code, no modifiers) and the UTF-16 text it typed.
inline OSStatus SendTypedText(BXTableWindow* window, uint32_t keyCode, const char16_t* text, size_t units)
{
    EventRef raw = nullptr, input = nullptr;
    if (CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyDown, 0, 0, &raw) != noErr) return eventInternalErr;
    uint32_t modifiers = 0;
    SetEventParameter(raw, kEventParamKeyCode, typeUInt32, sizeof keyCode, &keyCode);
    SetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
    OSStatus status = CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &input);
    if (status == noErr) {
        SetEventParameter(input, kEventParamTextInputSendKeyboardEvent, typeEventRef, sizeof raw, &raw);
        SetEventParameter(input, kEventParamTextInputSendText, typeUnicodeText, units * 2, text);
        status = window->HandleNewKeyPressedBase(nullptr, input);
        ReleaseEvent(input);
    }
    ReleaseEvent(raw);
    return status;
}

} // namespace tablewindowtest
