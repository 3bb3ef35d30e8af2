// The template dialogs and the utility window.
#include "app/templates/TemplateWindows.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/PagePort.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

namespace {

// Builds the template dialogs and a utility window with two scroll bars on top of the base window
// classes. The dialog constructors stop early if the window was not created, and otherwise share
// one preparation step. In the resizable sheet, choosing an option hides items 1 and 2 and starts
// a height animation; clicks and keys are dropped until it ends, and the closing step shows the
// items again. The utility window derives its scroll bar places from the current port size, so
// they must be worked out again after a resize.
enum : short { kHeaderWellItem = 3 };
// The sheet grows and shrinks by this much per step.
constexpr long kResizeStep = 10;

// The fallback serves both when there is no application object and when it has no colour under
// this index, so drawing also works without the application's resources.
RGBColor DefaultColour(int index, RGBColor fallback)
{
    if (TheGlobalApplicationClass)
        if (const RGBColor* c = TheApplicationDrawingResources()->GetDefaultColor(index)) return *c;
    return fallback;
}

// What every template dialog does once its window exists: the title, the movable-modal
// type and item 1 as the default item.
void PrepareTheTemplateDialog(BaseDialog* dialog, char* title)
{
    const PortScope port(dialog->GetBaseWindowPort());
    dialog->SetWindowTitle(title ? title : "");
    dialog->SetWindowType(kWindowTypeMovableModal);
    const DialogKindScope kind(dialog->GetWindowPtr());
    SetDialogDefaultItem(dialog->GetfDialogPtr(), 1);
}

// Returns null for a missing dialog or item, so callers can test and use the control in one `if`.
ControlRef ItemControl(DialogRef dialog, short item)
{
    ControlRef control = nullptr;
    if (!dialog || GetDialogItemAsControl(dialog, item, &control) != noErr) return nullptr;
    return control;
}

// The platform hands over only the control; the sheet is recovered from the reference its
// constructor stored there.
void HeaderWellDrawProc(ControlRef control, ControlPartCode)
{
    auto* sheet = reinterpret_cast<SheetTemplate*>(GetControlReference(control));
    if (sheet) sheet->DrawHeaderWell(control);
}

} // namespace

// ---- the movable-modal dialog

MovableDialogTemplate::MovableDialogTemplate(BaseWindow* parent, char* title)
    : BaseDialog(kMovableDialogTemplateID, parent)
{
    if (!WasWindowCreationSuccessful()) return;
    PrepareTheTemplateDialog(this, title);
}

MovableDialogTemplate::~MovableDialogTemplate() = default;

// ---- the sheet with a header well

SheetTemplate::SheetTemplate(BaseWindow* parent, char* title) : BaseDialog(kSheetTemplateID, parent)
{
    if (!WasWindowCreationSuccessful()) return;
    MakeDialogAWindowModalSheet();
    PrepareTheTemplateDialog(this, title);
    // If the dialog has no control at item 3, the sheet simply goes without a well.
    if (ControlRef well = ItemControl(dialogRecord, kHeaderWellItem)) {
        // Set before the drawing procedure is installed, so that the first draw already finds its
        // sheet.
        SetControlReference(well, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP draw = HeaderWellDrawProc;
        SetControlData(well, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof draw, &draw);
    }
}

SheetTemplate::~SheetTemplate() = default;

void SheetTemplate::DrawHeaderWell(ControlRef well)
{
    if (!well || !windowPort) return;
    const PortScope port(windowPort);
    Rect bounds;
    GetControlBounds(well, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, true);
    // The white area stays inside the well's frame, 1 pixel at top and bottom and 2 at the sides:
    // a well of {20, 10, 40, 110} leaves {21, 12, 39, 108}.
    Rect inside = {bounds.top + 1, bounds.left + 2, bounds.bottom - 1, bounds.right - 2};
    const RGBColor white = DefaultColour(1, RGBColor{65535, 65535, 65535});
    const RGBColor black = DefaultColour(0, RGBColor{0, 0, 0});
    RGBForeColor(&white);
    PaintRect(&inside);
    RGBForeColor(&black);
    // Creation fails if the title is not valid UTF-8; the well then stays white and empty.
    CFStringRef text = CFStringCreateWithCString(nullptr, GetPointerToWindowTitle(), kCFStringEncodingUTF8);
    if (text) {
        // Moved only after the white has been painted, so the text drops by 2 pixels while the
        // background stays in place.
        OffsetRect(&inside, 0, 2);
        DrawThemeTextBox(text, kThemeViewsFont, kThemeStateActive, false, &inside, teCenter, nullptr);
        CFRelease(text);
    }
}

// ---- the sheet that resizes itself

const long TestResizableSheetDialog::kOptionHeights[5] = {380, 460, 480, 340, 400};

TestResizableSheetDialog::TestResizableSheetDialog(BaseWindow* parent, char* title)
    : BaseDialog(kTestResizableSheetDialogID, parent)
{
    if (!WasWindowCreationSuccessful()) return;
    MakeDialogAWindowModalSheet();
    if (parent) {
        // Asked as the dialogs built on this one do; the template has no use for them.
        long objects = 0, variables = 0;
        parent->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    }
    PrepareTheTemplateDialog(this, title);
    // Marks the first option without starting an animation, so the sheet opens at the height it
    // was created with.
    SelectOption(0);
}

TestResizableSheetDialog::~TestResizableSheetDialog() = default;

// Sets the five buttons so that one at most is on. A button without a control is skipped, but the
// option is remembered all the same.
void TestResizableSheetDialog::SelectOption(int option)
{
    selectedOption = option;
    for (int i = 0; i < 5; ++i)
        if (ControlRef button = ItemControl(dialogRecord, optionItems[i])) SetControlValue(button, i == option ? 1 : 0);
}

void TestResizableSheetDialog::HandleItemHit(short item)
{
    for (int i = 0; i < 5; ++i) {
        if (item != optionItems[i]) continue;
        SelectOption(i);
        // Items 1 and 2 vanish for the length of the animation; PostYAnimationActions brings them
        // back.
        HideDialogItem(dialogRecord, 1);
        HideDialogItem(dialogRecord, 2);
        // The height belongs to the option's index: option 2 leads to 480, which is ten steps of
        // 10 from 380.
        StartYResizeAnimation(kOptionHeights[i], kResizeStep);
        break;
    }
    // The base class sees the hit in either case, including one on an option button.
    BaseDialog::HandleItemHit(item);
}

void TestResizableSheetDialog::PostYAnimationActions()
{
    if (!dialogRecord) return;
    ShowDialogItem(dialogRecord, 1);
    ShowDialogItem(dialogRecord, 2);
}

void TestResizableSheetDialog::HandleClick(EventRecord& event)
{
    // Dropping clicks keeps a second option from starting another animation while the first still
    // runs.
    if (IsWindowBeingAnimated()) return;
    BaseDialog::HandleClick(event);
}

void TestResizableSheetDialog::HandleKeyDown(EventRecord& event)
{
    // Keys are taken and dropped while the sheet moves.
    if (IsWindowBeingAnimated()) return;
    BaseDialog::HandleKeyDown(event);
}

// ---- the utility window

UtilityWindow::UtilityWindow(short windowResource) : BaseWindow(windowResource)
{
    MakeTheScrollBars();
}

UtilityWindow::UtilityWindow() : BaseWindow(kUtilityWindowID)
{
    MakeTheScrollBars();
}

UtilityWindow::~UtilityWindow()
{
    // The bars are disposed of here because the base destructor runs afterwards, and they belong
    // to its window.
    if (verticalBar) DisposeControl(verticalBar);
    if (horizontalBar) DisposeControl(horizontalBar);
    verticalBar = horizontalBar = nullptr;
}

void UtilityWindow::MakeTheScrollBars()
{
    if (!WasWindowCreationSuccessful()) return;
    Rect vertical, horizontal;
    CalcVertScrollBarRect(vertical);
    CalcHorizScrollBarRect(horizontal);
    // The bar starts at 0 in a range of 0 to 100. On failure the pointer is null, and the other
    // methods test for that, so the window can live with one bar or none.
    if (CreateScrollBarControl(platformWindow, &vertical, 0, 0, 100, 0, false, nullptr, &verticalBar) != noErr)
        verticalBar = nullptr;
    if (CreateScrollBarControl(platformWindow, &horizontal, 0, 0, 100, 0, false, nullptr, &horizontalBar) != noErr)
        horizontalBar = nullptr;
    for (ControlRef bar : {verticalBar, horizontalBar})
        if (bar) ShowControl(bar);
}

void UtilityWindow::CalcVertScrollBarRect(Rect& rect)
{
    Rect port = {0, 0, 0, 0};
    if (platformWindow) GetWindowPortBounds(platformWindow, &port);
    // The bar reaches 1 pixel past the top and right edges and ends short of the corner. A port
    // 200 wide and 100 high gives {-1, 190, 91, 201}.
    rect = {-1, port.right - 10, port.bottom - 9, port.right + 1};
}

void UtilityWindow::CalcHorizScrollBarRect(Rect& rect)
{
    Rect port = {0, 0, 0, 0};
    if (platformWindow) GetWindowPortBounds(platformWindow, &port);
    // The same layout turned on its side: for a port of 200 by 100 this is {90, -1, 101, 191}.
    rect = {port.bottom - 10, -1, port.bottom + 1, port.right - 9};
}

void UtilityWindow::InvalidateScrollBars()
{
    if (!platformWindow) return;
    Rect vertical, horizontal;
    CalcVertScrollBarRect(vertical);
    CalcHorizScrollBarRect(horizontal);
    InvalWindowRect(platformWindow, &vertical);
    InvalWindowRect(platformWindow, &horizontal);
}

void UtilityWindow::Resize(short width, short height)
{
    if (!platformWindow) return;
    {
        const PortScope port(windowPort);
        // These are the old places, worked out before the size changes; afterwards they could no
        // longer be derived from the port, and the old bars would stay on screen.
        Rect vertical, horizontal;
        CalcVertScrollBarRect(vertical);
        CalcHorizScrollBarRect(horizontal);
        InvalidateScrollBars();
        EraseRect(&vertical);
        EraseRect(&horizontal);
    }
    BaseWindow::Resize(width, height);
    InvalidateScrollBars();
    // Worked out afresh, since the port now has its new size; the controls are then moved to
    // match.
    Rect vertical, horizontal;
    CalcVertScrollBarRect(vertical);
    CalcHorizScrollBarRect(horizontal);
    if (verticalBar) SetControlBounds(verticalBar, &vertical);
    if (horizontalBar) SetControlBounds(horizontalBar, &horizontal);
}

void UtilityWindow::Draw()
{
    if (!platformWindow) return;
    const PortScope port(windowPort);
    RgnHandle visible = NewRgn();
    if (!visible) return;
    Rect bounds;
    GetWindowPortBounds(platformWindow, &bounds);
    // The region covers the whole port, so both bars are redrawn, not just a damaged part.
    RectRgn(visible, &bounds);
    UpdateControls(platformWindow, visible);
    DisposeRgn(visible);
}

void UtilityWindow::Activate(EventRecord&)
{
    windowIsActive = 1;
    InitializeTheGraphPort();
    for (ControlRef bar : {verticalBar, horizontalBar})
        if (bar) ::ActivateControl(bar);
}

void UtilityWindow::Deactivate(EventRecord&)
{
    for (ControlRef bar : {verticalBar, horizontalBar})
        if (bar) ::DeactivateControl(bar);
    windowIsActive = 0;
}

void UtilityWindow::ScrollBarAction(ControlRef bar, ControlPartCode part)
{
    if (!bar) return;
    const SInt32 value = GetControl32BitValue(bar);
    SInt32 delta = 0;
    switch (part) {
    case kControlUpButtonPart: delta = -1; break;
    case kControlDownButtonPart: delta = 1; break;
    case kControlPageUpPart: delta = -10; break;
    case kControlPageDownPart: delta = 10; break;
    default: return;
    }
    // A bar already at the end it is being pushed towards is left alone: at 0, the up arrow
    // changes nothing.
    if (delta < 0 && value <= GetControl32BitMinimum(bar)) return;
    if (delta > 0 && value >= GetControl32BitMaximum(bar)) return;
    SetControl32BitValue(bar, value + delta);
}

void UtilityWindow::HandleClick(EventRecord& event)
{
    if (!platformWindow) return;
    // GlobalToLocal converts for the current port, so this window's port must be set before the
    // click is translated.
    const PortScope port(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    ControlRef control = nullptr;
    const ControlPartCode part = FindControl(local, platformWindow, &control);
    if (!control) return;
    // The range test relies on the arrow and page parts having consecutive codes. These parts
    // repeat through ScrollBarAction while the button is held; the thumb is tracked without an
    // action, which would ignore its part code anyway.
    if (part >= kControlUpButtonPart && part <= kControlPageDownPart)
        TrackControl(control, local, ScrollBarAction);
    else if (part == kControlIndicatorPart)
        TrackControl(control, local, nullptr);
}
