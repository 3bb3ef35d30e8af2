#pragma once
// The dialogs that edit attributes of the loaded chart: its contour lines and labels, its
// error bars and the bins of a histogram.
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

class HistogramBinPropertiesDialog : public StubbedDialog {
public:
    HistogramBinPropertiesDialog(BaseWindow* parent, char* title);
    ~HistogramBinPropertiesDialog() override;
    virtual void ProvideValues(double start, double width, int useBins);
    virtual void GetValues(double* start, double* width, int* useBins);
};
