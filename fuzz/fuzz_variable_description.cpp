// Flattened variable descriptions are embedded in worksheet and database files: both
// readers, given the buffer's length, build a description or refuse, never reading past
// the buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/worksheet/VariableDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) return 0;
    // An exact-size copy, so that any read past the end is caught.
    std::vector<char> bytes(data, data + size);
    // The bounded forms take a const buffer; a plain char* would also match the unbounded
    // (char*, int version, int*) form, which leaves the older form's call ambiguous.
    const char* buffer = bytes.data();
    int ok = 0;
    {
        VariableDescription current(buffer, bytes.size(), 0, &ok);
        if (ok) {
            long flatSize = 0;
            delete[] current.FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(&flatSize);
        }
    }
    VariableDescription older(buffer, bytes.size(), &ok);
    return 0;
}
