#pragma once
// Lists that keep copies of small values and records in the one list shape (ListChain):
// integers, doubles, coordinate tuples, 64-bit identifiers, points, rectangles, colours
// and fixed records of other subsystems. Push copies the value into a new last item,
// which becomes current; GetItem walks from the cursor; GetLast does not move the cursor.
//
// Three kinds of getters:
// - value lists answer a copy of the stored value, or the list's "none" value;
// - record lists answer a pointer to the record inside the item (null for none), valid
//   until that item is removed, through which the owner may change the stored record;
// - out lists copy the fields into out-parameters and answer 1, or answer 0 and leave the
//   out-parameters untouched.
// A list frees its items, never anything a stored value points to.
#include "foundation/collections/ListChain.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/ForeignRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <new>

typedef uint64_t VERYLONGUNIQUEIDENTIFIER;

struct RGBColorAndIndex {   // three 32-bit words
    RGBColor color;
    int32_t index;
};
struct BlockOfLong {
    int32_t longs[5];
};
struct BlockOf_3_Longs {
    int32_t longs[3];
};
struct VoidPointerAndLong {
    void* pointer;   // not owned by the list
    int32_t value;
};
// A coloured range of worksheet rows; a range whose to row is below its from row covers
// no row.
struct FromToColorStruct {
    int32_t from;
    int32_t to;
    RGBColor color;
};

// ---- Items -------------------------------------------------------------------------------

template <typename V>
class ValueListItem {
public:
    explicit ValueListItem(const V& v) : value(v) {}
    V Get() const { return value; }
    ValueListItem* previous = nullptr;
    ValueListItem* next = nullptr;
    V value;
};

template <typename R>
class RecordListItem {
public:
    explicit RecordListItem(const R& r) : record(r) {}
    R* Get() { return &record; }
    RecordListItem* previous = nullptr;
    RecordListItem* next = nullptr;
    R record;
};

struct XYFloatValue {
    double x, y;
};
struct XY_Code_FloatValue {
    double x, y;
    int32_t code;
};
struct XYZV_Code_FloatValue {
    double x, y, z, v;
    int32_t code;
};

using IntegerStackItem = ValueListItem<int32_t>;
using FloatStackItem = ValueListItem<double>;
using VERYLONGUNIQUEIDENTIFIERStackItem = ValueListItem<VERYLONGUNIQUEIDENTIFIER>;
using longPointStackItem = ValueListItem<longPoint>;
using XYFloatStackItem = ValueListItem<XYFloatValue>;
using XY_Code_FloatStackItem = ValueListItem<XY_Code_FloatValue>;
using XYZV_Code_FloatStackItem = ValueListItem<XYZV_Code_FloatValue>;
using RectStackItem = RecordListItem<Rect>;
using DFPRectStackItem = RecordListItem<DFPRect>;
using RGBColorStackItem = RecordListItem<RGBColor>;
using RGBColorAndIndexStackItem = RecordListItem<RGBColorAndIndex>;
using BlockOfLongStackItem = RecordListItem<BlockOfLong>;
using BlockOf_3_LongsStackItem = RecordListItem<BlockOf_3_Longs>;
using TextBoxStructureItem = RecordListItem<TextBoxStructure>;
using ThematicPaneTransFormAndDFPRectStackItem = RecordListItem<ThematicPaneTransFormAndDFPRect>;
using AxisExtremalsWithIDStackItem = RecordListItem<AxisExtremalsWithID>;
using VoidPointerAndLongStackItem = RecordListItem<VoidPointerAndLong>;
using FromToColorItem = RecordListItem<FromToColorStruct>;

// ---- The shared behaviour ----------------------------------------------------------------

// Cursor steps of every typed list. GetNext of most lists also checks the next link: when
// the count says another item follows but the link is missing, it logs "@PPPAAQmi9" and
// answers none (a list changed only through its own operations never gets there).
template <typename Item>
class TypedListShape {
public:
    explicit TypedListShape(bool checkLinks) : checksLinks(checkLinks) {}
    TypedListShape(const TypedListShape&) = delete;
    TypedListShape& operator=(const TypedListShape&) = delete;

    int32_t Howmany() const { return chain.count; }
    int Drop() { return chain.RemoveLast(); }

protected:
    int Append(Item* item)
    {
        if (!item) return 0;
        chain.Append(item);
        return 1;
    }
    Item* NextItem();
    Item* FirstItem() { return chain.ToFirst(); }
    Item* ItemAt(int32_t n) { return chain.WalkTo(n); }
    Item* LastItem() const { return chain.last; }

    ListChain<Item> chain;
    bool checksLinks;
};

void ReportBrokenListLink();

template <typename Item>
Item* TypedListShape<Item>::NextItem()
{
    if (checksLinks && chain.current && chain.index < chain.count - 1 && !chain.current->next) {
        ReportBrokenListLink();
        return nullptr;
    }
    return chain.ToNext();
}

// Lists answering copies of their values, or their none value.
template <typename V>
class ValueStackOf : public TypedListShape<ValueListItem<V>> {
    using Item = ValueListItem<V>;

public:
    ValueStackOf(V noneValue, V noneOfLastValue, bool checkLinks)
        : TypedListShape<Item>(checkLinks), none(noneValue), noneOfLast(noneOfLastValue)
    {
    }
    // 0 only when no memory is left; the list is then unchanged.
    int Push(V value) { return this->Append(new (std::nothrow) Item(value)); }
    V GetItem(int32_t n) { return Answer(this->ItemAt(n), none); }
    V GetFirst() { return Answer(this->FirstItem(), none); }
    V GetNext() { return Answer(this->NextItem(), none); }
    V GetLast() { return Answer(this->LastItem(), noneOfLast); }
    int Pop(V* out)
    {
        if (this->chain.count <= 0) return 0;
        if (out) *out = this->chain.last->value;
        return this->chain.RemoveLast();
    }

protected:
    static V Answer(const Item* item, const V& noneAnswer) { return item ? item->value : noneAnswer; }
    V none;
    V noneOfLast;
};

// Lists answering pointers to the records stored in their items, or null.
template <typename R>
class RecordStackOf : public TypedListShape<RecordListItem<R>> {
    using Item = RecordListItem<R>;

public:
    RecordStackOf() : TypedListShape<Item>(true) {}
    // Copies the record; 0 for a null record or when no memory is left.
    int Push(const R* record) { return record ? this->Append(new (std::nothrow) Item(*record)) : 0; }
    R* GetItem(int32_t n) { return Answer(this->ItemAt(n)); }
    R* GetFirst() { return Answer(this->FirstItem()); }
    R* GetNext() { return Answer(this->NextItem()); }
    R* GetLast() { return Answer(this->LastItem()); }
    int Pop(R* out)
    {
        if (this->chain.count <= 0) return 0;
        if (out) *out = this->chain.last->record;
        return this->chain.RemoveLast();
    }

protected:
    static R* Answer(Item* item) { return item ? &item->record : nullptr; }
};

// ---- Value lists -------------------------------------------------------------------------

class IntegerStack : public ValueStackOf<int32_t> {
public:
    IntegerStack() : ValueStackOf(-1000000, -1000000, true) {}
};

// None is 0.0, but GetLast of an empty list answers the undefined value.
class FloatStack : public ValueStackOf<double> {
public:
    FloatStack();
};

class VERYLONGUNIQUEIDENTIFIERStack : public ValueStackOf<VERYLONGUNIQUEIDENTIFIER> {
public:
    VERYLONGUNIQUEIDENTIFIERStack() : ValueStackOf(0, 0, true) {}
};

// None is the list's none point (-100000, -100000).
class longPointStack : public ValueStackOf<longPoint> {
public:
    longPointStack() : ValueStackOf(longPoint{-100000, -100000}, longPoint{-100000, -100000}, true) {}
    // The point stored in the last item, for extending it in place; null when empty. The
    // cursor does not move.
    longPoint* GetPointerToLastlongPoint() { return chain.last ? &chain.last->value : nullptr; }
};

// ---- Out lists ---------------------------------------------------------------------------

class XYFloatStack : public TypedListShape<XYFloatStackItem> {
public:
    XYFloatStack() : TypedListShape(false) {}
    int Push(double x, double y);
    int GetItem(int32_t n, double* x, double* y);
    int GetFirst(double* x, double* y);
    int GetNext(double* x, double* y);
    int GetLast(double* x, double* y);
    int Pop(double* x, double* y);
};

class XY_Code_FloatStack : public TypedListShape<XY_Code_FloatStackItem> {
public:
    XY_Code_FloatStack() : TypedListShape(false) {}
    int Push(double x, double y, int32_t code);
    int GetItem(int32_t n, double* x, double* y, int32_t* code);
    int GetFirst(double* x, double* y, int32_t* code);
    int GetNext(double* x, double* y, int32_t* code);
    int GetLast(double* x, double* y, int32_t* code);
    int Pop(double* x, double* y, int32_t* code);
};

class XYZV_Code_FloatStack : public TypedListShape<XYZV_Code_FloatStackItem> {
public:
    XYZV_Code_FloatStack() : TypedListShape(false) {}
    int Push(double x, double y, double z, double v, int32_t code);
    int GetItem(int32_t n, double* x, double* y, double* z, double* v, int32_t* code);
    int GetFirst(double* x, double* y, double* z, double* v, int32_t* code);
    int GetNext(double* x, double* y, double* z, double* v, int32_t* code);
    int GetLast(double* x, double* y, double* z, double* v, int32_t* code);
    int Pop(double* x, double* y, double* z, double* v, int32_t* code);
};

// A point and the sixteen integers of the polygons subscribing to it. The sixteen integers
// travel as an array of sixteen.
class XY_AndSubscriberPolygonsItem {
public:
    XY_AndSubscriberPolygonsItem(double xValue, double yValue, const int32_t* sixteen);
    void Get(double* xOut, double* yOut, int32_t* sixteen) const;
    XY_AndSubscriberPolygonsItem* previous = nullptr;
    XY_AndSubscriberPolygonsItem* next = nullptr;
    double x;
    double y;
    int32_t subscribers[16];
};

class XY_AndSubscriberPolygons : public TypedListShape<XY_AndSubscriberPolygonsItem> {
public:
    XY_AndSubscriberPolygons() : TypedListShape(false) {}
    int Push(double x, double y, const int32_t* sixteen);
    // Pushes like Push and answers the new item (null without memory).
    XY_AndSubscriberPolygonsItem* PushReturnItemPtr(double x, double y, const int32_t* sixteen);
    int GetItem(int32_t n, double* x, double* y, int32_t* sixteen);
    int GetFirst(double* x, double* y, int32_t* sixteen);
    int GetNext(double* x, double* y, int32_t* sixteen);
    int GetLast(double* x, double* y, int32_t* sixteen);
    int Pop(double* x, double* y, int32_t* sixteen);
    // The cursor steps answering the item itself, or null.
    XY_AndSubscriberPolygonsItem* GetFirst();
    XY_AndSubscriberPolygonsItem* GetNext();
    // The cursor steps giving x and y only.
    int GetFirst(double* x, double* y);
    int GetNext(double* x, double* y);
    // The first item whose x and y equal the given ones exactly (a NaN never matches), with
    // its position in *index and the cursor on it; null (index untouched, cursor on the
    // last item) when there is none.
    XY_AndSubscriberPolygonsItem* Find(double x, double y, int32_t* index);
};

// ---- Record lists ------------------------------------------------------------------------

class RectStack : public RecordStackOf<Rect> {};
class DFPRectStack : public RecordStackOf<DFPRect> {};
class RGBColorStack : public RecordStackOf<RGBColor> {};
class RGBColorAndIndexStack : public RecordStackOf<RGBColorAndIndex> {};
class BlockOfLongStack : public RecordStackOf<BlockOfLong> {};
class ThematicPaneTransFormAndDFPRectStack : public RecordStackOf<ThematicPaneTransFormAndDFPRect> {};
class AxisExtremalsWithIDStack : public RecordStackOf<AxisExtremalsWithID> {};
class VoidPointerAndLongStack : public RecordStackOf<VoidPointerAndLong> {};

class BlockOf_3_LongsStack : public RecordStackOf<BlockOf_3_Longs> {
public:
    // The record of the current item; null when empty.
    BlockOf_3_Longs* GetCurrent() { return chain.current ? &chain.current->record : nullptr; }
    // One item back; null (cursor unchanged) when empty or on the first item.
    BlockOf_3_Longs* GetPrevious()
    {
        BlockOf_3_LongsStackItem* item = chain.ToPrevious();
        return item ? &item->record : nullptr;
    }
};

class TextBoxStructureStack : public RecordStackOf<TextBoxStructure> {
public:
    int Pop(TextBoxStructure*) = delete;
};

class FromToColorStack : public RecordStackOf<FromToColorStruct> {
public:
    int Pop(FromToColorStruct*) = delete;
    // Removes every range whose to row is below its from row, keeping the order of the
    // others; the cursor follows the removals as removal by search leaves it.
    void KillRangesLessThanOne();
};

// ---- Bounded vector stack ----------------------------------------------------------------

// Keeps the latest capacity values of a series in vector: below capacity the value is
// appended and *count grows; at capacity the values move one place toward the start, the
// oldest is lost and the value goes last.
void FixedMaximumSizeVectorStackPush(double* vector, int32_t capacity, int32_t* count, double value);
