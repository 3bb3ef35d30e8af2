// The drawn object block of viewer files ("BXOtherPlotObject2"; the reader also takes the
// older "BXOtherPlotObject"): a fixed part for every kind, then the kind's own items. Group
// and anchor members are stored as page positions and resolved once the page is read.
//
// The reader checks every item's type and count and every length against the bytes left.
// Member positions that would make the page's structure unsound are skipped: the object
// itself, an object already claimed by this or any other group or anchor, a chart anchor,
// or a group that already holds this group (a cycle; nesting deeper than 64 counts as one),
// so no crafted file can make drawing, deletion or undo recurse without end.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"
#include "platform/draw/Fonts.h"
#include "platform/pict/Pict.h"
#include "viewer/pageobjects/UndoStore.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

namespace {
// Blocks are written under this name. The reader accepts either name, and which one matched
// decides whether group and anchor members follow as page positions or as nested blocks.
constexpr const char* kBlockName = "BXOtherPlotObject2";
constexpr const char* kOlderBlockName = "BXOtherPlotObject";
// Stands in when the font number yields no family name, so the family leaf is not left empty.
constexpr const char* kFallbackFamily = "Helvetica";
constexpr int kMaximumOlderNesting = 64;

// These helpers take the value by copy, so a field of another width (a uint8_t flag, an int16_t
// font) is converted to the leaf's type before its address is passed on.
int WriteI32(BxFile_Handler* f, int32_t v) { return f->write_i_32(&v, 1); }
int WriteI16(BxFile_Handler* f, int16_t v) { return f->write_i_16(&v, 1); }
int WriteI8(BxFile_Handler* f, int8_t v) { return f->write_i_8(&v, 1); }
int WriteF64(BxFile_Handler* f, double v) { return f->write_f_64(&v, 1); }
int WriteRGB(BxFile_Handler* f, const RGBColor& c)
{
    const uint16_t words[3] = {c.red, c.green, c.blue};
    return f->write_rgb_48(words, 1);
}
// Each reader asks for exactly one item of the given type. Another type or count fails the read,
// so the order of calls here must mirror the order of the writers.
int ReadI32(BxFile_Handler* f, int32_t* v) { return f->readblockrequirematch(nullptr, v, kBlock_i_32, 1); }
int ReadI16(BxFile_Handler* f, int16_t* v) { return f->readblockrequirematch(nullptr, v, kBlock_i_16, 1); }
int ReadI8(BxFile_Handler* f, int8_t* v) { return f->readblockrequirematch(nullptr, v, kBlock_i_8, 1); }
int ReadF64(BxFile_Handler* f, double* v) { return f->readblockrequirematch(nullptr, v, kBlock_f_64, 1); }
int ReadRGB(BxFile_Handler* f, RGBColor* c)
{
    uint16_t words[3];
    if (!f->readblockrequirematch(nullptr, words, kBlock_rgb_48, 1)) return 0;
    *c = RGBColor{words[0], words[1], words[2]};
    return 1;
}

// An i_8 leaf of any length: its bytes (malloc'd, with a terminating zero) and length.
int ReadBytes(BxFile_Handler* f, char** bytes, unsigned long long* length)
{
    char* name = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    // The leaf's type is known only after it is read, so a wrong type still leaves a name and a
    // data buffer to free.
    const int good = f->Readblock(&name, &data, &count, &type) && type == kBlock_i_8;
    std::free(name);
    if (!good) {
        std::free(data);
        return 0;
    }
    // The two extra bytes hold zeros, so the result serves directly as a C string and as RTF text
    // with two zeros behind it. An empty leaf gives an empty string rather than null.
    char* out = static_cast<char*>(std::malloc(count + 2));
    if (!out) {
        std::free(data);
        return 0;
    }
    if (count) std::memcpy(out, data, count);
    out[count] = out[count + 1] = 0;
    std::free(data);
    *bytes = out;
    *length = count;
    return 1;
}

int WriteHandle(BxFile_Handler* f, Handle h) { return f->write_Unlocked_Endian_Neutral_Mac_Handle(&h, 1); }

// A linear search whose index is what the file stores for a member. An object that is not on the
// page gives -1, which RebuildYourself later skips.
int32_t PositionIn(VoidPointerStack* page, void* object)
{
    if (!page || !object) return -1;
    for (int32_t i = 0; i < page->Howmany(); ++i)
        if (page->GetItem(i) == object) return i;
    return -1;
}
} // namespace

// ---- writing

int BXOtherPlotObjects::SaveStaticVariablesOfObjectIncludingTransparency(BxFile_Handler* f)
{
    // A Str255 is a Pascal string: byte 0 holds the length and the characters start at byte 1,
    // hence the family + 1 below.
    Str255 family{};
    const char* name = kFallbackFamily;
    size_t nameLength = std::strlen(kFallbackFamily);
    if (FMGetFontFamilyName(font, family) == noErr && family[0] > 0) {
        name = reinterpret_cast<const char*>(family + 1);
        nameLength = family[0];
    }
    // Of the equation tags just 2 leaves a trace, stored as -1; the others become 0. The reader
    // copies this byte into equationTag unchanged, so IsItInsertedAsEquation answers 0 for the
    // object after a reload.
    const int8_t mark = equationTag == 2 ? -1 : 0;
    // The reader picks these up by index, bytes[0] to bytes[8], so a change of order here must be
    // made there as well.
    const uint8_t bytes[9] = {lineThickness, lineTermination, invisible, selected,
                              hasLine,       uint8_t(handleState), uint8_t(mark), memberFlag, lineType};
    // Rectangles go out as left, right, top, bottom and points as h, then v, which differs from
    // the order of the struct members. The chain stops at the first failed write.
    if (!WriteI32(f, state) || !WriteI32(f, fontStyle) || !WriteI32(f, font) || !f->write_i_8(name, nameLength) ||
        !WriteI32(f, orientation) || !WriteI32(f, fontSize) || !WriteI16(f, pattern) || !WriteI32(f, frame.left) ||
        !WriteI32(f, frame.right) || !WriteI32(f, frame.top) || !WriteI32(f, frame.bottom) ||
        !WriteI32(f, origin.h) || !WriteI32(f, origin.v) || !WriteI32(f, end.h) || !WriteI32(f, end.v) ||
        !WriteF64(f, fillOpacity) || !WriteF64(f, lineOpacity) || !WriteF64(f, scalingRect.left) ||
        !WriteF64(f, scalingRect.right) || !WriteF64(f, scalingRect.top) || !WriteF64(f, scalingRect.bottom))
        return 0;
    // Nine leaves of one byte rather than one leaf of nine, because the reader asks for them one
    // at a time.
    for (uint8_t b : bytes)
        if (!f->write_i_8(&b, 1)) return 0;
    return WriteRGB(f, lineColor) && WriteRGB(f, fillColor);
}

int BXOtherPlotObjects::SaveKindPart(BxFile_Handler* f, VoidPointerStack* pageObjects)
{
    // The items written for a kind must match ReadKindPart leaf for leaf. An object marked deleted
    // has 1000 added to its kind, so it matches no case and leaves just its fixed part.
    switch (state) {
    case kPageObjectTextLine: return f->write_i_8(text ? text : "", text ? std::strlen(text) : 0);
    case 2:
    case 3: {
        // A PDF is written in preference to a picture; a picture this system could not read
        // goes back as it came.
        if (pdf) return WriteI8(f, 1) && WriteHandle(f, pdf);
        // The picture is turned into PICT bytes first. If that conversion fails, marker 0 is
        // written, and the object is saved as a rectangle without an image instead of failing the
        // whole save.
        if (picture) {
            std::vector<uint8_t> bytes;
            if (!WritePICTFromPicture(picture, &bytes)) return WriteI8(f, 0);
            Handle h = NewHandle(Size(bytes.size()));
            if (!h) return 0;
            std::memcpy(*h, bytes.data(), bytes.size());
            // The temporary handle is disposed of below whether or not the write succeeded; the
            // object keeps its own picture.
            const int good = WriteI8(f, 2) && WriteHandle(f, h);
            DisposeHandle(h);
            return good;
        }
        // The marker is the same 2 as for a readable picture, so the next reader tries again to
        // decode these bytes.
        if (unreadablePicture) return WriteI8(f, 2) && WriteHandle(f, unreadablePicture);
        return WriteI8(f, 0);
    }
    case 8:
    case 9: {
        const int32_t c = polygon ? polygon->Howmany() : 0;
        if (!WriteI32(f, c)) return 0;
        // An empty polygon ends after its count, without the world marker; the reader returns at
        // the same place.
        if (c <= 0) return 1;
        // World points run parallel to the polygon: entry i of one belongs to point i of the
        // other. One marker covers the whole list, so either all points carry the two extra
        // doubles or none does.
        const bool world = worldPoints != nullptr;
        if (!WriteI8(f, world ? 1 : 0)) return 0;
        for (int32_t i = 0; i < c; ++i) {
            auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
            const char* name = polygon->GetPointerToTextAbsolutePos(i);
            // Only the first character of a point's name is stored, with a blank for a missing
            // name. The reader tells 'S' from everything else.
            const int8_t first = name && name[0] ? name[0] : ' ';
            double x = 0, y = 0;
            if (world) worldPoints->GetItem(i, &x, &y);
            // A missing point is written as 0, 0 so that the number of leaves still agrees with
            // the count already written.
            if (!WriteI8(f, first) || !WriteI32(f, p ? p->v : 0) || !WriteI32(f, p ? p->h : 0)) return 0;
            if (world && (!WriteF64(f, x) || !WriteF64(f, y))) return 0;
        }
        return 1;
    }
    case kPageObjectTextFrame:
        // The length is stored twice, as a number and as the leaf's own count, and the reader
        // refuses a frame where they differ. Without text both are 0, whatever rtfLength holds.
        return WriteI32(f, text ? rtfLength : 0) && f->write_i_8(text ? text : "", text ? size_t(rtfLength) : 0) &&
               WriteI32(f, oneToOneRect.left) && WriteI32(f, oneToOneRect.right) && WriteI32(f, oneToOneRect.top) &&
               WriteI32(f, oneToOneRect.bottom) && WriteF64(f, textScale) && WriteI8(f, int8_t(themedPDF));
    case kPageObjectTable:
        if (!table) return WriteI8(f, 0);
        return WriteI8(f, 1) && table->SaveTableObject(f);
    case kPageObjectGroup: {
        // The count is written before the members are looked up, so a member not found on the page
        // still needs its entry, as -1.
        const int32_t m = members ? members->Howmany() : 0;
        if (!WriteI32(f, m)) return 0;
        for (int32_t i = 0; i < m; ++i) {
            // Members read and not resolved yet are written back as the positions they were.
            const auto* stored = membersArePositions ? static_cast<AnchoredMemberRecord*>(members->GetItem(i)) : nullptr;
            const int32_t position = membersArePositions ? (stored ? stored->position : -1)
                                                         : PositionIn(pageObjects, members->GetItem(i));
            if (!WriteI32(f, position)) return 0;
        }
        return 1;
    }
    case kPageObjectChartAnchor: {
        const int32_t r = members ? members->Howmany() : 0;
        if (!WriteI32(f, r)) return 0;
        for (int32_t i = 0; i < r; ++i) {
            auto* record = static_cast<AnchoredMemberRecord*>(members->GetItem(i));
            // Between Read and RebuildYourself the records hold no object pointer, so the stored
            // position and chart type are passed through as they are.
            if (membersArePositions) {
                if (!WriteI32(f, record ? record->position : -1) || !WriteI32(f, record ? record->chartType : -1))
                    return 0;
                continue;
            }
            // A placeholder record keeps its slot as the pair -1, -1; on rebuilding, the negative
            // position makes it drop out.
            const bool placeholder = !record || !record->object || record->chartType == kNoChartTypeID;
            const int32_t position = placeholder ? -1 : PositionIn(pageObjects, record->object);
            if (!WriteI32(f, position) || !WriteI32(f, placeholder ? -1 : record->chartType)) return 0;
        }
        return 1;
    }
    default: return 1;
    }
}

int BXOtherPlotObjects::Save(BxFile_Handler* file, VoidPointerStack* pageObjects)
{
    // The fixed part has to come first: it holds the kind, which tells the reader what items
    // follow.
    if (!file || !file->writeStartOfBlock(kBlockName)) return 0;
    if (!SaveStaticVariablesOfObjectIncludingTransparency(file)) return 0;
    if (!SaveKindPart(file, pageObjects)) return 0;
    return file->writeEndOfBlock(kBlockName);
}

// ---- reading

int BXOtherPlotObjects::ReadStaticVariablesOfObjectIncludingTransparency(BxFile_Handler* f)
{
    // The values are collected in locals and copied to the object once the whole fixed part has
    // been read, so a truncated block leaves these fields as they were. The font is set earlier,
    // as soon as its family is found.
    int32_t kind = 0, style = 0, fontNumber = 0, orient = 0, size = 0, l = 0, r = 0, t = 0, b = 0, oh = 0, ov = 0,
            eh = 0, ev = 0;
    int16_t pat = 0;
    double fill = 0, line = 0, sl = 0, sr = 0, st = 0, sb = 0;
    char* family = nullptr;
    unsigned long long familyLength = 0;
    // ReadBytes stands last in this chain, so a failure here leaves no family buffer to free.
    if (!ReadI32(f, &kind) || !ReadI32(f, &style) || !ReadI32(f, &fontNumber) ||
        !ReadBytes(f, &family, &familyLength))
        return 0;
    // Only the family name counts: numbers are valid only on the machine that wrote them.
    if (familyLength > 0 && familyLength < 256) {
        // A Pascal string's length byte holds at most 255, which is why longer names are passed
        // over. A name unknown on this system leaves the object's present font in place.
        Str255 pascal{};
        pascal[0] = uint8_t(familyLength);
        std::memcpy(pascal + 1, family, familyLength);
        const FMFontFamily found = FMGetFontFamilyFromName(pascal);
        if (found != kInvalidFontFamily) font = int16_t(found);
    }
    std::free(family);
    if (!ReadI32(f, &orient) || !ReadI32(f, &size) || !ReadI16(f, &pat) || !ReadI32(f, &l) || !ReadI32(f, &r) ||
        !ReadI32(f, &t) || !ReadI32(f, &b) || !ReadI32(f, &oh) || !ReadI32(f, &ov) || !ReadI32(f, &eh) ||
        !ReadI32(f, &ev) || !ReadF64(f, &fill) || !ReadF64(f, &line) || !ReadF64(f, &sl) || !ReadF64(f, &sr) ||
        !ReadF64(f, &st) || !ReadF64(f, &sb))
        return 0;
    int8_t bytes[9];
    for (int8_t& v : bytes)
        if (!ReadI8(f, &v)) return 0;
    RGBColor lc{}, fc{};
    if (!ReadRGB(f, &lc) || !ReadRGB(f, &fc)) return 0;
    // The kind is taken as it stands, without a range check. An unknown one falls to the default
    // case of ReadKindPart, which reads nothing more.
    state = kind;
    fontStyle = style;
    orientation = orient;
    fontSize = size;
    pattern = pat;
    // The struct order is top, bottom, left, right, and points are v, h. File leaves 10, 200, 30,
    // 90 (left, right, top, bottom) therefore become {30, 90, 10, 200}.
    frame = {t, b, l, r};
    origin = {ov, oh};
    end = {ev, eh};
    fillOpacity = fill;
    lineOpacity = line;
    scalingRect = {st, sb, sl, sr};
    // The leaves are signed bytes, so the casts bring back values above 127: a thickness of 200 is
    // read as -56 and becomes 200 again. handleState and equationTag are signed fields and need no
    // cast.
    lineThickness = uint8_t(bytes[0]);
    lineTermination = uint8_t(bytes[1]);
    invisible = uint8_t(bytes[2]);
    selected = uint8_t(bytes[3]);
    hasLine = uint8_t(bytes[4]);
    handleState = bytes[5];
    equationTag = bytes[6];
    // Provisional: RebuildGroupsAndAnchoredObjectsInLiveCharts clears this flag unless a container
    // that is already resolved holds the object.
    memberFlag = uint8_t(bytes[7]);
    lineType = uint8_t(bytes[8]);
    lineColor = lc;
    fillColor = fc;
    return 1;
}

void BXOtherPlotObjects::TakeThePictureBytes(Handle h, size_t size)
{
    OSErr error = noErr;
    // A handle's block may be moved by the Memory Manager, so it is locked while the decoder works
    // on a plain pointer into it.
    HLock(h);
    picture = ReadPICTAsPicture(reinterpret_cast<const uint8_t*>(*h), size, &error);
    HUnlock(h);
    // Either way h is used up here: disposed of once decoded, or kept as unreadablePicture. The
    // caller must not touch it afterwards.
    if (picture) {
        DisposeHandle(h);
    } else {
        // Kept as it came: written back unchanged, drawn as nothing.
        SendCharMessage("@ pict kept unread");
        unreadablePicture = h;
    }
}

// `older` matters for groups and anchors alone; the other kinds have the same items under both
// block names.
int BXOtherPlotObjects::ReadKindPart(BxFile_Handler* f, bool older)
{
    switch (state) {
    case kPageObjectTextLine: {
        char* bytes = nullptr;
        unsigned long long n = 0;
        if (!ReadBytes(f, &bytes, &n)) return 0;
        FreeText();
        // The buffer from ReadBytes is adopted, not copied, so it must not be freed here.
        text = bytes;
        return 1;
    }
    case 2:
    case 3: {
        int8_t mark = 0;
        if (!ReadI8(f, &mark)) return 0;
        // Marker 0 means no image, 1 a PDF and 2 a picture; any other value fails the read.
        if (mark == 0) return 1;
        if (mark != 1 && mark != 2) return 0;
        Handle h = f->readEndian_Neutral_Mac_Handle_Contentblock();
        if (!h) return 0;
        if (mark == 1) {
            pdf = h;
            return 1;
        }
        TakeThePictureBytes(h, size_t(GetHandleSize(h)));
        return 1;
    }
    case 8:
    case 9: {
        // The count is tested against the bytes left before anything is allocated, with a point
        // taken as at least 30 bytes. With 2999 bytes left, 99 points pass and 100 are refused, so
        // a false count cannot start a huge loop.
        int32_t c = 0;
        if (!ReadI32(f, &c)) return 0;
        if (c <= 0) return 1;
        int8_t worldMark = 0;
        if (!ReadI8(f, &worldMark)) return 0;
        // Each point takes at least three leaves of the file.
        if (uint64_t(c) > uint64_t(f->GetBytesLeftToRead()) / 30) return 0;
        FreePolygon();
        polygon = new (std::nothrow) SearchableBxNamedObjectList;
        if (!polygon) return 0;
        // If this allocation fails, the doubles are still read below, which keeps the reader in
        // step, and are then dropped.
        if (worldMark == 1 && !worldPoints) worldPoints = new (std::nothrow) XYFloatStack;
        for (int32_t i = 0; i < c; ++i) {
            int8_t first = 0;
            int32_t v = 0, h = 0;
            double x = 0, y = 0;
            if (!ReadI8(f, &first) || !ReadI32(f, &v) || !ReadI32(f, &h)) return 0;
            if (worldMark == 1 && (!ReadF64(f, &x) || !ReadF64(f, &y))) return 0;
            // The name is reduced to 'S' or a blank, so no other character from the file gets into
            // the list.
            const char name[2] = {first == 'S' ? 'S' : ' ', 0};
            auto* p = new (std::nothrow) PageObjectPoint{v, h};
            int ok = 0;
            if (!p) return 0;
            // The list takes the point over only when ok is set; otherwise it is still ours to
            // delete.
            polygon->Insert(name, p, &ok);
            if (!ok) {
                delete p;
                return 0;
            }
            if (worldMark == 1 && worldPoints) worldPoints->Push(x, y);
        }
        return 1;
    }
    case kPageObjectTextFrame: {
        int32_t length = 0;
        char* bytes = nullptr;
        unsigned long long n = 0;
        int32_t l = 0, r = 0, t = 0, b = 0;
        double scale = 1;
        int8_t themed = 0;
        if (!ReadI32(f, &length) || !ReadBytes(f, &bytes, &n)) return 0;
        // The stated length must be the leaf's own.
        if (length < 0 || uint64_t(length) != n) {
            std::free(bytes);
            return 0;
        }
        // Until the text is adopted further down, each failing path has to free the buffer itself.
        if (!ReadI32(f, &l) || !ReadI32(f, &r) || !ReadI32(f, &t) || !ReadI32(f, &b) || !ReadF64(f, &scale) ||
            !ReadI8(f, &themed)) {
            std::free(bytes);
            return 0;
        }
        FreeText();
        // An empty leaf still comes with an allocated buffer. It is freed, so that a frame without
        // RTF does not hold an empty string.
        if (n > 0) {
            text = bytes;
            rtfLength = length;
        } else {
            std::free(bytes);
            rtfLength = 0;
        }
        oneToOneRect = {t, b, l, r};
        textScale = scale;
        themedPDF = uint8_t(themed);
        return 1;
    }
    case kPageObjectTable: {
        int8_t mark = 0;
        if (!ReadI8(f, &mark)) return 0;
        if (mark < 1) return 1;
        int ok = 0;
        // The constructor reports through ok, so a non-null pointer alone does not mean success.
        // The present table is replaced after the new one has been read completely, and a failed
        // read leaves it untouched.
        auto* t = new (std::nothrow) BXTableObjects(&ok);
        if (!t || !ok || !t->ReadTableObject(f)) {
            delete t;
            return 0;
        }
        delete table;
        table = t;
        return 1;
    }
    case kPageObjectGroup:
    case kPageObjectChartAnchor: {
        int32_t count = 0;
        if (!ReadI32(f, &count)) return 0;
        if (count <= 0) return 1;
        if (older) {
            // Each nested member block is read into a throwaway object, which keeps the
            // container's tags in step; nesting deeper than the limit fails the read.
            static int depth = 0;
            // The counter is static because the recursion runs through different objects:
            // skipped.Read comes back here for a nested group. A group inside 63 others enters at
            // depth 63 and is read; one inside 64 others meets depth 64 and fails. No return may
            // be put between the increment and the decrement.
            if (depth >= kMaximumOlderNesting) return 0;
            ++depth;
            int good = 1;
            for (int32_t i = 0; i < count && good; ++i) {
                // Passing no page list keeps the throwaway off the page. Its contents go with it
                // at the end of each turn, and the container ends up without these members.
                BXOtherPlotObjects skipped;
                good = skipped.Read(f, nullptr, nullptr);
            }
            --depth;
            return good;
        }
        // An anchor stores position and chart type for each member, a group the position alone.
        // With a leaf taken as at least 10 bytes, 99 bytes left allow 9 leaves, so an anchor
        // claiming 5 members (10 leaves) is refused.
        const int per = IsAnchor() ? 2 : 1;
        if (uint64_t(count) * per > uint64_t(f->GetBytesLeftToRead()) / 10) return 0;
        if (!members) members = new (std::nothrow) VoidPointerStack;
        if (!members) return 0;
        // Set before the first record is pushed, so a list cut short by a failed read is still
        // known to hold records and not objects.
        membersArePositions = 1;
        for (int32_t i = 0; i < count; ++i) {
            // A group's records keep kNoChartTypeID, which RebuildYourself ignores for groups.
            int32_t position = -1, chartType = kNoChartTypeID;
            if (!ReadI32(f, &position)) return 0;
            if (IsAnchor() && !ReadI32(f, &chartType)) return 0;
            auto* record = new (std::nothrow) AnchoredMemberRecord{chartType, nullptr, position};
            if (!record || !members->Push(record)) {
                delete record;
                return 0;
            }
        }
        return 1;
    }
    default: return 1;
    }
}

int BXOtherPlotObjects::Read(BxFile_Handler* file, VoidPointerStack* pageObjects, void*)
{
    if (!file) return 0;
    // The answer is 1 for the current name, 2 for the older one and 0 for neither.
    const int which = file->ReadEncapsulatorStartRequireMatchOfOneItem(kBlockName, kOlderBlockName);
    if (which == 0) return 0;
    if (!ReadStaticVariablesOfObjectIncludingTransparency(file)) return 0;
    if (!ReadKindPart(file, which == 2)) return 0;
    // Each object pushed takes the next page position, and the stored member positions count on
    // that order. An anchor is not pushed, so the caller has to put it in the page list, where the
    // rebuild looks for it.
    if (!IsAnchor() && pageObjects && !pageObjects->Push(this)) return 0;
    return 1;
}

namespace {
// Whether `group` is (through members) inside `candidate`.
bool Contains(BXOtherPlotObjects* candidate, BXOtherPlotObjects* group, int depth = 0)
{
    // Answering true makes the caller skip the candidate, which ends the recursion even if the
    // groups already form a loop.
    if (depth > 64) return true;
    VoidPointerStack* list = candidate->GetState() == kPageObjectGroup ? candidate->GetMemberList() : nullptr;
    // An unresolved list holds records, which must not be cast to objects. A loop is still caught:
    // if A lists B and B lists A, A is rebuilt first and takes B, whose list is unresolved; when
    // B's turn comes, Contains(A, B) finds B in A, and A is skipped.
    if (!list || candidate->HoldsMemberPositions()) return false;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* m = static_cast<BXOtherPlotObjects*>(list->GetItem(i));
        if (m == group || (m && Contains(m, group, depth + 1))) return true;
    }
    return false;
}
} // namespace

int BXOtherPlotObjects::RebuildYourself(VoidPointerStack* pageObjects)
{
    // Nothing is pending for an object that was never read or is already rebuilt, so a second call
    // does no harm.
    if (!membersArePositions || !members) return 1;
    // The old list is set aside and the flag cleared before any insertion, so the insert methods
    // start without a list and never mix objects with records.
    VoidPointerStack* positions = members;
    members = nullptr;
    membersArePositions = 0;
    // Without a page list n is 0: no position can match, but the records are still freed below.
    const int32_t n = pageObjects ? pageObjects->Howmany() : 0;
    void* item = nullptr;
    // Pop returns the last record first, so each is inserted at the front; this restores the
    // file's order, which becomes the member order.
    std::vector<AnchoredMemberRecord*> records;
    while (positions->Pop(&item)) records.insert(records.begin(), static_cast<AnchoredMemberRecord*>(item));
    delete positions;
    for (AnchoredMemberRecord* r : records) {
        const int32_t p = r ? r->position : -1;
        const int32_t chartType = r ? r->chartType : kNoChartTypeID;
        // Position and chart type have been copied out above, so the record can go before any of
        // the skips below.
        delete r;
        if (p < 0 || p >= n) continue;
        auto* object = static_cast<BXOtherPlotObjects*>(pageObjects->GetItem(p));
        // Unsound entries are skipped: the object itself, an object another group or anchor
        // (or this one) has claimed already, an anchor, or a group holding this one.
        if (!object || object == this || object->IsAnchor() || object->state >= kPageObjectUndoablyDeleted ||
            object->memberFlag || Contains(object, this))
            continue;
        if (IsAnchor()) {
            // An anchored member without a chart type has nothing to be attached under, so it
            // stays an ordinary page object.
            if (chartType == kNoChartTypeID) continue;
            InsertMemberAsChartElement(object, 0, chartType);
        } else {
            InsertMember(object);
        }
    }
    // Skipped entries do not count as a failure; the file opens with the members that could be
    // resolved.
    return 1;
}

int RebuildGroupsAndAnchoredObjectsInLiveCharts(VoidPointerStack* pageObjects)
{
    if (!pageObjects) return 0;
    // The member flags read from the file say nothing until a group or anchor claims the
    // object, and each object can be claimed once; members of groups and anchors resolved
    // before stay claimed.
    std::unordered_set<BXOtherPlotObjects*> claimed;
    for (int32_t i = 0; i < pageObjects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pageObjects->GetItem(i));
        // Containers still holding positions are left out, because their entries are records that
        // name no object yet.
        if (!o || !o->members || o->membersArePositions) continue;
        for (int32_t k = 0; k < o->members->Howmany(); ++k) {
            void* item = o->members->GetItem(k);
            // An anchor's list holds records that point to the objects, a group's list the objects
            // themselves. A null that gets into the set has no effect, since null page entries are
            // ruled out before the lookup.
            if (o->IsAnchor())
                claimed.insert(item ? static_cast<AnchoredMemberRecord*>(item)->object : nullptr);
            else
                claimed.insert(static_cast<BXOtherPlotObjects*>(item));
        }
    }
    // Has to finish for the whole page before the first rebuild. A member saved with memberFlag 1
    // would otherwise look claimed already, and RebuildYourself would skip it for its own group.
    for (int32_t i = 0; i < pageObjects->Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(pageObjects->GetItem(i)); o && !claimed.count(o)) o->memberFlag = 0;
    // Containers are resolved in page order, so when two of them name the same object, the one
    // earlier on the page gets it.
    for (int32_t i = 0; i < pageObjects->Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(pageObjects->GetItem(i))) o->RebuildYourself(pageObjects);
    return 1;
}
