/*
 * Turns numbers into text and text into numbers under a format string whose symbols come from a
 * NumberParts table. ParseFormat checks the format text and splits it into up to three parts, for
 * positive, negative and zero values; FormatValue then lays a magnitude out over one part.
 * ExtendedToString picks the part and reuses the last parse through a cache held per thread, while
 * the other entry points parse anew. A stored format record is the checked text itself, so it is
 * read again with whatever table the caller passes. The default table is built once from the
 * user's locale.
 */
#include "platform/core/NumberFormats.h"

#include "platform/core/Memory.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

void dtox80(const double* x, extended80* x80)
{
    if (x && x80) *x80 = (long double)*x;
}

// Narrowing to double rounds, so a value that came from dtox80 survives the round trip but one
// with more precision does not. A null pointer reads as 0.0.
double x80tod(const extended80* x80)
{
    return x80 ? (double)*x80 : 0.0;
}

// --- The parts table -------------------------------------------------------------------------

namespace {

// Token numbers start at 1 and the table at 0, hence the shift. The zero second byte marks a
// symbol one byte wide, which PartsTableUsable insists on for format symbols.
void SetToken(NumberParts* p, int token, char c)
{
    p->data[token - 1].a[0] = c;
    p->data[token - 1].a[1] = 0;
}

void SetArray(WideCharArr* arr, const char* text)
{
    memset(arr, 0, sizeof *arr);
    int n = (int)strlen(text);
    // The size field holds the index of the last character, not a count: "E+" stores 1. ArrayText
    // therefore loops up to and including it.
    arr->size = (int16_t)(n - 1);
    for (int i = 0; i < n && i < 10; ++i) arr->data[i].a[0] = text[i];
}

// Answers 0 for a token the table leaves unset, so callers test for 0 before they compare it with
// text.
char Token(const NumberParts* p, int token)
{
    return p->data[token - 1].a[0];
}

std::string ArrayText(const WideCharArr& arr)
{
    std::string s;
    for (int i = 0; i <= arr.size && i < 10; ++i) s.push_back(arr.data[i].a[0]);
    return s;
}

// The tokens that are symbols of a format text must be distinct and one byte wide.
bool PartsTableUsable(const NumberParts* p)
{
    if (!p || p->version != curNumberPartsVersion) return false;
    // The decimal point is the one symbol that must be set; the loop below passes over others that
    // are 0. The leader character is not in the list, so it may equal another symbol.
    if (!Token(p, tokDecPoint)) return false;
    if (p->pePlus.size < 0 || p->pePlus.size > 9 || p->peMinus.size < 0 || p->peMinus.size > 9) return false;
    static const int kSymbols[] = {tokLeftQuote, tokRightQuote, tokLeadPlacer, tokNonLeader, tokZeroLead,
                                   tokPercent,   tokPlusSign,   tokMinusSign,  tokThousands, tokSeparator,
                                   tokEscape,    tokDecPoint};
    for (int a : kSymbols) {
        if (p->data[a - 1].a[1] != 0) return false;
        char ca = Token(p, a);
        if (!ca) continue;
        for (int b : kSymbols)
            if (a != b && Token(p, b) == ca) return false;
    }
    // Equal marks would leave ParseFormat unable to tell whether positive exponents carry a sign.
    return ArrayText(p->pePlus) != ArrayText(p->peMinus);
}

// --- Parsed formats -----------------------------------------------------------------------------

struct Part {
    bool present = false;
    std::string prefix, suffix;
    // The parts table's own characters are translated to these fixed symbols while parsing, so the
    // layout code does not depend on the table's choice of characters.
    std::vector<char> integer; // '#', '0', '^' and ',' (a thousands place)
    bool hasDecimal = false;
    std::vector<char> fraction; // '#', '0', '^'
    bool hasExponent = false;
    // True for the pePlus mark, which writes a sign on every exponent; under the peMinus mark a
    // sign appears on negative exponents alone.
    bool exponentAlwaysSigned = false;
    std::vector<char> exponent; // '#', '0'
    bool percent = false;
    // Byte offset and length of the part in the format text, counted from 0 and without the
    // separator.
    int start = 0, length = 0;
};

// Index 0 serves positive values and stands in for absent parts, 1 serves negative values and 2
// serves zero.
struct Format {
    Part parts[3];
};

// Reads the text once from left to right, with stage recording which section of the current part
// it is in. Results are appended to *out, so the caller must pass a fresh Format. On failure *out
// may be partly filled and must not be used.
FormatStatus ParseFormat(const std::string& text, const NumberParts* t, Format* out)
{
    if (!PartsTableUsable(t)) return fBadPartsTable;
    if (text.empty()) return fEmptyFormatString;
    const char leftQuote = Token(t, tokLeftQuote), rightQuote = Token(t, tokRightQuote);
    const char escape = Token(t, tokEscape), separator = Token(t, tokSeparator);
    const char nonLeader = Token(t, tokNonLeader), zeroLead = Token(t, tokZeroLead), leadPlacer = Token(t, tokLeadPlacer);
    const char decimal = Token(t, tokDecPoint), thousands = Token(t, tokThousands);
    const char percent = Token(t, tokPercent), plus = Token(t, tokPlusSign), minus = Token(t, tokMinusSign);
    const std::string ePlus = ArrayText(t->pePlus), eMinus = ArrayText(t->peMinus);

    int partIndex = 0;
    Part* part = &out->parts[0];
    part->present = true;
    // 0 before the digits, 1 integer digits, 2 fraction, 3 exponent, 4 after the digits.
    int stage = 0;
    // Literal text before the first digit place goes to the prefix. Later literal text goes to the
    // suffix and closes the part to digits, so "0", a quoted "x" and another "0" are refused with
    // fSpuriousChars.
    auto literal = [&](char c) -> FormatStatus {
        if (stage == 0) part->prefix.push_back(c);
        else {
            stage = 4;
            part->suffix.push_back(c);
        }
        return fFormatOK;
    };
    auto finishPart = [&](size_t end) -> FormatStatus {
        part->length = (int)end - part->start;
        // A part needs at least one integer or fraction place. "0;" fails with fEmptyFormatString
        // because its second part has length 0, while a part made of literal text alone gives
        // fSpuriousChars.
        if (part->integer.empty() && part->fraction.empty()) return part->length == 0 ? fEmptyFormatString : fSpuriousChars;
        if (part->hasExponent && part->exponent.empty()) return fExtraExp;
        return fFormatOK;
    };

    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // Quotes and escapes are tested before the other symbols, so a separator, percent sign or
        // digit symbol inside them is plain text and does not change how the value is scaled or
        // split.
        if (leftQuote && c == leftQuote) {
            size_t close = text.find(rightQuote, i + 1);
            if (close == std::string::npos) return fMissingDelimiter;
            for (size_t k = i + 1; k < close; ++k) literal(text[k]);
            i = close + 1;
            continue;
        }
        if (escape && c == escape) {
            if (i + 1 >= text.size()) return fMissingLiteral;
            literal(text[i + 1]);
            i += 2;
            continue;
        }
        if (separator && c == separator) {
            // The part is checked before moving on, so an error in an earlier part is reported
            // ahead of one in a later part. A third separator would open a fourth part and is
            // refused.
            FormatStatus s = finishPart(i);
            if (s != fFormatOK) return s;
            if (++partIndex > 2) return fExtraSeparator;
            part = &out->parts[partIndex];
            part->present = true;
            part->start = (int)i + 1;
            stage = 0;
            ++i;
            continue;
        }
        // An exponent mark counts only after a digit place or the decimal point. It is matched as
        // a whole string because its first letter alone is not a symbol and would be refused at
        // the bottom of the loop.
        if (stage >= 1 && stage <= 2 && !part->hasExponent) {
            const std::string* mark = nullptr;
            if (!ePlus.empty() && text.compare(i, ePlus.size(), ePlus) == 0) mark = &ePlus;
            else if (!eMinus.empty() && text.compare(i, eMinus.size(), eMinus) == 0) mark = &eMinus;
            if (mark) {
                part->hasExponent = true;
                part->exponentAlwaysSigned = mark == &ePlus;
                stage = 3;
                i += mark->size();
                continue;
            }
        } else if (stage == 3 && ((!ePlus.empty() && text.compare(i, ePlus.size(), ePlus) == 0) ||
                                  (!eMinus.empty() && text.compare(i, eMinus.size(), eMinus) == 0))) {
            return fExtraExp;
        }
        if (c == nonLeader || c == zeroLead || c == leadPlacer) {
            char symbol = c == nonLeader ? '#' : c == zeroLead ? '0' : '^';
            // Past this check the stage is 0 to 3, and the chain below files the symbol under
            // integer, fraction or exponent; a leading placeholder has no meaning in an exponent.
            if (stage == 4) return fSpuriousChars; // digits after trailing literal text
            if (stage == 0) stage = 1;
            if (stage == 1) part->integer.push_back(symbol);
            else if (stage == 2) part->fraction.push_back(symbol);
            else if (symbol == '^') return fSpuriousChars;
            else part->exponent.push_back(symbol);
            ++i;
            continue;
        }
        // A point may open the digits, as in ".00", which leaves the integer list empty and moves
        // straight to the fraction stage.
        if (c == decimal) {
            if (part->hasDecimal || stage == 3) return fExtraDecimal;
            if (stage == 4) return fSpuriousChars;
            part->hasDecimal = true;
            stage = 2;
            ++i;
            continue;
        }
        if (thousands && c == thousands) {
            if (stage != 1) return fExtraSeparator;
            part->integer.push_back(',');
            ++i;
            continue;
        }
        if (percent && c == percent) {
            if (part->percent) return fExtraPercent;
            // The sign does two jobs: it is kept as literal text to be shown, and the flag makes
            // FormatValue multiply by 100.
            part->percent = true;
            literal(c);
            ++i;
            continue;
        }
        if ((plus && c == plus) || (minus && c == minus)) {
            if (stage >= 1 && stage <= 3) return fSpuriousChars;
            literal(c);
            ++i;
            continue;
        }
        // Other characters, a space included, must be quoted or escaped to appear in a format.
        return fSpuriousChars;
    }
    return finishPart(text.size());
}

std::string FormatText(const NumFormatString* f)
{
    // The recorded length is held to the size of the array, so a damaged record cannot make the
    // copy run past it.
    size_t n = f->fLength;
    if (n > sizeof f->data) n = sizeof f->data;
    return std::string(f->data, n);
}

void ToPascal(const std::string& s, Str255 out)
{
    size_t n = s.size() > 255 ? 255 : s.size();
    memcpy(out + 1, s.data(), n);
    out[0] = (unsigned char)n;
}

// Lays out the integer digits (most significant first, no leading zeros; may be empty)
// over the integer symbols; false when they do not fit.
bool LayOutInteger(const std::string& digits, const std::vector<char>& symbols, char thousands, char leader,
                   std::string* out)
{
    size_t digitSymbols = 0;
    for (char s : symbols)
        if (s != ',') ++digitSymbols;
    if (digits.size() > digitSymbols) return false;
    std::string reversed;
    size_t used = 0;            // digits placed so far, from the right
    bool digitToTheRight = false;
    // Walks from the right because digits are aligned on the units place. "1234" over "#,###"
    // collects "432,1", which is reversed to "1,234"; "12" over the same places runs out of digits
    // before the comma and gives "12".
    for (size_t k = symbols.size(); k-- > 0;) {
        char s = symbols[k];
        if (s == ',') {
            // A thousands mark shows only between two shown digits.
            bool digitToTheLeft = used < digits.size();
            // With no digits left to place, a '0' symbol further left will still show a digit, so
            // "12" over "0,000" keeps its mark and gives "0,012".
            for (size_t j = k; !digitToTheLeft && j-- > 0;)
                if (symbols[j] == '0') digitToTheLeft = true;
            if (digitToTheLeft && digitToTheRight) reversed.push_back(thousands);
            continue;
        }
        // Once the digits are used up, '0' shows a zero, '^' shows the leader character and '#'
        // shows nothing.
        if (used < digits.size()) {
            reversed.push_back(digits[digits.size() - 1 - used]);
            ++used;
            digitToTheRight = true;
        } else if (s == '0') {
            reversed.push_back('0');
            digitToTheRight = true;
        } else if (s == '^') {
            reversed.push_back(leader);
        }
    }
    out->assign(reversed.rbegin(), reversed.rend());
    return true;
}

// Expects no more digits than symbols, since the last digit indexes its own symbol. A '0' symbol
// stops the trimming: "500" over "#0#" becomes "50".
std::string LayOutFraction(std::string digits, const std::vector<char>& symbols)
{
    // Trailing zeros under "#" are dropped.
    while (!digits.empty() && digits.back() == '0' && symbols[digits.size() - 1] == '#') digits.pop_back();
    return digits;
}

// Takes a magnitude: the callers strip the sign and put it back themselves. *out is written only
// when the status is fFormatOK.
FormatStatus FormatValue(long double v, const Part& p, const NumberParts* t, std::string* out)
{
    const char decimal = Token(t, tokDecPoint), thousands = Token(t, tokThousands);
    char leader = Token(t, tokLeader);
    if (!leader) leader = ' ';
    if (p.percent) v *= 100;
    std::string text = p.prefix;
    int fractionDigits = (int)p.fraction.size();
    // The integer digits, leading zeros dropped, into the integer places, then the decimal
    // point and the fraction digits; false when the integer places overflow.
    auto layOutTheDigits = [&](std::string integer, const std::string& fraction) {
        // A zero integer part becomes empty here, so that the symbols decide whether it shows: 0.5
        // is ".5" under "#.0" and "0.5" under "0.0".
        const size_t firstNonZero = integer.find_first_not_of('0');
        integer = firstNonZero == std::string::npos ? "" : integer.substr(firstNonZero);
        std::string laidOut;
        if (!LayOutInteger(integer, p.integer, thousands, leader, &laidOut)) return false;
        text += laidOut;
        // The point stays even if all fraction digits were trimmed: 5 under "#.##" gives "5.".
        if (p.hasDecimal) text.push_back(decimal);
        text += LayOutFraction(fraction, p.fraction);
        return true;
    };
    if (!p.hasExponent) {
        // Integer digits beyond what the format holds (and absurd magnitudes) overflow
        // before any text is made.
        if (v >= 1e250L) return fFormatOverflow;
        // The first call only measures. The buffer gets one byte more for the terminator, which
        // the resize then drops.
        int n = snprintf(nullptr, 0, "%.*Lf", fractionDigits, v);
        std::string digits((size_t)n + 1, '\0');
        snprintf(digits.data(), digits.size(), "%.*Lf", fractionDigits, v);
        digits.resize((size_t)n);
        size_t dot = digits.find('.');
        // With no fraction places nothing follows the integer digits, so dot is npos and substr
        // takes the whole text.
        if (!layOutTheDigits(digits.substr(0, dot), dot == std::string::npos ? "" : digits.substr(dot + 1)))
            return fFormatOverflow;
    } else {
        int integerDigits = 0;
        for (char s : p.integer)
            if (s != ',') ++integerDigits;
        // The mantissa is rounded to exactly as many digits as the part has places, so the two
        // substr calls further down divide it without remainder.
        int mantissaDigits = integerDigits + fractionDigits;
        if (mantissaDigits < 1) mantissaDigits = 1;
        int exponent = 0;
        std::string mantissa;
        if (v == 0) {
            mantissa.assign((size_t)mantissaDigits, '0');
        } else {
            char buffer[400];
            snprintf(buffer, sizeof buffer, "%.*Le", mantissaDigits - 1, v);
            const char* e = strchr(buffer, 'e');
            if (!e) return fFormStrIsNAN;
            exponent = atoi(e + 1);
            for (const char* c = buffer; c < e; ++c)
                if (*c >= '0' && *c <= '9') mantissa.push_back(*c);
            // The first digit sits in the first integer place.
            exponent -= integerDigits - 1;
        }
        if (!layOutTheDigits(mantissa.substr(0, (size_t)integerDigits), mantissa.substr((size_t)integerDigits)))
            return fFormatOverflow;
        text += ArrayText(t->pePlus).substr(0, 1); // the exponent letter
        if (exponent < 0) text.push_back(Token(t, tokMinusSign) ? Token(t, tokMinusSign) : '-');
        else if (p.exponentAlwaysSigned) text.push_back(Token(t, tokPlusSign) ? Token(t, tokPlusSign) : '+');
        std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        size_t required = 0;
        for (char s : p.exponent)
            if (s == '0') ++required;
        // An exponent of zero shows no digit unless the format asks for one with '0'. Zeros are
        // then added up to the number of '0' places, so 4 under "E+00" becomes "04". A longer
        // exponent is written in full.
        if (e == "0" && required == 0) e.clear();
        while (e.size() < required) e.insert(e.begin(), '0');
        text += e;
    }
    text += p.suffix;
    // The text must fit a Pascal string, whose length byte ends at 255.
    if (text.size() > 255) return fFormatOverflow;
    *out = text;
    return fFormatOK;
}

} // namespace

void PlatformFillNumberParts(NumberParts* p, char decimal, char thousands)
{
    if (!p) return;
    // Clearing the whole record leaves unnamed tokens unset and gives any unused bytes a fixed
    // value, which matters because ParsedFormat compares tables byte by byte.
    memset(p, 0, sizeof *p);
    p->version = curNumberPartsVersion;
    SetToken(p, tokLeftQuote, (char)199); // the Mac Roman guillemets
    SetToken(p, tokRightQuote, (char)200);
    SetToken(p, tokLeadPlacer, '^');
    SetToken(p, tokLeader, ' ');
    SetToken(p, tokNonLeader, '#');
    SetToken(p, tokZeroLead, '0');
    SetToken(p, tokPercent, '%');
    SetToken(p, tokPlusSign, '+');
    SetToken(p, tokMinusSign, '-');
    // May be 0, which means no thousands mark: the format symbol is then not recognised and none
    // is written.
    SetToken(p, tokThousands, thousands);
    SetToken(p, tokSeparator, ';');
    SetToken(p, tokEscape, '\\');
    SetToken(p, tokDecPoint, decimal);
    SetToken(p, tokEPlus, 'E');
    SetToken(p, tokEMinus, 'E');
    SetArray(&p->pePlus, "E+");
    SetArray(&p->peMinus, "E-");
    SetArray(&p->peMinusPlus, "E");
    SetArray(&p->altNumTable, "0123456789");
}

// Builds the table on the first successful request and hands out the same handle afterwards, so
// later locale changes have no effect. Callers share it: disposing of it would leave the next
// caller with a dead handle. The outputs are cleared first, so any other table code, or a lack of
// memory, yields a null handle and length 0.
void GetIntlResourceTable(ScriptCode, short tableCode, Handle* itlHandle, long* offset, long* length)
{
    if (itlHandle) *itlHandle = nullptr;
    if (offset) *offset = 0;
    if (length) *length = 0;
    if (tableCode != smNumberPartsTable || !itlHandle) return;
    static Handle table = nullptr;
    if (!table) {
        char decimal = '.', thousands = ',';
        // A separate locale object reads the user's settings without changing the locale of the
        // process.
        locale_t loc = newlocale(LC_NUMERIC_MASK, "", (locale_t)0);
        if (loc) {
            // The "C" locale names no user convention: it keeps the system's default
            // (a full stop and a comma), as the application's own defaults do.
            const char* name = getenv("LC_ALL");
            // LC_ALL outranks LC_NUMERIC, which outranks LANG; an empty variable counts as unset,
            // as it does for the C library.
            if (!name || !*name) name = getenv("LC_NUMERIC");
            if (!name || !*name) name = getenv("LANG");
            bool plainC = !name || !*name || !strcmp(name, "C") || !strcmp(name, "POSIX") || !strncmp(name, "C.", 2);
            const char* d = nl_langinfo_l(RADIXCHAR, loc);
            const char* g = nl_langinfo_l(THOUSEP, loc);
            // A symbol must be one ASCII byte to fit a token. A longer or non-ASCII radix
            // character leaves the full stop in place.
            if (d && strlen(d) == 1 && (unsigned char)d[0] < 0x80) decimal = d[0];
            if (plainC) thousands = ',';
            else if (!g || !*g) thousands = 0;
            else if (strlen(g) == 1 && (unsigned char)g[0] < 0x80) thousands = g[0];
            else thousands = ' '; // a no-break or narrow space
            freelocale(loc);
        }
        // PartsTableUsable rejects a table in which two symbols are equal, so a clash drops the
        // thousands mark and keeps the decimal point.
        if (thousands == decimal) thousands = 0;
        table = NewHandleClear(sizeof(NumberParts));
        if (!table) return;
        NumberParts parts;
        PlatformFillNumberParts(&parts, decimal, thousands);
        memcpy(*table, &parts, sizeof parts);
    }
    *itlHandle = table;
    if (length) *length = (long)sizeof(NumberParts);
}

// No cache is filled: the argument is ignored and the call succeeds.
OSErr InitDateCache(DateCachePtr)
{
    return noErr;
}

FormatStatus StringToFormatRec(ConstStr255Param inString, const NumberParts* partsTable, NumFormatString* outString)
{
    if (!inString || !partsTable || !outString) return fEmptyFormatString;
    std::string text((const char*)inString + 1, inString[0]);
    if (text.size() > sizeof outString->data) return fFormatOverflow;
    Format f;
    // Parsing serves purely as a check here and the result is dropped. On an error *outString
    // keeps its former contents.
    FormatStatus s = ParseFormat(text, partsTable, &f);
    if (s != fFormatOK) return s;
    memset(outString, 0, sizeof *outString);
    outString->fLength = (UInt8)text.size();
    outString->fVersion = 1;
    memcpy(outString->data, text.data(), text.size());
    return fFormatOK;
}

FormatStatus FormatRecToString(const NumFormatString* myCanonical, const NumberParts* partsTable, Str255 outString,
                               TripleInt positions)
{
    if (!myCanonical || !partsTable || !outString) return fEmptyFormatString;
    std::string text = FormatText(myCanonical);
    Format f;
    FormatStatus s = ParseFormat(text, partsTable, &f);
    if (s != fFormatOK) return s;
    ToPascal(text, outString);
    if (positions)
        for (int k = 0; k < 3; ++k) {
            // Positions count from 1, and an absent part reports 0 and 0. For "0.00;-0" the first
            // part is start 1, length 4, and the second is start 6, length 2.
            positions[k].start = (int16_t)(f.parts[k].present ? f.parts[k].start + 1 : 0);
            positions[k].length = (int16_t)(f.parts[k].present ? f.parts[k].length : 0);
        }
    return fFormatOK;
}

namespace {

// Numbers are formatted in long runs with one format (a column exported, a grid drawn):
// the last format parsed is kept with the format text and parts table it came from, so
// that a run parses it once.
FormatStatus ParsedFormat(const NumFormatString* canonical, const NumberParts* parts, const Format** out)
{
    thread_local struct {
        bool valid = false;
        NumFormatString canonical;
        NumberParts parts;
        Format format;
        FormatStatus status = fFormatOK;
    } last;
    const size_t length = std::min<size_t>(canonical->fLength, sizeof canonical->data);
    if (!last.valid || last.canonical.fLength != canonical->fLength ||
        std::memcmp(last.canonical.data, canonical->data, length) != 0 ||
        std::memcmp(&last.parts, parts, sizeof *parts) != 0) {
        // ParseFormat appends to its output, so the previous format's symbols and literals must be
        // cleared first.
        last.format = Format{};
        last.status = ParseFormat(FormatText(canonical), parts, &last.format);
        std::memcpy(&last.canonical, canonical, sizeof *canonical);
        std::memcpy(&last.parts, parts, sizeof *parts);
        last.valid = true;
    }
    *out = &last.format;
    return last.status;
}

} // namespace

FormatStatus ExtendedToString(const extended80* x, const NumFormatString* myCanonical, const NumberParts* partsTable,
                              Str255 outString)
{
    if (!x || !myCanonical || !partsTable || !outString) return fEmptyFormatString;
    // Set before the remaining checks, so that a later failure leaves an empty string and not
    // stale text.
    outString[0] = 0;
    long double v = *x;
    if (std::isnan(v) || std::isinf(v)) return fFormStrIsNAN;
    const Format* parsed = nullptr;
    FormatStatus s = ParsedFormat(myCanonical, partsTable, &parsed);
    if (s != fFormatOK) return s;
    const Format& f = *parsed;
    std::string text;
    // A part of its own supplies its own sign: -5 under "0;-0" takes the minus from the part's
    // prefix. With a single part "0" the minus is put in front of the finished text instead.
    if (v == 0 && f.parts[2].present) {
        s = FormatValue(0, f.parts[2], partsTable, &text);
    } else if (v < 0 && f.parts[1].present) {
        s = FormatValue(-v, f.parts[1], partsTable, &text);
    } else if (v < 0) {
        s = FormatValue(-v, f.parts[0], partsTable, &text);
        text.insert(text.begin(), Token(partsTable, tokMinusSign) ? Token(partsTable, tokMinusSign) : '-');
        // FormatValue has already limited the text to 255 characters, but the added sign can take
        // it to 256.
        if (s == fFormatOK && text.size() > 255) s = fFormatOverflow;
    } else {
        // Negative zero compares equal to 0 and is replaced by plain 0, because printing it
        // directly would produce a minus sign.
        s = FormatValue(v == 0 ? 0 : v, f.parts[0], partsTable, &text);
    }
    if (s != fFormatOK) return s;
    ToPascal(text, outString);
    return fFormatOK;
}

// Reduces the text to a plain number in C notation and lets the library convert it. The format
// contributes its literal text, and the table the symbols to recognise. *x is written on success
// alone.
FormatStatus StringToExtended(ConstStr255Param source, const NumFormatString* myCanonical,
                              const NumberParts* partsTable, extended80* x)
{
    if (!source || !myCanonical || !partsTable || !x) return fEmptyFormatString;
    Format f;
    FormatStatus s = ParseFormat(FormatText(myCanonical), partsTable, &f);
    if (s != fFormatOK) return s;
    std::string text((const char*)source + 1, source[0]);
    // Remove the literal text of the parts, longest first, so only the number is left.
    bool negative = false, percent = false;
    for (int k = 0; k < 3; ++k) {
        const Part& p = f.parts[k];
        if (!p.present) continue;
        for (const std::string* lit : {&p.prefix, &p.suffix}) {
            std::string l = *lit;
            // Signs in the literal text are read below, not removed.
            std::string plain;
            for (char c : l)
                if (c != Token(partsTable, tokMinusSign) && c != Token(partsTable, tokPlusSign) &&
                    c != Token(partsTable, tokPercent))
                    plain.push_back(c);
            if (plain.empty()) continue;
            // Removes the first occurrence, wherever it stands in the text; a literal that is
            // missing is no error.
            size_t at = text.find(plain);
            if (at != std::string::npos) text.erase(at, plain.size());
        }
    }
    const char decimal = Token(partsTable, tokDecPoint), thousands = Token(partsTable, tokThousands);
    std::string c;
    bool seenDigit = false, inExponent = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            c.push_back(ch);
            seenDigit = true;
        } else if (ch == decimal && !inExponent) {
            c.push_back('.');
        } else if (thousands && ch == thousands && !inExponent) {
        } else if ((ch == 'E' || ch == 'e') && seenDigit && !inExponent) {
            inExponent = true;
            c.push_back('e');
            // The exponent's sign is consumed together with the letter; left for the sign branches
            // below, it would be refused for following a digit.
            if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) c.push_back(text[++i]);
        } else if (ch == '-' || ch == Token(partsTable, tokMinusSign)) {
            if (seenDigit) return fSpuriousChars;
            // Signs are accepted before the first digit, and each minus flips the result, so two
            // cancel out.
            negative = !negative;
        } else if (ch == '+' || ch == Token(partsTable, tokPlusSign)) {
            if (seenDigit) return fSpuriousChars;
        } else if (ch == '%' || ch == Token(partsTable, tokPercent)) {
            percent = true;
        } else if (ch == ' ') {
        } else {
            return fSpuriousChars;
        }
    }
    if (!seenDigit) return fFormStrIsNAN;
    // The collected text uses '.' as its point whatever the table says, so it must be read under
    // the "C" rules and not those of the process locale.
    locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
    char* end = nullptr;
    long double v = cLocale ? strtold_l(c.c_str(), &end, cLocale) : strtold(c.c_str(), &end);
    if (cLocale) freelocale(cLocale);
    // Anything unread makes the text malformed: "1.2.3" stops at the second point, and "1E" stops
    // at the letter because no exponent digits follow.
    if (!end || *end) return fSpuriousChars;
    // Reverses the scaling FormatValue applies, so "50%" reads as 0.5.
    if (percent) v /= 100;
    *x = negative ? -v : v;
    return fFormatOK;
}
