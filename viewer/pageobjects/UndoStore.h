#pragma once
// The viewer's one level of undo for drawn objects, with redo by undoing again. A record
// holds the old value of one change; a user action gathers its records into one set. Undo
// replays the last set backwards and the records the replay produces form the next set.
//
// A record names its object by pointer and by the object's serial number: the replay and
// the retirement of deletion records find the object by serial in the viewer's page lists,
// so a record never reaches an object freed since (or another one at the same address).
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"

#include <cstdint>

class BXOtherPlotObjects;
class SearchableBxNamedObjectList;

// The kinds of undo records.
enum UndoMessage : int32_t {
    kUndoRemoveLine = 0,
    kUndoRestoreLine = 1,
    kUndoAssociatePicture = 2,
    kUndoUnAssociatePicture = 3,
    kUndoAssociatePDF = 4,
    kUndoUnAssociatePDF = 5,
    kUndoFrame = 6,
    kUndoFlipHorizontal = 7,
    kUndoFlipVertical = 8,
    kUndoOrigin = 9,
    kUndoLineEnd = 10,
    kUndoText = 11,
    kUndoLineColor = 12,
    kUndoPattern = 13,
    kUndoFillColor = 14,
    kUndoOrientation = 15,
    kUndoFontStyle = 16,
    kUndoFontSize = 17,
    kUndoFont = 18,
    kUndoLineThickness = 19,
    kUndoLineTermination = 20,
    kUndoLineType = 21,
    kUndoSmooth = 22,
    kUndoUnSmooth = 23,
    kUndoPolygon = 24,
    kUndoGroupFrame = 25,
    kUndoChartPane = 26,
    kUndoFirstLegend = 27,
    kUndoSecondLegend = 28,
    kUndoStoredChartPane = 29,
    kUndoStoredFirstLegend = 30,
    kUndoStoredSecondLegend = 31,
    kUndoDeleted = 32,
    kUndoUndeleted = 33,
    kUndoRemoveFill = 34,
    kUndoRestoreFill = 35,
};

// One undo record; owned by the set that holds it.
struct BXOtherObjectUndoDataStore {
    BXOtherObjectUndoDataStore(UndoMessage kind, BXOtherPlotObjects* object);
    ~BXOtherObjectUndoDataStore();
    BXOtherObjectUndoDataStore(const BXOtherObjectUndoDataStore&) = delete;
    BXOtherObjectUndoDataStore& operator=(const BXOtherObjectUndoDataStore&) = delete;

    // Applies the kept value to the object through its setters, which (reporting as usual)
    // push the inverse records. Kinds 26 to 31 do nothing here.
    void UndoTheOperation();
    void Apply(BXOtherPlotObjects* object);
    // A copy of a point list in which every entry keeps its name and a copy of its point;
    // stops at the first entry that cannot be inserted.
    static SearchableBxNamedObjectList* CopyPolygon(SearchableBxNamedObjectList* source);
    static void FreePolygon(SearchableBxNamedObjectList* list);

    UndoMessage kind;
    BXOtherPlotObjects* object;   // not owned; null for kinds 26 to 31
    uint64_t serial = 0;
    int32_t value1 = -1;
    int32_t value2 = -1;
    int32_t fontStyle = 0;
    RGBColor colour{0, 0, 0};
    char* text = nullptr;                           // owned
    PicHandle picture = nullptr;                    // owned
    Handle pdf = nullptr;                           // owned
    SearchableBxNamedObjectList* polygon = nullptr; // owned, with its points
    longRect rect{-1, -1, -1, -1};
    longPoint point{-1, -1};
};
