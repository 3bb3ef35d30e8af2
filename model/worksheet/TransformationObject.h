#pragma once
// The map projection of a variable description. For now it keeps the 130 bytes of its
// flattened record and gives them back unchanged; the projection behaviour comes later
// behind the same three operations.
#include <cstdint>

inline constexpr int32_t kTransformationRecordSize = 130;

class TransformationObject {
public:
    // Copies the 130-byte record; the caller keeps and frees its buffer.
    explicit TransformationObject(char* record);
    ~TransformationObject() = default;
    TransformationObject(const TransformationObject&) = delete;
    TransformationObject& operator=(const TransformationObject&) = delete;
    // A new[] buffer of 130 bytes with the record (size set to 130); null when it cannot
    // be allocated. The caller frees it with delete[].
    char* FlattenTransformationObjectAndPutInNewBuffer(long* size);

private:
    char bytes[kTransformationRecordSize] = {};
};
