#pragma once
// The operations on a row's ObjectParameters record: creating and copying, the state bits
// with their selection rules, marker equivalence and the lists of distinct markers, and
// the 32-byte big-endian flat form that worksheet and database files store.
#include "foundation/records/ObjectParameters.h"

#include <cstddef>
#include <cstdint>

class RGBColorStack;

// ---- creating, copying, freeing
ObjectParameters* CreateNewObjectData();
void InitObjectData(ObjectParameters* record);
ObjectParameters* CreateObjectDataClone(ObjectParameters* record);
void DeleteObjectAndItsData(ObjectParameters** record);
void CopyFirstToSecondWithoutTouchingSelectionFlags(ObjectParameters* source, ObjectParameters* target);
void SwapObjectsWithoutTouchingSelectionFlags(ObjectParameters* a, ObjectParameters* b);

// ---- attributes (the marker's number and size are read and set in the foundation's header)
void ResetNameOffsets(ObjectParameters* record);

// ---- tests (IsActive, IsSelected, IsNameToBeDrawn, IsBelongsToZoomedSubsetBitOn are in
// the foundation's record header)
int IsChanged(const ObjectParameters* record);
int IsFilteredOutBitOn(const ObjectParameters* record);
int IsBelongsToOutOfValueRangeBitOn(const ObjectParameters* record);
int IsUsedInDiagramBitOn(const ObjectParameters* record);
int IsBelongsToOutOfValueRangeBit2On(const ObjectParameters* record);
int IsLastSelectionBitOn(const ObjectParameters* record);
int WillObjectBeDrawnAsALabelRatherThenSymbol(const ObjectParameters* record);

// ---- one bit
void SetActiveFlag(ObjectParameters* record);
void SetChangeFlag(ObjectParameters* record);
void ClearChangeFlag(ObjectParameters* record);
void SetNameToBeDrawnFlag(ObjectParameters* record);
void SetFilteredOutBitOn(ObjectParameters* record);
void ClearFilteredOutBit(ObjectParameters* record);
void SetBelongsToGeneralSubsetBitOn(ObjectParameters* record);
void SetBelongsToZoomedSubsetBitOn(ObjectParameters* record);
void ClearBelongsToZoomedSubsetBitOn(ObjectParameters* record);
void SetBelongsToOutOfValueRangeBitOn(ObjectParameters* record);
void ClearBelongsToOutOfValueRangeBitOn(ObjectParameters* record);
void SetUsedInDiagramBitOn(ObjectParameters* record);
void SetBelongsToOutOfValueRangeBit2On(ObjectParameters* record);
void ClearBelongsToOutOfValueRangeBit2On(ObjectParameters* record);
void ClearLastSelectionBit(ObjectParameters* record);

// ---- bits with rules of their own
void SetSelectedFlag(ObjectParameters* record);
void ClearSelectedFlag(ObjectParameters* record);
void SynchronizeSelectedAndLastSelectedFlag(ObjectParameters* record);
void UndoLastSelectionChange(ObjectParameters* record);
void ClearActiveFlag(ObjectParameters* record);
void ToggleActiveFlag(ObjectParameters* record);
void ClearNameToBeDrawnFlag(ObjectParameters* record);
void ToggleNameToBeDrawnFlag(ObjectParameters* record);

// ---- the row state an array build reads
// The state bits a chart's array build reads (activity, the filtered-out mark, the zoomed
// subset) or leaves behind (a dropped row's last selection follows its selection). A kept
// build is reused only while the position-weighted sum of these bits over every row is
// what the build left: the records are plain data that many writers change directly, so
// their state is summed where a build walks them anyway, not counted at each writer.
inline constexpr uint16_t kRowStateBitsOfArrayBuilds =
    kObjectSelectedBit | kObjectActiveBit | kObjectFilteredOutBit | kObjectZoomedSubsetBit | kObjectLastSelectionBit;
// Row row's term of that sum (RowStateWeight: a change in a single row always changes the
// sum; changes in several rows cancel only by a 64-bit coincidence). A sheet's columns give
// the sum over their rows without a walk over every row (RowStateColumns::WeightedSumOfBits).
inline uint64_t RowStateTermOfArrayBuilds(uint16_t flags, uint64_t row)
{
    return static_cast<uint64_t>(flags & kRowStateBitsOfArrayBuilds) * RowStateWeight(row);
}

// ---- markers
int EquivalentSymbolNoSymbolColSymbolSize(ObjectParameters* a, ObjectParameters* b);
int EquivalentSymbolNoSymbolColSymbolSize(RGBColor* color, short symbol, char size, ObjectParameters* record);
long GetPositionOfThisMarkerInTheObjectPointerList(ObjectParameters** list, long count, ObjectParameters* record);
// A new[] array of the records with distinct markers (the caller frees the array, not
// the records), or null.
ObjectParameters** CreateListOfAllTheUniqueObjectsNonViewer(ObjectParameters** list, long count, long* uniqueCount,
                                                            int* largestSize);
RGBColor** CreateListOfUniqueColorsPointintIntoSourceColorStack(RGBColorStack* stack, long* count);

// ---- flat form
inline constexpr int kFlattenedObjectParametersSize = 32;
int GetFlattenedObjectParametersBufferSize();
// A new[] buffer of 32 bytes, or null.
char* FlattenObjectParametersToBuffer(ObjectParameters* record);
// Writes the 32 bytes into the caller's buffer (which holds at least 32); 0 for a null
// record.
int FlattenObjectParametersIntoBuffer(const ObjectParameters* record, char* buffer);
// A new record from 32 bytes of flat form, or null.
ObjectParameters* CreateNewObjectDataFromFlatBuffer(char* buffer);
// The same reading of 32 bytes of flat form into an existing record.
void ReadFlattenedObjectParameters(const char* buffer, ObjectParameters* record);
