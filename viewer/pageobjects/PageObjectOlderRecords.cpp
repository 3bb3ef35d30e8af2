// Drawn objects of older viewer files: flat records in the writing machine's byte order after
// a tag text naming the version ("<Graph Object Begin>" 0, "<Gra55 Object Begin>" 1,
// "<Gra57 Object Begin>" 2). The fixed part grew from 79 + N bytes (version 0) by the two
// opacities (version 1) and the scaling rectangle (version 2); a payload by kind follows.
//
// The reader checks every byte count against the bytes left in the file before it allocates.
// Points are 32-bit in memory; only the writer narrows nothing, and the reader keeps what the
// file holds. The writer names an unknown font by the fallback family, so that its own
// reader can read the record back.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"
#include "platform/draw/Fonts.h"
#include "platform/pict/Pict.h"
#include "viewer/pageobjects/UndoStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
constexpr const char* kOlderFallbackFamily = "Helvetica";

// The position is the caller's own variable, so readers made one after another on it carry on
// where the last stopped. A failed read leaves it at the start of the field. Values are copied as
// raw bytes, without any change of byte order.
struct RecordReader {
    FileObject* file;
    long* position;
    template <typename T> bool Get(T* value)
    {
        if (!file->FillBufferFromFile(*position, long(sizeof(T)), value)) return false;
        *position += long(sizeof(T));
        return true;
    }
    bool Bytes(void* into, long n)
    {
        if (n < 0 || !file->FillBufferFromFile(*position, n, into)) return false;
        *position += n;
        return true;
    }
    // Bounds each count taken from the file, so that a damaged count can't cause a huge
    // allocation.
    long Left() { return file->NumberOfBytesInFile() - *position; }
    // A length-prefixed text; null when unreadable (the position then moved past the length).
    char* Text() { return ReadAndCreateTextString(file, position); }
};

// Unlike the reader, it works on its own copy of the position; callers learn the progress from
// written. The first failure clears ok and turns later writes into no-ops, so a method can write
// its whole payload and test ok once at the end.
struct RecordWriter {
    FileObject* file;
    long position;
    long written = 0;
    bool ok = true;
    void Bytes(const void* from, long n)
    {
        if (!ok || n == 0) return;
        ok = file->WriteBufferToFile(position, from, n) != 0;
        position += n, written += n;
    }
    // Callers name the type explicitly because it fixes the width in the file, whatever the width
    // of the field in memory.
    template <typename T> void Put(T value) { Bytes(&value, long(sizeof(T))); }
    void Text(const char* text, int32_t n)
    {
        // The length goes first and no terminating zero follows: the ten characters of "<Pict
        // End>" take 14 bytes.
        Put<int32_t>(n);
        Bytes(text, n);
    }
};

void PageObjectOlderRecordsReadRGB(RecordReader& r, RGBColor* c, bool* ok)
{
    uint16_t w[3];
    // The incoming ok takes part in the test, so after an earlier failure nothing is read. The
    // colour changes only when its three 16-bit parts were all read.
    if (!(*ok = *ok && r.Get(&w[0]) && r.Get(&w[1]) && r.Get(&w[2]))) return;
    *c = RGBColor{w[0], w[1], w[2]};
}

// Older texts: a length of 1 to 255 is kept, other lengths give no text.
bool Tag(char* text, const char* a, const char* b)
{
    // Null is accepted and gives false, so an unreadable end tag needs no separate test by the
    // caller.
    return text && (std::strcmp(text, a) == 0 || std::strcmp(text, b) == 0);
}
} // namespace

// ---- reading

int BXOtherPlotObjects::ReadOlderFixedPart(FileObject* file, long* position, int version)
{
    // Reads the fields in the order in which SaveOlderFixedPart writes them; a change to one needs
    // the same change in the other. Members are set as the reading goes on, so after a 0 the
    // object is partly filled and should be discarded.
    RecordReader r{file, position};
    bool ok = true;
    uint32_t id = 0;
    int32_t orient = 0, style = 0, nameLength = 0, size = 0, kind = 0;
    int16_t fontNumber = 0, pat = 0;
    ok = r.Get(&id);
    PageObjectOlderRecordsReadRGB(r, &lineColor, &ok);
    PageObjectOlderRecordsReadRGB(r, &fillColor, &ok);
    ok = ok && r.Get(&orient) && r.Get(&style) && r.Get(&fontNumber);
    if (!ok) return 0;
    ioID = id;
    fontStyle = style;
    font = fontNumber;
    char* name = r.Text();
    if (!name) {
        SendCharMessage("@ hhas vvvvvv6");
        return 0;
    }
    Str255 pascal{};
    const size_t n = std::strlen(name);
    pascal[0] = uint8_t(n);
    std::memcpy(pascal + 1, name, n);
    delete[] name;
    const FMFontFamily found = FMGetFontFamilyFromName(pascal);
    // Font numbers can differ between machines, so the family name decides. The stored number is
    // kept only when the name is not known here.
    if (found != kInvalidFontFamily) font = int16_t(found);
    (void)nameLength;
    uint8_t thickness = 0, termination = 0;
    if (!(r.Get(&size) && r.Get(&thickness) && r.Get(&termination) && r.Get(&pat) && r.Get(&kind))) return 0;
    fontSize = size;
    lineThickness = thickness;
    lineTermination = termination;
    pattern = pat;
    // An invisible object is stored with 10000 taken off its kind: -9998 stands for an invisible
    // object of kind 2, and 2 for a visible one.
    invisible = kind < 0 ? 1 : 0;
    state = kind < 0 ? kind + 10000 : kind;
    // An unexpected kind is reported but not refused. Read then takes it as a record without
    // payload.
    if (state > 10 && state != 15 && state != 20 && state != 100) SendCharMessage("@ 66jp100ju");
    orientation = orient;
    // In these records the orientation field carries the line type. A stored 3 gives line type 3
    // and orientation 0, while a stored 30 leaves the line type as it was.
    if (version >= 1 && state != 0 && state != 10) {
        // Only a value the line-type table holds: a negative one would wrap into a type
        // that no table has and that would not read back.
        if (orient >= 0 && orient <= 24) lineType = uint8_t(orient);
        orientation = 0;
    }
    int8_t flags[5];
    int32_t f[4], o[2], e[2];
    for (int8_t& b : flags)
        if (!r.Get(&b)) return 0;
    for (int32_t& v : f)
        if (!r.Get(&v)) return 0;
    if (!(r.Get(&o[0]) && r.Get(&o[1]) && r.Get(&e[0]) && r.Get(&e[1]))) return 0;
    selected = uint8_t(flags[0]);
    hasLine = uint8_t(flags[1]);
    handleState = flags[2];
    equationTag = flags[3];
    memberFlag = uint8_t(flags[4]);
    // The file holds the sides as top, bottom, left, right and the points as v before h. Reading
    // them in another order would swap coordinates without any error.
    frame = {f[0], f[1], f[2], f[3]};
    origin = {o[0], o[1]};
    end = {e[0], e[1]};
    if (version >= 1 && !(r.Get(&fillOpacity) && r.Get(&lineOpacity))) return 0;
    if (version >= 2 && !(r.Get(&scalingRect.top) && r.Get(&scalingRect.bottom) && r.Get(&scalingRect.left) &&
                          r.Get(&scalingRect.right)))
        return 0;
    return 1;
}

// The three readers from here on differ only in the version they pass, which decides whether the
// opacities and the scaling rectangle are expected.
int BXOtherPlotObjects::ReadStaticVariablesOfObject(FileObject* file, long* position)
{
    return ReadOlderFixedPart(file, position, 0);
}

int BXOtherPlotObjects::ReadStaticVariablesOfObjectIncludingTransparency(FileObject* file, long* position)
{
    return ReadOlderFixedPart(file, position, 1);
}

int BXOtherPlotObjects::ReadStaticVariablesOfObjectIncludingTransparencyAndDFPRect(FileObject* file, long* position)
{
    return ReadOlderFixedPart(file, position, 2);
}

int BXOtherPlotObjects::ReadText(FileObject* file, long* position)
{
    RecordReader r{file, position};
    // A text that cannot be read leaves the object without one; the record still reads.
    char* t = r.Text();
    // The former text goes even when nothing was read, so that the object can't keep a text that
    // is not in its record.
    FreeText();
    if (t) {
        const size_t n = std::strlen(t);
        // The two extra zeroed bytes end the text, since the copy itself brings no terminator.
        text = static_cast<char*>(std::calloc(n + 2, 1));
        if (text) std::memcpy(text, t, n);
        delete[] t;
    }
    return 1;
}

int BXOtherPlotObjects::ReadTextBlock(FileObject*, long*)
{
    // Text frames of older records are not read back: the record fails.
    return 0;
}

int BXOtherPlotObjects::ReadTextBlock_New(FileObject* file, long* position)
{
    // Starts at the length, so a leading flag such as SaveTextBlock writes has to be read
    // beforehand.
    if (!file || !position) return 0;
    RecordReader r{file, position};
    int32_t length = 0;
    // The length must fit in what the file still holds before anything is allocated.
    if (!r.Get(&length) || length < 0 || length > r.Left()) return 0;
    auto* bytes = static_cast<char*>(std::calloc(size_t(length) + 2, 1));
    if (!bytes) return 0;
    int32_t sides[4] = {};
    double scale = 0;
    if (!r.Bytes(bytes, length) || !r.Get(&sides[0]) || !r.Get(&sides[1]) || !r.Get(&sides[2]) || !r.Get(&sides[3]) ||
        !r.Get(&scale)) {
        std::free(bytes);
        return 0;
    }
    // The former text is given up only now that the whole block has been read; any failure above
    // leaves the object unchanged. The length is kept beside the text because it comes from the
    // file and not from a search for a zero.
    FreeText();
    text = bytes;
    rtfLength = length;
    oneToOneRect = {sides[0], sides[1], sides[2], sides[3]};
    textScale = scale;
    return 1;
}

// The fixed part must come first because it sets the state, and the state selects the payload. A
// version below 0 reads as 0 and one above 2 as 2. On success the position stands behind the
// record; after a failure it may stand anywhere inside it.
int BXOtherPlotObjects::Read(FileObject* file, long* position, int version)
{
    if (!file || !position) return 0;
    const int fixed = version <= 0   ? ReadStaticVariablesOfObject(file, position)
                      : version == 1 ? ReadStaticVariablesOfObjectIncludingTransparency(file, position)
                                     : ReadStaticVariablesOfObjectIncludingTransparencyAndDFPRect(file, position);
    if (!fixed) return 0;
    RecordReader r{file, position};
    switch (state) {
    case kPageObjectTextLine: return ReadText(file, position);
    case 2:
    case 3: {
        int32_t flag = 0;
        if (!r.Get(&flag)) return 0;
        // A zero flag means the object was saved without picture data, which is a complete record.
        if (flag == 0) return 1;
        char* begin = r.Text();
        if (!begin) {
            SendCharMessage("@ hhas vvvaavvv6");
            return 0;
        }
        const bool isPict = std::strcmp(begin, "<Pict Begin>") == 0, isPDF = std::strcmp(begin, "<PDF Begin>") == 0;
        delete[] begin;
        if (!isPict && !isPDF) return 0;
        int32_t count = 0;
        // The count must fit in what the file still holds before anything is allocated.
        if (!r.Get(&count) || count < 0 || count > r.Left()) return 0;
        Handle h = NewHandle(Size(count));
        if (!h) return 0;
        if (!r.Bytes(*h, count)) {
            DisposeHandle(h);
            return 0;
        }
        char* endTag = r.Text();
        if (!endTag) SendCharMessage("@ hhas vvvaavvv6");
        // The bytes are taken over only when an end tag follows them, which shows that the count
        // matched the data. Either of the two end tags will do.
        const bool good = Tag(endTag, "<Pict End>", "<PDF End>");
        delete[] endTag;
        if (!good) {
            DisposeHandle(h);
            return 0;
        }
        // A PDF drops the picture and a picture drops the PDF, so after reading the object holds
        // the one kind of data that its record had.
        if (isPDF) {
            if (pdf) DisposeHandle(pdf);
            pdf = h;
            if (picture) KillPicture(picture), picture = nullptr;
            return 1;
        }
        if (pdf) DisposeHandle(pdf), pdf = nullptr;
        TakeThePictureBytes(h, size_t(count));
        return 1;
    }
    case 8:
    case 9: {
        int32_t flag = 0, count = 0;
        if (!r.Get(&flag)) return 0;
        if (flag == 0) return 1;
        // A point takes 9 bytes: one mark and two 32-bit coordinates. A count of 100 therefore
        // needs 900 bytes left. The product is formed in 64 bits, since a large count times 9
        // would overflow 32.
        if (!r.Get(&count) || count < 0 || int64_t(count) * 9 > r.Left()) return 0;
        FreePolygon();
        polygon = new (std::nothrow) SearchableBxNamedObjectList;
        if (!polygon) return 0;
        for (int32_t i = 0; i < count; ++i) {
            char mark = 0;
            int32_t v = 0, h = 0;
            if (!(r.Get(&mark) && r.Get(&v) && r.Get(&h))) return 0;
            if (mark != 'S' && mark != ' ') {
                const char text[2] = {mark, 0};
                SendCharMessage("@ mmm000156");
                SendCharMessage(text);
                return 0;
            }
            // The mark becomes the entry's name in the list, where SavePolygon looks for it when
            // the points are written again.
            const char name[2] = {mark, 0};
            auto* p = new (std::nothrow) PageObjectPoint{v, h};
            int ok = 0;
            if (!p) return 0;
            // Once inserted, the point belongs to the list; a refused one has to be deleted here.
            polygon->Insert(name, p, &ok);
            if (!ok) {
                delete p;
                return 0;
            }
        }
        return 1;
    }
    case kPageObjectTextFrame: return ReadTextBlock(file, position);
    case kPageObjectTable: {
        int32_t flag = 0;
        if (!r.Get(&flag)) return 0;
        if (flag == 0) return 1;
        int ok = 0;
        auto* t = new (std::nothrow) BXTableObjects(&ok);
        // The new table replaces the present one only after it has been read completely, so a
        // failure keeps the former table.
        if (!t || !ok || !t->ReadTable(file, position)) {
            delete t;
            return 0;
        }
        delete table;
        table = t;
        return 1;
    }
    case kPageObjectGroup: {
        int32_t flag = 0, count = 0;
        if (!r.Get(&flag)) return 0;
        if (flag == 0) return 1;
        // Each member is a 4-byte id, so 50 members need 200 bytes left.
        if (!r.Get(&count) || count < 0 || int64_t(count) * 4 > r.Left()) return 0;
        if (!members) members = new (std::nothrow) VoidPointerStack;
        if (!members) return 0;
        // Set before the first record goes in, so that a list abandoned half-way is known to hold
        // records and not objects.
        membersArePositions = 1;
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            if (!r.Get(&id)) return 0;
            // Only the id is known at this point, as the member may come later in the file.
            // ResolveYourMembersFromVPS puts object pointers in its place once the whole list has
            // been read.
            auto* record = new (std::nothrow) AnchoredMemberRecord{-1, nullptr, id};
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

BXOtherPlotObjects* GetActualItemFromPlotObjectsInList(VoidPointerStack* objects, long id)
{
    if (!objects) return nullptr;
    // Ids are compared as unsigned 32-bit values. A record keeps its id signed, so an id stored as
    // -2 still matches an object whose id is 4294967294. With duplicate ids the first object in
    // the list wins.
    for (int32_t i = 0; i < objects->Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(i)); o && o->GetUniqueObjectIDUsedForIOOnly() == uint32_t(id))
            return o;
    return nullptr;
}

int BXOtherPlotObjects::ResolveYourMembersFromVPS(VoidPointerStack* objects)
{
    // A group without members, or one resolved before, gives 0 as well, and
    // ResolveOTherObjectIDsIntoActualPointers treats that as a failure of the whole list. It is
    // thus to be called once per group.
    if (!members || members->Howmany() == 0 || !membersArePositions) return 0;
    // The pointers are collected in a separate list, so a missing member leaves the ids in place
    // and the group still unresolved. A group that names itself is refused right here; longer
    // loops are found later.
    auto* resolved = new (std::nothrow) VoidPointerStack;
    if (!resolved) return 0;
    for (int32_t i = 0; i < members->Howmany(); ++i) {
        auto* r = static_cast<AnchoredMemberRecord*>(members->GetItem(i));
        BXOtherPlotObjects* m = r ? GetActualItemFromPlotObjectsInList(objects, r->position) : nullptr;
        if (!m || m == this) {
            SendCharMessage("@ yy93hg");
            delete resolved;
            return 0;
        }
        if (!resolved->Push(m)) {
            delete resolved;
            return 0;
        }
    }
    // From here on nothing can fail: the id records are deleted, the pointer list takes their
    // place, and the flag is cleared so that entries are read as objects.
    void* item = nullptr;
    while (members->Pop(&item)) delete static_cast<AnchoredMemberRecord*>(item);
    delete members;
    members = resolved;
    membersArePositions = 0;
    return 1;
}

// Works in two passes, because loops can be followed only after every group has its pointers.
// Objects that are not groups are skipped, and the first failure ends the work with the groups
// before it already resolved.
int ResolveOTherObjectIDsIntoActualPointers(VoidPointerStack* objects)
{
    if (!objects) return 0;
    for (int32_t i = 0; i < objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(i));
        if (!o) {
            SendCharMessage("@ ttt6789");
            return 0;
        }
        if (o->GetState() != kPageObjectGroup) continue;
        if (!o->ResolveYourMembersFromVPS(objects)) {
            SendCharMessage("@ ppqhrt83k");
            return 0;
        }
    }
    // A group reached again through its own members would make drawing and deletion
    // recurse without end: such a file is refused.
    for (int32_t i = 0; i < objects->Howmany(); ++i) {
        // No null test is needed, as the first pass has already refused a list with a null entry.
        auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(i));
        if (o->GetState() == kPageObjectGroup && o->ReachesItselfThroughMembers()) {
            SendCharMessage("@ ppqhrt83k");
            return 0;
        }
    }
    return 1;
}

// Walks the nested groups with a stack of its own instead of recursion, so a looping file can't
// exhaust the call stack.
bool BXOtherPlotObjects::ReachesItselfThroughMembers() const
{
    std::vector<std::pair<const BXOtherPlotObjects*, int>> open{{this, 0}};
    while (!open.empty()) {
        auto [g, depth] = open.back();
        open.pop_back();
        // Lists still holding id records are passed over, because their entries are not objects
        // and can't be followed.
        if (!g->members || g->membersArePositions || g->state != kPageObjectGroup) continue;
        // Catches loops that do not lead back to the starting object. If A holds B and B holds
        // itself, a walk from A meets B at depths 1, 2, 3 and so on, and would never end; at depth
        // 65 it gives up. Genuine nesting that deep is refused too.
        if (depth > 64) return true;
        for (int32_t i = 0; i < g->members->Howmany(); ++i) {
            auto* m = static_cast<const BXOtherPlotObjects*>(g->members->GetItem(i));
            if (m == this) return true;
            if (m) open.push_back({m, depth + 1});
        }
    }
    return false;
}

// ---- writing (version 2)

long BXOtherPlotObjects::SaveStaticVariablesOfObject(FileObject* file, long position, long id)
{
    return SaveOlderFixedPart(file, position, id, 0);
}

// Writes the version 2 part, thus the scaling rectangle as well as the opacities.
long BXOtherPlotObjects::SaveStaticVariablesOfObjectIncludingTransparency(FileObject* file, long position, long id)
{
    return SaveOlderFixedPart(file, position, id, 2);
}

// Returns the number of bytes written, or -1. With a family name of N bytes that is 79 + N for
// version 0 and 127 + N for version 2, the 48 extra bytes being six doubles; "Helvetica" gives
// 136. The caller places the payload by this number.
long BXOtherPlotObjects::SaveOlderFixedPart(FileObject* file, long position, long id, int version)
{
    if (!file) return -1;
    RecordWriter w{file, position};
    w.Put<uint32_t>(uint32_t(id));
    for (const RGBColor* c : {&lineColor, &fillColor}) {
        w.Put<uint16_t>(c->red);
        w.Put<uint16_t>(c->green);
        w.Put<uint16_t>(c->blue);
    }
    // Version 0 keeps the orientation; later versions put the line type in its place for
    // every kind but text lines and text frames.
    w.Put<int32_t>(version == 0 || state == 0 || state == 10 ? orientation : int32_t(lineType));
    w.Put<int32_t>(fontStyle);
    w.Put<int16_t>(font);
    Str255 family{};
    // The family name is a Pascal string, with its length in the first byte, so the characters
    // begin at the second.
    if (FMGetFontFamilyName(font, family) == noErr && family[0] > 0) {
        w.Text(reinterpret_cast<const char*>(family + 1), family[0]);
    } else {
        SendCharMessage("fnt set er");
        w.Text(kOlderFallbackFamily, int32_t(std::strlen(kOlderFallbackFamily)));
    }
    w.Put<int32_t>(fontSize);
    w.Put<uint8_t>(lineThickness);
    w.Put<uint8_t>(lineTermination);
    w.Put<int16_t>(pattern);
    // The reader adds the 10000 back when it finds a negative kind, so kind 3 goes out as -9997
    // when invisible.
    w.Put<int32_t>(invisible ? state - 10000 : state);
    for (int8_t b : {int8_t(selected), int8_t(hasLine), handleState, equationTag, int8_t(memberFlag)}) w.Put<int8_t>(b);
    for (int32_t v : {frame.top, frame.bottom, frame.left, frame.right, origin.v, origin.h, end.v, end.h})
        w.Put<int32_t>(v);
    if (version >= 1) {
        w.Put<double>(fillOpacity);
        w.Put<double>(lineOpacity);
    }
    if (version >= 2)
        for (double v : {scalingRect.top, scalingRect.bottom, scalingRect.left, scalingRect.right}) w.Put<double>(v);
    return w.ok ? w.written : -1;
}

long BXOtherPlotObjects::SaveText(FileObject* file, long position)
{
    RecordWriter w{file, position};
    w.Text(text ? text : "", text ? int32_t(std::strlen(text)) : 0);
    return w.ok ? w.written : -1;
}

long BXOtherPlotObjects::SavePicture(FileObject* file, long position)
{
    RecordWriter w{file, position};
    std::vector<uint8_t> bytes;
    Handle data = nullptr;
    bool isPict = false;
    // A picture is written in preference to a PDF; one this system could not read goes
    // back as it came.
    if (picture && WritePICTFromPicture(picture, &bytes)) {
        isPict = true;
    } else if (unreadablePicture) {
        data = unreadablePicture;
        isPict = true;
    } else if (pdf) {
        data = pdf;
    }
    if (!isPict && !data) {
        w.Put<int32_t>(0);
        return w.ok ? w.written : -1;
    }
    w.Put<int32_t>(1);
    const char* begin = isPict ? "<Pict Begin>" : "<PDF Begin>";
    const char* endTag = isPict ? "<Pict End>" : "<PDF End>";
    w.Text(begin, int32_t(std::strlen(begin)));
    if (data) {
        // The handle is locked because its block might otherwise move while the write uses the
        // plain pointer to it.
        HLock(data);
        w.Put<int32_t>(int32_t(GetHandleSize(data)));
        w.Bytes(*data, long(GetHandleSize(data)));
        HUnlock(data);
    } else {
        w.Put<int32_t>(int32_t(bytes.size()));
        w.Bytes(bytes.data(), long(bytes.size()));
    }
    // The end tag must match what Read looks for after the counted bytes. Around n bytes of data a
    // PICT payload takes 38 + n bytes: the flag, the count and two length-prefixed tags of 12 and
    // 10 characters.
    w.Text(endTag, int32_t(std::strlen(endTag)));
    return w.ok ? w.written : -1;
}

long BXOtherPlotObjects::SavePolygon(FileObject* file, long position)
{
    RecordWriter w{file, position};
    if (!polygon) {
        w.Put<int32_t>(0);
        return w.ok ? w.written : -1;
    }
    w.Put<int32_t>(1);
    // The count is written before the points, so each entry has to produce its 9 bytes. That is
    // why a null point goes out as 0, 0 instead of being skipped; three points make a payload of
    // 35 bytes.
    w.Put<int32_t>(polygon->Howmany());
    for (int32_t i = 0; i < polygon->Howmany(); ++i) {
        auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i));
        const char* name = polygon->GetPointerToTextAbsolutePos(i);
        w.Put<char>(name && name[0] == 'S' ? 'S' : ' ');
        // Older readers keep points in 16 bits: the record gets them clamped to that range.
        w.Put<int32_t>(p ? std::clamp<int32_t>(p->v, -32768, 32767) : 0);
        w.Put<int32_t>(p ? std::clamp<int32_t>(p->h, -32768, 32767) : 0);
    }
    return w.ok ? w.written : -1;
}

long BXOtherPlotObjects::SaveTextBlock(FileObject* file, long position)
{
    RecordWriter w{file, position};
    if (!text || rtfLength <= 0) {
        w.Put<int32_t>(0);
        return w.ok ? w.written : -1;
    }
    // With text the payload opens with 2, followed by length, bytes, four sides and scale, which
    // makes 32 bytes more than the text itself.
    w.Put<int32_t>(2);
    w.Put<int32_t>(rtfLength);
    w.Bytes(text, rtfLength);
    for (int32_t v : {oneToOneRect.top, oneToOneRect.bottom, oneToOneRect.left, oneToOneRect.right}) w.Put<int32_t>(v);
    w.Put<double>(textScale);
    return w.ok ? w.written : -1;
}

long BXOtherPlotObjects::SaveTable(FileObject* file, long position)
{
    RecordWriter w{file, position};
    if (!table) {
        w.Put<int32_t>(0);
        return w.ok ? w.written : -1;
    }
    w.Put<int32_t>(1);
    // The table writes to the file directly and not through w, so a failed flag has to be caught
    // first. Its bytes are then added to those that w counted.
    if (!w.ok) return -1;
    const long n = table->SaveReturnBytesWritten(file, w.position);
    return n < 0 ? -1 : w.written + n;
}

long BXOtherPlotObjects::SaveObjectList(FileObject* file, long position, VoidPointerStack* pageObjects)
{
    RecordWriter w{file, position};
    // An anchor's list holds chart records and not page objects, so it is written like an empty
    // one.
    if (!members || IsAnchor()) {
        w.Put<int32_t>(0);
        return w.ok ? w.written : -1;
    }
    w.Put<int32_t>(1);
    w.Put<int32_t>(members->Howmany());
    for (int32_t i = 0; i < members->Howmany(); ++i) {
        // Members read and not resolved yet go back as the ids they were.
        const auto* stored = membersArePositions ? static_cast<AnchoredMemberRecord*>(members->GetItem(i)) : nullptr;
        // A member is stored as its position in pageObjects. The ids given to
        // SaveReturnBytesWritten must therefore be positions in that same list, or the members
        // can't be matched when the file is read.
        const int32_t at = membersArePositions ? (stored ? stored->position : -1)
                                               : pageObjects ? pageObjects->GetPosOfItem(members->GetItem(i)) : -1;
        // A member without a valid position fails the whole record, since a group saved with it
        // could not be resolved later. Bytes already written stay in the file, and the caller gets
        // -1.
        if (at < 0) return -1;
        w.Put<int32_t>(at);
    }
    return w.ok ? w.written : -1;
}

// Writes the fixed part and, right behind it, the payload for the state. The result is their joint
// length, so the next item can go at position plus result. The tag text naming the version is not
// written here.
long BXOtherPlotObjects::SaveReturnBytesWritten(FileObject* file, long position, long id,
                                                VoidPointerStack* pageObjects)
{
    if (!file) return -1;
    const long fixed = SaveStaticVariablesOfObjectIncludingTransparency(file, position, id);
    if (fixed < 0) return -1;
    const long at = position + fixed;
    long payload = 0;
    switch (state) {
    case kPageObjectTextLine: payload = SaveText(file, at); break;
    case 2:
    case 3: payload = SavePicture(file, at); break;
    case 8:
    case 9: payload = SavePolygon(file, at); break;
    case kPageObjectTextFrame: payload = SaveTextBlock(file, at); break;
    case kPageObjectTable: payload = SaveTable(file, at); break;
    case kPageObjectGroup: payload = SaveObjectList(file, at, pageObjects); break;
    // The remaining kinds consist of the fixed part alone, just as Read expects no payload for
    // them.
    default: break;
    }
    return payload < 0 ? -1 : fixed + payload;
}
