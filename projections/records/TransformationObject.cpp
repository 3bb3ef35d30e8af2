/*
 * Builds, copies and serializes the projection record. The flat constructor and Flatten are mirror
 * images: both walk system, zone, datum, unit and parameters in that order, so a change to one
 * needs the same change in the other.
 */
#include "projections/records/TransformationObject.h"

#include "foundation/log/ErrorLog.h"
#include "model/worksheet/BigEndianBuffer.h"

#include <cstring>
#include <new>

TransformationObject::TransformationObject() = default;

TransformationObject::TransformationObject(ProjectionSystem system, ProjectionDatum datum, int32_t zone,
                                           const double* parameters, int32_t unit)
    : system(system), zone(zone), datum(datum), unit(unit)
{
    SetTheProjectionParameters(parameters);
}

TransformationObject::TransformationObject(const TransformationObject* source)
{
    if (!source) {
        SendCharMessage("NULL BS TransformationObject");
        return;
    }
    *this = *source;
    // Must follow the assignment, which has just copied the stored unit: a State Plane source
    // storing 4 yields a copy storing 6.
    unit = source->GetUnit();
}

TransformationObject::TransformationObject(const char* flat)
{
    BigEndianReader r(flat, kTransformationRecordSize);
    // The fields are 32 bits wide but stored in one byte, so they are read into bytes first and
    // widened without sign: a stored 0xFF becomes 255, not -1.
    uint8_t systemByte = 0, datumByte = 0;
    r.U8(&systemByte);
    r.I32(&zone);
    r.U8(&datumByte);
    r.I32(&unit);
    for (double& p : parameters) r.F64(&p);
    system = systemByte;
    datum = datumByte;
}

void TransformationObject::SetTheProjectionParameters(const double* p)
{
    if (p) std::memcpy(parameters, p, sizeof parameters);
}

void TransformationObject::Flatten(char* out) const
{
    BigEndianWriter w(out, kTransformationRecordSize);
    w.U8(static_cast<uint8_t>(system));
    w.I32(zone);
    w.U8(static_cast<uint8_t>(datum));
    // Writes the field and not GetUnit(), so a State Plane record keeps the unit it was given.
    w.I32(unit);
    for (double p : parameters) w.F64(p);
}

char* TransformationObject::FlattenTransformationObjectAndPutInNewBuffer(long* size) const
{
    char* out = new (std::nothrow) char[kTransformationRecordSize];
    if (!out) return nullptr;
    Flatten(out);
    // Set only after the allocation has succeeded; size may be null.
    if (size) *size = kTransformationRecordSize;
    return out;
}
