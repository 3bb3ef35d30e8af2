// The variable description, its type and unit tables, its name history and its two
// flattened forms.
#include "model/worksheet/VariableDescription.h"

#include "app/application/ApplicationSharedValues.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "model/worksheet/BigEndianBuffer.h"
#include "projections/records/TransformationObject.h"

#include <cstring>
#include <new>
#include <utility>

namespace {

// One row ties a stored code to its menu position and text. The two numberings differ: Trend is
// code 6 but position 8. Positions without a row, such as 2 or 7, belong to no type.
struct TypeRow { int code; int position; const char* text; };
const TypeRow kTypeRows[] = {
    {kBXNumber, kMenuNumber, "Number"},       {kBXLongitude, kMenuLongitude, "Longitude"},
    {kBXLatitude, kMenuLatitude, "Latitude"}, {kBXEasting, kMenuEasting, "Easting"},
    {kBXNorthing, kMenuNorthing, "Northing"}, {kBXTrend, kMenuTrend, "Trend"},
    {kBXDipPlunge, kMenuDipPlunge, "Dip/Plunge"}, {kBXAzimuth, kMenuAzimuth, "Azimuth"},
    {kBXDate, kMenuDate, "Date"},             {kBXTime, kMenuTime, "Time"},
    {kBXText, kMenuText, "Text"},             {kBXFormula, kMenuFormula, "Formula"},
};

// Positions have gaps (type 1 goes from position 7 to 9), so a code can't be computed from a
// position. Each code from 1 to 83 stands in exactly one row; GetUnitAsPositionInMenuList relies
// on that when it searches by code without a unit type.
struct UnitRow { int unitType; int position; int code; };
const UnitRow kUnitRows[] = {
    {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 5, 5}, {1, 6, 6}, {1, 7, 7}, {1, 9, 8}, {1, 10, 9},
    {1, 11, 10}, {1, 12, 11}, {1, 13, 12},
    {2, 1, 36}, {2, 2, 37}, {2, 3, 38}, {2, 5, 39}, {2, 6, 40}, {2, 7, 41}, {2, 8, 42},
    {3, 1, 43}, {3, 2, 44}, {3, 3, 45}, {3, 5, 46}, {3, 6, 47}, {3, 7, 48}, {3, 8, 49}, {3, 9, 50},
    {4, 1, 13}, {4, 2, 14}, {4, 3, 15}, {4, 4, 16}, {4, 6, 17}, {4, 7, 18}, {4, 8, 19},
    {5, 1, 51},
    {6, 1, 56}, {6, 2, 57}, {6, 4, 58}, {6, 5, 59},
    {7, 1, 60}, {7, 2, 61},
    {8, 1, 27}, {8, 2, 28}, {8, 3, 29}, {8, 5, 30}, {8, 6, 31}, {8, 7, 32}, {8, 8, 33}, {8, 9, 34}, {8, 11, 35},
    {9, 1, 20}, {9, 2, 21}, {9, 4, 22}, {9, 5, 23},
    {10, 1, 62}, {10, 2, 63}, {10, 4, 64}, {10, 5, 65}, {10, 7, 66}, {10, 8, 67},
    {11, 1, 24}, {11, 2, 25}, {11, 3, 26},
    {12, 1, 52}, {12, 2, 53}, {12, 3, 54}, {12, 4, 55},
    {13, 1, 68}, {13, 2, 69}, {13, 4, 70},
    {14, 1, 71}, {14, 2, 72}, {14, 3, 73}, {14, 4, 74}, {14, 6, 75}, {14, 7, 76}, {14, 8, 77}, {14, 9, 78},
    {14, 10, 79}, {14, 11, 80}, {14, 12, 81}, {14, 13, 82}, {14, 14, 83},
};

// A new text of length + 2 bytes holding the first length bytes of src; null when
// memory runs out.
char* CopyText(const char* src, size_t length)
{
    char* out = new (std::nothrow) char[length + 2];
    if (!out) return nullptr;
    // A null src is allowed when length is 0; memcpy must not be given a null pointer even for
    // zero bytes.
    if (length) std::memcpy(out, src, length);
    out[length] = 0;
    out[length + 1] = 0;
    return out;
}
char* CopyText(const char* src) { return CopyText(src, std::strlen(src)); }

// Nulling the pointer makes a second call harmless and marks a name slot as empty, which the name
// functions test for.
void FreeText(char** text)
{
    delete[] *text;
    *text = nullptr;
}

size_t TextLength(const char* text) { return text ? std::strlen(text) : 0; }

// An absent text and an empty one both become a length of 0, so the difference is lost in the
// flattened form. The cast to 32 bits holds because the flatten method refuses totals above
// 0x7FFFFFFF before it writes.
int WriteText(BigEndianWriter* w, const char* text)
{
    size_t n = TextLength(text);
    return w->I32(static_cast<int32_t>(n)) && w->Bytes(text, n);
}

// A length-prefixed text: 1 with the text (null when absent), 0 when the length runs
// past the buffer or memory runs out (*memory set then).
int ReadText(BigEndianReader* r, char** out, int* memory)
{
    int32_t n = 0;
    if (!r->I32(&n)) return 0;
    if (n <= 0) return 1;
    const uint8_t* bytes = r->Span(static_cast<size_t>(n));
    if (!bytes) return 0;
    // The stored bytes have no terminator, so the copy is made by length. It exists before the old
    // text is freed, so a failed allocation leaves *out untouched.
    char* text = CopyText(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
    if (!text) {
        *memory = 1;
        return 0;
    }
    delete[] *out;
    *out = text;
    return 1;
}

int ReadColor(BigEndianReader* r, RGBColor* c)
{
    return r->U16(&c->red) && r->U16(&c->green) && r->U16(&c->blue);
}
int WriteColor(BigEndianWriter* w, const RGBColor& c)
{
    return w->U16(c.red) && w->U16(c.green) && w->U16(c.blue);
}

// Compact and wide heads of the older form, into a plain record for the plausibility test.
struct Head {
    uint32_t mainType, subType, unitType, unit;
    double multiplier;
    uint32_t numericFormat, decimals, rangeControl;
    double low, high;
};
// Tells which layout a head was read with. A wide head read as compact takes its decimals from the
// last three bytes of the unit and the first of the multiplier: unit 0 and multiplier 1.0 give
// 0x0000003F, which is 63 and above 12. The type limit of 15 leaves room for the flattened-only
// codes 13 to 15.
int Plausible(const Head& h)
{
    return h.decimals <= 12 && h.rangeControl <= 2 && h.mainType <= 15 && h.unitType <= 15;
}
// Takes 34 bytes: four single bytes, the multiplier (8), format (1), decimals (4), range control
// (1) and the two limits (16). ReadVersion2 and ReadOlder pass that number to ReadTail as its
// offset, so a change here must be made there too.
int ReadCompactHead(BigEndianReader* r, Head* h)
{
    uint8_t main = 0, sub = 0, ut = 0, u = 0, nf = 0, rc = 0;
    int ok = r->U8(&main) && r->U8(&sub) && r->U8(&ut) && r->U8(&u) && r->F64(&h->multiplier) && r->U8(&nf) &&
             r->U32(&h->decimals) && r->U8(&rc) && r->F64(&h->low) && r->F64(&h->high);
    h->mainType = main;
    h->subType = sub;
    h->unitType = ut;
    h->unit = u;
    h->numericFormat = nf;
    h->rangeControl = rc;
    return ok;
}
// The same fields with each small one widened to 32 bits: seven of 4 bytes and three doubles of 8
// make 52, the offset ReadOlder uses after a wide head.
int ReadWideHead(BigEndianReader* r, Head* h)
{
    return r->U32(&h->mainType) && r->U32(&h->subType) && r->U32(&h->unitType) && r->U32(&h->unit) &&
           r->F64(&h->multiplier) && r->U32(&h->numericFormat) && r->U32(&h->decimals) &&
           r->U32(&h->rangeControl) && r->F64(&h->low) && r->F64(&h->high);
}

} // namespace

// ---- tables --------------------------------------------------------------------------------

int GetVariableMainTypeAsPositionInMenuList(BXMainVariableType type)
{
    for (const TypeRow& r : kTypeRows)
        if (r.code == type) return r.position;
    return 0;
}

BXMainVariableType GetVariableMainTypeFromPositionInMenuList(int position)
{
    for (const TypeRow& r : kTypeRows)
        if (r.position == position) return r.code;
    return kBXNumber;
}

// Takes menu positions, not stored codes; the two overlap, as 9 is Dip/Plunge in the menu but Date
// as a code. Dip/Plunge, Date, Time and Text match only themselves, while the others mix freely: 1
// with 3 gives 0, 1 with 15 gives 1.
int IncompatibleVariableTypes(int a, int b)
{
    if (a == b) return 0;
    auto loner = [](int t) { return t == kMenuDipPlunge || t == kMenuDate || t == kMenuTime || t == kMenuText; };
    return loner(a) || loner(b) ? 1 : 0;
}

// Positions 1 to 15 are the unit types 0 to 14, and 17 is type 15. Position 16 lies in between
// without a type and gives 0, the same result as position 1.
BXNumericUnitType GetVariableUnitTypeFromPositionInMenuList(int position)
{
    if (position >= 1 && position <= 15) return position - 1;
    if (position == 17) return 15;
    return 0;
}

int GetUnitTypeAsPositionInMenuList(BXNumericUnitType unitType)
{
    if (unitType >= 0 && unitType <= 14) return unitType + 1;
    if (unitType == 15) return 17;
    return 0;
}

BXNumericUnit GetVariableUnitFromPositionInMenuList(BXNumericUnitType unitType, int position)
{
    // Type 5 has a single unit, so each position from 1 up means code 51; the way back through the
    // table gives position 1.
    if (unitType == 5) return position >= 1 ? 51 : 0;
    for (const UnitRow& r : kUnitRows)
        if (r.unitType == unitType && r.position == position) return r.code;
    return 0;
}

int GetUnitAsPositionInMenuList(BXNumericUnit unit)
{
    if (unit <= 0 || unit > 83) return 0;
    for (const UnitRow& r : kUnitRows)
        if (r.code == unit) return r.position;
    return 0;
}

// ---- construction ------------------------------------------------------------------------------

const VariableDescription::Rare VariableDescription::kRareAtStart;

// The block owns its texts and its projection, so a projection handed to
// SetVariableTransformationObject must come from new and must not be deleted by the caller as
// well.
VariableDescription::Rare::~Rare()
{
    delete projection;
    FreeText(&symbolicUnit);
    FreeText(&formula);
    FreeText(&customDateFormat);
    for (char*& n : names) FreeText(&n);
    FreeText(&originalName);
}

// Compares each field with the shared starting block. An owned pointer counts as a change by being
// non-null, even if its text is empty. Doubles are compared byte by byte, so -0.0 differs from
// 0.0. A field added to Rare needs a test here, or DropRareAsItStarts could discard its value.
bool VariableDescription::Rare::AsItStarts() const
{
    const Rare& s = kRareAtStart;
    if (projection || symbolicUnit || formula || customDateFormat || originalName) return false;
    for (const char* n : names)
        if (n) return false;
    return unitType == s.unitType && unit == s.unit && Same(unitMultiplier, s.unitMultiplier) &&
           rangeControl == s.rangeControl && Same(rangeLow, s.rangeLow) && Same(rangeHigh, s.rangeHigh) &&
           lineOrFillDefined == s.lineOrFillDefined && lineThickness == s.lineThickness && lineType == s.lineType &&
           useFill == s.useFill && fillPattern == s.fillPattern && usePattern == s.usePattern &&
           symbolNumber == s.symbolNumber && symbolSize == s.symbolSize && Same(lineColor, s.lineColor) &&
           Same(fillColor, s.fillColor) && Same(symbolColor, s.symbolColor) && Same(translationX, s.translationX) &&
           Same(translationY, s.translationY);
}

// Creates the block on first write. Reading goes through Seen() instead, which falls back on the
// shared constant block and allocates nothing.
VariableDescription::Rare& VariableDescription::Made()
{
    if (!rare) rare = new Rare;
    return *rare;
}

// Deleting the block invalidates references from Made() and the colour pointers handed out, so the
// constructors call this only after reading has ended.
void VariableDescription::DropRareAsItStarts()
{
    if (rare && rare->AsItStarts()) {
        delete rare;
        rare = nullptr;
    }
}

// The initial values of the fields stay where the application globals don't exist yet. Colours go
// through Set, so a black equal to the starting 0, 0, 0 creates no block.
void VariableDescription::SetDefaults()
{
    if (TheGlobalApplicationFlags) {
        numericFormat = TheGlobalApplicationFlags->numberFormatCode == 1 ? 0 : 1;
        decimalPlaces = static_cast<uint32_t>(TheGlobalApplicationFlags->numberOfDecimals);
    }
    if (TheGlobalApplicationClass) {
        SetLineColor(TheApplicationSharedValues()->GetBlackColor());
        SetFillColor(TheApplicationSharedValues()->GetBlackColor());
        SetSymbolColor(TheApplicationSharedValues()->GetBlackColor());
    }
}

VariableDescription::VariableDescription(int* ok)
{
    SetDefaults();
    if (ok) *ok = 1;
}

// No length is known here, so half the range of size_t takes its place. The end of the buffer is
// then not noticed, and the caller must pass a complete record.
VariableDescription::VariableDescription(char* buffer, int version, int* ok)
    : VariableDescription(buffer, static_cast<size_t>(-1) / 2, version, ok)
{
}

VariableDescription::VariableDescription(const char* buffer, size_t length, int, int* ok)
{
    SetDefaults();
    const RGBColor lightGray = {0xEFFF, 0xEFFF, 0xEFFF};
    // The gray is only a starting value: a complete version 2.0 record brings its own fill colour
    // and replaces it.
    SetFillColor(TheGlobalApplicationClass ? TheApplicationSharedValues()->GetLightGrayColor() : &lightGray);
    int good = 0;
    ReadVersion2(buffer, length, &good);
    // Reading always makes the block, even for a plain column, so it is dropped again here once
    // its final contents are known. On ok 0 the settings read before the failure remain in the
    // object.
    DropRareAsItStarts();
    if (ok) *ok = good;
}

VariableDescription::VariableDescription(char* buffer, int* ok)
    : VariableDescription(static_cast<const char*>(buffer), static_cast<size_t>(-1) / 2, ok)
{
}

VariableDescription::VariableDescription(const char* buffer, size_t length, int* ok)
{
    SetDefaults();
    const RGBColor lightGray = {0xEFFF, 0xEFFF, 0xEFFF};
    // The older form carries no colours, so this gray is still the fill colour after a successful
    // read.
    SetFillColor(TheGlobalApplicationClass ? TheApplicationSharedValues()->GetLightGrayColor() : &lightGray);
    int good = 0;
    ReadOlder(buffer, length, &good);
    DropRareAsItStarts();
    if (ok) *ok = good;
}

VariableDescription::~VariableDescription() { delete rare; }

// Exchanges plain values and the block pointer, with no allocation or copied text, so it can't
// fail. Texts and the projection change owner with the block, and pointers obtained from one
// description then belong to the other. A new member must be added here.
void VariableDescription::Swap(VariableDescription& other) noexcept
{
    std::swap(mainType, other.mainType);
    std::swap(subType, other.subType);
    std::swap(numericFormat, other.numericFormat);
    std::swap(decimalPlaces, other.decimalPlaces);
    std::swap(dip90Counter, other.dip90Counter);
    std::swap(azimuthOfDip, other.azimuthOfDip);
    std::swap(extendedDateFormat, other.extendedDateFormat);
    std::swap(dateFormatSelector, other.dateFormatSelector);
    std::swap(selectionFlags, other.selectionFlags);
    std::swap(displayFlags, other.displayFlags);
    std::swap(rare, other.rare);
}

void VariableDescription::KillTheTransformationObject()
{
    if (!rare) return;
    delete rare->projection;
    rare->projection = nullptr;
}

// ---- flattened forms ---------------------------------------------------------------------------

char* VariableDescription::FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(long* size)
{
    // Set first so that each failing return below reports size 0 together with null.
    if (size) *size = 0;
    const Rare& r = Seen();
    char* projectionBytes = nullptr;
    long projectionSize = 0;
    if (r.projection) {
        projectionBytes = r.projection->FlattenTransformationObjectAndPutInNewBuffer(&projectionSize);
        if (!projectionBytes) return nullptr;
    }
    // Two flags and the extended date have no field of their own in the form; they are folded into
    // the type byte as codes 13, 14 and 15. A flag is written only if it belongs to the current
    // main type, so one left over from an earlier type is not saved.
    int code = mainType;
    if (mainType == kBXAzimuth && azimuthOfDip) code = kBXAzimuthOfDipCode;
    else if (mainType == kBXDipPlunge && dip90Counter) code = kBXDip90CounterCode;
    else if (mainType == kBXDate && extendedDateFormat) code = kBXExtendedDateCode;

    // 38 is the 34-byte head plus the projection length. 68 is the look and flags at the end:
    // eight integers (32), three colours of 6 bytes (18), two flag bytes and two doubles (16).
    // With five empty names at 4 bytes each the total is 38 + 8 + 68 + 20 = 134, which is
    // kMinimalFlattenedDescriptionSize.
    size_t total = 38 + projectionSize + 4 + TextLength(r.symbolicUnit) + 4 + TextLength(r.formula) + 68;
    // The 5 are the selector byte and the length of the custom format; both are present only for
    // the extended date code, here and in ReadTail.
    if (code == kBXExtendedDateCode) total += 5 + TextLength(r.customDateFormat);
    for (char* n : r.names) total += 4 + TextLength(n);
    total += 4 + TextLength(r.originalName);
    // Lengths are stored as signed 32-bit numbers and the size is returned in a long, which has
    // only 32 bits on some platforms.
    if (total > 0x7FFFFFFF) {
        delete[] projectionBytes;
        return nullptr;
    }
    char* out = new (std::nothrow) char[total];
    if (!out) {
        delete[] projectionBytes;
        return nullptr;
    }
    BigEndianWriter w(out, total);
    // The order of the writes from here on is the format itself: ReadCompactHead and ReadTail take
    // the fields back in the same sequence and widths.
    w.U8(static_cast<uint8_t>(code));
    w.U8(static_cast<uint8_t>(subType));
    w.U8(static_cast<uint8_t>(r.unitType));
    w.U8(static_cast<uint8_t>(r.unit));
    w.F64(r.unitMultiplier);
    w.U8(static_cast<uint8_t>(numericFormat));
    w.U32(decimalPlaces);
    w.U8(static_cast<uint8_t>(r.rangeControl));
    w.F64(r.rangeLow);
    w.F64(r.rangeHigh);
    w.I32(static_cast<int32_t>(projectionSize));
    if (projectionSize) w.Bytes(projectionBytes, static_cast<size_t>(projectionSize));
    delete[] projectionBytes;
    WriteText(&w, r.symbolicUnit);
    WriteText(&w, r.formula);
    if (code == kBXExtendedDateCode) {
        w.U8(dateFormatSelector);
        WriteText(&w, r.customDateFormat);
    }
    for (char* n : r.names) WriteText(&w, n);
    WriteText(&w, r.originalName);
    w.I32(r.lineOrFillDefined);
    w.I32(r.lineThickness);
    w.I32(r.lineType);
    w.I32(r.useFill);
    w.I32(r.fillPattern);
    w.I32(r.usePattern);
    w.I32(r.symbolNumber);
    w.I32(r.symbolSize);
    WriteColor(&w, r.lineColor);
    WriteColor(&w, r.fillColor);
    WriteColor(&w, r.symbolColor);
    w.U8(selectionFlags);
    w.U8(displayFlags);
    w.F64(r.translationX);
    w.F64(r.translationY);
    // Ties the size computed above to the bytes written. A field added to only one of the two ends
    // here with null instead of a buffer with missing or unset bytes.
    if (w.Failed() || w.Position() != total) {
        SendCharMessage("flatten desc size err");
        delete[] out;
        return nullptr;
    }
    if (size) *size = static_cast<long>(total);
    return out;
}

// Reads what follows the head, starting with a fresh reader at offset so that both head sizes can
// share it. mainType must already be set, because it decides whether date fields follow. *ok
// becomes 1 only at the very end; an earlier return leaves the fields read so far in place.
int VariableDescription::ReadTail(const char* buffer, size_t length, size_t offset, int withNamesAndLook, int* ok)
{
    *ok = 0;
    BigEndianReader r(buffer, length);
    if (!r.Skip(offset)) return 0;
    int memory = 0;
    Rare& k = Made();
    int32_t p = 0;
    if (!r.I32(&p)) return 0;
    if (p > 0) {
        // The TransformationObject constructor copies 130 bytes whatever the stored length, so a
        // shorter record must be refused. A longer one is consumed whole, which keeps the
        // following reads in step, but only its first 130 bytes are kept.
        if (p < kTransformationRecordSize) return 0;
        const uint8_t* record = r.Span(static_cast<size_t>(p));
        if (!record) return 0;
        delete k.projection;
        k.projection = new (std::nothrow) TransformationObject(const_cast<char*>(reinterpret_cast<const char*>(record)));
        if (!k.projection) return 0;
    }
    if (!ReadText(&r, &k.symbolicUnit, &memory) || !ReadText(&r, &k.formula, &memory)) return 0;
    // Code 15 exists only in the flattened form and becomes Date plus the extended flag. That
    // happens here and not in ApplyHead because the code also says that a selector and a custom
    // text come next in the buffer.
    if (mainType == kBXExtendedDateCode) {
        mainType = kBXDate;
        extendedDateFormat = 1;
        if (!r.U8(&dateFormatSelector) || !ReadText(&r, &k.customDateFormat, &memory)) return 0;
    }
    // The older form ends after the formula or date fields, so names, look, flags and offsets keep
    // the values set by the constructor.
    if (withNamesAndLook) {
        for (char*& n : k.names)
            if (!ReadText(&r, &n, &memory)) return 0;
        if (!ReadText(&r, &k.originalName, &memory)) return 0;
        if (!(r.I32(&k.lineOrFillDefined) && r.I32(&k.lineThickness) && r.I32(&k.lineType) && r.I32(&k.useFill) &&
              r.I32(&k.fillPattern) && r.I32(&k.usePattern) && r.I32(&k.symbolNumber) && r.I32(&k.symbolSize) &&
              ReadColor(&r, &k.lineColor) && ReadColor(&r, &k.fillColor) && ReadColor(&r, &k.symbolColor) &&
              r.U8(&selectionFlags) && r.U8(&displayFlags) && r.F64(&k.translationX) && r.F64(&k.translationY)))
            return 0;
    }
    *ok = 1;
    return 1;
}

namespace {
// Undoes the folding of the type byte: 13 becomes Azimuth and 14 Dip/Plunge, each with its flag
// set. Code 15 passes through unchanged for ReadTail. The flags are never cleared here, which
// suits a newly constructed description where both are 0.
void ApplyHead(const Head& h, BXMainVariableType* main, BXSubVariableType* sub, BXNumericUnitType* ut,
               BXNumericUnit* u, double* mult, BXNumericFormat* nf, uint32_t* dec, BXRangeControlSetting* rc,
               double* low, double* high, uint8_t* azimuthOfDip, uint8_t* dip90)
{
    *main = static_cast<BXMainVariableType>(h.mainType);
    if (*main == kBXAzimuthOfDipCode) {
        *main = kBXAzimuth;
        *azimuthOfDip = 1;
    } else if (*main == kBXDip90CounterCode) {
        *main = kBXDipPlunge;
        *dip90 = 1;
    }
    *sub = static_cast<BXSubVariableType>(h.subType);
    *ut = static_cast<BXNumericUnitType>(h.unitType);
    *u = static_cast<BXNumericUnit>(h.unit);
    *mult = h.multiplier;
    *nf = static_cast<BXNumericFormat>(h.numericFormat);
    *dec = h.decimals;
    *rc = static_cast<BXRangeControlSetting>(h.rangeControl);
    *low = h.low;
    *high = h.high;
}
} // namespace

int VariableDescription::ReadVersion2(const char* buffer, size_t length, int* ok)
{
    *ok = 0;
    if (!buffer) return 0;
    BigEndianReader r(buffer, length);
    Head h{};
    if (!ReadCompactHead(&r, &h)) return 0;
    Rare& k = Made();
    ApplyHead(h, &mainType, &subType, &k.unitType, &k.unit, &k.unitMultiplier, &numericFormat, &decimalPlaces,
              &k.rangeControl, &k.rangeLow, &k.rangeHigh, &azimuthOfDip, &dip90Counter);
    return ReadTail(buffer, length, 34, 1, ok);
}

// The older form has no layout marker, so the layouts are tried in turn: compact, wide big-endian,
// then wide little-endian. A little-endian type 9 read big-endian is 0x09000000, far above the
// limit of 15, which leads to the last attempt.
int VariableDescription::ReadOlder(const char* buffer, size_t length, int* ok)
{
    *ok = 0;
    if (!buffer) return 0;
    Head h{};
    size_t offset = 34;
    BigEndianReader compact(buffer, length);
    if (!ReadCompactHead(&compact, &h) || !Plausible(h)) {
        BigEndianReader wide(buffer, length);
        if (!ReadWideHead(&wide, &h)) return 0;
        if (!Plausible(h)) {
            BigEndianReader little(buffer, length);
            little.SetLittleEndian(1);
            if (!ReadWideHead(&little, &h)) return 0;
        }
        offset = 52;
    }
    Rare& k = Made();
    ApplyHead(h, &mainType, &subType, &k.unitType, &k.unit, &k.unitMultiplier, &numericFormat, &decimalPlaces,
              &k.rangeControl, &k.rangeLow, &k.rangeHigh, &azimuthOfDip, &dip90Counter);
    return ReadTail(buffer, length, offset, 0, ok);
}

// ---- types and formats -------------------------------------------------------------------------

void VariableDescription::SetVariableMainType(BXMainVariableType main, int extended, int selector, char* customFormat)
{
    mainType = main;
    if (main == kBXDate) SetDateIsNewDateTimeFormat(extended, selector, customFormat);
}

// Leaves text as it was when the position has no type, so the caller should initialise it. The
// longest entry, "Dip/Plunge", needs 11 bytes with its terminator.
void VariableDescription::GetVariableMainTypeTextFromPositionInMenuList(int position, char* text)
{
    if (!text) return;
    for (const TypeRow& r : kTypeRows) {
        if (r.position == position) {
            std::strcpy(text, r.text);
            return;
        }
    }
}

void VariableDescription::SetDateIsNewDateTimeFormat(int extended, int selector, char* customFormat)
{
    if (dateFormatSelector == 0) return;
    extendedDateFormat = extended ? 1 : 0;
    dateFormatSelector = static_cast<uint8_t>(selector);
    // A null custom format keeps the present text, an empty one removes it, and any other replaces
    // it once its copy has succeeded.
    if (customFormat) {
        if (customFormat[0]) {
            char* copy = CopyText(customFormat);
            if (copy) {
                Rare& k = Made();
                delete[] k.customDateFormat;
                k.customDateFormat = copy;
            }
        } else if (rare) {
            FreeText(&rare->customDateFormat);
        }
    }
    // Without the extended format only selectors up to 3 are kept: 5 becomes 1.
    if (!extendedDateFormat && dateFormatSelector > 3) dateFormatSelector = 1;
}

// Has no effect while the extended format is on, since both formats share the one selector field.
// Values outside 1 to 3 become 1.
void VariableDescription::SetMacOSDateFormat(int selector)
{
    if (extendedDateFormat) return;
    dateFormatSelector = static_cast<uint8_t>(selector <= 0 || selector > 3 ? 1 : selector);
}

int VariableDescription::IsDateNewDateTimeFormat(int* selector) const
{
    if (selector) *selector = dateFormatSelector;
    return extendedDateFormat;
}

void VariableDescription::GetNumericFormat(BXNumericFormat* format, uint32_t* decimals) const
{
    if (format) *format = numericFormat;
    if (decimals) *decimals = decimalPlaces;
}

// Each value goes through Set, so storing type 0, unit 0 and multiplier 1.0 in a description
// without a block doesn't create one.
void VariableDescription::SetVariableUnit(BXNumericUnitType type, BXNumericUnit u, double multiplier)
{
    Set(&Rare::unitType, type);
    Set(&Rare::unit, u);
    Set(&Rare::unitMultiplier, multiplier);
}

void VariableDescription::GetVariableUnit(BXNumericUnitType* type, BXNumericUnit* u, double* multiplier) const
{
    const Rare& k = Seen();
    if (type) *type = k.unitType;
    if (u) *u = k.unit;
    if (multiplier) *multiplier = k.unitMultiplier;
}

// Null or empty input keeps the present text. The copy is made before the old text is deleted, so
// a failed allocation loses nothing and the argument may be the stored text itself.
void VariableDescription::SetSymbolicUnitText(const char* text)
{
    if (!text || !text[0]) return;
    char* copy = CopyText(text);
    if (!copy) return;
    Rare& k = Made();
    delete[] k.symbolicUnit;
    k.symbolicUnit = copy;
}

// The buffer must hold the whole text and its terminator; the overload with a size cuts the text
// instead.
void VariableDescription::GetSymbolicUnitText(char* buffer) const
{
    if (!buffer) return;
    const char* symbolicUnit = Seen().symbolicUnit;
    std::strcpy(buffer, symbolicUnit ? symbolicUnit : "");
}

void VariableDescription::GetSymbolicUnitText(char* buffer, size_t size) const
{
    if (!buffer || !size) return;
    const char* symbolicUnit = Seen().symbolicUnit;
    size_t n = TextLength(symbolicUnit);
    // Leaves one byte for the terminator: with size 4, "metres" becomes "met".
    if (n >= size) n = size - 1;
    if (n) std::memcpy(buffer, symbolicUnit, n);
    buffer[n] = 0;
}

void VariableDescription::GetRangeControlValues(double* low, double* high) const
{
    if (low) *low = Seen().rangeLow;
    if (high) *high = Seen().rangeHigh;
}

// Unlike the symbolic unit, an empty formula is stored, as an empty text. After flattening and
// reading back it is null, because only its length of 0 is written.
void VariableDescription::SetFormula(const char* text)
{
    if (!text) return;
    char* copy = CopyText(text);
    if (!copy) return;
    Rare& k = Made();
    delete[] k.formula;
    k.formula = copy;
}

// ---- names -------------------------------------------------------------------------------------

void VariableDescription::KillOriginalName()
{
    if (rare) FreeText(&rare->originalName);
}

void VariableDescription::KillNameStack()
{
    if (!rare) return;
    for (char*& n : rare->names) FreeText(&n);
}

// Moves the used slots to the front in their order: {a, null, c, null} becomes {a, c, null, null}.
// The functions below rely on this, taking an empty first slot to mean an empty history.
int VariableDescription::EnsureContiguousNames()
{
    if (!rare) return 1;
    char** names = rare->names;
    int to = 0;
    for (int from = 0; from < 4; ++from) {
        if (names[from]) {
            char* n = names[from];
            // Cleared before the store, because from and to may be the same slot and the name
            // would be lost in the other order.
            names[from] = nullptr;
            names[to++] = n;
        }
    }
    return 1;
}

int VariableDescription::SetSlot(int slot, const char* name)
{
    if (!name || !name[0]) return 0;
    char** names = Made().names;
    FreeText(&names[slot]);
    names[slot] = CopyText(name);
    int made = names[slot] != nullptr;
    // Closing gaps can move the new name forward: a third name set while there is no second one
    // ends up in slot 0 and is returned as the second name.
    EnsureContiguousNames();
    return made;
}

// The first former name needs the original name along with it; without one the call returns 0 and
// changes nothing. Once an original is stored, the argument is ignored and the stored one stays.
int VariableDescription::SetSecondName(const char* name, const char* original)
{
    if (!name || !name[0]) return 0;
    if (!Seen().originalName) {
        if (!original || !original[0]) return 0;
        char* copy = CopyText(original);
        if (!copy) return 0;
        Made().originalName = copy;
    }
    return SetSlot(0, name);
}

int VariableDescription::SetAuilliaryNameNo(int number, const char* name, const char* original)
{
    switch (number) {
    case 1: return SetSecondName(name, original);
    case 2: return SetThirdName(name);
    case 3: return SetFourthName(name);
    case 4: return SetFifthName(name);
    default: return 0;
    }
}

// Puts name at the front of the history: pushing e on {a, b, c, d} gives {e, a, b, c} and frees d.
// If no original name is stored yet, name becomes that too. Both copies are made before a slot is
// touched, so running out of memory leaves the history as it was.
int VariableDescription::PushNewName(const char* name)
{
    if (!name || !name[0]) return 0;
    EnsureContiguousNames();
    char* copy = CopyText(name);
    if (!copy) return 0;
    Rare& k = Made();
    if (!k.originalName) {
        k.originalName = CopyText(name);
        if (!k.originalName) {
            delete[] copy;
            return 0;
        }
    }
    char** names = k.names;
    FreeText(&names[3]);
    names[3] = names[2];
    names[2] = names[1];
    names[1] = names[0];
    names[0] = copy;
    return 1;
}

// Removes the most recent former name and hands it over: {a, b} leaves {b} with a in the buffer.
// The original name stays. The buffer must have room for the name, as its size isn't known here.
int VariableDescription::DropNameCallerSupplyMem(char* buffer)
{
    EnsureContiguousNames();
    if (!rare || !rare->names[0] || !buffer) return 0;
    char** names = rare->names;
    std::strcpy(buffer, names[0]);
    FreeText(&names[0]);
    names[0] = names[1];
    names[1] = names[2];
    names[2] = names[3];
    names[3] = nullptr;
    return 1;
}

// Rotates the current name in buffer with the history: x with {a, b, c} gives c with {x, a, b}.
// The number of names stays the same, and RollDownCallerProvidesMem undoes the step. The buffer is
// read and then overwritten, so it must have room for the longest name.
int VariableDescription::RollUpCallerProvidesMem(char* buffer)
{
    if (!buffer || !buffer[0]) return 0;
    EnsureContiguousNames();
    if (!rare) return 0;
    char** names = rare->names;
    int deepest = -1;
    for (int i = 0; i < 4; ++i)
        if (names[i]) deepest = i;
    if (deepest < 0) return 0;
    // Copied before anything moves: buffer is overwritten below, and a failed allocation here
    // leaves the history intact.
    char* current = CopyText(buffer);
    if (!current) return 0;
    char* taken = names[deepest];
    for (int i = deepest; i > 0; --i) names[i] = names[i - 1];
    names[0] = current;
    std::strcpy(buffer, taken);
    delete[] taken;
    return 1;
}

// The opposite rotation: x with {a, b, c} gives a with {b, c, x}.
int VariableDescription::RollDownCallerProvidesMem(char* buffer)
{
    if (!buffer || !buffer[0]) return 0;
    EnsureContiguousNames();
    if (!rare || !rare->names[0]) return 0;
    char** names = rare->names;
    char* current = CopyText(buffer);
    if (!current) return 0;
    char* taken = names[0];
    names[0] = nullptr;
    // Moves the rest forward after slot 0 was emptied, so the first free slot lies behind the
    // oldest name. There is always one, since a name has just been taken out.
    EnsureContiguousNames();
    for (int i = 0; i < 4; ++i) {
        if (!names[i]) {
            names[i] = current;
            break;
        }
    }
    std::strcpy(buffer, taken);
    delete[] taken;
    return 1;
}
