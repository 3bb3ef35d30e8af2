#pragma once
// The dialogs that edit attributes of the loaded chart: its error bars. (The contour dialog
// is in dialogs/contour, the histogram bin dialog in dialogs/legends.)
#include "dialogs/StubbedDialog.h"

class SearchableBxNamedObjectList;

class SelecErrorBarsDialog : public StubbedDialog {
public:
    SelecErrorBarsDialog(BaseWindow* parent, char* title);
    ~SelecErrorBarsDialog() override;
    // The list is shown, not owned.
    virtual void InstallTheErrorBarParameters(SearchableBxNamedObjectList* list);
    // Frees *list and puts the dialog's own list in its place.
    virtual void KillProvidedAndInsertYourOwnAndGiveUpOwnership(SearchableBxNamedObjectList** list);
};
