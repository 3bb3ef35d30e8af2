#pragma once
// Interpolates one column at the positions of another along guide columns.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class CrossInterpolationsDialog : public BaseDialog {
public:
    CrossInterpolationsDialog(BaseWindow* parent, long variable);
    ~CrossInterpolationsDialog() override;
    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    // 1 linear, 2 cubic spline.
    int GetTypeOfInterpolation();
    int GetSelectionGuideX();
    int GetSelectionGuideY();
    int GetXIndependentForPredictionLocations();
};
