#include "foundation/platform/StringToolbox.h"

#include "platform/files/Folders.h"

#include <fcntl.h>
#include <unistd.h>

OSErr Bx_FlushVol(const char*, short)
{
    // The per-user files live on the file system of the Preferences folder: flushing
    // that one file system, not every mounted one, keeps the call cheap.
    std::string folder = PlatformPreferencesFolderPath();
    if (folder.empty()) return ioErr;
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ioErr;
    int status = syncfs(fd);
    close(fd);
    return status == 0 ? noErr : ioErr;
}

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/TextEncodings.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

void ToPascal(const char* text, Str255 out)
{
    size_t n = text ? UTF8CutLength(text, 255) : 0;
    out[0] = (unsigned char)n;
    if (n) std::memcpy(out + 1, text, n);
}

// The whole text in one layout (the platform measures at most 32767 bytes at a time).
long MeasureBytes(const char* text, size_t length)
{
    if (!text || length == 0) return 0;
    size_t n = UTF8CutLength(std::string_view(text, length), 32767);
    return TextWidth(text, 0, (int16_t)n);
}

size_t PreviousCharacterStart(const char* text, size_t end)
{
    if (end == 0) return 0;
    size_t i = end - 1;
    while (i > 0 && ((unsigned char)text[i] & 0xC0) == 0x80) --i;
    return i;
}

// Shortens text (length bytes, buffer large enough for it) by whole characters ending in
// "..": the candidates are the original cut at a character boundary at least 3 bytes short
// of its end, then one character shorter each step. The first candidate that fits wins;
// when the candidate is 3 bytes or fewer and still too wide, the text becomes "..". A text
// of one byte is left as it is.
// Returns the width that fits, or the byte length the text had when it became "..".
// The widths of the candidates fall as they shorten, so the longest fitting candidate is
// found by halving and then confirmed against its longer neighbour.
long FitBytes(char* text, size_t length, long width, size_t* newLength)
{
    *newLength = length;
    long w = MeasureBytes(text, length);
    if (w <= width) return w;
    if (length < 2) {
        // The buffer holds no more than the text and its terminator: ".." would overrun it,
        // and it would be no narrower than the single character already there.
        return (long)length;
    }
    if (length <= 3) {
        std::memcpy(text, "..", 3);
        *newLength = 2;
        return (long)length;
    }
    // Candidate prefix ends, longest first.
    std::vector<size_t> ends;
    size_t end = UTF8CutLength(std::string_view(text, length), length - 3);
    for (;;) {
        ends.push_back(end);
        if (end + 2 <= 3) break;
        end = PreviousCharacterStart(text, end);
    }
    std::string original(text, length);
    auto widthOf = [&](size_t k) {
        std::string candidate = original.substr(0, ends[k]) + "..";
        return MeasureBytes(candidate.data(), candidate.size());
    };
    // The last candidate (prefix of at most one byte) is the "too wide at three bytes" case.
    size_t lo = 0, hi = ends.size() - 1;  // find the first k in [0, last) that fits
    size_t last = ends.size() - 1;
    size_t found = last;
    if (last > 0) {
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (widthOf(mid) <= width) hi = mid;
            else lo = mid + 1;
        }
        found = lo;
        while (found > 0 && widthOf(found - 1) <= width) --found;
    }
    if (found < last || widthOf(last) <= width) {
        size_t k = found < last ? found : last;
        std::memcpy(text, original.data(), ends[k]);
        std::memcpy(text + ends[k], "..", 3);
        *newLength = ends[k] + 2;
        return widthOf(k);
    }
    size_t had = ends[last] + 2;
    std::memcpy(text, "..", 3);
    *newLength = 2;
    return (long)had;
}

}  // namespace

void Bx_SetWTitle(WindowRef window, const char* title)
{
    Str255 p;
    ToPascal(title, p);
    SetWTitle(window, p);
}

void Bx_InsertMenuItem(MenuRef menu, const char* text, int16_t afterItem)
{
    Str255 p;
    ToPascal(text, p);
    InsertMenuItem(menu, p, afterItem);
}

void Bx_MacAppendMenu(MenuRef menu, const char* text)
{
    Str255 p;
    ToPascal(text, p);
    AppendMenu(menu, p);
}

void Bx_AppendMenuItemText(MenuRef menu, const char* text)
{
    Str255 p;
    ToPascal(text, p);
    AppendMenuItemText(menu, p);
}

OSStatus Bx_SetMenuItemTextWithCString(MenuRef menu, int16_t item, const char* text)
{
    if (!text) return paramErr;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, text, kCFStringEncodingUTF8);
    if (!s) return paramErr;
    OSStatus status = SetMenuItemTextWithCFString(menu, (MenuItemIndex)item, s);
    CFRelease(s);
    return status;
}

void Bx_DrawString(const char* text)
{
    Str255 p;
    ToPascal(text, p);
    DrawString(p);
}

int16_t Bx_StringWidth(const char* text)
{
    if (!text) return 0;
    Str255 p;
    ToPascal(text, p);
    return StringWidth(p);
}

OSStatus Bx_SetControlTitle(ControlRef control, const char* utf8)
{
    if (!utf8) return paramErr;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, utf8, kCFStringEncodingUTF8);
    if (!s) return paramErr;
    OSStatus status = SetControlTitleWithCFString(control, s);
    CFRelease(s);
    return status;
}

void Bx_DrawThemeTextBox(const char* utf8, const Rect* rect, const RGBColor* colour)
{
    if (!utf8 || !rect) return;
    CFStringRef s = Bx_CreateCFStringFromCString(nullptr, utf8, kCFStringEncodingUTF8);
    if (!s) return;
    if (colour) RGBForeColor(colour);
    DrawThemeTextBox(s, kThemeSmallSystemFont, kThemeStateActive, true, rect, teFlushDefault, nullptr);
    CFRelease(s);
}

void Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list, const Rect* rect, const RGBColor* colour)
{
    if (!list || !rect || list->Howmany() <= 0) return;
    // Joined without a length limit: a long list is drawn whole.
    std::string joined;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        if (i) joined += '\n';
        const char* t = list->GetPointerToTextAbsolutePos(i);
        if (t) joined += t;
    }
    Bx_DrawThemeTextBox(joined.c_str(), rect, colour);
}

int GetTheStringHeight()
{
    FontInfo info;
    GetFontInfo(&info);
    return info.ascent;
}

long GetTheStringWidth(const char* text)
{
    if (!text) return 0;
    return MeasureBytes(text, std::strlen(text));
}

long AdjustTextToMaxWidth(char* text, long width)
{
    if (!text) return 0;
    RemoveSubAndSupercriptEtcControlCharsFromString(text);
    size_t n;
    return FitBytes(text, std::strlen(text), width, &n);
}

void AdjustPStrToMaxWidth(unsigned char* pstr, long width)
{
    if (!pstr) return;
    char work[258];
    size_t length = pstr[0];
    std::memcpy(work, pstr + 1, length);
    work[length] = 0;
    size_t n;
    FitBytes(work, length, width, &n);
    pstr[0] = (unsigned char)n;
    std::memcpy(pstr + 1, work, n);
}

int DoesTheTextFitInThisRectInWS(char* text, const Rect* rect)
{
    if (!text || !rect) return 0;
    RemoveSubAndSupercriptEtcControlCharsFromString(text);
    return GetTheStringWidth(text) + 4 < (long)(rect->right - rect->left) ? 1 : 0;
}

// ---- BX_String

BX_String::BX_String(BX_String_Encoding e) : encoding(e)
{
    int32_t size = (e == BX_TwoByte) ? 128 : 64;
    buffer = new (std::nothrow) unsigned char[(size_t)size];
    if (buffer) {
        capacity = size;
        std::memset(buffer, 0, (size_t)size);
    }
}

BX_String::~BX_String() { delete[] buffer; }

int BX_String::Grow(int32_t by)
{
    unsigned char* bigger = new (std::nothrow) unsigned char[(size_t)(capacity + by)];
    if (!bigger) return 0;
    std::memset(bigger, 0, (size_t)(capacity + by));
    if (buffer) std::memcpy(bigger, buffer, (size_t)capacity);
    delete[] buffer;
    buffer = bigger;
    capacity += by;
    return 1;
}

int BX_String::AddGlyph(const unsigned char* glyph)
{
    if (!glyph) return 0;
    if (encoding == BX_TwoByte) {
        if (2 * length + 2 >= capacity - 1 && !Grow(128)) return 0;
        if (!buffer) return 0;
        if (glyph[0] == 0) {
            buffer[2 * length] = 0;
            buffer[2 * length + 1] = glyph[1];
        } else {
            buffer[2 * length] = glyph[1];
            buffer[2 * length + 1] = glyph[0];
        }
        ++length;
        return 1;
    }
    if (length + 1 >= capacity - 1 && !Grow(64)) return 0;
    if (!buffer) return 0;
    buffer[length++] = glyph[0];
    buffer[length] = 0;
    return 1;
}

int BX_String::IsThisCStringEqualCompareUppercase(const char* text)
{
    if (!text || !buffer) return 0;
    if (encoding != BX_TwoByte) return strcmpUpper((const char*)buffer, text) == 0 ? 1 : 0;
    size_t n = std::strlen(text);
    if ((long)n > length) return 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned char low = buffer[2 * i + 1];
        if (std::toupper((unsigned char)text[i]) != std::toupper(low)) return 0;
    }
    return 1;
}

int BX_String::DefinedFromCString(const char*)
{
    SendCharMessage("@uu");
    SysBeep(1);
    return 0;
}

void BX_Array_Copy(const int32_t* source, long sourceStart, int32_t* destination, long destinationStart, long count)
{
    if (!source || !destination || count <= 0) return;
    std::memmove(destination + destinationStart, source + sourceStart, (size_t)count * sizeof(int32_t));
}

void BX_Array_Copy(const double* source, long sourceStart, double* destination, long destinationStart, long count)
{
    if (!source || !destination || count <= 0) return;
    std::memmove(destination + destinationStart, source + sourceStart, (size_t)count * sizeof(double));
}

void BX_Array_Copy(const unsigned char* source, long sourceStart, unsigned char* destination, long destinationStart,
                   long count)
{
    if (!source || !destination || count <= 0) return;
    std::memmove(destination + destinationStart, source + sourceStart, (size_t)count);
}
