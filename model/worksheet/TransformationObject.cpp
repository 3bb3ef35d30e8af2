/*
 * Copies a fixed-size projection record in at construction, leaving it all zero bytes for a null
 * pointer, and hands out an independent copy at each flatten call.
 */
#include "model/worksheet/TransformationObject.h"

#include <cstring>
#include <new>

TransformationObject::TransformationObject(char* record)
{
    if (record) std::memcpy(bytes, record, kTransformationRecordSize);
}

char* TransformationObject::FlattenTransformationObjectAndPutInNewBuffer(long* size)
{
    char* out = new (std::nothrow) char[kTransformationRecordSize];
    if (!out) {
        if (size) *size = 0;
        return nullptr;
    }
    std::memcpy(out, bytes, kTransformationRecordSize);
    if (size) *size = kTransformationRecordSize;
    return out;
}
