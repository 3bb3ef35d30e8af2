// Font descriptions and their three saved forms.
#include "graphics/text/FontDescription.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "platform/draw/Fonts.h"
#include "platform/files/Files.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Keeps a font's family name, number, style, size, colour and shown flag, and writes and reads
// them through three overloaded pairs of Save and Read. The block pair goes through the
// container's typed blocks; the other two build their bytes in UntaggedFields and read them back
// through ReadUntaggedFields, which sees just an UntaggedSource and so doesn't care where the
// bytes lie. What it read passes to AdoptReadFields, the one place where a name from those forms
// changes owner. Throughout, familyName is either null or a non-empty new[] string that the object
// owns, and the setters keep it so by turning empty names away before SetName.
const char kDefaultFamily[] = "Helvetica";
const char kBlockName[] = "BxFontDescription";

// The copy ends in two zero bytes, so "Hi" takes 4 bytes. The name must not be null; the result is
// null when memory runs out, and is otherwise released with delete[].
char* CopyName(const char* name) {
    size_t n = std::strlen(name);
    char* copy = new (std::nothrow) char[n + 2];
    if (!copy) return nullptr;
    std::memcpy(copy, name, n + 1);
    copy[n + 1] = 0;
    return copy;
}

// The system's family number for a name; -1 when it does not know the family.
int16_t SystemFamilyNumber(const char* name) {
    if (!name || !*name) return -1;
    Str255 pascal;
    size_t n = std::strlen(name);
    // A Pascal string holds its length in one byte, so a longer name is looked up by its first 255
    // bytes.
    if (n > 255) n = 255;
    pascal[0] = (unsigned char)n;
    std::memcpy(pascal + 1, name, n);
    FMFontFamily family = FMGetFontFamilyFromName(pascal);
    return family == kInvalidFontFamily ? (int16_t)-1 : (int16_t)family;
}

// The fields from the name to the shown flag, in the machine's byte order.
std::string UntaggedFields(const char* name, int16_t number, int32_t style, int32_t size, const RGBColor& colour, uint8_t shown) {
    // Each field is appended by itself, so no struct padding gets into the data. The fixed fields
    // take 21 bytes: "Helvetica" gives 4 + 9 + 17 = 30, and a null name gives a length of 0
    // followed directly by the number. The order and widths must match ReadUntaggedFields.
    std::string out;
    int32_t length = name ? (int32_t)std::strlen(name) : 0;
    out.append(reinterpret_cast<const char*>(&length), 4);
    if (length) out.append(name, (size_t)length);
    out.append(reinterpret_cast<const char*>(&number), 2);
    out.append(reinterpret_cast<const char*>(&style), 4);
    out.append(reinterpret_cast<const char*>(&size), 4);
    out.append(reinterpret_cast<const char*>(&colour.red), 2);
    out.append(reinterpret_cast<const char*>(&colour.green), 2);
    out.append(reinterpret_cast<const char*>(&colour.blue), 2);
    out.append(reinterpret_cast<const char*>(&shown), 1);
    return out;
}

// A source of the untagged bytes: the two readers share the field logic below.
struct UntaggedSource {
    virtual ~UntaggedSource() = default;
    virtual int Read(void* dest, long n) = 0;
    virtual int Skip(long n) = 0;        // 0 when the bytes do not lie within the data
};

// Reads at a position that the caller owns and that moves on only after a successful read or skip,
// so the caller finds it just past the last field taken.
struct FileObjectSource : UntaggedSource {
    FileObject* file;
    long* position;
    FileObjectSource(FileObject* f, long* p) : file(f), position(p) {}
    int Read(void* dest, long n) override {
        if (!file->FillBufferFromFile(*position, n, dest)) return 0;
        *position += n;
        return 1;
    }
    int Skip(long n) override {
        long total = file->NumberOfBytesInFile();
        // Comparing n with the bytes left, rather than adding it to the position, keeps a huge
        // length from overflowing the sum. A skip that ends exactly at the end of the data is
        // allowed.
        if (n < 0 || total < 0 || *position > total || n > total - *position) return 0;
        *position += n;
        return 1;
    }
};

// Here the file's own mark is the position, so nothing is counted on this side.
struct RefNumSource : UntaggedSource {
    short refNum;
    explicit RefNumSource(short r) : refNum(r) {}
    int Read(void* dest, long n) override {
        long count = n;
        // FSRead sets count to the bytes it really delivered, so a short read counts as a failure.
        return FSRead(refNum, &count, dest) == noErr && count == n;
    }
    int Skip(long n) override {
        long mark = 0, eof = 0;
        if (n < 0 || GetFPos(refNum, &mark) != noErr || GetEOF(refNum, &eof) != noErr) return 0;
        if (mark > eof || n > eof - mark) return 0;
        return SetFPos(refNum, fsFromStart, mark + n) == noErr;
    }
};

struct ReadFields {
    // Nothing here frees the name by itself: ReadUntaggedFields releases it when it fails, and
    // after a success it must go to AdoptReadFields.
    char* name = nullptr;   // new[]; null when there was no readable name
    int16_t number = 0;
    int32_t style = 0, size = 0;
    RGBColor colour = {0, 0, 0};
    uint8_t shown = 1;
};

// The name (lengths 1 to 255 taken; 0, or above 255, logged and left to the default, the
// bytes of a long name skipped so that the fields after it are read in step), then the
// number, style, size, colour and shown flag. 0 on a read error or a name running past
// the data.
int ReadUntaggedFields(UntaggedSource& source, ReadFields* out) {
    int32_t length = 0;
    if (!source.Read(&length, 4)) {
        SendCharMessage("@ BXFd sfnaemzs45");
        return 0;
    }
    if (length >= 1 && length <= 255) {
        out->name = new (std::nothrow) char[(size_t)length + 2];
        if (!out->name || !source.Read(out->name, length)) {
            SendCharMessage("@ BXFd sfnaemzs45");
            delete[] out->name;
            out->name = nullptr;
            return 0;
        }
        // The file holds the name without a terminator; the two zeros match what CopyName makes.
        out->name[length] = 0;
        out->name[length + 1] = 0;
    } else {
        SendCharMessage("@ BXFd sfnaemzs45");
        // With a length of 300, 300 bytes are passed over, the name stays null and the number is
        // read next. A negative length gives no way to find the next field, so reading stops.
        if (length > 255 && !source.Skip(length)) return 0;
        if (length < 0) return 0;
    }
    // From here on a name may already be held, so each failure has to release it; callers return
    // at once and never look at the fields.
    auto fail = [&]() {
        delete[] out->name;
        out->name = nullptr;
        return 0;
    };
    if (!source.Read(&out->number, 2)) return fail();
    if (!source.Read(&out->style, 4) || !source.Read(&out->size, 4)) return fail();
    if (!source.Read(&out->colour.red, 2) || !source.Read(&out->colour.green, 2) || !source.Read(&out->colour.blue, 2)) return fail();
    if (!source.Read(&out->shown, 1)) return fail();
    return 1;
}

}  // namespace

BxFontDescription::BxFontDescription() { familyName = CopyName(kDefaultFamily); }

BxFontDescription::BxFontDescription(const char* name, BXFontStyle s, int points, const RGBColor* c) {
    // A null or empty name leaves the description without a name, unlike the default constructor,
    // which starts with the default family.
    if (name && *name) familyName = CopyName(name);
    style = s;
    size = points;
    if (c) colour = *c;
}

BxFontDescription::~BxFontDescription() { delete[] familyName; }

void BxFontDescription::SetName(const char* name) {
    // The copy is made before the old name is deleted, so the argument may be the current name
    // itself.
    char* copy = name ? CopyName(name) : nullptr;
    if (name && !copy) {
        SendCharMessage("@ BXFd mem");
        return;  // the old name stays rather than none
    }
    delete[] familyName;
    familyName = copy;
}

// Null removes the name, an empty string changes nothing, and anything else replaces the name.
void BxFontDescription::ChangeFontDescription(const char* name) {
    if (!name) {
        delete[] familyName;
        familyName = nullptr;
        return;
    }
    if (!*name) return;
    SetName(name);
}

void BxFontDescription::ChangeFontDescription(const char* name, BXFontStyle s, int points, const RGBColor* c) {
    ChangeFontDescription(name);
    // The number is reset even when an empty name left the old name in place. A null colour
    // likewise keeps the old colour.
    familyNumber = 0;
    style = s;
    size = points;
    if (c) colour = *c;
}

void BxFontDescription::ChangeFontDescription(BXFontStyle s) { style = s; }
void BxFontDescription::ChangeFontDescription(int points) { size = points; }
void BxFontDescription::ChangeFontDescription(const RGBColor* c) {
    if (c) colour = *c;
}

int BxFontDescription::CloneFromThis(const BxFontDescription* source) {
    if (!source) return 0;
    if (source == this) {
        // A clone never takes over the source's number, as the call below sets it to 0; cloning
        // from itself gives the same result.
        familyNumber = 0;
        return 1;
    }
    ChangeFontDescription(source->familyName, (BXFontStyle)source->style, source->size, &source->colour);
    shown = source->shown;
    return 1;
}

// ---------------------------------------------------------------------------------------
// Tagged block form

int BxFontDescription::Save(BxFile_Handler* file) {
    if (!file) return 0;
    if (!file->writeStartOfBlock(kBlockName)) return 0;
    // Saving a nameless description gives the object itself the default name; if that copy can't
    // be made, the constant is still written in its place.
    if (!familyName) SetName(kDefaultFamily);
    if (!file->writeCstringblock(familyName ? familyName : kDefaultFamily)) return 0;
    if (!file->writeblock(nullptr, &familyNumber, kBlock_i_16, 1)) return 0;
    if (!file->writeblock(nullptr, &size, kBlock_i_32, 1)) return 0;
    uint16_t rgb[3] = {colour.red, colour.green, colour.blue};
    if (!file->writeblock(nullptr, rgb, kBlock_rgb_48, 1)) return 0;
    // The shown flag goes first, then the low byte of the style: a style of 300 would be stored as
    // 44. The untagged forms keep all 32 bits.
    uint8_t flags[2] = {shown, (uint8_t)(style & 0xFF)};
    if (!file->writeblock(nullptr, flags, kBlock_i_8, 2)) return 0;
    return file->writeEndOfBlock(kBlockName);
}

int BxFontDescription::Read(BxFile_Handler* file) {
    if (!file) return 0;
    if (!file->ReadEncapsulatorStartRequireMatch(kBlockName)) return 0;
    // Everything is read aside first: a failed read leaves the description as it was.
    char* name = nullptr;
    if (!file->readCstringblock(&name)) return 0;
    int16_t number = 0;
    int32_t points = 0;
    uint16_t rgb[3] = {0, 0, 0};
    uint8_t flags[2] = {0, 0};
    if (!file->readblockrequirematch(nullptr, &number, kBlock_i_16, 1) || !file->readblockrequirematch(nullptr, &points, kBlock_i_32, 1) ||
        !file->readblockrequirematch(nullptr, rgb, kBlock_rgb_48, 1) || !file->readblockrequirematch(nullptr, flags, kBlock_i_8, 2)) {
        // The name from the block reader is released with free, not delete[], so it can't be
        // adopted directly; SetName makes a copy of its own.
        std::free(name);
        return 0;
    }
    // An empty stored name leaves the current one in place, and the number below is taken as
    // saved, without asking the system.
    if (name && *name) SetName(name);
    std::free(name);
    familyNumber = number;
    size = points;
    colour = RGBColor{rgb[0], rgb[1], rgb[2]};
    shown = flags[0];
    style = flags[1];
    return 1;
}

// ---------------------------------------------------------------------------------------
// Untagged forms

void BxFontDescription::AdoptReadFields(char* name, int16_t savedNumber, int32_t savedStyle, int32_t savedSize, const RGBColor& savedColour,
                                        uint8_t savedShown) {
    // A missing or unreadable name becomes the default family, and so does one stored with a
    // terminator first: an empty name would be written back with length 0 and read as the
    // default next time. A saved number is only kept when the system does not know the
    // family by name.
    if (name && name[0]) {
        // The buffer is taken over without copying, so it must come from new[] and the caller must
        // not use it afterwards.
        delete[] familyName;
        familyName = name;
    } else {
        delete[] name;
        SetName(kDefaultFamily);
    }
    familyNumber = savedNumber;
    int16_t known = SystemFamilyNumber(familyName);
    // 0 is a valid family number, hence the test against -1 rather than for non-zero. With 21
    // saved, a system answer of 5 gives 5, and an answer of -1 leaves 21.
    if (known >= 0) familyNumber = known;
    style = savedStyle;
    size = savedSize;
    colour = savedColour;
    shown = savedShown;
}

int BxFontDescription::Save(FileObject* file, long* position) {
    if (!file || !position) return 0;
    std::string bytes = UntaggedFields(familyName, familyNumber, style, size, colour, shown);
    // The position moves only once the whole buffer is written, so after a failure it still points
    // at the start of the fields.
    if (!file->WriteBufferToFile(*position, bytes.data(), (long)bytes.size())) return 0;
    *position += (long)bytes.size();
    return 1;
}

int BxFontDescription::Read(FileObject* file, long* position) {
    if (!file || !position) return 0;
    char* tag = ReadAndCreateTextString(file, position);
    bool begins = tag && std::strcmp(tag, "<BxFontDesc Begin>") == 0;
    delete[] tag;
    if (!begins) {
        SendCharMessage("@ BXFdemzs45");
        return 0;
    }
    FileObjectSource source(file, position);
    ReadFields fields;
    // Up to here a failure leaves the description untouched, though the position may have moved.
    if (!ReadUntaggedFields(source, &fields)) return 0;
    AdoptReadFields(fields.name, fields.number, fields.style, fields.size, fields.colour, fields.shown);
    // The fields are already adopted when the end tag is checked, so a 0 returned below comes with
    // the new values in place.
    tag = ReadAndCreateTextString(file, position);
    bool ends = tag && std::strcmp(tag, "<BxFontDesc End>") == 0;
    delete[] tag;
    if (!ends) {
        SendCharMessage("@ BXFd2emzs45");
        return 0;
    }
    return 1;
}

int BxFontDescription::Save(short refNum) {
    std::string bytes = UntaggedFields(familyName, familyNumber, style, size, colour, shown);
    long count = (long)bytes.size();
    // FSWrite puts the number of bytes written into count, so both the error code and the count
    // are checked.
    return FSWrite(refNum, &count, bytes.data()) == noErr && count == (long)bytes.size();
}

int BxFontDescription::Read(short refNum) {
    RefNumSource source(refNum);
    ReadFields fields;
    // There are no tags in this form: reading starts at the file's current mark, which must stand
    // on the name's length.
    if (!ReadUntaggedFields(source, &fields)) return 0;
    AdoptReadFields(fields.name, fields.number, fields.style, fields.size, fields.colour, fields.shown);
    return 1;
}
