// Small services of the application object that windows and chart drawers share: one line
// of text in a cell-sized box, the two scratch stores of per-variable graphic properties,
// the variable last chosen in the error-bar dialog, a creator change retried on idle, the
// prepared viewer title, the colour of the next text, and saving every window with a file.
#include "app/application/ApplicationCommands.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Quartz.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <string>

namespace {

// Copies the non-null arrays of one set in the given direction.
template <typename Set>
void CopyBackup(Set& set, bool take, unsigned char* a, unsigned char* b, RGBColor* c, RGBColor* d, RGBColor* e,
                unsigned short* f, unsigned char* g, short* h, char* i, unsigned char* j)
{
    // Taking the stored side by reference keeps its array type, so sizeof gives the whole array
    // and not the size of a pointer. The same size is read from or written to the caller's array,
    // which must therefore be at least as large as the stored one.
    auto copy = [take](auto* caller, auto& stored) {
        if (!caller) return;
        if (take)
            std::memcpy(stored, caller, sizeof stored);
        else
            std::memcpy(caller, stored, sizeof stored);
    };
    // The order of the pairs fixes which parameter belongs to which store. The types do not catch
    // every mix-up: a, b, g and j are all byte arrays, and c, d and e are all colours.
    copy(a, set.first);
    copy(b, set.second);
    copy(c, set.colours1);
    copy(d, set.colours2);
    copy(e, set.colours3);
    copy(f, set.words);
    copy(g, set.third);
    copy(h, set.shorts);
    copy(i, set.chars);
    copy(j, set.fourth);
}

} // namespace

// ---- text in a cell ------------------------------------------------------------------------------

void ApplicationUserData::SetExpectedNextTextColor(RGBColor* colour)
{
    if (!colour) return;
    // The colour is copied, so the caller's variable may go at once. A second call before any text
    // is drawn replaces the first colour.
    TheExpectedNextTextColor = *colour;
    TheExpectedNextTextColorSwitch = 1;
}

void ApplicationUserData::RenderCString(CGContextRef ctx, char* text, long left, long baseline, long width,
                                           long rightInset, int rightAligned, unsigned short themeFont)
{
    // A null text returns before the expected colour is consumed, so that colour still waits for
    // the next real text.
    if (!text) return;
    // The caller's text (often a stored variable or object name) stays as it is.
    std::string shown(text);
    RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
    // The removal works in place on the buffer and may leave the terminator earlier than before;
    // the string's own length has to follow it.
    shown.resize(std::strlen(shown.c_str()));
    const int16_t just = rightAligned ? teFlushRight : teFlushLeft;
    const bool coloured = TheExpectedNextTextColorSwitch != 0;
    // Cleared before anything can fail or return, so the colour never reaches a later text, even
    // when this one cannot be converted or there is no context to draw in.
    TheExpectedNextTextColorSwitch = 0;
    auto draw = [&](CFStringRef string, const Rect& box, int16_t justification) {
        if (!ctx) return;
        if (coloured) {
            // The saved state confines the fill colour to this one text. QuickDraw components run
            // from 0 to 65535 and Quartz ones from 0 to 1, so 65535 becomes 1.0.
            CGContextSaveGState(ctx);
            CGContextSetRGBFillColor(ctx, TheExpectedNextTextColor.red / 65535.0, TheExpectedNextTextColor.green / 65535.0,
                                     TheExpectedNextTextColor.blue / 65535.0, 1.0);
        }
        DrawThemeTextBox(string, themeFont, kThemeStateActive, false, &box, justification, ctx);
        if (coloured) CGContextRestoreGState(ctx);
    };
    CFStringRef string = CFStringCreateWithCString(nullptr, shown.c_str(), kCFStringEncodingUTF8);
    if (!string) {
        // Not UTF-8: the application's text encoding, then Mac Roman, unmeasured.
        string = CFStringCreateWithCString(nullptr, shown.c_str(), kCFStringEncodingMacRoman);
        if (!string) return;
        // A Rect is given as top, left, bottom, right. This fixed box is 16 pixels high: a
        // baseline of 20 gives top 9 and bottom 25.
        const Rect box = {(int16_t)(baseline - 11), (int16_t)left, (int16_t)(baseline + 5),
                          (int16_t)(left + width - rightInset - 2)};
        draw(string, box, just);
        CFRelease(string);
        return;
    }
    Point size = {0, 0};
    int16_t textBaseline = 0;
    long height = 18;
    const bool measured = GetThemeTextDimensions(string, themeFont, kThemeStateActive, false, &size, &textBaseline) == noErr;
    // A fifth is added to the measured height: 16 gives 19.2, cut to 19. If measuring fails, the
    // 18 set above stays.
    if (measured) height = (long)(size.v * 1.2);
    // The bottom is fixed 5 pixels under the baseline and the box grows upwards: baseline 50 with
    // height 19 gives 36 to 55. On the right the inset and 2 more pixels are kept free, so left 0,
    // width 200 and inset 0 end at 198.
    const Rect box = {(int16_t)(baseline + 5 - height), (int16_t)left, (int16_t)(baseline + 5),
                      (int16_t)(left + width - rightInset - 2)};
    const long boxWidth = box.right - box.left;
    // The test needs a real measurement; without one the size is still 0 and the text is drawn as
    // it is. A cell 120 wide with no inset leaves 118 for the text.
    if (measured && boxWidth < size.h) {
        // Too wide: shortened at its end, and then always left-aligned.
        CFMutableStringRef shortened = const_cast<CFMutableStringRef>(CFStringCreateCopy(nullptr, string));
        Boolean truncated = false;
        if (shortened && TruncateThemeText(shortened, themeFont, kThemeStateActive, (int16_t)boxWidth, truncEnd, &truncated) == noErr
            && truncated) {
            draw(shortened, box, teFlushLeft);
            CFRelease(shortened);
            CFRelease(string);
            return;
        }
        // Reached when nothing was truncated; the full text is then drawn below with the alignment
        // asked for. The check is needed because CFRelease does not accept null.
        if (shortened) CFRelease(shortened);
    }
    draw(string, box, just);
    CFRelease(string);
}

// ---- graphic-property backups --------------------------------------------------------------------

void ApplicationUserData::TakeBackupOfTheVariablesGraphicProperties(unsigned char* a, unsigned char* b, RGBColor* c,
                                                                       RGBColor* d, RGBColor* e, unsigned short* f,
                                                                       unsigned char* g, short* h, char* i,
                                                                       unsigned char* j)
{
    CopyBackup(TheGraphicPropertyBackups[0], true, a, b, c, d, e, f, g, h, i, j);
}

// Null arrays are skipped, so a caller can restore just some of the properties. An array that was
// never taken comes back with whatever the store holds. The result is 1 in every case and does not
// tell whether a backup was taken.
int ApplicationUserData::RestoreBackupOfTheVariablesGraphicProperties(unsigned char* a, unsigned char* b,
                                                                         RGBColor* c, RGBColor* d, RGBColor* e,
                                                                         unsigned short* f, unsigned char* g, short* h,
                                                                         char* i, unsigned char* j)
{
    CopyBackup(TheGraphicPropertyBackups[0], false, a, b, c, d, e, f, g, h, i, j);
    return 1;
}

// Works on the second set, which is independent of the first: two backups can be held at once, and
// each must be restored by the method of its own number.
void ApplicationUserData::TakeBackupOfTheVariablesGraphicProperties2(unsigned char* a, unsigned char* b,
                                                                        RGBColor* c, RGBColor* d, RGBColor* e,
                                                                        unsigned short* f, unsigned char* g, short* h,
                                                                        char* i, unsigned char* j)
{
    CopyBackup(TheGraphicPropertyBackups[1], true, a, b, c, d, e, f, g, h, i, j);
}

int ApplicationUserData::RestoreBackupOfTheVariablesGraphicProperties2(unsigned char* a, unsigned char* b,
                                                                          RGBColor* c, RGBColor* d, RGBColor* e,
                                                                          unsigned short* f, unsigned char* g, short* h,
                                                                          char* i, unsigned char* j)
{
    CopyBackup(TheGraphicPropertyBackups[1], false, a, b, c, d, e, f, g, h, i, j);
    return 1;
}

// ---- the last selected variable ------------------------------------------------------------------

void ApplicationUserData::SetNameOfLastSelectedGlobalVariable(char* name)
{
    // An empty name is ignored and does not clear the stored one, so the last real choice
    // survives.
    if (!name || !*name) return;
    const size_t length = std::strlen(name);
    // Longer names are refused whole, not cut, and the earlier name stays: 254 characters are
    // accepted, 255 are not. The copy below takes the terminator along.
    if (length > 254) return;
    std::memcpy(TheLastSelectedGlobalVariable, name, length + 1);
}

// ---- a creator change on idle --------------------------------------------------------------------

void ApplicationUserData::TryToChangeTheCreatorOfThisFileOnIdle(FSSpec* file, unsigned long creator, long attempts,
                                                                  long period)
{
    if (!file) return;
    // There is room for one request only. A new one replaces a pending one and starts again with
    // zero ticks and attempts.
    ThePendingCreatorChange = PendingCreatorChange{};
    ThePendingCreatorChange.file = *file;
    ThePendingCreatorChange.creator = (uint32_t)creator;
    ThePendingCreatorChange.attemptsAllowed = attempts;
    // The period is a divisor in the idle handler, so zero or a negative value becomes 1, which
    // means an attempt on each tick.
    ThePendingCreatorChange.period = period > 0 ? period : 1;
    ThePendingCreatorChange.active = 1;
}

// Called once per idle tick. The request ends at the first attempt that can read the file's info,
// or when the allowed attempts are used up.
void ApplicationUserData::RespondToPendingCreatorChange()
{
    PendingCreatorChange& p = ThePendingCreatorChange;
    if (!p.active) return;
    p.ticks += 1;
    // With period 5 the attempts fall on ticks 5, 10, 15 and so on; with 20 attempts allowed, the
    // last one is on tick 100.
    if (p.ticks % p.period != 0) return;
    p.attemptsMade += 1;
    FInfo info = {};
    const OSErr read = FSpGetFInfo(&p.file, &info);
    if (read == noErr) {
        // The info is read first and written back with only the creator changed, which keeps the
        // file's type and flags. A file that already has the creator is not written.
        if (info.fdCreator != p.creator) {
            info.fdCreator = p.creator;
            if (const OSErr set = FSpSetFInfo(&p.file, &info); set != noErr) SendCharMessage("@ creator not set", (long)set);
        }
        // A failed write is reported but not retried; only an unreadable file keeps the request
        // alive.
        p.active = 0;
        return;
    }
    SendCharMessage("@ creator change", (long)read);
    // Checked after the attempt, so even an allowance of zero gives one try.
    if (p.attemptsMade >= p.attemptsAllowed) p.active = 0;
}

// ---- the prepared title of a new viewer ----------------------------------------------------------

CFStringRef ApplicationCommands::GetTheWindowTitleForAUserWithOneSourceWithExistingFile()
{
    // The string is lent without a retain; a caller that wants to keep it beyond the next change
    // of title must retain it.
    return TheWindowTitleForAUserWithOneSourceWithExistingFile;
}

void ApplicationCommands::SetTheWindowTitleForAUserWithOneSourceWithExistingFile(CFStringRef title)
{
    // Retained before the old title is given up, so that passing the string already held cannot
    // free it in between. The caller keeps its own reference and still has to release it. Null
    // leaves no title set.
    if (title) CFRetain(title);
    KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    TheWindowTitleForAUserWithOneSourceWithExistingFile = title;
}

// ---- saving and the front window -----------------------------------------------------------------

WindowRef ApplicationUserData::GlobalAppFrontNonFloatingWindow()
{
    // A front window is returned untouched. Only the fallback to the registered windows changes
    // the window order, by selecting the one it found.
    if (WindowRef front = FrontNonFloatingWindow()) return front;
    WindowRef registered = ThePrimaryList ? ThePrimaryList->GetWindowPointerOfFirstAvailableRegistrantAssumeNonAtFront()
                                          : nullptr;
    if (registered) SelectWindow(registered);
    // Null when there is neither a front window nor a registrant, or no primary list yet; callers
    // must allow for it.
    return registered;
}
