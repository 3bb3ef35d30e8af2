// The legend of charts whose objects carry their own markers: the distinct marker styles
// among the drawn objects (first appearance order, the first object of each style standing
// for it), the legend's name lists kept one entry per style, the memory that carries user
// names along with their styles when the set of styles changes, the same memory of line
// looks for high-low series, and two small services of colour groups.
//
// A style is (marker number, marker size, marker colour). Styles are found through a hash
// of the five numbers, so a list of many objects with many styles is one pass; the lists
// keep the order of first appearance all the same.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/services/GroupNames.h"
#include "viewer/services/LookDefaults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {
uint64_t StyleKey(const ObjectParameters* r)
{
    return static_cast<uint64_t>(static_cast<uint16_t>(GetEditableSymbol(r))) |
           static_cast<uint64_t>(static_cast<uint16_t>(GetEditableSymbolSize(r))) << 16 |
           static_cast<uint64_t>(GetObjectSymbolColor(r).red) << 32 | static_cast<uint64_t>(GetObjectSymbolColor(r).green) << 48;
}

// The distinct styles met so far; the blue component is compared on a key match.
class StyleSet {
public:
    // A chart has a handful of styles however many objects it has: the table grows as it
    // must rather than being sized by the objects (a million buckets cleared every drawing).
    explicit StyleSet(long expected) { seen.reserve(static_cast<size_t>(std::clamp<long>(expected, 1, 64))); }
    // 1 when the style is new (and now listed).
    int Add(ObjectParameters* r)
    {
        auto range = seen.equal_range(StyleKey(r));
        for (auto it = range.first; it != range.second; ++it)
            if (GetObjectSymbolColor(it->second).blue == GetObjectSymbolColor(r).blue) return 0;
        seen.emplace(StyleKey(r), r);
        return 1;
    }

private:
    std::unordered_multimap<uint64_t, ObjectParameters*> seen;
};

void DefaultName(long k, char* name, size_t size)
{
    std::snprintf(name, size, "Group: %ld", k);
}

// A malloc'ed copy of an object's parameters, as the stored-name caches keep them.
ObjectParameters* MallocCopy(const ObjectParameters* r)
{
    void* p = std::malloc(sizeof(ObjectParameters));
    // A copy made as a record (not its bytes), so that it takes the row's selection wherever
    // that is kept; the record needs no destructor when freed, being a row of no columns.
    if (p && r) return ::new (p) ObjectParameters(*r);
    return static_cast<ObjectParameters*>(p);
}

void FreeListWithMallocedRecords(SearchableBxNamedObjectList*& list)
{
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i) std::free(list->GetPointerToDataAbsolutePos(i));
    delete list;
    list = nullptr;
}

int SameStyle(const ObjectParameters* a, const ObjectParameters* b)
{
    return a && b && GetEditableSymbol(a) == GetEditableSymbol(b) && GetEditableSymbolSize(a) == GetEditableSymbolSize(b) &&
           GetObjectSymbolColor(a).red == GetObjectSymbolColor(b).red && GetObjectSymbolColor(a).green == GetObjectSymbolColor(b).green &&
           GetObjectSymbolColor(a).blue == GetObjectSymbolColor(b).blue;
}

int VisibleSize(const ObjectParameters* r, int scaled)
{
    if (!scaled) return GetEditableSymbolSize(r);
    return static_cast<int>(GetEditableSymbolSize(r) *
                            GetSymbolSizeScaleForAGivenSymbolNumber(static_cast<uint16_t>(GetEditableSymbol(r))));
}

// What both list forms share: walk, skip and clear the out-of-range marks, list the styles.
ObjectParameters** UniqueObjects(ObjectParameters** objects, long count, long* objectIndexes, long* uniqueCount,
                                 int* largestSize, uint16_t outOfRangeBit, int scaled, int32_t nameVariable,
                                 int32_t*& uniqueIndexes)
{
    if (count <= 0 || !objects) return nullptr;
    if (uniqueCount) *uniqueCount = 0;
    auto** out = new (std::nothrow) ObjectParameters*[static_cast<size_t>(count)];
    if (!out) return nullptr;
    delete[] uniqueIndexes;
    uniqueIndexes = nullptr;
    if (nameVariable != -1) {
        uniqueIndexes = new (std::nothrow) int32_t[static_cast<size_t>(count)];
        if (!uniqueIndexes) {
            delete[] out;
            return nullptr;
        }
    }
    StyleSet styles(count);
    long n = 0;
    // The style of the object met last is listed already: its neighbours of the same style
    // (most of them) need no look-up.
    const ObjectParameters* previous = nullptr;
    for (long i = 0; i < count; ++i) {
        ObjectParameters* r = objects[i];
        if (!r) continue;
        if (HasObjectBits(r, outOfRangeBit)) {
            ClearObjectBits(r, outOfRangeBit);
            continue;
        }
        if (SameStyle(r, previous)) continue;
        previous = r;
        if (!styles.Add(r)) continue;
        if (uniqueIndexes) uniqueIndexes[n] = objectIndexes ? static_cast<int32_t>(objectIndexes[i]) : -1;
        out[n++] = r;
    }
    if (uniqueCount) *uniqueCount = n;
    if (n == 0) {
        delete[] out;
        return nullptr;
    }
    int largest = 0;
    for (long i = 0; i < n; ++i) largest = std::max(largest, VisibleSize(out[i], scaled));
    if (largestSize) *largestSize = largest;
    return out;
}
} // namespace

ObjectParameters** ViewerInteraction::CreateListOfAllTheUniqueObjects(ObjectParameters** objects, long count,
                                                                           long* objectIndexes, long* uniqueCount,
                                                                           int* largestSize)
{
    return UniqueObjects(objects, count, objectIndexes, uniqueCount, largestSize, kObjectOutOfValueRangeBit, 1,
                         static_cast<int32_t>(VariableNamingTheLocalMarkerGroups(this)), UniqueMarkerObjectIndexes);
}

ObjectParameters** ViewerInteraction::CreateListOfAllTheUniqueObjects2(ObjectParameters** objects, long count,
                                                                            long* objectIndexes, long* uniqueCount,
                                                                            int* largestSize)
{
    return UniqueObjects(objects, count, objectIndexes, uniqueCount, largestSize, kObjectOutOfValueRange2Bit, 0,
                         static_cast<int32_t>(VariableNamingTheLocalMarkerGroups(this)), UniqueMarkerObjectIndexes);
}

ObjectParameters** ViewerInteraction::CreateListOfAllTheUniqueObjectsForMatrixScatter(
    ObjectParameters** objects, long count, long* objectIndexes, double** values, long xCount, long yCount,
    long* uniqueCount, int* largestSize)
{
    if (count <= 0 || !objects || !values) return nullptr;
    if (uniqueCount) *uniqueCount = 0;
    const long cells = xCount * yCount;
    if (xCount <= 0 || yCount <= 0 || cells / xCount != yCount) return nullptr;
    auto** out = new (std::nothrow) ObjectParameters*[static_cast<size_t>(count)];
    if (!out) return nullptr;
    delete[] UniqueMarkerObjectIndexes;
    UniqueMarkerObjectIndexes = nullptr;
    if (VariableNamingTheLocalMarkerGroups(this) != -1) {
        UniqueMarkerObjectIndexes = new (std::nothrow) int32_t[static_cast<size_t>(count)];
        if (!UniqueMarkerObjectIndexes) {
            delete[] out;
            return nullptr;
        }
    }
    // A style is listed once whatever the cell it shows up in, so at most count entries.
    StyleSet styles(count);
    long n = 0;
    for (long xi = 0; xi < xCount; ++xi) {
        const double* x = values[xi];
        for (long yi = 0; yi < yCount; ++yi) {
            const double* y = values[xCount + yi];
            if (!x || !y) continue;
            for (long h = 0; h < count; ++h) {
                ObjectParameters* r = objects[h];
                if (!r || !HasObjectBits(r, kObjectZoomedSubsetBit)) continue;
                if (x[h] == UNDEFINED_VALUE || y[h] == UNDEFINED_VALUE) continue;
                if (!styles.Add(r)) continue;
                if (UniqueMarkerObjectIndexes)
                    UniqueMarkerObjectIndexes[n] = objectIndexes ? static_cast<int32_t>(objectIndexes[h]) : -1;
                out[n++] = r;
            }
        }
    }
    if (uniqueCount) *uniqueCount = n;
    if (n == 0) {
        delete[] out;
        return nullptr;
    }
    int largest = 0;
    for (long i = 0; i < n; ++i) largest = std::max(largest, VisibleSize(out[i], 1));
    if (largestSize) *largestSize = largest;
    return out;
}

long VariableNamingTheLocalMarkerGroups(const BXGraphicsViewerWindowState* viewer)
{
    if (!viewer) return -1;
    if (viewer->chart.nameVariable != -1) return viewer->chart.nameVariable;
    return viewer->mirrors.markerGroupVariable >= 0 ? viewer->mirrors.markerGroupVariable : -1;
}

bool NameOfAGroupFromItsCell(BXVirtualDataBase* view, long row, long variable, std::string* name,
                             GroupNameForm form)
{
    if (!view || !name || row < 0 || variable < 0) return false;
    char shown[256];
    if (form == GroupNameForm::kAsThePointLabelsRead ? view->GetLabelTextOfObject(row, variable, shown, sizeof shown)
                                                     : view->GetTextRepresentationOfValue(row, variable, shown, sizeof shown)) {
        *name = shown[0] ? shown : " ";
        return true;
    }
    // A text too long for the buffer is still the cell's own text; a number never is.
    const char* text = view->GetPointerToTextValue(row, variable);
    if (!text || !text[0]) return false;
    *name = text;
    return true;
}

namespace {
// The local marker list of one form, with the names of the previous pass in `stored`.
int EnsureLocalMarkerList(ViewerDrawingLoop* viewer, SearchableBxNamedObjectList*& list,
                          SearchableBxNamedObjectList*& stored, long count, ObjectParameters** unique)
{
    if (!list) return 0;
    char name[64];
    int ok = 0;
    const long naming = VariableNamingTheLocalMarkerGroups(viewer);
    // The label variable names the points too: its groups read as the points' labels do.
    const GroupNameForm form = naming == viewer->chart.nameVariable ? GroupNameForm::kAsThePointLabelsRead
                                                                    : GroupNameForm::kAsTheWorksheetShowsIt;
    if (naming != -1 && viewer->UniqueMarkerObjectIndexes) {
        auto* fresh = new (std::nothrow) SearchableBxNamedObjectList;
        if (!fresh) return 0;
        delete list;
        list = fresh;
        BXVirtualDataBase* view = viewer->chart.dataView;
        for (long j = 0; j < count; ++j) {
            std::string text;
            if (!NameOfAGroupFromItsCell(view, viewer->UniqueMarkerObjectIndexes[j], naming, &text, form)) {
                DefaultName(j + 1, name, sizeof name);
                text = name;
            }
            if (!list->Insert(text.c_str(), unique ? unique[j] : nullptr, &ok)) return 0;
        }
        return 1;
    }
    const long old = list->Howmany();
    for (long k = old + 1; k <= count; ++k) {
        DefaultName(k, name, sizeof name);
        if (!list->Insert(name, &ok)) return 0;
    }
    for (long l = 0; l < count; ++l) list->SetPointerToDataAbsolutePos(static_cast<int32_t>(l), unique ? unique[l] : nullptr);
    while (list->Howmany() > count) list->DeleteObjectAbsolutePos(list->Howmany() - 1);
    if (!viewer->drawing.drawingActiveChart) return 1;

    if (stored && stored->Howmany() != count) {
        long matched = 0;
        for (int32_t s = 0; s < stored->Howmany(); ++s) {
            const char* storedName = stored->GetPointerToTextAbsolutePos(s);
            auto* style = static_cast<ObjectParameters*>(stored->GetPointerToDataAbsolutePos(s));
            if (!storedName || !style) continue;
            std::string kept = storedName;   // renames below may move the stored text's owner
            for (long l = 0; l < count; ++l) {
                if (!SameStyle(static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(l))),
                               style))
                    continue;
                ++matched;
                list->ChangeTextAbsolutePosNoResort(static_cast<int32_t>(l), kept.c_str());
                for (long o = 0; o < count; ++o) {
                    if (o == l) continue;
                    const char* other = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(o));
                    if (other && kept == other) {
                        DefaultName(count + matched, name, sizeof name);
                        list->ChangeTextAbsolutePosNoResort(static_cast<int32_t>(o), name);
                        break;
                    }
                }
            }
        }
    }
    FreeListWithMallocedRecords(stored);
    stored = new (std::nothrow) SearchableBxNamedObjectList;
    if (!stored) return 1;
    for (int32_t e = 0; e < list->Howmany(); ++e) {
        const char* entryName = list->GetPointerToTextAbsolutePos(e);
        if (!entryName) continue;
        ObjectParameters* copy = MallocCopy(static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(e)));
        if (!copy) continue;
        if (!stored->Insert(entryName, copy, &ok)) std::free(copy);
    }
    return 1;
}
} // namespace

int ViewerDrawingLoop::EnsureThatTheLocalMarkerListIsLongEnaugh(long count, ObjectParameters** uniqueObjects)
{
    return EnsureLocalMarkerList(this, chart.localMarkers[0], pages.localMarkerCaches[0], count, uniqueObjects);
}

int ViewerDrawingLoop::EnsureThatTheLocalMarkerListIsLongEnaugh2(long count, ObjectParameters** uniqueObjects)
{
    return EnsureLocalMarkerList(this, chart.localMarkers[1], pages.localMarkerCaches[1], count, uniqueObjects);
}

int ViewerDrawingLoop::EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(long count)
{
    if (!mirrors.groupNames) {
        mirrors.groupNames = new (std::nothrow) SearchableBxNamedObjectList;
        if (!mirrors.groupNames) return 0;
    }
    char name[64];
    int ok = 0;
    for (long k = mirrors.groupNames->Howmany() + 1; k <= count; ++k) {
        DefaultName(k, name, sizeof name);
        if (!mirrors.groupNames->Insert(name, &ok)) return 0;
    }
    return 1;
}

namespace {
// One high-low series' look as the previous pass left it.
struct HighLowSeriesLook {
    int32_t linePen, lineType, marker, markerSizeStep, ownMarker;
    RGBColor lineColour, markerColour;
};

int SameColour(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
} // namespace

void ViewerDrawingLoop::EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(
    long count, char** names, unsigned char* linePens, unsigned char* lineTypes, RGBColor* lineColours, short* markers,
    unsigned char* ownMarkerFlags, char* markerSizeSteps, RGBColor* markerColours, SearchableBxNamedObjectList* list)
{
    if (!list) return;
    const long old = list->Howmany();
    // The looks are matched against the previous pass while the list still holds that
    // pass's entries: grown first, it never matches the stored count when series are added.
    CheckIfWeShouldReshuffleLineAndMarkerPropertiesHighLowVersion(count, names, list, linePens, lineTypes, lineColours,
                                                                  markers, ownMarkerFlags, markerSizeSteps,
                                                                  markerColours);
    char name[64];
    int ok = 0;
    for (long k = old + 1; k <= count; ++k) {
        DefaultName(k, name, sizeof name);
        if (!list->Insert(name, &ok)) return;
    }
    for (long l = 0; l < count && l < list->Howmany(); ++l) {
        list->SetPointerToDataAbsolutePos(static_cast<int32_t>(l), nullptr);
        if (names) names[l] = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(l));
    }
    while (list->Howmany() > count) list->DeleteObjectAbsolutePos(list->Howmany() - 1);
}

void ViewerDrawingLoop::CheckIfWeShouldReshuffleLineAndMarkerPropertiesHighLowVersion(
    long count, char** names, SearchableBxNamedObjectList* list, unsigned char* linePens, unsigned char* lineTypes,
    RGBColor* lineColours, short* markers, unsigned char* ownMarkerFlags, char* markerSizeSteps,
    RGBColor* markerColours)
{
    if (!names || !linePens || !lineTypes || !lineColours || !markers || !ownMarkerFlags || !markerSizeSteps ||
        !markerColours)
        return;
    SearchableBxNamedObjectList*& stored = window.highLowLineMarkers;
    auto storeAll = [&]() {
        stored = new (std::nothrow) SearchableBxNamedObjectList;
        if (!stored) return;
        int ok = 0;
        for (long j = 0; j < count; ++j) {
            const int f = SeriesLookSlot(j);
            auto* look = static_cast<HighLowSeriesLook*>(std::malloc(sizeof(HighLowSeriesLook)));
            if (!look) continue;
            *look = {linePens[f], lineTypes[f], markers[f], markerSizeSteps[f], ownMarkerFlags[f], lineColours[f],
                     markerColours[f]};
            if (!stored->Insert(names[j] ? names[j] : "", look, &ok)) std::free(look);
        }
    };
    if (!stored) {
        storeAll();
        return;
    }
    const long m = stored->Howmany();
    if (m != count && list && m == list->Howmany()) {
        long displaced = 0;
        for (long j = 0; j < count; ++j) {
            const int f = SeriesLookSlot(j);
            if (!names[j]) continue;
            for (int32_t l = 0; l < m; ++l) {
                const char* storedName = stored->GetPointerToTextAbsolutePos(l);
                auto* look = static_cast<HighLowSeriesLook*>(stored->GetPointerToDataAbsolutePos(l));
                if (!storedName || !look || std::strcmp(storedName, names[j]) != 0) continue;
                if (count + displaced <= 255 &&
                    (linePens[f] != look->linePen || lineTypes[f] != look->lineType ||
                     !SameColour(lineColours[f], look->lineColour))) {
                    const long parked = count + displaced;
                    linePens[parked] = linePens[f];
                    lineTypes[parked] = lineTypes[f];
                    lineColours[parked] = lineColours[f];
                    ++displaced;
                }
                linePens[f] = static_cast<unsigned char>(look->linePen);
                lineTypes[f] = static_cast<unsigned char>(look->lineType);
                lineColours[f] = look->lineColour;
                if (const char* listed = list->GetPointerToTextAbsolutePos(l); listed && l > f) {
                    std::string moved = listed;
                    list->ChangeTextAbsolutePosNoResort(f, moved.c_str());
                }
            }
        }
    }
    FreeListWithMallocedRecords(stored);
    storeAll();
}

void ViewerDrawingLoop::SetColorForTheReferencedObjectInThisList(long* objectIndexes, long count, long position,
                                                                      RGBColor* colour)
{
    if (!objectIndexes || !colour || position < 0 || position >= count || !chart.dataView) return;
    ObjectParameters* r = chart.dataView->GetObject(objectIndexes[position]);
    if (!r) return;
    if (!SameColour(GetObjectSymbolColor(r), *colour)) SetChangeFlag(r);
    SetObjectSymbolColor(r, *colour);
}

void ViewerDrawingLoop::DrawObjectLabel(long x, long y, char* text, ObjectParameters* object, GraphicsPort* port,
                                             RGBColor* colour)
{
    ::DrawObjectLabel(x, y, text, object, port, colour);
}

long ViewerDrawingLoop::GetTheUniqueNumberOfIndexesInThisLongList(long* values, long count)
{
    if (!values || count <= 0) return 0;
    std::unordered_set<long> seen;
    seen.reserve(static_cast<size_t>(std::min<long>(count, 1 << 20)));
    for (long i = 0; i < count; ++i) seen.insert(values[i]);
    return static_cast<long>(seen.size());
}

int ViewerDrawingLoop::RecodeFractionalIndexForRangeColors(double value, double minimum, double maximum)
{
    const ViewerColorLegendPropertyExtrasForVersion2& ranges = mirrors.colourLegendExtras;
    const long n = GetNumRanges(ranges.classStart, ranges.classWidth, maximum);
    if (n <= 0) return 0;
    const double base = std::min(ranges.classStart, minimum);
    const double span = n * ranges.classWidth;
    if (span <= 0) return 0;
    // Kept in double up to the clamp: a value far past the scale (or not a number) must not
    // become an integer before it is clamped.
    const double fraction = (value - base) / span;
    if (!std::isfinite(fraction)) return 0;
    return RecodeFractionalIndexForRangeColorsBase(std::min(fraction, 1.0), n);
}
