// Binary matrices come from anywhere: with any settings (the first three bytes choose the
// header kind and width, signedness, the value type, the swap, the count and the order)
// and any bytes as the file, the reader fills a sheet of exactly the file's values or
// refuses cleanly.
#include "fuzz/MatrixFuzzSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MatrixFuzzInput input(data, size);
    if (!input.sheet) return 0;
    const uint8_t a = input.a, b = input.b, c = input.c;
    const int read = input.sheet->ReadBinaryNumericMatrix(&input.record, a % 5, (a >> 3) & 3, (a >> 5) & 1, b % 5,
                                                          (b >> 3) & 1, (b >> 4) & 1, static_cast<long>(c) - 2,
                                                          (b >> 5) & 1 ? 2 : 1);
    if (read) WalkTheMatrix(*input.sheet, size);
    return 0;
}
