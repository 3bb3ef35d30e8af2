// The legend-entry dialogs' shared part: the entry arrays and their cancel copies, the
// providers, the list of entries beside the controls and what a hit does to the entries.
#include "dialogs/legends/BaseLegendDialog.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/LineTypePopUp.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/WindowUtilities.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "foundation/records/ObjectParameters.h"
#include "dialogs/common/SmallDialogLists.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include <algorithm>
#include <cstring>

namespace {

// The count a provider keeps: a legend holds at most 256 entries (slots 0 to 255).
long LegendEntryCount(long count)
{
    // Clamping comes before the count is stored, because every later loop trusts itemsInUse as an
    // index bound for arrays of kLegendSlots elements. A count of 300 becomes 256, and a negative
    // count falls through to the max below and becomes 0.
    if (count > kLegendSlots) {
        // The flag is a function static, so the message goes out once per program run and not once
        // per dialog.
        static bool logged = false;
        if (!logged) {
            logged = true;
            SendCharMessage("Legend dialog: more than 256 entries, the first 256 kept");
        }
        return kLegendSlots;
    }
    return std::max<long>(count, 0);
}

constexpr const char* kOneLegendEntryTitle = "Edit Legend Entry";
constexpr const char* kLegendEntriesTitle = "Edit Legend Entries";

} // namespace

BaseLegendDialog::BaseLegendDialog(short dialogID, BaseWindow* parent)
    : AttributeDialogBase(dialogID, parent, nullptr, kChartInstanceMode)
{
    // Each entry starts out pointing at its own slot, so SlotOfRow gives a usable answer before a
    // provider has run. The slot numbers 0 to 255 exactly fill a uint8_t, so a larger kLegendSlots
    // would wrap here.
    for (int s = 0; s < kLegendSlots; ++s) live.legendPointer[s] = cancel.legendPointer[s] = static_cast<uint8_t>(s);
}

// The dialog owns both objects: the names list it allocates itself and the marker snapshot handed
// to ProvidingLocalMarkerRecords. Either may still be null, which delete accepts.
BaseLegendDialog::~BaseLegendDialog()
{
    delete localMarkers;
    delete legendNames;
}

// ---- the subclass's operations: nothing here ------------------------------------------------------

void BaseLegendDialog::SetupAnyAdditionalControls(int) {}
void BaseLegendDialog::ReInsertTheseParameters(RGBColor*, RGBColor*, int, int, int, int, int, RGBColor*, int, int, int,
                                               int, RGBColor*, RGBColor*, int)
{
}
void BaseLegendDialog::StoreDialogValuesForCancel() {}
void BaseLegendDialog::DoPreviewIfApplicableNoLegendList(int) {}
// The first argument is a row of the list, not a slot; callers in this class pass currentIndex or
// a selected row. SlotOfRow does the translation where a slot is needed.
void BaseLegendDialog::ReInsertParametersForSelectedBrowserItem(long, int) {}
void BaseLegendDialog::ReInsertCancelParametersForSelectedBrowserItem(long, int) {}
// Receives slots, already translated from rows through rowMap, then their count and the dialog
// item that was hit.
void BaseLegendDialog::PropagatePropertiesToAllSelectedItems(long*, long, long) {}

// ---- cancel copies of one entry ---------------------------------------------------------------------

void BaseLegendDialog::SetTheCancelParametersForSingle(RGBColor* line, RGBColor* marker, int markerNumber,
                                                       int markerSize, int thickness, int lineType, int markersShown)
{
    // A dialog for one entry uses slot 0 of the same arrays that the multi-entry path fills. A
    // null colour leaves the stored one alone, while the numbers are overwritten regardless and
    // narrowed to the array types, so a marker size must fit a signed byte and a thickness 0 to
    // 255.
    if (line) cancel.lineColour[0] = *line;
    if (marker) cancel.markerColour[0] = *marker;
    cancel.markerNumber[0] = static_cast<int16_t>(markerNumber);
    cancel.markerSize[0] = static_cast<int8_t>(markerSize);
    cancel.thickness[0] = static_cast<uint8_t>(thickness);
    cancel.lineType[0] = static_cast<uint8_t>(lineType);
    cancel.markersShown[0] = static_cast<uint8_t>(markersShown);
}

void BaseLegendDialog::SetTheCancelParametersForSingle(RGBColor* line, RGBColor* marker, SymbolMod*, int markerNumber,
                                                       int markerSize, int thickness, int lineType,
                                                       RGBColor* regression, int regressionThickness,
                                                       int regressionLineType, int beltThickness, int beltLineType,
                                                       RGBColor* belt, RGBColor* beltSecond, int beltFlag)
{
    // This overload has no markersShown argument, but the shorter one it calls writes that field.
    // Reading the stored value first and passing it back keeps it unchanged.
    const uint8_t shown = cancel.markersShown[0];
    SetTheCancelParametersForSingle(line, marker, markerNumber, markerSize, thickness, lineType, shown);
    if (regression) cancel.regressionColour[0] = *regression;
    cancel.regressionThickness[0] = static_cast<uint8_t>(regressionThickness);
    cancel.regressionLineType[0] = static_cast<uint8_t>(regressionLineType);
    cancel.beltThickness[0] = static_cast<uint8_t>(beltThickness);
    cancel.beltLineType[0] = static_cast<uint8_t>(beltLineType);
    if (belt) cancel.beltColour[0] = *belt;
    if (beltSecond) cancel.beltSecondColour[0] = *beltSecond;
    cancel.beltFlag[0] = static_cast<uint8_t>(beltFlag);
}

// The marker goes into the three cancelSharedMarker fields instead of slot 0, so
// cancel.markerColour, markerNumber and markerSize keep what they had. Those shared fields lie
// outside the cancel struct and are therefore not touched when TakeTheEntries overwrites it.
void BaseLegendDialog::SetTheCancelParametersForSingleLogistic(RGBColor* line, RGBColor* marker, int markerNumber,
                                                               int markerSize, int thickness, int lineType)
{
    if (line) cancel.lineColour[0] = *line;
    cancel.thickness[0] = static_cast<uint8_t>(thickness);
    cancel.lineType[0] = static_cast<uint8_t>(lineType);
    if (marker) cancelSharedMarkerColour = *marker;
    cancelSharedMarkerNumber = markerNumber;
    cancelSharedMarkerSize = markerSize;
}

void BaseLegendDialog::SetTheCancelParametersForSingleFill(RGBColor* fill, int pattern, unsigned char patternUsed)
{
    if (fill) cancel.fillColour[0] = *fill;
    cancel.pattern[0] = static_cast<uint16_t>(pattern);
    cancel.patternUsed[0] = patternUsed;
}

void BaseLegendDialog::SetTheCancelParametersForSingleFill(RGBColor* fill, int pattern, unsigned char patternUsed,
                                                           unsigned char fillUsed, unsigned char thickness,
                                                           RGBColor* line)
{
    // The three-argument form stores colour and pattern; only the fill flag and the outline are
    // added here.
    SetTheCancelParametersForSingleFill(fill, pattern, patternUsed);
    cancel.fillUsed[0] = fillUsed;
    cancel.thickness[0] = thickness;
    if (line) cancel.lineColour[0] = *line;
}

void BaseLegendDialog::SetTheCancelParametersForMarkers(RGBColor* marker, int markerNumber, int markerSize)
{
    if (marker) cancel.markerColour[0] = *marker;
    cancel.markerNumber[0] = static_cast<int16_t>(markerNumber);
    cancel.markerSize[0] = static_cast<int8_t>(markerSize);
}

// ---- providers ------------------------------------------------------------------------------------------

void BaseLegendDialog::ProvidingLegendItemName(char* name)
{
    // The list is created on the first name. If the allocation fails the name is dropped and
    // legendNames stays null, in which case the list control gets no text for its rows.
    if (!legendNames) legendNames = new (std::nothrow) SearchableBxNamedObjectList();
    if (!legendNames) return;
    int ok = 0;
    // A null name still inserts a placeholder, so there is one insertion per call. That matters
    // because RowText finds a name by absolute position, using the slot number as that position.
    legendNames->Insert(name ? name : "Noname", &ok);
}

// Common path of the providers: the copy functor fills one slot of the live arrays at a time,
// skipping arrays the caller passed as null, and the finished set then becomes the cancel copy.
// Call it before anything that reads itemsInUse, currentIndex or the live arrays.
template <typename Copy>
void BaseLegendDialog::TakeTheEntries(int kind, long count, long current, const unsigned char* pointer, int selector,
                                      Copy copy)
{
    typeOfLegend = kind;
    itemsInUse = LegendEntryCount(count);
    // A negative selector means the provider has no say, and the previous value stays. The two
    // fill providers pass -1.
    if (selector >= 0) legendPointerSelector = static_cast<uint8_t>(selector);
    for (long j = 0; j < itemsInUse; ++j) {
        const size_t s = static_cast<size_t>(j);
        copy(live, s);
        // Without a caller's pointer array row j shows slot j. The cast loses nothing because
        // itemsInUse is at most 256.
        live.legendPointer[s] = pointer ? pointer[s] : static_cast<uint8_t>(j);
    }
    // The whole struct is copied, including slots past itemsInUse and arrays this provider did not
    // fill, so values set earlier through the SetTheCancelParameters methods are replaced.
    // LegendEntryArrays has to stay trivially copyable for this to be valid.
    std::memcpy(&cancel, &live, sizeof live);
    // With 5 entries a current of 9 becomes 4 and -1 becomes 0. The inner max keeps the upper
    // bound at 0 for an empty legend, since std::clamp requires that it not lie below the lower
    // bound.
    currentIndex = std::clamp<long>(current, 0, std::max<long>(itemsInUse - 1, 0));
}

// Lets the parent window replace the entry colours with the user's colour profile and returns its
// result, or 0 when there is no parent, no entry or no profile in force. It needs itemsInUse and
// currentIndex, so it runs after TakeTheEntries.
int BaseLegendDialog::ApplyTheColourProfile(RGBColor* colours, RGBColor* cancelColours)
{
    if (!parentWindow || itemsInUse <= 0) return 0;
    const int filled = parentWindow->FillInLineColorsIfUserHasOverwriddenWithColorProfile(colours, itemsInUse);
    if (!filled) return 0;
    // The cancel colours get the same treatment, so cancelling returns to the profile's colours
    // and not to the ones the caller handed in.
    parentWindow->FillInLineColorsIfUserHasOverwriddenWithColorProfile(cancelColours, itemsInUse);
    binnedColourProfile = 1;
    // The current entry is loaded again because its colour may have just changed under the
    // controls.
    ReInsertParametersForSelectedBrowserItem(currentIndex, 1);
    return filled;
}

void BaseLegendDialog::ProvidingMultiItemData(RGBColor* lineColours, unsigned char* thickness, unsigned char* lineTypes,
                                              long count, long current, unsigned char* legendPointer)
{
    // Without a dialog record the call is ignored completely: neither the live arrays nor the
    // cancel copy change. The other providers begin with the same test.
    if (!dialogRecord) return;
    TakeTheEntries(kLineOnlyLegend, count, current, legendPointer, 1, [&](LegendEntryArrays& a, size_t j) {
        if (lineColours) a.lineColour[j] = lineColours[j];
        if (thickness) a.thickness[j] = thickness[j];
        if (lineTypes) a.lineType[j] = lineTypes[j];
    });
    // The list comes last because it reads the entry count, the legend pointers and currentIndex
    // to make its rows and its first selection.
    BuildDataBrowser();
}

void BaseLegendDialog::ProvidingMultiItemData(RGBColor* lineColours, RGBColor* markerColours, short* markerNumbers,
                                              char* markerSizes, unsigned char* thickness, unsigned char* lineTypes,
                                              unsigned char* markersShown, long count, long current,
                                              unsigned char* legendPointer)
{
    if (!dialogRecord) return;
    TakeTheEntries(kLineMarkerLegend, count, current, legendPointer, 1, [&](LegendEntryArrays& a, size_t j) {
        if (lineColours) a.lineColour[j] = lineColours[j];
        if (markerColours) a.markerColour[j] = markerColours[j];
        if (markerNumbers) a.markerNumber[j] = markerNumbers[j];
        if (markerSizes) a.markerSize[j] = static_cast<int8_t>(markerSizes[j]);
        if (thickness) a.thickness[j] = thickness[j];
        if (lineTypes) a.lineType[j] = lineTypes[j];
        if (markersShown) a.markersShown[j] = markersShown[j];
    });
    // Only the line colours follow the profile; the marker colours stay as provided.
    ApplyTheColourProfile(live.lineColour, cancel.lineColour);
    BuildDataBrowser();
}

void BaseLegendDialog::ProvidingMultiItemData(RGBColor* lineColours, RGBColor* markerColours, short* markerNumbers,
                                              char* markerSizes, unsigned char* thickness, unsigned char* lineTypes,
                                              unsigned char* markersShown, RGBColor* regressionColours,
                                              unsigned char* regressionThickness, unsigned char* regressionLineTypes,
                                              unsigned char* beltThickness, unsigned char* beltLineTypes,
                                              RGBColor* beltColours, RGBColor* beltSecondColours,
                                              unsigned char* beltFlags, unsigned char* legendPointer, long count,
                                              long current, int which)
{
    if (!dialogRecord) return;
    // The comparison yields 1 or 0, never a negative number, so this provider always sets
    // legendPointerSelector.
    TakeTheEntries(kLineMarkerRegressionLegend, count, current, legendPointer, which == 1,
                   [&](LegendEntryArrays& a, size_t j) {
                       if (lineColours) a.lineColour[j] = lineColours[j];
                       if (markerColours) a.markerColour[j] = markerColours[j];
                       if (markerNumbers) a.markerNumber[j] = markerNumbers[j];
                       if (markerSizes) a.markerSize[j] = static_cast<int8_t>(markerSizes[j]);
                       if (thickness) a.thickness[j] = thickness[j];
                       if (lineTypes) a.lineType[j] = lineTypes[j];
                       if (markersShown) a.markersShown[j] = markersShown[j];
                       if (regressionColours) a.regressionColour[j] = regressionColours[j];
                       if (regressionThickness) a.regressionThickness[j] = regressionThickness[j];
                       if (regressionLineTypes) a.regressionLineType[j] = regressionLineTypes[j];
                       if (beltThickness) a.beltThickness[j] = beltThickness[j];
                       if (beltLineTypes) a.beltLineType[j] = beltLineTypes[j];
                       if (beltColours) a.beltColour[j] = beltColours[j];
                       if (beltSecondColours) a.beltSecondColour[j] = beltSecondColours[j];
                       if (beltFlags) a.beltFlag[j] = beltFlags[j];
                   });
    // The hook runs whether or not a profile applied, and its argument tells which: 0 for none,
    // otherwise the parent's nonzero result. It is called after the entries are in place and
    // before the list is built.
    SetupAnyAdditionalControls(ApplyTheColourProfile(live.lineColour, cancel.lineColour));
    BuildDataBrowser();
}

void BaseLegendDialog::ProvidingMultiItemData(RGBColor* markerColours, short* markerNumbers, char* markerSizes,
                                              unsigned char* legendPointer, long count, long current, char which)
{
    if (!dialogRecord) return;
    // As in the regression provider, the selector is 1 only when which equals 1, and 0 for any
    // other value. No colour profile is applied to this kind.
    TakeTheEntries(kMarkerLegend, count, current, legendPointer, which == 1, [&](LegendEntryArrays& a, size_t j) {
        if (markerColours) a.markerColour[j] = markerColours[j];
        if (markerNumbers) a.markerNumber[j] = markerNumbers[j];
        if (markerSizes) a.markerSize[j] = static_cast<int8_t>(markerSizes[j]);
    });
    BuildDataBrowser();
}

void BaseLegendDialog::ProvidingMultiItemData(RGBColor* fillColours, unsigned short* patterns,
                                              unsigned char* patternUsed, unsigned char* fillUsed,
                                              unsigned char* thickness, RGBColor* lineColours, long count,
                                              long current, unsigned char* legendPointer)
{
    if (!dialogRecord) return;
    TakeTheEntries(kFillAndOutlineLegend, count, current, legendPointer, -1, [&](LegendEntryArrays& a, size_t j) {
        if (fillColours) a.fillColour[j] = fillColours[j];
        if (patterns) a.pattern[j] = patterns[j];
        if (patternUsed) a.patternUsed[j] = patternUsed[j];
        if (fillUsed) a.fillUsed[j] = fillUsed[j];
        if (thickness) a.thickness[j] = thickness[j];
        if (lineColours) a.lineColour[j] = lineColours[j];
    });
    BuildDataBrowser();
}

void BaseLegendDialog::ProvidingMultiItemData(RGBColor* fillColours, unsigned short* patterns,
                                              unsigned char* patternUsed, long count, long current,
                                              unsigned char* legendPointer)
{
    if (!dialogRecord) return;
    TakeTheEntries(kFillLegend, count, current, legendPointer, -1, [&](LegendEntryArrays& a, size_t j) {
        if (fillColours) a.fillColour[j] = fillColours[j];
        if (patterns) a.pattern[j] = patterns[j];
        if (patternUsed) a.patternUsed[j] = patternUsed[j];
    });
    // For this kind the profile replaces the fill colours, although the parent's method is the one
    // used for line colours elsewhere.
    ApplyTheColourProfile(live.fillColour, cancel.fillColour);
    BuildDataBrowser();
}

// Takes ownership of the snapshot and deletes the one held before. Passing null just drops the old
// one. The result is 1 only when a new snapshot was taken over.
int BaseLegendDialog::ProvidingLocalMarkerRecords(void* records)
{
    auto* snapshot = static_cast<ObjectSelectionStateItem*>(records);
    // The same pointer must be caught before the delete below, which would otherwise destroy the
    // object that is about to be kept.
    if (snapshot == localMarkers) return 0;
    delete localMarkers;
    localMarkers = snapshot;
    if (!localMarkers) return 0;
    // The snapshot compares sizes at their full width.
    short sizes[kLegendSlots];
    for (int s = 0; s < kLegendSlots; ++s) sizes[s] = live.markerSize[s];
    // The remapping is given the live marker arrays and itemsInUse, so the entries have to be
    // provided before the snapshot is.
    localMarkers->ReMapTheGroupIDForEveryObject(live.markerColour, live.markerNumber, sizes, itemsInUse);
    return 1;
}

// ---- the opener's reads ------------------------------------------------------------------------------------

int BaseLegendDialog::SlotOfRow(long row, int throughLegendPointer) const
{
    // Out-of-range rows are pulled to the nearest slot, so -3 reads as 0 and 300 as 255. The bound
    // is the array size and not itemsInUse, so a row past the last entry still gives an answer.
    const long r = std::clamp<long>(row, 0, kLegendSlots - 1);
    return throughLegendPointer ? live.legendPointer[r] : static_cast<int>(r);
}

// Loads another row for a moment while currentIndex keeps its value, which is what lets
// SetParametersBackToCurrentIndex return to the selected entry afterwards.
void BaseLegendDialog::SetParametersToThisInDialog_DoNotTouchCurrentIndex(long row)
{
    if (dialogRecord) ReInsertParametersForSelectedBrowserItem(row, 1);
}

void BaseLegendDialog::SetCancelParametersToThisInDialog_DoNotTouchCurrentIndex(long row)
{
    if (dialogRecord) ReInsertCancelParametersForSelectedBrowserItem(row, 1);
}

void BaseLegendDialog::SetParametersBackToCurrentIndex()
{
    if (dialogRecord) ReInsertParametersForSelectedBrowserItem(currentIndex, 1);
}

// Writes the row order into one of the caller's two arrays and returns the selector, which tells
// the caller which one was preferred. The chosen array must have room for itemsInUse bytes.
int BaseLegendDialog::FillInTheNew_unsignedchar_LegendPointer(unsigned char* first, unsigned char* second)
{
    // rowMap is empty until the list has been built, so there is no order to hand out and the
    // caller's arrays stay untouched.
    if (rowMap.empty()) return legendPointerSelector;
    // The first array is used only when the selector is nonzero and the array exists. With
    // selector 1 and a null first array the order goes to the second one.
    unsigned char* target = legendPointerSelector && first ? first : second;
    if (!target) return legendPointerSelector;
    for (long r = 0; r < itemsInUse; ++r) target[r] = static_cast<unsigned char>(rowMap[static_cast<size_t>(r)]);
    return legendPointerSelector;
}

// The title passed in is ignored. The entry count decides: 0 or 1 gives the singular title, 2 or
// more the plural.
void BaseLegendDialog::SetWTitle_Try_To_ConvertToSystemScript(WindowRef window, const char*)
{
    if (!window) return;
    ::SetWTitle_Try_To_ConvertToSystemScript(window, itemsInUse < 2 ? kOneLegendEntryTitle : kLegendEntriesTitle);
}

// A preview is requested as if a dialog item had been hit: the parent gets kLegendPreviewItem
// through the same report as other hits.
void BaseLegendDialog::SendPreviewToParent()
{
    ReportItemHitToParent(this, parentWindow, kLegendPreviewItem);
}

// ---- the list --------------------------------------------------------------------------------------------

void BaseLegendDialog::BuildDataBrowser()
{
    // The list is built once per dialog. When legendList is already set, a further provider call
    // changes the arrays but not the control.
    if (!dialogRecord || legendList) return;
    PortScope portScope(windowPort);
    ::SetWTitle_Try_To_ConvertToSystemScript(platformWindow, kLegendEntriesTitle);
    Rect port{};
    GetPortBounds(windowPort, &port);
    SizeWindow(platformWindow, static_cast<short>(port.right - port.left + kLegendListWidth),
               static_cast<short>(port.bottom - port.top), true);
    // The port rectangle was read before the window grew, so port.right is still the old right
    // edge. In a window 400 wide the list starts at 400 and fills exactly the added
    // kLegendListWidth.
    const Rect bounds = {port.top, port.right, port.bottom, static_cast<int16_t>(port.right + kLegendListWidth)};
    // This is the number the list will have once it is appended. With 12 items it is 13, and the
    // insertion below is told to place it after item 12.
    const short item = static_cast<short>(CountDITL(dialogRecord) + 1);

    bool ok = false;
    ControlRef made = MakeASmallDialogList(platformWindow, bounds, this, MyGetSetItemData, MyItemComparison,
                                           MyItemNotification, nullptr, &ok);
    if (!made) return;
    ok = ok && AddDialogListColumnTo(made, {kLegendNameProperty, "Select Legend Entries", 210, 520, 10});
    if (ok) {
        SetDataBrowserListViewDisclosureColumn(made, kLegendNameProperty, false);
        // Increasing order goes with MyItemComparison, which compares item ids, so the rows appear
        // in entry order and not alphabetically.
        SetDataBrowserSortOrder(made, kDataBrowserOrderIncreasing);
    }

    // The map from row to slot is filled before the rows are added, because the browser may ask
    // for their text through RowText from then on. If legendPointer[2] is 5, the third row shows
    // and edits slot 5.
    rowMap.assign(static_cast<size_t>(itemsInUse + 2), 0);
    for (long r = 0; r < itemsInUse; ++r) rowMap[static_cast<size_t>(r)] = live.legendPointer[r];
    if (ok && itemsInUse > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(itemsInUse));
        // Item ids are the row plus 1, since 0 is kDataBrowserNoItem. Code that gets an id back
        // from the browser has to subtract 1 again.
        for (long r = 0; r < itemsInUse; ++r) ids[static_cast<size_t>(r)] = static_cast<DataBrowserItemID>(r + 1);
        ok = AddDataBrowserItems(made, kDataBrowserNoItem, static_cast<ItemCount>(itemsInUse), ids.data(),
                                 kDataBrowserItemNoProperty) == noErr;
        const DataBrowserItemID selected = static_cast<DataBrowserItemID>(currentIndex + 1);
        if (ok) SetDataBrowserSelectedItems(made, 1, &selected, kDataBrowserItemsAssign);
    }
    ok = ok && InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(item - 1), kControlDialogItem,
                                reinterpret_cast<Handle>(made), &bounds) == noErr;
    if (!ok) {
        // Until the insertion succeeds the dialog does not have the control among its items, so a
        // failure at any step has to dispose of it here.
        DisposeControl(made);
        return;
    }
    // Both fields are set only after every step has worked, so a non-null legendList always means
    // a control that is filled and part of the dialog.
    legendList = made;
    legendListItem = item;
    // Besides keyboard use, the focus matters for the mouse wheel: HandleMouseWheelAxisY scrolls
    // only while the list has it.
    SetKeyboardFocus(platformWindow, legendList, kControlFocusNextPart);
    SetDataBrowserSortProperty(legendList, kLegendNameProperty);
}

// The browser calls a static function, so the dialog is recovered from the control's reference
// value and the request passed on to the member function.
OSStatus BaseLegendDialog::MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                            DataBrowserItemDataRef itemData, Boolean setValue)
{
    auto* dialog = browser ? reinterpret_cast<BaseLegendDialog*>(GetControlReference(browser)) : nullptr;
    return dialog ? dialog->MyGetSetItemDataRealThing(browser, item, property, itemData, setValue)
                  : errDataBrowserPropertyNotSupported;
}

OSStatus BaseLegendDialog::MyGetSetItemDataRealThing(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                                                     DataBrowserItemDataRef itemData, Boolean setValue)
{
    // The rows are read-only; a request to store a value is refused before anything else is looked
    // at.
    if (setValue) return errDataBrowserPropertyNotSupported;
    BXVirtualDataBase* view = parentWindow ? parentWindow->GetVirtualDataBase() : nullptr;
    // Every property depends on the parent window having a database with a variable list. Without
    // one even the active and selectable states go unanswered.
    if (!view || !view->GetVariableList()) return errDataBrowserPropertyNotSupported;
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
        // Item 1 is row 0. When firstItemIsDisabled is set it is drawn inactive and cannot be
        // selected; DoLegendSynchStuff skips the same row when loading entries.
        return SetDataBrowserItemDataBooleanValue(itemData, !(item == 1 && firstItemIsDisabled));
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty:
        return SetDataBrowserItemDataBooleanValue(itemData, false);
    case kDataBrowserContainerIsSortableProperty:
        return SetDataBrowserItemDataBooleanValue(itemData, true);
    case kLegendNameProperty: {
        if (!legendNames) return errDataBrowserPropertyNotSupported;
        // The conversion returns null when the bytes are not valid UTF-8, which is why the result
        // is tested. The string is owned here and released after use, whatever the status.
        CFStringRef text = CFStringCreateWithCString(nullptr, RowText(item).c_str(), kCFStringEncodingUTF8);
        if (!text) return errDataBrowserPropertyNotSupported;
        const OSStatus status = SetDataBrowserItemDataText(itemData, text);
        CFRelease(text);
        return status;
    }
    default: return errDataBrowserPropertyNotSupported;
    }
}

// Goes from item id to row to slot to name. Item 3 is row 2; if rowMap[2] is 5, the name at
// position 5 is shown. The number passed on for the row text is the item id, not the slot.
std::string BaseLegendDialog::RowText(DataBrowserItemID itemID)
{
    const char* name = nullptr;
    if (legendNames && itemID >= 1 && itemID <= static_cast<DataBrowserItemID>(kLegendSlots)) {
        const size_t row = itemID - 1;
        // A row beyond the end of rowMap is looked up in the live legend pointers instead, which
        // cover all slots.
        const int32_t slot = row < rowMap.size() ? rowMap[row] : live.legendPointer[row];
        name = legendNames->GetPointerToTextAbsolutePos(slot);
    }
    return ReorderListRowText(static_cast<long>(itemID), name ? name : "puooe");
}

Boolean BaseLegendDialog::MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                           DataBrowserPropertyID property)
{
    // A property other than the name, or a control without a dialog behind it, has no order of its
    // own, so the answer is a fixed true.
    if (!browser || !GetControlReference(browser) || property != kLegendNameProperty) return true;
    return one < two;
}

// Selection changes are not handled here. They are picked up in DoLegendSynchStuff when the hit on
// the list item arrives.
void BaseLegendDialog::MyItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

// Returns the selected rows counted from 0, in ascending order. Selected ids 4 and 2 come back as
// 1 and 3, and ids outside 1 to itemsInUse are left out.
std::vector<long> BaseLegendDialog::SelectedRows()
{
    std::vector<long> rows;
    if (!legendList) return rows;
    long n = 0;
    DataBrowserItemID* ids = GetDataBrowserSelectionListWhichIWillDelete(legendList, &n);
    for (long k = 0; ids && k < n; ++k)
        if (ids[k] >= 1 && ids[k] <= static_cast<DataBrowserItemID>(itemsInUse)) rows.push_back(static_cast<long>(ids[k]) - 1);
    // The selection array belongs to the caller, so it is freed here; a null array is fine.
    delete[] ids;
    // DoLegendSynchStuff takes the first element as the topmost selected row, which holds only
    // after this sort.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// ---- what a hit does to the entries -------------------------------------------------------------------

void BaseLegendDialog::RestoreTheKindFromTheCancelCopy()
{
    const size_t n = static_cast<size_t>(itemsInUse);
    // Only the entries in use are copied back. The lambda is generic because the arrays differ in
    // element type.
    auto back = [n](auto& to, const auto& from) { std::copy(from, from + n, to); };
    const int kind = typeOfLegend;
    // Each kind restores the arrays that its provider fills. An array added to a provider needs a
    // line in the matching block, or cancelling would leave its changes in place.
    if (kind == kLineMarkerRegressionLegend || kind == kLineMarkerLegend || kind == kLineOnlyLegend) {
        back(live.lineColour, cancel.lineColour);
        back(live.markerColour, cancel.markerColour);
        back(live.markerNumber, cancel.markerNumber);
        back(live.markerSize, cancel.markerSize);
        back(live.thickness, cancel.thickness);
        back(live.lineType, cancel.lineType);
        back(live.markersShown, cancel.markersShown);
    }
    if (kind == kLineMarkerRegressionLegend) {
        back(live.regressionColour, cancel.regressionColour);
        back(live.regressionThickness, cancel.regressionThickness);
        back(live.regressionLineType, cancel.regressionLineType);
        back(live.beltThickness, cancel.beltThickness);
        back(live.beltLineType, cancel.beltLineType);
        back(live.beltColour, cancel.beltColour);
        back(live.beltSecondColour, cancel.beltSecondColour);
        back(live.beltFlag, cancel.beltFlag);
    }
    if (kind == kMarkerLegend) {
        back(live.markerColour, cancel.markerColour);
        back(live.markerNumber, cancel.markerNumber);
        back(live.markerSize, cancel.markerSize);
    }
    if (kind == kFillLegend || kind == kFillAndOutlineLegend) {
        back(live.fillColour, cancel.fillColour);
        back(live.pattern, cancel.pattern);
        back(live.patternUsed, cancel.patternUsed);
    }
    if (kind == kFillAndOutlineLegend) {
        back(live.fillUsed, cancel.fillUsed);
        back(live.thickness, cancel.thickness);
        back(live.lineColour, cancel.lineColour);
    }
    if (kind == kFillLegend || kind == kFillAndOutlineLegend) {
        // The fill kinds finish here. The flag makes the next hit on the list redraw the row
        // texts, and the current entry is loaded at once so that the controls show the restored
        // values.
        listNeedsRefresh = 1;
        ReInsertParametersForSelectedBrowserItem(currentIndex, 1);
        return;
    }
    // The remaining kinds also put the row order back. The second bound covers a rowMap that is
    // shorter than the entry count.
    for (size_t r = 0; r < n && r < rowMap.size(); ++r) rowMap[r] = cancel.legendPointer[r];
    if (kind != kMarkerLegend) back(live.legendPointer, cancel.legendPointer);
}

// Handles one item hit. Without a list it goes to the preview hook; with one, item 2 restores the
// cancel copy, the list item changes the current entry, and the rest is applied to the selected
// entries.
void BaseLegendDialog::DoLegendSynchStuff(int item)
{
    if (!dialogRecord) return;
    const int kind = typeOfLegend;
    if (kind != kLineMarkerRegressionLegend && kind != kFillLegend && kind != kMarkerLegend &&
        kind != kLineMarkerLegend && kind != kLineOnlyLegend && kind != kFillAndOutlineLegend)
        return;
    if (!HasLegendList()) {
        // The kinds differ without a list. For the regression kind item 2 reloads entry 0 and item
        // 1 does nothing; for the fill kinds only item 1 is skipped; for the others every item
        // reaches the preview hook.
        if (kind == kLineMarkerRegressionLegend) {
            if (item == 2) ReInsertParametersForSelectedBrowserItem(0, 1);
            else if (item != 1) DoPreviewIfApplicableNoLegendList(item);
        } else if (kind == kFillLegend || kind == kFillAndOutlineLegend) {
            if (item != 1) DoPreviewIfApplicableNoLegendList(item);
        } else {
            DoPreviewIfApplicableNoLegendList(item);
        }
        return;
    }
    if (item == 2) {
        RestoreTheKindFromTheCancelCopy();
        return;
    }
    if (item == legendListItem) {
        // The refresh runs before the selection is read and names only the text property, so rows
        // are redrawn without being rebuilt.
        if (listNeedsRefresh && itemsInUse > 0) {
            std::vector<DataBrowserItemID> ids(static_cast<size_t>(itemsInUse));
            for (long r = 0; r < itemsInUse; ++r) ids[static_cast<size_t>(r)] = static_cast<DataBrowserItemID>(r + 1);
            UpdateDataBrowserItems(legendList, kDataBrowserNoItem, static_cast<ItemCount>(itemsInUse), ids.data(),
                                   kDataBrowserItemNoProperty, kLegendNameProperty);
        }
        const std::vector<long> rows = SelectedRows();
        // Of several selected rows only the topmost is loaded into the controls. With rows 2 and 4
        // selected and currentIndex 2 nothing is reloaded, and an empty selection leaves
        // currentIndex as it is.
        const long row = rows.empty() ? -1 : rows.front();
        // The disabled first row is never an entry to load.
        if (row >= 0 && row != currentIndex && !(row == 0 && firstItemIsDisabled)) {
            currentIndex = row;
            ReInsertParametersForSelectedBrowserItem(row, 1);
        }
        listNeedsRefresh = 0;
        return;
    }
    const std::vector<long> rows = SelectedRows();
    if (rows.empty()) return;
    std::vector<long> slots;
    slots.reserve(rows.size());
    // Selected rows are turned into slots, since the arrays are indexed by slot. With rowMap 3, 1,
    // 0 the rows 0 and 2 become slots 3 and 0. Item 1 also takes this path when there is a list.
    for (long r : rows) slots.push_back(static_cast<size_t>(r) < rowMap.size() ? rowMap[static_cast<size_t>(r)] : r);
    PropagatePropertiesToAllSelectedItems(slots.data(), static_cast<long>(slots.size()), item);
}

void BaseLegendDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord || !legendList) return;
    PortScope portScope(windowPort);
    if (!TheMouseIsInThePort()) return;
    ControlRef focus = nullptr;
    // The wheel acts only when the list has the keyboard focus, so a wheel turn while another
    // control is in use does not move it.
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || focus != legendList) return;
    ScrollTheDataBrowser(legendList, delta, 0);
}

// ---- the line-type and marker buttons --------------------------------------------------------------

bool BaseLegendDialog::IsLegendButton(short item) const
{
    // A markerButton of 0 means the dialog has none. Testing item first keeps item 0 from matching
    // that value.
    if (item && item == markerButton) return true;
    for (const LineTypeButton& b : lineTypeButtons)
        if (b.item == item) return true;
    return false;
}

// Lends the line-type and marker buttons an action procedure for the length of one click, so that
// their menus open as soon as the button is pressed and not on release.
void BaseLegendDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    std::vector<short> buttons;
    for (const LineTypeButton& b : lineTypeButtons) buttons.push_back(b.item);
    if (markerButton) buttons.push_back(markerButton);
    for (short item : buttons) {
        ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        if (!c) {
            SendCharMessage("Basedialog err AsColorSelPal 2");
            return;
        }
        // LegendButtonAction is static and finds the dialog through this reference, so it has to
        // be set along with the action.
        SetControlReference(c, reinterpret_cast<SRefCon>(this));
        SetControlAction(c, LegendButtonAction);
    }
    // The counter starts at 0 so that the first action call opens the menu. inButtonClick tells
    // OpenLegendButtonFromHit to leave the counter alone, so a hit reported within the same click
    // does not open the menu a second time.
    buttonActionCounter = 0;
    inButtonClick = 1;
    AttributeDialogBase::HandleClick(event);
    inButtonClick = 0;
    // The click may have closed the dialog, so the record is tested again before any control is
    // looked up.
    if (!dialogRecord) return;
    for (short item : buttons)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) SetControlAction(c, nullptr);
    buttonActionCounter = 0;
}

void BaseLegendDialog::LegendButtonAction(ControlRef control, short)
{
    auto* dialog = control ? reinterpret_cast<BaseLegendDialog*>(GetControlReference(control)) : nullptr;
    if (!dialog || !dialog->dialogRecord) return;
    // Only the call that starts a press opens anything.
    if (++dialog->buttonActionCounter != 1) return;
    dialog->OpenTheLegendButton(control);
}

// Serves hits that did not come from a tracked press as well. It returns true for every legend
// button, even if the menu was already opened by the press, so the caller knows the item is dealt
// with.
bool BaseLegendDialog::OpenLegendButtonFromHit(short item)
{
    if (!dialogRecord || !IsLegendButton(item)) return false;
    // Outside a click the counter is 0: it is raised to 1 while the menu is open, which blocks a
    // nested opening, and reset afterwards. Inside a click HandleClick does the resetting.
    if (buttonActionCounter == 0) {
        buttonActionCounter = 1;
        OpenTheLegendButton(UDialogUtils::GetItemControlHandle(dialogRecord, item));
    }
    if (!inButtonClick) buttonActionCounter = 0;
    return true;
}

void BaseLegendDialog::OpenTheLegendButton(ControlRef control)
{
    if (!control || !dialogRecord) return;
    if (markerButton && UDialogUtils::GetItemControlHandle(dialogRecord, markerButton) == control) {
        HandleDialogItemBevelButtonAsMarkerSelPallette(control);
        return;
    }
    for (const LineTypeButton& b : lineTypeButtons) {
        // Buttons are matched by control handle, and one with no type variable attached is passed
        // over.
        if (UDialogUtils::GetItemControlHandle(dialogRecord, b.item) != control || !b.type) continue;
        ++lineMenuOpenings;
        const int chosen = ChooseLineTypeFromMenu(control, windowPort, *b.type);
        // The choice is written straight into the variable the button is tied to. A result outside
        // 1 to kLineTypeMenuEntries keeps the previous type, and the picture is then set again
        // from that.
        if (chosen >= 1 && chosen <= kLineTypeMenuEntries) *b.type = chosen;
        PortScope portScope(windowPort);
        if (UDialogUtils::ChangePictBevelButtonLineTypePict(control, *b.type, 1) != noErr)
            SendCharMessage("Change pict b sds evel err 2");
        return;
    }
}

// Returns 0 only when the control cannot be found. A picture that fails to change is logged and
// still counts as 1; ShowColourOnButton follows the same rule.
int BaseLegendDialog::ShowLineTypeOnButton(short item, int type)
{
    ControlRef c = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!c) return 0;
    if (UDialogUtils::ChangePictBevelButtonLineTypePict(c, type, 1) != noErr) SendCharMessage("Change pict bevel err 2");
    return 1;
}

int BaseLegendDialog::ShowColourOnButton(short item, RGBColor* colour)
{
    ControlRef c = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!c) return 0;
    if (UDialogUtils::ChangePictBevelButtonColorPict(c, colour, 1) != noErr) SendCharMessage("Change pict bevel err 1");
    return 1;
}

void BaseLegendDialog::ShowMarkerOnButton(short item, int marker)
{
    ControlRef c = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    // The marker picture comes from the application's drawing resources, so without the
    // application object there is nothing to show.
    if (!c || !TheGlobalApplicationClass) return;
    if (UDialogUtils::ChangePictBevelButtonSymbolPict(c, TheApplicationDrawingResources()->GetSymbol(marker), 1) != noErr)
        SendCharMessage("Change sym bevel err 2");
}

// ---- local marker groups ---------------------------------------------------------------------------

void BaseLegendDialog::WriteIntoTheLocalMarkerGroups(const long* slots, long count, const LocalMarkerChange& change)
{
    if (!localMarkers || !slots || count <= 0) return;
    long objects = 0, groups = 0;
    ObjectParameters** live = localMarkers->GetObjectParameterListPointerToSource(&objects);
    const int32_t* group = localMarkers->GetPointerToUniqueIDList(&groups);
    if (!live || !group) return;
    // One flag per slot, so each object is looked at once.
    bool chosen[kLegendSlots] = {};
    // Slots outside the array are ignored, and a slot listed twice just sets the same flag again.
    for (long k = 0; k < count; ++k)
        if (slots[k] >= 0 && slots[k] < kLegendSlots) chosen[slots[k]] = true;
    // Object i belongs to group id i, so the loop stops at the shorter list: 10 objects with 8 ids
    // means 8 are examined.
    const long n = std::min(objects, groups);
    for (long i = 0; i < n; ++i) {
        ObjectParameters* object = live[i];
        const int32_t g = group[i];
        if (!object || g < 0 || g >= kLegendSlots || !chosen[g]) continue;
        SetChangeFlag(object);
        if (change.kind == LocalMarkerChange::kNumber) SetEditableSymbol(object, change.value);
        else if (change.kind == LocalMarkerChange::kSize) SetEditableSymbolSize(object, change.value);
        else if (change.kind == LocalMarkerChange::kColour) SetObjectSymbolColor(object, change.colour);
    }
}

// Puts symbol colour, symbol and size back for every object in the snapshot, not only those of
// selected entries. Live object i is paired with saved copy i, so the two lists must keep the same
// order.
void BaseLegendDialog::RestoreTheLocalMarkers()
{
    if (!localMarkers) return;
    long objects = 0, saved = 0;
    ObjectParameters** live = localMarkers->GetObjectParameterListPointerToSource(&objects);
    const ObjectParameters* copies = localMarkers->GetObjectParameterList(&saved);
    if (!live || !copies) return;
    const long n = std::min(objects, saved);
    for (long i = 0; i < n; ++i) {
        ObjectParameters* object = live[i];
        if (!object) continue;
        SetObjectSymbolColor(object, GetObjectSymbolColor(&copies[i]));
        SetEditableSymbol(object, GetEditableSymbol(&copies[i]));
        SetEditableSymbolSize(object, GetEditableSymbolSize(&copies[i]));
        // Restoring is a change like any other, so the object is flagged here just as it is when a
        // new marker is written.
        SetChangeFlag(object);
    }
}

void BaseLegendDialog::RunTheHistPieColourPicker(ControlRef control, RGBColor* colour)
{
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    if (!app || !colour) return;
    RGBColor* palette = app->GetPointerToHistPiePrefColorPalette();
    // The picker gets the shared histogram and pie palette together with the index of the palette
    // colour closest to the present one.
    RunColourPicker(control, colour, palette, app->FindBestMatchInProvidedColorPalette(colour, palette));
}
