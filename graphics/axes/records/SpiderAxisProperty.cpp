#include "graphics/axes/records/SpiderAxisProperty.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/MarkerDefinitions.h"
#include "graphics/axes/records/TernaryImageCodec.h"

#include <cstring>

namespace {

// The four texts in the order of the block: the scale font comes before the name font.
char* BlockText(SpiderAxisProperty* r, int i)
{
    char* all[4] = {r->scaleFont, r->nameFont, r->rangeTitle, r->rangeTitleFont};
    return all[i];
}

} // namespace

void SetSpiderAxisPropertyFactoryValues(SpiderAxisProperty* r, const RGBColor& black)
{
    if (!r) return;
    std::memset(r, 0, sizeof *r);
    r->nameTextSize = 9;
    r->showNames = 1;
    axis_image::PutFixedText(r->nameFont, "Helvetica", sizeof r->nameFont);
    r->nameFontStyle = 2;
    r->nameColour = black;
    r->axisLineThickness = 1;
    r->axisColour = black;
    axis_image::PutFixedText(r->scaleFont, "Helvetica", sizeof r->scaleFont);
    axis_image::PutFixedText(r->rangeTitle, "Range", sizeof r->rangeTitle);
    axis_image::PutFixedText(r->rangeTitleFont, "Helvetica", sizeof r->rangeTitleFont);
    r->rangeTitleFontStyle = 1;
    r->rangeTitleTextSize = 12;
    r->userValueScale = -1;
    r->labelPlacement = 1;
    r->tenthsWeb = 1;
    r->backdrop = 0;
    r->scaleTextSize = 9;
    r->scaleFontStyle = 1;
    r->valueEndLabels = 0;
    r->showScaleValues = 1;
    r->spareFlag = 0;
    SetRGBColorFromPercentData(&r->backdropColour, 100, 91, 59);
    r->scaleColour = black;
    r->valueLabelsInVariableFormat = 1;
    r->valueLabelNotation = 0;
    r->valueLabelDecimals = 0;
}

void RepairSpiderScaleSettings(SpiderAxisProperty* r)
{
    if (!r) return;
    if (std::strcmp(r->scaleFont, "X") == 0) axis_image::PutFixedText(r->scaleFont, "Helvetica", sizeof r->scaleFont);
    if (r->scaleTextSize <= 1) r->scaleTextSize = 10;
    if (r->scaleFontStyle <= 0) r->scaleFontStyle = 1;
}

int EncodeSpiderAxisPropertyImage(const SpiderAxisProperty* record, uint8_t* bytes, size_t size)
{
    if (!record || !bytes || size < kSpiderAxisPropertyImageSize) {
        SendCharMessage("EncodeSpiderAxisPropertyImage: no record or buffer too small");
        return 0;
    }
    const SpiderAxisProperty& r = *record;
    std::memset(bytes, 0, kSpiderAxisPropertyImageSize);
    axis_image::Writer w(bytes);
    w.U8(0, r.nameTextSize);
    w.U8(1, r.showNames);
    w.Text(2, r.nameFont, 256);
    w.I32(260, r.nameFontStyle);
    w.Colour(264, r.nameColour);
    w.U8(270, r.axisLineThickness);
    w.Colour(272, r.axisColour);
    w.Text(278, r.scaleFont, 256);
    w.Text(534, r.rangeTitle, 256);
    w.Text(790, r.rangeTitleFont, 256);
    w.I32(1048, r.rangeTitleFontStyle);
    w.I32(1052, r.rangeTitleTextSize);
    w.I32(1056, r.userValueScale);
    w.U8(1060, r.labelPlacement);
    w.U8(1061, r.tenthsWeb);
    w.U8(1062, r.backdrop);
    w.U8(1063, r.scaleTextSize);
    w.I32(1064, r.scaleFontStyle);
    w.I32(1068, r.valueEndLabels);
    w.I32(1072, r.showScaleValues);
    w.I32(1076, r.spareFlag);
    w.Colour(1080, r.backdropColour);
    w.Colour(1086, r.scaleColour);
    w.I16(1092, r.valueLabelsInVariableFormat);
    w.I16(1094, r.valueLabelNotation);
    w.I16(1096, r.valueLabelDecimals);
    return 1;
}

int DecodeSpiderAxisPropertyImage(const uint8_t* bytes, size_t size, SpiderAxisProperty* record)
{
    if (!record || !bytes || size < kSpiderAxisPropertyImageSize) {
        SendCharMessage("DecodeSpiderAxisPropertyImage: no record or image too short");
        return 0;
    }
    SpiderAxisProperty r;
    std::memset(&r, 0, sizeof r);
    axis_image::Reader d(bytes);
    r.nameTextSize = d.U8(0);
    r.showNames = d.U8(1);
    d.Text(2, r.nameFont, 256);
    r.nameFontStyle = d.I32(260);
    r.nameColour = d.Colour(264);
    r.axisLineThickness = d.U8(270);
    r.axisColour = d.Colour(272);
    d.Text(278, r.scaleFont, 256);
    d.Text(534, r.rangeTitle, 256);
    d.Text(790, r.rangeTitleFont, 256);
    r.rangeTitleFontStyle = d.I32(1048);
    r.rangeTitleTextSize = d.I32(1052);
    r.userValueScale = d.I32(1056);
    r.labelPlacement = d.U8(1060);
    r.tenthsWeb = d.U8(1061);
    r.backdrop = d.U8(1062);
    r.scaleTextSize = d.U8(1063);
    r.scaleFontStyle = d.I32(1064);
    r.valueEndLabels = d.I32(1068);
    r.showScaleValues = d.I32(1072);
    r.spareFlag = d.I32(1076);
    r.backdropColour = d.Colour(1080);
    r.scaleColour = d.Colour(1086);
    r.valueLabelsInVariableFormat = d.I16(1092);
    r.valueLabelNotation = d.I16(1094);
    r.valueLabelDecimals = d.I16(1096);
    RepairSpiderScaleSettings(&r);
    if (r.labelPlacement == 0) r.labelPlacement = 1;
    *record = r;
    return 1;
}

int Save_SpiderAxisProperty(BxFile_Handler* file, SpiderAxisProperty* record)
{
    if (!file || !record) return 0;
    SpiderAxisProperty& r = *record;
    const uint8_t header[8] = {r.nameTextSize,   r.showNames, static_cast<uint8_t>(r.nameFontStyle),
                               r.axisLineThickness, r.labelPlacement, r.tenthsWeb,
                               r.backdrop,        r.scaleTextSize};
    const RGBColor colours[4] = {r.nameColour, r.axisColour, r.backdropColour, r.scaleColour};
    const int16_t shorts[3] = {r.valueLabelsInVariableFormat, r.valueLabelNotation, r.valueLabelDecimals};
    const int32_t integers[7] = {r.rangeTitleFontStyle, r.rangeTitleTextSize, r.userValueScale, r.scaleFontStyle,
                                 r.valueEndLabels,      r.showScaleValues,    r.spareFlag};
    if (!file->writeStartOfBlock(kSpiderAxisPropertyBlockName) || !file->writeblock(nullptr, header, kBlock_i_8, 8))
        return 0;
    for (int i = 0; i < 4; ++i)
        if (!axis_image::WriteFixedTextLeaf(file, nullptr, BlockText(&r, i))) return 0;
    if (!file->writeblock(nullptr, colours, kBlock_rgb_48, 4) || !file->writeblock(nullptr, shorts, kBlock_i_16, 3)
        || !file->writeblock(nullptr, integers, kBlock_i_32, 7)
        || !file->writeEndOfBlock(kSpiderAxisPropertyBlockName))
        return 0;
    return 1;
}

int Read_SpiderAxisProperty(BxFile_Handler* file, SpiderAxisProperty* record)
{
    if (!file || !record) return 0;
    SpiderAxisProperty r = *record;
    int8_t header[8];
    RGBColor colours[4];
    int16_t shorts[3];
    int32_t integers[7];
    if (!file->ReadEncapsulatorStartRequireMatch(kSpiderAxisPropertyBlockName)
        || !file->readblockrequirematch(nullptr, header, kBlock_i_8, 8))
        return 0;
    for (int i = 0; i < 4; ++i)
        if (!axis_image::ReadFixedTextLeaf(file, nullptr, BlockText(&r, i))) return 0;
    if (!file->readblockrequirematch(nullptr, colours, kBlock_rgb_48, 4)
        || !file->readblockrequirematch(nullptr, shorts, kBlock_i_16, 3)
        || !file->readblockrequirematch(nullptr, integers, kBlock_i_32, 7))
        return 0;
    r.nameTextSize = static_cast<uint8_t>(header[0]);
    r.showNames = static_cast<uint8_t>(header[1]);
    r.nameFontStyle = header[2];  // sign-extended, as saved
    r.axisLineThickness = static_cast<uint8_t>(header[3]);
    r.labelPlacement = static_cast<uint8_t>(header[4]);
    r.tenthsWeb = static_cast<uint8_t>(header[5]);
    r.backdrop = static_cast<uint8_t>(header[6]);
    r.scaleTextSize = static_cast<uint8_t>(header[7]);
    r.nameColour = colours[0];
    r.axisColour = colours[1];
    r.backdropColour = colours[2];
    r.scaleColour = colours[3];
    r.valueLabelsInVariableFormat = shorts[0];
    r.valueLabelNotation = shorts[1];
    r.valueLabelDecimals = shorts[2];
    r.rangeTitleFontStyle = integers[0];
    r.rangeTitleTextSize = integers[1];
    r.userValueScale = integers[2];
    r.scaleFontStyle = integers[3];
    r.valueEndLabels = integers[4];
    r.showScaleValues = integers[5];
    r.spareFlag = integers[6];
    *record = r;
    return 1;
}

void CopyPreferencesSettingsOnlyForSpider(const SpiderAxisProperty* from, SpiderAxisProperty* to)
{
    if (!from || !to || from == to) return;
    SpiderAxisProperty kept = *to;
    *to = *from;
    std::memcpy(to->rangeTitle, kept.rangeTitle, sizeof kept.rangeTitle);
    std::memcpy(to->rangeTitleFont, kept.rangeTitleFont, sizeof kept.rangeTitleFont);
    to->rangeTitleFontStyle = kept.rangeTitleFontStyle;
    to->rangeTitleTextSize = kept.rangeTitleTextSize;
    to->userValueScale = kept.userValueScale;
}
