#pragma once
// The axis set of a matrix scatter chart: one axis item per variable and side, named by the
// variable and a side suffix, plus one item per histogram direction. The set decides which
// side a name stands for, carries a change on one item to its opposite side, to its side or
// to all items, and lines up the titles of each side.
#include "graphics/axes/records/AxisItem.h"

#include <cstddef>
#include <cstdint>
#include <string>

class SearchableBxNamedObjectList;

// Callers of the unsized ConcatenateAxisPostscript hold names in buffers of this size.
inline constexpr size_t kMatrixScatterNameBufferSize = 1024;

class SingleVariableParametersForMatrixScatter {
public:
    SingleVariableParametersForMatrixScatter();
    ~SingleVariableParametersForMatrixScatter();
    SingleVariableParametersForMatrixScatter(const SingleVariableParametersForMatrixScatter&) = delete;
    SingleVariableParametersForMatrixScatter& operator=(const SingleVariableParametersForMatrixScatter&) = delete;

    // Adds an item for the base name and kind, or replaces the range of the one present.
    // Answers its position, or -1 when the list or the item cannot be made.
    int32_t AddOrReplaceVariable(char* baseName, VariableFormatRec* format, double minimum, double minimumStart,
                                 double maximum, double maximumStop, double step, WhichAxisAreWeGoingToDraw kind);
    // Under a full name (kind taken from the name): 1 added, 0 refused (no list, the name
    // present, no item or the list refusing). A refused item stays the caller's.
    int AddThisNewAxisProperty(char* fullName, AxisPropertyItem* item);
    // Under the full name built from base name and kind: 1 added, -1 no list or the name
    // present, 0 refused by the list or no item.
    int AddThisNewAxisProperty(char* baseName, AxisPropertyItem* item, WhichAxisAreWeGoingToDraw kind);

    AxisPropertyItem* GetPointerToAxisPropertyItem(char* fullName);
    AxisPropertyItem* GetPointerToAxisPropertyItemAddTypeOfAxisExtension(char* baseName,
                                                                        WhichAxisAreWeGoingToDraw kind);
    AxisPropertyItem* GetPointerToAxisPropertyItem(int32_t position);
    int32_t GetIndexOfThis(char* baseName, WhichAxisAreWeGoingToDraw kind);
    char* GetPointerToListsName(int32_t position);
    int32_t Howmany();
    int32_t HowmanyItemsOfThisKind(WhichAxisAreWeGoingToDraw kind);
    AxisPropertyItem* GetPointerToAxisPropertyItemOfThisKindNo(WhichAxisAreWeGoingToDraw kind, int32_t n);

    static WhichAxisAreWeGoingToDraw WhatTypeOfAxisIsThis(const char* name);
    static int IsThisAxisOppositeToTheOther(const char* name, const char* other);
    // Appends the side suffix of kinds 0 to 3. The unsized form trusts the text to lie in a
    // buffer of kMatrixScatterNameBufferSize bytes; the sized form never writes past size
    // and leaves the text unchanged when the suffix does not fit.
    static void ConcatenateAxisPostscript(char* text, WhichAxisAreWeGoingToDraw kind);
    static void ConcatenateAxisPostscript(char* text, size_t size, WhichAxisAreWeGoingToDraw kind);
    // The full name of a base name and a kind.
    static std::string BuildFullName(const char* baseName, WhichAxisAreWeGoingToDraw kind);

    // Carry a change of the named item to the item of the opposite side.
    void SyncMax(char* fullName, double maximum, double maximumStop);
    void SyncMin(char* fullName, double minimum, double minimumStart);
    void SyncStep(char* fullName, double step);
    void SyncSetAxisScale(char* fullName, AxisScale scale, int32_t labelAngle);
    void SyncSetAxisReverseFlag(char* fullName, int32_t reversed);

    // Carry attributes of the item at a position to other items.
    void SynchronizeOtherAttributes(int32_t position);
    void SynchronizeLabelFormat(int32_t position);
    void SetLabelAndOtherAttributesForAll(int32_t position);
    void SynchronizeOppositeScaleAndOrientation(int32_t position);

    void AlignAllTitles();
    void ResetAlignAllTitlesMessage();
    void ResetAllTitleOffsets();
    void ResetInUseFlagsByMatrixScatter();

    // A new set with a clone of every item under the same names, or null (no list, an
    // empty list, or a clone that cannot be made).
    SingleVariableParametersForMatrixScatter* CreateAClone();

private:
    int MakeListIfNone();
    int32_t FindBeforeAdding(const char* fullName);
    AxisPropertyItem* ItemAt(int32_t position);
    AxisPropertyItem* OppositeItem(const char* fullName);
    enum SyncKind { kSyncPositionSameKind, kSyncLabelFormatSameKind, kSyncAll, kSyncOpposite };
    void Synchronize(int32_t position, SyncKind how);

    SearchableBxNamedObjectList* list = nullptr;
};
