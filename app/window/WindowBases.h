#pragma once
// Three small window bases made in code rather than from a resource, each tied to a parent
// window it does not own: a floating palette (type 102), a movable-modal window or sheet
// with an event handler of its own (type 100), and a drawer on an edge of its parent.
// Content, controls and event handling are their subclasses'.
//
// Rectangles are given in the order left, right, top, bottom (global coordinates of the
// content). A window that cannot be made is logged and shown to the user; the object then
// has no window (WasWindowCreationSuccessful answers false, the creator deletes it) and
// its operations do nothing.
#include "app/window/BaseWindow.h"

// Shared by the windows made in code. A window that could not be made is logged and shown
// to the user in a stop alert; the program carries on without it.
void ReportTheMissingWindow(const char* text);
// Marks the window as the object's (kind 2000, reference constant), with the arrow cursor
// and automatic control drag tracking.
void AdoptTheWindow(WindowRef window, BaseWindow* object);

// What the three bases do alike: they answer with the parent they are tied to, draw nothing,
// take clicks and keys in their own port and do nothing on a live resize or a control's hit;
// their subclasses draw and handle.
class ParentedWindowMadeInCode : public BaseWindow {
public:
    BaseWindow* GetParentWindow() override { return parentWindow; }
    void Draw() override;
    void NewHandleClick(ControlRef) override {}
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void RespondToLiveResize(EventRef) override {}

protected:
    explicit ParentedWindowMadeInCode(BaseWindow* parent) : parentWindow(parent) {}

    BaseWindow* parentWindow = nullptr;
};

// A floating utility palette. A negative bottom stands for its absolute value and a title
// bar on the side.
class BaseNewFloatingPaletteWindow : public ParentedWindowMadeInCode {
public:
    BaseNewFloatingPaletteWindow(BaseWindow* parent, long left, long right, long top, long bottom);
    ~BaseNewFloatingPaletteWindow() override;
};

// A movable-modal window, or (sheet non-zero) a sheet of the parent registered as its open
// sheet before it is shown.
class BaseNewAppOrWindowModalWindow : public ParentedWindowMadeInCode {
public:
    BaseNewAppOrWindowModalWindow(BaseWindow* parent, long left, long right, long top, long bottom, int sheet);
    ~BaseNewAppOrWindowModalWindow() override;

    OSStatus RespondToAppOrWindowModalWindowEvents(EventRef) override { return eventNotHandledErr; }
    // Called by the subclass once its window is ready: activation, close, drawing, the
    // commands and menu enabling go to RespondToAppOrWindowModalWindowEvents.
    virtual void RegisterWindowCarbonEventhandlerForAppOrWindowModalWindow();

protected:
    EventHandlerRef modalHandler = nullptr;
    EventHandlerUPP modalCallback = nullptr;
};

// A drawer on an edge of its parent (1 top, 2 left, 4 bottom, 8 right): `size` wide on
// the left or right edge, `size` high on the top or bottom edge, and as long as the
// parent's port along the edge. It never closes through its window's close command.
class BaseDrawerWindow : public ParentedWindowMadeInCode {
public:
    BaseDrawerWindow(int windowType, BaseWindow* parent, unsigned long edge, long size, long leadingOffset,
                     long trailingOffset);
    ~BaseDrawerWindow() override;

    void TheDrawerhasClosed(BaseWindow*) override;
    int OKToCloseTheWindow() override { return 0; }

    void OpenYourself();
    void CloseYourself();
    void ToggleYourself();

protected:
    uint32_t preferredEdge = 0;
};
