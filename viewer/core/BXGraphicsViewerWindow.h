#pragma once
// The viewer: a page-layout document window whose charts draw from its data view. Only
// what its makers call exists so far.
#include "app/window/BaseWindow.h"

class BXVirtualDataBase;
struct FSSpec;

class BXGraphicsViewerWindow : public BaseWindow {
public:
    // A viewer over the view, read from the file when one is given. *status is 0 when the
    // viewer could not be made; the caller then deletes it and the view.
    BXGraphicsViewerWindow(char* name, BXVirtualDataBase* view, FSSpec* file, int* status);
    ~BXGraphicsViewerWindow() override;

    // Marks a viewer that has no file yet (its title names no document).
    void SetProxyForViewerWithoutAssociatedFile();
};
