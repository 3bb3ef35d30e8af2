// The tagged-file blocks "AxisPropertyItem" and "AxisProperty".
#include "foundation/blockfile/BlockFile.h"
#include "graphics/axes/records/AxisDescription.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>

namespace {

// Save and ReadStoredFields match values by position, so a new one needs a higher count, an entry
// in Save and the same index in the reader. Too many initializers do not compile, but too few are
// silently filled with zero.
constexpr int kSmallValueCount = 42;
constexpr int kDoubleCount = 11;
constexpr int kColourCount = 8;
constexpr int kOffsetCount = 5;

// Undoes the cast to uint8_t in Save: -1 is stored as 255 and comes back as -1, where plain
// widening would give 255. Values from -128 to 127 survive the round trip.
int32_t SignExtended(uint8_t byte)
{
    return static_cast<int8_t>(byte);
}

}   // namespace

// Writes the blocks in the order in which ReadStoredFields asks for them. The first failing write
// ends the method with 0, and nothing already written is taken back.
int AxisPropertyItem::Save(BxFile_Handler* file)
{
    if (!file->writeStartOfBlock("AxisPropertyItem"))
        return 0;
    if (!file->writeCstringblock(title) || !file->writeCstringblock(titleFontName) ||
        !file->writeCstringblock(labelFontName))
        return 0;
    const RGBColor colours[kColourCount] = {majorColor, minorColor,  labelColor,      titleColor,
                                            axisColor,  shadowColor, largerFillColor, smallerFillColor};
    if (!file->write_rgb_48(colours, kColourCount))
        return 0;
    // A cast here pairs with a signed widening in the reader; entries without one are read back as
    // 0 to 255. A cast value keeps just its low 8 bits.
    const uint8_t small[kSmallValueCount] = {
        static_cast<uint8_t>(titleStyle), static_cast<uint8_t>(labelStyle), axisLinePen, majorTickPen, majorGridPen,
        minorTickPen, minorGridPen, titlePointSize, labelPointSize, numberOfMinorTicks, labelState, titleState,
        axisState, reversed, static_cast<uint8_t>(scale), static_cast<uint8_t>(majorTickType),
        static_cast<uint8_t>(minorTickType), static_cast<uint8_t>(majorGridType), static_cast<uint8_t>(minorGridType),
        labelFormat.formatFlags, static_cast<uint8_t>(labelFormat.decimals),
        static_cast<uint8_t>(standardScientificFormat), static_cast<uint8_t>(formatSetByUser),
        static_cast<uint8_t>(synchronized), static_cast<uint8_t>(leadingZero), static_cast<uint8_t>(prefixFlag),
        static_cast<uint8_t>(suffixFlag), static_cast<uint8_t>(titleDefinedByUser),
        static_cast<uint8_t>(rangeDefinedByUser), titleShadow, labelShadow, shadowPosition, alternateLabelPosition,
        skipThousandSeparator, dateTimeFormatNumber, skipEveryWhichLabel, mainAxisType, lineFlags, logLabelBehaviour,
        gridToEdges, static_cast<uint8_t>(onlyPositiveValuesOnLabels), static_cast<uint8_t>(whichAxis)};
    if (!file->write_i_8(small, kSmallValueCount))
        return 0;
    // Tick lengths go out as held, without tickLengthScaler, which is not stored; AdoptReadItem
    // relies on that.
    const double doubles[kDoubleCount] = {maximum,         minimum,         step,         titleAngle,
                                          labelAngle,      majorTickLength, minorTickLength, minimumStart,
                                          maximumStop,     shadowTransparency, axisFixedPosition};
    if (!file->write_f_64(doubles, kDoubleCount))
        return 0;
    const int32_t kind = labelFormat.kind;
    if (!file->write_i_32(&kind, 1))
        return 0;
    const int16_t offsets[kOffsetCount] = {axisOffset, titleOffsetX, titleOffsetY, labelOffsetX, labelOffsetY};
    if (!file->write_i_16(offsets, kOffsetCount))
        return 0;
    if (!file->writeCstringblock(labelPrefix) || !file->writeCstringblock(labelSuffix))
        return 0;
    // The whole buffer, zero behind the terminator, so no stale bytes reach the file.
    char dateFormat[sizeof customDateFormat] = {};
    // strlen needs a terminator inside customDateFormat. The text is then at most one byte shorter
    // than the buffer, so the last byte of dateFormat stays zero.
    std::memcpy(dateFormat, customDateFormat, std::strlen(customDateFormat));
    if (!file->writeblock("Custom Date Format", dateFormat, kBlock_i_8, sizeof dateFormat))
        return 0;
    return file->writeEndOfBlock("AxisPropertyItem");
}

int AxisPropertyItem::Read(BxFile_Handler* file)
{
    // Everything goes into a scratch item first; this item changes only once the whole
    // block has been read.
    std::unique_ptr<AxisPropertyItem> read(NewBlockReadScratch());
    if (!read || !read->ReadStoredFields(file))
        return 0;
    AdoptReadItem(read.get());
    return 1;
}

// Fills the item it is called on as it goes, so a failure can leave the texts replaced and the
// numbers not. Both Read methods therefore call it on a scratch item and pass the result on
// through AdoptReadItem.
int AxisPropertyItem::ReadStoredFields(BxFile_Handler* file)
{
    if (!file->ReadEncapsulatorStartRequireMatch("AxisPropertyItem"))
        return 0;
    std::string texts[3];
    for (std::string& text : texts)
        if (!file->readCstringblock(&text))
            return 0;
    ReplaceOwnText(&title, texts[0].c_str());
    ReplaceOwnText(&titleFontName, texts[1].c_str());
    ReplaceOwnText(&labelFontName, texts[2].c_str());

    // The blocks are collected in local arrays, so no numeric field changes until the last block,
    // the date format, has arrived.
    RGBColor colours[kColourCount];
    uint8_t small[kSmallValueCount];
    double doubles[kDoubleCount];
    int32_t kind = 0;
    int16_t offsets[kOffsetCount];
    if (!file->readblockrequirematch(nullptr, colours, kBlock_rgb_48, kColourCount) ||
        !file->readblockrequirematch(nullptr, small, kBlock_i_8, kSmallValueCount) ||
        !file->readblockrequirematch(nullptr, doubles, kBlock_f_64, kDoubleCount) ||
        !file->readblockrequirematch(nullptr, &kind, kBlock_i_32, 1) ||
        !file->readblockrequirematch(nullptr, offsets, kBlock_i_16, kOffsetCount))
        return 0;
    std::string prefix, suffix;
    if (!file->readCstringblock(&prefix) || !file->readCstringblock(&suffix))
        return 0;
    ReplaceOwnText(&labelPrefix, prefix.c_str());
    ReplaceOwnText(&labelSuffix, suffix.c_str());
    char dateFormat[sizeof customDateFormat];
    if (!file->readblockrequirematch("Custom Date Format", dateFormat, kBlock_i_8, sizeof dateFormat))
        return 0;

    // The indexes below mirror the arrays in Save; a value moved in one method has to move in the
    // other.
    AxisPropertyItem& r = *this;
    r.majorColor = colours[0];
    r.minorColor = colours[1];
    r.labelColor = colours[2];
    r.titleColor = colours[3];
    r.axisColor = colours[4];
    r.shadowColor = colours[5];
    r.largerFillColor = colours[6];
    r.smallerFillColor = colours[7];
    r.titleStyle = SignExtended(small[0]);
    r.labelStyle = SignExtended(small[1]);
    r.axisLinePen = small[2];
    r.majorTickPen = small[3];
    r.majorGridPen = small[4];
    r.minorTickPen = small[5];
    r.minorGridPen = small[6];
    r.titlePointSize = small[7];
    r.labelPointSize = small[8];
    r.numberOfMinorTicks = small[9];
    r.labelState = small[10];
    r.titleState = small[11];
    r.axisState = small[12];
    r.reversed = small[13];
    r.scale = static_cast<AxisScale>(SignExtended(small[14]));
    r.majorTickType = static_cast<AxisTickType>(SignExtended(small[15]));
    r.minorTickType = static_cast<AxisTickType>(SignExtended(small[16]));
    r.majorGridType = SignExtended(small[17]);
    r.minorGridType = SignExtended(small[18]);
    r.labelFormat.formatFlags = small[19];
    r.labelFormat.decimals = SignExtended(small[20]);
    r.labelFormat.kind = kind;
    // The cast has the effect of SignExtended: a flag stored as 255 becomes -1 again.
    r.standardScientificFormat = static_cast<int8_t>(small[21]);
    r.formatSetByUser = static_cast<int8_t>(small[22]);
    r.synchronized = static_cast<int8_t>(small[23]);
    r.leadingZero = static_cast<int8_t>(small[24]);
    r.prefixFlag = static_cast<int8_t>(small[25]);
    r.suffixFlag = static_cast<int8_t>(small[26]);
    r.titleDefinedByUser = static_cast<int8_t>(small[27]);
    r.rangeDefinedByUser = static_cast<int8_t>(small[28]);
    r.titleShadow = small[29];
    r.labelShadow = small[30];
    r.shadowPosition = small[31];
    r.alternateLabelPosition = small[32];
    r.skipThousandSeparator = small[33];
    r.dateTimeFormatNumber = small[34];
    r.skipEveryWhichLabel = small[35];
    r.mainAxisType = small[36];
    r.lineFlags = small[37];
    r.logLabelBehaviour = small[38];
    r.gridToEdges = small[39];
    r.onlyPositiveValuesOnLabels = static_cast<int8_t>(small[40]);
    r.whichAxis = static_cast<WhichAxisAreWeGoingToDraw>(SignExtended(small[41]));
    r.maximum = doubles[0];
    r.minimum = doubles[1];
    r.step = doubles[2];
    r.titleAngle = doubles[3];
    r.labelAngle = doubles[4];
    r.majorTickLength = doubles[5];
    r.minorTickLength = doubles[6];
    // The start comes before the stop here, while maximum comes before minimum at indexes 0 and 1.
    r.minimumStart = doubles[7];
    r.maximumStop = doubles[8];
    r.shadowTransparency = doubles[9];
    r.axisFixedPosition = doubles[10];
    r.axisOffset = offsets[0];
    r.titleOffsetX = offsets[1];
    r.titleOffsetY = offsets[2];
    r.labelOffsetX = offsets[3];
    r.labelOffsetY = offsets[4];
    // The bytes in the file may lack a terminator. Forcing one keeps later strlen calls, such as
    // the one in Save, inside the buffer.
    dateFormat[sizeof dateFormat - 1] = 0;
    std::memcpy(r.customDateFormat, dateFormat, sizeof dateFormat);
    return 1;
}

// Takes the texts of r by pointer and its other stored fields by value. r is changed on the way
// and must not be this item; the caller still destroys it afterwards.
void AxisPropertyItem::AdoptReadItem(AxisPropertyItem* r)
{
    // The stored fields only; the working fields (actual values, scaler, saved states,
    // title reference, mosaic position, delayed drawing) keep this item's values.
    const double savedScaler = tickLengthScaler;
    // The copy below also selects gActualValues and gTitleReference, so these five values would
    // otherwise be overwritten by the scratch's.
    const double actual[3] = {actualMinimum, actualMaximum, actualStep};
    const int32_t reference[2] = {titleReferencePoint, titleReferenceMode};
    // gTickLengths multiplies by the source's scaler. With 1.0 a stored length of 0.5 arrives as
    // 0.5 * 1.0 = 0.5.
    r->tickLengthScaler = 1.0;
    // Each text the scratch holds is put in place first, so that the copy below finds it
    // there and keeps it (a text it lacks is settled by the copy as before).
    char** mine[] = {&title, &titleFontName, &labelFontName, &labelPrefix, &labelSuffix};
    char** theirs[] = {&r->title, &r->titleFontName, &r->labelFontName, &r->labelPrefix, &r->labelSuffix};
    for (size_t i = 0; i < std::size(mine); ++i) {
        if (*theirs[i] == nullptr || *theirs[i] == *mine[i])
            continue;
        // From here until the loop after the copy, both items point at the same text, and neither
        // may be destroyed.
        delete[] *mine[i];
        *mine[i] = *theirs[i];
    }
    // With all bits set, the plain tick and grid copies run as well as their KeepingNone variants.
    // The plain ones come first and make both sides equal, so the variants change nothing.
    CopyFieldGroups(r, ~uint64_t{0});
    // Clears the scratch's pointer wherever a text is still shared, so that destroying the scratch
    // does not free what this item now owns.
    for (size_t i = 0; i < std::size(mine); ++i)
        if (*theirs[i] == *mine[i])
            *theirs[i] = nullptr;
    tickLengthScaler = savedScaler;
    actualMinimum = actual[0];
    actualMaximum = actual[1];
    actualStep = actual[2];
    titleReferencePoint = reference[0];
    titleReferenceMode = reference[1];
    // These four belong to no field group, so the copy passes them over. A new stored field
    // outside the groups needs its own line here too.
    synchronized = r->synchronized;
    gridToEdges = r->gridToEdges;
    onlyPositiveValuesOnLabels = r->onlyPositiveValuesOnLabels;
    whichAxis = r->whichAxis;
}

int AxisProperty::Save(BxFile_Handler* file)
{
    if (!file->writeStartOfBlock("AxisProperty"))
        return 0;
    if (!file->write_f_64(&aspectRatioYoverX, 1))
        return 0;
    // This order, lower X, upper X, left Y, right Y, is the file order and must match the one in
    // Read. A save succeeds only with all four items present.
    AxisPropertyItem* items[4] = {lowerX, upperX, leftY, rightY};
    for (AxisPropertyItem* item : items)
        if (item == nullptr || !item->Save(file))
            return 0;
    return file->writeEndOfBlock("AxisProperty");
}

int AxisProperty::Read(BxFile_Handler* file)
{
    // Reading updates existing items and creates none, so the slots must be filled beforehand. The
    // check runs before the file is touched.
    if (!HasAllFourItems())
        return 0;
    if (!file->ReadEncapsulatorStartRequireMatch("AxisProperty"))
        return 0;
    double ratio = 0;
    if (!file->readblockrequirematch(nullptr, &ratio, kBlock_f_64, 1))
        return 0;
    // Read into scratch items, so that a failure in a later item leaves the earlier ones intact.
    AxisPropertyItem* items[4] = {lowerX, upperX, leftY, rightY};
    std::unique_ptr<AxisPropertyItem> copies[4];
    for (int i = 0; i < 4; ++i) {
        copies[i].reset(AxisPropertyItem::NewBlockReadScratch());
        if (!copies[i] || !copies[i]->ReadStoredFields(file))
            return 0;
    }
    // No step from here on reports a failure, so the four items and the ratio change together or
    // not at all.
    for (int i = 0; i < 4; ++i)
        items[i]->AdoptReadItem(copies[i].get());
    aspectRatioYoverX = ratio;
    return 1;
}
