// The rectangle writers and the compound records: the names of a named-object list, the
// slider memory of a chart palette and stratigraphic column descriptions.
#include "foundation/blockfile/BlockWriters.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/PaletteRecords.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// These names are part of the stored format: each is written by a writer and compared by the
// matching reader, so changing one makes files already written unreadable here.
const char kListBlock[] = "SearchableBxNamedObjectList_2";
const char kSlidersBlock[] = "DiagramSlidersEtc_A";
const char kColumnBlock[] = "StratigraphicDiagramColumnDescription_A";

// Decides whether a Num_Members leaf follows the fixed part of a column. Writer and reader both
// ask it, so a change here changes the layout of the file.
bool IsContainerKind(int32_t kind)
{
    return kind == 3 || kind == 4 || kind == 5;
}

// Frees a column, its member columns and its member list. The list never frees the data
// attached to its entries, so the members go first.
void DisposeColumnTree(StratigraphicDiagramColumnDescription* column, int depth)
{
    if (!column) return;
    if (column->members) {
        // Bounds the recursion. ReadStratigraphicColumn makes no member list at this depth or
        // deeper, so for a column it built nothing is skipped here.
        if (depth < kMaximumStratigraphicColumnDepth) {
            int32_t n = column->members->Howmany();
            for (int32_t i = 0; i < n; ++i)
                DisposeColumnTree(static_cast<StratigraphicDiagramColumnDescription*>(
                                      column->members->GetPointerToDataAbsolutePos(i)),
                                  depth + 1);
        }
        delete column->members;
    }
    delete column;
}

} // namespace

int BxFile_Handler::writeRect(const char* name, Rect* rect)
{
    if (!rect) return DebugHook();
    const int32_t items[4] = {rect->left, rect->right, rect->top, rect->bottom};
    return writeblock(name, items, kBlock_i_32, 4);
}

int BxFile_Handler::writelongRect(const char* name, longRect* rect)
{
    if (!rect) return DebugHook();
    const int32_t items[4] = {rect->left, rect->right, rect->top, rect->bottom};
    return writeblock(name, items, kBlock_i_32, 4);
}

int BxFile_Handler::writeDFPRect(const char* name, DFPRect* rect)
{
    if (!rect) return DebugHook();
    const double items[4] = {rect->left, rect->right, rect->top, rect->bottom};
    return writeblock(name, items, kBlock_f_64, 4);
}

int BxFile_Handler::writePlainSearchableBxNamedObjectList(const char* name, SearchableBxNamedObjectList* list)
{
    if (!list) return DebugHook();
    if (name && !writeStartOfBlock(name)) return DebugHook();
    if (!writeStartOfBlock(kListBlock)) return DebugHook();
    int32_t active = static_cast<int32_t>(list->GetActiveItem());
    unsigned char bytes[5];
    double numbers[5];
    for (int j = 0; j < 5; ++j) {
        bytes[j] = list->GetunsignedcharNo(j);
        numbers[j] = list->GetDFPValueNo(j);
    }
    int32_t n = list->Howmany();
    if (!writeblock(nullptr, &active, kBlock_i_32, 1) || !writeblock(nullptr, bytes, kBlock_i_8, 5)
        || !writeblock(nullptr, numbers, kBlock_f_64, 5) || !writeblock("Num_Items", &n, kBlock_i_32, 1))
        return DebugHook();
    // Only the texts go out; data attached to the entries is not stored. WriteStratigraphicColumn
    // therefore writes the member columns itself after calling this.
    for (int32_t i = 0; i < n; ++i)
        if (!writeCstringblock(list->GetPointerToTextAbsolutePos(i))) return DebugHook();
    if (!writeEndOfBlock(kListBlock)) return DebugHook();
    if (name && !writeEndOfBlock(name)) return DebugHook();
    return 1;
}

// Both results belong to the caller on success, the name to be released with std::free. On failure
// *name is null but *list is left as it was, so the return value has to be checked first.
int BxFile_Handler::readAndCreatePlainSearchableBxNamedObjectList(char** name, SearchableBxNamedObjectList** list)
{
    *name = nullptr;
    char* readName = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    // A block opened by name arrives as kBlock_Named with no data; anything else here is not the
    // start of a list. free accepts null, so the failure path needs no tests.
    if (!Readblock(&readName, &data, &count, &type) || type != kBlock_Named || data) {
        std::free(readName);
        std::free(data);
        return DebugHook();
    }
    // Tells whether the list was written with an outer name. If the first block is kListBlock
    // itself, *name stays null; if it is, say, "Legend", that becomes *name and the very next
    // block has to be kListBlock.
    if (std::strcmp(readName, kListBlock) == 0) {
        std::free(readName);
    } else {
        *name = readName;
        // *name now owns the string. Without this reset, a Readblock that fails before setting
        // readName would lead to the same string being freed twice below.
        readName = nullptr;
        int good = Readblock(&readName, &data, &count, &type) && type == kBlock_Named && !data
                   && std::strcmp(readName, kListBlock) == 0;
        std::free(readName);
        std::free(data);
        if (!good) {
            std::free(*name);
            *name = nullptr;
            return DebugHook();
        }
    }

    SearchableBxNamedObjectList* made = new (std::nothrow) SearchableBxNamedObjectList;
    int32_t active = 0;
    unsigned char bytes[5];
    double numbers[5];
    int32_t n = 0;
    int good = made && readblockrequirematch(nullptr, &active, kBlock_i_32, 1)
               && readblockrequirematch(nullptr, bytes, kBlock_i_8, 5)
               && readblockrequirematch(nullptr, numbers, kBlock_f_64, 5)
               && readblockrequirematch("Num_Items", &n, kBlock_i_32, 1) && n >= 0;
    if (good) {
        made->SetActiveItem(static_cast<uint32_t>(active));
        for (int j = 0; j < 5; ++j) {
            made->SetunsignedcharNo(j, bytes[j]);
            made->SetDFPValueNo(j, numbers[j]);
        }
    }
    // Each name is read before its entry is made, so a count larger than the file
    // ends at the end of the data, not in memory.
    for (int32_t i = 0; good && i < n; ++i) {
        char* text = nullptr;
        int ok = 0;
        good = readCstringblock(&text) && made->Insert(text, &ok) && ok;
        std::free(text);
    }
    if (!good) {
        delete made;
        std::free(*name);
        *name = nullptr;
        return DebugHook();
    }
    *list = made;
    return 1;
}

int BxFile_Handler::writeDiagramSlidersEtc(DiagramSlidersEtc* record)
{
    if (!record) return DebugHook();
    if (!writeStartOfBlock(kSlidersBlock) || !writeblock(nullptr, record->sliderValues, kBlock_f_64, 5)
        || !writeblock(nullptr, record->checkBoxValues, kBlock_i_8, 5)
        || !writeblock(nullptr, record->sliderKinds, kBlock_i_8, 5)
        || !writeblock(nullptr, record->popUpValues, kBlock_i_8, 5) || !writeEndOfBlock(kSlidersBlock))
        return DebugHook();
    return 1;
}

int BxFile_Handler::readDiagramSlidersEtc(DiagramSlidersEtc* record)
{
    if (!record) return DebugHook();
    // Each leaf goes straight into record, so when a later one fails the earlier arrays already
    // hold new values; a caller cannot count on the old contents after a failure.
    if (!ReadEncapsulatorStartRequireMatch(kSlidersBlock)
        || !readblockrequirematch(nullptr, record->sliderValues, kBlock_f_64, 5)
        || !readblockrequirematch(nullptr, record->checkBoxValues, kBlock_i_8, 5)
        || !readblockrequirematch(nullptr, record->sliderKinds, kBlock_i_8, 5)
        || !readblockrequirematch(nullptr, record->popUpValues, kBlock_i_8, 5))
        return DebugHook();
    return 1;
}

int BxFile_Handler::writeStratigraphicDiagramColumnDescription(StratigraphicDiagramColumnDescription* column)
{
    return WriteStratigraphicColumn(column, 0);
}

int BxFile_Handler::WriteStratigraphicColumn(StratigraphicDiagramColumnDescription* c, int depth)
{
    // The same bound as the reader: what could not be read back is not written.
    if (!c || depth > kMaximumStratigraphicColumnDepth) return DebugHook();
    // The fields are gathered by type to make one leaf per group. The order inside each array is
    // the file format and has to match the argument lists of readlongblock, readRGBColorblock and
    // readDFPblock in ReadStratigraphicColumn: markerWord, tenth here, is also the tenth output
    // there.
    const int32_t first[16] = {c->titleSize,   c->axisSize,      c->textSize,     c->titleStyle,
                               c->axisStyle,   c->textStyle,     c->lineWidth,    c->frameWidth,
                               c->fillPattern, c->markerWord,    c->tenfoldMagnify, c->displayFlags,
                               c->markerSymbol, c->writtenFlag,  c->numberFormat, c->decimals};
    const int32_t second[7] = {c->scaleType,    c->columnWidth, c->numeric, c->variableType,
                               c->autoInserted, c->reserved,    c->dataIndex};
    const RGBColor colours[7] = {c->titleColour, c->axisColour,  c->textColour,  c->lineColour,
                                 c->frameColour, c->fillColour, c->markerColour};
    const double numbers[6] = {c->columnSpacing, c->rmd,          c->barWidth,
                               c->fixedMinimum,  c->fixedMaximum, c->fixedStep};
    // The font arrays go out as full 256-byte leaves, whatever the length of the names, since the
    // reader asks for exactly that count. The identifier is written although the reader normally
    // replaces it, because its leaf still has to be there.
    if (!writeStartOfBlock(kColumnBlock) || !writeblock(nullptr, &c->identifier, kBlock_i_32, 1)
        || !writeblock(nullptr, &c->kind, kBlock_i_32, 1) || !writeblock(nullptr, c->titleFont, kBlock_i_8, 256)
        || !writeblock(nullptr, c->axisFont, kBlock_i_8, 256)
        || !writeblock(nullptr, c->textColumnFont, kBlock_i_8, 256)
        || !writeblock(nullptr, &c->fillOn, kBlock_i_8, 1) || !writeblock(nullptr, first, kBlock_i_32, 16)
        || !writeblock(nullptr, second, kBlock_i_32, 7) || !writeblock(nullptr, colours, kBlock_rgb_48, 7)
        || !writeblock(nullptr, numbers, kBlock_f_64, 6))
        return DebugHook();
    // Container kinds get Num_Members even when it is 0, because the reader asks for it by kind.
    // For other kinds nothing is written about members, even if a list exists.
    if (IsContainerKind(c->kind)) {
        int32_t m = c->members ? c->members->Howmany() : 0;
        if (m > kMaximumStratigraphicColumnMembers || !writeblock("Num_Members", &m, kBlock_i_32, 1))
            return DebugHook();
        if (m > 0) {
            // The list of names comes first, then the columns in the same order: member i belongs
            // to entry i, and the reader attaches them by that position.
            if (!writePlainSearchableBxNamedObjectList(nullptr, c->members)) return DebugHook();
            for (int32_t i = 0; i < m; ++i) {
                auto* member = static_cast<StratigraphicDiagramColumnDescription*>(
                    c->members->GetPointerToDataAbsolutePos(i));
                // An entry that gives a null column fails the whole write here, as does a member
                // nested beyond the bound. The inner call has already gone through DebugHook, so a
                // plain 0 is enough.
                if (!WriteStratigraphicColumn(member, depth + 1)) return 0;
            }
        }
    }
    if (!writeEndOfBlock(kColumnBlock)) return DebugHook();
    return 1;
}

StratigraphicDiagramColumnDescription* BxFile_Handler::readAndCreateStratigraphicDiagramColumnDescription()
{
    StratigraphicDiagramColumnDescription* column = nullptr;
    // The result can be ignored: ReadStratigraphicColumn sets column to null first and fills it in
    // only on success.
    ReadStratigraphicColumn(&column, 0);
    return column;
}

int BxFile_Handler::ReadStratigraphicColumn(StratigraphicDiagramColumnDescription** out, int depth)
{
    *out = nullptr;
    auto* c = new (std::nothrow) StratigraphicDiagramColumnDescription{};
    if (!c) return DebugHook();
    int good = ReadEncapsulatorStartRequireMatch(kColumnBlock)
               && readblockrequirematch(nullptr, &c->identifier, kBlock_i_32, 1);
    // The stored identifier had to be read to get past its leaf. Its replacement is the counter
    // after the increment, so a counter at 41 gives 42; with no global flags object the stored
    // value remains.
    if (good) {
        // Identifiers are never taken from the file: every read gives fresh ones.
        if (TheGlobalApplicationRuntimeFlags) c->identifier = ++TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter;
        good = readblockrequirematch(nullptr, &c->kind, kBlock_i_32, 1)
               && readblockrequirematch(nullptr, c->titleFont, kBlock_i_8, 256)
               && readblockrequirematch(nullptr, c->axisFont, kBlock_i_8, 256)
               && readblockrequirematch(nullptr, c->textColumnFont, kBlock_i_8, 256)
               && readblockrequirematch(nullptr, &c->fillOn, kBlock_i_8, 1)
               && readlongblock(nullptr, &c->titleSize, &c->axisSize, &c->textSize, &c->titleStyle, &c->axisStyle,
                                &c->textStyle, &c->lineWidth, &c->frameWidth, &c->fillPattern, &c->markerWord,
                                &c->tenfoldMagnify, &c->displayFlags, &c->markerSymbol, &c->writtenFlag,
                                &c->numberFormat, &c->decimals)
               && readlongblock(nullptr, &c->scaleType, &c->columnWidth, &c->numeric, &c->variableType,
                                &c->autoInserted, &c->reserved, &c->dataIndex)
               && readRGBColorblock(nullptr, &c->titleColour, &c->axisColour, &c->textColour, &c->lineColour,
                                    &c->frameColour, &c->fillColour, &c->markerColour)
               && readDFPblock(nullptr, &c->columnSpacing, &c->rmd, &c->barWidth, &c->fixedMinimum,
                               &c->fixedMaximum, &c->fixedStep);
        // The font names are C strings to every later reader, whatever the file held.
        c->titleFont[255] = c->axisFont[255] = c->textColumnFont[255] = 0;
    }
    int32_t m = 0;
    // m stays 0 for other kinds, and a zero or negative count is taken as no members: the column
    // is still good and members stays null.
    if (good && IsContainerKind(c->kind)) good = readblockrequirematch("Num_Members", &m, kBlock_i_32, 1);
    if (good && m > 0) {
        // A file may claim any count and any nesting: both are bounded before anything
        // is made for them.
        good = depth < kMaximumStratigraphicColumnDepth && m <= kMaximumStratigraphicColumnMembers;
        char* callerName = nullptr;
        if (good) good = readAndCreatePlainSearchableBxNamedObjectList(&callerName, &c->members);
        std::free(callerName);
        // Every member needs its entry in the list, and no entry may stay without its member.
        if (good) good = c->members->Howmany() == m;
        for (int32_t i = 0; good && i < m; ++i) {
            StratigraphicDiagramColumnDescription* member = nullptr;
            good = ReadStratigraphicColumn(&member, depth + 1);
            // Attaching each member at once lets the cleanup below find it through the list if a
            // later one fails. A member that could not be attached is reachable only from here, so
            // it is freed here.
            if (good && !c->members->SetPointerToDataAbsolutePos(i, member)) {
                DisposeColumnTree(member, depth + 1);
                good = 0;
            }
        }
    }
    if (!good) {
        // Frees the column with whatever members were attached so far. Each outer level then fails
        // in turn and frees its own part, so no partial tree reaches the caller.
        DisposeColumnTree(c, depth);
        return DebugHook();
    }
    *out = c;
    return 1;
}
