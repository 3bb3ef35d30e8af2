#pragma once
// The number fields of the property and format sheets (decimals, bars): what a key typed
// into them may be, and the key codes the sheets act on.
#include "platform/events/Events.h"

#include <algorithm>
#include <cstring>
#include <string>

// Characters a number field takes; other printable ones are dropped.
inline constexpr const char* kNumberFieldCharacters = "-0123456789";

// 1 when the text-input event may reach a number field: no printable character outside
// kNumberFieldCharacters.
inline int NumberFieldTakesTheTypedText(EventRef event)
{
    size_t size = 0;
    if (!event ||
        GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size, nullptr) != noErr)
        return 1;
    size = std::min<size_t>(size, 2048) & ~size_t{1};
    std::u16string text(size / 2, u'\0');
    if (size == 0 ||
        GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, size, nullptr, text.data()) != noErr)
        return 1;
    for (char16_t unit : text)
        if (unit >= 32 && (unit > 127 || !std::strchr(kNumberFieldCharacters, static_cast<char>(unit)))) return 0;
    return 1;
}

// The classic character of a navigation key: 13 Return, 27 Escape, 30 up, 31 down; else 0.
inline char NumberFieldKeyOfKeyCode(unsigned long keyCode)
{
    switch (keyCode) {
    case kVK_Return: return 13;
    case kVK_Escape: return 27;
    case kVK_UpArrow: return 30;
    case kVK_DownArrow: return 31;
    default: return 0;
    }
}
