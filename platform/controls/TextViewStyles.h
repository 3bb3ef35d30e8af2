#pragma once
// Styled text in the multi-line text view (HITextViewCreate): style runs (family, size,
// bold, italic, underline, colour, baseline rise) and paragraph alignment over the view's
// UTF-8 text, as the rich-text frame editor shows and edits them.
//
// The view keeps the styled text as its model and shows it through tags of its widget's
// buffer; what the user types takes the style of the character before it. Works with and
// without a display (headless, the model alone). Each call answers 1, or 0 for a control
// that is not a text view.
#include "platform/controls/Controls.h"
#include "platform/core/StyledText.h"

#include <cstdint>

// Replaces the view's text, runs and paragraph records (normalised); the caret goes to the
// start.
int PlatformSetTextViewStyledText(ControlRef control, const StyledText& styled);
// The view's text as the user left it, with its runs and paragraph records (normalised).
int PlatformGetTextViewStyledText(ControlRef control, StyledText* styled);

// The attributes a style change touches.
enum : uint32_t {
    kTextViewStyleFamily = 1u << 0,
    kTextViewStyleSize = 1u << 1,
    kTextViewStyleBold = 1u << 2,
    kTextViewStyleItalic = 1u << 3,
    kTextViewStyleUnderline = 1u << 4,
    kTextViewStyleColour = 1u << 5,
    kTextViewStyleRise = 1u << 6,
    kTextViewStyleAll = (1u << 7) - 1,
};
// Gives the selected text the attributes of `style` named in `which`; an empty selection
// changes nothing.
int PlatformSetTextViewSelectionStyle(ControlRef control, const StyledTextStyle& style, uint32_t which);
// The style of the selection's first character (of the one before the caret when nothing
// is selected), and in *continuous the attributes that hold over the whole selection.
int PlatformGetTextViewSelectionStyle(ControlRef control, StyledTextStyle* style, uint32_t* continuous);
// Aligns every paragraph (kStyledTextAlign...).
int PlatformSetTextViewAlignment(ControlRef control, int32_t alignment);
