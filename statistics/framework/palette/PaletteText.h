#pragma once
// Texts of the analyser's control widgets: the CFString a widget is given, and a text's
// width in the theme fonts the palette and its drawers draw with.
#include "platform/core/CFString.h"
#include "statistics/framework/palette/PaletteLayout.h"

#include <string>

// A CFString of UTF-8 text, read as Mac Roman when it is not UTF-8; the caller releases it.
CFStringRef StatWidgetText(const std::string& text);
// The width in pixels; -1 when the text cannot be measured.
int StatMeasureText(const std::string& text, PaletteFont font);
