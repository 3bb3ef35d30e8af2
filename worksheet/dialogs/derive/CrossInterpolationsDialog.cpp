#include "worksheet/dialogs/CrossInterpolationsDialog.h"

#include "foundation/dialogs/DialogUtils.h"
#include "platform/windows/Windows.h"

namespace {

enum : short {
    kOk = 1,
    kHeading = 5,   // 3, 4, 6 and 7 mark where the lists go
    kLinear = 8,
    kCubicSpline = 11,
    kSlider = 18,
    kListsAfter = 19,
};

constexpr DataBrowserPropertyID kNameColumn = 'OrLC';
constexpr DataBrowserPropertyID kTypeColumn = 'TrLC';

} // namespace

CrossInterpolationsDialog::CrossInterpolationsDialog(BaseWindow* parent, long variable)
    : VariableListsDialog(532, parent, "Cross Interpolation", "Cross-Interpolate", kHeading, kSlider, Point{300, 300}),
      preselected(variable)
{
    if (!dialogRecord) return;
    UDialogUtils::SetItemValue(dialogRecord, kLinear, 1);
    UDialogUtils::SetItemValue(dialogRecord, kCubicSpline, 0);
}

CrossInterpolationsDialog::~CrossInterpolationsDialog() = default;

int CrossInterpolationsDialog::ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* list,
                                                                      BXVirtualDataBase* data)
{
    if (!TakeTheVariables(list, data)) return 0;
    ListSpec specs[3] = {
        {{}, "Independent Variable of 1st Set", kNameColumn, kTypeColumn, false, Admits::kNoTextVariables, false},
        {{}, "Dependent Variable of 1st Set", kNameColumn, kTypeColumn, false, Admits::kNoTextVariables, false},
        {{}, "Independent Variable of 2nd Set", kNameColumn, kTypeColumn, true, Admits::kNoTextVariables, true},
    };
    ControlRef* made[3] = {&guideX, &guideY, &prediction};
    return BuildListsBetweenTheMarks(specs, kListsAfter, made) ? 1 : 0;
}

void CrossInterpolationsDialog::Activate(EventRecord& event)
{
    if (!dialogRecord) return;
    ActivateWithoutMouseTracking(event);
    if (preselected != -1) SelectAndReveal(guideX, preselected);
    UpdateTheButtons();
}

void CrossInterpolationsDialog::HandleClick(EventRecord& event)
{
    HandleClickWithTranslucencySlider(event, kSlider);
    if (dialogRecord) UpdateTheButtons();
}

void CrossInterpolationsDialog::UpdateTheButtons()
{
    // A list that could not be made counts as empty.
    EnableItem(kOk, HasSelection(guideX) && HasSelection(guideY) && HasSelection(prediction));
}

void CrossInterpolationsDialog::HandleItemHit(short item)
{
    if ((item == kLinear || item == kCubicSpline) && dialogRecord) {
        const short other = item == kLinear ? kCubicSpline : kLinear;
        const int wasOn = ItemIsOn(item);
        UDialogUtils::SetItemValue(dialogRecord, item, wasOn ? 0 : 1);
        UDialogUtils::SetItemValue(dialogRecord, other, wasOn ? 1 : 0);
    }
    VariableListsDialog::HandleItemHit(item);
}

int CrossInterpolationsDialog::GetTypeOfInterpolation() { return ItemIsOn(kLinear) ? 1 : 2; }

int CrossInterpolationsDialog::GetSelectionGuideX() { return FirstSelectedPosition(guideX); }

int CrossInterpolationsDialog::GetSelectionGuideY() { return FirstSelectedPosition(guideY); }

int CrossInterpolationsDialog::GetXIndependentForPredictionLocations() { return FirstSelectedPosition(prediction); }
