// Projection records come from worksheet files: whatever bytes a file holds in the
// flattened record (up to 130 bytes, the rest as coordinates), reading it, writing it back,
// re-projecting a few points to and from geographic degrees, preparing the library for it
// and looking its codes up in the menu tables never crashes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "projections/records/ProjectionCodes.h"
#include "projections/records/TransformationObject.h"
#include "projections/stateplane/StatePlaneTables.h"
#include "projections/transform/CartograficProjObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made || size > 200) return 0;
    char flat[kTransformationRecordSize] = {};
    std::memcpy(flat, data, size < sizeof flat ? size : sizeof flat);
    TransformationObject record(flat);
    long flatSize = 0;
    char* again = record.FlattenTransformationObjectAndPutInNewBuffer(&flatSize);
    if (!again || std::memcmp(again, flat, sizeof flat) != 0) __builtin_trap();
    delete[] again;

    std::vector<double> x, y;
    for (size_t at = sizeof flat; at + 16 <= size; at += 16) {
        double a, b;
        std::memcpy(&a, data + at, 8);
        std::memcpy(&b, data + at + 8, 8);
        x.push_back(a);
        y.push_back(b);
    }
    if (x.empty()) {
        x = {10.0, -120.5, 2000000.0};
        y = {48.0, 39.25, 500000.0};
    }
    TransformationObject geographic(kProjectionGeographic, kDatumWGS84, 0, nullptr, kUnitDegrees);
    for (int direction = 0; direction < 2; ++direction) {
        std::vector<double> xs = x, ys = y;
        int status = kProjectionStatusSilent;
        if (direction == 0) CartograficProjObject run(&record, &geographic, xs.data(), ys.data(), (long)xs.size(), &status);
        else CartograficProjObject run(&geographic, &record, xs.data(), ys.data(), (long)xs.size(), &status);
    }
    int status = 0;
    CartograficProjObject prepared(&record, &geographic, &status);
    CartograficProjObject preparedBack(&geographic, &record, &status);

    GetProjectionSystemAsMenuPositionFromGCTPNum(record.GetProjectionSystem());
    GetDatumAsMenuPositionFromGCTPNum(record.GetProjectionDatum());
    GetUnitAsMenuPositionFromCode(record.GetUnit());
    ProjectionUnitName(record.GetUnit());
    FindStatePlaneZoneIndex(record.GetProjectionDatum(), record.GetTheZone());
    return 0;
}
