#pragma once
// The list of axis entries and the attribute controls that the two-dimensional axis dialog and the single-variable axis
// dialogs share: tick and grid types, minor ticks, line thicknesses, fonts'
// shown and style pop-ups, sizes, shadows, tick lengths, label skipping and the label-format
// check boxes. Each dialog names the items it keeps them in.
//
// Filling writes the axis into those controls; a hit writes one control into the axis. The
// range, title, fonts, scale, direction and label angle stay each dialog's own: their rules
// differ between the dialogs.
#include "dialogs/axes2d/Axis2DRules.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"

#include <cstdint>
#include <functional>
#include <string>

class AxisPropertyItem;

// The item of each shared control; 0 for a control the dialog has not. The defaults are the
// two-dimensional axis dialog's.
struct Axis2DSharedItemNumbers {
    int16_t axisThickness = 118;   // the axis line's thickness pop-up
    int16_t antialias = 121;       // the antialiasing check box
    int16_t axisShown = 122;       // the "Show axis" check box
    int16_t majorTickType = 22, minorTickType = 25, majorGrid = 24, minorGrid = 27, minorTicks = 28;
    int16_t majorThickness = 32, minorThickness = 34;
    int16_t titleStyle = 49, labelStyle = 54, titleShown = 50, labelShown = 55;
    int16_t leadingZero = 90, prefixFlag = 91, suffixFlag = 93, noThousands = 95;
    int16_t titleShadow = 66, labelShadow = 67, shadowPosition = 69, shadowTransparency = 71;
    int16_t majorTickLength = 39, minorTickLength = 42, labelSkipping = 78, alternateLabel = 75;
    int16_t prefixField = 92, suffixField = 94;   // the texts the prefix and suffix flags take
};

// Fills the shared controls from the axis.
void FillSharedAxisAttributeControls(DialogRef dialog, AxisPropertyItem* axis, const Axis2DSharedItemNumbers& items);
// Writes a hit of a shared control into the axis: true when the item was one of them.
bool ApplySharedAxisAttributeHit(DialogRef dialog, AxisPropertyItem* axis, short item,
                                 const Axis2DSharedItemNumbers& items);
// Chooses the title and label fonts and sizes of the axis in their pop-ups through `select`
// (the dialog's choice of an entry by its text, which adds an entry its own menu lacks): 1,
// or 0 when one of the four could not be chosen (a missing control or menu).
int SelectAxisFontsAndSizes(AxisPropertyItem* axis, int16_t titleFont, int16_t labelFont, int16_t titleSize,
                            int16_t labelSize, const std::function<int(short, const char*)>& select);

// A number as the range fields show it, and a limit with its stop or start ("a;b" only where
// they differ).
std::string AxisRangeNumberText(double value);
std::string AxisRangeLimitText(double limit, double bound);

// One component of the axis's title or label offset (the first, horizontal, or the second),
// as a slider group writes it.
void SetAxisOffsetComponent(AxisPropertyItem* axis, bool title, bool first, int value);
// The four offset components as slider groups, fields 105 to 108 over sliders 99 to 102 (the
// title's second and first, the label's second and first), each handed to
// add(field, slider, write); a write goes to the axis *axis names at the time, when there is one.
template <class AddGroup>
void AddAxisOffsetSliderGroups(AddGroup add, AxisPropertyItem* const* axis)
{
    struct Component {
        int16_t field, slider;
        bool title, first;
    };
    static constexpr Component kComponents[4] = {
        {105, 99, true, false}, {106, 100, true, true}, {107, 102, false, false}, {108, 101, false, true}};
    for (const Component& c : kComponents)
        add(c.field, c.slider, [axis, c](int v) { SetAxisOffsetComponent(*axis, c.title, c.first, v); });
}
// The title and label offsets into their four items (each value plus `bias`, which the older
// dialogs' sliders carry).
struct AxisOffsetItems {
    int16_t titleSecond, titleFirst, labelSecond, labelFirst;
};
void FillAxisOffsetItems(DialogRef dialog, AxisPropertyItem* axis, const AxisOffsetItems& items, int bias = 0);

// Puts the viewer icon on a pane button; a button that shows its icon shows no title (the
// title is the resource's stand-in where no icon can be drawn).
void PutViewerIconOnPaneButton(DialogRef dialog, int16_t item, int icon);

// The axis of an index of a record: 0 lower X, 1 left Y, 2 upper X, 3 right Y; null else.
class AxisProperty;
AxisPropertyItem* AxisOfRecordIndex(AxisProperty* record, int index);

// The dialog's own copy of the caller's record at its first install, with its four axes
// marked synchronised when `synchronise` says so. Null when the dialog holds a copy already
// (a beep and a log line: a second first install) or no copy could be made: without a copy
// of its own the dialog would edit the caller's record, which the viewer deletes when it
// adopts the dialog's.
AxisProperty* CloneForTheFirstInstall(AxisProperty* held, AxisProperty* record, bool synchronise);
// Each of the four axes of `from` copied into the same axis of `to`: 1, or 0 for a missing
// record or axis or a copy that failed.
int CopyTheFourAxes(AxisProperty* to, AxisProperty* from);
// The range, step and scale type of each of the record's four axes, as the checks at OK take
// them; a missing axis keeps the defaults.
void TheFourAxisRangesToCheck(AxisProperty* record, AxisRangeToCheck axes[4]);

// A hit of a font pop-up (the entry's name) or a size pop-up (the entry's text read as a
// size) into the axis's title or labels: true when the item was one of the four.
bool ApplyAxisFontOrSizeHit(DialogRef dialog, AxisPropertyItem* axis, short item, int16_t titleFont,
                            int16_t labelFont, int16_t titleSize, int16_t labelSize);

// The list of axis entries that the matrix forms of the dialogs show: a one-column list view
// of text rows (property 'ValS') in the small size and the control font, one row selectable,
// the dialog as its reference, with the dialog's item-data, comparison and notification
// procedures. 1 with the list in *list; 0 (nothing made) when the list view refuses a step.
struct AxisEntryListSpec {
    Rect bounds = {};
    const char* header = "";
    uint16_t minimumWidth = 0, maximumWidth = 0;   // the list column's own width type
    bool singleSelection = true;   // else several rows, in the standard size and font
    void* dialog = nullptr;
    DataBrowserItemDataProcPtr itemData = nullptr;
    DataBrowserItemCompareProcPtr itemCompare = nullptr;
    DataBrowserItemNotificationProcPtr itemNotification = nullptr;
};
inline constexpr DataBrowserPropertyID kAxisEntryListProperty = 'ValS';
// The wheel over the list of axis entries: with the list focused and the mouse over it the
// list scrolls by the delta and the answer is true (nothing else is to happen); false
// otherwise. The window's port is the current port.
bool ScrollTheFocusedAxisEntryList(WindowRef window, ControlRef list, int delta);
int CreateAxisEntryList(WindowRef window, const AxisEntryListSpec& spec, ControlRef* list);

// The row (from 0) a click on an axis entry list chose. A click beside the rows chooses none
// (-1) and selects the kept row (from 0; -1 for none) again, so the shown entry stays chosen.
int TheEntryListRowHit(ControlRef list, int keptRow);

// The axis's six colours as the colour buttons show them: axis, major, minor, title, label
// and shadow.
void TakeTheAxisColours(AxisPropertyItem* axis, RGBColor* colours);

// The range fields (maximum 12, minimum 13, step 14) of an axis of system dates, in the date
// form given, or of times of day.
void FillTheSystemDateRangeItems(DialogRef dialog, AxisPropertyItem* axis, int dateForm);
void FillTheTimeRangeItems(DialogRef dialog, AxisPropertyItem* axis);
