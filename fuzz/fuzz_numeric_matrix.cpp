// Numeric matrices in text come from anywhere: with any settings (the first three bytes
// choose the delimiters, consecutive delimiters, the header kind, the count and the order)
// and any bytes as the file, the reader fills a sheet no larger than the file's values or
// refuses cleanly.
#include "fuzz/MatrixFuzzSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MatrixFuzzInput input(data, size);
    if (!input.sheet) return 0;
    const uint8_t a = input.a, b = input.b, c = input.c;
    std::string failure;
    const int read = input.sheet->ReadDelimetdNumericMatrix(&input.record, a & 1, (a >> 1) & 1, (a >> 2) & 1,
                                                            (a >> 3) & 1, (a >> 4) & 1, b % 5, static_cast<long>(c) - 2,
                                                            (b >> 3) & 1 ? 2 : 1, &failure);
    if (read) WalkTheMatrix(*input.sheet, size);
    return 0;
}
