#pragma once
// GDK keys as classic keys: Ctrl = command, Alt = option, Shift = shift, Super = control,
// Caps Lock = alpha lock, Insert = Help; function keys give character 0x10.
#include <cstdint>

struct ClassicKey {
    uint32_t keyCode;    // virtual key code
    uint8_t charCode;    // character code in the low byte of the event message
    uint16_t modifiers;  // cmdKey, shiftKey, optionKey, controlKey, alphaLock
    char text[8];        // the key's text in UTF-8 (empty for keys without text)
};

// Translates a GDK key value and modifier state (GdkModifierType bits). Returns 0 for keys
// that have no classic form (modifier keys alone, dead keys), which *out then describes
// only by its modifiers.
int TranslateGdkKey(unsigned keyval, unsigned gdkState, ClassicKey* out);

// The character its US key types without Shift ('/' for '?', '`' for '~', '=' for '+');
// any other character as given.
uint32_t UnshiftedCharacter(uint32_t unicode);

// The classic modifier bits of a GDK modifier state.
uint16_t ClassicModifiersFromGdkState(unsigned gdkState);

// The virtual key code of a modifier key (kVK_Command …), or 0 for other keys.
uint32_t ModifierKeyCodeForGdkKey(unsigned keyval);

// Whether a key must reach the queue before any focused widget sees it: anything with
// the command modifier, and every function key.
bool KeyGoesToQueueFirst(const ClassicKey& key);
