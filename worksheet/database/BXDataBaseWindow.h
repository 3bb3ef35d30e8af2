#pragma once
// The database window: the tree of a database with its list view.
#include "app/window/BaseWindow.h"

class BXDataBaseMainContainer;
struct FSSpec;

class BXDataBaseWindow : public BaseWindow {
public:
    // A database window, empty when the file is null (a new database under the name). The
    // status is also an input: 10 leaves the window hidden, any other value shows it. On
    // return 1 on success, 0 on failure.
    BXDataBaseWindow(char* name, FSSpec* file, int* status);
    ~BXDataBaseWindow() override;

    // The root of the window's database tree; null when there is none.
    virtual BXDataBaseMainContainer* GetBXDataBaseMainContainer();
    virtual void InstallDataBaseInWindowsDataBrowser();
    virtual void InstallWindowColorAndMarkerInMainContainer();
    virtual void SetExportStatePopup();
};
