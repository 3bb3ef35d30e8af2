// The row record's operations and flat form.
#include "model/worksheet/ObjectParametersOperations.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/markers/SymbolSizeScale.h"
#include "model/worksheet/BigEndianBuffer.h"

#include <cstring>
#include <new>

namespace {
// Serves the Is... tests below: a null record is logged with the text the caller passes and then
// reads as a bit that is off. Several tests share one text, so the log narrows down where the null
// came from but does not always name the test.
int TestBit(const ObjectParameters* r, uint16_t bit, const char* nilText)
{
    if (!r) {
        SendCharMessage(nilText);
        return 0;
    }
    return HasObjectBits(r, bit) ? 1 : 0;
}
// SetBit and ClearBit touch nothing but the bit named. Clearing the active bit or the name bit has
// consequences for other fields, so those two do not come through ClearBit but have functions of
// their own further down.
void SetBit(ObjectParameters* r, uint16_t bit, const char* nilText)
{
    if (!r) {
        SendCharMessage(nilText);
        return;
    }
    SetObjectBits(r, bit);
}
void ClearBit(ObjectParameters* r, uint16_t bit, const char* nilText)
{
    if (!r) {
        SendCharMessage(nilText);
        return;
    }
    ClearObjectBits(r, bit);
}
// Clears as well as sets, so the target bit ends equal to the source bit whatever it held before.
// The record must not be null; the callers test that first.
void CopyBit(ObjectParameters* r, uint16_t from, uint16_t to)
{
    if (HasObjectBits(r, from)) SetObjectBits(r, to);
    else ClearObjectBits(r, to);
}
int ObjectParametersOperationsSameColor(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
void DefaultOffsets(ObjectParameters* r)
{
    // The two 8s hold when there is no application object, as the lookups below are then skipped.
    long x = 8, y = 8;
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->GetDefaultValueFor(kDefaultNameOffsetX, nullptr, &x);
        TheGlobalApplicationClass->GetDefaultValueFor(kDefaultNameOffsetY, nullptr, &y);
    }
    r->nameOffsetX = static_cast<int16_t>(x);
    r->nameOffsetY = static_cast<int16_t>(y);
}
} // namespace

// The caller owns the record and frees it through DeleteObjectAndItsData. Null means that the
// allocation failed.
ObjectParameters* CreateNewObjectData()
{
    ObjectParameters* r = new (std::nothrow) ObjectParameters;
    if (r) InitObjectData(r);
    return r;
}

// Brings an existing record back to a new one's state, flags included. The plain reset has to come
// first, since it would wipe the offsets, angle and font that are looked up after it.
void InitObjectData(ObjectParameters* r)
{
    if (!r) return;
    *r = ObjectParameters();
    DefaultOffsets(r);
    double angle = 0.0;
    long font = 0;
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->GetDefaultValueFor(kDefaultRotationAngle, &angle, nullptr);
        TheGlobalApplicationClass->GetDefaultValueFor(kDefaultTextFont, nullptr, &font);
    }
    r->rotationAngle = static_cast<float>(angle);
    r->textFont = static_cast<int16_t>(font);
}

// Copies every field, the selection and other state bits too;
// CopyFirstToSecondWithoutTouchingSelectionFlags is the one that leaves the target its own bits.
ObjectParameters* CreateObjectDataClone(ObjectParameters* r)
{
    if (!r) return nullptr;
    ObjectParameters* c = new (std::nothrow) ObjectParameters;
    if (c) *c = *r;
    return c;
}

// Takes the address of the caller's pointer so that it can be set to null; a second call then
// deletes null, which does nothing.
void DeleteObjectAndItsData(ObjectParameters** r)
{
    if (!r) return;
    delete *r;
    *r = nullptr;
}

// The target takes over all fields but keeps its own flags, with one exception: whether the name
// is drawn follows the source.
void CopyFirstToSecondWithoutTouchingSelectionFlags(ObjectParameters* source, ObjectParameters* target)
{
    if (!source) {
        SendCharMessage("nil ob 6");
        return;
    }
    if (!target) return;
    // Read before the assignment, which overwrites the target's flags with the source's.
    const uint16_t own = GetObjectFlags(target);
    *target = *source;
    SetObjectFlags(target, own);
    // Clearing goes through ClearNameToBeDrawnFlag because the connection type was copied too: a
    // source of type 8 whose name is not drawn leaves the target with type 0 and default offsets.
    if (HasObjectBits(source, kObjectNameToBeDrawnBit)) SetObjectBits(target, kObjectNameToBeDrawnBit);
    else ClearNameToBeDrawnFlag(target);
}

// The two rows trade their contents while selection, activity and the other state bits stay with
// the row. The bit for drawing the name travels with the contents, by the same rule as in the copy
// above.
void SwapObjectsWithoutTouchingSelectionFlags(ObjectParameters* a, ObjectParameters* b)
{
    if (!a || !b) return;
    // Both sets of flags are saved before the three assignments, for they are needed twice: to put
    // each row's own back, and to hand the name bit across.
    const uint16_t fa = GetObjectFlags(a), fb = GetObjectFlags(b);
    ObjectParameters t = *a;
    *a = *b;
    *b = t;
    SetObjectFlags(a, fa);
    SetObjectFlags(b, fb);
    // Each record takes the name bit of the other, hence fb for a and fa for b.
    if (fb & kObjectNameToBeDrawnBit) SetObjectBits(a, kObjectNameToBeDrawnBit);
    else ClearNameToBeDrawnFlag(a);
    if (fa & kObjectNameToBeDrawnBit) SetObjectBits(b, kObjectNameToBeDrawnBit);
    else ClearNameToBeDrawnFlag(b);
}

void ResetNameOffsets(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 1");
        return;
    }
    DefaultOffsets(r);
}

int IsChanged(const ObjectParameters* r) { return TestBit(r, kObjectChangedBit, "nil ob 5"); }
int IsFilteredOutBitOn(const ObjectParameters* r) { return TestBit(r, kObjectFilteredOutBit, "nil ob 7"); }
int IsBelongsToOutOfValueRangeBitOn(const ObjectParameters* r) { return TestBit(r, kObjectOutOfValueRangeBit, "nil ob 9"); }
int IsUsedInDiagramBitOn(const ObjectParameters* r) { return TestBit(r, kObjectUsedInDiagramBit, "nil ob 9"); }
int IsBelongsToOutOfValueRangeBit2On(const ObjectParameters* r) { return TestBit(r, kObjectOutOfValueRange2Bit, "nil ob 9"); }
int IsLastSelectionBitOn(const ObjectParameters* r) { return TestBit(r, kObjectLastSelectionBit, "nil ob 9"); }

int WillObjectBeDrawnAsALabelRatherThenSymbol(const ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 6");
        return 0;
    }
    // Both conditions count: type 7 without the name bit gives 0, and so does type 5 or 13 with
    // it.
    return (r->flags & kObjectNameToBeDrawnBit) && r->connectionType >= 6 && r->connectionType <= 12 ? 1 : 0;
}

void SetActiveFlag(ObjectParameters* r) { SetBit(r, kObjectActiveBit, "nil ob 11"); }
void SetChangeFlag(ObjectParameters* r) { SetBit(r, kObjectChangedBit, "nil ob 12"); }
void ClearChangeFlag(ObjectParameters* r) { ClearBit(r, kObjectChangedBit, "nil ob 20"); }
void SetNameToBeDrawnFlag(ObjectParameters* r) { SetBit(r, kObjectNameToBeDrawnBit, "nil ob 14"); }
void SetFilteredOutBitOn(ObjectParameters* r) { SetBit(r, kObjectFilteredOutBit, "nil ob 15"); }
void ClearFilteredOutBit(ObjectParameters* r) { ClearBit(r, kObjectFilteredOutBit, "nil ob 22"); }
void SetBelongsToGeneralSubsetBitOn(ObjectParameters* r) { SetBit(r, kObjectGeneralSubsetBit, "nil ob 16"); }
void SetBelongsToZoomedSubsetBitOn(ObjectParameters* r) { SetBit(r, kObjectZoomedSubsetBit, "nil ob 17"); }
void ClearBelongsToZoomedSubsetBitOn(ObjectParameters* r) { ClearBit(r, kObjectZoomedSubsetBit, "nil ob 24"); }
void SetBelongsToOutOfValueRangeBitOn(ObjectParameters* r) { SetBit(r, kObjectOutOfValueRangeBit, "nil ob 17"); }
void ClearBelongsToOutOfValueRangeBitOn(ObjectParameters* r) { ClearBit(r, kObjectOutOfValueRangeBit, "nil ob 24"); }
void SetUsedInDiagramBitOn(ObjectParameters* r) { SetBit(r, kObjectUsedInDiagramBit, "nil ob 17"); }
void SetBelongsToOutOfValueRangeBit2On(ObjectParameters* r) { SetBit(r, kObjectOutOfValueRange2Bit, "nil ob 17"); }
void ClearBelongsToOutOfValueRangeBit2On(ObjectParameters* r) { ClearBit(r, kObjectOutOfValueRange2Bit, "nil ob 24"); }
void ClearLastSelectionBit(ObjectParameters* r) { ClearBit(r, kObjectLastSelectionBit, "nil ob 24"); }

// A row that is not active cannot be selected; the call then leaves the last selection as it was
// too.
void SetSelectedFlag(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 10");
        return;
    }
    if (!HasObjectBits(r, kObjectActiveBit)) return;
    // The old state is noted before the bit is set. The other way round, the last selection would
    // equal the new one and UndoLastSelectionChange would have nothing to go back to.
    CopyBit(r, kObjectSelectedBit, kObjectLastSelectionBit);
    SetObjectBits(r, kObjectSelectedBit);
}

// Works on an inactive row as well, unlike SetSelectedFlag, and notes the old state first for the
// same reason.
void ClearSelectedFlag(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 18");
        return;
    }
    CopyBit(r, kObjectSelectedBit, kObjectLastSelectionBit);
    ClearObjectBits(r, kObjectSelectedBit);
}

// Makes the present selection the one an undo returns to, so an undo straight after it changes
// nothing.
void SynchronizeSelectedAndLastSelectedFlag(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 18");
        return;
    }
    CopyBit(r, kObjectSelectedBit, kObjectLastSelectionBit);
}

// Goes back to the last selection and notes the one it leaves, so a second undo restores it:
// selected 0 and last 1 become 1 and 0, then 0 and 1 again. An inactive row stays unselected,
// since SetSelectedFlag refuses it.
void UndoLastSelectionChange(ObjectParameters* r)
{
    if (!r) return;
    if (HasObjectBits(r, kObjectLastSelectionBit)) {
        SetSelectedFlag(r);
    } else {
        CopyBit(r, kObjectSelectedBit, kObjectLastSelectionBit);
        ClearObjectBits(r, kObjectSelectedBit);
    }
}

void ClearActiveFlag(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 19");
        return;
    }
    // Both bits go together to keep the rule that a selected row is active. The last selection bit
    // is not updated here.
    ClearObjectBits(r, kObjectActiveBit | kObjectSelectedBit);
}

void ToggleActiveFlag(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 4");
        SendCharMessage("nil ob 11");
        return;
    }
    // Switching off goes through ClearActiveFlag so that the selection goes with it; switching on
    // does not bring the selection back.
    if (HasObjectBits(r, kObjectActiveBit)) ClearActiveFlag(r);
    else SetObjectBits(r, kObjectActiveBit);
}

void ClearNameToBeDrawnFlag(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 21");
        return;
    }
    ClearObjectBits(r, kObjectNameToBeDrawnBit);
    // Connection types above 5 are dropped together with the name, and the offsets return to their
    // defaults; types 0 to 5 and their offsets survive.
    if (r->connectionType > 5) {
        r->connectionType = 0;
        DefaultOffsets(r);
    }
}

void ToggleNameToBeDrawnFlag(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 6");
        SendCharMessage("nil ob 14");
        return;
    }
    // Switching the name off and on again does not restore a connection type above 5, because
    // ClearNameToBeDrawnFlag has set it to 0.
    if (HasObjectBits(r, kObjectNameToBeDrawnBit)) ClearNameToBeDrawnFlag(r);
    else SetObjectBits(r, kObjectNameToBeDrawnBit);
}

// ---- markers --------------------------------------------------------------------------------

int EquivalentSymbolNoSymbolColSymbolSize(ObjectParameters* a, ObjectParameters* b)
{
    // A null on either side equals nothing, not even another null.
    if (!a || !b) return 0;
    return a->editableSymbol == b->editableSymbol && a->editableSymbolSize == b->editableSymbolSize &&
                   ObjectParametersOperationsSameColor(a->symbolColor, b->symbolColor)
               ? 1
               : 0;
}

int EquivalentSymbolNoSymbolColSymbolSize(RGBColor* color, short symbol, char size, ObjectParameters* r)
{
    if (!r || !color) return 0;
    // Whether plain char is signed depends on the platform; the cast makes a negative size compare
    // alike everywhere.
    return r->editableSymbol == symbol && r->editableSymbolSize == static_cast<signed char>(size) &&
                   ObjectParametersOperationsSameColor(*color, r->symbolColor)
               ? 1
               : 0;
}

// A linear search for the first equal marker, by symbol, size and colour rather than by address.
// It gives -1 for no list, a null record or no match.
long GetPositionOfThisMarkerInTheObjectPointerList(ObjectParameters** list, long count, ObjectParameters* r)
{
    if (!list) return -1;
    for (long i = 0; i < count; ++i)
        if (EquivalentSymbolNoSymbolColSymbolSize(list[i], r)) return i;
    return -1;
}

// Keeps the first record of each distinct marker in list order, with a search through those
// already kept for each record. When null comes back, largestSize has not been written.
ObjectParameters** CreateListOfAllTheUniqueObjectsNonViewer(ObjectParameters** list, long count, long* uniqueCount,
                                                            int* largestSize)
{
    if (count <= 0 || !list) return nullptr;
    if (uniqueCount) *uniqueCount = 0;
    // Room for the case that every marker differs; n counts the slots really used.
    ObjectParameters** out = new (std::nothrow) ObjectParameters*[static_cast<size_t>(count)];
    if (!out) return nullptr;
    long n = 0;
    for (long i = 0; i < count; ++i) {
        ObjectParameters* r = list[i];
        if (!r) {
            SendCharMessage("nil ob 9");
            continue;
        }
        // The out-of-range bit works for one call: the record is left out now and the bit cleared,
        // so the next call takes the record in unless the bit is set again.
        if (HasObjectBits(r, kObjectOutOfValueRangeBit)) {
            ClearObjectBits(r, kObjectOutOfValueRangeBit);
            continue;
        }
        if (GetPositionOfThisMarkerInTheObjectPointerList(out, n, r) < 0) out[n++] = r;
    }
    if (n == 0) {
        delete[] out;
        return nullptr;
    }
    int largest = 0;
    for (long i = 0; i < n; ++i) {
        // The scale depends on the symbol, so the largest stored size need not give the largest
        // result; the product is cut to a whole number before it is compared.
        int size = static_cast<int>(out[i]->editableSymbolSize *
                                    GetSymbolSizeScaleForAGivenSymbolNumber(out[i]->editableSymbol));
        if (size > largest) largest = size;
    }
    if (largestSize) *largestSize = largest;
    if (uniqueCount) *uniqueCount = n;
    return out;
}

// The array is the caller's to free with delete[], but its pointers lead into the stack, so they
// are good only while the stack keeps those colours.
RGBColor** CreateListOfUniqueColorsPointintIntoSourceColorStack(RGBColorStack* stack, long* count)
{
    if (count) *count = 0;
    if (!stack || stack->Howmany() <= 0) return nullptr;
    RGBColor** out = new (std::nothrow) RGBColor*[static_cast<size_t>(stack->Howmany())];
    if (!out) return nullptr;
    long n = 0;
    for (RGBColor* c = stack->GetFirst(); c; c = stack->GetNext()) {
        long j = 0;
        while (j < n && !ObjectParametersOperationsSameColor(*out[j], *c)) ++j;
        // Reaching n means that no kept colour matched, so the first of equal colours is the one
        // pointed to.
        if (j == n) out[n++] = c;
    }
    if (count) *count = n;
    return out;
}

// ---- flat form ------------------------------------------------------------------------------

int GetFlattenedObjectParametersBufferSize() { return kFlattenedObjectParametersSize; }

// The flat form, 32 bytes, big-endian: flags, symbol, symbol size, name offsets x and y
// (16 bits each), connection type and thickness (a byte each), symbol and text colours
// (three 16-bit parts each), text size (a byte), rotation (a 32-bit float), text style (a
// byte) and font (16 bits). A file holds one a row, so both ways go field by field at
// fixed places rather than through a checking reader.
int FlattenObjectParametersIntoBuffer(const ObjectParameters* r, char* buffer)
{
    if (!r || !buffer) return 0;
    PutBigEndian16At(buffer, GetObjectFlags(r));
    PutBigEndian16At(buffer + 2, static_cast<uint16_t>(r->editableSymbol));
    PutBigEndian16At(buffer + 4, static_cast<uint16_t>(r->editableSymbolSize));
    PutBigEndian16At(buffer + 6, static_cast<uint16_t>(r->nameOffsetX));
    PutBigEndian16At(buffer + 8, static_cast<uint16_t>(r->nameOffsetY));
    buffer[10] = static_cast<char>(r->connectionType);
    buffer[11] = static_cast<char>(r->connectionThickness);
    PutBigEndian16At(buffer + 12, r->symbolColor.red);
    PutBigEndian16At(buffer + 14, r->symbolColor.green);
    PutBigEndian16At(buffer + 16, r->symbolColor.blue);
    PutBigEndian16At(buffer + 18, r->textColor.red);
    PutBigEndian16At(buffer + 20, r->textColor.green);
    PutBigEndian16At(buffer + 22, r->textColor.blue);
    buffer[24] = static_cast<char>(r->textSize);
    // The float's bits are copied into an integer so that they can be written in big-endian order
    // like the other fields.
    uint32_t angle;
    std::memcpy(&angle, &r->rotationAngle, 4);
    // Offset 25 is odd, as the one-byte text size at 24 comes before it; the angle fills bytes 25
    // to 28.
    PutBigEndian32At(buffer + 25, angle);
    buffer[29] = static_cast<char>(static_cast<uint8_t>(r->textStyle & 0xFF));
    PutBigEndian16At(buffer + 30, static_cast<uint16_t>(r->textFont));
    return 1;
}

char* FlattenObjectParametersToBuffer(ObjectParameters* r)
{
    if (!r) {
        SendCharMessage("nil ob 38");
        return nullptr;
    }
    char* out = new (std::nothrow) char[kFlattenedObjectParametersSize];
    if (out) FlattenObjectParametersIntoBuffer(r, out);
    return out;
}

// Expects a record and 32 readable bytes, and checks neither.
void ReadFlattenedObjectParameters(const char* buffer, ObjectParameters* r)
{
    const uint16_t flags = BigEndian16At(buffer);
    r->editableSymbol = static_cast<int16_t>(BigEndian16At(buffer + 2));
    r->editableSymbolSize = static_cast<int16_t>(BigEndian16At(buffer + 4));
    r->nameOffsetX = static_cast<int16_t>(BigEndian16At(buffer + 6));
    r->nameOffsetY = static_cast<int16_t>(BigEndian16At(buffer + 8));
    // Through an unsigned byte, so that a value such as 200 does not turn negative where char is
    // signed.
    r->connectionType = static_cast<uint8_t>(buffer[10]);
    r->connectionThickness = static_cast<uint8_t>(buffer[11]);
    r->symbolColor.red = BigEndian16At(buffer + 12);
    r->symbolColor.green = BigEndian16At(buffer + 14);
    r->symbolColor.blue = BigEndian16At(buffer + 16);
    r->textColor.red = BigEndian16At(buffer + 18);
    r->textColor.green = BigEndian16At(buffer + 20);
    r->textColor.blue = BigEndian16At(buffer + 22);
    r->textSize = static_cast<uint8_t>(buffer[24]);
    const uint32_t angle = BigEndian32At(buffer + 25);
    std::memcpy(&r->rotationAngle, &angle, 4);
    r->textStyle = static_cast<int8_t>(buffer[29]);
    r->textFont = static_cast<int16_t>(BigEndian16At(buffer + 30));
    // The changed and filtered-out marks do not outlive a load; the other flags come back as they
    // were written.
    SetObjectFlags(r, static_cast<uint16_t>(flags & ~(kObjectChangedBit | kObjectFilteredOutBit)));
}

// Every flat field is read into a new record, without the application's defaults. The caller owns
// it.
ObjectParameters* CreateNewObjectDataFromFlatBuffer(char* buffer)
{
    if (!buffer) return nullptr;
    ObjectParameters* r = new (std::nothrow) ObjectParameters;
    if (!r) return nullptr;
    ReadFlattenedObjectParameters(buffer, r);
    return r;
}
