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

namespace {

struct TypeRow { int code; int position; const char* text; };
const TypeRow kTypeRows[] = {
    {kBXNumber, kMenuNumber, "Number"},       {kBXLongitude, kMenuLongitude, "Longitude"},
    {kBXLatitude, kMenuLatitude, "Latitude"}, {kBXEasting, kMenuEasting, "Easting"},
    {kBXNorthing, kMenuNorthing, "Northing"}, {kBXTrend, kMenuTrend, "Trend"},
    {kBXDipPlunge, kMenuDipPlunge, "Dip/Plunge"}, {kBXAzimuth, kMenuAzimuth, "Azimuth"},
    {kBXDate, kMenuDate, "Date"},             {kBXTime, kMenuTime, "Time"},
    {kBXText, kMenuText, "Text"},             {kBXFormula, kMenuFormula, "Formula"},
};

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
    if (length) std::memcpy(out, src, length);
    out[length] = 0;
    out[length + 1] = 0;
    return out;
}
char* CopyText(const char* src) { return CopyText(src, std::strlen(src)); }

void FreeText(char** text)
{
    delete[] *text;
    *text = nullptr;
}

size_t TextLength(const char* text) { return text ? std::strlen(text) : 0; }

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
int Plausible(const Head& h)
{
    return h.decimals <= 12 && h.rangeControl <= 2 && h.mainType <= 15 && h.unitType <= 15;
}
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

int IncompatibleVariableTypes(int a, int b)
{
    if (a == b) return 0;
    auto loner = [](int t) { return t == kMenuDipPlunge || t == kMenuDate || t == kMenuTime || t == kMenuText; };
    return loner(a) || loner(b) ? 1 : 0;
}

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

void VariableDescription::SetDefaults()
{
    if (TheGlobalApplicationFlags) {
        numericFormat = TheGlobalApplicationFlags->numberFormatCode == 1 ? 0 : 1;
        decimalPlaces = static_cast<uint32_t>(TheGlobalApplicationFlags->numberOfDecimals);
    }
    if (TheGlobalApplicationClass) {
        lineColor = *TheApplicationSharedValues()->GetBlackColor();
        fillColor = *TheApplicationSharedValues()->GetBlackColor();
        symbolColor = *TheApplicationSharedValues()->GetBlackColor();
    }
}

VariableDescription::VariableDescription(int* ok)
{
    SetDefaults();
    if (ok) *ok = 1;
}

VariableDescription::VariableDescription(char* buffer, int version, int* ok)
    : VariableDescription(buffer, static_cast<size_t>(-1) / 2, version, ok)
{
}

VariableDescription::VariableDescription(const char* buffer, size_t length, int, int* ok)
{
    SetDefaults();
    if (TheGlobalApplicationClass) fillColor = *TheApplicationSharedValues()->GetLightGrayColor();
    else fillColor = {0xEFFF, 0xEFFF, 0xEFFF};
    int good = 0;
    ReadVersion2(buffer, length, &good);
    if (ok) *ok = good;
}

VariableDescription::VariableDescription(char* buffer, int* ok)
    : VariableDescription(static_cast<const char*>(buffer), static_cast<size_t>(-1) / 2, ok)
{
}

VariableDescription::VariableDescription(const char* buffer, size_t length, int* ok)
{
    SetDefaults();
    if (TheGlobalApplicationClass) fillColor = *TheApplicationSharedValues()->GetLightGrayColor();
    else fillColor = {0xEFFF, 0xEFFF, 0xEFFF};
    int good = 0;
    ReadOlder(buffer, length, &good);
    if (ok) *ok = good;
}

VariableDescription::~VariableDescription()
{
    delete projection;
    FreeText(&symbolicUnit);
    FreeText(&formula);
    FreeText(&customDateFormat);
    for (char*& n : names) FreeText(&n);
    FreeText(&originalName);
}

void VariableDescription::KillTheTransformationObject()
{
    delete projection;
    projection = nullptr;
}

// ---- flattened forms ---------------------------------------------------------------------------

char* VariableDescription::FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(long* size)
{
    if (size) *size = 0;
    char* projectionBytes = nullptr;
    long projectionSize = 0;
    if (projection) {
        projectionBytes = projection->FlattenTransformationObjectAndPutInNewBuffer(&projectionSize);
        if (!projectionBytes) return nullptr;
    }
    int code = mainType;
    if (mainType == kBXAzimuth && azimuthOfDip) code = kBXAzimuthOfDipCode;
    else if (mainType == kBXDipPlunge && dip90Counter) code = kBXDip90CounterCode;
    else if (mainType == kBXDate && extendedDateFormat) code = kBXExtendedDateCode;

    size_t total = 38 + projectionSize + 4 + TextLength(symbolicUnit) + 4 + TextLength(formula) + 68;
    if (code == kBXExtendedDateCode) total += 5 + TextLength(customDateFormat);
    for (char* n : names) total += 4 + TextLength(n);
    total += 4 + TextLength(originalName);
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
    w.U8(static_cast<uint8_t>(code));
    w.U8(static_cast<uint8_t>(subType));
    w.U8(static_cast<uint8_t>(unitType));
    w.U8(static_cast<uint8_t>(unit));
    w.F64(unitMultiplier);
    w.U8(static_cast<uint8_t>(numericFormat));
    w.U32(decimalPlaces);
    w.U8(static_cast<uint8_t>(rangeControl));
    w.F64(rangeLow);
    w.F64(rangeHigh);
    w.I32(static_cast<int32_t>(projectionSize));
    if (projectionSize) w.Bytes(projectionBytes, static_cast<size_t>(projectionSize));
    delete[] projectionBytes;
    WriteText(&w, symbolicUnit);
    WriteText(&w, formula);
    if (code == kBXExtendedDateCode) {
        w.U8(dateFormatSelector);
        WriteText(&w, customDateFormat);
    }
    for (char* n : names) WriteText(&w, n);
    WriteText(&w, originalName);
    w.I32(lineOrFillDefined);
    w.I32(lineThickness);
    w.I32(lineType);
    w.I32(useFill);
    w.I32(fillPattern);
    w.I32(usePattern);
    w.I32(symbolNumber);
    w.I32(symbolSize);
    WriteColor(&w, lineColor);
    WriteColor(&w, fillColor);
    WriteColor(&w, symbolColor);
    w.U8(selectionFlags);
    w.U8(displayFlags);
    w.F64(translationX);
    w.F64(translationY);
    if (w.Failed() || w.Position() != total) {
        SendCharMessage("flatten desc size err");
        delete[] out;
        return nullptr;
    }
    if (size) *size = static_cast<long>(total);
    return out;
}

int VariableDescription::ReadTail(const char* buffer, size_t length, size_t offset, int withNamesAndLook, int* ok)
{
    *ok = 0;
    BigEndianReader r(buffer, length);
    if (!r.Skip(offset)) return 0;
    int memory = 0;
    int32_t p = 0;
    if (!r.I32(&p)) return 0;
    if (p > 0) {
        if (p < kTransformationRecordSize) return 0;
        const uint8_t* record = r.Span(static_cast<size_t>(p));
        if (!record) return 0;
        delete projection;
        projection = new (std::nothrow) TransformationObject(const_cast<char*>(reinterpret_cast<const char*>(record)));
        if (!projection) return 0;
    }
    if (!ReadText(&r, &symbolicUnit, &memory) || !ReadText(&r, &formula, &memory)) return 0;
    if (mainType == kBXExtendedDateCode) {
        mainType = kBXDate;
        extendedDateFormat = 1;
        if (!r.U8(&dateFormatSelector) || !ReadText(&r, &customDateFormat, &memory)) return 0;
    }
    if (withNamesAndLook) {
        for (char*& n : names)
            if (!ReadText(&r, &n, &memory)) return 0;
        if (!ReadText(&r, &originalName, &memory)) return 0;
        if (!(r.I32(&lineOrFillDefined) && r.I32(&lineThickness) && r.I32(&lineType) && r.I32(&useFill) &&
              r.I32(&fillPattern) && r.I32(&usePattern) && r.I32(&symbolNumber) && r.I32(&symbolSize) &&
              ReadColor(&r, &lineColor) && ReadColor(&r, &fillColor) && ReadColor(&r, &symbolColor) &&
              r.U8(&selectionFlags) && r.U8(&displayFlags) && r.F64(&translationX) && r.F64(&translationY)))
            return 0;
    }
    *ok = 1;
    return 1;
}

namespace {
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
    ApplyHead(h, &mainType, &subType, &unitType, &unit, &unitMultiplier, &numericFormat, &decimalPlaces,
              &rangeControl, &rangeLow, &rangeHigh, &azimuthOfDip, &dip90Counter);
    return ReadTail(buffer, length, 34, 1, ok);
}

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
    ApplyHead(h, &mainType, &subType, &unitType, &unit, &unitMultiplier, &numericFormat, &decimalPlaces,
              &rangeControl, &rangeLow, &rangeHigh, &azimuthOfDip, &dip90Counter);
    return ReadTail(buffer, length, offset, 0, ok);
}

// ---- types and formats -------------------------------------------------------------------------

void VariableDescription::SetVariableMainType(BXMainVariableType main, int extended, int selector, char* customFormat)
{
    mainType = main;
    if (main == kBXDate) SetDateIsNewDateTimeFormat(extended, selector, customFormat);
}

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
    if (customFormat) {
        if (customFormat[0]) {
            char* copy = CopyText(customFormat);
            if (copy) {
                delete[] customDateFormat;
                customDateFormat = copy;
            }
        } else {
            FreeText(&customDateFormat);
        }
    }
    if (!extendedDateFormat && dateFormatSelector > 3) dateFormatSelector = 1;
}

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

void VariableDescription::SetVariableUnit(BXNumericUnitType type, BXNumericUnit u, double multiplier)
{
    unitType = type;
    unit = u;
    unitMultiplier = multiplier;
}

void VariableDescription::GetVariableUnit(BXNumericUnitType* type, BXNumericUnit* u, double* multiplier) const
{
    if (type) *type = unitType;
    if (u) *u = unit;
    if (multiplier) *multiplier = unitMultiplier;
}

void VariableDescription::SetSymbolicUnitText(const char* text)
{
    if (!text || !text[0]) return;
    char* copy = CopyText(text);
    if (!copy) return;
    delete[] symbolicUnit;
    symbolicUnit = copy;
}

void VariableDescription::GetSymbolicUnitText(char* buffer) const
{
    if (!buffer) return;
    std::strcpy(buffer, symbolicUnit ? symbolicUnit : "");
}

void VariableDescription::GetSymbolicUnitText(char* buffer, size_t size) const
{
    if (!buffer || !size) return;
    size_t n = TextLength(symbolicUnit);
    if (n >= size) n = size - 1;
    if (n) std::memcpy(buffer, symbolicUnit, n);
    buffer[n] = 0;
}

void VariableDescription::GetRangeControlValues(double* low, double* high) const
{
    if (low) *low = rangeLow;
    if (high) *high = rangeHigh;
}

void VariableDescription::SetFormula(const char* text)
{
    if (!text) return;
    char* copy = CopyText(text);
    if (!copy) return;
    delete[] formula;
    formula = copy;
}

// ---- names -------------------------------------------------------------------------------------

void VariableDescription::KillOriginalName() { FreeText(&originalName); }

void VariableDescription::KillNameStack()
{
    for (char*& n : names) FreeText(&n);
}

int VariableDescription::EnsureContiguousNames()
{
    int to = 0;
    for (int from = 0; from < 4; ++from) {
        if (names[from]) {
            char* n = names[from];
            names[from] = nullptr;
            names[to++] = n;
        }
    }
    return 1;
}

int VariableDescription::SetSlot(int slot, const char* name)
{
    if (!name || !name[0]) return 0;
    FreeText(&names[slot]);
    names[slot] = CopyText(name);
    int made = names[slot] != nullptr;
    EnsureContiguousNames();
    return made;
}

int VariableDescription::SetSecondName(const char* name, const char* original)
{
    if (!name || !name[0]) return 0;
    if (!originalName) {
        if (!original || !original[0]) return 0;
        originalName = CopyText(original);
        if (!originalName) return 0;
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

int VariableDescription::PushNewName(const char* name)
{
    if (!name || !name[0]) return 0;
    EnsureContiguousNames();
    char* copy = CopyText(name);
    if (!copy) return 0;
    if (!originalName) {
        originalName = CopyText(name);
        if (!originalName) {
            delete[] copy;
            return 0;
        }
    }
    FreeText(&names[3]);
    names[3] = names[2];
    names[2] = names[1];
    names[1] = names[0];
    names[0] = copy;
    return 1;
}

int VariableDescription::DropNameCallerSupplyMem(char* buffer)
{
    EnsureContiguousNames();
    if (!names[0] || !buffer) return 0;
    std::strcpy(buffer, names[0]);
    FreeText(&names[0]);
    names[0] = names[1];
    names[1] = names[2];
    names[2] = names[3];
    names[3] = nullptr;
    return 1;
}

int VariableDescription::RollUpCallerProvidesMem(char* buffer)
{
    if (!buffer || !buffer[0]) return 0;
    EnsureContiguousNames();
    int deepest = -1;
    for (int i = 0; i < 4; ++i)
        if (names[i]) deepest = i;
    if (deepest < 0) return 0;
    char* current = CopyText(buffer);
    if (!current) return 0;
    char* taken = names[deepest];
    for (int i = deepest; i > 0; --i) names[i] = names[i - 1];
    names[0] = current;
    std::strcpy(buffer, taken);
    delete[] taken;
    return 1;
}

int VariableDescription::RollDownCallerProvidesMem(char* buffer)
{
    if (!buffer || !buffer[0]) return 0;
    EnsureContiguousNames();
    if (!names[0]) return 0;
    char* current = CopyText(buffer);
    if (!current) return 0;
    char* taken = names[0];
    names[0] = nullptr;
    EnsureContiguousNames();
    for (char*& n : names) {
        if (!n) {
            n = current;
            break;
        }
    }
    std::strcpy(buffer, taken);
    delete[] taken;
    return 1;
}
