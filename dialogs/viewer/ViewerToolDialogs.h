#pragma once
// The viewer's tool dialogs: colour themes, chart gallery, source split variable, label
// variable, legend variable for local markers, and the name of a new filter region. Each
// keeps what its opener handed to it; the viewer reads the user's choices through the
// dialog handling when it closes.
#include "dialogs/StubbedDialog.h"
#include "dialogs/data/VariableChoiceSheet.h"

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

// The point-label variable and the number format of labels (dialog 3031; dialogs/data).
class SelectLabelVariableDialog : public VariableChoiceSheet {
public:
    SelectLabelVariableDialog(BaseWindow* parent, char* title);
    ~SelectLabelVariableDialog() override;
    // Pop-up 8 := 1 for format 0, else 2; the decimals and pop-up 6 := decimals + 1.
    void SetFormatAndNumDecimals(BXNumericFormat format, int decimals);
    // 0 fixed or 1 scientific, and the decimals.
    void GetFormatAndNumDecimals(BXNumericFormat* format, long* decimals);
    void HandleItemHit(short item) override;

private:
    int32_t decimals = 2;
};

// The text variable whose values make the local-marker legend (dialog 3032; dialogs/data).
class SelectLegendVariableForLocalMarkersDialog : public VariableChoiceSheet {
public:
    SelectLegendVariableForLocalMarkersDialog(BaseWindow* parent, char* title);
    ~SelectLegendVariableForLocalMarkersDialog() override;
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
