/*
 * Keeps the axis items of a matrix scatter plot in a named list, where an entry's name is a
 * variable's base name plus a suffix for its side, or one of two fixed histogram names. The name
 * is the key for lookups and also the source of an entry's side: names are built from base and
 * kind when adding or searching, and read back to a kind when counting, synchronizing, aligning
 * and cloning. The list is created by the first add, so the queries treat a missing list as an
 * empty set. The Sync calls carry one changed setting to the opposite side of the same variable,
 * while Synchronize copies whole groups of attributes from one entry to others. The set owns the
 * items it has accepted and deletes them with itself.
 */
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// The index is the numeric value of the axis kind, so the order here must stay in step with the
// first four values of WhichAxisAreWeGoingToDraw. The same strings build the names and recognize
// them again.
const char* const kSuffixes[4] = {" - Lower X Axis", " - Upper X Axis", " - Left Y Axis", " - Right Y Axis"};
const char kHistogramY[] = "Histogram - Y Direction";
const char kHistogramX[] = "Histogram - X Direction";

// Where the pattern first occurs in the text, letter case ignored; npos when it does not.
size_t FindIgnoringCase(const std::string& text, const char* pattern)
{
    int start = 0;
    if (!IsSubstringInStringCompareUpperCase(text.c_str(), pattern, &start, nullptr, nullptr))
        return std::string::npos;
    return static_cast<size_t>(start);
}

// The first side suffix of the name, in the order lower X, upper X, left Y, right Y: its
// kind and where it begins; -1 when the name holds none.
int FirstSuffix(const std::string& name, size_t* at)
{
    // The kinds are tried in index order, not in order of position in the text: a name holding
    // both " - Left Y Axis" and a later " - Lower X Axis" answers 0, lower X.
    for (int kind = 0; kind < 4; ++kind) {
        const size_t found = FindIgnoringCase(name, kSuffixes[kind]);
        if (found != std::string::npos) {
            *at = found;
            return kind;
        }
    }
    return -1;
}

// Swaps within the pairs 0 and 1 (lower and upper X) and 2 and 3 (left and right Y). Any other
// kind gives -1, so callers check the kind before they use the result as an index.
int OppositeKind(int kind)
{
    static const int opposite[4] = {1, 0, 3, 2};
    return kind >= 0 && kind < 4 ? opposite[kind] : -1;
}

} // namespace

SingleVariableParametersForMatrixScatter::SingleVariableParametersForMatrixScatter() = default;

// The items are deleted one by one through their real type before the list that holds their
// pointers goes.
SingleVariableParametersForMatrixScatter::~SingleVariableParametersForMatrixScatter()
{
    if (list == nullptr) return;
    for (int32_t i = 0; i < list->Howmany(); ++i)
        delete static_cast<AxisPropertyItem*>(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

// Needs an existing list: the adding methods call MakeListIfNone first. A result of 0 or more is
// the position of the entry with that name.
int32_t SingleVariableParametersForMatrixScatter::FindBeforeAdding(const char* fullName)
{
    // A plain walk over the cached name keys: for sets of a few thousand names it measures
    // faster than the binary search, whose compares cost more. Names are distinct, so both
    // searches find the same entry.
    return list->DoesItExistReturnAbsolutePos(fullName);
}

// Answers 0 only when the allocation fails, which the adding methods turn into their own failure
// result.
int SingleVariableParametersForMatrixScatter::MakeListIfNone()
{
    if (list == nullptr) list = new (std::nothrow) SearchableBxNamedObjectList;
    return list != nullptr;
}

// A position outside the list gives null, so the lookups can hand over a search result without
// testing it first.
AxisPropertyItem* SingleVariableParametersForMatrixScatter::ItemAt(int32_t position)
{
    if (list == nullptr || position < 0 || position >= list->Howmany()) return nullptr;
    return static_cast<AxisPropertyItem*>(list->GetPointerToDataAbsolutePos(position));
}

// The histogram kinds ignore the base name, so a set holds at most one entry for each histogram
// direction. For the sides, "Depth" with kind 2 becomes "Depth - Left Y Axis". A null base name
// counts as empty, and a kind that is neither a side nor a histogram leaves the base name bare.
std::string SingleVariableParametersForMatrixScatter::BuildFullName(const char* baseName,
                                                                   WhichAxisAreWeGoingToDraw kind)
{
    if (kind == kHistogramYAxis) return kHistogramY;
    if (kind == kHistogramXAxis) return kHistogramX;
    std::string name = baseName != nullptr ? baseName : "";
    if (kind >= 0 && kind < 4) name += kSuffixes[kind];
    return name;
}

// Works from the name alone and never asks the item. A side suffix is found anywhere in the name
// with letter case ignored, and it is tested before the histogram names.
WhichAxisAreWeGoingToDraw SingleVariableParametersForMatrixScatter::WhatTypeOfAxisIsThis(const char* name)
{
    if (name == nullptr) return kAxisNotAssigned;
    size_t at = 0;
    const int kind = FirstSuffix(name, &at);
    if (kind >= 0) return static_cast<WhichAxisAreWeGoingToDraw>(kind);
    // The histogram names are compared with letter case.
    if (std::strcmp(name, kHistogramX) == 0) return kHistogramXAxis;
    if (std::strcmp(name, kHistogramY) == 0) return kHistogramYAxis;
    return kAxisNotAssigned;
}

int SingleVariableParametersForMatrixScatter::IsThisAxisOppositeToTheOther(const char* name, const char* other)
{
    if (name == nullptr || other == nullptr) return 0;
    size_t at = 0, otherAt = 0;
    const int kind = FirstSuffix(name, &at);
    // Without this return two names that both lack a suffix would pass the next test, since
    // OppositeKind(-1) is -1 as well.
    if (kind < 0) return 0;
    const int otherKind = FirstSuffix(other, &otherAt);
    if (otherKind != OppositeKind(kind)) return 0;
    // The whole base names must match (as the list matches names), so that the items of a
    // variable "A" are not taken for those of a variable "AB".
    const std::string base(name, at);
    const std::string otherBase(other, otherAt);
    return strcmpUpper(base.c_str(), otherBase.c_str()) == 0;
}

void SingleVariableParametersForMatrixScatter::ConcatenateAxisPostscript(char* text, WhichAxisAreWeGoingToDraw kind)
{
    // The form without a size takes the buffer to be kMatrixScatterNameBufferSize bytes long.
    ConcatenateAxisPostscript(text, kMatrixScatterNameBufferSize, kind);
}

void SingleVariableParametersForMatrixScatter::ConcatenateAxisPostscript(char* text, size_t size,
                                                                        WhichAxisAreWeGoingToDraw kind)
{
    if (text == nullptr || kind < 0 || kind >= 4) return;
    // The suffix is appended whole or not at all, because a cut suffix would no longer be
    // recognized. With a size of 32, " - Lower X Axis" (15 bytes) still fits after 16 bytes of
    // text, as 16 + 15 + 1 is 32; after 17 bytes the text stays as it was. A length equal to size
    // means that no terminating zero was found in the buffer.
    const size_t length = ::strnlen(text, size);
    const size_t suffix = std::strlen(kSuffixes[kind]);
    if (length >= size || length + suffix + 1 > size) return;
    std::memcpy(text + length, kSuffixes[kind], suffix + 1);
}

// Answers the position of the entry, or -1 on failure. The name built from base name and kind
// decides between changing an entry and adding one.
int32_t SingleVariableParametersForMatrixScatter::AddOrReplaceVariable(char* baseName, VariableFormatRec* format,
                                                                      double minimum, double minimumStart,
                                                                      double maximum, double maximumStop,
                                                                      double step, WhichAxisAreWeGoingToDraw kind)
{
    if (!MakeListIfNone()) return -1;
    const std::string name = BuildFullName(baseName, kind);
    const int32_t found = FindBeforeAdding(name.c_str());
    // An existing entry only gets the kind, the range and the step. Its format, title, pens and
    // font sizes stay as they are, and the format argument is not used.
    if (found >= 0) {
        AxisPropertyItem* item = ItemAt(found);
        if (item == nullptr) return -1;
        // An item added for another kind under a name equal but for letter case now serves
        // the kind asked for.
        if (item->WhatAxisAreYou() != kind) item->SetWhichAxisThisIs(kind);
        item->SetMax(maximum, maximumStop);
        item->SetMin(minimum, minimumStart);
        item->SetStep(step);
        return found;
    }
    // The pointer owns the new item until the list has accepted it, so a failed insert frees it on
    // return.
    std::unique_ptr<AxisPropertyItem> item(new (std::nothrow) AxisPropertyItem);
    if (!item) return -1;
    // The look of a matrix scatter axis.
    item->SetAxisTickType(kTicksOutward, kNoTicks);
    item->SetAxisGridType(kNoGrid, kNoGrid);
    item->SetAxisThickness(1);
    item->SetMajorPenThickness(1);
    item->SetMinorPenThickness(255);
    item->SetAxisFontSizes(10, 9);
    if (format != nullptr) item->SetVariableFormat(format);
    if (baseName != nullptr) item->SetAxisTitle(baseName);
    item->SetMax(maximum, maximumStop);
    item->SetMin(minimum, minimumStart);
    item->SetStep(step);
    item->SetWhichAxisThisIs(kind);
    int ok = 0;
    if (!list->Insert(name.c_str(), item.get(), &ok) || !ok) return -1;
    item.release();
    // This relies on Insert putting the new entry at the end of the list.
    return list->Howmany() - 1;
}

// Answers 1 when the set has taken the item over; from then on the destructor deletes it. On 0 the
// item was not stored and stays with the caller, which is also the case when the name is already
// taken: nothing is replaced. The item's kind is read from the full name.
int SingleVariableParametersForMatrixScatter::AddThisNewAxisProperty(char* fullName, AxisPropertyItem* item)
{
    if (fullName == nullptr || item == nullptr || !MakeListIfNone()) return 0;
    if (FindBeforeAdding(fullName) >= 0) return 0;
    int ok = 0;
    if (!list->Insert(fullName, item, &ok) || !ok) return 0;
    item->SetWhichAxisThisIs(WhatTypeOfAxisIsThis(fullName));
    return 1;
}

// Unlike the full-name form this one has three answers: 1 for stored, -1 when the name is taken or
// no list can be made, 0 for a null item or a failed insert. The name is looked up before the item
// is tested, so a null item still gets -1 for a taken name and 0 for a free one. The set owns the
// item only after a 1.
int SingleVariableParametersForMatrixScatter::AddThisNewAxisProperty(char* baseName, AxisPropertyItem* item,
                                                                    WhichAxisAreWeGoingToDraw kind)
{
    if (!MakeListIfNone()) return -1;
    const std::string name = BuildFullName(baseName, kind);
    if (FindBeforeAdding(name.c_str()) >= 0) return -1;
    if (item == nullptr) return 0;
    int ok = 0;
    if (!list->Insert(name.c_str(), item, &ok) || !ok) return 0;
    item->SetWhichAxisThisIs(kind);
    return 1;
}

AxisPropertyItem* SingleVariableParametersForMatrixScatter::GetPointerToAxisPropertyItem(char* fullName)
{
    if (list == nullptr || fullName == nullptr) return nullptr;
    return ItemAt(list->DoesItExistReturnAbsolutePosBinarySearch(fullName));
}

AxisPropertyItem* SingleVariableParametersForMatrixScatter::GetPointerToAxisPropertyItemAddTypeOfAxisExtension(
    char* baseName, WhichAxisAreWeGoingToDraw kind)
{
    if (list == nullptr) return nullptr;
    return ItemAt(list->DoesItExistReturnAbsolutePosBinarySearch(BuildFullName(baseName, kind).c_str()));
}

AxisPropertyItem* SingleVariableParametersForMatrixScatter::GetPointerToAxisPropertyItem(int32_t position)
{
    return ItemAt(position);
}

// The position answered here is the one that ItemAt, Synchronize and the other position calls
// take.
int32_t SingleVariableParametersForMatrixScatter::GetIndexOfThis(char* baseName, WhichAxisAreWeGoingToDraw kind)
{
    if (list == nullptr) return -1;
    return list->DoesItExistReturnAbsolutePosBinarySearch(BuildFullName(baseName, kind).c_str());
}

char* SingleVariableParametersForMatrixScatter::GetPointerToListsName(int32_t position)
{
    if (list == nullptr) return nullptr;
    return list->GetPointerToTextAbsolutePos(position);
}

// Answering 0 for a missing list is what lets the loops bounded by Howmany() use the list without
// a null test of their own.
int32_t SingleVariableParametersForMatrixScatter::Howmany()
{
    return list == nullptr ? 0 : list->Howmany();
}

int32_t SingleVariableParametersForMatrixScatter::HowmanyItemsOfThisKind(WhichAxisAreWeGoingToDraw kind)
{
    int32_t n = 0;
    for (int32_t i = 0; i < Howmany(); ++i)
        if (WhatTypeOfAxisIsThis(list->GetPointerToTextAbsolutePos(i)) == kind) ++n;
    return n;
}

// n counts from 0 among the entries of this kind, in list order. It is counted down only on a
// match, because the right side of && runs only then: with n = 1 the first match lowers it to 0
// and the second is returned.
AxisPropertyItem* SingleVariableParametersForMatrixScatter::GetPointerToAxisPropertyItemOfThisKindNo(
    WhichAxisAreWeGoingToDraw kind, int32_t n)
{
    if (n < 0) return nullptr;
    for (int32_t i = 0; i < Howmany(); ++i)
        if (WhatTypeOfAxisIsThis(list->GetPointerToTextAbsolutePos(i)) == kind && n-- == 0) return ItemAt(i);
    return nullptr;
}

// Finds the partner by rewriting the name: "Depth - Left Y Axis" loses its suffix, becomes "Depth
// - Right Y Axis" and is looked up. The result is null when that entry is not in the set or the
// name has no side suffix.
AxisPropertyItem* SingleVariableParametersForMatrixScatter::OppositeItem(const char* fullName)
{
    if (list == nullptr || fullName == nullptr) return nullptr;
    if (std::strcmp(fullName, kHistogramX) == 0 || std::strcmp(fullName, kHistogramY) == 0) return nullptr;
    std::string name = fullName;
    // Remove every occurrence of the first suffix kind found, then give the opposite suffix.
    for (int kind = 0; kind < 4; ++kind) {
        const size_t suffixLength = std::strlen(kSuffixes[kind]);
        int removed = 0;
        size_t at;
        // The search restarts from the beginning after each erase, so an occurrence formed by
        // joining the two remaining parts goes too. The loop ends because every erase shortens the
        // name.
        while ((at = FindIgnoringCase(name, kSuffixes[kind])) != std::string::npos) {
            name.erase(at, suffixLength);
            ++removed;
        }
        if (removed > 0) {
            name += kSuffixes[OppositeKind(kind)];
            return ItemAt(list->DoesItExistReturnAbsolutePosBinarySearch(name.c_str()));
        }
    }
    return nullptr;
}

// The named entry itself is left alone: the new values go to its opposite, which is also marked as
// having a user-defined range. Without an opposite nothing happens.
void SingleVariableParametersForMatrixScatter::SyncMax(char* fullName, double maximum, double maximumStop)
{
    if (AxisPropertyItem* item = OppositeItem(fullName)) {
        item->SetMax(maximum, maximumStop);
        item->SetMinMaxStepDefinedByUser(1);
    }
}

void SingleVariableParametersForMatrixScatter::SyncMin(char* fullName, double minimum, double minimumStart)
{
    if (AxisPropertyItem* item = OppositeItem(fullName)) {
        item->SetMin(minimum, minimumStart);
        item->SetMinMaxStepDefinedByUser(1);
    }
}

void SingleVariableParametersForMatrixScatter::SyncStep(char* fullName, double step)
{
    if (AxisPropertyItem* item = OppositeItem(fullName)) {
        item->SetStep(step);
        item->SetMinMaxStepDefinedByUser(1);
    }
}

void SingleVariableParametersForMatrixScatter::SyncSetAxisScale(char* fullName, AxisScale scale, int32_t labelAngle)
{
    if (AxisPropertyItem* item = OppositeItem(fullName)) {
        item->SetAxisScale(scale);
        // The log-label behaviour follows the scale, so changing the opposite axis to any other
        // scale switches it off again.
        item->SetAxisLogLabelBehavior(scale == kLogAxisScale);
        item->SetAxisLabelFontAngle(static_cast<double>(labelAngle));
        item->SetMinMaxStepDefinedByUser(1);
    }
}

// Only the direction is passed on; this call does not mark the range as user-defined.
void SingleVariableParametersForMatrixScatter::SyncSetAxisReverseFlag(char* fullName, int32_t reversed)
{
    if (AxisPropertyItem* item = OppositeItem(fullName)) item->SetAxisReverseFlag(reversed);
}

// The source's kind comes from its name. Two modes reach the entries of the same kind, kSyncAll
// reaches every other entry whatever its kind, and kSyncOpposite reaches the facing side of the
// same variable, so a histogram source changes nothing in that mode.
void SingleVariableParametersForMatrixScatter::Synchronize(int32_t position, SyncKind how)
{
    AxisPropertyItem* source = ItemAt(position);
    if (source == nullptr) return;
    const char* sourceName = list->GetPointerToTextAbsolutePos(position);
    const WhichAxisAreWeGoingToDraw kind = WhatTypeOfAxisIsThis(sourceName);
    // Otherwise all entries with unrecognized names would count as one kind and copy from each
    // other.
    if (kind == kAxisNotAssigned) return;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        AxisPropertyItem* item = ItemAt(i);
        if (i == position || item == nullptr) continue;
        const char* name = list->GetPointerToTextAbsolutePos(i);
        switch (how) {
        case kSyncPositionSameKind:
            if (WhatTypeOfAxisIsThis(name) == kind) item->CopyInOtherAttributesFromThis(source);
            break;
        case kSyncLabelFormatSameKind:
            if (WhatTypeOfAxisIsThis(name) == kind) item->CopyLabelFormatFromThis(source);
            break;
        case kSyncAll:
            item->CopyInOtherAttributesFromThis(source);
            item->CopyLabelFormatFromThis(source);
            break;
        case kSyncOpposite:
            if (IsThisAxisOppositeToTheOther(sourceName, name)) item->CopyInScaleAndOrientationFromThis(source);
            break;
        }
    }
}

void SingleVariableParametersForMatrixScatter::SynchronizeOtherAttributes(int32_t position)
{
    Synchronize(position, kSyncPositionSameKind);
}

void SingleVariableParametersForMatrixScatter::SynchronizeLabelFormat(int32_t position)
{
    Synchronize(position, kSyncLabelFormatSameKind);
}

void SingleVariableParametersForMatrixScatter::SetLabelAndOtherAttributesForAll(int32_t position)
{
    Synchronize(position, kSyncAll);
}

void SingleVariableParametersForMatrixScatter::SynchronizeOppositeScaleAndOrientation(int32_t position)
{
    Synchronize(position, kSyncOpposite);
}

void SingleVariableParametersForMatrixScatter::AlignAllTitles()
{
    if (list == nullptr) return;
    // Marks from an earlier run are cleared first, so that a title which no longer takes part does
    // not keep mode 1.
    ResetAlignAllTitlesMessage();
    // Lower X titles line up on the lowest, right Y on the rightmost, left Y on the leftmost
    // and upper X on the topmost title of their side.
    struct Pass {
        WhichAxisAreWeGoingToDraw kind;
        bool greatest;
    };
    const Pass passes[4] = {{kLowerXAxis, true}, {kRightYAxis, true}, {kLeftYAxis, false}, {kUpperXAxis, false}};
    const int32_t count = list->Howmany();
    // The side of every taking part entry, worked out once for the four passes.
    std::vector<int> sides(static_cast<size_t>(count), -1);
    // Only entries in use whose axis and title are both on take part. The others keep -1, which
    // matches none of the four sides.
    for (int32_t i = 0; i < count; ++i) {
        AxisPropertyItem* item = ItemAt(i);
        if (item != nullptr && item->IsInUseByCurrentMatrixScatter() && item->GetAxisState() && item->GetTitleState())
            sides[static_cast<size_t>(i)] = WhatTypeOfAxisIsThis(list->GetPointerToTextAbsolutePos(i));
    }
    auto takesPart = [&](int32_t i, WhichAxisAreWeGoingToDraw kind) -> AxisPropertyItem* {
        return sides[static_cast<size_t>(i)] == kind ? ItemAt(i) : nullptr;
    };
    for (const Pass& pass : passes) {
        // The start value lies at the far end, so the first title of the side replaces it. This
        // holds for reference points strictly between -999999 and 999999.
        int32_t extreme = pass.greatest ? -999999 : 999999;
        int32_t chosen = -1;
        for (int32_t i = 0; i < count; ++i) {
            AxisPropertyItem* item = takesPart(i, pass.kind);
            if (item == nullptr) continue;
            const int32_t point = item->GetTitleReferencePoint();
            // The strict comparison keeps the first of equal points. For lower X points 410, 432
            // and 425 the extreme becomes 432 and the second entry is chosen; the loop below then
            // gives 432 to the other two.
            if (pass.greatest ? point > extreme : point < extreme) {
                extreme = point;
                chosen = i;
            }
        }
        // A side without a chosen title is skipped, or the start value could be written as a
        // reference point.
        if (chosen < 0) continue;
        for (int32_t i = 0; i < count; ++i) {
            AxisPropertyItem* item = takesPart(i, pass.kind);
            // The chosen title already stands at the extreme, so it keeps its own point and stays
            // in mode 0.
            if (item == nullptr || i == chosen) continue;
            item->SetTitleReferencePoint(extreme);
            item->SetTitleReferenceMode(1);
        }
    }
}

void SingleVariableParametersForMatrixScatter::ResetAlignAllTitlesMessage()
{
    for (int32_t i = 0; i < Howmany(); ++i)
        if (AxisPropertyItem* item = ItemAt(i)) item->SetTitleReferenceMode(0);
}

// Besides the offsets this clears the in-use flags, so AlignAllTitles passes over every entry
// until its flag is set again.
void SingleVariableParametersForMatrixScatter::ResetAllTitleOffsets()
{
    for (int32_t i = 0; i < Howmany(); ++i)
        if (AxisPropertyItem* item = ItemAt(i)) {
            item->SetTitleOffset(0, 0);
            item->SetInUseByCurrentMatrixScatter(0);
        }
}

void SingleVariableParametersForMatrixScatter::ResetInUseFlagsByMatrixScatter()
{
    for (int32_t i = 0; i < Howmany(); ++i)
        if (AxisPropertyItem* item = ItemAt(i)) item->SetInUseByCurrentMatrixScatter(0);
}

// Null is the answer for an empty set as well as for a failed allocation or insert. On a failure
// halfway, the clone's destructor deletes the copies it already holds.
SingleVariableParametersForMatrixScatter* SingleVariableParametersForMatrixScatter::CreateAClone()
{
    if (Howmany() == 0) return nullptr;
    std::unique_ptr<SingleVariableParametersForMatrixScatter> clone(new (std::nothrow)
                                                                        SingleVariableParametersForMatrixScatter);
    if (!clone) return nullptr;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        AxisPropertyItem* item = ItemAt(i);
        // Entries without an item are left out, so positions in the clone match those of this set
        // only when there are none.
        if (item == nullptr) continue;
        std::unique_ptr<AxisPropertyItem> copy(item->MakeAClone());
        if (!copy || !clone->MakeListIfNone()) return nullptr;
        // The names of this set are already distinct, so the clone's entries are appended
        // without looking each one up (which would rebuild the name index every time).
        const char* name = list->GetPointerToTextAbsolutePos(i);
        int ok = 0;
        if (!clone->list->Insert(name, copy.get(), &ok) || !ok) return nullptr;
        // The copy is released only after the insert succeeded. Its kind is taken from the entry's
        // name and not from the source item.
        copy.release()->SetWhichAxisThisIs(WhatTypeOfAxisIsThis(name));
    }
    return clone.release();
}
