#pragma once
// One-call writers of small records: 2 to 20 values of one family, stored as one leaf
// (inside a named block when a name is given, bare otherwise), in argument order; and
// the writers and readers of the compound records (rectangles, the names of a named-
// object list, the slider memory of a chart palette, stratigraphic column descriptions),
// declared with BxFile_Handler.
#include "foundation/blockfile/BlockFile.h"

#include <type_traits>

namespace blockfile_detail {

template <typename... T>
inline constexpr bool kAllIntegral = ((std::is_integral_v<T> || std::is_enum_v<T>) && ...);
template <typename... T>
inline constexpr bool kAllArithmetic = (std::is_arithmetic_v<T> && ...);
template <typename... T>
inline constexpr bool kValidWriteCount = sizeof...(T) >= 2 && sizeof...(T) <= 20;

} // namespace blockfile_detail

template <typename... T>
int BxFile_Handler::writeDFPblock(const char* name, T... values)
{
    static_assert(blockfile_detail::kValidWriteCount<T...> && blockfile_detail::kAllArithmetic<T...>,
                  "writeDFPblock takes 2 to 20 numbers");
    const double items[] = {static_cast<double>(values)...};
    return writeblock(name, items, kBlock_f_64, sizeof...(T));
}

template <typename... T>
int BxFile_Handler::writelongblock(const char* name, T... values)
{
    static_assert(blockfile_detail::kValidWriteCount<T...> && blockfile_detail::kAllIntegral<T...>,
                  "writelongblock takes 2 to 20 integers");
    const int32_t items[] = {static_cast<int32_t>(values)...};
    return writeblock(name, items, kBlock_i_32, sizeof...(T));
}

template <typename... T>
int BxFile_Handler::writeunsigned_charblock(const char* name, T... values)
{
    static_assert(blockfile_detail::kValidWriteCount<T...> && blockfile_detail::kAllIntegral<T...>,
                  "writeunsigned_charblock takes 2 to 20 bytes");
    const unsigned char items[] = {static_cast<unsigned char>(values)...};
    return writeblock(name, items, kBlock_i_8, sizeof...(T));
}

template <typename... T>
int BxFile_Handler::writecharblock(const char* name, T... values)
{
    static_assert(blockfile_detail::kValidWriteCount<T...> && blockfile_detail::kAllIntegral<T...>,
                  "writecharblock takes 2 to 20 characters");
    const char items[] = {static_cast<char>(values)...};
    return writeblock(name, items, kBlock_i_8, sizeof...(T));
}

template <typename... T>
int BxFile_Handler::writeRGBColorblock(const char* name, T... values)
{
    static_assert(blockfile_detail::kValidWriteCount<T...> && (std::is_same_v<T, RGBColor> && ...),
                  "writeRGBColorblock takes 2 to 20 RGBColor values");
    const RGBColor items[] = {values...};
    return writeblock(name, items, kBlock_rgb_48, sizeof...(T));
}
