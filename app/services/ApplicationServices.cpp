// Services the application object offers every window: registering windows and their data
// views with the registry and the Windows menu, generated names, unique identifiers,
// shaded highlight colours and two small drawings, double clicks, rotation of the front
// document windows and palettes, the factory stratigraphic column, and the printer
// defaults read at start-up.
#include "app/services/ApplicationServices.h"

#include "app/application/ApplicationCommands.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/CoreText.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "model/view/DataView.h"
#include "platform/core/CFString.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "prefs/records/PreferenceRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

// ---- registration -------------------------------------------------------------------------------------

// The view of a source window holds exactly one worksheet or one database.
static bool IsAPrimaryView(BXVirtualDataBase* view)
{
    // One worksheet and no database passes, as does the reverse. None at all, or one of each, is
    // logged and refused, because the registry lists a source window by a single data item.
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    if (sheets + databases == 1) return true;
    SendCharMessage("mix attempted added as primary virtual database");
    return false;
}

// The registry calls below fetch the list through here, so a missing registry is logged in one
// place and the caller only has to test for null and give up.
BXPrimaryVirtualDataItemList* ApplicationCommands::TheRegistryForRegistration()
{
    if (!ThePrimaryList) SendCharMessage("Primlist null");
    return ThePrimaryList;
}

// Called before a window leaves the registry, so that mouse moves are not sent to a window that is
// going away. Any window other than the recorded one leaves the state untouched.
void ApplicationCommands::LetGoOfTheMouseMovedWindow(BaseWindow* window)
{
    if (window != TheMouseMovedWindow) return;
    // A recorded window and the application flag are meant to exclude each other. Finding both is
    // logged, and the reset below goes ahead anyway, leaving no window and the flag set.
    if (TheApplicationHandlesMouseMoves) SendCharMessage("mousemovebug");
    TheMouseMovedWindow = nullptr;
    TheApplicationHandlesMouseMoves = 1;
    // The last pointer position known, not a fresh one: this runs while a window is being
    // taken down, and serving the toolkit's events here would hand them to its half-gone
    // widgets. The next mouse move brings the region up to date.
    RelocateMouseMoveRegion(CurrentMouseState());
}

// Answers 0 without touching the registry when there is no registry, no view, or a view that is
// not a single worksheet or database. Otherwise the registry's own answer is passed on.
int ApplicationCommands::RegisterVirtualDataBase(BaseWindow* source, BXVirtualDataBase* view)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return 0;
    if (!view || !IsAPrimaryView(view)) return 0;
    return registry->AddAsRegistrant(source, view);
}

int ApplicationCommands::UnRegisterVirtualDataBase(BaseWindow* source, BXVirtualDataBase* view)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return 0;
    if (!view || !IsAPrimaryView(view)) return 0;
    // Comes after the checks, so a refused call leaves mouse handling as it was, and before the
    // removal, so the window is no longer the mouse target when the registry drops it.
    LetGoOfTheMouseMovedWindow(source);
    return registry->RemoveRegistrant(source, view);
}

// A user may show data from several sources, so its view is only checked for null and not for
// holding exactly one worksheet or database.
int ApplicationCommands::RegisterVirtualDataBaseUser(BaseWindow* user, BXVirtualDataBase* view)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return 0;
    if (!view) return 0;
    return registry->RegistrerUser(user, view);
}

// The view is only tested for null here; the registry finds the entry to remove by the user window
// alone.
int ApplicationCommands::UnRegisterVirtualDataBaseUser(BaseWindow* user, BXVirtualDataBase* view)
{
    if (!view) {
        SendCharMessage("TheDatabase null");
        return 0;
    }
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return 0;
    LetGoOfTheMouseMovedWindow(user);
    return registry->UnRegistrerUser(user);
}

int ApplicationCommands::AddWindowToWindowMenu(BaseWindow* window)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return 0;
    return registry->AddWindowToWindowMenu(window);
}

int ApplicationCommands::RemoveWindowFromWindowMenu(BaseWindow* window)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return 0;
    return registry->RemoveWindowFromWindowMenu(window);
}

void ApplicationCommands::BlockCollapseButtonOnAllUncollapsedMainWindows(int block)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return;
    registry->BlockCollapseButtonOnAllUncollapsedMainWindows(block);
}

// The two name arguments are ignored. The registry is told only which window changed.
void ApplicationCommands::SignalMainTypeWindowHasNewName(BaseWindow* window, char*, char*)
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return;
    registry->SignalMainTypeWindowHasNewName(window);
}

int ApplicationCommands::AreThereAnyDefinedPipeline()
{
    BXPrimaryVirtualDataItemList* registry = TheRegistryForRegistration();
    if (!registry) return 0;
    // Reduces the count of selected registrants to 1 or 0; a missing registry also answers 0.
    return registry->GetNumberOfSelectedRegistrants() > 0 ? 1 : 0;
}

void ApplicationCommands::KillTheWindowTitleForAUserWithOneSourceWithExistingFile()
{
    // CFRelease must not be given null, hence the test. Clearing the pointer afterwards lets this
    // be called again without releasing the string twice.
    if (TheWindowTitleForAUserWithOneSourceWithExistingFile) CFRelease(TheWindowTitleForAUserWithOneSourceWithExistingFile);
    TheWindowTitleForAUserWithOneSourceWithExistingFile = nullptr;
}

// ---- generated names and identifiers ----------------------------------------------------------------------

void ApplicationNamesAndClicks::GetNewSheetNameUseName(char* name)
{
    // This form has no size argument, so the caller's buffer must hold at least 256 bytes.
    GetNewSheetNameUseName(name, 256);
}

// The buffer holds the base name on entry and the finished name on return. With "Sheet", the first
// number drawn gives "Sheet.qws" and the second gives "Sheet2.qws". The counter moves on even when
// the buffer turns out too small.
void ApplicationNamesAndClicks::GetNewSheetNameUseName(char* name, size_t size)
{
    if (!name || size == 0) return;
    TheNewSheetCounter += 1;
    char suffix[32];
    if (TheNewSheetCounter > 1) std::snprintf(suffix, sizeof suffix, "%d.qws", static_cast<int>(TheNewSheetCounter));
    else std::snprintf(suffix, sizeof suffix, ".qws");
    // The suffix always fits: the given name gives way at a character boundary.
    const size_t suffixLength = std::strlen(suffix);
    // A buffer that cannot hold the suffix and its terminator gets an empty name rather than a cut
    // suffix: ".qws" needs at least 5 bytes.
    if (size <= suffixLength) {
        name[0] = 0;
        return;
    }
    // Ends the text inside the buffer before strlen runs over it, even if the caller filled it to
    // the last byte.
    name[size - 1] = 0;
    // With 12 bytes and ".qws", at most 12 - 1 - 4 = 7 bytes of the name are kept, and fewer if
    // the seventh byte falls inside a multi-byte character. The copy below takes one byte more
    // than the suffix, which is the terminator.
    const size_t keep = UTF8CutLength(name, std::min(std::strlen(name), size - 1 - suffixLength));
    std::memcpy(name + keep, suffix, suffixLength + 1);
}

void ApplicationNamesAndClicks::GetNewSheetNameIndexAsString(char* text)
{
    if (!text) return;
    // The counter is shared with the sheet names above, so numbers drawn here are skipped there
    // and the other way round.
    TheNewSheetCounter += 1;
    // The caller must provide 16 bytes. The longest int with its sign, the brackets and the
    // terminator need 14.
    std::snprintf(text, 16, "(%d)", static_cast<int>(TheNewSheetCounter));
}

// Builds the identifier from a high word that is raised on each call and a low word holding the
// clock in seconds. Two calls within the same second therefore still differ.
uint64_t ApplicationNamesAndClicks::Get_VERYLONGUNIQUEIDENTIFIER()
{
    unsigned long now = 0;
    GetDateTime(&now);
    const uint32_t ticks = TickCount();
    // Takes the tick count when it has passed the last high word, otherwise the last one plus 1.
    // With a last value of 5000 and ticks still at 5000, the result is 5001. The value is stored,
    // so the next call starts from it.
    TheLastUniqueIdentifierHighWord =
        ticks > TheLastUniqueIdentifierHighWord ? ticks : TheLastUniqueIdentifierHighWord + 1;
    return (static_cast<uint64_t>(TheLastUniqueIdentifierHighWord) << 32) | static_cast<uint32_t>(now);
}

// ---- colours and two drawings ---------------------------------------------------------------------------------

void ApplicationUserData::GetDarkenedSystemHighlightColor(RGBColor* colour)
{
    if (colour) *colour = DarkenedHighlightColour(TheSystemHighlightColor);
}

void ApplicationUserData::GetBrightenedSystemHighlightColor(RGBColor* colour)
{
    if (colour) *colour = BrightenedHighlightColour(TheSystemHighlightColor);
}

// The foreground colour is black afterwards, whatever it was before; a caller drawing in another
// colour has to set it again.
void ApplicationUserData::EraseRectWithWhite(Rect* rect)
{
    if (!rect) return;
    const RGBColor white = {65535, 65535, 65535};
    RGBForeColor(&white);
    PaintRect(rect);
    RGBForeColor(&TheBlackColor);
}

void ApplicationUserData::FramRectInProvidedState(Rect* rect, unsigned long state)
{
    if (!rect) return;
    // Any state other than 1 gets this light grey, about seven eighths of full white.
    const RGBColor grey = {57343, 57343, 57343};
    RGBForeColor(state == 1 ? &TheBlackColor : &grey);
    FrameRect(rect);
    RGBForeColor(&TheBlackColor);
}

// ---- double clicks ------------------------------------------------------------------------------------------------

static double ClickInterval(uint32_t down, uint32_t up)
{
    // The times are unsigned, so they are converted before subtracting. A press at 100 and a
    // release at 130 give 30, where an unsigned difference would wrap to over four thousand
    // million.
    return std::fabs(static_cast<double>(down) - static_cast<double>(up));
}

// Three tests must pass: the pointer stayed near the last release, the ignore period is over, and
// the time between press and release is below one and a half double-click times. At 32 ticks, the
// limit is 48, so 47 counts and 48 does not.
int ApplicationNamesAndClicks::IsItAdoubleClick()
{
    // A shift of 2 in either direction is still accepted; 3 is not.
    if (std::abs(ThePointOfTheLastMouseDown.v - ThePointOfTheLastMouseUp.v) > 2 ||
        std::abs(ThePointOfTheLastMouseDown.h - ThePointOfTheLastMouseUp.h) > 2)
        return 0;
    if (TickCount() < TheIgnoreDoubleClickUntil) return 0;
    return ClickInterval(TheTimeOfTheLastMouseDown, TheTimeOfTheLastMouseUp) < 1.5 * GetDblTime() ? 1 : 0;
}

// Only the time counts here; neither the distance moved nor the ignore period is looked at. At a
// double-click time of 32 ticks, anything below 80 passes.
int ApplicationNamesAndClicks::IsItALongdoubleClick()
{
    return ClickInterval(TheTimeOfTheLastMouseDown, TheTimeOfTheLastMouseUp) < 2.5 * GetDblTime() ? 1 : 0;
}

// Like the long form, but at 32 ticks the limit is 9.6, so 9 ticks pass and 10 do not.
int ApplicationNamesAndClicks::IsItAShortdoubleClick()
{
    return ClickInterval(TheTimeOfTheLastMouseDown, TheTimeOfTheLastMouseUp) < 0.3 * GetDblTime() ? 1 : 0;
}

void ApplicationNamesAndClicks::IgnoreDoubleClickForXSeconds(double seconds)
{
    // A second is 60 ticks: half a second asked for at tick 1000 gives 1030. Only IsItAdoubleClick
    // honours the resulting time.
    const double until = static_cast<double>(TickCount()) + seconds * 60.0;
    // Converting a double outside the range of the target is undefined, so both ends are clamped
    // first. Written as a negated comparison, the test also catches a value that is not a number.
    if (!(until > 0)) TheIgnoreDoubleClickUntil = 0;
    else if (until >= 4294967295.0) TheIgnoreDoubleClickUntil = 4294967295u;
    else TheIgnoreDoubleClickUntil = static_cast<uint32_t>(until);
}

// ---- rotation of the front document windows and palettes ------------------------------------------------

int ApplicationCommands::OutermostInnermostAndMid(WindowRef start, WindowClass windowClass, int palettes,
                                                      WindowRef* outermost, WindowRef* innermost, WindowRef* mid)
{
    *outermost = *innermost = *mid = nullptr;
    int kept = 0;
    // Walks from the front towards the back. With A, B, C, D in front-to-back order, outermost is
    // A, innermost is D and mid is B: the second window, not the one halfway.
    for (WindowRef window = start; window; window = GetNextWindowOfClass(window, windowClass, true)) {
        BaseWindow* object = nullptr;
        const bool qualifies = palettes ? GetTarnoPalletteBaseWindowObjectFromWindow(window, &object)
                                        : GetTarnoDocumentBaseWindowObjectFromWindow(window, &object);
        // The start window comes from the caller and not from the class search, so its class and
        // visibility have to be tested here as well.
        WindowClass own = 0;
        GetWindowClass(window, &own);
        if (!qualifies || own != windowClass || !IsWindowVisible(window)) continue;
        if (kept == 0) *outermost = window;
        if (kept == 1) *mid = window;
        *innermost = window;
        ++kept;
    }
    // With two windows the second is already the innermost, so mid is cleared. The rotation relies
    // on a null mid to tell two windows from three or more.
    if (kept < 3) *mid = nullptr;
    return kept > 0 ? 1 : 0;
}

int ApplicationCommands::GetOutermostAndInnerMostAndMidTarnoDocWindow(WindowRef start, WindowRef* outermost,
                                                                         WindowRef* innermost, WindowRef* mid)
{
    return OutermostInnermostAndMid(start, kDocumentWindowClass, 0, outermost, innermost, mid);
}

int ApplicationCommands::GetOutermostAndInnerMostAndMidTarnoPalletteWindow(WindowRef start, WindowRef* outermost,
                                                                              WindowRef* innermost, WindowRef* mid)
{
    return OutermostInnermostAndMid(start, kFloatingWindowClass, 1, outermost, innermost, mid);
}

// The three locals need no initial values, because the search sets them all to null before it
// starts. Null is returned when no window qualifies.
WindowRef ApplicationCommands::GetTheInnermostVisibleTarnoDocWindow(WindowRef start)
{
    WindowRef outermost, innermost, mid;
    return GetOutermostAndInnerMostAndMidTarnoDocWindow(start, &outermost, &innermost, &mid) ? innermost : nullptr;
}

// The windows of the rotation: visible documents from the front non-floating window, or
// visible palettes from the front one. 0 when there is nothing to rotate.
int ApplicationCommands::TheWindowsToRotate(int palettes, WindowRef* outermost, WindowRef* innermost, WindowRef* mid)
{
    // Window order must stay as it is while the application is in its modal state.
    if (IsGlobalModalWhatToDoStateActive()) return 0;
    const int found =
        palettes ? GetOutermostAndInnerMostAndMidTarnoPalletteWindow(GetFrontWindowOfClass(kFloatingWindowClass, true),
                                                                     outermost, innermost, mid)
                 : GetOutermostAndInnerMostAndMidTarnoDocWindow(FrontNonFloatingWindow(), outermost, innermost, mid);
    // A single window is both outermost and innermost, which counts as nothing to rotate.
    return found && *outermost != *innermost ? 1 : 0;
}

void ApplicationCommands::RotateWindowsForward(int palettes)
{
    WindowRef outermost, innermost, mid;
    if (!TheWindowsToRotate(palettes, &outermost, &innermost, &mid)) return;
    // With A, B, C the front window A is sent behind C, giving B, C, A, and B is then selected.
    // With only A and B, selecting B alone already gives B, A.
    if (mid) {
        // The front window goes to the back, the next comes to the front.
        SendBehind(outermost, innermost);
        SelectWindow(mid);
    } else {
        SelectWindow(innermost);
    }
}

// Brings the rearmost window to the front: A, B, C becomes C, A, B, which undoes one forward step.
// With two windows both directions do the same.
void ApplicationCommands::RotateWindowsBackward(int palettes)
{
    WindowRef outermost, innermost, mid;
    if (TheWindowsToRotate(palettes, &outermost, &innermost, &mid)) SelectWindow(innermost);
}

void ApplicationCommands::RotateMainDocumentWindowsForward() { RotateWindowsForward(0); }
void ApplicationCommands::RotateMainDocumentWindowsBackward() { RotateWindowsBackward(0); }
void ApplicationCommands::RotatePalletteWindowsForward() { RotateWindowsForward(1); }
void ApplicationCommands::RotatePalletteWindowsBackward() { RotateWindowsBackward(1); }

// ---- the factory stratigraphic column ---------------------------------------------------------------------------

StratigraphicDiagramColumnDescription* ApplicationEventLoop::CreateStratigraphicDiagramColumnDescription(int numeric,
                                                                                                          int type)
{
    // The braces zero every field first, so anything not set below is 0. The result is made with
    // new and passes to the caller; null means there was no memory.
    auto* column = new (std::nothrow) StratigraphicDiagramColumnDescription{};
    if (!column) return nullptr;
    column->kind = numeric ? 0 : 2;
    // This name stands unless the main menu reports a font whose Fonts menu item has a readable
    // text.
    char font[256] = "Helvetica";
    short family = 0;
    int item = 0, size = 0;
    BXFontStyle style;
    if (GetMainMenuFontCharacteristics(&family, &item, &style, &size)) {
        CFStringRef text = nullptr;
        if (MenuRef fonts = GetFontsMenuHandle();
            fonts && CopyMenuItemTextAsCFString(fonts, static_cast<MenuItemIndex>(item), &text) == noErr && text) {
            // Copies the text before releasing the string, since the UTF-8 characters belong to
            // it. The release is needed because the menu call hands over a string of its own.
            CopyTextWithinSize(font, sizeof font, PlatformCFStringUTF8(text));
            CFRelease(text);
        }
    }
    for (char* name : {column->titleFont, column->axisFont, column->textColumnFont})
        CopyTextWithinSize(name, 256, font);
    column->titleSize = 12;
    column->axisSize = 6;
    column->textSize = 10;
    column->titleStyle = 2;
    column->lineWidth = 255;
    column->frameWidth = 1;
    column->fillOn = 1;
    column->fillPattern = -1;
    // The whole word is assigned first and the marker is then switched on within it; in the
    // reverse order the assignment would wipe out the switch.
    column->markerWord = 10;   // size step 0
    SetStratColumnMarkerOn(0, &column->markerWord);
    column->displayFlags = 1;
    column->writtenFlag = 1;
    column->numberFormat = 1;
    column->scaleType = 2;
    column->columnWidth = 10;
    column->rmd = 0.5;
    column->barWidth = 2.5;
    // The undefined value marks the fixed scale limits and step as not given; a 0 left from the
    // initialisation would read as a real limit.
    column->fixedMinimum = column->fixedMaximum = column->fixedStep = UNDEFINED_VALUE;
    column->numeric = numeric ? 1 : 0;
    column->variableType = type;
    column->reserved = -1;
    column->dataIndex = -1;
    for (RGBColor* colour : {&column->titleColour, &column->axisColour, &column->textColour, &column->lineColour,
                             &column->frameColour, &column->fillColour, &column->markerColour})
        *colour = TheBlackColor;
    return column;
}

// ---- printer defaults -------------------------------------------------------------------------------------------

void ChooseOptimalPrinterResolution(const PMResolution* resolutions, int count, double* horizontal, double* vertical)
{
    // Used when the list is null or has no entries.
    PMResolution chosen = {300, 300};
    const PMResolution* best = nullptr;
    const PMResolution* finer = nullptr;
    double bestDistance = 0;
    for (int i = 0; resolutions && i < count; ++i) {
        const double distance = std::fabs(resolutions[i].hRes - 300.0);
        // The strict comparison keeps the earlier of two equally distant entries: with 200
        // followed by 400, both 100 away, 200 stays.
        if (!best || distance < bestDistance) {
            best = &resolutions[i];
            bestDistance = distance;
            // Remembers an entry above 72 at the moment it becomes the best, so it survives if a
            // coarse one replaces it. For 600 followed by 72, the distances are 300 and 228; 72
            // becomes the best, and the line after the loop then falls back on 600.
            if (best->hRes > 72) finer = best;
        }
    }
    if (best) chosen = (best->hRes <= 72.1 && finer) ? *finer : *best;
    if (horizontal) *horizontal = chosen.hRes;
    if (vertical) *vertical = chosen.vRes;
}

void ApplicationEventLoop::GetOptimalPrinterResolution(PMPrinter printer, double* horizontal, double* vertical)
{
    UInt32 count = 0;
    // No printer and a failed count are both treated as an empty list, which ends in 300 by 300.
    if (!printer || PMPrinterGetPrinterResolutionCount(printer, &count) != noErr) count = 0;
    std::vector<PMResolution> resolutions;
    // Printer resolutions are indexed from 1. An entry that cannot be read is left out, and the
    // rest still take part.
    for (UInt32 index = 1; index <= count; ++index) {
        PMResolution resolution;
        if (PMPrinterGetIndexedPrinterResolution(printer, index, &resolution) == noErr)
            resolutions.push_back(resolution);
    }
    ChooseOptimalPrinterResolution(resolutions.data(), static_cast<int>(resolutions.size()), horizontal, vertical);
}

void ApplicationCommands::GetCurrentDefaultPrinterSetup()
{
    // The defaults are stored before the printing system is asked, so a failure at any later step
    // leaves a complete setup: 2250 by 3000 dots at 300 per inch, or 7.5 by 10 inches.
    ThePrinterPage[0] = 0;
    ThePrinterPage[1] = 0;
    ThePrinterPage[2] = 2250;
    ThePrinterPage[3] = 3000;
    ThePrinterResolution = 300.0;
    ThePrinterValues[0] = 1;
    ThePrinterValues[1] = 1;
    ThePaperToPageRatio = 1.0;
    GrafPtr port = nullptr;
    // The current drawing port is noted here and set again at the end, so the caller finds it
    // unchanged whatever the printing calls do.
    GetPort(&port);
    PMPrintSession session = nullptr;
    if (PMCreateSession(&session) == noErr && session) {
        // These values remain in use when the session has no current printer.
        double horizontal = 300, vertical = 300;
        PMPrinter printer = nullptr;
        if (PMSessionGetCurrentPrinter(session, &printer) == noErr && printer)
            GetOptimalPrinterResolution(printer, &horizontal, &vertical);
        PMPageFormat format = nullptr;
        if (PMCreatePageFormat(&format) == noErr && format) {
            PMRect paper = {}, page = {};
            // All three calls must succeed before anything is stored, so the page, resolution and
            // ratio come from the same format or all stay at their defaults.
            if (PMSessionDefaultPageFormat(session, format) == noErr && PMGetUnadjustedPageRect(format, &paper) == noErr &&
                PMGetAdjustedPageRect(format, &page) == noErr) {
                // Page rectangles are in points, 72 to the inch: a right edge of 540 points at 300
                // dots per inch becomes 540 * 300 / 72 = 2250.
                ThePrinterPage[2] = static_cast<long>(page.right * horizontal / 72.0);
                ThePrinterPage[3] = static_cast<long>(page.bottom * horizontal / 72.0);
                ThePrinterResolution = horizontal;
                const double pageWidth = page.right - page.left;
                // Paper 612 points wide with a page of 540 gives about 1.13. An empty page width
                // falls back to 1 instead of dividing by zero.
                ThePaperToPageRatio = pageWidth != 0 ? (paper.right - paper.left) / pageWidth : 1.0;
            }
            // Format and session are each released in the block entered only when their creation
            // succeeded, the format before the session.
            PMRelease(format);
        }
        PMRelease(session);
    }
    SetPort(port);
}

void ApplicationCommands::GetMachineDefaultPrinterScreenMappings(long* left, long* top, long* right, long* bottom,
                                                                    double* printerResolution, double* screenResolution,
                                                                    int* first, int* second, double* ratio)
{
    int16_t horizontal = 72, vertical = 72;
    // Only the screen is asked anew; the printer figures are those stored in the members, such as
    // by GetCurrentDefaultPrinterSetup. Every output pointer may be null, and the value is then
    // skipped.
    ScreenRes(&horizontal, &vertical);
    if (left) *left = ThePrinterPage[0];
    if (top) *top = ThePrinterPage[1];
    if (right) *right = ThePrinterPage[2];
    if (bottom) *bottom = ThePrinterPage[3];
    if (printerResolution) *printerResolution = ThePrinterResolution;
    if (screenResolution) *screenResolution = horizontal;
    if (first) *first = ThePrinterValues[0];
    if (second) *second = ThePrinterValues[1];
    if (ratio) *ratio = ThePaperToPageRatio;
}
