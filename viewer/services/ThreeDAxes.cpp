// Three-dimensional axis settings that follow variables: after the axis dialog the chart's
// ranges and label formats go into its store under the variables' names (or the reserved
// keys of the histogram and contour charts), drawing takes them back, and restoring forgets
// them. The store owns nothing by itself: these operations make and free its records.
#include "viewer/core/ViewerDrawingLoop.h"
#include "viewer/services/ChartSpecificVariableProperty.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"

#include <cstring>
#include <new>

namespace {

constexpr int kThreeDScatter = 5;
constexpr int kThreeDHistogram = 10;
constexpr int kContourMatrix3D = 18;
constexpr int kTriangulatedSurface = 43;
constexpr const char kHistogramKey[] = "@@@###%%%934**_bx3DHistogramID";
constexpr const char kContourKey[] = "@@@###%%%934**_bxContour3DID";
constexpr const char kContourXKey[] = "@@@###%%%934**_bxContour3DID_X";
constexpr const char kContourYKey[] = "@@@###%%%934**_bxContour3DID_Y";
enum Axis { kX = 0, kY = 1, kZ = 2 };
// Where the record's six label bytes come from in the axis record.
constexpr int kLabelByteOrder[6] = {0, 5, 4, 1, 2, 3};

// One axis of the chart's record, by the fields the store moves.
struct AxisFields {
    uint8_t* rangeSetByUser;
    double *minimum, *maximum, *step, *start, *stop;
    VariableFormatRec* format;
    ThreeDAxisLabelSettings* label;
    char* title;
    char* name;   // the variable the stored range belongs to
};

AxisFields FieldsOf(ThreeDAxisProperty* a, int k)
{
    switch (k) {
    case kX: return {&a->edited[0], &a->xMinimum, &a->xMaximum, &a->xStep, &a->xStart, &a->xStop, &a->numberFormat[0],
                     &a->axis[0], a->title[0], a->variableName[0]};
    case kY: return {&a->edited[1], &a->yMinimum, &a->yMaximum, &a->yStep, &a->yStart, &a->yStop, &a->numberFormat[1],
                     &a->axis[1], a->title[1], a->variableName[1]};
    default: return {&a->edited[2], &a->zMinimum, &a->zMaximum, &a->zStep, &a->zStart, &a->zStop, &a->numberFormat[2],
                     &a->axis[2], a->title[2], a->variableName[2]};
    }
}

void FromAxis(const AxisFields& f, ChartSpecificVariableProperty* r)
{
    r->kind = kThreeDAxisSettingsKind;
    r->numericFlag = static_cast<uint8_t>(GetNumericFormatFromVariableFormatRec(f.format));
    r->decimals = static_cast<uint8_t>(f.format->decimals);
    for (int i = 0; i < 6; ++i) r->labelFormat[i] = f.label->labelFlags[kLabelByteOrder[i]];
    r->rangeSetByUser = *f.rangeSetByUser;
    r->minimum = *f.minimum;
    r->maximum = *f.maximum;
    r->step = *f.step;
    r->labelStart = *f.start;
    r->labelStop = *f.stop;
    r->labelFormatNumber = f.label->dateTimeFormat;
    CopyTextWithinSize(r->firstText, sizeof r->firstText, f.label->prefix);
    CopyTextWithinSize(r->secondText, sizeof r->secondText, f.label->suffix);
}

// The record's settings into the axis; the axis is named after the record's key and given a
// title only where one is passed.
void ToAxis(const ChartSpecificVariableProperty& r, const AxisFields& f, const char* name, const char* title)
{
    SetNumericFormatForVariableFormatRec(f.format, r.numericFlag);
    f.format->decimals = r.decimals;
    for (int i = 0; i < 6; ++i) f.label->labelFlags[kLabelByteOrder[i]] = r.labelFormat[i];
    *f.rangeSetByUser = r.rangeSetByUser;
    *f.minimum = r.minimum;
    *f.maximum = r.maximum;
    *f.step = r.step;
    *f.start = r.labelStart;
    *f.stop = r.labelStop;
    f.label->dateTimeFormat = r.labelFormatNumber;
    CopyTextWithinSize(f.label->prefix, sizeof f.label->prefix, r.firstText);
    CopyTextWithinSize(f.label->suffix, sizeof f.label->suffix, r.secondText);
    if (name) CopyTextWithinSize(f.name, 256, name);
    if (title) CopyTextWithinSize(f.title, 256, title);
}

// The keys of the chart's axes, X, Y, Z (null where the chart keeps none); 0 for a chart
// without a store or a scatter whose three selections are not all named.
int KeysOf(ViewerDrawingLoop* viewer, const char* keys[3])
{
    keys[0] = keys[1] = keys[2] = nullptr;
    switch (viewer->chart.chartType) {
    case kThreeDScatter:
    case kTriangulatedSurface: {
        BXVirtualDataBase* view = viewer->chart.dataView;
        if (!view) return 0;
        for (int k = 0; k < 3; ++k) {
            const int32_t pick = viewer->chart.picks[k];
            const char* name = pick >= 0 ? view->GetPointerToVariableName(pick) : nullptr;
            if (!name || !name[0]) return 0;
            keys[k] = name;
        }
        return 1;
    }
    case kThreeDHistogram: keys[kZ] = kHistogramKey; return 1;
    case kContourMatrix3D:
        keys[kX] = kContourXKey;
        keys[kY] = kContourYKey;
        keys[kZ] = kContourKey;
        return 1;
    default: return 0;
    }
}

bool IsScatterLike(int chartType)
{
    return chartType == kThreeDScatter || chartType == kTriangulatedSurface;
}

void ClearAllFlags(ThreeDAxisProperty* axes, bool namesToo)
{
    for (int k = 0; k < 3; ++k) {
        axes->edited[k] = 0;
        if (namesToo) axes->variableName[k][0] = 0;
    }
}

} // namespace

void ViewerDrawingLoop::GetVariableNumericFormatFor3DAxis(char* name, VariableFormatRec* format, unsigned char*)
{
    if (!name || !format || !chart.dataView) return;
    VariableDescription* variable = chart.dataView->GetVariableDescriptionForTableWindow(name);
    if (!variable) return;
    SetNumericFormatForVariableFormatRec(format, variable->GetNumericFormat());
    format->decimals = static_cast<int32_t>(variable->GetNumericFormatDecimalPlaces());
}

int ViewerDrawingLoop::ExtraxtVariableSpecificsFrom3DAxisProperty(ThreeDAxisProperty* axes)
{
    const char* keys[3];
    if (!axes || !KeysOf(this, keys)) return 1;
    SearchableBxNamedObjectList*& store = mirrors.variableProperties;
    if (!store) store = new (std::nothrow) SearchableBxNamedObjectList;
    if (!store) return 0;
    const bool scatter = IsScatterLike(chart.chartType);
    if (scatter)
        for (int k = 0; k < 3; ++k)
            if (!axes->edited[k]) GetVariableNumericFormatFor3DAxis(const_cast<char*>(keys[k]), &axes->numberFormat[k], nullptr);
    static const int scatterOrder[] = {kX, kY, kZ}, contourOrder[] = {kZ, kX, kY};
    const int* order = scatter ? scatterOrder : contourOrder;
    for (int i = 0; i < 3; ++i) {
        const int k = order[i];
        if (!keys[k]) continue;
        auto* record = static_cast<ChartSpecificVariableProperty*>(store->DoesItExistReturnVoidDataPointer(keys[k]));
        const bool fresh = !record;
        if (fresh) record = new (std::nothrow) ChartSpecificVariableProperty;
        if (!record) return 0;
        FromAxis(FieldsOf(axes, k), record);
        if (fresh) {
            int ok = 0;
            store->Insert(keys[k], record, &ok);
            if (!ok) {
                delete record;
                return 0;
            }
        }
    }
    return 1;
}

void ViewerDrawingLoop::InsertVariableSpecificPropertiesFor3DAxisIfAvailable(ThreeDAxisProperty* axes)
{
    const char* keys[3];
    SearchableBxNamedObjectList* store = mirrors.variableProperties;
    if (!axes || !store || !KeysOf(this, keys)) return;
    if (IsScatterLike(chart.chartType)) {
        for (int k = kX; k <= kZ; ++k) {
            AxisFields f = FieldsOf(axes, k);
            const int32_t pos = store->DoesItExistReturnAbsolutePos(keys[k]);
            if (pos < 0) {
                *f.rangeSetByUser = 0;
                GetVariableNumericFormatFor3DAxis(const_cast<char*>(keys[k]), f.format, nullptr);
                continue;
            }
            auto* record = static_cast<ChartSpecificVariableProperty*>(store->GetPointerToDataAbsolutePos(pos));
            if (!record) return;
            // The scatters' axes are named after their variables; their titles stay the user's.
            if (record->kind == kThreeDAxisSettingsKind) ToAxis(*record, f, keys[k], nullptr);
        }
        return;
    }
    static const char* titles[3] = {"X-axis", "Y-axis", "Z-axis"};
    static const int order[] = {kZ, kX, kY};
    for (int k : order) {
        if (!keys[k]) continue;
        const int32_t pos = store->DoesItExistReturnAbsolutePos(keys[k]);
        if (pos < 0) {
            ClearAllFlags(axes, false);
            if (k == kY) return;
            continue;
        }
        auto* record = static_cast<ChartSpecificVariableProperty*>(store->GetPointerToDataAbsolutePos(pos));
        if (!record) return;
        // The store keeps no titles: a title the user gave the axis stays, an empty one
        // gets the axis's name.
        AxisFields f = FieldsOf(axes, k);
        if (record->kind == kThreeDAxisSettingsKind) ToAxis(*record, f, titles[k], f.title[0] ? nullptr : titles[k]);
    }
}

void ViewerDrawingLoop::DeleteChartSpecificVariableProperties(SearchableBxNamedObjectList* store)
{
    if (!store) return;
    for (int32_t i = 0; i < store->Howmany(); ++i)
        delete static_cast<ChartSpecificVariableProperty*>(store->GetPointerToDataAbsolutePos(i));
    delete store;
}

void ViewerDrawingLoop::RetoreAxisRangeFor3dChart(ThreeDAxisProperty* axes)
{
    const char* keys[3];
    SearchableBxNamedObjectList* store = mirrors.variableProperties;
    if (!axes || !store || !KeysOf(this, keys)) return;
    const bool scatter = IsScatterLike(chart.chartType);
    static const int scatterOrder[] = {kX, kY, kZ}, contourOrder[] = {kZ, kX, kY};
    for (int k : scatter ? scatterOrder : contourOrder) {
        if (!keys[k]) continue;
        AxisFields f = FieldsOf(axes, k);
        const int32_t pos = store->DoesItExistReturnAbsolutePos(keys[k]);
        // Back to automatic ranges: the axis forgets its range and the variable the range
        // belonged to, and keeps its title, which is the user's (a pass that found no data
        // in the clipped ranges cleared the titles of the 3-D columns and the surface matrix).
        if (pos < 0) {
            if (scatter) {
                *f.rangeSetByUser = 0;
                f.name[0] = 0;
            } else {
                ClearAllFlags(axes, true);
            }
            continue;
        }
        auto* record = static_cast<ChartSpecificVariableProperty*>(store->GetPointerToDataAbsolutePos(pos));
        if (!record) return;
        if (record->kind == kThreeDAxisSettingsKind) {
            *f.rangeSetByUser = 0;
            record->rangeSetByUser = 0;
            f.name[0] = 0;
        }
        store->DeleteObjectAbsolutePos(pos);
        delete record;
    }
}
