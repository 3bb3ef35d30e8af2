// Shapefiles come from anywhere: the input, split at the first "#TABLE#" into the main
// file and the table beside it, is read or refused; every record's box and geometry and
// every table value of a reader decode within their buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "import/shapefile/ShapeFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t cut = all.find("#TABLE#");
    std::vector<uint8_t> main(data, data + (cut == std::string_view::npos ? size : cut));
    std::vector<uint8_t> table;
    if (cut != std::string_view::npos) table.assign(data + cut + 7, data + size);
    int ok = 0;
    char message[64] = "";
    ShapeFileReader reader(std::move(main), cut == std::string_view::npos ? nullptr : &table, &ok, message);
    for (long r = 0; r < reader.GetNumberOfRecords(); ++r) {
        ShapeFileRecord* record = reader.GetRecord(r);
        if (!record) std::abort();
        double box[4];
        record->GetXYMinMax(&box[0], &box[1], &box[2], &box[3]);
        long parts = 0, points = 0;
        const int32_t* starts;
        const double *x, *y;
        record->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &x, &y);
        double sum = 0;
        for (long p = 0; p < parts; ++p) {
            const long from = starts[p], to = p + 1 < parts ? starts[p + 1] : points;
            if (from < 0 || from > to || to > points) std::abort();
            for (long i = from; i < to; ++i) sum += x[i] + y[i];
        }
        (void)sum;
        for (long f = 0; f < reader.GetNumberOfDBFields(); ++f) {
            dBaseFieldToTarnoType type;
            double value;
            int decimals;
            char text[256], year[5], month[3], day[3];
            reader.GetDBValue(r, f, &type, &value, &decimals, text, year, month, day);
        }
    }
    return 0;
}
