#include "foundation/collections/TypedLists.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"

#include <cstring>

void ReportBrokenListLink()
{
    SendCharMessage("@PPPAAQmi9");
}

FloatStack::FloatStack() : ValueStackOf(0.0, UNDEFINED_VALUE, false) {}

// ---- Out lists ---------------------------------------------------------------------------

namespace {

template <typename T>
void Put(T* out, const T& value)
{
    if (out) *out = value;
}

}   // namespace

int XYFloatStack::Push(double x, double y)
{
    return Append(new (std::nothrow) XYFloatStackItem(XYFloatValue{x, y}));
}

static int Give(const XYFloatStackItem* item, double* x, double* y)
{
    if (!item) return 0;
    Put(x, item->value.x);
    Put(y, item->value.y);
    return 1;
}

int XYFloatStack::GetItem(int32_t n, double* x, double* y)
{
    return Give(ItemAt(n), x, y);
}

int XYFloatStack::GetFirst(double* x, double* y)
{
    return Give(FirstItem(), x, y);
}

int XYFloatStack::GetNext(double* x, double* y)
{
    return Give(NextItem(), x, y);
}

int XYFloatStack::GetLast(double* x, double* y)
{
    return Give(LastItem(), x, y);
}

int XYFloatStack::Pop(double* x, double* y)
{
    if (!Give(LastItem(), x, y)) return 0;
    return chain.RemoveLast();
}

int XY_Code_FloatStack::Push(double x, double y, int32_t code)
{
    return Append(new (std::nothrow) XY_Code_FloatStackItem(XY_Code_FloatValue{x, y, code}));
}

static int Give(const XY_Code_FloatStackItem* item, double* x, double* y, int32_t* code)
{
    if (!item) return 0;
    Put(x, item->value.x);
    Put(y, item->value.y);
    Put(code, item->value.code);
    return 1;
}

int XY_Code_FloatStack::GetItem(int32_t n, double* x, double* y, int32_t* code)
{
    return Give(ItemAt(n), x, y, code);
}

int XY_Code_FloatStack::GetFirst(double* x, double* y, int32_t* code)
{
    return Give(FirstItem(), x, y, code);
}

int XY_Code_FloatStack::GetNext(double* x, double* y, int32_t* code)
{
    return Give(NextItem(), x, y, code);
}

int XY_Code_FloatStack::GetLast(double* x, double* y, int32_t* code)
{
    return Give(LastItem(), x, y, code);
}

int XY_Code_FloatStack::Pop(double* x, double* y, int32_t* code)
{
    if (!Give(LastItem(), x, y, code)) return 0;
    return chain.RemoveLast();
}

int XYZV_Code_FloatStack::Push(double x, double y, double z, double v, int32_t code)
{
    return Append(new (std::nothrow) XYZV_Code_FloatStackItem(XYZV_Code_FloatValue{x, y, z, v, code}));
}

static int Give(const XYZV_Code_FloatStackItem* item, double* x, double* y, double* z, double* v,
                int32_t* code)
{
    if (!item) return 0;
    Put(x, item->value.x);
    Put(y, item->value.y);
    Put(z, item->value.z);
    Put(v, item->value.v);
    Put(code, item->value.code);
    return 1;
}

int XYZV_Code_FloatStack::GetItem(int32_t n, double* x, double* y, double* z, double* v, int32_t* code)
{
    return Give(ItemAt(n), x, y, z, v, code);
}

int XYZV_Code_FloatStack::GetFirst(double* x, double* y, double* z, double* v, int32_t* code)
{
    return Give(FirstItem(), x, y, z, v, code);
}

int XYZV_Code_FloatStack::GetNext(double* x, double* y, double* z, double* v, int32_t* code)
{
    return Give(NextItem(), x, y, z, v, code);
}

int XYZV_Code_FloatStack::GetLast(double* x, double* y, double* z, double* v, int32_t* code)
{
    return Give(LastItem(), x, y, z, v, code);
}

int XYZV_Code_FloatStack::Pop(double* x, double* y, double* z, double* v, int32_t* code)
{
    if (!Give(LastItem(), x, y, z, v, code)) return 0;
    return chain.RemoveLast();
}

// ---- Points with subscriber polygons -----------------------------------------------------

XY_AndSubscriberPolygonsItem::XY_AndSubscriberPolygonsItem(double xValue, double yValue,
                                                           const int32_t* sixteen)
    : x(xValue), y(yValue)
{
    if (sixteen)
        std::memcpy(subscribers, sixteen, sizeof subscribers);
    else
        std::memset(subscribers, 0, sizeof subscribers);
}

void XY_AndSubscriberPolygonsItem::Get(double* xOut, double* yOut, int32_t* sixteen) const
{
    Put(xOut, x);
    Put(yOut, y);
    if (sixteen) std::memcpy(sixteen, subscribers, sizeof subscribers);
}

static int Give(const XY_AndSubscriberPolygonsItem* item, double* x, double* y, int32_t* sixteen)
{
    if (!item) return 0;
    item->Get(x, y, sixteen);
    return 1;
}

int XY_AndSubscriberPolygons::Push(double x, double y, const int32_t* sixteen)
{
    return PushReturnItemPtr(x, y, sixteen) ? 1 : 0;
}

XY_AndSubscriberPolygonsItem* XY_AndSubscriberPolygons::PushReturnItemPtr(double x, double y,
                                                                          const int32_t* sixteen)
{
    auto* item = new (std::nothrow) XY_AndSubscriberPolygonsItem(x, y, sixteen);
    Append(item);
    return item;
}

int XY_AndSubscriberPolygons::GetItem(int32_t n, double* x, double* y, int32_t* sixteen)
{
    return Give(ItemAt(n), x, y, sixteen);
}

int XY_AndSubscriberPolygons::GetFirst(double* x, double* y, int32_t* sixteen)
{
    return Give(FirstItem(), x, y, sixteen);
}

int XY_AndSubscriberPolygons::GetNext(double* x, double* y, int32_t* sixteen)
{
    return Give(NextItem(), x, y, sixteen);
}

int XY_AndSubscriberPolygons::GetLast(double* x, double* y, int32_t* sixteen)
{
    return Give(LastItem(), x, y, sixteen);
}

int XY_AndSubscriberPolygons::Pop(double* x, double* y, int32_t* sixteen)
{
    if (!Give(LastItem(), x, y, sixteen)) return 0;
    return chain.RemoveLast();
}

XY_AndSubscriberPolygonsItem* XY_AndSubscriberPolygons::GetFirst()
{
    return FirstItem();
}

XY_AndSubscriberPolygonsItem* XY_AndSubscriberPolygons::GetNext()
{
    return NextItem();
}

int XY_AndSubscriberPolygons::GetFirst(double* x, double* y)
{
    return Give(FirstItem(), x, y, nullptr);
}

int XY_AndSubscriberPolygons::GetNext(double* x, double* y)
{
    return Give(NextItem(), x, y, nullptr);
}

XY_AndSubscriberPolygonsItem* XY_AndSubscriberPolygons::Find(double x, double y, int32_t* index)
{
    for (XY_AndSubscriberPolygonsItem* item = FirstItem(); item; item = NextItem()) {
        if (item->x == x && item->y == y) {
            Put(index, chain.index);
            return item;
        }
    }
    return nullptr;
}

// ---- Record lists ------------------------------------------------------------------------

void FromToColorStack::KillRangesLessThanOne()
{
    FromToColorItem* item = FirstItem();
    while (item) {
        if (item->record.to < item->record.from) {
            bool wasLast = item == chain.last;
            chain.Remove(item, chain.index);
            if (wasLast || chain.count == 0) break;
            item = chain.current;   // the follower moved into the removed item's place
        } else {
            item = NextItem();
        }
    }
}

// ---- Bounded vector stack ----------------------------------------------------------------

void FixedMaximumSizeVectorStackPush(double* vector, int32_t capacity, int32_t* count, double value)
{
    if (!vector || !count || capacity < 1) return;
    if (*count < 0) *count = 0;
    if (*count < capacity) {
        vector[(*count)++] = value;
        return;
    }
    // Full (or a count beyond the capacity, treated as full): drop the oldest value.
    for (int32_t i = 1; i < capacity; i++) vector[i - 1] = vector[i];
    vector[capacity - 1] = value;
    *count = capacity;
}
