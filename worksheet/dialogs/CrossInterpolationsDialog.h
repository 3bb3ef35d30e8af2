#pragma once
// The choices for interpolating one data set at the locations of another: a pair of
// numeric variables that act as control points (the guide X, independent, and the guide Y,
// dependent), a variable whose values are the prediction locations, and linear or
// cubic-spline interpolation. Text variables are dimmed and cannot be chosen in any list.
// The parent reads the getters on OK.
#include "worksheet/dialogs/derive/VariableListsDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class CrossInterpolationsDialog : public VariableListsDialog {
public:
    // `variable`: the position to select in the guide X list at every activation, -1 for none.
    CrossInterpolationsDialog(BaseWindow* parent, long variable);
    ~CrossInterpolationsDialog() override;
    void Activate(EventRecord& event) override;
    void HandleClick(EventRecord& event) override;
    // Items 8 and 11 flip the pair; every hit is handed on.
    void HandleItemHit(short item) override;

    // Builds the three lists once (1); 0 without a list, when they exist, or when a list
    // cannot be made (the lists made so far stay).
    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    // 1 linear, 2 cubic spline.
    int GetTypeOfInterpolation();
    // The positions chosen in the three lists (the first in worksheet order), -1 for none.
    int GetSelectionGuideX();
    int GetSelectionGuideY();
    int GetXIndependentForPredictionLocations();

    ControlRef GetGuideXList() { return guideX; }
    ControlRef GetGuideYList() { return guideY; }
    ControlRef GetPredictionList() { return prediction; }

private:
    void UpdateTheButtons();

    long preselected;
    ControlRef guideX = nullptr, guideY = nullptr, prediction = nullptr;
};
