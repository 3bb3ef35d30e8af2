// GDK keys and modifier states as classic key codes, characters and modifiers.
#include "platform/events/Events.h"
#include "platform/events/KeyMap.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the table: the GDK keyval and state that go in, then the values expected in
// ClassicKey. The character is checked twice, as one Mac Roman byte in charCode and as UTF-8 in
// text, so é is 0x8E in one and two bytes in the other.
struct KeyCase {
    unsigned keyval;
    unsigned state;
    uint32_t keyCode;
    uint8_t charCode;
    uint16_t modifiers;
    const char* text;
};

// Control is expected as cmdKey, while Mod4 and Super both give controlKey. Key code 0x00 is the
// valid code of the A key, so zero can't be read as "no key". F1 to F12 share character 0x10 and
// an empty text, which leaves keyCode as the way to tell them apart.
const KeyCase kCases[] = {
    {GDK_KEY_a, 0, 0x00, 'a', 0, "a"},
    {GDK_KEY_A, GDK_SHIFT_MASK, 0x00, 'A', shiftKey, "A"},
    {GDK_KEY_q, GDK_CONTROL_MASK, 0x0C, 'q', cmdKey, "q"},
    {GDK_KEY_z, GDK_MOD1_MASK, 0x06, 'z', optionKey, "z"},
    {GDK_KEY_c, GDK_MOD4_MASK, 0x08, 'c', controlKey, "c"},
    {GDK_KEY_c, GDK_SUPER_MASK, 0x08, 'c', controlKey, "c"},
    {GDK_KEY_b, GDK_LOCK_MASK, 0x0B, 'b', alphaLock, "b"},
    {GDK_KEY_exclam, GDK_SHIFT_MASK, 0x12, '!', shiftKey, "!"},
    {GDK_KEY_space, 0, 0x31, ' ', 0, " "},
    {GDK_KEY_eacute, 0, 0x7F, 0x8E, 0, "\xC3\xA9"},  // é is 0x8E in Mac Roman
    {GDK_KEY_Return, 0, 36, 13, 0, "\r"},
    {GDK_KEY_KP_Enter, 0, 76, 3, 0, "\x03"},
    {GDK_KEY_Tab, 0, 48, 9, 0, "\t"},
    {GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, 48, 9, shiftKey, "\t"},
    {GDK_KEY_Escape, 0, 53, 27, 0, "\x1B"},
    {GDK_KEY_BackSpace, 0, 51, 8, 0, "\b"},
    {GDK_KEY_Delete, 0, 0x75, 0x7F, 0, "\x7F"},
    {GDK_KEY_Left, 0, 123, 28, 0, "\x1C"},
    {GDK_KEY_Right, 0, 124, 29, 0, "\x1D"},
    {GDK_KEY_Down, 0, 125, 31, 0, "\x1F"},
    {GDK_KEY_Up, GDK_SHIFT_MASK, 126, 30, shiftKey, "\x1E"},
    {GDK_KEY_Home, 0, 0x73, 1, 0, "\x01"},
    {GDK_KEY_End, 0, 0x77, 4, 0, "\x04"},
    {GDK_KEY_Page_Up, 0, 0x74, 11, 0, "\x0B"},
    {GDK_KEY_Page_Down, 0, 0x79, 12, 0, "\x0C"},
    {GDK_KEY_Insert, 0, 0x72, 5, 0, "\x05"},  // Insert is the Help key
    {GDK_KEY_Help, 0, 0x72, 5, 0, "\x05"},
    {GDK_KEY_F1, 0, 0x7A, 0x10, 0, ""},
    {GDK_KEY_F2, 0, 0x78, 0x10, 0, ""},
    {GDK_KEY_F3, 0, 0x63, 0x10, 0, ""},
    {GDK_KEY_F4, 0, 0x76, 0x10, 0, ""},
    {GDK_KEY_F5, GDK_CONTROL_MASK, 0x60, 0x10, cmdKey, ""},
    {GDK_KEY_F6, 0, 0x61, 0x10, 0, ""},
    {GDK_KEY_F7, 0, 0x62, 0x10, 0, ""},
    {GDK_KEY_F8, 0, 0x64, 0x10, 0, ""},
    {GDK_KEY_F9, 0, 0x65, 0x10, 0, ""},
    {GDK_KEY_F10, 0, 0x6D, 0x10, 0, ""},
    {GDK_KEY_F11, 0, 0x67, 0x10, 0, ""},
    {GDK_KEY_F12, 0, 0x6F, 0x10, 0, ""},
};

TEST(KeyMapTest, GdkKeysBecomeClassicKeys)
{
    for (const auto& c : kCases) {
        // Names the key in a failure message, since the rows share the same assertion lines.
        SCOPED_TRACE(gdk_keyval_name(c.keyval));
        ClassicKey k;
        // An assertion rather than an expectation: when a key isn't translated, comparing the
        // fields of k would tell nothing, so the test ends here.
        ASSERT_EQ(TranslateGdkKey(c.keyval, c.state, &k), 1);
        EXPECT_EQ(k.keyCode, c.keyCode);
        EXPECT_EQ(k.charCode, c.charCode);
        EXPECT_EQ(k.modifiers, c.modifiers);
        // Wrapped in std::string so that the characters are compared and not the pointers.
        EXPECT_EQ(std::string(k.text), std::string(c.text));
    }
}

TEST(KeyMapTest, ModifierKeysAloneHaveNoCharacter)
{
    const std::pair<unsigned, uint32_t> modifiers[] = {
        {GDK_KEY_Control_L, kVK_Command}, {GDK_KEY_Control_R, kVK_Command}, {GDK_KEY_Alt_L, kVK_Option},
        {GDK_KEY_Shift_R, kVK_Shift},     {GDK_KEY_Super_L, kVK_Control},   {GDK_KEY_Caps_Lock, kVK_CapsLock},
    };
    for (const auto& m : modifiers) {
        ClassicKey k;
        // A result of 0 means no character, yet keyCode must still be filled in, so a caller can
        // tell which modifier was pressed.
        EXPECT_EQ(TranslateGdkKey(m.first, 0, &k), 0);
        EXPECT_EQ(k.keyCode, m.second);
        EXPECT_EQ(ModifierKeyCodeForGdkKey(m.first), m.second);
    }
    ClassicKey dead;
    EXPECT_EQ(TranslateGdkKey(GDK_KEY_dead_acute, 0, &dead), 0);
    // The letter a would translate, so the 0 here comes from the null output pointer.
    EXPECT_EQ(TranslateGdkKey(GDK_KEY_a, 0, nullptr), 0);
}

TEST(KeyMapTest, CommandAndFunctionKeysGoToTheQueueFirst)
{
    ClassicKey k;
    TranslateGdkKey(GDK_KEY_s, GDK_CONTROL_MASK, &k);
    EXPECT_TRUE(KeyGoesToQueueFirst(k));
    TranslateGdkKey(GDK_KEY_F7, 0, &k);
    EXPECT_TRUE(KeyGoesToQueueFirst(k));
    // The same k is reused, so this also shows that the earlier Command and F7 results leave
    // nothing behind: Shift and Option without Command don't qualify.
    TranslateGdkKey(GDK_KEY_s, GDK_SHIFT_MASK | GDK_MOD1_MASK, &k);
    EXPECT_FALSE(KeyGoesToQueueFirst(k));
    TranslateGdkKey(GDK_KEY_Return, 0, &k);
    EXPECT_FALSE(KeyGoesToQueueFirst(k));
}

}  // namespace
