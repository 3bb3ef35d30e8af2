// The contour attribute dialog: set-up from the two records, the panes and their buttons,
// the line-type buttons, and the results read back from the controls.
#include "dialogs/contour/CountorAttributeDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/LineTypePopUp.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/port/ViewingTransforms.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// These are item numbers in the dialog's own item list, so each must agree with the dialog's
// definition; a renumbered item has to be changed here and in the literal item lists further down.
constexpr short kContourOK = 1, kContourAnchor = 138, kContourTransparency = 136;
constexpr short kContourFirstLevel = 46, kContourInterval = 61;
constexpr short kContourMajorThickness = 93, kContourMinorThickness = 116;
constexpr short kContourMajorFormat = 102, kContourMinorFormat = 125;
constexpr short kContourMajorDecimals = 110, kContourMinorDecimals = 133, kContourMinorCount = 139;
constexpr short kContourMinorLinesBox = 31, kContourLabelMajorBox = 90, kContourLabelMinorBox = 113;
constexpr int kContourPaneStride = 78, kContourAnimationStep = 24, kContourGriddedHeightChange = 376;
// These bound the entry numbers put into the pop-ups. Eleven decimals entries stand for 0 to 10
// decimals, because entry n shows n - 1.
constexpr int kContourDecimalsEntries = 11, kContourMinorCountEntries = 10, kContourFormatEntries = 3;

// The pane buttons 77 to 82 and the viewer icons they carry.
constexpr int16_t kContourPaneButtons[6] = {77, 78, 79, 80, 81, 82};
// Matched by position with the buttons above, so button 77 carries icon 48 and button 80 carries
// icon 63.
constexpr int kContourPaneIcons[6] = {48, 49, 51, 63, 52, 53};

// One line-and-label group of the contour record: its thickness, line type, font, size
// and style controls.
struct ContourGroupItems {
    // Item numbers of the controls, not the values they show; the values live in the style of the
    // same index in the contour record.
    short thickness, lineType, font, size, style;
};
// Row g belongs to contour.styles[g], both when the controls are filled and when they are read.
// The lineType column (5, 20, 35, 50) is repeated in LineTypeOfButton and in the button lists of
// SetUp, HandleClick and LineTypeControlHit, so a change here must be made there too.
constexpr ContourGroupItems kContourGroups[4] = {
    {4, 5, 7, 8, 9}, {19, 20, 22, 23, 24}, {34, 35, 37, 38, 39}, {49, 50, 52, 53, 54}};

// The surfaces' thickness and interval pop-ups (A the triangulated, B the gridded one).
constexpr short kSurfaceThicknessA = 64, kSurfaceThicknessB = 71, kSurfaceIntervalA = 68, kSurfaceIntervalB = 75;

// The check boxes and the record bytes they show, major lines first.
struct ContourBox {
    short item;
    // A pointer to member, so that one loop can show or store any of the bytes without naming it.
    uint8_t ManualContourAttributesForMatrix::*byte;
};
// SetUp, ApplyItemHit and the reading of the results all walk this table, so a row added here is
// shown, toggled and stored without further code.
constexpr ContourBox kContourBoxes[9] = {
    {107, &ManualContourAttributesForMatrix::majorLeadingZero},
    {109, &ManualContourAttributesForMatrix::majorOmitUnitMantissa},
    {108, &ManualContourAttributesForMatrix::majorNoGrouping},
    {130, &ManualContourAttributesForMatrix::minorLeadingZero},
    {132, &ManualContourAttributesForMatrix::minorOmitUnitMantissa},
    {131, &ManualContourAttributesForMatrix::minorNoGrouping},
    {kContourLabelMajorBox, &ManualContourAttributesForMatrix::labelMajorLines},
    {kContourMinorLinesBox, &ManualContourAttributesForMatrix::minorLines},
    {kContourLabelMinorBox, &ManualContourAttributesForMatrix::labelMinorLines}};

// Pane items, the reference item first.
std::vector<uint8_t> ContourItemRange(int from, int to)
{
    // Both ends are included: 3 to 15 gives 13 items. The numbers are kept in a byte, so an item
    // above 255 would not fit.
    std::vector<uint8_t> items;
    for (int i = from; i <= to; ++i) items.push_back(static_cast<uint8_t>(i));
    return items;
}

// The position in the returned list is the pane number that PaneOfChartType answers and that the
// pane buttons and height changes are matched with, so the order of the six lists must not change
// on its own.
std::vector<std::vector<uint8_t>> ContourPaneItems()
{
    // Item 18 goes in first as the reference item, and the loop over 16 to 32 then leaves it out
    // so that it is not listed twice.
    std::vector<uint8_t> gridded = {18};
    for (int i = 16; i <= 32; ++i)
        if (i != 18) gridded.push_back(static_cast<uint8_t>(i));
    // These four numbers lie in the gaps between the other panes' ranges (33 to 45, 48 to 60, 63
    // to 69), which is why this pane cannot be written as one range.
    for (int i : {46, 47, 61, 62}) gridded.push_back(static_cast<uint8_t>(i));
    for (int i = 90; i <= 134; ++i) gridded.push_back(static_cast<uint8_t>(i));
    for (int i : {139, 140}) gridded.push_back(static_cast<uint8_t>(i));
    return {ContourItemRange(3, 15), gridded,           ContourItemRange(33, 45),
            ContourItemRange(48, 60), ContourItemRange(63, 69), ContourItemRange(70, 76)};
}

// A pop-up item within the menu's entries.
int16_t ContourEntryWithin(int item, int entries) { return static_cast<int16_t>(std::clamp(item, 1, entries)); }

// A typed level: a finite number the text reads as, or the undefined value.
double ContourLevelFromText(const std::string& text)
{
    // Infinities and NaN become the undefined value too, so the caller needs only one comparison
    // to reject a bad level.
    const double v = strtoreal(text.c_str());
    return std::isfinite(v) && v != UNDEFINED_VALUE ? v : UNDEFINED_VALUE;
}

} // namespace

// The dialog works on its own copies of both records, and the caller's are not written until the
// results are asked for. A null record is replaced by the defaults. If the dialog could not be
// made, the constructor stops after the copies are filled, and no control is touched.
CountorAttributeDialog::CountorAttributeDialog(BaseWindow* parent, char* title, ContourAttributes* attributes,
                                               ManualContourAttributesForMatrix* manualLevels, long chartType)
    : AttributeDialogBase(kContourAttributeDialogID, parent, nullptr, kChartInstanceMode)
{
    if (manualLevels) manual = *manualLevels;
    else InitManualContourAttributesForMatrix(&manual);
    if (attributes) contour = *attributes;
    else InitContourAttributes(&contour);
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    if (title) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, title);
    SetTransparencySlider(kContourTransparency);
    SetUp(chartType);
}

CountorAttributeDialog::~CountorAttributeDialog() = default;

// The window may exist and still not be usable: SetUp raises setUpStopped when a line-type button
// is missing, and that counts as a failed creation as well.
int CountorAttributeDialog::WasWindowCreationSuccessful()
{
    return !setUpStopped && AttributeDialogBase::WasWindowCreationSuccessful();
}

// Answers an index into ContourPaneItems. A structural contour gives 3, the pane of items 48 to
// 60; a chart type not named here gets pane 0, items 3 to 15.
int CountorAttributeDialog::PaneOfChartType(long chartType)
{
    switch (chartType) {
    case bxContourMapID:
    case bxContourMapID_Thematic: return 1;
    case bxContourTernaryID: return 2;
    case bxStructuralContourID: return 3;
    case bxContour3DIDXY: return 4;
    case bxContour3DID: return 5;
    default: return 0;
    }
}

void CountorAttributeDialog::SetUp(long chartType)
{
    // The height changes are matched with the panes by position, so only pane 1, the gridded one,
    // has a change of its own.
    SetUpPanes({std::begin(kContourPaneButtons), std::end(kContourPaneButtons)}, ContourPaneItems(),
               {0, kContourGriddedHeightChange, 0, 0, 0, 0}, kContourAnchor, 0, {1, 2}, kContourAnimationStep,
               kContourPaneStride);
    Rect port{}, ok{};
    GetWindowPortBounds(platformWindow, &port);
    UDialogUtils::GetItemRect(dialogRecord, kContourOK, &ok);
    // The width stays, while the height is cut to end 10 pixels below the OK button: a button
    // whose bottom is at 300 gives a window 310 high.
    SizeWindow(platformWindow, port.right - port.left, ok.bottom + 10, true);

    // The colour buttons in their order: the contour record's ten colours, then the major
    // and minor lines' line and label colours.
    const short colourItems[10] = {6, 10, 21, 25, 36, 40, 51, 55, 65, 72};
    // The buttons are given the addresses of colours inside the dialog's own records. The reading
    // of the results takes no colour from a control; it hands over what these fields hold.
    for (int i = 0; i < 10; ++i) AddColourButton({colourItems[i], &contour.colours[i], nullptr});
    AddColourButton({95, &manual.majorLineColour, nullptr});
    AddColourButton({99, &manual.majorLabelColour, nullptr});
    AddColourButton({118, &manual.minorLineColour, nullptr});
    AddColourButton({122, &manual.minorLabelColour, nullptr});
    // A missing colour button is only logged and the set-up goes on, unlike a missing line-type
    // button below.
    for (short item : {6, 10, 21, 25, 36, 40, 51, 55, 65, 72, 95, 99, 118, 122})
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, item)) SendCharMessage("Contour colour button");
    PaintColourButtons();

    // Without every line-type button the dialog is not usable: it reports that it failed.
    for (short item : {5, 20, 35, 50, 94, 117}) {
        ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        if (!button) {
            // Stopping here skips everything after it: the pop-ups, check boxes and level fields
            // stay unfilled and no pane is opened.
            SendCharMessage("Contour line-type button");
            setUpStopped = true;
            return;
        }
        // The pointer is turned into the base class's before it is stored because
        // LineTypeControlHit reads it back as that type. Storing the derived pointer as it is
        // could give a wrong address there if the base does not lie at the object's start.
        SetControlReference(button, reinterpret_cast<SRefCon>(static_cast<AttributeDialogBase*>(this)));
        // The pointer may be followed unchecked, since each of the six items in this list has a
        // case in LineTypeOfButton.
        if (UDialogUtils::ChangePictBevelButtonLineTypePict(button, *LineTypeOfButton(item), 0) != noErr)
            SendCharMessage("Contour line-type picture");
    }

    auto select = [&](short item, int entry) {
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, item, static_cast<int16_t>(entry));
    };
    for (int g = 0; g < 4; ++g) {
        const ContourGroupItems& items = kContourGroups[g];
        const LineAndLabelStyle& style = contour.styles[g];
        select(items.thickness, ThicknessPopupItem(style.penWidth));
        ShowTextPopups({items.font, items.size, items.style}, style.fontName, style.pointSize, style.fontStyle);
    }
    select(kSurfaceThicknessA, ThicknessPopupItem(contour.surfaceThicknessA));
    select(kSurfaceThicknessB, ThicknessPopupItem(contour.surfaceThicknessB));
    select(kSurfaceIntervalA, GetMenuValuefromContourInterval(contour.surfaceIntervalA));
    select(kSurfaceIntervalB, GetMenuValuefromContourInterval(contour.surfaceIntervalB));

    select(kContourMajorThickness, ThicknessPopupItem(manual.majorStyle.penWidth));
    select(kContourMinorThickness, ThicknessPopupItem(manual.minorStyle.penWidth));
    ShowTextPopups({96, 97, 98}, manual.majorStyle.fontName, manual.majorStyle.pointSize, manual.majorStyle.fontStyle);
    ShowTextPopups({119, 120, 121}, manual.minorStyle.fontName, manual.minorStyle.pointSize,
                   manual.minorStyle.fontStyle);
    // The count is the entry number itself, so it is not shifted; a count outside 1 to 10 is shown
    // as the nearest end.
    select(kContourMinorCount, ContourEntryWithin(manual.minorCount, kContourMinorCountEntries));
    select(kContourMajorFormat, ContourEntryWithin(manual.majorNumberFormat + 1, kContourFormatEntries));
    select(kContourMinorFormat, ContourEntryWithin(manual.minorNumberFormat + 1, kContourFormatEntries));
    // Formats and decimals are stored from 0 but menu entries start at 1, so 2 decimals select
    // entry 3. A stored 12 would ask for entry 13, is held at 11, and comes back as 10 when the
    // results are read.
    select(kContourMajorDecimals, ContourEntryWithin(manual.majorDecimals + 1, kContourDecimalsEntries));
    select(kContourMinorDecimals, ContourEntryWithin(manual.minorDecimals + 1, kContourDecimalsEntries));
    for (const ContourBox& box : kContourBoxes)
        UDialogUtils::SetItemValue(dialogRecord, box.item, static_cast<int16_t>(manual.*box.byte ? 1 : 0));
    for (auto [item, value] : {std::pair<short, double>{kContourFirstLevel, manual.firstLevel},
                               {kContourInterval, manual.interval}}) {
        char text[64] = "";
        // An undefined level is shown as an empty field, which ReadTheManualLevels in turn takes
        // as no level given.
        if (value != UNDEFINED_VALUE) realtostr(text, sizeof text, value);
        SetFieldText(item, text);
    }

    for (int k = 0; k < 6; ++k) PutViewerIconOnPaneButton(dialogRecord, kContourPaneButtons[k], kContourPaneIcons[k]);
    // The buttons get their places before the first pane is opened.
    ArrangeThePaneButtons();
    // The pane of the chart slides open as a pane button would open it.
    SwitchToPane(PaneOfChartType(chartType));
}

void CountorAttributeDialog::ArrangeThePaneButtons()
{
    // With these three hidden and parked outside the window, the user can press only 77 to 79;
    // panes 3 to 5 are opened from the chart type.
    for (short item : {80, 81, 82}) {
        UDialogUtils::ShowDialogItem(dialogRecord, item, false);
        UDialogUtils::MoveControlAbsolute(dialogRecord, item, -5000, -5000);
    }
    for (short item : {86, 87, 88}) {
        UDialogUtils::ShowDialogItem(dialogRecord, item, false);
        UDialogUtils::MoveControlAbsolute(dialogRecord, item, -5500, -5500);
    }
    Rect port{}, middle{};
    GetWindowPortBounds(platformWindow, &port);
    UDialogUtils::GetItemRect(dialogRecord, 78, &middle);
    // Button 78 is centred in the window, and 77 and 79 are centred in the spaces on either side
    // of it. In a port 400 wide with a button 40 wide, c is 200, h is 20 and a is 180, so the left
    // edges are 70, 180 and 290 and the centres 90, 200 and 310.
    const int c = port.left + (port.right - port.left) / 2;
    const int h = (middle.right - middle.left) / 2;
    const int a = c - h;
    const int top = middle.top;
    UDialogUtils::MoveControlAbsolute(dialogRecord, 77, static_cast<int16_t>(a / 2 - h), static_cast<int16_t>(top));
    UDialogUtils::MoveControlAbsolute(dialogRecord, 78, static_cast<int16_t>(a), static_cast<int16_t>(top));
    UDialogUtils::MoveControlAbsolute(dialogRecord, 79, static_cast<int16_t>((port.right - a / 2) - h),
                                      static_cast<int16_t>(top));
    // Each caption is centred under the same centre as its button, except the third, which is set
    // 5 pixels further left: 305 in the example above.
    const std::pair<short, int> captions[3] = {{83, a / 2}, {84, c}, {85, port.right - a / 2 - 5}};
    for (auto [item, centre] : captions) {
        Rect r{};
        UDialogUtils::GetItemRect(dialogRecord, item, &r);
        // Only the horizontal place changes; each caption keeps its own top.
        UDialogUtils::MoveControlAbsolute(dialogRecord, item, static_cast<int16_t>(centre - (r.right - r.left) / 2),
                                          r.top);
    }
    // The labels of the X-Y and ternary contours are not drawn by those charts.
    for (int item = 7; item <= 12; ++item) UDialogUtils::ShowDialogItem(dialogRecord, static_cast<int16_t>(item), false);
    // The font, size and style pop-ups in the two hidden ranges (7 to 9 and 37 to 39) have been
    // filled all the same, and ReadTheGroups still reads them, so the stored label settings pass
    // through them.
    for (int item = 37; item <= 42; ++item) UDialogUtils::ShowDialogItem(dialogRecord, static_cast<int16_t>(item), false);
}

// The pointer leads into the dialog's working records, so writing through it changes the result
// directly. Null means that the item is not a line-type button, and ApplyItemHit uses it as that
// test.
int* CountorAttributeDialog::LineTypeOfButton(short item)
{
    switch (item) {
    case 5: return &contour.styles[0].lineType;
    case 20: return &contour.styles[1].lineType;
    case 35: return &contour.styles[2].lineType;
    case 50: return &contour.styles[3].lineType;
    case 94: return &manual.majorStyle.lineType;
    case 117: return &manual.minorStyle.lineType;
    default: return nullptr;
    }
}

// ---- clicks and item hits --------------------------------------------------------------------------

void CountorAttributeDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    const short buttons[6] = {5, 20, 35, 50, 94, 117};
    for (short item : buttons) {
        // One missing button ends the click here, before the base class has seen it.
        ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        if (!c) {
            SendCharMessage("Basedialog err AsColorSelPal 2");
            return;
        }
        SetControlReference(c, reinterpret_cast<SRefCon>(static_cast<AttributeDialogBase*>(this)));
        // The action is attached only for the length of this click, so that the menu opens while
        // the button is still held down.
        SetControlAction(c, LineTypeControlHit);
    }
    lineTypeActionCounter = 0;
    // Tells ApplyItemHit, if it runs within this click, to leave the counter alone; it is set back
    // to 0 here once the click is over.
    inLineTypeClick = 1;
    AttributeDialogBase::HandleClick(event);
    inLineTypeClick = 0;
    lineTypeActionCounter = 0;
    // The base class's handling may have ended the dialog, so the record is tested again before
    // any control is looked up.
    if (!dialogRecord) return;
    for (short item : buttons)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) SetControlAction(c, nullptr);
}

// A control action has no object of its own, so the dialog is found through the reference stored
// on the control. The cast goes to the base class first, as it was stored, and the dynamic cast
// then turns away any other kind of dialog.
void CountorAttributeDialog::LineTypeControlHit(ControlRef control, short)
{
    if (!control) return;
    auto* base = reinterpret_cast<AttributeDialogBase*>(GetControlReference(control));
    auto* dialog = dynamic_cast<CountorAttributeDialog*>(base);
    if (!dialog || !dialog->dialogRecord) return;
    // Only the first call of a press opens the menu.
    if (++dialog->lineTypeActionCounter != 1) return;
    // The action is given only the control, so its item number is found by comparing it with the
    // six buttons.
    for (short item : {5, 20, 35, 50, 94, 117})
        if (UDialogUtils::GetItemControlHandle(dialog->dialogRecord, item) == control) {
            dialog->ChooseTheLineType(item);
            return;
        }
}

// Reached from the live action during a press or from ApplyItemHit when no action ran; the press
// counter kept by those two sees that one press opens the menu once.
void CountorAttributeDialog::ChooseTheLineType(short item)
{
    int* type = LineTypeOfButton(item);
    ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, item);
    if (!type) return;
    if (!button) {
        SendCharMessage("LineObje d ctDialog err Ltyp 2");
        return;
    }
    ++lineMenuOpenings;
    const int chosen = ChooseLineTypeFromMenu(button, windowPort, *type);
    // An answer outside the menu's entries leaves the line type as it was, and the button is then
    // redrawn with the old type.
    if (chosen >= 1 && chosen <= kLineTypeMenuEntries) *type = chosen;
    PortScope portScope(windowPort);
    if (UDialogUtils::ChangePictBevelButtonLineTypePict(button, *type, 1) != noErr)
        SendCharMessage("Change pict b sds evel err 2");
}

// Answers the item when the hit is taken here and 0 when it is not. Pop-ups need no work at this
// point, since their choices are read only when the results are collected.
int CountorAttributeDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    for (const ContourBox& box : kContourBoxes)
        if (box.item == item) {
            // Only the control changes; the record's byte follows when the results are read.
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            return item;
        }
    // Typing a level is taken up at the next other hit; pane changes are the dialog's own.
    if (item == kContourFirstLevel || item == kContourInterval) return 0;
    // Testing the first and last button is enough only because the six numbers run without a gap.
    if (item >= kContourPaneButtons[0] && item <= kContourPaneButtons[5]) return 0;
    if (LineTypeOfButton(item)) {
        // A press that ran no live action (the button was hit without tracking) opens the
        // menu here, still once per press.
        if (lineTypeActionCounter == 0) {
            // Raised before the menu opens, so that an action call arriving meanwhile counts as
            // the second and is ignored.
            lineTypeActionCounter = 1;
            ChooseTheLineType(item);
        }
        // Outside HandleClick nothing else resets the counter, and without this the next such hit
        // would find it at 1 and open no menu. Inside it the count must stand until the click is
        // over.
        if (!inLineTypeClick) lineTypeActionCounter = 0;
    }
    return item;
}

// ---- the results ----------------------------------------------------------------------------------

void CountorAttributeDialog::ReadTheGroups()
{
    auto popUp = [&](short item) { return UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item); };
    for (int g = 0; g < 4; ++g) {
        const ContourGroupItems& items = kContourGroups[g];
        LineAndLabelStyle& style = contour.styles[g];
        // The line type is absent from this loop because ChooseTheLineType has already written it
        // into the same style.
        ReadTextPopups({items.font, items.size, items.style}, style.fontName, sizeof style.fontName, &style.pointSize,
                       &style.fontStyle);
        style.penWidth = ThicknessFromPopupItem(popUp(items.thickness));
    }
    contour.surfaceThicknessA = ThicknessFromPopupItem(popUp(kSurfaceThicknessA));
    contour.surfaceThicknessB = ThicknessFromPopupItem(popUp(kSurfaceThicknessB));
    contour.surfaceIntervalA = GetContourIntervalFromMenuValue(popUp(kSurfaceIntervalA));
    contour.surfaceIntervalB = GetContourIntervalFromMenuValue(popUp(kSurfaceIntervalB));
}

// Levels count only when both texts read as finite numbers and the interval is above 0: a
// zero, negative or unreadable interval would leave the charts without usable levels.
void CountorAttributeDialog::ReadTheManualLevels()
{
    const std::string first = FieldText(kContourFirstLevel), step = FieldText(kContourInterval);
    // Both values are cleared before any test, so each early return leaves no levels at all, never
    // one without the other. "10" and "2.5" give levels from 10 by 2.5 with levelsSet 1; "10" and
    // "0" leave both undefined and levelsSet 0.
    manual.firstLevel = manual.interval = UNDEFINED_VALUE;
    manual.levelsSet = 0;
    if (first.empty() || step.empty()) return;
    const double level = ContourLevelFromText(first), interval = ContourLevelFromText(step);
    if (level == UNDEFINED_VALUE || interval == UNDEFINED_VALUE || !(interval > 0)) return;
    manual.firstLevel = level;
    manual.interval = interval;
    manual.levelsSet = 1;
}

// Reads the controls into the working records and copies those out. Either pointer may be null
// when that record is not wanted. Without a dialog the caller's records are left untouched, so it
// has to be called while the dialog still exists.
void CountorAttributeDialog::FillInMyContourAttInstanceYouStupidDialog(ContourAttributes* attributes,
                                                                       ManualContourAttributesForMatrix* manualLevels)
{
    if (!dialogRecord) return;
    ReadTheGroups();
    // The whole record is copied, which also carries the colours and the line types that were
    // never read from a control here.
    if (attributes) *attributes = contour;

    ReadTheManualLevels();
    auto popUp = [&](short item) { return UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item); };
    manual.majorStyle.penWidth = ThicknessFromPopupItem(popUp(kContourMajorThickness));
    manual.minorStyle.penWidth = ThicknessFromPopupItem(popUp(kContourMinorThickness));
    ReadTextPopups({96, 97, 98}, manual.majorStyle.fontName, sizeof manual.majorStyle.fontName,
                   &manual.majorStyle.pointSize, &manual.majorStyle.fontStyle);
    ReadTextPopups({119, 120, 121}, manual.minorStyle.fontName, sizeof manual.minorStyle.fontName,
                   &manual.minorStyle.pointSize, &manual.minorStyle.fontStyle);
    for (const ContourBox& box : kContourBoxes)
        manual.*box.byte = UDialogUtils::GetItemValue(dialogRecord, box.item) ? 1 : 0;
    // Undoes the shift made in SetUp: entry 3 gives 2. A pop-up that answers 0 would give -1, and
    // the maximum holds that at 0.
    manual.majorNumberFormat = static_cast<uint8_t>(std::max(0, popUp(kContourMajorFormat) - 1));
    manual.minorNumberFormat = static_cast<uint8_t>(std::max(0, popUp(kContourMinorFormat) - 1));
    manual.majorDecimals = static_cast<int16_t>(std::max(0, popUp(kContourMajorDecimals) - 1));
    manual.minorDecimals = static_cast<int16_t>(std::max(0, popUp(kContourMinorDecimals) - 1));
    // Taken as it is, since SetUp selected this entry without a shift.
    manual.minorCount = popUp(kContourMinorCount);
    if (manualLevels) *manualLevels = manual;
}
