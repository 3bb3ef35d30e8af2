#pragma once
// The rules of the stratigraphic diagram designer that need no window: how the items of its
// pop-ups stand for the values of a column record, which column controls a kind of column
// may use, and what a drop on the designer's list accepts and does to the plot-object tree.
//
// Items are 1-based menu items. A record value that no item shows maps to the item the
// rules name for it (so a value from a file is always shown by some item).
//
// Drops: a drag item carries 'BXdi', a marker text, and 'magn', a 4-byte number in this
// machine's byte order. The designer's own rows carry the internal marker and the row's
// identifier; variables from the palette carry the plain marker and their item number
// (position in the palette's variable list plus 1). A marker matches when the flavour is
// the marker or begins with it. Every number from a drag is checked before it is used:
// identifiers must name an object of the tree, item numbers a variable of the list.
#include "platform/drag/Drag.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct StratigraphicDiagramColumnDescription;
class SearchableBxNamedObjectList;

// ---- pop-up items and record values
int ColumnTypeItemForKind(int kind);
int KindForColumnTypeItem(int item);      // -1 for item 7 and items out of range
int StyleItemForCode(int code);
int StyleCodeForItem(int item);
int PenWidthItem(int width);              // 255 (thinnest pen) is item 1
int PenWidthForItem(int item);
int RmdItem(double rmd);
double RmdForItem(int item);
int ScaleTypeItem(int type);
int ScaleTypeForItem(int item);
int ColumnSpacingItem(double spacing);
double ColumnSpacingForItem(int item);
int ColumnWidthItem(int width);
int ColumnWidthForItem(int item);
int BarWidthItem(double width);
double BarWidthForItem(int item);
int MarkerSizeItem(int size);             // menu 3906: items 1 to 21 are sizes -10 to 10
int MarkerSizeForItem(int item);
std::string MarkerSizeText(int size);     // " 50%" to "200%"
// The four diagram-wide settings, kept in slots 0 to 3 of the tree's list.
enum StratDiagramSetting : int { kHeaderSize = 0, kAxisTop = 1, kGroupLabelOffset = 2, kTopOffset = 3 };
int DiagramSettingItem(int setting, double value);
double DiagramSettingForItem(int setting, int item);
// The settings a new tree starts with: 25, 15, 25, 1.5.
void StoreDefaultDiagramSettings(SearchableBxNamedObjectList* tree);
void StoreDiagramSettings(SearchableBxNamedObjectList* tree, const double settings[4]);

// ---- which column controls a kind may use
enum StratControlGroup : int {
    kGroupTitleText, kGroupTitleColour, kGroupAxis, kGroupTextColumn, kGroupLine, kGroupFrame, kGroupFill,
    kGroupMarker, kGroupRmd, kGroupGrid, kGroupScale, kGroupBarWidth, kGroupNumberFormat, kGroupColumnType,
    kGroupFlipTitle, kGroupCount
};
int IsStratControlGroupActive(int group, int kind);

// ---- drops on the designer's list
inline constexpr char kStratInternalMarker[] = "Certified BX DragItem Internal";
inline constexpr char kStratPaletteMarker[] = "Certified BX DragItem";

struct StratDropVariable {
    std::string name;
    int type = 0;
    int numberFormat = 0;
    int decimals = 0;
};

// What a drop needs besides the drag: the tree (made when a drop needs one), the palette's
// variables, the diagram settings a new tree gets, the viewers' marker colours.
struct StratDropContext {
    SearchableBxNamedObjectList** tree = nullptr;
    long variableCount = 0;
    // Fills in variable position (0-based); 0 when there is none.
    std::function<int(long position, StratDropVariable* out)> variable;
    double settings[4] = {25, 15, 25, 1.5};
    std::function<void(int index, RGBColor* out)> markerColour;
};

// The 'magn' numbers of a drag whose every item carries the marker (and a 4-byte number);
// false for any other drag. 'BXdi' is read up to the marker's length only.
bool StratDragNumbers(DragRef drag, const char* marker, std::vector<int32_t>* numbers);
// Whether a drop on target (0: the empty area, else an object's identifier) is accepted.
bool StratAcceptDrop(const StratDropContext& context, DragRef drag, int32_t target, bool insideSender,
                     EventModifiers modifiers);
// What a drop did: the objects moved, the records added (identifiers, in order), failure.
struct StratDropResult {
    int moved = 0;
    std::vector<int32_t> added;
    int failed = 0;
};
StratDropResult StratReceiveDrop(StratDropContext& context, DragRef drag, int32_t target, bool insideSender);
// A new record for a variable with the application's defaults; null when memory is short.
StratigraphicDiagramColumnDescription* NewStratColumnRecord(int numeric, int type);
