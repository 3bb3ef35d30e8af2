#pragma once
// Texts of the analyser's control widgets: the CFString a widget is given, and a text's
// width in the theme fonts the palette and its drawers draw with.
#include "platform/controls/ControlLists.h"
#include "platform/core/CFString.h"
#include "statistics/framework/palette/PaletteLayout.h"

#include <cstdint>
#include <string>

// A CFString of UTF-8 text, read as Mac Roman when it is not UTF-8; the caller releases it.
CFStringRef StatWidgetText(const std::string& text);
// The width in pixels; -1 when the text cannot be measured.
int StatMeasureText(const std::string& text, PaletteFont font);
// A selectable text column in ascending order over that property, its widths and title; the
// caller sets the header's font and releases column.headerBtnDesc.titleString.
DataBrowserListViewColumnDesc StatTextColumn(DataBrowserPropertyID property, const std::string& title, uint16_t minimum,
                                             uint16_t maximum);
