// The long form of the doubles' byte-order copy: 32 bytes a step with the processor's byte
// shuffle where it has one (chosen once, at the first call), eight bytes a step otherwise.
#include "model/worksheet/BigEndianBuffer.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUOREL_BYTE_SHUFFLE 1
#endif

namespace {
void CopyDoublesSwappedOneByOne(uint8_t* dst, const uint8_t* src, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        uint64_t x;
        std::memcpy(&x, src + 8 * i, 8);
        x = __builtin_bswap64(x);
        std::memcpy(dst + 8 * i, &x, 8);
    }
}

#ifdef QUOREL_BYTE_SHUFFLE
// Each step loads its 32 bytes before it stores them, so an in-place copy stays right.
__attribute__((target("avx2"))) void CopyDoublesSwappedByShuffle(uint8_t* dst, const uint8_t* src, size_t count)
{
    const __m256i reverse = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2,
                                             1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 8 * i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 8 * i), _mm256_shuffle_epi8(v, reverse));
    }
    CopyDoublesSwappedOneByOne(dst + 8 * i, src + 8 * i, count - i);
}

bool HasByteShuffle()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif
} // namespace

void CopyDoublesBigEndianLong(void* out, const void* in, size_t count)
{
    auto* dst = static_cast<uint8_t*>(out);
    auto* src = static_cast<const uint8_t*>(in);
    if constexpr (std::endian::native == std::endian::big) {
        if (count) std::memmove(dst, src, 8 * count);
        return;
    }
#ifdef QUOREL_BYTE_SHUFFLE
    if (HasByteShuffle()) {
        CopyDoublesSwappedByShuffle(dst, src, count);
        return;
    }
#endif
    CopyDoublesSwappedOneByOne(dst, src, count);
}
