#pragma once
// One-call readers of small records of fixed shape (2 to 20 values of one family, or a
// rectangle) stored as one leaf, bare or inside a named block, and the vector unpacking
// functions that hand the first N elements of an array to N variables.
//
// A reader consumes what it examined whether it succeeds or not; on failure the outputs
// receive nothing and the handler is in state 3.
#include "foundation/blockfile/BlockFile.h"

#include <cstddef>
#include <type_traits>

namespace blockfile_detail {

template <typename Element, typename... T>
inline constexpr bool kAllPointTo = (std::is_same_v<T, Element*> && ...);

template <typename Element, typename... T>
void Scatter(const Element* values, T... outputs)
{
    size_t i = 0;
    ((*outputs = values[i++]), ...);
}

template <typename... T>
inline constexpr bool kValidCount = sizeof...(T) >= 2 && sizeof...(T) <= 20;

} // namespace blockfile_detail

template <typename... T>
int BxFile_Handler::readDFPblock(const char* name, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<double, T...>,
                  "readDFPblock takes 2 to 20 double* outputs");
    double values[sizeof...(T)];
    if (!readblockrequirematch(name, values, kBlock_f_64, sizeof...(T))) return 0;
    blockfile_detail::Scatter(values, outputs...);
    return 1;
}

template <typename... T>
int BxFile_Handler::readlongblock(const char* name, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<int32_t, T...>,
                  "readlongblock takes 2 to 20 int32_t* outputs");
    int32_t values[sizeof...(T)];
    if (!readblockrequirematch(name, values, kBlock_i_32, sizeof...(T))) return 0;
    blockfile_detail::Scatter(values, outputs...);
    return 1;
}

template <typename... T>
int BxFile_Handler::readunsigned_charblock(const char* name, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<unsigned char, T...>,
                  "readunsigned_charblock takes 2 to 20 unsigned char* outputs");
    unsigned char values[sizeof...(T)];
    if (!readblockrequirematch(name, values, kBlock_i_8, sizeof...(T))) return 0;
    blockfile_detail::Scatter(values, outputs...);
    return 1;
}

template <typename... T>
int BxFile_Handler::readcharblock(const char* name, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<char, T...>,
                  "readcharblock takes 2 to 20 char* outputs");
    char values[sizeof...(T)];
    if (!readblockrequirematch(name, values, kBlock_i_8, sizeof...(T))) return 0;
    blockfile_detail::Scatter(values, outputs...);
    return 1;
}

template <typename... T>
int BxFile_Handler::readRGBColorblock(const char* name, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<RGBColor, T...>,
                  "readRGBColorblock takes 2 to 20 RGBColor* outputs");
    RGBColor values[sizeof...(T)];
    if (!readblockrequirematch(name, values, kBlock_rgb_48, sizeof...(T))) return 0;
    blockfile_detail::Scatter(values, outputs...);
    return 1;
}

// Variable i receives element i - 1 of the vector, which must hold at least N elements.
template <typename... T>
void loadDFPVectorIntoVars(const double* vector, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<double, T...>);
    blockfile_detail::Scatter(vector, outputs...);
}

template <typename... T>
void loadlongVectorIntoVars(const int32_t* vector, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<int32_t, T...>);
    blockfile_detail::Scatter(vector, outputs...);
}

template <typename... T>
void loadunsignedcharVectorIntoVars(const unsigned char* vector, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<unsigned char, T...>);
    blockfile_detail::Scatter(vector, outputs...);
}

template <typename... T>
void loadcharVectorIntoVars(const char* vector, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<char, T...>);
    blockfile_detail::Scatter(vector, outputs...);
}

template <typename... T>
void loadRGBColorVectorIntoVars(const RGBColor* vector, T... outputs)
{
    static_assert(blockfile_detail::kValidCount<T...> && blockfile_detail::kAllPointTo<RGBColor, T...>);
    blockfile_detail::Scatter(vector, outputs...);
}
