#pragma once
// The data manipulator: a formula-driven tool window over a data view of its sources.
// Only its construction exists so far.
#include "app/window/BaseWindow.h"

class BXVirtualDataBase;

class DataManipulatorDialog : public BaseWindow {
public:
    // *ok is 0 when the window could not be made; the caller then deletes it and the view.
    DataManipulatorDialog(char* name, BXVirtualDataBase* view, int* ok);
    ~DataManipulatorDialog() override;
};
