/*
 * Converts one axis-settings record to and from its byte image, field by field. Encoder and
 * decoder share one table of offsets, so the compiler's struct layout and padding never reach the
 * bytes, and a field moved in the table moves for both. Each checks its arguments before touching
 * anything, and the decoder fills a local record that it assigns whole at the end.
 */
#include "viewer/services/ChartSpecificVariableProperty.h"

#include "graphics/axes/records/TernaryImageCodec.h"

#include <cstring>

namespace {
// The fields follow on without overlap, except that bytes 17 to 23 are unused so that the doubles
// start at 24. The spares end at 64 + 3 * 8 = 88, the texts at 344 and 600, and the last number at
// 604, the image size.
enum Offset : size_t {
    kKind = 0,
    kNumericFlag = 8,
    kDecimals = 9,
    kLabelFormat = 10,
    kRangeSetByUser = 16,
    kMinimum = 24,
    kMaximum = 32,
    kStep = 40,
    kLabelStart = 48,
    kLabelStop = 56,
    kSpare = 64,
    kFirstText = 88,
    kSecondText = 344,
    kLabelFormatNumber = 600,
};
} // namespace

int EncodeChartSpecificVariableProperty(const ChartSpecificVariableProperty* r, uint8_t* bytes, size_t size)
{
    if (!r || !bytes || size < kChartSpecificVariablePropertySize) return 0;
    // Clears the unused bytes 17 to 23, which no write below reaches, so equal records give equal
    // images. A larger buffer keeps its bytes from 604 on.
    std::memset(bytes, 0, kChartSpecificVariablePropertySize);
    axis_image::Writer w(bytes);
    w.U8(kKind, r->kind);
    w.U8(kNumericFlag, r->numericFlag);
    w.U8(kDecimals, r->decimals);
    for (size_t i = 0; i < 6; ++i) w.U8(kLabelFormat + i, r->labelFormat[i]);
    w.U8(kRangeSetByUser, r->rangeSetByUser);
    w.F64(kMinimum, r->minimum);
    w.F64(kMaximum, r->maximum);
    w.F64(kStep, r->step);
    w.F64(kLabelStart, r->labelStart);
    w.F64(kLabelStop, r->labelStop);
    for (size_t i = 0; i < 3; ++i) w.F64(kSpare + 8 * i, r->spare[i]);
    // The texts are terminated within their fields even when a record was filled past them.
    char text[256];
    std::memcpy(text, r->firstText, sizeof text);
    text[255] = 0;
    w.Text(kFirstText, text, 256);
    std::memcpy(text, r->secondText, sizeof text);
    text[255] = 0;
    w.Text(kSecondText, text, 256);
    w.I32(kLabelFormatNumber, r->labelFormatNumber);
    return 1;
}

int DecodeChartSpecificVariableProperty(const uint8_t* bytes, size_t size, ChartSpecificVariableProperty* r)
{
    if (!r || !bytes || size < kChartSpecificVariablePropertySize) return 0;
    axis_image::Reader in(bytes);
    ChartSpecificVariableProperty d;
    d.kind = in.U8(kKind);
    d.numericFlag = in.U8(kNumericFlag);
    d.decimals = in.U8(kDecimals);
    for (size_t i = 0; i < 6; ++i) d.labelFormat[i] = in.U8(kLabelFormat + i);
    d.rangeSetByUser = in.U8(kRangeSetByUser);
    d.minimum = in.F64(kMinimum);
    d.maximum = in.F64(kMaximum);
    d.step = in.F64(kStep);
    d.labelStart = in.F64(kLabelStart);
    d.labelStop = in.F64(kLabelStop);
    for (size_t i = 0; i < 3; ++i) d.spare[i] = in.F64(kSpare + 8 * i);
    in.Text(kFirstText, d.firstText, sizeof d.firstText);
    in.Text(kSecondText, d.secondText, sizeof d.secondText);
    d.labelFormatNumber = in.I32(kLabelFormatNumber);
    *r = d;
    return 1;
}
