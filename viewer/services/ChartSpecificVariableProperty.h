#pragma once
// The settings of one three-dimensional axis kept for a variable (or a reserved key) in a
// chart's store, so that a range and label format follow the variable rather than the
// chart. The record has a fixed 604-byte little-endian image: kind, numeric flag and
// decimals, the six label-format bytes, the user-range flag, five range values, three
// spare doubles, two 256-byte label texts and the label-format number. Viewer files keep
// its first 24 bytes as they lie and the rest through this codec.
#include <cstddef>
#include <cstdint>

inline constexpr size_t kChartSpecificVariablePropertySize = 604;
inline constexpr uint8_t kThreeDAxisSettingsKind = 1;

struct ChartSpecificVariableProperty {
    uint8_t kind = 0;              // 1: the record holds a three-dimensional axis
    uint8_t numericFlag = 0;       // the axis format's scientific flag
    uint8_t decimals = 0;
    uint8_t labelFormat[6] = {};   // the axis record's label bytes 0, 5, 4, 1, 2, 3
    uint8_t rangeSetByUser = 0;
    double minimum = 0.0;
    double maximum = 1.0;
    double step = 0.1;
    double labelStart = 0.0;
    double labelStop = 1.0;
    double spare[3] = {0.0, 1.0, 0.1};
    char firstText[256] = {};
    char secondText[256] = {};
    int32_t labelFormatNumber = 0;
};

// The image; the texts are written cut at a character boundary and zero-filled. 0 (nothing
// written) when size is below 604 or an argument is null.
int EncodeChartSpecificVariableProperty(const ChartSpecificVariableProperty* record, uint8_t* bytes, size_t size);
// A record from its image; texts are terminated and unknown bytes ignored. 0 with the
// record untouched when fewer than 604 bytes are given or an argument is null.
int DecodeChartSpecificVariableProperty(const uint8_t* bytes, size_t size, ChartSpecificVariableProperty* record);
