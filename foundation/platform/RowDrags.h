#pragma once
// The drag of rows inside one list view, as every reorderable list of ours carries it: each
// dragged row is one drag item with two private flavours, a marker flavour holding the 30
// characters "Certified BX DragItem Internal" (no length byte, no terminating zero) and
// 'magn' holding the row's item id as a 4-byte integer. The marker flavour's type belongs
// to the list: 'BXdi' for most lists, 'BXLm' for the sublayer manager's lists and 'BXli'
// for its pop-up lists, so that one list never takes another's rows. A drag without both,
// with another marker flavour or text, or with an item id that names no row is foreign and
// refused. The drop always moves rows; the modifier keys only choose the cursor shown while
// the drag is over the list.
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <vector>

inline constexpr FlavorType kRowDragMarkerFlavor = 'BXdi';
inline constexpr FlavorType kLayerManagerRowDragMarkerFlavor = 'BXLm';
inline constexpr FlavorType kLayerListRowDragMarkerFlavor = 'BXli';
inline constexpr FlavorType kRowDragItemFlavor = 'magn';
inline constexpr char kRowDragMarkerText[] = "Certified BX DragItem Internal";
inline constexpr int kRowDragMarkerLength = 30;

// The row of the item as one drag item with both flavours; false when one cannot be added.
Boolean AddRowDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef,
                       FlavorType marker = kRowDragMarkerFlavor);
// The dragged rows (item id - 1, in drag order) of a list of `rowCount` rows when every
// drag item is one of ours; false for a foreign drag or one without items.
bool CollectDraggedRows(DragRef drag, int32_t rowCount, std::vector<int32_t>* rows,
                        FlavorType marker = kRowDragMarkerFlavor);
// Whether a drop on the item is taken: not on the list's root, only from inside the sender
// window, only our own rows, never on a dragged row, and not with Command alone held. When
// taken, *cursor (may be null) gets the theme cursor shown: the copy arrow with Option, the
// alias arrow with Option and Command, else the arrow.
Boolean AcceptRowDrop(DragRef drag, DataBrowserItemID item, int32_t rowCount, int* cursor,
                      FlavorType marker = kRowDragMarkerFlavor);
// The drop of the dragged rows (0-based) on `dropRow` (0-based) over `order` by the drop
// rule of the row movers: answers the rows moved (0 when the drop moves nothing) and
// *firstMovedRow, the row where the moved block now starts. An order the rule cannot apply
// to is reset to the identity, "@ty i" logged and the user warned with a beep (answer 0).
int32_t DropRowsOnRow(std::vector<int32_t>& order, const int32_t* rows, int32_t count, int32_t dropRow,
                      int32_t* firstMovedRow);
// The same for a drag of our rows dropped on the item; a foreign drag answers 0.
int32_t ReceiveRowDrop(DragRef drag, DataBrowserItemID item, std::vector<int32_t>& order, int32_t* firstMovedRow,
                       FlavorType marker = kRowDragMarkerFlavor);
