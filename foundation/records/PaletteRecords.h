#pragma once
// Plain records of the viewer's variable and option palettes that the block file stores:
// the slider memory of one chart type and the column description of a stratigraphic
// diagram. Their behaviour lives with the palettes; only the layout is fixed here.
#include "platform/core/MacTypes.h"

#include <cstdint>

class SearchableBxNamedObjectList;

// Slot n of each array belongs to the palette control of the same kind in slot n.
struct DiagramSlidersEtc {
    double sliderValues[5];        // -1.0 when not set
    int8_t checkBoxValues[5];      // 0 off, 1 on, -1 not set
    int8_t sliderKinds[5];         // 1 decimal slider, 0 integer slider, -1 not set
    uint8_t popUpValues[5];        // chosen item counted from 1, 0 not set
};

// One column or container of a stratigraphic diagram. Kinds 3, 4 and 5 are containers
// whose member list names the member columns; the members' records are the entries'
// data, owned by the column.
struct StratigraphicDiagramColumnDescription {
    int32_t identifier;            // renumbered whenever the column is read back
    int32_t kind;                  // 0 curve ... 5 stacked-bar container, 6 and 7 members
    char titleFont[256];
    char axisFont[256];
    char textColumnFont[256];
    int32_t titleSize, axisSize, textSize;
    int32_t titleStyle, axisStyle, textStyle;
    RGBColor titleColour, axisColour, textColour;
    int32_t lineWidth;
    RGBColor lineColour;
    int32_t frameWidth;
    RGBColor frameColour;
    uint8_t fillOn;
    int32_t fillPattern;
    RGBColor fillColour;
    int32_t markerWord;
    int32_t tenfoldMagnify;
    int32_t displayFlags;
    int32_t markerSymbol;
    RGBColor markerColour;
    int32_t writtenFlag;
    int32_t numberFormat;
    int32_t decimals;
    int32_t scaleType;
    int32_t columnWidth;
    double columnSpacing;
    double rmd;
    double barWidth;
    double fixedMinimum, fixedMaximum, fixedStep;
    int32_t numeric;
    int32_t variableType;
    int32_t autoInserted;
    int32_t reserved;
    int32_t dataIndex;
    SearchableBxNamedObjectList* members; // null without members
};

// Switches on the bit of one marker (0 to 31) in a stratigraphic column's marker flags;
// other numbers change nothing.
void SetStratColumnMarkerOn(long marker, long* flags);
