#include "graphics/patterns/PatternDrawingEngineForQuartz.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/draw/QuickDraw.h"

#include <cmath>
#include <new>

const CGPatternCallbacks GlobalPatterncallbacks = {0, DrawThePatternCell, ReleasePatternInfo};

namespace {

// Arc ends of the oval kinds 2 to 19 on the unit circle (clockwise).
struct ArcEnds {
    float start, end;
};
const float kQuarter = 1.5707964f, kHalf = 3.1415927f, kThreeQuarters = 4.712389f, kWhole = 6.2831855f;

ArcEnds ArcOf(int32_t kind) {
    switch (kind) {
        case kPatternElementNorthHalfOval:
        case kPatternElementNorthHalfFilledOval: return {kHalf, 0};
        case kPatternElementSouthHalfOval:
        case kPatternElementSouthHalfFilledOval: return {0, kHalf};
        case kPatternElementEastHalfOval:
        case kPatternElementEastHalfFilledOval: return {kQuarter, kThreeQuarters};
        case kPatternElementWestHalfOval:
        case kPatternElementWestHalfFilledOval: return {kThreeQuarters, kQuarter};
        case kPatternElementNorthEastQuarterOval:
        case kPatternElementNorthEastQuarterFilledOval: return {kQuarter, 0};
        case kPatternElementSouthEastQuarterOval:
        case kPatternElementSouthEastQuarterFilledOval: return {0, kThreeQuarters};
        case kPatternElementSouthWestQuarterOval:
        case kPatternElementSouthWestQuarterFilledOval: return {kThreeQuarters, kHalf};
        case kPatternElementNorthWestQuarterOval:
        case kPatternElementNorthWestQuarterFilledOval: return {kHalf, kQuarter};
        default: return {0, kWhole};
    }
}

bool IsFilled(int32_t kind) {
    return kind == kPatternElementPolygon || kind == kPatternElementFilledOval ||
           (kind >= kPatternElementNorthHalfFilledOval && kind <= kPatternElementNorthWestQuarterFilledOval);
}

CGpatternDefinition* DefinitionOf(long number) {
    return TheGlobalCGpatternDefinitionRepository ? TheGlobalCGpatternDefinitionRepository->GetDefinition(number) : nullptr;
}

}  // namespace

PatternDrawingEngineForQuartz::PatternDrawingEngineForQuartz(double magnification, const RGBColor* c, float alpha, CGContextRef ctx,
                                                             long patternNumber)
    : colour(c ? *c : RGBColor{0, 0, 0}), context(ctx) {
    if (!(magnification > 0 && std::isfinite(magnification))) magnification = 1.0;
    cellWidth = cellHeight = (float)(magnification * 16);
    if (CGpatternDefinition* d = DefinitionOf(patternNumber)) {
        cellWidth = (float)(d->cellWidth * magnification);
        cellHeight = (float)(d->cellHeight * magnification);
    }
    double r = 0, g = 0, b = 0;
    GetRGBColorInNullToUnity(&colour, &r, &g, &b);
    fillComponents[0] = (float)r;
    fillComponents[1] = (float)g;
    fillComponents[2] = (float)b;
    fillComponents[3] = alpha;
    if (!context) return;

    // A number beyond 32 bits has no definition: it draws the fallback.
    int32_t number = patternNumber < INT32_MIN || patternNumber > INT32_MAX ? -1 : (int32_t)patternNumber;
    auto* info = new (std::nothrow) QuartzPatternCellInfo{cellWidth, cellHeight, (float)magnification, number};
    CGPatternRef pattern = info ? CGPatternCreate(info, CGRectMake(0, 0, cellWidth, cellHeight), CGAffineTransformMake(1, 0, 0, 1, 0, 0), cellWidth,
                                                  cellHeight, kCGPatternTilingNoDistortion, false, &GlobalPatterncallbacks)
                                : nullptr;
    if (!pattern) {
        // A cell Quartz cannot tile (absurd size, no memory): the fill stays a plain colour.
        delete info;
        SendCharMessage("Pattern engine: no pattern for number ", patternNumber);
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        CGContextSetFillColorSpace(context, rgb);
        CGColorSpaceRelease(rgb);
        CGContextSetFillColor(context, fillComponents);
        return;
    }
    CGColorSpaceRef base = CGColorSpaceCreateDeviceRGB();
    CGColorSpaceRef space = CGColorSpaceCreatePattern(base);
    CGContextSetFillColorSpace(context, space);
    CGColorSpaceRelease(space);
    CGColorSpaceRelease(base);
    CGContextSetFillPattern(context, pattern, fillComponents);
    CGPatternRelease(pattern);  // the context keeps it
}

PatternDrawingEngineForQuartz::~PatternDrawingEngineForQuartz() {
    if (!context) return;
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGContextSetFillColorSpace(context, rgb);
    CGColorSpaceRelease(rgb);
    CGContextSetFillColor(context, fillComponents);
}

void ReleasePatternInfo(void* info) { delete static_cast<QuartzPatternCellInfo*>(info); }

void DrawThePatternCell(void* info, CGContextRef context) {
    if (!info || !context) return;
    const QuartzPatternCellInfo* cell = static_cast<const QuartzPatternCellInfo*>(info);
    const CGFloat W = cell->cellWidth, H = cell->cellHeight, m = cell->magnification;
    CGpatternDefinitionRepository* repository = TheGlobalCGpatternDefinitionRepository;
    if (!repository || repository->count <= 0 || cell->patternNumber < 0 || cell->patternNumber >= repository->count) {
        CGContextMoveToPoint(context, 0, 0);
        CGContextAddLineToPoint(context, W, H);
        CGContextStrokePath(context);
        return;
    }
    CGpatternDefinition* d = repository->GetDefinition(cell->patternNumber);
    if (!d) return;
    for (int32_t i = 0; i < d->elementCount && d->elements; ++i) {
        const CGpatternElement* e = d->elements[i];
        if (!e) continue;
        CGContextSetLineWidth(context, e->lineThickness * m);
        CGContextSetLineCap(context, e->lineCap);
        CGContextSetLineJoin(context, e->lineJoin);
        const PlainPolygon* p = e->points;
        if (!p || p->numberOfPoints < 1 || !p->xVector || !p->yVector) continue;
        const double* x = p->xVector;
        const double* y = p->yVector;
        if (e->kind == kPatternElementPolyLine || e->kind == kPatternElementPolygon) {
            CGContextMoveToPoint(context, W * x[0], H * y[0]);
            for (int32_t k = 1; k < p->numberOfPoints; ++k) CGContextAddLineToPoint(context, W * x[k], H * y[k]);
        } else {
            // An oval needs the two corners of its box; a box without width or height draws nothing.
            if (p->numberOfPoints < 2) continue;
            float a = (float)(W * x[0]), b = (float)(H * y[0]);
            float sx = (float)((W * x[1] - a) * 0.5), sy = (float)((H * y[1] - b) * 0.5);
            if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) continue;
            ArcEnds arc = ArcOf(e->kind);
            Bx_CGContextSaveGState(context);
            CGContextConcatCTM(context, CGAffineTransformMake(sx, 0, 0, sy, a + sx, b + sy));
            CGContextBeginPath(context);
            CGContextAddArc(context, 0, 0, 1, arc.start, arc.end, 1);
            if (e->kind >= kPatternElementNorthEastQuarterFilledOval) CGContextAddLineToPoint(context, 0, 0);
            Bx_CGContextRestoreGState(context);
        }
        if (IsFilled(e->kind))
            CGContextFillPath(context);
        else
            CGContextStrokePath(context);
    }
}

void DrawThePatternCellWithQuickDraw(long patternNumber, const Rect* cell) {
    if (!cell) return;
    RgnHandle saved = NewRgn();
    if (!saved) return;
    GetClip(saved);
    ClipRect(cell);
    if (CGpatternDefinition* d = DefinitionOf(patternNumber)) {
        const double W = d->cellWidth, H = d->cellHeight;
        const double left = cell->left, bottom = cell->bottom;
        for (int32_t i = 0; i < d->elementCount && d->elements; ++i) {
            const CGpatternElement* e = d->elements[i];
            const PlainPolygon* p = e ? e->points : nullptr;
            if (!p || p->numberOfPoints < 1 || !p->xVector || !p->yVector) continue;
            const double* x = p->xVector;
            const double* y = p->yVector;
            if (e->kind == kPatternElementOval || e->kind == kPatternElementFilledOval) {
                if (p->numberOfPoints < 2) continue;
                Rect r;
                r.left = NearestInteger(left + W * x[0]);
                r.right = NearestInteger(left + W * x[1]);
                r.top = NearestInteger(bottom - H * y[0]);
                r.bottom = NearestInteger(bottom - H * y[1]);
                CheckRectangle(&r);
                if (e->kind == kPatternElementOval)
                    FrameOval(&r);
                else
                    PaintOval(&r);
                continue;
            }
            PolyHandle poly = e->kind == kPatternElementPolygon ? OpenPoly() : nullptr;
            MoveTo(Integer(left + W * x[0]), NearestInteger(bottom - H * y[0]));
            for (int32_t k = 1; k < p->numberOfPoints; ++k) LineTo(Integer(left + W * x[k]), NearestInteger(bottom - H * y[k]));
            if (poly) {
                ClosePoly();
                PaintPoly(poly);
                KillPoly(poly);
            }
        }
    }
    SetClip(saved);
    DisposeRgn(saved);
}
