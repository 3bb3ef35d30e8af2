#pragma once
// The moves the dialogs' tests make on a dialog built on a real window, the way a user's
// typing, choosing and clicking reach it (the item's control is set, then the dialog's own
// item handler runs), and the readings of what the dialog shows. A fixture takes them by
// deriving from DialogTest<its base>; a helper of its own with the same name hides the
// shared one (a dialog that reads its texts another way keeps its own Text).
#include "app/window/testing/ApplicationTest.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cstdint>
#include <string>

// Moves the mouse, without an event, to a point local to the window's content (where a
// wheel's turn over the dialog is taken).
inline void MoveTheMouseIntoTheWindow(WindowRef window, Point local)
{
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(window));
    LocalToGlobal(&local);
    SetPort(saved);
    MoveMouseTo(local);
}

template <class Base>
class DialogTest : public Base {
protected:
    // Runs a dialog's pane-change animation to its end (it stops itself long before the cap).
    void RunTheAnimation()
    {
        for (int i = 0; i < 4000 && this->app->GetResizeAnimationMode() != 0; ++i)
            this->app->RespondToResizeAnimationTimer();
    }
    template <class D>
    static void Type(D& d, short item, const char* text)
    {
        UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), item, text);
        d.HandleItemHit(item);
    }
    template <class D>
    static void Choose(D& d, short item, int entry)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
    // The pop-up's chosen entry, and its text.
    template <class D>
    static int Entry(D& d, short item)
    {
        return UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item);
    }
    template <class D>
    static std::string EntryText(D& d, short item)
    {
        char text[256] = {};
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    template <class D>
    static std::string Text(D& d, short item)
    {
        char text[256] = {};
        UDialogUtils::GetItemTextAsCString(d.GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    template <class D>
    static int Value(D& d, short item)
    {
        return UDialogUtils::GetItemValue(d.GetfDialogPtr(), item);
    }
    template <class D>
    static bool Active(D& d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item) != 0;
    }
    template <class D>
    static bool Shown(D& d, short item)
    {
        return IsControlVisible(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item));
    }
    template <class D>
    static Rect ItemRect(D& d, short item)
    {
        Rect r;
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r;
    }
    // The height of the dialog's window: a pane change grows or shrinks it.
    template <class D>
    static int Height(D& d)
    {
        Rect port;
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        return port.bottom - port.top;
    }
};

// A dialog test on the fake clock, so that pane animations and repeats run on the test's
// time; scripted answers left by a case go with it.
class ClockedDialogTest : public DialogTest<DisplayApplicationTest> {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        UseFakeClock(0);
    }
    void TearDown() override
    {
        ClearModalScripts();
        UseRealClock();
        DisplayApplicationTest::TearDown();
    }
};
