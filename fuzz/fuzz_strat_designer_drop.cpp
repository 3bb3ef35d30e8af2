// Drops on the stratigraphic designer's list with drag data of any shape: markers of any
// length and content, 'magn' numbers of any value and size, any number of items, onto the
// empty area, a column, a container, a member or a row that names nothing. Accepting and
// receiving refuse what they cannot place and never read outside the flavours or the
// variable list.
#include "fuzz/FuzzBytes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "palettes/stratigraphy/DesignerRules.h"
#include "platform/events/Events.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Appends at the end of the list, since the insert position is the current count. The record is
// returned so that the caller can hang members on it; null means none could be made and the list
// is unchanged.
StratigraphicDiagramColumnDescription* Add(SearchableBxNamedObjectList* list, const char* name, int32_t id, int kind)
{
    auto* record = NewStratColumnRecord(kind != 2, 1);
    if (!record) return nullptr;
    record->identifier = id;
    record->kind = kind;
    int ok = 0;
    list->InsertAtAbsolutePos(list->Howmany(), name, record, &ok);
    return record;
}

// Takes the first entry's identifier and removes by it until the list is empty, so the loop ends
// only because each removal shortens the list. Only the top level is walked: a container's members
// have to go with its own removal. Null is accepted, as a run may have no tree.
void FreeTree(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    while (list->Howmany() > 0) {
        auto* record = static_cast<StratigraphicDiagramColumnDescription*>(list->GetPointerToDataAbsolutePos(0));
        RemoveThisStratigraphyColumnFromTheStratList(list, record->identifier);
    }
    delete list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in{data, size};
    const uint8_t mode = in.Next<uint8_t>();
    const uint8_t keys = in.Next<uint8_t>();
    const unsigned count = in.Next<uint8_t>() % 40;

    SearchableBxNamedObjectList* tree = nullptr;
    // The top bit of the mode leaves the tree null, so the drop also meets a designer without a
    // list.
    if (!(mode & 0x80)) {
        tree = new SearchableBxNamedObjectList();
        Add(tree, "Depth", 1, 0);
        if (auto* stack = Add(tree, "100% Stacked Area", 2, 4)) {
            stack->members = new SearchableBxNamedObjectList();
            Add(stack->members, "Ca", 21, 6);
        }
        Add(tree, "Line Graph", 3, 3);
    }
    const std::vector<StratDropVariable> variables = {{"Depth", 1, 0, 2}, {"Ca", 1, 0, 1}, {"Notes", 15, 0, 0}, {"When", 12, 0, 0}};
    StratDropContext context;
    context.tree = &tree;
    context.variableCount = static_cast<long>(variables.size());
    // Captures the variables by reference, so they must outlive both drop calls. A position
    // outside 0 to 3 answers 0 and leaves the output untouched.
    context.variable = [&](long position, StratDropVariable* out) {
        if (position < 0 || position >= static_cast<long>(variables.size())) return 0;
        *out = variables[static_cast<size_t>(position)];
        return 1;
    };
    context.markerColour = [](int index, RGBColor* out) { *out = RGBColor{static_cast<uint16_t>(index), 0, 0}; };

    DragRef drag = nullptr;
    if (NewDrag(&drag) != noErr) {
        FreeTree(tree);
        return 0;
    }
    for (unsigned i = 0; i < count; ++i) {
        const DragItemRef ref = i + 1;
        // The length byte is cut to the input left: 200 with 12 bytes remaining gives a 12-byte
        // marker.
        const size_t markerLength = std::min<size_t>(in.Next<uint8_t>(), in.size);
        const std::string marker(reinterpret_cast<const char*>(in.data), markerLength);
        in.data += markerLength;
        in.size -= markerLength;
        // Sizes run from 0 to 8, so a byte of 13 gives 4 and the number is often shorter or longer
        // than a reader expects.
        const size_t numberSize = std::min<size_t>(in.Next<uint8_t>() % 9, in.size);
        const std::string number(reinterpret_cast<const char*>(in.data), numberSize);
        in.data += numberSize;
        in.size -= numberSize;
        // An empty flavour is still added unless its key bit is set, which covers both a present
        // but empty flavour and an absent one.
        if (markerLength || !(keys & 0x40)) AddDragItemFlavor(drag, ref, 'BXdi', marker.data(), static_cast<Size>(marker.size()), 0);
        if (numberSize || !(keys & 0x20)) AddDragItemFlavor(drag, ref, 'magn', number.data(), static_cast<Size>(number.size()), 0);
    }
    const bool inside = (mode & 1) != 0;
    // 0 and 99 match no identifier in the tree, and 21 is the member inside container 2. A mode of
    // 7 means inside, with index 3, so target 21.
    static const int32_t targets[6] = {0, 1, 2, 21, 3, 99};
    const int32_t target = targets[(mode >> 1) % 6];
    const EventModifiers modifiers = static_cast<EventModifiers>(((keys & 1) ? cmdKey : 0) | ((keys & 2) ? optionKey : 0));
    PlatformSetDragAttributesAndModifiers(drag, inside ? kDragInsideSenderWindow : 0, static_cast<SInt16>(modifiers));
    StratAcceptDrop(context, drag, target, inside, modifiers);
    // Runs whatever the accept call answered, so receiving has to do its own refusing.
    StratReceiveDrop(context, drag, target, inside);
    DisposeDrag(drag);
    // The context holds the address of this pointer, so what is freed is the tree as the drop left
    // it.
    FreeTree(tree);
    return 0;
}
