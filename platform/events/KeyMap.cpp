// GDK key values to classic virtual key codes, character codes and modifiers.
#include "platform/events/KeyMap.h"

#include "platform/core/TextConversion.h"
#include "platform/events/Events.h"

#include <gdk/gdk.h>

#include <cstring>
#include <string>

namespace {

// Turns a GDK key value and modifier state into a classic key code, character code, UTF-8 text and
// modifier bits. TranslateGdkKey sorts each key into one of three groups: modifier keys, keys
// looked up in a fixed table, and keys identified by the character they type. For the last group
// the key code comes from the US layout, after case and shift are undone, while the text keeps the
// character as typed. Everything here works from constant tables and keeps no state between calls.
struct SpecialKey {
    unsigned keyval;
    uint32_t keyCode;
    uint8_t charCode;
};

// Keys whose meaning is their position, not their text.
const SpecialKey kSpecialKeys[] = {
    {GDK_KEY_Return, kVK_Return, kReturnCharCode},
    {GDK_KEY_ISO_Enter, kVK_Return, kReturnCharCode},
    {GDK_KEY_KP_Enter, kVK_ANSI_KeypadEnter, kEnterCharCode},
    {GDK_KEY_Tab, kVK_Tab, kTabCharCode},
    {GDK_KEY_ISO_Left_Tab, kVK_Tab, kTabCharCode},
    {GDK_KEY_KP_Tab, kVK_Tab, kTabCharCode},
    {GDK_KEY_Escape, kVK_Escape, kEscapeCharCode},
    {GDK_KEY_BackSpace, kVK_Delete, kBackspaceCharCode},
    {GDK_KEY_Delete, kVK_ForwardDelete, kDeleteCharCode},
    {GDK_KEY_KP_Delete, kVK_ForwardDelete, kDeleteCharCode},
    {GDK_KEY_Left, kVK_LeftArrow, kLeftArrowCharCode},
    {GDK_KEY_KP_Left, kVK_LeftArrow, kLeftArrowCharCode},
    {GDK_KEY_Right, kVK_RightArrow, kRightArrowCharCode},
    {GDK_KEY_KP_Right, kVK_RightArrow, kRightArrowCharCode},
    {GDK_KEY_Up, kVK_UpArrow, kUpArrowCharCode},
    {GDK_KEY_KP_Up, kVK_UpArrow, kUpArrowCharCode},
    {GDK_KEY_Down, kVK_DownArrow, kDownArrowCharCode},
    {GDK_KEY_KP_Down, kVK_DownArrow, kDownArrowCharCode},
    {GDK_KEY_Home, kVK_Home, kHomeCharCode},
    {GDK_KEY_KP_Home, kVK_Home, kHomeCharCode},
    {GDK_KEY_End, kVK_End, kEndCharCode},
    {GDK_KEY_KP_End, kVK_End, kEndCharCode},
    {GDK_KEY_Page_Up, kVK_PageUp, kPageUpCharCode},
    {GDK_KEY_KP_Page_Up, kVK_PageUp, kPageUpCharCode},
    {GDK_KEY_Page_Down, kVK_PageDown, kPageDownCharCode},
    {GDK_KEY_KP_Page_Down, kVK_PageDown, kPageDownCharCode},
    {GDK_KEY_Insert, kVK_Help, kHelpCharCode},
    {GDK_KEY_KP_Insert, kVK_Help, kHelpCharCode},
    {GDK_KEY_Help, kVK_Help, kHelpCharCode},
    {GDK_KEY_F1, kVK_F1, kFunctionKeyCharCode},
    {GDK_KEY_F2, kVK_F2, kFunctionKeyCharCode},
    {GDK_KEY_F3, kVK_F3, kFunctionKeyCharCode},
    {GDK_KEY_F4, kVK_F4, kFunctionKeyCharCode},
    {GDK_KEY_F5, kVK_F5, kFunctionKeyCharCode},
    {GDK_KEY_F6, kVK_F6, kFunctionKeyCharCode},
    {GDK_KEY_F7, kVK_F7, kFunctionKeyCharCode},
    {GDK_KEY_F8, kVK_F8, kFunctionKeyCharCode},
    {GDK_KEY_F9, kVK_F9, kFunctionKeyCharCode},
    {GDK_KEY_F10, kVK_F10, kFunctionKeyCharCode},
    {GDK_KEY_F11, kVK_F11, kFunctionKeyCharCode},
    {GDK_KEY_F12, kVK_F12, kFunctionKeyCharCode},
    {GDK_KEY_F13, 0x69, kFunctionKeyCharCode},
    {GDK_KEY_F14, 0x6B, kFunctionKeyCharCode},
    {GDK_KEY_F15, 0x71, kFunctionKeyCharCode},
};

// The key codes of the character keys of the US layout, by their unshifted character.
struct CharacterKey {
    // The lower-case or unshifted character, since CharacterKeyCode folds its input to that form
    // before it searches.
    char character;
    uint8_t keyCode;
};
const CharacterKey kCharacterKeys[] = {
    {'a', 0x00}, {'s', 0x01}, {'d', 0x02}, {'f', 0x03}, {'h', 0x04}, {'g', 0x05}, {'z', 0x06},
    {'x', 0x07}, {'c', 0x08}, {'v', 0x09}, {'b', 0x0B}, {'q', 0x0C}, {'w', 0x0D}, {'e', 0x0E},
    {'r', 0x0F}, {'y', 0x10}, {'t', 0x11}, {'1', 0x12}, {'2', 0x13}, {'3', 0x14}, {'4', 0x15},
    {'6', 0x16}, {'5', 0x17}, {'=', 0x18}, {'9', 0x19}, {'7', 0x1A}, {'-', 0x1B}, {'8', 0x1C},
    {'0', 0x1D}, {']', 0x1E}, {'o', 0x1F}, {'u', 0x20}, {'[', 0x21}, {'i', 0x22}, {'p', 0x23},
    {'l', 0x25}, {'j', 0x26}, {'\'', 0x27}, {'k', 0x28}, {';', 0x29}, {'\\', 0x2A}, {',', 0x2B},
    {'/', 0x2C}, {'n', 0x2D}, {'m', 0x2E}, {'.', 0x2F}, {' ', 0x31}, {'`', 0x32},
};

// Shifted US characters back to the key that types them.
const char kShifted[] = "!1@2#3$4%5^6&7*8(9)0_-+={[}]|\\:;\"'<,>.?/~`";

// Folds the character back to its unshifted US key, then searches the table: 'A' becomes 'a' and
// gives 0x00, '!' becomes '1' and gives 0x12. An accented letter matches no entry and gets the
// fallback code.
uint32_t CharacterKeyCode(uint32_t unicode)
{
    if (unicode >= 'A' && unicode <= 'Z') unicode += 'a' - 'A';
    unicode = UnshiftedCharacter(unicode);
    for (const auto& k : kCharacterKeys) {
        if (static_cast<uint32_t>(static_cast<unsigned char>(k.character)) == unicode) return k.keyCode;
    }
    return 0x7F;  // a key with no place on the US layout
}

}  // namespace

// The table holds pairs, the shifted character followed by its unshifted one, hence the step of 2:
// '?' is found and '/' returned. Anything else comes back unchanged, capital letters included,
// which is why CharacterKeyCode folds those itself.
uint32_t UnshiftedCharacter(uint32_t unicode)
{
    for (size_t i = 0; kShifted[i] && kShifted[i + 1]; i += 2) {
        if (static_cast<uint32_t>(static_cast<unsigned char>(kShifted[i])) == unicode)
            return static_cast<unsigned char>(kShifted[i + 1]);
    }
    return unicode;
}

// The mapping goes by role, not by name: Ctrl acts as the command key, Alt as option and Super as
// control. Ctrl+Shift therefore gives 0x0100 | 0x0200 = 0x0300.
uint16_t ClassicModifiersFromGdkState(unsigned gdkState)
{
    uint16_t m = 0;
    if (gdkState & GDK_CONTROL_MASK) m |= cmdKey;
    if (gdkState & GDK_SHIFT_MASK) m |= shiftKey;
    if (gdkState & GDK_MOD1_MASK) m |= optionKey;
    // Super may be reported under either bit, so one of them is enough.
    if (gdkState & (GDK_SUPER_MASK | GDK_MOD4_MASK)) m |= controlKey;
    if (gdkState & GDK_LOCK_MASK) m |= alphaLock;
    return m;
}

// Must agree with ClassicModifiersFromGdkState, so that the Ctrl key reports kVK_Command just as
// its state bit gives cmdKey. Zero means the key is no modifier; it is also the code of the 'a'
// key, so it can't be used as a key code here.
uint32_t ModifierKeyCodeForGdkKey(unsigned keyval)
{
    switch (keyval) {
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R:
        return kVK_Command;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R:
        return kVK_Shift;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_L:
    case GDK_KEY_Meta_R:
        return kVK_Option;
    case GDK_KEY_Super_L:
    case GDK_KEY_Super_R:
        return kVK_Control;
    case GDK_KEY_Caps_Lock:
        return kVK_CapsLock;
    default:
        return 0;
    }
}

// Returns 1 when the key yields a character code, and 0 for a modifier key, a key without a
// character or a null out. A modifier key still has its key code and modifiers filled in.
int TranslateGdkKey(unsigned keyval, unsigned gdkState, ClassicKey* out)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    out->modifiers = ClassicModifiersFromGdkState(gdkState);
    if (ModifierKeyCodeForGdkKey(keyval)) {
        out->keyCode = ModifierKeyCodeForGdkKey(keyval);
        return 0;
    }
    // Searched before the Unicode lookup, so that keypad and main versions of a key, such as
    // KP_Left and Left, end up with the same codes.
    for (const auto& k : kSpecialKeys) {
        if (k.keyval != keyval) continue;
        out->keyCode = k.keyCode;
        out->charCode = k.charCode;
        // Control characters double as the key's text, so Return gives "\r". Function keys all
        // share code 0x10, which is below 0x20 too but stands for no text, so they are left out.
        if (k.charCode != kFunctionKeyCharCode && k.charCode < 0x20) out->text[0] = static_cast<char>(k.charCode);
        // 0x7F lies above the control range tested before and needs its own line.
        if (k.charCode == kDeleteCharCode) out->text[0] = 0x7F;
        return 1;
    }
    uint32_t unicode = gdk_keyval_to_unicode(keyval);
    if (unicode == 0) return 0;  // dead keys and the like
    out->keyCode = CharacterKeyCode(unicode);
    // g_unichar_to_utf8 writes no terminator, so the buffer must start as zeros.
    char utf8[8] = {0};
    g_unichar_to_utf8(unicode, utf8);
    // Leaves out the last byte of text, which stays the zero that memset put there.
    std::memcpy(out->text, utf8, sizeof out->text - 1);
    std::string roman;
    UTF8ToMacRoman(utf8, &roman);
    // The character code is a single MacRoman byte. If the conversion yields nothing it is '?',
    // while text still holds the real character.
    out->charCode = roman.empty() ? '?' : static_cast<uint8_t>(roman[0]);
    return 1;
}

// True for command combinations and function keys: Ctrl+S and F5 pass, while a plain or shifted S
// does not. Arrows and Return pass only together with Ctrl.
bool KeyGoesToQueueFirst(const ClassicKey& key)
{
    return (key.modifiers & cmdKey) != 0 || key.charCode == kFunctionKeyCharCode;
}
