#pragma once
// The dialogs that edit attributes of the loaded chart: its contour lines and labels, its
// error bars. (The histogram bin dialog is in dialogs/legends.)
#include "dialogs/StubbedDialog.h"

struct ContourAttributes;
struct ManualContourAttributesForMatrix;
class SearchableBxNamedObjectList;

class CountorAttributeDialog : public StubbedDialog {
public:
    CountorAttributeDialog(BaseWindow* parent, char* title, ContourAttributes* attributes,
                           ManualContourAttributesForMatrix* manual, long chartType);
    ~CountorAttributeDialog() override;
    // Writes the dialog's contour settings into the records.
    virtual void FillInMyContourAttInstanceYouStupidDialog(ContourAttributes* attributes,
                                                           ManualContourAttributesForMatrix* manual);
};

class SelecErrorBarsDialog : public StubbedDialog {
public:
    SelecErrorBarsDialog(BaseWindow* parent, char* title);
    ~SelecErrorBarsDialog() override;
    // The list is shown, not owned.
    virtual void InstallTheErrorBarParameters(SearchableBxNamedObjectList* list);
    // Frees *list and puts the dialog's own list in its place.
    virtual void KillProvidedAndInsertYourOwnAndGiveUpOwnership(SearchableBxNamedObjectList** list);
};
