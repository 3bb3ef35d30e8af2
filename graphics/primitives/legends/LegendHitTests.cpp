// Which legend row a click is on: the sample areas and the name areas, and the check of a
// row order list.
#include "graphics/primitives/legends/StandardLegends.h"

#include "platform/core/Geometry.h"

#include <cmath>
#include <cstdint>
#include <new>

namespace {

int32_t Clamp32(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int32_t)v; }

struct RowMetrics {
    int64_t h, m, g;
    explicit RowMetrics(long itemHeight) : h(itemHeight), m((int64_t)std::trunc(0.5 * itemHeight)), g((int64_t)std::trunc(0.4 * itemHeight)) {}
    int64_t Top(const longRect* box, long i) const { return box->top + m + i * (h + g); }
};

// The row whose rectangle from left to right holds the point, or -1.
long RowAt(Point point, long count, const longRect* box, const RowMetrics& r, int64_t left, int64_t right)
{
    for (long i = 0; i < count; ++i) {
        const int64_t top = r.Top(box, i);
        const Rect row{Clamp32(top), Clamp32(left), Clamp32(top + r.h), Clamp32(right)};
        if (PtInRect(point, &row)) return i;
    }
    return -1;
}

int SampleHit(Point point, long count, longRect* rect, long* row, long itemHeight, int widthInItems)
{
    long found = -1;
    if (rect) {
        const RowMetrics r(itemHeight);
        const int64_t left = rect->left + r.m;
        found = RowAt(point, count, rect, r, left, left + widthInItems * r.h);
    }
    if (row) *row = found;
    return found >= 0 ? 1 : 0;
}

Rect* NameHit(Point point, long count, longRect* rect, long* row, long itemHeight, int sampleItems)
{
    if (row) *row = -1;
    if (!rect) return nullptr;
    const RowMetrics r(itemHeight);
    int64_t left = rect->left + r.m + sampleItems * r.h + r.m, right = rect->right - r.m;
    if (right <= left) {
        // No room for names: a strip 4 pixels wide at the box's right margin.
        left = right - 2;
        right = right + 2;
    }
    const long found = RowAt(point, count, rect, r, left, right);
    if (found < 0) return nullptr;
    if (row) *row = found;
    Rect* rects = new (std::nothrow) Rect[count];
    if (!rects) return nullptr;
    for (long i = 0; i < count; ++i) {
        const int64_t top = r.Top(rect, i);
        rects[i] = Rect{Clamp32(top + 2), Clamp32(left), Clamp32(top + r.h), Clamp32(right)};
    }
    return rects;
}

} // namespace

int IsPointInsideALegendItem(Point point, long count, longRect* rect, long* row, long itemHeight)
{
    return SampleHit(point, count, rect, row, itemHeight, 2);
}

int IsPointInsideALegendItemExact(Point point, long count, longRect* rect, long* row, long itemHeight)
{
    return SampleHit(point, count, rect, row, itemHeight, 1);
}

int IsPointInsideALegendItemOfALineDiagram(Point point, long count, longRect* rect, long* row, long itemHeight, int anyLine)
{
    return SampleHit(point, count, rect, row, itemHeight, anyLine ? 4 : 2);
}

Rect* IsPointInsideALegendTextItemReturnAllRects(Point point, long count, longRect* rect, long* row, long itemHeight)
{
    return NameHit(point, count, rect, row, itemHeight, 1);
}

Rect* IsPointInsideALegendTextItemOfALineDiagramReturnAllRects(Point point, long count, longRect* rect, long* row,
                                                               long itemHeight, int anyLine)
{
    return NameHit(point, count, rect, row, itemHeight, anyLine ? 4 : 2);
}

void EnshureThisPointerListCanBeUsed(unsigned char* order, long n)
{
    if (!order) return;
    bool usable = n >= 1 && n <= 255;
    for (long value = 0; usable && value < n; ++value) {
        bool present = false;
        for (long i = 0; i < n && !present; ++i) present = order[i] == value;
        usable = present;
    }
    if (!usable)
        for (int i = 0; i < 256; ++i) order[i] = (unsigned char)i;
}
