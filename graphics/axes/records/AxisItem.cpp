/*
 * Builds, frees and changes one axis's settings, and most of its care goes into the texts the item
 * owns. Text setters go through ReplaceText, which frees the old heap string and stores a fresh
 * copy, so callers keep ownership of what they pass in. An ordinary new item starts with default
 * title and font names, while a scratch item starts without them. The remaining methods set
 * related fields together, step sizes and angles within limits, or save and restore the three
 * visibility states.
 */
#include "graphics/axes/records/AxisItem.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"

#include <cstdlib>
#include <cstring>
#include <new>

// A heap copy that reports failure as null rather than by throwing, so the caller can log
// its own message.
static char* CopyText(const char* text)
{
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy != nullptr)
        std::memcpy(copy, text, length + 1);
    return copy;
}

// Frees the old text before copying, so a failed allocation leaves the slot null rather than
// holding its former text. A null text simply empties the slot. With a null failure message, a
// failed copy is not logged.
static void ReplaceText(char** slot, const char* text, const char* failure)
{
    // An item's own text given back to it stays; freeing it first would copy freed bytes.
    if (text != nullptr && *slot == text)
        return;
    delete[] *slot;
    *slot = nullptr;
    if (text == nullptr)
        return;
    *slot = CopyText(text);
    if (*slot == nullptr && failure != nullptr)
        SendCharMessage(failure);
}

void AxisPropertyItem::ReplaceOwnText(char** slot, const char* text)
{
    ReplaceText(slot, text, nullptr);
}

AxisPropertyItem::AxisPropertyItem()
    : actualMinimum(UNDEFINED_VALUE), actualMaximum(UNDEFINED_VALUE), actualStep(UNDEFINED_VALUE),
      mosaicAxisTitlePosition(UNDEFINED_VALUE)
{
    GiveTheDefaultTextsWhereMissing();
}

void AxisPropertyItem::GiveTheDefaultTextsWhereMissing()
{
    // Only a null pointer counts as missing; an empty string is kept as it is.
    if (title == nullptr)
        ReplaceText(&title, "No Title", "asdasdasd");
    if (titleFontName == nullptr)
        ReplaceText(&titleFontName, "Helvetica", "qweqwqwe");
    if (labelFontName == nullptr)
        ReplaceText(&labelFontName, "Helvetica", "ewrwer");
}

// The text pointers stay null from their member initialisers, so the item holds no allocated text
// until something is read into it.
AxisPropertyItem::AxisPropertyItem(WithoutTexts)
    : actualMinimum(UNDEFINED_VALUE), actualMaximum(UNDEFINED_VALUE), actualStep(UNDEFINED_VALUE),
      mosaicAxisTitlePosition(UNDEFINED_VALUE)
{
}

AxisPropertyItem* AxisPropertyItem::NewBlockReadScratch()
{
    // Null when memory runs out; otherwise the caller owns the item and must delete it.
    return new (std::nothrow) AxisPropertyItem(WithoutTexts{});
}

AxisPropertyItem::~AxisPropertyItem()
{
    delete[] title;
    delete[] titleFontName;
    delete[] labelFontName;
    delete[] labelPrefix;
    delete[] labelSuffix;
}

void AxisPropertyItem::SetAxisExtremalValue(double min, double max, double stepValue)
{
    // Start and stop follow the two ends, so a separate start or stop set earlier is overwritten
    // here.
    minimum = min;
    maximum = max;
    step = stepValue;
    minimumStart = min;
    maximumStop = max;
}

void AxisPropertyItem::SetActualMinMaxValues(double min, double max, double stepValue)
{
    actualMinimum = min;
    actualMaximum = max;
    actualStep = stepValue;
}

void AxisPropertyItem::GetActualMinMaxValues(double* min, double* max, double* stepValue) const
{
    *min = actualMinimum;
    *max = actualMaximum;
    *stepValue = actualStep;
}

void AxisPropertyItem::SetTitleAndMinMaxDefinedByUser(char on)
{
    titleDefinedByUser = static_cast<int8_t>(on);
    rangeDefinedByUser = static_cast<int8_t>(on);
}

void AxisPropertyItem::SetAxisColor(RGBColor* axis, RGBColor* major, RGBColor* minor, RGBColor* label,
                                    RGBColor* titleColour)
{
    axisColor = *axis;
    majorColor = *major;
    minorColor = *minor;
    labelColor = *label;
    titleColor = *titleColour;
}

void AxisPropertyItem::SetAxisPenThickness(int axisLine, int majorTick, int majorGrid, int minorTick, int minorGrid)
{
    // Each width keeps only its low byte, so 256 would be stored as 0.
    axisLinePen = static_cast<uint8_t>(axisLine);
    majorTickPen = static_cast<uint8_t>(majorTick);
    majorGridPen = static_cast<uint8_t>(majorGrid);
    minorTickPen = static_cast<uint8_t>(minorTick);
    minorGridPen = static_cast<uint8_t>(minorGrid);
}

void AxisPropertyItem::SetAxisFonts(char* titleName, char* labelName)
{
    SetAxisTitleFont(titleName);
    SetAxisLabelFont(labelName);
}

void AxisPropertyItem::SetAxisTitleFont(char* name)
{
    ReplaceText(&titleFontName, name, "qweqwqwe");
}

void AxisPropertyItem::SetAxisLabelFont(char* name)
{
    ReplaceText(&labelFontName, name, "ewrwer");
}

uint8_t AxisPropertyItem::IncreasedSize(uint8_t size)
{
    const int result = size + 1;
    // Size 119 still steps to 120, but 120 makes 121 and comes back as 100.
    return static_cast<uint8_t>(result >= 121 ? 100 : result);
}

uint8_t AxisPropertyItem::DecreasedSize(uint8_t size)
{
    const int result = size - 1;
    // The sum is done in int, so size 0 gives -1 instead of wrapping to 255. Sizes 0 to 3 all end
    // at 2.
    return static_cast<uint8_t>(result <= 1 ? 2 : result);
}

void AxisPropertyItem::RotateLabel(double degrees)
{
    // A label at 45 turned by 90 reaches 135 and is held at 90; turning it back by 90 then gives
    // 0, not 45.
    labelAngle += degrees;
    if (labelAngle < -90.0)
        labelAngle = -90.0;
    if (labelAngle > 90.0)
        labelAngle = 90.0;
}

void AxisPropertyItem::SetAxisTitle(char* text)
{
    // Null keeps the present title, unlike the font setters, where null empties the slot.
    if (text == nullptr)
        return;
    if (title != nullptr && std::strcmp(title, text) == 0)
        return;
    ReplaceText(&title, text, "asdasdasd");
}

void AxisPropertyItem::SetAxisTitleToSelectedVariables()
{
    ReplaceText(&title, "Selected Variables", "asdasdasd");
}

void AxisPropertyItem::StoreAxisTitleAndLabelStates()
{
    // There is one saved set, so a second store before a restore overwrites the first.
    savedAxisState = axisState;
    savedTitleState = titleState;
    savedLabelState = labelState;
}

void AxisPropertyItem::RestoreAxisTitleAndLabelStates()
{
    axisState = static_cast<uint8_t>(savedAxisState);
    titleState = static_cast<uint8_t>(savedTitleState);
    labelState = static_cast<uint8_t>(savedLabelState);
}

void AxisPropertyItem::SetAxisLabelPrefix(char* text)
{
    ReplaceText(&labelPrefix, text, nullptr);
}

void AxisPropertyItem::SetAxisLabelSuffix(char* text)
{
    ReplaceText(&labelSuffix, text, nullptr);
}

void AxisPropertyItem::SetCustomFormatStringForNewDateFormat(char* text)
{
    // At most 255 bytes, no character split, zero behind the text.
    std::memset(customDateFormat, 0, sizeof customDateFormat);
    CopyTextWithinSize(customDateFormat, sizeof customDateFormat, text);
}

int AxisPropertyItem::IsDateExtendedDateFormat(int* formatNumber)
{
    *formatNumber = dateTimeFormatNumber;
    return IsDateFormatExtendedDateFormat(&labelFormat);
}

void AxisPropertyItem::SetTitleOffsetChange(short dx, short dy)
{
    // Adding as unsigned lets the offset wrap modulo 65536: 32767 plus 1 becomes -32768.
    titleOffsetX = static_cast<int16_t>(static_cast<uint16_t>(titleOffsetX) + static_cast<uint16_t>(dx));
    titleOffsetY = static_cast<int16_t>(static_cast<uint16_t>(titleOffsetY) + static_cast<uint16_t>(dy));
}

void AxisPropertyItem::SetLabelOffsetChange(short dx, short dy)
{
    labelOffsetX = static_cast<int16_t>(static_cast<uint16_t>(labelOffsetX) + static_cast<uint16_t>(dx));
    labelOffsetY = static_cast<int16_t>(static_cast<uint16_t>(labelOffsetY) + static_cast<uint16_t>(dy));
}
