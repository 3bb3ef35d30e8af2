/*
 * Handles the style markup inside label texts, in which a start mark, one token letter, the styled
 * text and an end mark form an enclosure, and compares and parses names and formulas that may
 * carry it. The marks and the name brackets come from the shared application flags at each use, so
 * a text must be read under the same flags it was written with. The case-insensitive comparisons
 * look through the markup by cleaning private copies, while the cleaning, bracketing and character
 * replacing functions edit the caller's buffer. The formula parser builds on the bracket finder
 * and the operator table. Examples below use the default marks ! and ; and the brackets [ and ].
 */
#include "foundation/text/LabelTextCodes.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/StringUtilities.h"

#include <cstring>
#include <new>
#include <string>

namespace {

// Folds ASCII letters only and ignores the C locale, so the bytes of multi-byte UTF-8 characters
// pass unchanged.
inline unsigned char Upper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// The 53 token letters are the ASCII letters and "@".
inline bool IsTokenLetter(unsigned c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@';
}

inline char StartMark()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!';
}

inline char EndMark()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';';
}

inline char OpeningBracket()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->nameOpeningBracket : '[';
}

inline char ClosingBracket()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->nameClosingBracket : ']';
}

// A copy of a text with its style markup removed and its letters upper-cased; short
// texts stay on the stack.
class CleanUpperCopy {
public:
    // An object serves one Make call: a second long text would replace heap_ without freeing the
    // first block. The returned pointer leads into the object or its heap block, so it ends with
    // the object, and copying is disabled to keep the block from being deleted twice.
    CleanUpperCopy() = default;
    CleanUpperCopy(const CleanUpperCopy&) = delete;
    CleanUpperCopy& operator=(const CleanUpperCopy&) = delete;
    ~CleanUpperCopy() { delete[] heap_; }

    // Returns the cleaned text, or null when memory fails.
    const char* Make(const char* text, size_t length)
    {
        char* p = local_;
        // The NUL needs a byte as well, so 255 bytes is the longest text kept in the local array.
        if (length >= sizeof local_) {
            heap_ = new (std::nothrow) char[length + 1];
            if (!heap_) return nullptr;
            p = heap_;
        }
        std::memcpy(p, text, length);
        p[length] = 0;
        RemoveSubAndSupercriptEtcControlCharsFromString(p);
        for (char* q = p; *q; ++q) *q = static_cast<char>(Upper(static_cast<unsigned char>(*q)));
        return p;
    }

private:
    char local_[256];
    char* heap_ = nullptr;
};

// A byte of 0xC2 also begins other characters than the pilcrow. Such a hit only costs the cleaned
// copies.
inline bool IsMarkupByte(unsigned char c, unsigned char start)
{
    return c == start || c == 0xC2;  // 0xC2 begins the pilcrow, which cleaning turns into a blank
}

// Compares at most n bytes of the cleaned, upper-cased texts. Cleaning changes nothing
// before a text's first start mark or pilcrow, so the texts are compared in place until
// either shows one; only then are cleaned copies made.
int CompareUpperIgnoringTokens(const char* a, const char* b, size_t n)
{
    if (!a || !b) return -1000;
    const unsigned char start = static_cast<unsigned char>(StartMark());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = p[i], y = q[i];
        if (IsMarkupByte(x, start) || IsMarkupByte(y, start)) {
            // The comparison starts over from the beginning on the copies, because n counts
            // cleaned bytes and positions after a removed token no longer correspond to the raw
            // text.
            CleanUpperCopy ca, cb;
            const char* sa = ca.Make(a, std::strlen(a));
            const char* sb = cb.Make(b, std::strlen(b));
            if (!sa || !sb) return -1000;
            // strncmp compares as unsigned bytes, like the loop, so both ways give the same order.
            // Its result is reduced to -1, 0 or 1, which keeps it apart from the -1000 for null
            // texts and failed memory.
            int r = std::strncmp(sa, sb, n);
            return r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        int d = static_cast<int>(Upper(x)) - static_cast<int>(Upper(y));
        if (d != 0) return d < 0 ? -1 : 1;
        // Both bytes are equal here, so a 0 means both texts end together. If only one had ended,
        // the difference above would have returned, and neither text is read past its NUL.
        if (x == 0) return 0;
    }
    return 0;
}

// The limit is tested before the unit is read, so a text without a terminator is read for at most
// max units.
template <typename Unit>
long UnitLength(const Unit* text, long max)
{
    long n = 0;
    while (n < max && text[n]) ++n;
    return n;
}

// The search of FindInternalStyleEnclosureForThisSelection over bytes or 16-bit units.
template <typename Unit>
int EnclosureForSelection(const Unit* text, long len, long s, long e, long* start, long* end)
{
    // The shortest enclosure takes four units: start mark, letter, one unit of text and end mark.
    // That is also why the end mark is sought from j + 3.
    if (!text || len <= 3 || s == e) return 0;
    const unsigned startMark = static_cast<unsigned char>(StartMark());
    const unsigned endMark = static_cast<unsigned char>(EndMark());
    for (long j = 0; j + 1 < len; ++j) {
        if (static_cast<unsigned>(text[j]) != startMark || !IsTokenLetter(static_cast<unsigned>(text[j + 1])))
            continue;
        for (long h = j + 3; h < len; ++h) {
            if (static_cast<unsigned>(text[h]) != endMark) continue;
            // Both outputs are written for each candidate before it is tested, so they have a
            // meaning only when the result is 1.
            if (start) *start = j;
            if (end) *end = h;
            // The selection end is exclusive, hence e - 1. In "!Hab;" the selection 2 to 4 lies
            // within the marks at 0 and 4 and is accepted.
            if (j <= s && h >= e - 1) return 1;
        }
    }
    return 0;
}

struct SafeMapping {
    char character;
    char code;
};

// Each character has its own code, 5 to 21 without a gap, and one byte replaces one byte, so
// positions stay valid. The way back restores the text exactly only if it held none of these
// control bytes beforehand.
constexpr SafeMapping kSafeMappings[] = {
    {'+', 5},  {'-', 6},  {'/', 7},  {'*', 8},  {'^', 9},  {'(', 10}, {')', 11}, {'<', 12}, {'>', 13},
    {'=', 14}, {'|', 15}, {' ', 16}, {'[', 17}, {']', 18}, {'{', 19}, {'}', 20}, {'.', 21},
};

// Both ends are inclusive and are clamped to the text. An empty text makes last -1, so the loop
// does not run.
void ReplaceRange(char* text, long first, long last, bool toCodes)
{
    if (!text) return;
    long len = static_cast<long>(std::strlen(text));
    if (first < 0) first = 0;
    if (last > len - 1) last = len - 1;
    for (long i = first; i <= last; ++i)
        for (const SafeMapping& m : kSafeMappings) {
            if (text[i] == (toCodes ? m.character : m.code)) {
                text[i] = toCodes ? m.code : m.character;
                break;
            }
        }
}

} // namespace

// ---------------------------------------------------------------- style tokens

char GetFormatTokenFromStyleAndSuperSubEtc(BXFontStyle style, int kind)
{
    // The row is the kind and the column the style; style 1 with kind 3 gives d. The 48 letters
    // are all different, so a letter alone tells both, and changing one would alter the meaning of
    // texts already marked up.
    static const char kTokens[6][9] = {"PIBUCFED", "HKJLMQON", "RVTWXaZY",
                                       "bdcefjih", "kmlnorqp", "@utvwzyx"};
    int s = static_cast<int>(style);
    // Out-of-range arguments give the same token as style 0 with kind 0.
    if (s < 0 || s > 7 || kind < 0 || kind > 5) return 'P';
    return kTokens[kind][s];
}

int OKInternalTextStyleToken(char c)
{
    return IsTokenLetter(static_cast<unsigned char>(c)) ? 1 : 0;
}

// Looks only at the mark and the letter after it. A result of 1 does not promise that an end mark
// follows.
int OKInternalTextStyleTokenStart(const char* text, long position)
{
    if (!text || position < 0) return 0;
    long len = static_cast<long>(std::strlen(text));
    if (position + 1 >= len) return 0;
    return text[position] == StartMark() && OKInternalTextStyleToken(text[position + 1]) ? 1 : 0;
}

int OKInternalTextStyleTokenUTF16(uint16_t c)
{
    return IsTokenLetter(c) ? 1 : 0;
}

int OKInternalTextStyleTokenStartUTF16(const uint16_t* text, long position)
{
    if (!text || position < 0) return 0;
    // Only the first 1024 units are considered, so a token beginning at unit 1023 or later gives
    // 0.
    long len = UnitLength(text, 1024);
    if (position + 1 >= len) return 0;
    // The mark is widened as an unsigned byte; where char is signed, one above 0x7F would
    // otherwise turn negative and match no unit.
    return text[position] == static_cast<unsigned char>(StartMark()) && IsTokenLetter(text[position + 1]) ? 1 : 0;
}

// The limit of 1024 units holds here too: an enclosure whose end mark lies beyond it is not found.
int FindInternalStyleEnclosureForThisSelectionUTF16(const uint16_t* text, long selStart, long selEnd, long* start,
                                                    long* end)
{
    if (!text) return 0;
    return EnclosureForSelection(text, UnitLength(text, 1024), selStart, selEnd, start, end);
}

// Gives the first enclosure beginning at or after from, as the places of its two marks: "a!Hx;b"
// gives 1 and 4. The outputs are left alone when the result is 0.
int FindInternalStyleEnclosure(const char* text, long from, long* start, long* end)
{
    if (!text) return 0;
    long len = static_cast<long>(std::strlen(text));
    if (len <= 3) return 0;
    if (from < 0) from = 0;
    const char startMark = StartMark(), endMark = EndMark();
    for (long j = from; j + 1 < len; ++j) {
        if (text[j] != startMark || !IsTokenLetter(static_cast<unsigned char>(text[j + 1]))) continue;
        int h = FindPositionOfFirstOccurenceOfCharInString(text, endMark, j + 3);
        if (h < 0) return 0;  // no later token can have an end mark either
        if (start) *start = j;
        if (end) *end = h;
        return 1;
    }
    return 0;
}

int FindInternalStyleEnclosureForThisSelection(const char* text, long selStart, long selEnd, long* start,
                                               long* end)
{
    if (!text) return 0;
    return EnclosureForSelection(text, static_cast<long>(std::strlen(text)), selStart, selEnd, start, end);
}

// Refuses a selection that begins before an enclosure and reaches into or past it. In "ab!Hcd;ef",
// with marks at 2 and 6, the selection 0 to 2 ends before the token and 4 to 6 lies inside, so
// both give 1, while 1 to 5 gives 0. An empty selection or text gives 0.
int IsThisAValidSelectionForSubSuperGreekEtc(const char* text, int selStart, int selEnd)
{
    if (!text || !text[0] || selStart == selEnd) return 0;
    long s = selStart, e = selEnd, ts = 0, te = 0;
    if (!FindInternalStyleEnclosure(text, 0, &ts, &te)) return 1;
    if (e - 1 < ts) return 1;
    if (s < ts) return 0;
    // The selection runs on past this enclosure, so the same two tests are made against the next
    // one. Searching from behind the previous end mark moves on every round, which ends the loop.
    while (te < e - 1) {
        long previousEnd = te;
        if (!FindInternalStyleEnclosure(text, previousEnd + 1, &ts, &te)) return 1;
        if (e - 1 < ts) return 1;
        if (s < ts) return 0;
    }
    return 1;
}

void RemoveSubAndSupercriptEtcControlCharsFromString(char* text)
{
    if (!text) return;
    RemoveSpecialMeaningCharactersInString(text);
    // The length is taken after the call above, because that call edits the text.
    long len = static_cast<long>(std::strlen(text));
    if (len <= 3) return;
    const char startMark = StartMark(), endMark = EndMark();
    long from = 0;
    for (;;) {
        int j = FindPositionOfFirstOccurenceOfCharInString(text, startMark, from);
        if (j < 0 || len - j < 4) return;
        if (!IsTokenLetter(static_cast<unsigned char>(text[j + 1]))) {
            // A start mark before anything but a token letter is plain text; tokens
            // after it are still markup.
            from = j + 1;
            continue;
        }
        int h = FindPositionOfFirstOccurenceOfCharInString(text, endMark, static_cast<long>(j) + 3);
        // With no end mark in the rest of the text, no later start mark can form an enclosure
        // either.
        if (h < 0) return;
        // Delete the end mark, the token letter and the start mark.
        std::memmove(text + j, text + j + 2, static_cast<size_t>(h - j - 2));
        // The count len - h takes in the NUL. With "a!Hx;b" the first move puts x at 1 and this
        // one puts b and the NUL at 2, giving "axb". Nested tokens go one per round: "!H!Kx;;"
        // becomes "!Kx;" and then "x".
        std::memmove(text + h - 2, text + h + 1, static_cast<size_t>(len - h));
        len -= 3;
        // The byte before the removed start mark now precedes other text: look at it again.
        from = j > 0 ? j - 1 : 0;
    }
}

// ---------------------------------------------------------------- comparisons

int strcmpUpper(const char* a, const char* b)
{
    // The largest size_t serves as no limit; the comparison then ends at a difference or at the
    // common end.
    return CompareUpperIgnoringTokens(a, b, static_cast<size_t>(-1));
}

int strcmpUpper(const char* a, const char* b, long n)
{
    // Null is tested before the count, so a null text gives -1000 even when n is 0.
    if (!a || !b) return -1000;
    if (n <= 0) return 0;
    return CompareUpperIgnoringTokens(a, b, static_cast<size_t>(n));
}

// Cleans both texts every time, since the digit-aware comparison it hands them to is given plain,
// upper-cased text.
int strcmpUpperHonorPlussMinusIndices(const char* a, const char* b)
{
    if (!a || !b) return -1000;
    CleanUpperCopy ca, cb;
    const char* sa = ca.Make(a, std::strlen(a));
    const char* sb = cb.Make(b, std::strlen(b));
    if (!sa || !sb) return -1000;
    return strcmpHonorPlussMinusIndices(sa, sb);
}

int strcmpUpperOrCaseSensitive(const char* a, const char* b, char caseSensitive)
{
    if (caseSensitive) return strcmpNullSafe(a, b);
    return strcmpUpper(a, b);
}

// Builds a key whose byte order agrees with strcmpUpper, so that markup and case need handling
// only once per text. "Ab!Hc;" appends ABC and a NUL. The NUL is part of the key: it puts a
// shorter text before a longer one that begins with it, and it separates keys appended one after
// another. On a false result nothing has been appended.
bool AppendUpperCaseComparisonKey(const char* text, std::string* out)
{
    if (!text || !out) return false;
    const size_t length = std::strlen(text);
    const unsigned char start = static_cast<unsigned char>(StartMark());
    bool markup = false;
    for (size_t i = 0; i < length && !markup; ++i) markup = IsMarkupByte(static_cast<unsigned char>(text[i]), start);
    if (markup) {
        CleanUpperCopy clean;
        const char* cleaned = clean.Make(text, length);
        if (!cleaned) return false;
        out->append(cleaned, std::strlen(cleaned) + 1);
        return true;
    }
    // Keys may already stand in out, so only the part from here on is upper-cased.
    const size_t at = out->size();
    out->append(text, length + 1);
    for (size_t i = at; i < at + length; ++i)
        (*out)[i] = static_cast<char>(Upper(static_cast<unsigned char>((*out)[i])));
    return true;
}

// Length decides before content: a longer range gives 1 and a shorter one -1, whatever the
// letters. Lengths count raw bytes, markup included. Places 2 to 4 of "x,Sum" against "SUM" give
// 0.
int strcmpUpperCompareIndexedFirstWithEntireSecond(const char* a, long first, long last, const char* b)
{
    if (!a || !b) return -1000;
    long la = static_cast<long>(std::strlen(a));
    if (first < 0 || last < first || last >= la) return -1000;
    long range = last - first + 1;
    long lb = static_cast<long>(std::strlen(b));
    if (lb < range) return 1;
    if (lb > range) return -1;
    std::string part(a + first, static_cast<size_t>(range));
    return strcmpUpper(part.c_str(), b);
}

int FirstIsEqualSecond_Sep_Third_CompareUpper(const char* name, const char* a, char separator, const char* b)
{
    if (!name || !a || !b) return 0;
    std::string joined = std::string(a) + separator + b;
    return strcmpUpper(name, joined.c_str()) == 0 ? 1 : 0;
}

int FirstIsEqualSecond_Sep_Third(const char* name, const char* a, char separator, const char* b)
{
    if (!name || !a || !b) return 0;
    std::string joined = std::string(a) + separator + b;
    return std::strcmp(name, joined.c_str()) == 0 ? 1 : 0;
}

// ---------------------------------------------------------------- names and formulas

int EncapsulateVariableNameIfNecessary(char* name)
{
    if (!name) return 0;
    // Passes exactly the room the result takes, so this form never returns -1. The caller's buffer
    // must have two bytes free behind the NUL.
    return EncapsulateVariableNameIfNecessary(name, std::strlen(name) + 3);
}

// Gives 1 when brackets were added, 0 when none are needed and -1, with the name unchanged, when
// they do not fit. "a b" becomes "[a b]" and takes 6 bytes. An already bracketed name is not
// recognised and would be wrapped again, so call this once per name.
int EncapsulateVariableNameIfNecessary(char* name, size_t size)
{
    if (!name) return 0;
    size_t len = std::strlen(name);
    bool needed = false;
    for (size_t i = 0; i < len && !needed; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        needed = c >= 128 || (c != 0 && std::strchr(" ()*+,-./^", c) != nullptr);
    }
    if (!needed) return 0;
    if (len + 3 > size) return -1;
    // The NUL is not moved along; it is written anew behind the closing bracket.
    std::memmove(name + 1, name, len);
    name[0] = OpeningBracket();
    name[len + 1] = ClosingBracket();
    name[len + 2] = 0;
    return 1;
}

int RemoveAllOcurrencesOfCharInStringIfNotEncapsulated(char* text, char c)
{
    if (!text || c == 0) return 0;
    const char open = OpeningBracket(), close = ClosingBracket();
    // The brackets mark the protected parts, so they cannot themselves be removed.
    if (c == open || c == close) return 0;
    int removed = 0;
    // A flag, not a depth: the first closing bracket ends the protection, and an unclosed one
    // protects the rest. Removing blanks turns "a b[c d]" into "ab[c d]".
    bool inside = false;
    char* w = text;
    for (const char* r = text; *r; ++r) {
        if (*r == open) inside = true;
        else if (*r == close) inside = false;
        else if (*r == c && !inside) {
            ++removed;
            continue;
        }
        *w++ = *r;
    }
    *w = 0;
    return removed;
}

void DoAReplaceOfCalcRelevantCharsToSafeInternal(char* text)
{
    // The expression is the largest int, which ReplaceRange clamps to the last byte of the text.
    ReplaceRange(text, 0, static_cast<long>(-1u >> 1), true);
}

void DoAReplaceOfCalcRelevantCharsToSafeInternal(char* text, long first, long last)
{
    ReplaceRange(text, first, last, true);
}

void DoAReplaceOfSafeInternalToCalcRelevantChars(char* text)
{
    ReplaceRange(text, 0, static_cast<long>(-1u >> 1), false);
}

void DoAReplaceOfSafeInternalToCalcRelevantChars(char* text, long first, long last)
{
    ReplaceRange(text, first, last, false);
}

long FindPositionOfClosingRightBracket(const char* text, long position)
{
    if (!text || position < 0) return -1;
    long len = static_cast<long>(std::strlen(text));
    // At least two bytes must follow the opening bracket, so the text "()" gives -1.
    if (position >= len || len - position - 1 < 2) return -1;
    char open = text[position], close;
    switch (open) {
    case '(': close = ')'; break;
    case '[': close = ']'; break;
    case '{': close = '}'; break;
    default: return -1;
    }
    // Only brackets of the opening kind are counted. In "(a(b)c)" from place 0 the depth goes 1,
    // 2, 1, 0 and the result is 6.
    long depth = 0;
    for (long i = position; i < len; ++i) {
        if (text[i] == open) ++depth;
        else if (text[i] == close && --depth == 0) return i;
    }
    return -1;
}

int WhichBooleanOperator(const char* text)
{
    if (!text) return 0;
    // The place in this list plus one is the operator code that BooleanOperatorHolds switches on,
    // so both must change together.
    static const char* const kOperators[] = {">", "<", ">=", "<=", "==", "!="};
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(text, kOperators[i]) == 0) return i + 1;
    return 0;
}

// With a NaN operand only code 6 holds, and an unknown code never does.
bool BooleanOperatorHolds(int op, double a, double b)
{
    switch (op) {
    case 1: return a > b;
    case 2: return a < b;
    case 3: return a >= b;
    case 4: return a <= b;
    case 5: return a == b;
    case 6: return a != b;
    default: return false;
    }
}

// Accepts the form IF(a)op(b):(c):(d), IF in any letter case. "IF(x)>(1):(2):(3)" gives x, >, 1, 2
// and 3. Each output needs room for its part and a NUL, for which the length of text plus one is
// enough; op takes at most 3 bytes.
int ValideBooleanExpression(const char* text, char* a, char* op, char* b, char* c, char* d)
{
    if (!text || !a || !op || !b || !c || !d) return 0;
    std::string t(text);
    RemoveAllOcurrencesOfCharInStringIfNotEncapsulated(t.data(), ' ');
    // The removal shortened the text in place without the string knowing, so its size is brought
    // back to the new NUL.
    t.resize(std::strlen(t.c_str()));
    std::string s;
    for (char ch : t)
        if (ch != '\t' && ch != '\n' && ch != '\r') s += ch;
    const char* x = s.c_str();
    long len = static_cast<long>(s.size());
    // 17 is the shortest form: IF, four parts of three bytes, a one-byte operator and two colons.
    if (len < 17) return 0;
    if (Upper(static_cast<unsigned char>(x[0])) != 'I' || Upper(static_cast<unsigned char>(x[1])) != 'F') return 0;

    // One bracketed, non-empty part beginning at `p`: its contents and the position after.
    auto part = [&](long p, std::string* out, long* next) -> bool {
        if (p >= len || x[p] != '(') return false;
        long q = FindPositionOfClosingRightBracket(x, p);
        // Rejects a missing closing bracket and an empty part.
        if (q < 0 || q == p + 1) return false;
        out->assign(x + p + 1, static_cast<size_t>(q - p - 1));
        *next = q + 1;
        return true;
    };
    std::string pa, pb, pc, pd;
    long p = 2;
    // The position goes in by value, so the same variable can receive the place after the part.
    if (!part(p, &pa, &p)) return 0;
    long opStart = p;
    while (p < len && p - opStart < 3 && x[p] != '(') ++p;
    std::string theOperator(x + opStart, static_cast<size_t>(p - opStart));
    // Up to three bytes were gathered, one more than the longest operator, so an overlong one
    // fails here.
    if (!WhichBooleanOperator(theOperator.c_str())) return 0;
    if (!part(p, &pb, &p)) return 0;
    if (p >= len || x[p] != ':') return 0;
    if (!part(p + 1, &pc, &p)) return 0;
    if (p >= len || x[p] != ':') return 0;
    if (!part(p + 1, &pd, &p)) return 0;
    // The outputs are written only after the whole form has been accepted, so a result of 0 leaves
    // them untouched.
    std::strcpy(a, pa.c_str());
    std::strcpy(op, theOperator.c_str());
    std::strcpy(b, pb.c_str());
    std::strcpy(c, pc.c_str());
    std::strcpy(d, pd.c_str());
    return 1;
}
