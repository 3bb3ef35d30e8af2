#pragma once
// The older two-dimensional axis dialogs: all four axes of an axis record on one page, no
// panes. Axis2DDialog (dialog 1010) edits a chart's axes with their ranges, number formats
// and offsets; Axis2DDialog_Pref (1001, "Set Default Parameters for Binary Axes") edits only
// the look of the default axes.
//
// As the live dialog: the first install clones the caller's record, every control change goes
// at once into the clone's axis shown (chosen in pop-up 52: lower X, left Y, upper X, right Y),
// and the creator copies the four axes back with FillInTheModifiedAxisProperty after OK. While
// a side is synchronised, the range, grid, thickness, colour, direction, scale and decimals
// edits also go to its partner (lower X with upper X, left Y with right Y).
//
// Range fields: 12 the maximum (or "maximum;stop"), 13 the minimum (or "minimum;start"), 14
// the step; numbers, system dates (steps "days/months/years") or times (steps
// "hours/minutes/seconds") by the axis's label format. A readable text applies at each key;
// an unreadable one waits for the field's commit (Return, the focus leaving it, OK), which
// says why it cannot be read and refuses OK.
//
// Offsets are sliders biased to stay positive, their values drawn beside them while dragged
// (dialogs/axes2d/Axis2DOlderItems.h). Keys are the framework's: Return is OK, Escape Cancel.
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/common/AttributeDialogBase.h"

#include <vector>

class AxisProperty;
class AxisPropertyItem;

class Axis2DDialog : public AttributeDialogBase {
public:
    static constexpr short kDialogID = 1010;
    static constexpr short kAxisPopup = 52;

    // A null or empty title keeps the resource's.
    Axis2DDialog(BaseWindow* parent, char* title);
    ~Axis2DDialog() override;

    // index 0 to 3: the first install (the record is cloned, its four axes marked
    // synchronised, except by the preference form; that axis is shown); -10 to -7 shows axis index + 10 of the clone. A
    // second first install beeps and answers 0. 0 also when the record cannot be cloned
    // (the creator deletes the dialog unshown) or a control is missing.
    virtual int InstallAxisObject(AxisProperty* record, int index);
    // The clone's lower X, left Y, upper X and right Y into the record, stopping at the first
    // failure: 1 when all four were written.
    virtual int FillInTheModifiedAxisProperty(AxisProperty* record);
    // The four axes' ranges (Axis2DRules.h, CheckOlderAxisRanges): 1, or the failing axis's
    // code after its alert.
    int CheckThatValuesAreOK() override;
    virtual void SetAxisInDisableAdornmentState(int state);
    // 0 synchronises the X axes, 1 separates them; 2 and 3 the same for the Y axes.
    void SendAxisSynchonizationMessage(int message);
    // Linear only: the scale pop-up shows linear and is disabled; the axes keep their scale.
    void SetAllAxisLinearAndDisableLinLogSelection();
    void EnableTheStuff(int on);
    // Applies the switch-offs to the axis shown and refreshes the range fields.
    virtual void CheckAndDisableAsAppropriate();
    // `to` takes everything of `from` (CloneFromThis); nothing in the dialog calls it.
    int FillInTheAxisPropertyItem(AxisPropertyItem* to, AxisPropertyItem* from);

    void HandleClick(EventRecord& event) override;
    void Activate(EventRecord& event) override;
    void Draw() override;

    // ---- state for callers and tests
    AxisProperty* GetEditedRecord() const { return edited; }
    AxisPropertyItem* GetCurrentAxis() const { return current; }
    // 0 lower X, 1 left Y, 2 upper X, 3 right Y; -1 before an install.
    int GetCurrentAxisIndex() const { return currentIndex; }
    int IsXSynchronised() const { return xSynchronised; }
    int IsYSynchronised() const { return ySynchronised; }
    int MayScaleBeReenabled() const { return scaleMayBeReenabled; }
    const OlderAxisDisableStates& GetDisableStates() const { return disable; }
    // The live drag of an offset slider: its value goes into its box.
    static void OffsetTrackBarHandler(ControlRef control, short part);

protected:
    // The preference form: its resource and title.
    Axis2DDialog(short dialogID, BaseWindow* parent, const char* title);
    int ApplyItemHit(short item) override;
    int CommitField(short item) override;
    std::vector<int16_t> FieldsCommittedAtOK() override;
    virtual int FillTheControls();
    // The axis of an index in a record (0 lower X, 1 left Y, 2 upper X, 3 right Y).
    static AxisPropertyItem* AxisOfIndex(AxisProperty* record, int index);
    // The other axis of the current one's side; null while the side is not synchronised.
    virtual AxisPropertyItem* PartnerOfCurrent() const;
    // The fill and hits both forms share: the thicknesses, ticks, grids, minor count, axis
    // shown, scale, direction, fonts, sizes, label angle, shown and styles and the colours.
    int FillTheLookControls();
    // The five colour buttons 5, 29, 31, 47 and 48, writing the axis shown and, for the
    // major and minor colours, its partner when `mirrorColours`.
    void AddTheColourButtons(bool mirrorColours);
    // Shows the clone's axis of pop-up 52's entry.
    void ShowTheChosenAxis();
    void FillTheRangeTexts(bool blank);

    RGBColor colours[5] = {};   // axis, major, minor, title, label
    OlderAxisDisableStates disable;
    int scaleMayBeReenabled = 1;
    int xSynchronised = 1, ySynchronised = 1;
    int scientificState = 1;
    AxisProperty* edited = nullptr;   // owned
    AxisPropertyItem* current = nullptr;
    int currentIndex = -1;
    bool preferenceForm = false;

private:
    // A range field's text into the axis and its partner; with `report` an unreadable text
    // says why and refuses.
    int ApplyRangeField(short item, bool report);
    void ChangeTheScale(bool checkLogarithmic);
};

// The look of the default axes of two-dimensional charts (1001): no ranges, titles, formats
// or offsets; the grids, minor ticks, thicknesses, direction and scale always go to the
// partner axis too, the colours never. The range boxes show the axis's range as numbers.
class Axis2DDialog_Pref : public Axis2DDialog {
public:
    static constexpr short kPreferenceDialogID = 1001;

    explicit Axis2DDialog_Pref(BaseWindow* parent);

    // Minimum and maximum, then the step, of all four axes; no logarithmic test.
    int CheckThatValuesAreOK() override;
    // Any value is stored; 18 switches nothing off.
    void SetAxisInDisableAdornmentState(int state) override;
    void CheckAndDisableAsAppropriate() override;
    void EnableThePreferenceStuff(int on);
    int GetDisableState() const { return preferenceState; }

    void Draw() override;
    void HandleClick(EventRecord& event) override;

protected:
    int ApplyItemHit(short item) override;
    int CommitField(short) override { return 1; }
    std::vector<int16_t> FieldsCommittedAtOK() override { return {}; }
    int FillTheControls() override;
    AxisPropertyItem* PartnerOfCurrent() const override;

private:
    int preferenceState = kNoDisableValue;
};
