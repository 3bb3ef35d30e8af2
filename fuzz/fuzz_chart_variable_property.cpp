// Three-dimensional axis records read from viewer files: any bytes decode to a record
// with terminated texts or are refused, and the record encodes back to the same image
// apart from bytes the image does not carry.
#include "viewer/services/ChartSpecificVariableProperty.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ChartSpecificVariableProperty record;
    if (!DecodeChartSpecificVariableProperty(data, size, &record)) return 0;
    if (std::memchr(record.firstText, 0, sizeof record.firstText) == nullptr) std::abort();
    if (std::memchr(record.secondText, 0, sizeof record.secondText) == nullptr) std::abort();
    uint8_t image[kChartSpecificVariablePropertySize];
    if (!EncodeChartSpecificVariableProperty(&record, image, sizeof image)) std::abort();
    ChartSpecificVariableProperty again;
    if (!DecodeChartSpecificVariableProperty(image, sizeof image, &again)) std::abort();
    uint8_t second[kChartSpecificVariablePropertySize];
    EncodeChartSpecificVariableProperty(&again, second, sizeof second);
    if (std::memcmp(image, second, sizeof image) != 0) std::abort();
    return 0;
}
