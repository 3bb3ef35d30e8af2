#pragma once
// Plain records of the viewer's variable and option palettes that the block file stores:
// the slider memory of one chart type and the column description of a stratigraphic
// diagram. Their behaviour lives with the palettes; only the layout is fixed here.
#include "platform/core/MacTypes.h"

#include <cstdint>

class SearchableBxNamedObjectList;

// Slot n of each array belongs to the palette control of the same kind in slot n.
struct DiagramSlidersEtc {
    double sliderValues[5];        // -1.0 when not set
    int8_t checkBoxValues[5];      // 0 off, 1 on, -1 not set
    int8_t sliderKinds[5];         // 1 decimal slider, 0 integer slider, -1 not set
    uint8_t popUpValues[5];        // chosen item counted from 1, 0 not set
};

// One column or container of a stratigraphic diagram. Kinds 3, 4 and 5 are containers
// whose member list names the member columns; the members' records are the entries'
// data, owned by the column.
struct StratigraphicDiagramColumnDescription {
    int32_t identifier;            // renumbered whenever the column is read back
    int32_t kind;                  // 0 curve ... 5 stacked-bar container, 6 and 7 members
    char titleFont[256];
    char axisFont[256];
    char textColumnFont[256];
    int32_t titleSize, axisSize, textSize;
    int32_t titleStyle, axisStyle, textStyle;
    RGBColor titleColour, axisColour, textColour;
    int32_t lineWidth;
    RGBColor lineColour;
    int32_t frameWidth;
    RGBColor frameColour;
    uint8_t fillOn;
    int32_t fillPattern;
    RGBColor fillColour;
    int32_t markerWord;
    int32_t tenfoldMagnify;
    int32_t displayFlags;
    int32_t markerSymbol;
    RGBColor markerColour;
    int32_t writtenFlag;
    int32_t numberFormat;
    int32_t decimals;
    int32_t scaleType;
    int32_t columnWidth;
    double columnSpacing;
    double rmd;
    double barWidth;
    double fixedMinimum, fixedMaximum, fixedStep;
    int32_t numeric;
    int32_t variableType;
    int32_t autoInserted;
    int32_t reserved;
    int32_t dataIndex;
    SearchableBxNamedObjectList* members; // null without members
};

// ---- the plot-object tree of a stratigraphic diagram
// A SearchableBxNamedObjectList of top-level columns in display order (insertion positions;
// the name-sorted index is not used), each entry named for display with its record as data.
// Containers (kinds 3, 4, 5) keep their members in a list of the same shape; members are
// never containers. Objects are found by identifier: top-level entries first, then the
// members of each entry in turn. A null list finds nothing.

// The object's record, or null.
StratigraphicDiagramColumnDescription* GetPointerToStratPlotObjectByID(SearchableBxNamedObjectList* list, int32_t id);
// The object's display name (the entry's own copy), or null.
char* GetPointerToStratPlotObjectsNameByID(SearchableBxNamedObjectList* list, int32_t id);
// The container whose members hold the identifier; null for a top-level or unknown one.
StratigraphicDiagramColumnDescription* GetPointerToStratPlotObjectsParentByID(SearchableBxNamedObjectList* list, int32_t id);
// The identifier of that container; -1 for a top-level or unknown identifier.
int32_t GetTheMembersDaddysID(SearchableBxNamedObjectList* list, int32_t id);
// The position within the object's own list; -1 when unknown.
int32_t GetStratPlotObjectLocalIndexByID(SearchableBxNamedObjectList* list, int32_t id);
// Renames the object's entry; 1 when done.
int ChangeNameOfStratPlotObjectByID(SearchableBxNamedObjectList* list, int32_t id, const char* name);
// 1 when both are distinct entries of one list (both top-level, or members of one container).
int CanIMoveFirstObjectBehindSecond(SearchableBxNamedObjectList* list, int32_t first, int32_t second);
// Moves the first object to directly after the second in their list; 1 on success. An
// object can never go in front of the first entry.
int MoveFirstObjectBehindSecond(SearchableBxNamedObjectList* list, int32_t first, int32_t second);
// Removes and frees the object: a top-level object with its members and member list, a
// member alone (its container stays, even when empty).
void RemoveThisStratigraphyColumnFromTheStratList(SearchableBxNamedObjectList* list, int32_t id);

// ---- the marker word: bit 5 (32) marker on, bits 0 to 4 the size step -10 to 10 plus 10.
int IsStratColumnMarkerOn(int32_t word);
int GetStratColumnMarkerSize(int32_t word);
// On keeps the size and sets bit 5; off keeps only the size bits.
void SetStratColumnMarkerOn(int on, int32_t* word);
// Keeps the on bit and drops other bits; sizes are held to -10 to 10 so a large size
// cannot reach the on bit.
void SetStratColumnMarkerSize(int size, int32_t* word);

// ---- the palette memory of one chart type of one chart
class BxFile_Handler;

// What the user last did in the "Variables & Plot Options" palette for one cell of a
// chart's chart-type grid: the first pick of browsers 0 to 3 (-1 none), the eight
// browsers' selection lists, and the option controls' values. The record owns its lists;
// every copy it hands out belongs to the caller. Lists hold variable positions of the
// chart's data view; they are stored as 32-bit items.
class DiagramSpecificParameters {
public:
    static constexpr int kListCount = 8;

    DiagramSpecificParameters();
    ~DiagramSpecificParameters();
    DiagramSpecificParameters(const DiagramSpecificParameters&) = delete;
    DiagramSpecificParameters& operator=(const DiagramSpecificParameters&) = delete;

    void SetvariableSelections(long x, long y, long z, long z2);
    void GetvariableSelections(long* x, long* y, long* z, long* z2);

    // Replaces list n by count entries of source (null: empty). 1 when the list changed,
    // 0 when it holds the same entries in the same order as before.
    int MakeACopyOfTheSelectionList(int n, long* source, long count);
    // The record's own array (entries may be rewritten in place, never resized); null when
    // n is outside 0-7 or the list is empty.
    long* GetPointerToTheSelectionList(int n);
    long GetSizeOfSelectionList(int n);
    // A new array the caller frees with delete[]; null for an empty list or a bad n.
    long* CreateAndReturnACopyOfTheSelectionList(int n);

    // Indexes outside 0-4 are ignored.
    void SetSliderValue(int i, double value);
    void SetSliderIsDFP(int i, char decimal);
    void SetCheckBoxValue(int i, char value);
    void SetPopupMenuValue(int i, unsigned char value);
    DiagramSlidersEtc* GetPointerToDiagramSlidersEtc() { return &sliders_; }

    // Fills the lists and option values from the form older viewer files keep, dropping
    // every -1 entry; the picks are left to the caller.
    void LoadIgnoreMinusOnereferences(long counts[8], long* lists[8], DiagramSlidersEtc* values);

    // One "DiagramSpecificParametersA" block for the grid cell of chartType; 1 on success.
    int Save(BxFile_Handler* handler, long chartType);
    // Reads one such block; *chartType is the cell's chart type. 0 at the first item that
    // does not match (the lists read so far stay).
    int Read(BxFile_Handler* handler, long* chartType);

private:
    void FreeList(int n, const char* inconsistency);

    int32_t picks_[4] = {-1, -1, -1, -1};
    long* lists_[kListCount] = {};
    int32_t counts_[kListCount] = {};
    DiagramSlidersEtc sliders_;
};

// One earlier variable selection of a chart, kept so the viewer can revert to it.
class LastSelectionsRecorder {
public:
    LastSelectionsRecorder();
    ~LastSelectionsRecorder();
    LastSelectionsRecorder(const LastSelectionsRecorder&) = delete;
    LastSelectionsRecorder& operator=(const LastSelectionsRecorder&) = delete;

    DiagramSpecificParameters* GetPointerToDiagramSpecificParameters() { return record_; }
    long GetUniqueID() { return uniqueID_; }
    void SetUniqueID(long id) { uniqueID_ = static_cast<int32_t>(id); }
    int IsRecordValid() { return valid_; }
    // Asking for validity leaves the recorder invalid while its record has no X pick.
    void SetValidRecord(int valid);

private:
    DiagramSpecificParameters* record_;
    int32_t uniqueID_ = -1;
    int8_t valid_ = 0;
};
