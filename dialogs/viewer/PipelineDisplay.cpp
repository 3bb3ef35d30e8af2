// The pipeline drawing: sources and users alternate in rows 25 pixels apart down a pipe in
// the pane's middle, sources to its right, users to its left, each with a connector, an
// arrowhead, an icon and a label. Everything is drawn with whole pixels from the pane's
// inner area and the scroll bar's value.
#include "dialogs/viewer/PipelineDisplay.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr short kPipelineDialogID = 800;
constexpr short kPipelineOK = 1, kPipelineChoice = 2, kPipelineScroll = 3, kPipelinePane = 4, kPipelineChoiceMenu = 8001;
// Sources step by 50 and so do users, and the 25 that offsets users between sources is written out
// in PipelineHeight, UserRowY and Draw. A change to the step needs all three changed with it, or
// connectors, scroll range and reported row positions drift apart.
constexpr int kRowStep = 50, kTopGap = 60;
constexpr RGBColor kWhite{65535, 65535, 65535}, kBlack{0, 0, 0}, kRed{65535, 0, 0}, kGrey{36863, 36863, 36863};
constexpr int kPipeWorksheetIcon = 71, kPipeDatabaseIcon = 72, kPipeViewerIcon = 73, kPipeManipulatorIcon = 74;

// The longer side decides. Three sources and two users give max(150, 125) = 150, and three of each
// give max(150, 175) = 175, as the last user sits 25 below the last source. An empty pipeline
// still measures 25, while a null one measures 0. The counts include null entries that Draw gives
// no row, so the pipe can run past the last row.
int PipelineHeight(BXPipeline* pipeline)
{
    if (!pipeline) return 0;
    return std::max(kRowStep * pipeline->GetNumberOfSourceObjects(), kRowStep * pipeline->GetNumberOfUserObjects() + 25);
}

void Line(int h1, int v1, int h2, int v2)
{
    MoveTo(static_cast<int16_t>(h1), static_cast<int16_t>(v1));
    LineTo(static_cast<int16_t>(h2), static_cast<int16_t>(v2));
}

// Between OpenPoly and ClosePoly the pen calls are recorded instead of drawn, so the outline must
// return to its first corner before it is painted. The polygon is allocated anew on each call and
// has to be killed here.
void FilledTriangle(int h1, int v1, int h2, int v2, int h3, int v3)
{
    PolyHandle poly = OpenPoly();
    if (!poly) return;
    MoveTo(static_cast<int16_t>(h1), static_cast<int16_t>(v1));
    LineTo(static_cast<int16_t>(h2), static_cast<int16_t>(v2));
    LineTo(static_cast<int16_t>(h3), static_cast<int16_t>(v3));
    LineTo(static_cast<int16_t>(h1), static_cast<int16_t>(v1));
    ClosePoly();
    PaintPoly(poly);
    KillPoly(poly);
}

void Dot(int h, int v)
{
    const Rect dot{static_cast<int16_t>(v - 3), static_cast<int16_t>(h - 3), static_cast<int16_t>(v + 3),
                   static_cast<int16_t>(h + 3)};
    PaintOval(&dot);
}

// Rect stores top, left, bottom, right, whereas this takes left, top, right, bottom. Swapping one
// form for the other compiles without complaint and transposes the box.
Rect MakeRect(int left, int top, int right, int bottom)
{
    return Rect{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                static_cast<int16_t>(right)};
}

void PlotApplicationIcon(const Rect& box, int iconRef)
{
    if (OpaqueIconRef* icon = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetIconRef(iconRef) : nullptr)
        PlotIconRef(&box, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon);
}

void PlotColourIcon(const Rect& box, int number)
{
    if (CIcon** icon = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetApplicationOtherIconHandle(number) : nullptr)
        PlotCIcon(&box, icon);
}

// The label in a text box; false when there is no text to draw.
bool DrawLabel(CFStringRef text, const Rect& box, int16_t just)
{
    // Takes over the caller's reference and releases it after drawing, so pass only a string
    // obtained from a Create or Copy call and don't use it afterwards. The false answer for null
    // is what sends callers on to DrawPlainText.
    if (!text) return false;
    DrawThemeTextBox(text, kThemeViewsFont, kThemeStateActive, true, &box, just, nullptr);
    CFRelease(text);
    return true;
}

// The title comes back as a reference the caller must release, which DrawLabel does. A missing
// window or a failed copy gives null, and DrawLabel accepts that.
CFStringRef WindowTitleText(BaseWindow* window)
{
    CFStringRef title = nullptr;
    if (window && window->GetWindowPtr() && CopyWindowTitleAsCFString(window->GetWindowPtr(), &title) == noErr)
        return title;
    return nullptr;
}

// Here v is the text's baseline, not the top of a box. With endingThere the start moves left by
// the measured width, so the text ends at h. At most 255 bytes are drawn.
void DrawPlainText(const char* text, int h, int v, bool endingThere)
{
    if (!text || !*text) return;
    const int16_t length = static_cast<int16_t>(std::min<size_t>(std::strlen(text), 255));
    const int width = endingThere ? TextWidth(text, 0, length) : 0;
    MoveTo(static_cast<int16_t>(h - width), static_cast<int16_t>(v));
    DrawText(text, 0, length);
}

}  // namespace

PipelineDisplay::PipelineDisplay(BaseWindow* parent, const char* title) : BaseDialog(kPipelineDialogID, parent)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (BXVirtualDataBase* view = parent ? parent->GetVirtualDataBase() : nullptr) {
        // Borrowed from the view, so the destructor leaves it alone; allUsers is built for this
        // dialog and is deleted there.
        ownPipeline = view->GetPipeline();
        if (!ownPipeline) SendCharMessage("Pip not there");
        else if (TheGlobalApplicationClass)
            allUsers = TheApplicationCommands()->BuildPipelineWithAllUsersFromRegListOnly(ownPipeline);
    } else {
        SendCharMessage("Parent does not have a parent");
    }
    if (title) SetWindowTitle(title);
    // The choice of pipeline gets a menu of its own, freed with the dialog.
    if (ControlRef choice = UDialogUtils::GetItemControlHandle(dialogRecord, kPipelineChoice)) {
        choiceMenu = GetMenu(kPipelineChoiceMenu);
        if (choiceMenu) {
            SetControlPopupMenuHandle(choice, choiceMenu);
            // The range and value must be set before ApplyTheScrollRule runs below, because that
            // asks ShownPipeline, which reads this control. Value 1 makes the dialog open on the
            // pipeline with all users.
            SetControl32BitMinimum(choice, 1);
            SetControl32BitMaximum(choice, CountMenuItems(choiceMenu));
            SetControl32BitValue(choice, 1);
        }
    }
    SetWindowType(100);
    // The window carries the dialog kind only while the Dialog Manager sets the default item, then
    // returns to the base kind it has for the rest of its life. Activate, Deactivate and Update
    // switch it again for the length of their base calls.
    SetWindowKind(platformWindow, kDialogWindowKind);
    ApplyTheScrollRule(false);
    SetDialogDefaultItem(dialogRecord, kPipelineOK);
    SetWindowKind(platformWindow, kBaseWindowKind);
}

PipelineDisplay::~PipelineDisplay()
{
    delete allUsers;
    // The pop-up must not point at its menu once the menu is gone.
    if (ControlRef choice = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kPipelineChoice) : nullptr)
        SetControlPopupMenuHandle(choice, nullptr);
    if (choiceMenu) DisposeMenu(choiceMenu);
}

// Any value but 2 selects allUsers. Either pipeline may be null, so callers have to cope with a
// null answer.
BXPipeline* PipelineDisplay::ShownPipeline()
{
    if (!dialogRecord) return nullptr;
    return UDialogUtils::GetItemValue(dialogRecord, kPipelineChoice) == 2 ? ownPipeline : allUsers;
}

// The inset by 1 keeps the drawing inside the pane's frame. With an inner top of 41, three sources
// and two users, the end is 41 + 60 + 150 = 251. A null pipeline ends at the first row's position,
// which SourceRowY relies on when it wants only the pane.
int PipelineDisplay::PipeEndInLocalCoordinates(BXPipeline* pipeline, Rect* pane)
{
    Rect bounds{};
    if (dialogRecord) UDialogUtils::GetItemRect(dialogRecord, kPipelinePane, &bounds);
    InsetRect(&bounds, 1, 1);
    if (pane) *pane = bounds;
    return bounds.top + kTopGap + PipelineHeight(pipeline);
}

int PipelineDisplay::ScrollOffset()
{
    return dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, kPipelineScroll) : 0;
}

// k counts drawn rows, not pipeline entries, since null entries take no row. With an inner top of
// 41 and a scroll of 30, row 2 lies at 41 + 60 - 30 + 100 = 171, and the user row of the same
// number at 196.
int PipelineDisplay::SourceRowY(long k)
{
    Rect pane{};
    PipeEndInLocalCoordinates(nullptr, &pane);
    return pane.top + kTopGap - ScrollOffset() + static_cast<int>(kRowStep * k);
}

int PipelineDisplay::UserRowY(long k) { return SourceRowY(k) + 25; }

void PipelineDisplay::ApplyTheScrollRule(bool redraw)
{
    ControlRef bar = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kPipelineScroll) : nullptr;
    if (!bar) return;
    Rect pane{};
    const int end = PipeEndInLocalCoordinates(ShownPipeline(), &pane);
    // Going back to 0 first keeps the value in range when a shorter pipeline lowers the maximum.
    // If the drawing ends at 251 and the pane at 201, the maximum becomes 50, so full scroll
    // brings the end exactly to the pane's bottom. A drawing that fits switches the bar off at 0.
    SetControl32BitValue(bar, 0);
    if (end < pane.bottom) {
        DeactivateControl(bar);
    } else {
        SetControl32BitMaximum(bar, end - pane.bottom);
        ActivateControl(bar);
    }
    if (redraw) Draw1Control(bar);
}

void PipelineDisplay::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    if (item == kPipelineChoice) {
        PortScope portScope(windowPort);
        ApplyTheScrollRule(true);
        Draw();
    }
    // The choice of pipeline is reported as well, after the redraw. The report comes last because
    // the parent may close the dialog on OK, so nothing here should touch members after it.
    if (parentWindow) ReportItemHitToParent(this, parentWindow, item);
}

void PipelineDisplay::HandleKeyDown(EventRecord& event)
{
    // A dialog's Escape hits item 2, which here is the choice of pipeline, not a Cancel.
    const char key = static_cast<char>(event.message & charCodeMask);
    // Command-period is the Mac's other cancel key. Both keys are turned into a hit on OK and
    // never reach the base class.
    const bool cancel = key == 27 || ((event.modifiers & cmdKey) && key == '.');
    if (cancel && dialogRecord) {
        HandleItemHit(1);
        return;
    }
    BaseDialog::HandleKeyDown(event);
}

// The Control Manager calls this repeatedly while the button is held on a part of the bar. Each
// call on an arrow moves by one pixel within 0 and the maximum; other parts leave the value as it
// is. Drawing every time makes the pipeline follow the scroll bar during tracking.
void PipelineDisplay::ScrollingFeedbackProc(ControlRef bar, ControlPartCode part)
{
    auto* d = bar ? reinterpret_cast<PipelineDisplay*>(GetControlReference(bar)) : nullptr;
    if (!d) return;
    const int32_t value = GetControl32BitValue(bar);
    if (part == kControlUpButtonPart && value > 0) SetControl32BitValue(bar, value - 1);
    else if (part == kControlDownButtonPart && value < GetControl32BitMaximum(bar)) SetControl32BitValue(bar, value + 1);
    d->Draw();
}

void PipelineDisplay::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kPipelineScroll)) {
        // The action procedure is static and finds its dialog only through this reference, so both
        // must be in place before the event is passed on and tracking starts.
        SetControlReference(bar, reinterpret_cast<SRefCon>(this));
        SetControlAction(bar, ScrollingFeedbackProc);
    }
    PassTheEventToTheDialogManager(event);
    if (dialogRecord) Draw();
}

void PipelineDisplay::Activate(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    {
        DialogKindScope kind(platformWindow);
        BaseDialog::Activate(event);
    }
    Draw();
}

void PipelineDisplay::Deactivate(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    {
        DialogKindScope kind(platformWindow);
        BaseDialog::Deactivate(event);
    }
    Draw();
}

void PipelineDisplay::Update(EventRecord& event)
{
    if (IsUpdateOrDrawBlocked() || !dialogRecord) return;
    PortScope portScope(windowPort);
    DialogKindScope kind(platformWindow);
    BaseDialog::Update(event);
    Draw();
}

// Repaints the whole pane from the current choice and scroll value, keeping no drawing state
// between calls. The theme state and the clip are saved first and put back at the end, so later
// drawing in the window isn't cut to the pane.
void PipelineDisplay::Draw()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    ThemeDrawingState saved = nullptr;
    GetThemeDrawingState(&saved);
    RgnHandle clip = NewRgn();
    if (clip) GetClip(clip);

    CFStringRef sample = CFStringCreateWithCString(nullptr, "Ag", kCFStringEncodingUTF8);
    Point size{};
    int16_t baseline = 0;
    if (sample) {
        GetThemeTextDimensions(sample, kThemeViewsFont, kThemeStateActive, false, &size, &baseline);
        CFRelease(sample);
    }
    // Turns the theme font's box into a baseline offset: a height of 15 with a baseline of -3
    // gives 12. A label box starting at y - 11 - 12 then has its first baseline at y - 11, the
    // same line DrawPlainText uses.
    const int ascent = size.v + baseline;   // the baseline is given below the box's bottom, negative

    Rect outer{};
    UDialogUtils::GetItemRect(dialogRecord, kPipelinePane, &outer);
    PenNormal();
    RGBForeColor(&kBlack);
    FrameRect(&outer);
    Rect inner{};
    BXPipeline* pipeline = ShownPipeline();
    PipeEndInLocalCoordinates(pipeline, &inner);
    // The frame is drawn before this because it lies outside the inner area. From here on, rows
    // scrolled partly or wholly out of view can't spill over the frame or the other items.
    ClipRect(&inner);
    RGBForeColor(&kWhite);
    PaintRect(&inner);
    RGBForeColor(&kBlack);

    const int cx = inner.left + (inner.right - inner.left) / 2;
    const int y0 = inner.top + kTopGap - ScrollOffset();
    const int height = PipelineHeight(pipeline);
    PenSize(2, 2);
    Line(cx - 1, y0 - 20, cx - 1, y0 + height - 20);
    PenSize(1, 1);

    ApplicationCommands* app = TheApplicationCommands();
    if (pipeline) {
        long row = 0;
        for (long i = 0; i < pipeline->GetNumberOfSourceObjects(); ++i) {
            BaseWindow* source = pipeline->GetSourceObject(i);
            const int y = y0 + kRowStep * static_cast<int>(row);
            Line(cx, y, cx + 10, y);
            FilledTriangle(cx + 12, y, cx + 6, y + 7, cx + 6, y - 5);
            if (!source) continue;   // a source that is gone takes no row
            PlotApplicationIcon(MakeRect(cx + 14, y - 32, cx + 46, y), source->GetWindowType() == 2 ? kPipeWorksheetIcon
                                                                                                  : kPipeDatabaseIcon);
            // Three names are tried in turn: the file name, the window's title, then the title as
            // plain bytes. Each string made on the way is released by DrawLabel.
            CFStringRef label = source->CreateCFStringFileNameIfPossible();
            if (!label) label = WindowTitleText(source);
            if (!DrawLabel(label, MakeRect(cx + 48, y - 11 - ascent, inner.right - 4, y + 31 - ascent), teFlushLeft))
                DrawPlainText(source->GetPointerToWindowTitle(), cx + 48, y - 11, false);
            Dot(cx, y);
            ++row;
        }
        row = 0;
        for (long i = 0; i < pipeline->GetNumberOfUserObjects(); ++i) {
            BaseWindow* user = pipeline->GetUser(i);
            if (!user) continue;
            const int y = y0 + 25 + kRowStep * static_cast<int>(row);
            // Red covers only the line, arrowhead and dot; black is restored before the icon and
            // label.
            if (user == parentWindow) RGBForeColor(&kRed);
            Line(cx, y, cx - 12, y);
            FilledTriangle(cx - 13, y, cx - 6, y + 7, cx - 6, y - 6);
            Dot(cx, y);
            RGBForeColor(&kBlack);
            const Rect icon = MakeRect(cx - 46, y - 32, cx - 14, y);
            const Rect box = MakeRect(inner.left + 8, y - 11 - ascent, cx - 48, y + 31 - ascent);
            // The recorded user may have been closed since, so the pointer is only compared until
            // this check confirms it. Calls through user belong in this branch alone; the other
            // one uses just the name kept by the pipeline.
            if (app && app->IsThisUserStillAlive(user)) {
                switch (user->GetWindowType()) {
                case 1: PlotApplicationIcon(icon, kPipeViewerIcon); break;
                case 7: PlotApplicationIcon(icon, kPipeManipulatorIcon); break;
                case 9: PlotColourIcon(icon, 22); break;
                case 10: PlotColourIcon(icon, 24); break;
                default: break;
                }
                if (!DrawLabel(WindowTitleText(user), box, teFlushRight))
                    DrawPlainText(user->GetPointerToWindowTitle(), cx - 48, y - 11, true);
            } else {
                // A user no longer open is known only by the name the pipeline recorded.
                const char* recorded = pipeline->GetPointerToUserName(i);
                const std::string name = recorded && *recorded ? recorded : "Checked out";
                const std::pair<const char*, int> icons[] = {{"Viewer", 19}, {"Manipulator", 21}, {"Basic", 23},
                                                             {"Multivar", 25}};
                // rfind with position 0 tests for a prefix, so "Viewer 2" gets icon 19. "Checked
                // out" matches no word and is drawn without an icon.
                for (const auto& [word, number] : icons)
                    if (name.rfind(word, 0) == 0) {
                        PlotColourIcon(icon, number);
                        break;
                    }
                RGBForeColor(&kGrey);
                CFStringRef text = CFStringCreateWithCString(nullptr, name.c_str(), kCFStringEncodingMacRoman);
                if (!DrawLabel(text, box, teFlushRight)) {
                    // Reached when no string could be made from the name. The text is cut one
                    // character past the first closing bracket, and substr stops at the end by
                    // itself if the bracket comes last.
                    const size_t close = name.find(')');
                    DrawPlainText(name.substr(0, close == std::string::npos ? name.size() : close + 2).c_str(), cx - 48,
                                  y - 11, true);
                }
                RGBForeColor(&kBlack);
            }
            ++row;
        }
    }
    if (clip) {
        SetClip(clip);
        DisposeRgn(clip);
    }
    // The true argument also disposes of the saved state, so it must not be used again.
    if (saved) SetThemeDrawingState(saved, true);
}
