#pragma once
// The base of every dialog that edits the look of chart legend entries (lines, markers,
// regression lines and belts, fills). It works in one of two modes:
// - one entry: the subclass's constructor hands over the clicked entry's values;
// - a list: a provider (ProvidingMultiItemData) hands over the values of every entry of
//   the legend; the window grows 200 pixels to the right and shows a list of the entries
//   there. Picking a row loads its entry into the controls; with several rows selected a
//   changed control writes that one property into every selected entry.
//
// Conventions:
// - a slot is an index 0 to 255 into the entry arrays, which mirror the opener's per-slot
//   legend arrays; a row is an entry's position in the list (list item ID row + 1, for the
//   dialog's whole life); the legend pointer gives each row's slot (the identity when the
//   opener passes none);
// - every array has a cancel copy taken when the list (or the single entry) was handed
//   over; Cancel with a list gives the kind's arrays back from it;
// - the subclass loads values into its controls, copies control values into entries and
//   previews (it sends the pseudo-item 1000, kLegendPreviewItem, to the opener, which reads
//   every entry back and redraws);
// - codes: thickness 255 is the hairline, marker size steps run from -10 to +10, line
//   types 1 to 25 (25: no line).
//
// A dialog whose window could not be made does nothing in any operation and every getter
// answers its neutral value.
#include "dialogs/common/AttributeDialogBase.h"

#include <cstdint>
#include <vector>

class SearchableBxNamedObjectList;
class ObjectSelectionStateItem;
class SymbolMod;

inline constexpr int kLegendSlots = 256;
inline constexpr short kLegendPreviewItem = 1000;
inline constexpr DataBrowserPropertyID kLegendNameProperty = 'NLrO';
inline constexpr int kLegendListWidth = 200;

// What the entries of a legend hold.
enum TypeOfLegend : int {
    kNoLegendKind = 0,
    kLineMarkerRegressionLegend = 1,   // line, marker, regression line and belt
    kFillLegend = 4,                   // fill colour and pattern
    kMarkerLegend = 7,                 // marker colour, number and size
    kLineMarkerLegend = 8,             // line and marker
    kLineOnlyLegend = 9,               // line colour, thickness and type
    kFillAndOutlineLegend = 10,        // fill, pattern and outline
};

// The per-slot values of every entry, as the opener keeps them.
struct LegendEntryArrays {
    RGBColor lineColour[kLegendSlots];
    RGBColor markerColour[kLegendSlots];
    int16_t markerNumber[kLegendSlots];
    int8_t markerSize[kLegendSlots];            // steps -10 to +10
    uint8_t thickness[kLegendSlots];
    uint8_t lineType[kLegendSlots];
    uint8_t markersShown[kLegendSlots];
    RGBColor regressionColour[kLegendSlots];
    uint8_t regressionThickness[kLegendSlots];
    uint8_t regressionLineType[kLegendSlots];
    uint8_t beltThickness[kLegendSlots];
    uint8_t beltLineType[kLegendSlots];
    RGBColor beltColour[kLegendSlots];
    RGBColor beltSecondColour[kLegendSlots];
    uint8_t beltFlag[kLegendSlots];
    uint8_t fillUsed[kLegendSlots];
    RGBColor fillColour[kLegendSlots];
    uint16_t pattern[kLegendSlots];
    uint8_t patternUsed[kLegendSlots];
    uint8_t legendPointer[kLegendSlots];        // per row: the slot the row shows
};

class BaseLegendDialog : public AttributeDialogBase {
public:
    BaseLegendDialog(short dialogID, BaseWindow* parent);
    ~BaseLegendDialog() override;
    BaseLegendDialog(const BaseLegendDialog&) = delete;
    BaseLegendDialog& operator=(const BaseLegendDialog&) = delete;

    // ---- what a subclass overrides (the base does nothing)
    virtual void SetupAnyAdditionalControls(int colourProfileApplied);
    virtual void ReInsertTheseParameters(RGBColor* lineColour, RGBColor* markerColour, int markerNumber, int markerSize,
                                         int lineThickness, int lineType, int markersShown, RGBColor* regressionColour,
                                         int regressionThickness, int regressionLineType, int beltThickness,
                                         int beltLineType, RGBColor* beltColour, RGBColor* beltSecondColour,
                                         int beltFlag);
    virtual void StoreDialogValuesForCancel();
    virtual void DoPreviewIfApplicableNoLegendList(int item);
    virtual void ReInsertParametersForSelectedBrowserItem(long row, int throughLegendPointer);
    virtual void ReInsertCancelParametersForSelectedBrowserItem(long row, int throughLegendPointer);
    virtual void PropagatePropertiesToAllSelectedItems(long* slots, long count, long item);

    void MouseMoved(EventRecord&) override {}
    // A click runs the line-type and marker buttons' actions besides the kit's.
    void HandleClick(EventRecord& event) override;
    // The live action of the line-type and marker buttons, through the control's reference.
    static void LegendButtonAction(ControlRef control, short part);
    void HandleMouseWheelAxisY(int shiftOrHorizontal, int option, int command, int control, int delta) override;

    // ---- the opener's calls
    void SetTheTypeOfLegend(int kind) { typeOfLegend = kind; }
    int GetTheTypeOfLegend() const { return typeOfLegend; }
    void SetFirstItemIsDisabled(int disabled) { firstItemIsDisabled = disabled; }
    // One per entry in slot order; a null name is kept as "Noname".
    void ProvidingLegendItemName(char* name);
    void ProvidingMultiItemData(RGBColor* lineColours, unsigned char* thickness, unsigned char* lineTypes, long count,
                                long current, unsigned char* legendPointer);
    void ProvidingMultiItemData(RGBColor* lineColours, RGBColor* markerColours, short* markerNumbers, char* markerSizes,
                                unsigned char* thickness, unsigned char* lineTypes, unsigned char* markersShown,
                                long count, long current, unsigned char* legendPointer);
    void ProvidingMultiItemData(RGBColor* lineColours, RGBColor* markerColours, short* markerNumbers, char* markerSizes,
                                unsigned char* thickness, unsigned char* lineTypes, unsigned char* markersShown,
                                RGBColor* regressionColours, unsigned char* regressionThickness,
                                unsigned char* regressionLineTypes, unsigned char* beltThickness,
                                unsigned char* beltLineTypes, RGBColor* beltColours, RGBColor* beltSecondColours,
                                unsigned char* beltFlags, unsigned char* legendPointer, long count, long current,
                                int which);
    void ProvidingMultiItemData(RGBColor* markerColours, short* markerNumbers, char* markerSizes,
                                unsigned char* legendPointer, long count, long current, char which);
    void ProvidingMultiItemData(RGBColor* fillColours, unsigned short* patterns, unsigned char* patternUsed,
                                unsigned char* fillUsed, unsigned char* thickness, RGBColor* lineColours, long count,
                                long current, unsigned char* legendPointer);
    void ProvidingMultiItemData(RGBColor* fillColours, unsigned short* patterns, unsigned char* patternUsed, long count,
                                long current, unsigned char* legendPointer);
    // Takes the ObjectSelectionStateItem (the dialog deletes it) and groups its objects by
    // the entries' marker looks.
    int ProvidingLocalMarkerRecords(void* records);

    // ---- the opener's reads
    void SetParametersToThisInDialog_DoNotTouchCurrentIndex(long row);
    void SetCancelParametersToThisInDialog_DoNotTouchCurrentIndex(long row);
    void SetParametersBackToCurrentIndex();
    long GetNumberOfLegendItemsInUse() const { return itemsInUse; }
    int IsLegendABinnedColorProfile() const { return binnedColourProfile; }
    // Each row's slot into `first` (selector set) or `second`; answers the selector.
    int FillInTheNew_unsignedchar_LegendPointer(unsigned char* first, unsigned char* second);

    // ---- the list logic: a subclass's item hit runs it after its own toggles
    void DoLegendSynchStuff(int item);
    // Sets "Edit Legend Entry" (one entry) or "Edit Legend Entries", whatever the text.
    void SetWTitle_Try_To_ConvertToSystemScript(WindowRef window, const char* title);

    // ---- the list's callbacks, through the control's reference value
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef itemData, Boolean setValue);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    OSStatus MyGetSetItemDataRealThing(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef itemData, Boolean setValue);
    // The text of list row `itemID` (1 to n).
    std::string RowText(DataBrowserItemID itemID);

    // ---- state for callers and tests
    ControlRef GetLegendList() const { return legendList; }
    short GetLegendListItem() const { return legendListItem; }
    long GetCurrentIndex() const { return currentIndex; }
    const LegendEntryArrays& Entries() const { return live; }
    const LegendEntryArrays& CancelEntries() const { return cancel; }
    const std::vector<int32_t>& RowMap() const { return rowMap; }
    ObjectSelectionStateItem* GetLocalMarkerRecords() const { return localMarkers; }
    int GetListNeedsRefresh() const { return listNeedsRefresh; }
    int GetLineTypeMenuOpenings() const { return lineMenuOpenings; }

protected:
    // Cancel copies of slot 0 for one entry (subclass constructors).
    void SetTheCancelParametersForSingle(RGBColor* line, RGBColor* marker, int markerNumber, int markerSize,
                                         int thickness, int lineType, int markersShown);
    void SetTheCancelParametersForSingle(RGBColor* line, RGBColor* marker, SymbolMod* unused, int markerNumber,
                                         int markerSize, int thickness, int lineType, RGBColor* regression,
                                         int regressionThickness, int regressionLineType, int beltThickness,
                                         int beltLineType, RGBColor* belt, RGBColor* beltSecond, int beltFlag);
    void SetTheCancelParametersForSingleLogistic(RGBColor* line, RGBColor* marker, int markerNumber, int markerSize,
                                                 int thickness, int lineType);
    void SetTheCancelParametersForSingleFill(RGBColor* fill, int pattern, unsigned char patternUsed);
    void SetTheCancelParametersForSingleFill(RGBColor* fill, int pattern, unsigned char patternUsed,
                                             unsigned char fillUsed, unsigned char thickness, RGBColor* line);
    void SetTheCancelParametersForMarkers(RGBColor* marker, int markerNumber, int markerSize);

    // Builds the list in the new strip on the window's right; silent on any failure.
    void BuildDataBrowser();
    // The slot of a row: legend pointer[row] (through the pointer) or the row itself.
    int SlotOfRow(long row, int throughLegendPointer) const;
    // Hands each listed slot that is a legend slot to `write`, in the list's order; slots
    // outside the legend's are passed over.
    template <class Write>
    static void ForEachListedSlot(const long* slots, long count, Write write)
    {
        for (long k = 0; slots && k < count; ++k)
            if (slots[k] >= 0 && slots[k] < kLegendSlots) write(slots[k]);
    }
    // The sent preview: the parent's MovableModalDialogWasHit(1000).
    void SendPreviewToParent();
    // The colour picker over the hist/pie palette, its entry nearest the colour made the
    // colour itself first (the fill dialogs' pickers).
    void RunTheHistPieColourPicker(ControlRef control, RGBColor* colour);
    bool HasLegendList() const { return legendListItem != -1 && legendList; }

    // ---- the line-type and marker buttons: each press opens its menu or picker once, from
    // the press's first action call or, for a button that gets none, from its item hit
    // A button showing the line type `*type`; its menu's choice (1 to 25) is written there.
    void AddLineTypeButton(int16_t item, int* type) { lineTypeButtons.push_back({item, type}); }
    // The marker button: the picker writes the window's current-marker field.
    void SetMarkerButton(int16_t item) { markerButton = item; }
    // For a subclass's item hit: true when the item is one of these buttons.
    bool OpenLegendButtonFromHit(short item);
    // Draws the line type on the button; 0 without the control.
    int ShowLineTypeOnButton(short item, int type);
    // Draws the colour on the swatch button; 0 without the control.
    int ShowColourOnButton(short item, RGBColor* colour);
    // Draws the marker's symbol on the button.
    void ShowMarkerOnButton(short item, int marker);

    // ---- the objects of local marker groups: the lists are taken from the records at each
    // call, so objects the view has dropped meanwhile are skipped
    struct LocalMarkerChange {
        enum Kind { kNone, kNumber, kSize, kColour } kind = kNone;
        int value = 0;
        RGBColor colour = {0, 0, 0};
    };
    // Marks every object of the listed slots' groups changed and gives it the change.
    void WriteIntoTheLocalMarkerGroups(const long* slots, long count, const LocalMarkerChange& change);
    // Puts every object back to its saved marker colour, number and size, marked changed.
    void RestoreTheLocalMarkers();
    // The opener's rows selected in the list, sorted (row = item ID - 1).
    std::vector<long> SelectedRows();

    int typeOfLegend = kNoLegendKind;
    long itemsInUse = 1;
    long currentIndex = 0;
    LegendEntryArrays live{};
    LegendEntryArrays cancel{};
    // The logistic dialog's one marker shared by every entry, as it was opened.
    RGBColor cancelSharedMarkerColour = {0, 0, 0};
    int cancelSharedMarkerNumber = 0;
    int cancelSharedMarkerSize = 0;
    std::vector<int32_t> rowMap;
    SearchableBxNamedObjectList* legendNames = nullptr;
    ObjectSelectionStateItem* localMarkers = nullptr;
    int firstItemIsDisabled = 0;
    uint8_t binnedColourProfile = 0;
    uint8_t legendPointerSelector = 0;
    int listNeedsRefresh = 0;
    ControlRef legendList = nullptr;
    short legendListItem = -1;

private:
    struct LineTypeButton {
        int16_t item;
        int* type;
    };
    bool IsLegendButton(short item) const;
    void OpenTheLegendButton(ControlRef control);

    std::vector<LineTypeButton> lineTypeButtons;
    int16_t markerButton = 0;
    int buttonActionCounter = 0;
    int inButtonClick = 0;
    int lineMenuOpenings = 0;

    // Steps 1 to 4 of every provider: the kind, the count, the selector, the two copies of
    // each given array and the current index; `copy` copies slot j of the given arrays.
    template <typename Copy>
    void TakeTheEntries(int kind, long count, long current, const unsigned char* pointer, int selector, Copy copy);
    // The colour-profile step on `colours` (and their cancel copy): the parent's answer.
    int ApplyTheColourProfile(RGBColor* colours, RGBColor* cancelColours);
    void RestoreTheKindFromTheCancelCopy();
};
