// The block function over the processor's SHA extensions: the state kept as the two vectors
// the rounds instruction works on (ABEF and CDGH), the message schedule four words at a time
// (sha256msg1 and sha256msg2), four rounds per group of the sixteen. This file is compiled
// optimised in every build (updater/CMakeLists.txt): without optimisation the intrinsics
// pass every vector through memory and the blocks run at a third of GLib's speed.
#include "updater/core/Sha256.h"

#include <glib.h>

#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#define QUOREL_SHA256_EXTENSIONS 1
#endif

namespace updater {

struct Sha256Stream::GLibSum {
    GChecksum* sum;
};

namespace {

// GChecksum takes at most a signed size at a time.
constexpr size_t kGLibChunk = size_t(1) << 30;

void GLibUpdate(GChecksum* sum, const unsigned char* at, size_t length)
{
    while (length > 0) {
        const size_t n = length < kGLibChunk ? length : kGLibChunk;
        g_checksum_update(sum, at, static_cast<gssize>(n));
        at += n;
        length -= n;
    }
}

std::string GLibFinish(GChecksum* sum)
{
    const gchar* hex = g_checksum_get_string(sum);
    std::string result = hex ? hex : "";
    g_checksum_free(sum);
    return result;
}

#if defined(QUOREL_SHA256_EXTENSIONS)

// The round constants: the first 32 bits of the fractional parts of the cube roots of the
// first 64 primes.
alignas(16) constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

bool ProcessorHasShaExtensions()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    const bool sha = b & (1u << 29);
    return ssse3 && sse41 && sha;
}

__attribute__((target("sha,sse4.1,ssse3"))) void ShaBlocks(uint32_t state[8], const unsigned char* data,
                                                            size_t blocks)
{
    // The words of each block are big-endian.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4));
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abefBefore = abef, cdghBefore = cdgh;
        __m128i w[4];
        for (int group = 0; group < 16; ++group) {
            __m128i& words = w[group & 3];
            if (group < 4) {
                words = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * group)), byteOrder);
            } else {
                // w[t] = s1(w[t-2]) + w[t-7] + s0(w[t-15]) + w[t-16], four at a time.
                const __m128i back7 = _mm_alignr_epi8(w[(group + 3) & 3], w[(group + 2) & 3], 4);
                words = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(words, w[(group + 1) & 3]), back7),
                                             w[(group + 3) & 3]);
            }
            const __m128i k =
                _mm_add_epi32(words, _mm_load_si128(reinterpret_cast<const __m128i*>(kRoundConstants + 4 * group)));
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, k);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(k, 0x0E));
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    dcba = _mm_blend_epi16(feba, dchg, 0xF0);
    hgfe = _mm_alignr_epi8(dchg, feba, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), dcba);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), hgfe);
}

#endif

bool UseExtensions()
{
#if defined(QUOREL_SHA256_EXTENSIONS)
    static const bool has = ProcessorHasShaExtensions();
    return has;
#else
    return false;
#endif
}

} // namespace

bool Sha256Stream::UsesProcessorExtensions() { return UseExtensions(); }

Sha256Stream::Sha256Stream()
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19}
{
    if (!UseExtensions()) glib_ = new GLibSum{g_checksum_new(G_CHECKSUM_SHA256)};
}

Sha256Stream::~Sha256Stream()
{
    if (glib_) {
        if (glib_->sum) g_checksum_free(glib_->sum);
        delete glib_;
    }
}

void Sha256Stream::Update(const void* bytes, size_t length)
{
    // Nothing to add; an empty piece may come without its bytes (a null pointer), which the
    // copies below must never be handed.
    if (length == 0) return;
    const auto* at = static_cast<const unsigned char*>(bytes);
    if (glib_) {
        if (glib_->sum) GLibUpdate(glib_->sum, at, length);
        return;
    }
#if defined(QUOREL_SHA256_EXTENSIONS)
    length_ += length;
    if (pendingLength_ > 0) {
        const size_t n = length < 64 - pendingLength_ ? length : 64 - pendingLength_;
        std::memcpy(pending_ + pendingLength_, at, n);
        pendingLength_ += n;
        at += n;
        length -= n;
        if (pendingLength_ < 64) return;
        ShaBlocks(state_, pending_, 1);
        pendingLength_ = 0;
    }
    ShaBlocks(state_, at, length / 64);
    at += length / 64 * 64;
    pendingLength_ = length % 64;
    std::memcpy(pending_, at, pendingLength_);
#endif
}

std::string Sha256Stream::Finish()
{
    if (glib_) {
        std::string hex = glib_->sum ? GLibFinish(glib_->sum) : std::string();
        glib_->sum = nullptr;
        return hex;
    }
#if defined(QUOREL_SHA256_EXTENSIONS)
    // The padding: a one bit, zeros, and the length in bits as a big-endian 64-bit number
    // at the end of the last block.
    unsigned char tail[128] = {};
    std::memcpy(tail, pending_, pendingLength_);
    tail[pendingLength_] = 0x80;
    const size_t blocks = pendingLength_ < 56 ? 1 : 2;
    const uint64_t bits = length_ * 8;
    for (int k = 0; k < 8; ++k) tail[blocks * 64 - 1 - k] = static_cast<unsigned char>(bits >> (8 * k));
    ShaBlocks(state_, tail, blocks);
    pendingLength_ = 0;
#endif
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(64, '0');
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) hex[static_cast<size_t>(8 * i + j)] = kDigits[(state_[i] >> (28 - 4 * j)) & 15];
    return hex;
}

std::string Sha256OfBytes(const void* bytes, size_t length)
{
    Sha256Stream sum;
    sum.Update(bytes, length);
    return sum.Finish();
}

std::string Sha256OfBytesByGLib(const void* bytes, size_t length)
{
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
    GLibUpdate(sum, static_cast<const unsigned char*>(bytes), length);
    return GLibFinish(sum);
}

} // namespace updater
