// The binary matrix import: values of one fixed width one after the other, after an
// optional header of one or two integers. Every integer and real is assembled from its
// bytes in the file's order; the dimensions and their product are checked in 64 bits
// against the values the file holds before anything is made, and a block that cannot be
// read fails the import.
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "import/matrix/MatrixSheet.h"
#include "import/session/ImportSettings.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kValueWidth[5] = {1, 2, 4, 4, 8};

// The bytes of one value in the machine's order.
void InHostOrder(const unsigned char* in, int width, int swap, unsigned char* out)
{
    for (int k = 0; k < width; ++k) out[k] = swap ? in[width - 1 - k] : in[k];
}

// An integer of 1, 2, 4 or 8 bytes, signed or not, as a 64-bit value.
int64_t IntegerOf(const unsigned char* bytes, int width, int isSigned, int swap)
{
    unsigned char b[8];
    InHostOrder(bytes, width, swap, b);
    switch (width) {
    case 1: return isSigned ? static_cast<int64_t>(static_cast<int8_t>(b[0])) : b[0];
    case 2: {
        uint16_t u;
        std::memcpy(&u, b, 2);
        return isSigned ? static_cast<int64_t>(static_cast<int16_t>(u)) : u;
    }
    case 4: {
        uint32_t u;
        std::memcpy(&u, b, 4);
        return isSigned ? static_cast<int64_t>(static_cast<int32_t>(u)) : u;
    }
    default: {
        uint64_t u;
        std::memcpy(&u, b, 8);
        return static_cast<int64_t>(u);
    }
    }
}

double ValueOf(const unsigned char* bytes, int type, int isSigned, int swap)
{
    unsigned char b[8];
    double x;
    if (type == 3) {
        float f;
        InHostOrder(bytes, 4, swap, b);
        std::memcpy(&f, b, 4);
        x = f;
    } else if (type == 4) {
        InHostOrder(bytes, 8, swap, b);
        std::memcpy(&x, b, 8);
    } else {
        x = static_cast<double>(IntegerOf(bytes, kValueWidth[type], isSigned, swap));
    }
    // NaN and infinities are undefined values, as everywhere in the model.
    return std::isfinite(x) ? x : UNDEFINED_VALUE;
}

} // namespace

int BXDataSheet::ReadBinaryNumericMatrix(ComRecordBetweenWindowAndData* record, int headerKind, int headerWidth,
                                         int headerSigned, int valueType, int valuesSigned, int swap, long count,
                                         int order, std::string* failure)
{
    auto fail = [&](long step, const std::string& text = std::string()) {
        return MatrixReadFails(failure, step, text);
    };
    if (!fileObject || variableList || objectList) return fail(0);
    if (headerWidth < 0 || headerWidth > 3 || valueType < 0 || valueType > 4) return fail(1);
    if (!OpenTheMatrixFile(fileObject, record)) return fail(0, "The file could not be opened.");
    const MatrixFileCloser closer{fileObject};
    const int64_t size = fileObject->NumberOfBytesInFile();
    if (size < 2) return fail(0);

    const int width = 1 << headerWidth;
    const int integers = headerKind == kHeaderObjectsThenVariables || headerKind == kHeaderVariablesThenObjects ? 2
                         : headerKind == kHeaderObjectsOnly || headerKind == kHeaderVariablesOnly           ? 1
                                                                                                            : 0;
    const int64_t headerLength = static_cast<int64_t>(integers) * width;
    if (headerLength > size) return fail(600);
    int32_t header[2] = {0, 0};
    for (int k = 0; k < integers; ++k) {
        unsigned char bytes[8];
        if (!fileObject->FillBufferFromFile(static_cast<long>(k * width), width, bytes)) return fail(1);
        // Held as 32 bits: of an 8-byte integer the low 32 bits.
        header[k] = static_cast<int32_t>(static_cast<uint32_t>(IntegerOf(bytes, width, headerSigned, swap)));
    }
    const int valueWidth = kValueWidth[valueType];
    const int64_t n = (size - headerLength) / valueWidth;
    int64_t objects = 0, variables = 0;
    switch (headerKind) {
    case kHeaderObjectsThenVariables: objects = header[0], variables = header[1]; break;
    case kHeaderVariablesThenObjects: variables = header[0], objects = header[1]; break;
    case kHeaderObjectsOnly:
        objects = header[0];
        if (objects < 1) return fail(6);
        variables = n / objects;
        break;
    case kHeaderVariablesOnly:
        variables = header[0];
        if (variables < 1) return fail(7);
        objects = n / variables;
        break;
    default:
        if (!SplitTheValuesByTheCount(n, count, order, &objects, &variables)) return fail(5);
        break;
    }
    if (objects < 0) return fail(6);
    if (variables < 0) return fail(7);
    // No dimension may exceed the values the file holds, so a header announcing empty
    // columns or rows by the million makes none.
    const int64_t most = std::max<int64_t>(n, 1);
    if (objects > most || variables > most || objects * variables != n)
        return fail(600);

    MatrixLists lists = MakeMatrixLists(objects, variables);
    if (!lists.variables) return fail(0);
    variableList = lists.variables;
    objectList = lists.objects;
    storageForm = 3;

    // One block per variable (order 1) or per object (order 2).
    const int64_t blocks = order == 1 ? variables : objects;
    const int64_t perBlock = order == 1 ? objects : variables;
    std::vector<unsigned char> block;
    try {
        block.resize(static_cast<size_t>(std::max<int64_t>(perBlock, 1) * valueWidth));
    } catch (const std::bad_alloc&) {
        return fail(24);
    }
    std::vector<BXSheetVariableObject*> columns(static_cast<size_t>(variables));
    for (int64_t i = 0; i < variables; ++i) columns[static_cast<size_t>(i)] = GetVariableObject(static_cast<long>(i));
    for (int64_t b = 0; b < blocks; ++b) {
        const int64_t offset = headerLength + b * perBlock * valueWidth;
        if (perBlock > 0 &&
            !fileObject->FillBufferFromFile(static_cast<long>(offset), static_cast<long>(perBlock * valueWidth),
                                            block.data()))
            return fail(25);
        for (int64_t k = 0; k < perBlock; ++k) {
            const double x = ValueOf(block.data() + k * valueWidth, valueType, valuesSigned, swap);
            if (x == UNDEFINED_VALUE) continue;
            const int64_t variable = order == 1 ? b : k, object = order == 1 ? k : b;
            BXSheetVariableObject* column = columns[static_cast<size_t>(variable)];
            if (!column || !column->SetDFPValue(static_cast<int32_t>(object), x)) return fail(24);
        }
    }
    return 1;
}
