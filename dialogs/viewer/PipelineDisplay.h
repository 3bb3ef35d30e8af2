#pragma once
// The window that shows a viewer's data pipeline, opened from an option-click on the
// viewer's title bar. Until it is built it makes no window and keeps its opener, title
// and placement.
#include "dialogs/StubbedDialog.h"

class PipelineDisplay : public StubbedDialog {
public:
    PipelineDisplay(BaseWindow* parent, const char* title) : StubbedDialog(parent, title) {}
};
