#pragma once
// Test windows: a private resource folder with the window records the tests build from,
// and a window class that records which operations reached it.
#include "app/window/BaseWindow.h"

#include "graphics/port/PagePort.h"
#include "platform/events/EventHandlers.h"
#include "platform/files/Bundle.h"
#include "platform/resources/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace window_tests {

// Window 9100: a document window with the standard handler (the platform closes it when
// nobody refuses the close event); 9101: a plain window, for pickers.
class ScopedWindowResources {
public:
    ScopedWindowResources()
    {
        char pattern[] = "/tmp/quorel-window-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) return;
        folder_ = made;
        // The widgets' style sheet comes from the real resources.
        const std::string real = PlatformResourcesFolderPath();
        if (!real.empty()) symlink((real + "/gtk").c_str(), (folder_ + "/gtk").c_str());
        std::string rsrc = folder_ + "/rsrc";
        mkdir(rsrc.c_str(), 0700);
        std::ofstream out(rsrc + "/windows.rsrc");
        out << "window 9100 class document \"Test\" rect 100 100 300 400 attrs close collapse resizable standard-handler\n";
        out << "window 9101 class plain rect 200 600 260 700\n";
        out.close();
        const char* old = getenv("QUOREL_RESOURCES_DIR");
        if (old) previous_ = old, hadPrevious_ = true;
        setenv("QUOREL_RESOURCES_DIR", folder_.c_str(), 1);
        PlatformReloadResources();
    }
    ~ScopedWindowResources()
    {
        if (hadPrevious_)
            setenv("QUOREL_RESOURCES_DIR", previous_.c_str(), 1);
        else
            unsetenv("QUOREL_RESOURCES_DIR");
        PlatformReloadResources();
        if (folder_.empty()) return;
        std::remove((folder_ + "/rsrc/windows.rsrc").c_str());
        unlink((folder_ + "/gtk").c_str());
        rmdir((folder_ + "/rsrc").c_str());
        rmdir(folder_.c_str());
    }
    ScopedWindowResources(const ScopedWindowResources&) = delete;
    ScopedWindowResources& operator=(const ScopedWindowResources&) = delete;

private:
    std::string folder_;
    std::string previous_;
    bool hadPrevious_ = false;
};

// A window from a window record that records the operations the handlers forward to.
class TestDocumentWindow : public BaseWindow {
public:
    explicit TestDocumentWindow(short id = 9100) : BaseWindow(id) {}

    std::vector<std::string> calls;
    int closeAllowed = -1;   // -1: the base window's rule

    int OKToCloseTheWindow() override
    {
        calls.push_back("OKToClose");
        return closeAllowed < 0 ? BaseWindow::OKToCloseTheWindow() : closeAllowed;
    }
    void NewHandleClick(ControlRef) override { calls.push_back("NewHandleClick"); }
    void RespondToLiveResize(EventRef) override { calls.push_back("RespondToLiveResize"); }
    OSStatus GetMinimumWindowSize(EventRef) override
    {
        calls.push_back("GetMinimumWindowSize");
        return noErr;
    }
    void TheDrawerhasClosed(BaseWindow* window) override
    {
        calls.push_back(window == this ? "TheDrawerhasClosed(this)" : "TheDrawerhasClosed(other)");
    }
    void Draw() override { calls.push_back("Draw"); }
    void Deactivate(EventRecord& event) override
    {
        calls.push_back("Deactivate");
        BaseWindow::Deactivate(event);
    }
    OSErr RespondToMyDragReceiveHandler(WindowRef window, DragRef drag) override
    {
        calls.push_back("RespondToMyDragReceiveHandler");
        return BaseWindow::RespondToMyDragReceiveHandler(window, drag);
    }
};

// A text-input event for a key, with its raw keyboard event and UTF-16 text; both go
// when it goes.
struct KeyTextEvent {
    EventRef raw = nullptr, event = nullptr;
    KeyTextEvent(uint32_t keyCode, const std::u16string& text, uint32_t modifiers = 0)
    {
        CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyDown, 0, 0, &raw);
        SetEventParameter(raw, kEventParamKeyCode, typeUInt32, sizeof keyCode, &keyCode);
        SetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
        CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &event);
        SetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, sizeof raw, &raw);
        if (!text.empty())
            SetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, text.size() * 2, text.data());
    }
    ~KeyTextEvent()
    {
        ReleaseEvent(event);
        ReleaseEvent(raw);
    }
    KeyTextEvent(const KeyTextEvent&) = delete;
    KeyTextEvent& operator=(const KeyTextEvent&) = delete;
    operator EventRef() const { return event; }
};

} // namespace window_tests
