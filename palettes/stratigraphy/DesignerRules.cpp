// The designer's item-to-value rules, its activation table and its drops.
#include "palettes/stratigraphy/DesignerRules.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/events/Events.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace {
// A drop refuses dates and times everywhere, and text columns inside a container; text is welcome
// at the top level.
constexpr int kDateType = 12, kTimeType = 13, kTextType = 15;
// These kinds hold member columns: a variable dropped on kind 3 becomes a member of kind 7, on
// kind 4 or 5 one of kind 6.
bool IsContainerKind(int kind) { return kind == 3 || kind == 4 || kind == 5; }
} // namespace

// ---- pop-up items and record values ---------------------------------------------------------------

int ColumnTypeItemForKind(int kind)
{
    // Kinds 0 to 5 use the item one higher, but the last two cross over: kind 6 is item 9 and kind
    // 7 is item 8. Item 7 belongs to no kind.
    static const int items[8] = {1, 2, 3, 4, 5, 6, 9, 8};
    return kind >= 0 && kind < 8 ? items[kind] : 1;
}

int KindForColumnTypeItem(int item)
{
    // The inverse of the table above, indexed by item, so slot 0 is a filler. Item 7 and numbers
    // outside 1 to 9 give -1; item 9 gives back kind 6.
    static const int kinds[10] = {-1, 0, 1, 2, 3, 4, 5, -1, 7, 6};
    return item >= 1 && item <= 9 ? kinds[item] : -1;
}

namespace {
// Indexed by the item number, which starts at 1. The codes 0 to 7 occur once each from slot 1 on,
// so both directions are unambiguous; both functions skip slot 0.
const int kStyleForItem[9] = {0, 0, 2, 1, 3, 4, 7, 6, 5};
}

int StyleItemForCode(int code)
{
    // Code 7 is found at item 6. An unknown code falls back to item 1, which stands for code 0.
    for (int item = 1; item <= 8; ++item)
        if (kStyleForItem[item] == code) return item;
    return 1;
}

int StyleCodeForItem(int item) { return item >= 1 && item <= 8 ? kStyleForItem[item] : 0; }

// The value 255 has the first item to itself, which shifts real widths by one: 0 is item 2, and 3
// is item 4, which reads back as 3. Negative widths also show as the first item.
int PenWidthItem(int width) { return width == 255 || width < 0 ? 1 : width + 1; }
int PenWidthForItem(int item) { return item <= 1 ? 255 : item - 1; }

namespace {
// The whole part of an item worked out from a record's value; a value no pop-up could show
// (a huge one, or none, as a damaged file may hold) gives the first item instead of being
// converted to an integer it does not fit in.
int WholeItem(double item) { return item > -1e6 && item < 1e6 ? static_cast<int>(item) : 1; }
} // namespace

// The factor is slightly above 10 so that a tenth stored a little too low is not truncated to the
// item below. For 0.3 the sum is 4.003, hence item 4, and item 4 converts back to 0.3.
int RmdItem(double rmd) { return WholeItem(10.01 * rmd + 1); }
double RmdForItem(int item) { return item / 10.0 - 0.1; }

int ScaleTypeItem(int type) { return type + 1; }
int ScaleTypeForItem(int item) { return item - 1; }

int ColumnSpacingItem(double spacing) { return WholeItem(10.01 * spacing + 1); }
double ColumnSpacingForItem(int item) { return (item - 1) * 0.1; }

// Widths 1 to 20 are their own items, and 25, 30 and 35 follow as 21 to 23. The last item, 24,
// takes the remaining widths above 20 and reads back as 40; zero and negative widths give item 1.
int ColumnWidthItem(int width)
{
    if (width >= 1 && width <= 20) return width;
    if (width == 25) return 21;
    if (width == 30) return 22;
    if (width == 35) return 23;
    return width > 20 ? 24 : 1;
}

int ColumnWidthForItem(int item)
{
    if (item <= 20) return item < 1 ? 1 : item;
    if (item == 21) return 25;
    if (item == 22) return 30;
    if (item == 23) return 35;
    return 40;
}

// Items count half units, and the 0.01 guards the truncation: 1.5 becomes 3.01, item 3, and back
// to 1.5.
int BarWidthItem(double width) { return WholeItem(2 * width + 0.01); }
double BarWidthForItem(int item) { return item * 0.5; }

// Sizes -10 to 10 fill items 1 to 21 with 0 in the middle at 11. Values beyond the ends are
// clamped, so a selectable item always results.
int MarkerSizeItem(int size) { return std::clamp(size, -10, 10) + 11; }
int MarkerSizeForItem(int item) { return std::clamp(item, 1, 21) - 11; }

std::string MarkerSizeText(int size)
{
    size = std::clamp(size, -10, 10);
    // Shrinking goes in steps of 5 percent and growing in steps of 10: -10 is 50%, 0 is 100% and
    // 10 is 200%. The text is padded to three digits so that the entries line up.
    const int percent = size < 0 ? 100 + 5 * size : 100 + 10 * size;
    char text[16];
    std::snprintf(text, sizeof text, "%3d%%", percent);
    return text;
}

namespace {
// A whole multiple of 5 from low to high, or 0 for any other value: an unset (undefined)
// setting, or whatever a file holds, is tested against the range before it is made whole.
int MultipleOfFiveIn(double value, int low, int high)
{
    // Written as a negated range test because a NaN fails both comparisons and so returns here,
    // before the conversion to int.
    if (!(value >= low && value <= high)) return 0;
    const int v = static_cast<int>(value);
    // Fractions and other steps are refused: 25 passes, while 22 and 25.5 give 0.
    return v == value && v % 5 == 0 ? v : 0;
}
} // namespace

// Item 1 stands for a value outside the listed steps. The real steps start at item 2: a header
// size of 25 is item 5, an axis top of 15 is item 2, and a group label offset of 25 is item 3.
int DiagramSettingItem(int setting, double value)
{
    switch (setting) {
    case kHeaderSize: {
        const int v = MultipleOfFiveIn(value, 10, 100);
        return v ? v / 5 : 1;
    }
    case kAxisTop: {
        const int v = MultipleOfFiveIn(value, 15, 35);
        return v ? v / 5 - 1 : 1;
    }
    case kGroupLabelOffset: {
        const int v = MultipleOfFiveIn(value, 20, 40);
        return v ? v / 5 - 2 : 1;
    }
    case kTopOffset: {
        if (!(value >= 1.5 && value <= 5.0)) return 1;
        // Works in tenths, with 0.1 added so that truncation cannot lose one: 2.5 gives 25.1, then
        // 25, then item 4. A value such as 1.7 gives 17, which is no half step, and shows as item
        // 1.
        const int tenths = static_cast<int>(value * 10 + 0.1);
        return tenths % 5 == 0 ? tenths / 5 - 1 : 1;
    }
    default: return 1;
    }
}

double DiagramSettingForItem(int setting, int item)
{
    // Undoes DiagramSettingItem. Item 1 yields 0, 10, 15 and 1.0 in the order of the cases, each
    // just below the accepted range, so it maps back to item 1.
    switch (setting) {
    case kHeaderSize: return item <= 1 ? 0 : 5.0 * item;
    case kAxisTop: return 5.0 * item + 5;
    case kGroupLabelOffset: return 5.0 * item + 10;
    case kTopOffset: return 0.5 * item + 0.5;
    default: return 0;
    }
}

void StoreDiagramSettings(SearchableBxNamedObjectList* tree, const double settings[4])
{
    if (!tree) return;
    // The settings live in the numbered value slots 0 to 3 of the tree's list, so they travel with
    // the tree, and the array must use that same order.
    for (int i = 0; i < 4; ++i) tree->SetDFPValueNo(i, settings[i]);
    tree->SetActiveItem(0);
}

void StoreDefaultDiagramSettings(SearchableBxNamedObjectList* tree)
{
    static const double defaults[4] = {25, 15, 25, 1.5};
    StoreDiagramSettings(tree, defaults);
}

// ---- which column controls a kind may use -------------------------------------------------------------

int IsStratControlGroupActive(int group, int kind)
{
    // Columns: kinds 0 and 1, 2, 3, 4 and 5, 6, 7.
    static const char table[kGroupCount][6] = {
        {1, 1, 1, 1, 0, 0}, // title font, size, style
        {1, 1, 0, 0, 1, 1}, // title colour
        {1, 1, 1, 1, 0, 0}, // axis font, size, style, colour
        {1, 1, 0, 0, 0, 0}, // text-column font, size, style, colour
        {1, 1, 0, 1, 0, 1}, // line width and colour
        {1, 1, 1, 1, 0, 0}, // frame width and colour
        {1, 0, 0, 0, 1, 0}, // fill group
        {0, 0, 0, 0, 0, 1}, // marker group
        {1, 0, 0, 0, 0, 0}, // RMD, "10X Magnify"
        {1, 1, 0, 0, 0, 0}, // "Grid"
        {1, 1, 1, 1, 0, 0}, // X scale, column width, column spacing
        {1, 0, 1, 1, 0, 0}, // bar width
        {0, 1, 0, 0, 0, 0}, // number format, decimals
        {1, 1, 0, 1, 0, 0}, // column type pop-up
        {1, 1, 1, 1, 0, 0}, // "Flip Title"
    };
    // Checked before the lookup, since the group is used directly as a row index.
    if (group < 0 || group >= kGroupCount) return 0;
    int column;
    // Folds eight kinds into six table columns. Kind 5 shares column 3 with kind 4 and so may use
    // the bar width; kind 2 reads column 1 and may not. An unknown kind may use no control.
    switch (kind) {
    case 0: case 1: column = 0; break;
    case 2: column = 1; break;
    case 3: column = 2; break;
    case 4: case 5: column = 3; break;
    case 6: column = 4; break;
    case 7: column = 5; break;
    default: return 0;
    }
    return table[group][column];
}

// ---- drops ------------------------------------------------------------------------------------------

bool StratDragNumbers(DragRef drag, const char* marker, std::vector<int32_t>* numbers)
{
    // One unsuitable item rejects the whole drag. Numbers read before that item may already be in
    // the list, so callers must discard it when this returns false.
    UInt16 items = 0;
    if (!drag || CountDragItems(drag, &items) != noErr || items == 0) return false;
    // The marker must be shorter than the 64-byte buffer below, because its length is the size
    // asked for.
    const size_t length = std::strlen(marker);
    for (UInt16 i = 1; i <= items; ++i) {
        DragItemRef ref = 0;
        if (GetDragItemReferenceNumber(drag, i, &ref) != noErr) return false;
        // At most the marker's length is read, then compared terminator included: a flavour
        // matches when it is the marker or begins with it.
        char text[64] = {};
        Size size = static_cast<Size>(length);
        if (GetFlavorData(drag, ref, 'BXdi', text, &size, 0) != noErr || size < 0) return false;
        // The reported size is capped at what was asked for, so the terminator falls within the
        // bytes that were read.
        text[std::min<size_t>(static_cast<size_t>(size), length)] = 0;
        if (std::strcmp(text, marker) != 0) return false;
        Size numberSize = 0;
        // The size is checked before the data is read, so the four-byte integer is either filled
        // completely or not used.
        if (GetFlavorDataSize(drag, ref, 'magn', &numberSize) != noErr || numberSize != 4) return false;
        int32_t number = 0;
        if (GetFlavorData(drag, ref, 'magn', &number, &numberSize, 0) != noErr || numberSize != 4) return false;
        if (numbers) numbers->push_back(number);
    }
    return true;
}

namespace {

bool FindVariable(const StratDropContext& context, int32_t item, StratDropVariable* out)
{
    // An item number names a variable only inside the list.
    if (item < 1 || item > context.variableCount || !context.variable) return false;
    // Item numbers start at 1 and list positions at 0: item 1 reads entry 0.
    return context.variable(item - 1, out) != 0;
}

} // namespace

// Answers whether a drop would be taken and changes nothing. StratReceiveDrop does not repeat the
// modifier and variable type rules, so this has to be asked first.
bool StratAcceptDrop(const StratDropContext& context, DragRef drag, int32_t target, bool insideSender,
                     EventModifiers modifiers)
{
    SearchableBxNamedObjectList* tree = context.tree ? *context.tree : nullptr;
    // Other bits, such as Caps Lock, are masked off before the comparison. Command alone refuses a
    // drop on a row, but Command with Shift does not match this test.
    const EventModifiers keys = modifiers & (cmdKey | optionKey | shiftKey | controlKey);
    if (keys == cmdKey && target != 0) return false;
    if (insideSender) {
        UInt16 items = 0;
        // A move inside the designer takes exactly one object, which also guarantees that
        // numbers[0] exists once the read succeeds.
        if (CountDragItems(drag, &items) != noErr || items != 1) return false;
        std::vector<int32_t> numbers;
        if (!StratDragNumbers(drag, kStratInternalMarker, &numbers) || target == 0) return false;
        // Both identifiers must still name objects in the tree before the move rule is asked about
        // them.
        if (!GetPointerToStratPlotObjectByID(tree, target) || !GetPointerToStratPlotObjectByID(tree, numbers[0])) return false;
        return CanIMoveFirstObjectBehindSecond(tree, numbers[0], target) != 0;
    }
    std::vector<int32_t> numbers;
    if (!StratDragNumbers(drag, kStratPaletteMarker, &numbers)) return false;
    // Stays null for target 0, the top level, where the container rules do not apply.
    const StratigraphicDiagramColumnDescription* object = nullptr;
    if (target != 0) {
        // A row that names no object takes nothing: the receive could not place it.
        object = GetPointerToStratPlotObjectByID(tree, target);
        if (!object || !IsContainerKind(object->kind)) return false;
    }
    for (int32_t number : numbers) {
        StratDropVariable variable;
        // A single refused variable turns down the whole drag, so a mixed selection is not
        // accepted in part.
        if (!FindVariable(context, number, &variable)) return false;
        if (variable.type == kDateType || variable.type == kTimeType) return false;
        if (object && variable.type == kTextType) return false;
    }
    return true;
}

StratigraphicDiagramColumnDescription* NewStratColumnRecord(int numeric, int type)
{
    if (TheGlobalApplicationClass) return TheApplicationEventLoop()->CreateStratigraphicDiagramColumnDescription(numeric, type);
    // Without an application object a plain record is built here: kind 0 for a numeric variable, 2
    // for text. The caller owns it until a list takes it, and null means that memory ran out.
    auto* record = new (std::nothrow) StratigraphicDiagramColumnDescription{};
    if (!record) return nullptr;
    record->kind = numeric ? 0 : 2;
    record->numeric = numeric ? 1 : 0;
    record->variableType = type;
    for (char* font : {record->titleFont, record->axisFont, record->textColumnFont}) std::strcpy(font, "Helvetica");
    // Undefined limits and step mean that no fixed scale is set.
    record->fixedMinimum = record->fixedMaximum = record->fixedStep = UNDEFINED_VALUE;
    return record;
}

namespace {

int32_t NewIdentifier()
{
    // Serves when there is no application object to hand out identifiers; the first one is
    // 1000001, and they do not repeat within a run.
    static int32_t counter = 1000000;
    if (TheGlobalApplicationClass) return static_cast<int32_t>(TheApplicationSharedValues()->GetNewUniqueID());
    return ++counter;
}

bool Append(SearchableBxNamedObjectList* list, const std::string& name, StratigraphicDiagramColumnDescription* record)
{
    int ok = 0;
    // Inserting at the current count puts the record last. When this fails the list has not taken
    // the record, and the caller deletes it.
    list->InsertAtAbsolutePos(list->Howmany(), name.c_str(), record, &ok);
    return ok != 0;
}

} // namespace

StratDropResult StratReceiveDrop(StratDropContext& context, DragRef drag, int32_t target, bool insideSender)
{
    StratDropResult result;
    SearchableBxNamedObjectList* tree = context.tree ? *context.tree : nullptr;
    if (insideSender) {
        std::vector<int32_t> numbers;
        if (!StratDragNumbers(drag, kStratInternalMarker, &numbers)) return result;
        // Identifiers that no longer exist are passed over without marking a failure; the result
        // counts the moves that succeeded.
        for (int32_t dragged : numbers)
            if (target != 0 && GetPointerToStratPlotObjectByID(tree, target) && GetPointerToStratPlotObjectByID(tree, dragged) &&
                MoveFirstObjectBehindSecond(tree, dragged, target))
                ++result.moved;
        return result;
    }
    std::vector<int32_t> numbers;
    if (!StratDragNumbers(drag, kStratPaletteMarker, &numbers)) {
        result.failed = 1;
        return result;
    }
    // New columns follow the order of the variable list and not that of the drag: numbers 7 and 3
    // are added as 3, then 7.
    std::sort(numbers.begin(), numbers.end());
    StratigraphicDiagramColumnDescription* container = nullptr;
    if (target != 0) {
        container = GetPointerToStratPlotObjectByID(tree, target);
        if (!container || !IsContainerKind(container->kind)) {
            result.failed = 1;
            return result;
        }
    }
    // Nothing is rolled back when a later variable fails: columns added before it stay in the tree
    // and in the result, beside the failure mark.
    for (int32_t number : numbers) {
        StratDropVariable variable;
        if (!FindVariable(context, number, &variable)) {
            result.failed = 1;
            return result;
        }
        StratigraphicDiagramColumnDescription* record = NewStratColumnRecord(variable.type != kTextType, variable.type);
        if (!record) {
            SendCharMessage("Mem err pppp0089");
            result.failed = 1;
            return result;
        }
        const int topLevel = tree ? tree->Howmany() : 0;
        // The colour index depends on the number of top-level columns: 32 for an empty tree, 80
        // when there are three, wrapping at 256. The count is read again for each variable, so
        // columns of one drop differ.
        if (context.markerColour) context.markerColour((16 * (topLevel + 2)) % 256, &record->fillColour);
        record->numberFormat = variable.numberFormat;
        record->decimals = variable.decimals;
        // The tree is made for the first record that needs it, so a drop that fails earlier leaves
        // the caller without an empty one. It takes over the diagram settings at once.
        if (!tree) {
            tree = new (std::nothrow) SearchableBxNamedObjectList();
            if (!tree) {
                delete record;
                result.failed = 1;
                return result;
            }
            StoreDiagramSettings(tree, context.settings);
            *context.tree = tree;
        }
        record->identifier = NewIdentifier();
        SearchableBxNamedObjectList* list = tree;
        if (container) {
            // A container gets its member list with the first column dropped on it.
            if (!container->members) container->members = new (std::nothrow) SearchableBxNamedObjectList();
            if (!container->members) {
                delete record;
                result.failed = 1;
                return result;
            }
            // Members are coloured by their position in the container, replacing the top-level
            // colour: index 10 for the first, 30 for the third.
            if (container->kind == 4 || container->kind == 5) {
                record->kind = 6;
                if (context.markerColour)
                    context.markerColour((10 * container->members->Howmany() + 10) % 256, &record->fillColour);
            } else {
                record->kind = 7;
                // A fixed scale chosen for the earlier members is dropped, since the new member
                // may not fit it.
                container->fixedMinimum = container->fixedMaximum = container->fixedStep = UNDEFINED_VALUE;
            }
            list = container->members;
        }
        if (!Append(list, variable.name, record)) {
            delete record;
            result.failed = 1;
            return result;
        }
        // Noted after the append succeeded, so the result lists only columns that are in the tree.
        result.added.push_back(record->identifier);
    }
    return result;
}
