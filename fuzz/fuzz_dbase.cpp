// dBase tables come from anywhere: any bytes are read whole or refused with a message,
// and every value of every record of a table read decodes within its buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "import/dbase/dBaseReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    int ok = 0;
    char message[64] = "";
    dBaseReader reader(std::vector<uint8_t>(data, data + size), &ok, message);
    if (!ok) {
        if (!message[0]) std::abort();   // a refusal always says why
        return 0;
    }
    for (long r = 0; r < reader.GetNumberOfRecords() && r < 4096; ++r) {
        (void)reader.IsRecordDeleted(r);
        for (long f = 0; f < reader.GetNumberOfFields(); ++f) {
            dBaseFieldToTarnoType type;
            double value;
            int decimals;
            char text[256], year[5], month[3], day[3];
            if (!reader.GetValue(r, f, &type, &value, &decimals, text, year, month, day)) std::abort();
            if (std::strlen(text) > 255 || std::strlen(year) > 4 || std::strlen(month) > 2 || std::strlen(day) > 2)
                std::abort();
        }
    }
    return 0;
}
