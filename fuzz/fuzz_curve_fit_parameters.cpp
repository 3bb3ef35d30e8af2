// A curve-fit record read from a viewer file is outside bytes: any input of 316 bytes or
// more decodes in either byte order, and encoding the result gives back the same bytes
// except the unused ones, which always go out as zero; shorter input is refused with the
// record untouched.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "numerics/fit/CurveFitParameters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (int order : {kBigEndian, kLittleEndian}) {
        Curve_Fit_Parameters p;
        p.curveKind = 12345;
        int ok = DecodeCurveFitParameters(data, size, order, &p);
        if (!ok) {
            if (size >= kCurveFitParametersSize || p.curveKind != 12345) __builtin_trap();
            continue;
        }
        unsigned char out[kCurveFitParametersSize];
        if (!EncodeCurveFitParameters(&p, order, out, sizeof out)) __builtin_trap();
        for (size_t i = 0; i < kCurveFitParametersSize; ++i) {
            bool unused = i == 26 || i == 27 || i == 46 || i == 47;
            if (out[i] != (unused ? 0 : data[i])) __builtin_trap();
        }
    }
    return 0;
}
