// Three services of the application that many windows use: the control fonts derived from
// the four theme fonts read at start-up; the Hints palette (the message lister), which the
// application makes on first use and owns; and the composition of hint texts from display
// messages, which the Bx_DrawThemeTextBox family posts to the palette. Despite their name
// these draw nothing: the rectangle and colour arguments are not used.
#include "app/application/ApplicationHints.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/StringUtilities.h"
#include "palettes/hints/ApplicationMessageListerPalette.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/draw/Fonts.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The theme font entry and the size step of each control font kind.
struct ControlFontKind {
    // Index into the arrays of the four theme fonts, 0 to 3.
    int entry;
    // Points taken off the theme font's size.
    int sizeStep;
};
// The index is the kind. Kinds 0 to 3 are the theme fonts unchanged; kind 8 is {3, 2}, so a fourth
// theme font of 12 points would give 10. The methods below test for 0 to 9 in plain numbers, which
// must follow any change in the number of rows.
constexpr ControlFontKind kControlFontKinds[10] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1},
                                                   {1, 2}, {1, 3}, {3, 1}, {3, 2}, {3, 3}};
// Tells the Control Manager which fields of a style record count: font, face and size.
constexpr int16_t kFontFaceAndSize = kControlUseFontMask | kControlUseFaceMask | kControlUseSizeMask;

} // namespace

// ---- control fonts ----------------------------------------------------------------------------------

void ApplicationControlFonts::GetSystemFontCharacteristics(int kind, short* family, short* size, unsigned char* style)
{
    // For an unknown kind the outputs stay as they were, so callers give their variables a value
    // beforehand.
    if (kind < 0 || kind > 9) return;
    // The fonts are read on first need, and this must come before the arrays are used.
    if (!TheThemeFontsLoaded) LoadTheThemeFonts();
    const ControlFontKind& k = kControlFontKinds[kind];
    if (family) *family = TheThemeFontNumbers[k.entry];
    if (size) *size = static_cast<short>(TheThemeFontSizes[k.entry] - k.sizeStep);
    if (style) *style = static_cast<unsigned char>(TheThemeFontStyles[k.entry]);
}

void ApplicationControlFonts::FillInTheControlFontStyleRec(ControlFontStyleRec* record, int kind)
{
    if (!record) return;
    // The flags are set even for an unknown kind, while font, size and style then keep what the
    // caller had in them. The callers in this class pass in a zeroed record.
    record->flags = kFontFaceAndSize;
    if (kind < 0 || kind > 9) return;
    short family = 0, size = 0;
    unsigned char style = 0;
    GetSystemFontCharacteristics(kind, &family, &size, &style);
    record->font = family;
    record->size = size;
    record->style = style;
}

void ApplicationControlFonts::FillInTheControlFontStyleRec(ControlFontStyleRec* record, int kind, int justification)
{
    if (!record) return;
    FillInTheControlFontStyleRec(record, kind);
    // The call above writes the flags without the justification bit, so they have to be set after
    // it; the other way round the justification would be lost.
    record->flags = kFontFaceAndSize | kControlUseJustMask;
    if (kind >= 0 && kind <= 9) record->just = static_cast<int16_t>(justification);
}

void ApplicationControlFonts::FillInTheControlFontStyleRecFromThemeFontID(ControlFontStyleRec* record,
                                                                         unsigned short themeFontID)
{
    if (!record) return;
    record->flags = kFontFaceAndSize;
    // These four are already held from the loading, so the system is not asked again. They are
    // taken at full size, without the steps of the control font kinds.
    if (themeFontID <= 3) {
        if (!TheThemeFontsLoaded) LoadTheThemeFonts();
        record->font = TheThemeFontNumbers[themeFontID];
        record->size = TheThemeFontSizes[themeFontID];
        record->style = TheThemeFontStyles[themeFontID];
        return;
    }
    Str255 name = {};
    SInt16 size = 0;
    Style style = 0;
    // On failure the record keeps its old font, size and style; only the flags have been written.
    if (GetThemeFont(themeFontID, smSystemScript, name, &size, &style) != noErr) return;
    short family = 0;
    // The system gives the font's name, but the record needs a family number.
    GetFNum(name, &family);
    record->font = family;
    record->size = size;
    record->style = style;
}

bool ApplicationControlFonts::SetControlFont(ControlRef control, int kind)
{
    // An unknown kind is refused here, so the control keeps the font it has.
    if (!control || kind < 0 || kind > 9) return false;
    ControlFontStyleRec record = {};
    FillInTheControlFontStyleRec(&record, kind);
    return SetControlFontStyle(control, &record) == noErr;
}

OSStatus ApplicationControlFonts::CreateMacRomanEncodingEditiControl(char* text, WindowRef window, Rect* bounds,
                                                                    ControlRef* out, int kind)
{
    CFStringRef string = CFStringCreateWithCString(nullptr, text ? text : "", kCFStringEncodingMacRoman);
    ControlFontStyleRec record = {};
    // Here an unknown kind is no error: the control is made without a style record and gets its
    // default font.
    const bool styled = kind >= 0 && kind <= 9;
    if (styled) FillInTheControlFontStyleRec(&record, kind);
    const OSStatus status = CreateEditTextControl(window, bounds, string, false, false, styled ? &record : nullptr, out);
    // The string was created here and so is released here, whether or not the control was made. It
    // can be null when the text could not be converted, and CFRelease does not accept null.
    if (string) CFRelease(string);
    return status;
}

// ---- the Hints palette ---------------------------------------------------------------------------------

ApplicationMessageListerPalette* ApplicationHints::TheMessageListerPaletteMadeIfNeeded()
{
    if (TheMessageListerPalette) return TheMessageListerPalette;
    int status = 0;
    auto* palette = new (std::nothrow) ApplicationMessageListerPalette(nullptr, &status);
    // A palette without a window shows nothing: none is kept.
    if (palette && !palette->WasWindowCreationSuccessful()) {
        delete palette;
        palette = nullptr;
    }
    // After a failure null is stored, so the next call tries again. After a success the test at
    // the top returns this same palette.
    TheMessageListerPalette = palette;
    return palette;
}

void ApplicationHints::ToggleTheApplicationMessageListerPalette()
{
    // The palette is fetched first, so the first toggle also makes it. When it cannot be made,
    // nothing happens.
    ApplicationMessageListerPalette* palette = TheMessageListerPaletteMadeIfNeeded();
    if (!palette) return;
    if (IsApplicationMessageListerVisible()) palette->HideTheWindow();
    else palette->ShowTheWindow();
}

bool ApplicationHints::IsApplicationMessageListerVisible()
{
    // Asks about an existing palette and does not make one, so the question has no side effect.
    WindowRef window = TheMessageListerPalette ? TheMessageListerPalette->GetWindowPtr() : nullptr;
    return window && IsWindowVisible(window);
}

void ApplicationHints::ShowApplicationMessageListerPalette(int show)
{
    // Hiding takes the same way as showing, so a call with 0 also makes the palette if there is
    // none yet.
    ApplicationMessageListerPalette* palette = TheMessageListerPaletteMadeIfNeeded();
    if (!palette) return;
    if (show) palette->ShowTheWindow();
    else palette->HideTheWindow();
}

void ApplicationHints::CloseIfEmptyMessagePallette()
{
    // Closing does not make a palette: without one there is nothing to empty or close.
    if (TheMessageListerPalette) TheMessageListerPalette->CloseIfEmpty();
}

void ApplicationHints::CloseAndEmptyMessagePallette()
{
    if (TheMessageListerPalette) TheMessageListerPalette->CloseAndEmpty();
}

void ApplicationHints::NewMessageToMessagePallette(char* text, int mode)
{
    ApplicationMessageListerPalette* palette = TheMessageListerPaletteMadeIfNeeded();
    if (!palette) return;
    // With this mode the window is shown before the text is handed over. The hint texts below are
    // posted with -1 and so do not show it from here.
    if (mode == -1000) palette->ShowTheWindow();
    palette->NewMessage(text, mode);
}

int ApplicationHints::IsMouseHoveringOverApplicationMessageListerPalette()
{
    return TheMessageListerPalette ? TheMessageListerPalette->IsMouseHoveringOverApplicationMessageListerPalette() : 0;
}

// ---- composing hint texts ---------------------------------------------------------------------------------

int ApplicationHints::ComposeTheHintText(SearchableBxNamedObjectList* const* lists, int count, std::string* text)
{
    // When 0 is returned the text may already hold lines of the earlier lists, so callers must
    // look at the answer before using it.
    text->clear();
    for (int n = 0; n < count; ++n) {
        SearchableBxNamedObjectList* list = lists[n];
        // One missing or empty list cancels the whole hint, even if the lists before it were fine.
        if (!list || list->Howmany() < 1) return 0;
        if (n == 0 && !list->GetPointerToTextAbsolutePos(0)) return 0;
        for (int32_t i = 0; i < list->Howmany(); ++i) {
            const char* line = list->GetPointerToTextAbsolutePos(i);
            if (!line) continue;
            // The break goes before a line and not after it, so the text has none at its end, and
            // lines of different lists are separated in the same way.
            if (!text->empty()) *text += '\n';
            // A key between two "@" stands for its display message's lines.
            std::vector<char> key(std::strlen(line) + 1);
            // The key's buffer is as long as the line with its zero byte, so whatever stands
            // between the signs fits.
            long first = 0, last = 0;
            // The whole line gives way to the message: of "See @No_Selections@ first" neither
            // "See" nor "first" remains.
            if (GetSubstringEncapsulatedBy(line, '@', '@', 0, key.data(), &first, &last) == 1) {
                SearchableBxNamedObjectList* embedded = GetPointerToMessageListInGlobalMessageList(key.data());
                // An unknown key costs just its own line, which becomes a blank; the rest of the
                // hint is still built.
                if (!embedded) {
                    *text += ' ';
                    continue;
                }
                // These lines are added as they stand, without looking for further keys in them,
                // so messages that name each other cannot run in a circle.
                for (int32_t j = 0; j < embedded->Howmany(); ++j) {
                    if (j) *text += '\n';
                    if (const char* part = embedded->GetPointerToTextAbsolutePos(j)) *text += part;
                }
            } else {
                *text += line;
            }
        }
    }
    return 1;
}

void ApplicationHints::PostTheHintText(SearchableBxNamedObjectList* const* lists, int count)
{
    std::string text;
    // The text is complete before the palette is touched, so a hint that cannot be composed does
    // not make one.
    if (!ComposeTheHintText(lists, count, &text)) return;
    NewMessageToMessagePallette(text.data(), -1);
}

void ApplicationHints::PostTheHintOfTheKeys(const char* const* keys, int count)
{
    // Room for four lists, the most that the callers below pass; a larger count would write past
    // the end.
    SearchableBxNamedObjectList* lists[4] = {};
    for (int i = 0; i < count; ++i)
        if (!(lists[i] = GetPointerToMessageListInGlobalMessageList(keys[i]))) return;
    PostTheHintText(lists, count);
}

// The lists appear in the hint in the order of the arguments. All four must be there and hold
// lines, otherwise nothing is posted.
void ApplicationHints::Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list1, SearchableBxNamedObjectList* list2,
                                                 SearchableBxNamedObjectList* list3, SearchableBxNamedObjectList* list4,
                                                 Rect*, RGBColor*)
{
    SearchableBxNamedObjectList* lists[] = {list1, list2, list3, list4};
    PostTheHintText(lists, 4);
}

void ApplicationHints::Bx_DrawThemeTextBox(char* key1, char* key2, char* key3, char* key4, Rect*, RGBColor*)
{
    const char* keys[] = {key1, key2, key3, key4};
    PostTheHintOfTheKeys(keys, 4);
}

void ApplicationHints::Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list1, SearchableBxNamedObjectList* list2,
                                                 SearchableBxNamedObjectList* list3, Rect*, RGBColor*)
{
    SearchableBxNamedObjectList* lists[] = {list1, list2, list3};
    PostTheHintText(lists, 3);
}

void ApplicationHints::Bx_DrawThemeTextBox(char* key1, char* key2, char* key3, Rect*, RGBColor*)
{
    const char* keys[] = {key1, key2, key3};
    PostTheHintOfTheKeys(keys, 3);
}

void ApplicationHints::Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list1, SearchableBxNamedObjectList* list2,
                                                 Rect*, RGBColor*)
{
    SearchableBxNamedObjectList* lists[] = {list1, list2};
    PostTheHintText(lists, 2);
}

void ApplicationHints::Bx_DrawThemeTextBox(char* key1, char* key2, Rect*, RGBColor*)
{
    const char* keys[] = {key1, key2};
    PostTheHintOfTheKeys(keys, 2);
}

void ApplicationHints::Bx_DrawThemeTextBox(SearchableBxNamedObjectList* list, Rect*, RGBColor*)
{
    // The parameter's own address serves as an array of one list.
    PostTheHintText(&list, 1);
}

void ApplicationHints::Bx_DrawThemeTextBox(char* key, Rect*, RGBColor*)
{
    const char* keys[] = {key};
    PostTheHintOfTheKeys(keys, 1);
}

// Unlike the overload with rectangle and colour, this one does not search the display messages. It
// knows just the two texts below, which work without a loaded list, and ignores any other key.
void ApplicationHints::Bx_DrawThemeTextBox(char* key)
{
    struct BuiltIn {
        const char* key;
        const char* text;
    };
    static const BuiltIn kBuiltIn[] = {
        {"bx_Ternary_ErrorBar_Unable_To_Draw_Message",
         "Ternary error regions requires that you define error bar settings for all 3 variables !"},
        {"bx_SomeObjectsRemovedByCompactionInClusterMessage",
         "One or more objects were not clustered because the object(s) contained undefined entries !"},
    };
    if (!key) return;
    // The comparison minds upper and lower case, whereas keys of display messages are found in
    // either.
    for (const BuiltIn& b : kBuiltIn)
        if (std::strcmp(key, b.key) == 0) {
            // The palette's method takes a pointer to writable text, so the constant is copied
            // first.
            std::string text = b.text;
            NewMessageToMessagePallette(text.data(), -1);
            return;
        }
}
