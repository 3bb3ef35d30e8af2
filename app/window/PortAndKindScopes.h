#pragma once
// Two small guards the window and dialog classes use around their calls: the current port
// kept (and, when given, another made current) for as long as the guard lives, and a
// window seen as a dialog by the Dialog Manager (kind 2) for as long as the guard lives,
// its kind of ours (2000) coming back after.
#include "app/window/BaseWindow.h"

class PortScope {
public:
    explicit PortScope(CGrafPtr port = nullptr)
    {
        GetPort(&previous_);
        if (port) SetPort(port);
    }
    ~PortScope() { SetPort(previous_); }
    PortScope(const PortScope&) = delete;
    PortScope& operator=(const PortScope&) = delete;

private:
    GrafPtr previous_ = nullptr;
};

class DialogKindScope {
public:
    explicit DialogKindScope(WindowRef window) : window_(window)
    {
        if (window_) SetWindowKind(window_, kDialogWindowKind);
    }
    ~DialogKindScope()
    {
        if (window_) SetWindowKind(window_, kBaseWindowKind);
    }
    DialogKindScope(const DialogKindScope&) = delete;
    DialogKindScope& operator=(const DialogKindScope&) = delete;

private:
    WindowRef window_;
};
