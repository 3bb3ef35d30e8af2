#pragma once
// The worksheet window: a grid over a data view holding one worksheet.
#include "app/window/BaseWindow.h"

class BXVirtualDataBase;

class BXTableWindow : public BaseWindow {
public:
    // A new window over a new data view holding one new, empty worksheet of that name. The
    // status is also an input: -1010 sizes the window to the grid and leaves it hidden,
    // -1000 leaves it hidden, any other value shows it. On return 1 on success, 0 on
    // failure.
    BXTableWindow(char* name, int* status);
    // A window over an existing data view. On success (status 1) the window owns the view;
    // on failure the view stays the caller's. The status input is read as above.
    BXTableWindow(char* name, BXVirtualDataBase* view, int* status);
    ~BXTableWindow() override;

    // The smallest window size that shows the whole grid; true when it could be computed.
    virtual int CalculateMinimumSpreadsheetSize(long* width, long* height);
    // The page-format and notebook handles of a database member the window shows; the
    // window hands them back to the member when it goes.
    void ProvidePageFormatAndNoteBookHandles(char** pageFormat, char** notebook);
};
