/*
 * Fills, repairs, copies and stores the settings record of a ternary axis frame. The record has
 * two stored forms: a fixed image, where each field sits at a set byte offset, and a tagged block,
 * where fields are grouped by type into leaves. Encode and decode must agree on the offsets, and
 * save and read on the order of the leaves and of the entries within them. Both ways in build a
 * local record, pass it through the zoom repair and assign it to the caller's record as the last
 * step, so a failure leaves that record unchanged.
 */
#include "graphics/axes/records/TernaryAxisProperty.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/TernaryImageCodec.h"

#include <cstring>

namespace {

} // namespace

// Zeroes the record first, so the reserved byte, bytes, integers and shorts stay 0 without being
// named here; only the reserved colours get a value of their own. A null record is ignored. The
// caller supplies the colours, and light grey goes to the grid alone.
void SetTernaryAxisPropertyFactoryValues(TernaryAxisProperty* r, const RGBColor& black, const RGBColor& lightGrey)
{
    if (!r) return;
    // Must come before the assignments below, since it wipes the whole record, texts included.
    std::memset(r, 0, sizeof *r);
    r->frameLineThickness = 2;
    r->gridLineThickness = 1;
    r->axisNameTextSize = 9;
    r->percentLabelTextSize = 9;
    r->showPercentLabels = 1;
    r->showAxisNames = 1;
    axis_image::PutFixedText(r->axisNameFont, "Helvetica", sizeof r->axisNameFont);
    axis_image::PutFixedText(r->percentLabelFont, "Helvetica", sizeof r->percentLabelFont);
    r->axisNameFontStyle = 2;
    r->percentLabelFontStyle = 2;
    r->gridStyle = 0;
    r->frameColour = black;
    r->gridColour = lightGrey;
    r->axisNameColour = black;
    r->percentLabelColour = black;
    axis_image::PutFixedText(r->firstAxisTitle, "X", sizeof r->firstAxisTitle);
    axis_image::PutFixedText(r->secondAxisTitle, "Y", sizeof r->secondAxisTitle);
    axis_image::PutFixedText(r->thirdAxisTitle, "Z", sizeof r->thirdAxisTitle);
    // The factory value is -1, so these three have to be set explicitly after the zeroing.
    r->firstTitleVariable = -1;
    r->secondTitleVariable = -1;
    r->thirdTitleVariable = -1;
    // The factory zoom of 1 to 10 lies within the limits of RepairTernaryZoomBytes, so a fresh
    // record passes through the repair unchanged.
    r->zoomFirstFrom = 1;
    r->zoomFirstTo = 10;
    r->zoomSecondFrom = 1;
    r->zoomSecondTo = 10;
    r->zoomThirdFrom = 1;
    r->zoomThirdTo = 10;
    r->reservedColours[0] = black;
    r->reservedColours[1] = black;
}

// Clamps zoom bytes in place: a first "from" of 0 becomes 1, and a first or second "to" of 200
// becomes 10. Values already inside the limits are kept, so repeating the call changes nothing
// more. A null record is ignored.
void RepairTernaryZoomBytes(TernaryAxisProperty* r)
{
    if (!r) return;
    if (r->zoomFirstFrom < 1) r->zoomFirstFrom = 1;
    if (r->zoomFirstTo > 10) r->zoomFirstTo = 10;
    if (r->zoomSecondTo > 10) r->zoomSecondTo = 10;
}

int EncodeTernaryAxisPropertyImage(const TernaryAxisProperty* record, uint8_t* bytes, size_t size)
{
    // Checked before anything is written, so a refused call leaves the buffer as it was.
    if (!record || !bytes || size < kTernaryAxisPropertyImageSize) {
        SendCharMessage("EncodeTernaryAxisPropertyImage: no record or buffer too small");
        return 0;
    }
    // The repair works on a copy: the image gets the clamped zoom bytes while the caller's const
    // record keeps its own.
    TernaryAxisProperty r = *record;
    RepairTernaryZoomBytes(&r);
    // Clears the gaps between fields, which no write below touches: bytes 518 and 519 after the
    // second font text (262 + 256 = 518, next field at 520) and byte 1347 before the reserved
    // integers. Equal records therefore do not differ there through leftover buffer content.
    std::memset(bytes, 0, kTernaryAxisPropertyImageSize);
    axis_image::Writer w(bytes);
    w.U8(0, r.frameLineThickness);
    w.U8(1, r.gridLineThickness);
    w.U8(2, r.axisNameTextSize);
    w.U8(3, r.percentLabelTextSize);
    w.U8(4, r.showPercentLabels);
    w.U8(5, r.showAxisNames);
    w.Text(6, r.axisNameFont, 256);
    w.Text(262, r.percentLabelFont, 256);
    w.I32(520, r.axisNameFontStyle);
    w.I32(524, r.percentLabelFontStyle);
    w.I32(528, r.gridStyle);
    w.Colour(532, r.frameColour);
    w.Colour(538, r.gridColour);
    w.Colour(544, r.axisNameColour);
    w.Colour(550, r.percentLabelColour);
    w.Text(556, r.firstAxisTitle, 256);
    w.Text(812, r.secondAxisTitle, 256);
    w.Text(1068, r.thirdAxisTitle, 256);
    w.I32(1324, r.firstTitleVariable);
    w.I32(1328, r.secondTitleVariable);
    w.I32(1332, r.thirdTitleVariable);
    w.U8(1336, r.reservedByte);
    w.U8(1337, r.zoomFirstFrom);
    w.U8(1338, r.zoomFirstTo);
    w.U8(1339, r.zoomSecondFrom);
    w.U8(1340, r.zoomSecondTo);
    w.U8(1341, r.zoomThirdFrom);
    w.U8(1342, r.zoomThirdTo);
    for (int i = 0; i < 4; ++i) w.U8(1343 + i, r.reservedBytes[i]);
    // The four integers take 1348, 1352, 1356 and 1360 and end at 1364, where the reserved colours
    // start at 6 bytes each.
    for (int i = 0; i < 4; ++i) w.I32(1348 + 4 * i, r.reservedIntegers[i]);
    w.Colour(1364, r.reservedColours[0]);
    w.Colour(1370, r.reservedColours[1]);
    for (int i = 0; i < 3; ++i) w.I16(1376 + 2 * i, r.reservedShorts[i]);
    return 1;
}

// Mirrors the encoder offset for offset, so a field moved in one must be moved in the other. The
// size test comes before the first read, because the reader is given only the pointer and not the
// length.
int DecodeTernaryAxisPropertyImage(const uint8_t* bytes, size_t size, TernaryAxisProperty* record)
{
    if (!record || !bytes || size < kTernaryAxisPropertyImageSize) {
        SendCharMessage("DecodeTernaryAxisPropertyImage: no record or image too short");
        return 0;
    }
    TernaryAxisProperty r;
    // Gives the whole local record a known value before the fields are filled in.
    std::memset(&r, 0, sizeof r);
    axis_image::Reader d(bytes);
    r.frameLineThickness = d.U8(0);
    r.gridLineThickness = d.U8(1);
    r.axisNameTextSize = d.U8(2);
    r.percentLabelTextSize = d.U8(3);
    r.showPercentLabels = d.U8(4);
    r.showAxisNames = d.U8(5);
    d.Text(6, r.axisNameFont, 256);
    d.Text(262, r.percentLabelFont, 256);
    r.axisNameFontStyle = d.I32(520);
    r.percentLabelFontStyle = d.I32(524);
    r.gridStyle = d.I32(528);
    r.frameColour = d.Colour(532);
    r.gridColour = d.Colour(538);
    r.axisNameColour = d.Colour(544);
    r.percentLabelColour = d.Colour(550);
    d.Text(556, r.firstAxisTitle, 256);
    d.Text(812, r.secondAxisTitle, 256);
    d.Text(1068, r.thirdAxisTitle, 256);
    r.firstTitleVariable = d.I32(1324);
    r.secondTitleVariable = d.I32(1328);
    r.thirdTitleVariable = d.I32(1332);
    r.reservedByte = d.U8(1336);
    r.zoomFirstFrom = d.U8(1337);
    r.zoomFirstTo = d.U8(1338);
    r.zoomSecondFrom = d.U8(1339);
    r.zoomSecondTo = d.U8(1340);
    r.zoomThirdFrom = d.U8(1341);
    r.zoomThirdTo = d.U8(1342);
    for (int i = 0; i < 4; ++i) r.reservedBytes[i] = d.U8(1343 + i);
    for (int i = 0; i < 4; ++i) r.reservedIntegers[i] = d.I32(1348 + 4 * i);
    r.reservedColours[0] = d.Colour(1364);
    r.reservedColours[1] = d.Colour(1370);
    for (int i = 0; i < 3; ++i) r.reservedShorts[i] = d.I16(1376 + 2 * i);
    // An image may hold zoom bytes outside the limits, so they are clamped before the record
    // reaches the caller.
    RepairTernaryZoomBytes(&r);
    *record = r;
    return 1;
}

// Writes the block in a fixed order: start tag, 20 header bytes, five texts, six colours, three
// shorts, seven integers, end tag. The first failing write ends the call with 0. The zoom bytes go
// out as they stand, since the repair is done on reading.
int Save_TernaryAxisProperty(BxFile_Handler* file, TernaryAxisProperty* record)
{
    if (!file || !record) return 0;
    const TernaryAxisProperty& r = *record;
    // The two font styles and the grid style are 32-bit in the record but take one byte here, so
    // only values from -128 to 127 survive a save and read. The position of each entry is part of
    // the format, and the reader picks them up by index.
    const uint8_t header[20] = {r.frameLineThickness,
                                r.gridLineThickness,
                                r.axisNameTextSize,
                                r.percentLabelTextSize,
                                r.showPercentLabels,
                                r.showAxisNames,
                                static_cast<uint8_t>(r.axisNameFontStyle),
                                static_cast<uint8_t>(r.percentLabelFontStyle),
                                static_cast<uint8_t>(r.gridStyle),
                                r.reservedByte,
                                r.zoomFirstFrom,
                                r.zoomFirstTo,
                                r.zoomSecondFrom,
                                r.zoomSecondTo,
                                r.zoomThirdFrom,
                                r.zoomThirdTo,
                                r.reservedBytes[0],
                                r.reservedBytes[1],
                                r.reservedBytes[2],
                                r.reservedBytes[3]};
    const char* texts[5] = {r.axisNameFont, r.percentLabelFont, r.firstAxisTitle, r.secondAxisTitle,
                            r.thirdAxisTitle};
    const RGBColor colours[6] = {r.frameColour,    r.gridColour,         r.axisNameColour,
                                 r.percentLabelColour, r.reservedColours[0], r.reservedColours[1]};
    // The title variables come first and the reserved integers follow from index 3, which is where
    // the reader looks for them.
    const int32_t integers[7] = {r.firstTitleVariable,  r.secondTitleVariable,  r.thirdTitleVariable,
                                 r.reservedIntegers[0], r.reservedIntegers[1], r.reservedIntegers[2],
                                 r.reservedIntegers[3]};
    if (!file->writeStartOfBlock(kTernaryAxisPropertyBlockName)
        || !file->writeblock(nullptr, header, kBlock_i_8, 20))
        return 0;
    for (const char* text : texts)
        if (!axis_image::WriteFixedTextLeaf(file, nullptr, text)) return 0;
    if (!file->writeblock(nullptr, colours, kBlock_rgb_48, 6)
        || !file->writeblock(nullptr, r.reservedShorts, kBlock_i_16, 3)
        || !file->writeblock(nullptr, integers, kBlock_i_32, 7)
        || !file->writeEndOfBlock(kTernaryAxisPropertyBlockName))
        return 0;
    return 1;
}

int Read_TernaryAxisProperty(BxFile_Handler* file, TernaryAxisProperty* record)
{
    if (!file || !record) return 0;
    // Starts from the caller's values and is filled leaf by leaf; returning early simply discards
    // it.
    TernaryAxisProperty r = *record;
    int8_t header[20];
    RGBColor colours[6];
    int16_t shorts[3];
    int32_t integers[7];
    // These point into the local copy, not the caller's record, and follow the same order as the
    // list in the save.
    char* texts[5] = {r.axisNameFont, r.percentLabelFont, r.firstAxisTitle, r.secondAxisTitle, r.thirdAxisTitle};
    if (!file->ReadEncapsulatorStartRequireMatch(kTernaryAxisPropertyBlockName)
        || !file->readblockrequirematch(nullptr, header, kBlock_i_8, 20))
        return 0;
    for (char* text : texts)
        if (!axis_image::ReadFixedTextLeaf(file, nullptr, text)) return 0;
    if (!file->readblockrequirematch(nullptr, colours, kBlock_rgb_48, 6)
        || !file->readblockrequirematch(nullptr, shorts, kBlock_i_16, 3)
        || !file->readblockrequirematch(nullptr, integers, kBlock_i_32, 7))
        return 0;
    // The header arrives as signed bytes, so unsigned fields are cast back: a stored 200 is read
    // as -56 and becomes 200 again. The three style codes skip the cast, so that a saved -1,
    // stored as 255, returns as -1.
    r.frameLineThickness = static_cast<uint8_t>(header[0]);
    r.gridLineThickness = static_cast<uint8_t>(header[1]);
    r.axisNameTextSize = static_cast<uint8_t>(header[2]);
    r.percentLabelTextSize = static_cast<uint8_t>(header[3]);
    r.showPercentLabels = static_cast<uint8_t>(header[4]);
    r.showAxisNames = static_cast<uint8_t>(header[5]);
    r.axisNameFontStyle = header[6];  // sign-extended, as saved
    r.percentLabelFontStyle = header[7];
    r.gridStyle = header[8];
    r.reservedByte = static_cast<uint8_t>(header[9]);
    r.zoomFirstFrom = static_cast<uint8_t>(header[10]);
    r.zoomFirstTo = static_cast<uint8_t>(header[11]);
    r.zoomSecondFrom = static_cast<uint8_t>(header[12]);
    r.zoomSecondTo = static_cast<uint8_t>(header[13]);
    r.zoomThirdFrom = static_cast<uint8_t>(header[14]);
    r.zoomThirdTo = static_cast<uint8_t>(header[15]);
    for (int i = 0; i < 4; ++i) r.reservedBytes[i] = static_cast<uint8_t>(header[16 + i]);
    r.frameColour = colours[0];
    r.gridColour = colours[1];
    r.axisNameColour = colours[2];
    r.percentLabelColour = colours[3];
    r.reservedColours[0] = colours[4];
    r.reservedColours[1] = colours[5];
    for (int i = 0; i < 3; ++i) r.reservedShorts[i] = shorts[i];
    r.firstTitleVariable = integers[0];
    r.secondTitleVariable = integers[1];
    r.thirdTitleVariable = integers[2];
    for (int i = 0; i < 4; ++i) r.reservedIntegers[i] = integers[3 + i];
    // A document's zoom bytes get the same repair as the preference image's.
    RepairTernaryZoomBytes(&r);
    *record = r;
    return 1;
}

// Takes everything from the default record except the three axis titles and their title variables,
// which stay as they were in the target. The zoom range and the reserved fields are therefore
// replaced too. Null arguments, or the same record given twice, change nothing.
void CopyPreferencesSettingsOnlyForTernary(const TernaryAxisProperty* from, TernaryAxisProperty* to)
{
    if (!from || !to || from == to) return;
    // Has to be taken before the assignment below, which overwrites the titles and variables that
    // are put back afterwards.
    TernaryAxisProperty kept = *to;
    *to = *from;
    std::memcpy(to->firstAxisTitle, kept.firstAxisTitle, sizeof kept.firstAxisTitle);
    std::memcpy(to->secondAxisTitle, kept.secondAxisTitle, sizeof kept.secondAxisTitle);
    std::memcpy(to->thirdAxisTitle, kept.thirdAxisTitle, sizeof kept.thirdAxisTitle);
    to->firstTitleVariable = kept.firstTitleVariable;
    to->secondTitleVariable = kept.secondTitleVariable;
    to->thirdTitleVariable = kept.thirdTitleVariable;
}
