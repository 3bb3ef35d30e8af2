#pragma once
// The axes of one variable of a matrix scatter chart (dialog 1070): the dialog works on its
// own copy of the chart's per-variable axis set, lists every entry of the copy on the left
// and shows the entry of the selected row in the controls. Every control change goes at once
// into that entry; range, scale and direction changes go on into the opposite axis of the
// same variable (lower X with upper X, left Y with right Y). Buttons 3 and 4 copy the
// entry's label format or its other attributes to the entries of its side, 130 both to all.
//
// The copy is the dialog's until GetPointerToEditedAxesProps hands it over (after OK);
// Cancel deletes it, and so does the destructor when nobody took it. Without a copy the
// dialog shows nothing: the caller's set is never edited.
//
// The range fields: 12 the maximum (or "maximum;stop"), 13 the minimum (or "minimum;start"),
// 14 the step, read by the entry's label format (dialogs/common/AxisRangeTexts.h). A readable
// text applies at each key, an unreadable one waits for the field's commit (Return, the focus
// leaving it, OK), which says why it cannot be read.
#include "dialogs/common/AttributeDialogBase.h"

#include <cstdint>
#include <string>

class AxisPropertyItem;
class SingleVariableParametersForMatrixScatter;
enum WhichAxisAreWeGoingToDraw : int;

class Axis2DDialogNewMachOSingleVariable : public AttributeDialogBase {
public:
    static constexpr short kDialogID = 1070;
    static constexpr short kListItem = 131;   // the list is inserted after item 130 (1015: 89)

    // A null title keeps "Chart Instance: Set Plot Axes Parameters".
    Axis2DDialogNewMachOSingleVariable(BaseWindow* parent, char* title);
    ~Axis2DDialogNewMachOSingleVariable() override;

    // Copies the set, shows the entry of the variable and side and selects its row (the list
    // is built by the first install). 1 when the row shows; 0 without a copy (nothing shown),
    // without such an entry, or when the controls or the list could not be filled.
    virtual int InstallTheInstance(SingleVariableParametersForMatrixScatter* set, char* variableName,
                                   WhichAxisAreWeGoingToDraw side);
    // Makes the entry (of the copy) the edited one and fills the controls; builds the list on
    // the first call. 0 for a null entry, a control that cannot be filled or a list that
    // cannot be built.
    virtual int InstallAxisObject(AxisPropertyItem* entry);
    // The copy, handed over: the dialog no longer deletes it. Null after Cancel.
    SingleVariableParametersForMatrixScatter* GetPointerToEditedAxesProps();
    // The edited entry's range: 1, or -2 after its alert.
    int CheckThatValuesAreOK() override;
    // Re-derives what depends on the entry's label format: the alternate-label box, the
    // date and time group, the range texts.
    void CheckAndDisableAsAppropriate();
    void EnableTheStuff(int on);
    // Linear only: the scale pop-up shows linear and is disabled; the entry keeps its scale.
    void SetAllAxisLinearAndDisableLinLogSelection();

    // ---- state for callers and tests
    SingleVariableParametersForMatrixScatter* GetSetCopy() const { return setCopy; }
    AxisPropertyItem* GetEditedItem() const { return edited; }
    ControlRef GetList() const { return list; }
    short GetListItem() const { return listItem; }
    int GetRememberedRow() const { return rememberedRow; }
    // Which controls fill the date and time group: 0 extended dates, 1 system dates, 2 times.
    int GetDateTimeLayout() const { return dateTimeLayout; }
    // The row's entry name with the style marks removed; empty for no such row.
    std::string RowName(int row) const;

    void Activate(EventRecord& event) override;
    // With the list focused and the mouse over it the wheel scrolls the list; else it steps
    // the focused slider group (the older form has no groups).
    void HandleMouseWheelAxisY(int a, int b, int c, int d, int delta) override;
    // With the list focused the cursor is the arrow (the older form leaves it alone); with
    // another control focused the I-beam over that control, the arrow elsewhere.
    void MouseMoved(EventRecord& event) override;

    // The list's place and look, which the older form changes.
    struct EntryListLook {
        short afterItem = 130;
        int16_t topLeftItem = 5, bottomRightItem = 6;
        bool toTheRightEdge = false;   // the list ends at the right edge of the second item
        const char* header = "Variable - Axis";
        short minimumWidth = 220, maximumWidth = 350;
        bool singleSelection = true;
    };
protected:
    // The older form: the dialog resource, its title and its list.
    Axis2DDialogNewMachOSingleVariable(short dialogID, BaseWindow* parent, const char* title,
                                       const EntryListLook& look);
    int ApplyItemHit(short item) override;
    int CommitField(short item) override;
    std::vector<int16_t> FieldsCommittedAtOK() override;
    virtual int FillTheControls();
    virtual void FillTheRangeTexts();
    // The row chosen in the list is shown.
    virtual void ListWasHit();
    // Writes the entry's range into the opposite entry after a range field changed it.
    void MirrorTheRange(short item);
    // The hits both forms handle alike: the list, Cancel, the copy buttons (label format,
    // other attributes; 0 for none), the fonts and sizes. True when the item was one of them.
    bool ApplyCommonHit(short item, int16_t copyFormat, int16_t copyOthers, int16_t titleFont, int16_t labelFont,
                        int16_t titleSize, int16_t labelSize);
    int32_t EditedPosition() const;
    char* EditedName() const;
    // A range field's text into the entry and the opposite entry; with `report` an
    // unreadable text says why and refuses. The older form reads numbers only.
    int ApplyRangeField(short item, bool report);

    bool numbersOnly = false;
    RGBColor colours[6] = {};   // axis, major, minor, title, label, shadow
    int scientificState = 1;
    int linLogAllowed = 1;
    SingleVariableParametersForMatrixScatter* setCopy = nullptr;   // owned until handed over
    ControlRef list = nullptr;
    short listItem = kListItem;
    int rememberedRow = -1;
    AxisPropertyItem* edited = nullptr;   // an entry of the copy

private:
    int BuildTheList();
    void ChangeTheScale();
    void ApplyTheLabelAngle(int value);
    void ApplyTheAlternateLabelRule();
    void ShowTheDateTimeGroup();
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    EntryListLook listLook;
    int dateTimeLayout = 0;
};
