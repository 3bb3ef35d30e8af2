#pragma once
// The user-defined regression sheet: a model equation y = f(x) with parameters, previewed
// and fitted against two variables of a data view.
//
// Until the dialog is built it is made without a window: it keeps its title, the names,
// view and indices it was handed and the place it was moved to, and reports a port of
// 300 x 200, so that the viewer keeps it in its slot and tests see what opened with what.
#include "app/window/BaseDialog.h"

#include <string>

class BXVirtualDataBase;

class UserRegressionDialog : public BaseDialog {
public:
    // A null view and -1 indices: the parent's view and the two names are used.
    UserRegressionDialog(BaseWindow* parent, char* title, char* independentName, char* dependentName,
                         BXVirtualDataBase* view, long independentIndex, long dependentIndex);
    ~UserRegressionDialog() override;
    int WasWindowCreationSuccessful() override { return 1; }
    void GetWindowRect(Rect* rect) override;
    void MoveTo(Point topLeft) { position = topLeft; }

    std::string title, independentName, dependentName;
    BXVirtualDataBase* view = nullptr;   // not owned
    long independentIndex = -1, dependentIndex = -1;
    Point position{0, 0};
};
