#pragma once
// The viewer's tool dialogs: colour themes, chart gallery, source split variable, label
// variable, legend variable for local markers, and the name of a new filter region. Each
// keeps what its opener handed to it; the viewer reads the user's choices through the
// dialog handling when it closes.
#include "dialogs/StubbedDialog.h"

class ViewerColorThemes : public StubbedDialog {
public:
    ViewerColorThemes(BaseWindow* parent, char* title, long activeTheme);
    ~ViewerColorThemes() override;
    long activeTheme = -1;
};

class ViewerChartGalleryDialog : public StubbedDialog {
public:
    // noChartType: 1 when no chart-type button is selected.
    ViewerChartGalleryDialog(BaseWindow* parent, char* title, int noChartType);
    ~ViewerChartGalleryDialog() override;
    int noChartType = 0;
};

class SelectSourceProxyIDforSplitDialog : public StubbedDialog {
public:
    SelectSourceProxyIDforSplitDialog(BaseWindow* parent, char* title);
    ~SelectSourceProxyIDforSplitDialog() override;
};

class SelectLabelVariableDialog : public StubbedDialog {
public:
    SelectLabelVariableDialog(BaseWindow* parent, char* title);
    ~SelectLabelVariableDialog() override;
    void IntializeLabelDialog(long variable, int inUse);
    void SetFormatAndNumDecimals(int format, int decimals);
    long variable = -1;
    int inUse = 0;
    int format = 0, decimals = 0;
};

class SelectLegendVariableForLocalMarkersDialog : public StubbedDialog {
public:
    SelectLegendVariableForLocalMarkersDialog(BaseWindow* parent, char* title);
    ~SelectLegendVariableForLocalMarkersDialog() override;
    void IntializeLabelDialog(long variable, int inUse);
    long variable = -1;
    int inUse = 0;
};

// The name of a new object (the name editor, dialog 3018): item 4 holds the name; every
// item goes to the parent.
class NameOfNewObjectDialog : public BaseDialog {
public:
    NameOfNewObjectDialog(BaseWindow* parent, char* title);
    ~NameOfNewObjectDialog() override;
    // The name exactly as typed (at most 1022 bytes and the terminator: the buffer must hold
    // 1023 bytes).
    void FillInTheName(char* name) override;
    void HandleItemHit(short item) override;
};
