// The cell records and the cell model.
#include "import/workbook/Cells.h"

#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/ConvertedStrings.h"
#include "foundation/text/CoreText.h"
#include "import/workbook/CompoundFile.h"
#include "import/workbook/SharedStrings.h"

#include <cmath>
#include <cstring>

namespace {
// A UTF-8 text of our own (numbers, dates, "true"); ASCII takes the quick way.
BxString* NewUtf8(const char* text)
{
    // One byte of 0x80 or above means that bytes and characters no longer match one to one, so the
    // whole text then goes to the constructor that is told the encoding. Only pure ASCII may take
    // the one-byte path below.
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return new BxString(text, static_cast<long>(length), "UTF8");
    return MakeWorkbookText(reinterpret_cast<const uint8_t*>(text), length, false);
}

// The cell constructors call these three helpers in their initializer lists, before a null record
// could be tested for. A null record therefore yields row and column -1, the same as a default
// BxCell, and XF index 0.
int Row(const OLERecord* record) { return record ? static_cast<int>(record->U16(0)) : -1; }
int Column(const OLERecord* record) { return record ? static_cast<int>(record->U16(2)) : -1; }
int Xf(const OLERecord* record) { return record ? static_cast<int>(record->U16(4)) : 0; }

// The days from 30 December 1899 (serial 0 of the 1900 system) to 1 January 1904.
constexpr double kDaysFrom1900SystemTo1904 = 1462.0;
// Seconds beyond this lie far outside any calendar the worksheet can show.
constexpr double kLargestSeconds = 9.0e15;
} // namespace

double WorkbookNumber(double value) { return std::isfinite(value) ? value : UNDEFINED_VALUE; }

BxString* BxCell::Kan_DU_Gi_megContents(int* owned)
{
    if (owned) *owned = 0;
    return nullptr;
}

double BxCell::Kan_DU_Gi_megValue() const { return UNDEFINED_VALUE; }

BxString* NumberCellBase::Kan_DU_Gi_megContents(int* owned)
{
    // The text is formatted anew at each call and nothing is cached, so every call hands the
    // caller another string to delete.
    char text[kRealToStrMaximum];
    realtostr(text, sizeof text, value);
    if (owned) *owned = 1;
    return NewUtf8(text);
}

// Row, column and XF index take two bytes each, so the eight-byte number starts at offset 6.
Tall_Beskrivelse::Tall_Beskrivelse(const OLERecord* record)
    : NumberCellBase(Row(record), Column(record), Xf(record), record ? record->Double(6) : UNDEFINED_VALUE)
{
}

// An RK value packs a number into four bytes at offset 6. The helper that unpacks it is given the
// same 32 bits as a signed integer.
Holder_forR_ogK::Holder_forR_ogK(const OLERecord* record)
    : NumberCellBase(Row(record), Column(record), Xf(record),
                     record ? RKHelper_Kan_DU_Gi_megDouble(static_cast<int32_t>(record->U32(6))) : UNDEFINED_VALUE)
{
}

// A FORMULA record keeps its cached result at offset 6, where a NUMBER record keeps its value, so
// both are read alike. The formula constructor below picks this class only after ruling out the
// other result kinds.
Tall_LigningsBeskrivelse_Beskrivelse::Tall_LigningsBeskrivelse_Beskrivelse(const OLERecord* record)
    : NumberCellBase(Row(record), Column(record), Xf(record), record ? record->Double(6) : UNDEFINED_VALUE)
{
}

// ---- texts ---------------------------------------------------------------------------

TextCellBase::~TextCellBase()
{
    // A LABELSST cell sets ownsText to false because other cells may point to the same table
    // string; deleting it here would leave them with a dangling pointer.
    if (ownsText) delete text;
}

BxString* TextCellBase::Kan_DU_Gi_megContents(int* owned)
{
    // The string is lent, not copied. It may be null, as for a cell made without a record.
    if (owned) *owned = 0;
    return text;
}

namespace {
// Characters of count units at start of the record, cut to what it holds.
BxString* RecordText(const OLERecord* record, long count, long start, bool wide)
{
    // The room is counted in whole characters: a wide text starting at 9 in a record of 19 bytes
    // has room for (19 - 9) / 2 = 5, whatever its count says. A start at or beyond the end of the
    // record leaves room for none.
    const long unit = wide ? 2 : 1;
    const long room = record->length > start ? (record->length - start) / unit : 0;
    // A count beyond the record is cut to what is there (a cell record's fault is not
    // logged: a damaged sheet may hold a million of them).
    if (count > room) count = room;
    // With no characters the data pointer is not touched, since a record of length zero has none.
    return MakeWorkbookText(count ? record->data + start : nullptr, static_cast<size_t>(count), wide);
}
} // namespace

En_Beskrivelse_AvEnLabel::En_Beskrivelse_AvEnLabel(const OLERecord* record, bool biff8)
    : TextCellBase(Row(record), Column(record), nullptr, true)
{
    if (!record) return;
    // The character count is at offset 6 in both layouts. Version 8 puts an option byte at 8,
    // whose lowest bit marks two-byte characters, so its text starts at 9 instead of 8.
    const long count = static_cast<long>(record->U16(6));
    if (biff8)
        text = RecordText(record, count, 9, record->U8(8) & 0x01);
    else
        text = RecordText(record, count, 8, false);
}

Merkelapps_S_S_Ts_Beskrivelse::Merkelapps_S_S_Ts_Beskrivelse(const OLERecord* record,
                                                             const EnEnkeltTextEllerArkEllerLignendeDepot* strings)
    : TextCellBase(Row(record), Column(record), nullptr, false)
{
    // The table keeps the string, so it must live as long as this cell. Without a record or a
    // table the text stays null.
    if (record && strings) text = strings->Kan_DU_Gi_megString(static_cast<long>(record->U32(6)));
}

Gruppe_Av_text_Lignings_beskrivelse::Gruppe_Av_text_Lignings_beskrivelse(int r, int c, BxString* t)
    : TextCellBase(r, c, t ? t : NewUtf8(""), true)
{
}

BxString* ReadFormulaString(const OLERecord* record, bool biff8)
{
    if (!record) return nullptr;
    const long count = static_cast<long>(record->U16(0));
    if (!biff8) return RecordText(record, count, 2, false);
    // The option byte also announces fields that stand before the characters: two bytes for bit
    // 0x08 and four for bit 0x04. With option 0x0D both are present and the text is wide, so it
    // starts at 3 + 2 + 4 = 9.
    const unsigned option = record->U8(2);
    long start = 3;
    if (option & 0x08) start += 2;
    if (option & 0x04) start += 4;
    return RecordText(record, count, start, option & 0x01);
}

// ---- booleans and errors ---------------------------------------------------------------

BxString* BooleanCellBase::Kan_DU_Gi_megContents(int* owned)
{
    if (owned) *owned = 1;
    return NewUtf8(truth ? "true" : "false");
}

// Byte 6 is the value and byte 7 tells whether it is an error code instead. The two are read
// independently, so a caller has to ask isError() before it takes the value for a boolean.
Loegn_eller_erdet_heltSant_Beskrivelse::Loegn_eller_erdet_heltSant_Beskrivelse(const OLERecord* record)
    : BooleanCellBase(Row(record), Column(record), record && record->U8(6) == 1), error(record && record->U8(7) == 1)
{
}

BxString* ErrorCellBase::Kan_DU_Gi_megContents(int* owned)
{
    // Sixteen characters hold any 32-bit integer in decimal: at most eleven with the sign, and the
    // closing zero.
    char text[16];
    inttostr(text, sizeof text, errorCode);
    if (owned) *owned = 1;
    return NewUtf8(text);
}

// The code is read as a signed byte, so stored values above 127 come out negative.
Tull_Og_Toys_Beskrivelse::Tull_Og_Toys_Beskrivelse(const OLERecord* record)
    : ErrorCellBase(Row(record), Column(record), record ? static_cast<int8_t>(record->U8(6)) : 0)
{
}

// ---- formulas --------------------------------------------------------------------------

En_Beskrivelse_Avd_en_Ligning_Generellt::En_Beskrivelse_Avd_en_Ligning_Generellt(const OLERecord* record,
                                                                                 OLE_STREAM_FILE* stream, bool biff8)
{
    if (!record) return;
    const int r = Row(record), c = Column(record);
    // The result fills bytes 6 to 13. Unless the last two are both 0xFF it is an ordinary double;
    // if they are, byte 6 gives the kind. A kind above 2 is also read as a double, and as those
    // two bytes make it a NaN, the cell gets the undefined value.
    if (record->U8(12) != 0xFF || record->U8(13) != 0xFF || record->U8(6) > 2) {
        result = std::make_unique<Tall_LigningsBeskrivelse_Beskrivelse>(record);
        return;
    }
    switch (record->U8(6)) {
    case 1:
        result = std::make_unique<Enten_Eller_Lignings_Beskrivelse>(r, c, record->U8(8) == 1);
        return;
    case 2:
        result = std::make_unique<Feil_I_Lignings_Beskrivelse>(r, c, static_cast<int8_t>(record->U8(8)));
        return;
    // Only kind 0, a text, gets here, because larger kinds were handled as numbers above.
    default:
        break;
    }
    // A text result: its STRING record follows within five records. They are only
    // looked at, so a cell among them stays a cell of the sheet.
    BxString* text = nullptr;
    int looked = 0;
    if (stream) {
        // next() moves the position, so it is kept here and put back after the search on every way
        // out of the loop.
        const int32_t back = stream->position;
        while (looked < 5) {
            std::unique_ptr<OLERecord> next = stream->next();
            if (!next) break;
            ++looked;
            if (next->kind == kStringRecord) {
                text = ReadFormulaString(next.get(), biff8);
                break;
            }
            // A STRING record after another formula would belong to that formula, and one after an
            // EOF or BOF to another part of the stream, so the search ends at any of these.
            if (next->kind == kFormulaRecord || next->kind == kFormulaRecordOlder || next->kind == kEofRecord ||
                next->kind == kBofRecord)
                break;
        }
        stream->position = back;
    }
    if (!text || looked == 5) SendCharMessage("@ cm5 yu");
    // A STRING record carries no cell position, so the cell takes the row and column of the
    // FORMULA record.
    result = std::make_unique<Gruppe_Av_text_Lignings_beskrivelse>(r, c, text);
}

// ---- dates and times -------------------------------------------------------------------

double WorkbookSerialToSeconds(double serial, bool is1904, unsigned char* isTime)
{
    // This is cleared before the first return, so a rejected serial is not reported as a time.
    if (isTime) *isTime = 0;
    if (!std::isfinite(serial) || serial == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    double seconds;
    // A serial below one day is a fraction of a day in both date systems, so no epoch is
    // subtracted: 0.5 gives 43200, which is noon.
    if (std::fabs(serial) < 1.0) {
        if (isTime) *isTime = 1;
        seconds = serial * 86400.0;
    } else if (is1904) {
        seconds = serial * 86400.0;
    } else {
        // The 1900 system counts a 29 February 1900 that never was: before it, serials
        // are one day short.
        double days = serial;
        // Serial 1 becomes 2, which is 1 January 1900 when counted from 30 December 1899. Serial
        // 61 is 1 March 1900 and needs no shift. Serial 1462 gives 0 seconds, 1 January 1904.
        if (days >= 1.0 && days < 61.0) days += 1.0;
        seconds = (days - kDaysFrom1900SystemTo1904) * 86400.0;
    }
    // The limit must be tested before the rounding, because llround has no defined result for a
    // value outside the range of long long.
    if (std::fabs(seconds) > kLargestSeconds) return UNDEFINED_VALUE;
    return static_cast<double>(std::llround(seconds));
}

Naar_Hente_Dette_Beskrivelse::Naar_Hente_Dette_Beskrivelse(const NumberCellBase* number, bool is1904)
    : BxCell(number ? number->Kan_DU_Gi_megRow() : -1, number ? number->Kan_DU_Gi_megColumn() : -1),
      serial(number ? number->Kan_DU_Gi_megValue() : UNDEFINED_VALUE), seconds(UNDEFINED_VALUE)
{
    // This has to stay in the body. In the initializer list the call would run before the member
    // time gets its own initial 0, which would then overwrite the answer.
    if (number) seconds = WorkbookSerialToSeconds(number->Kan_DU_Gi_megValue(), is1904, &time);
}

BxString* Naar_Hente_Dette_Beskrivelse::Kan_DU_Gi_megContents(int* owned)
{
    if (owned) *owned = 1;
    char text[256] = {0};
    // An undefined date gives an empty text, still a new string that the caller deletes.
    if (seconds != UNDEFINED_VALUE) {
        if (time)
            GetTimeCStringfromDFPWithSeconds(seconds, text, sizeof text);
        else
            GetDateCStringfromDFPAbbreviated(seconds, text, sizeof text);
    }
    return NewUtf8(text);
}

// ---- MULRK ---------------------------------------------------------------------------

CloudBerry_Sammensatt_Depot::CloudBerry_Sammensatt_Depot(const OLERecord* record)
{
    if (!record) return;
    row = static_cast<int>(record->U16(0));
    firstColumn = static_cast<int>(record->U16(2));
    // The last column is in the final two bytes, after the entries, so it is found from the end of
    // the record.
    lastColumn = record->length >= 2 ? static_cast<int>(record->U16(record->length - 2)) : 0;
    // The length decides: a last-column field that disagrees with it is not trusted.
    const int byLength = record->length >= 6 ? (record->length - 6) / 6 : 0;
    count = lastColumn - firstColumn + 1;
    // Each entry takes six bytes, beside six for row, first and last column: a length of 18 holds
    // two. Going by the length keeps the reads below inside the record. The field lastColumn keeps
    // the stored number, so loops over the entries should use count.
    if (count != byLength) count = byLength;
    // With no entries both arrays stay null.
    if (count <= 0) {
        count = 0;
        return;
    }
    xfIndices = std::make_unique<int[]>(static_cast<size_t>(count));
    values = std::make_unique<double[]>(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        xfIndices[i] = static_cast<int>(record->U16(4 + 6 * i));
        values[i] = RKHelper_Kan_DU_Gi_megDouble(static_cast<int32_t>(record->U32(6 + 6 * i)));
    }
}
