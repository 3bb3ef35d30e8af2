#pragma once
// The pieces of the scripting responders that stand on their own: the words of a message's
// text and the records handed to a viewer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A message's text split into words: runs of spaces and tabs separate them. hadSeparator
// tells a one-word text from one with several (some messages treat them apart);
// pointers point into words and live as long as the result.
struct ScriptWords {
    std::vector<std::string> words;
    std::vector<char*> pointers;
    bool hadSeparator = false;
};
ScriptWords SplitScriptWords(const char* text);

// The chart instance's area for the viewer (message 17): a field the sender leaves unset,
// then the third number, the fourth minus the third, the first, the second minus the first,
// and the sixth, fifth, eighth and seventh numbers (-1 for each one not given; the fifth
// and sixth need six numbers or more, the seventh and eighth exactly eight).
struct ChartInstanceDimensions {
    int32_t unused = 0;
    double value[8] = {};
};
// 0 when fewer than four numbers are given (the record is then untouched).
int FillChartInstanceDimensions(const ScriptWords& words, ChartInstanceDimensions* record);
// The record as the live-chart palette lays out its dimension message: doubles at bytes 4
// (top), 12 (height), 20 (left), 28 (width), 56 and 64 (first legend's top and left), 72
// and 80 (second legend's), in a payload of this size.
inline constexpr size_t kChartDimensionsPayloadSize = 88;
void FillChartDimensionsPayload(const ChartInstanceDimensions& record, uint8_t* payload);

// The words of a new chart instance (message 15).
struct ChartInstanceWords {
    char** words;
    long count;
};
