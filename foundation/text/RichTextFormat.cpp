// The RTF reader walks the bytes once with a stack of group states (character and
// paragraph formatting, the destination and the Unicode skip count); the writer walks the
// text paragraph by paragraph and run by run.
#include "foundation/text/RichTextFormat.h"

#include "platform/core/CFString.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

// ---- reading -------------------------------------------------------------------------------

enum Destination { kDocument, kFontTable, kColourTable, kSkipped };

// What an opening brace saves and its closing brace restores. Because the whole state is copied
// inwards, groups nested in a skipped destination are skipped as well.
struct GroupState {
    Destination destination = kDocument;
    int32_t font = -1;          // -1: the default font (\deff)
    int32_t colour = 0;         // 0: the default colour
    StyledTextStyle style;      // the family and colour are resolved when text is added
    StyledParagraph paragraph;
    int32_t unicodeSkip = 1;    // \uc
};

// Bytes of the document's code page to UTF-8, one table per code page, made on first use
// through the platform's conversions (a byte without a character in code page 1252 is read
// as Mac Roman, which has one for every byte). The reader needs nothing beyond the platform
// core, so the updater compiles it into its own program.
std::array<std::string, 256> MakeCodePageTable(bool macRoman)
{
    std::array<std::string, 256> table;
    for (int b = 0; b < 256; ++b) {
        // Both code pages agree with ASCII below 0x80, so these bytes stand for themselves.
        if (b < 0x80) {
            table[b] = std::string(1, static_cast<char>(b));
            continue;
        }
        const char one[2] = {static_cast<char>(b), 0};
        CFStringRef s =
            CFStringCreateWithCString(nullptr, one, macRoman ? kCFStringEncodingMacRoman : kCFStringEncodingWindowsLatin1);
        if (!s) s = CFStringCreateWithCString(nullptr, one, kCFStringEncodingMacRoman);
        table[b] = s ? PlatformCFStringUTF8(s) : "?";
        // The string was made by a Create function and is therefore ours to release once its UTF-8
        // has been copied out.
        if (s) CFRelease(s);
    }
    return table;
}

// Both tables are built at the first call and last as long as the program, so the reader can pass
// pointers into them without copying.
const std::array<std::string, 256>& CodePageTable(bool macRoman)
{
    static const std::array<std::string, 256> windows = MakeCodePageTable(false);
    static const std::array<std::string, 256> mac = MakeCodePageTable(true);
    return macRoman ? mac : windows;
}

void AppendCodePoint(std::string* out, uint32_t c)
{
    // NUL, lone surrogates and numbers past the end of Unicode become U+FFFD, so the output stays
    // valid UTF-8 and has no NUL inside it.
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (c >> 6)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC is written here as the three bytes E2 82 AC, with 4, 6 and 6 bits of the number
        // in them.
        out->push_back(static_cast<char>(0xE0 | (c >> 12)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (c >> 18)));
        out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Groups of these destinations hold nothing of the document's text.
bool IsSkippedDestination(const std::string& word)
{
    // The words are compared exactly and case counts. A field's instruction is listed but its
    // result is not, so the text the field shows is still read.
    static const char* const kSkipped[] = {
        "stylesheet", "info",     "pict",     "object",  "header",   "headerl",  "headerr", "headerf",
        "footer",     "footerl",  "footerr",  "footerf", "footnote", "fldinst",  "listtable",
        "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "filetbl", "generator", "bkmkstart", "bkmkend", "nonshppict",
    };
    for (const char* s : kSkipped)
        if (word == s) return true;
    return false;
}

// The character classes of RTF are ASCII's, whatever the locale.
bool AsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool AsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Setting bit 0x20 turns a capital letter into its small one, so one range covers both cases.
bool AsciiHex(unsigned char c) { return AsciiDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

// Takes 64 bits so that a number outside the int32_t range arrives intact and is limited before it
// is narrowed.
int32_t Clamp(int64_t v, int32_t low, int32_t high)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, low, high));
}

// Reads one document and is then used up. Run takes the braces itself and hands backslashes to
// ControlSequence, which leads to Word; text reaches Character directly or through Byte. Character
// alone decides, from the current group's destination, whether it is a font name, a colour entry
// or document text.
class Reader {
public:
    // The bytes are not copied, so they must stay alive until Run returns.
    Reader(const unsigned char* bytes, size_t length) : p(bytes), end(bytes + length) {}

    // The output is written only by Finish, so it is unchanged after a refusal. Reading ends with
    // the brace that closes the first group, and bytes after it are not looked at.
    int Run(StyledText* out)
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
        // The position stays on the brace, so that the loop below opens the outermost group in the
        // ordinary way.
        if (end - p < 5 || std::memcmp(p, "{\\rtf", 5) != 0) return kRichTextFormatNotRTF;
        while (p < end) {
            const unsigned char c = *p++;
            if (c == '{') {
                pendingSkip = 0;
                // Tested before the push, so the stack does not grow past the limit however many
                // braces follow.
                if (stack.size() >= static_cast<size_t>(kRichTextFormatMaximumDepth)) return kRichTextFormatTooDeep;
                stack.push_back(stack.empty() ? GroupState{} : stack.back());
                // The continue keeps this flag set for the next byte, which lets Word see that it
                // comes first in its group.
                groupStart = true;
                continue;
            }
            if (c == '}') {
                pendingSkip = 0;
                if (stack.empty()) return kRichTextFormatUnbalanced;
                // The paragraph properties of the outermost group are saved before EndGroup pops
                // them, because Finish may need them for the last paragraph.
                if (stack.size() == 1) closingParagraph = State().paragraph;
                EndGroup();
                if (stack.empty()) {
                    Finish(out);
                    return kRichTextFormatRead;
                }
                continue;
            }
            if (stack.empty()) return kRichTextFormatUnbalanced;   // text outside the document
            if (c == '\\') {
                ControlSequence();
            } else if (c == '\r' || c == '\n') {
                // Line ends of the file are not text.
            } else if (c == '\t') {
                Character("\t");
            } else if (c >= 0x20) {
                Byte(c);
            }
            // Reached after anything but a brace, so that a later control word in the group no
            // longer counts as its first.
            groupStart = false;
        }
        // The bytes ran out while a group was still open.
        return kRichTextFormatUnbalanced;
    }

private:
    GroupState& State() { return stack.back(); }

    // A text byte of the document's code page.
    void Byte(unsigned char c)
    {
        if (Skipping()) return;
        if (c < 0x20 && c != '\t') return;   // control characters are no text
        if (c < 0x80) {
            const char one[2] = {static_cast<char>(c), 0};
            Character(one);
        } else {
            Character(CodePageTable(macRoman)[c].c_str());
        }
    }

    // Consumes one character that follows \u, if any is due.
    bool Skipping()
    {
        if (pendingSkip <= 0) return false;
        --pendingSkip;
        return true;
    }

    // Font and colour are looked up when text arrives, not when \f or \cf is read, so the tables
    // need only come before the text that uses them.
    void Character(const char* utf8)
    {
        GroupState& s = State();
        switch (s.destination) {
        case kSkipped:
            return;
        case kFontTable:
            for (const char* q = utf8; *q; ++q) {
                if (*q == '\t') continue;
                if (*q == ';') {
                    // The semicolon completes the entry. A number that appears twice keeps the
                    // later name.
                    fonts[fontEntry] = fontName;
                    fontName.clear();
                } else {
                    fontName.push_back(*q);
                }
            }
            return;
        case kColourTable:
            for (const char* q = utf8; *q; ++q) {
                // Only semicolons count here, since the components come in as control words. A
                // table starting ";\red255\green0\blue0;" gives an unset entry 0 and red as entry
                // 1, so positions match the \cf numbers.
                if (*q != ';') continue;
                colours.push_back({colourSet, colourEntry});
                colourSet = 0;
                colourEntry = RGBColor{0, 0, 0};
            }
            return;
        case kDocument:
            break;
        }
        StyledTextStyle style = s.style;
        // A font number that the table lacks, or one with an empty name, falls back to the default
        // family.
        auto font = fonts.find(s.font >= 0 ? s.font : defaultFont);
        style.family = font != fonts.end() && !font->second.empty() ? font->second : kStyledTextDefaultFamily;
        // Colour 0, a number outside the table and an entry without components leave the text in
        // the default colour.
        if (s.colour > 0 && static_cast<size_t>(s.colour) < colours.size() && colours[s.colour].first) {
            style.hasColour = 1;
            style.colour = colours[s.colour].second;
        }
        // Remembered with the text because the group that set these properties may have closed
        // before the paragraph ends.
        lastTextParagraph = s.paragraph;
        textSinceParagraph = true;
        const size_t at = text.size();
        text += utf8;
        const size_t added = text.size() - at;
        // Text in an unchanged style extends the last run. A new run starts where the previous one
        // ended, so the runs cover the text without gaps, counted in bytes.
        if (!runs.empty() && runs.back().style == style)
            runs.back().length += added;
        else
            runs.push_back({at, added, style});
    }

    // Stores the properties in force at the paragraph mark together with a newline, which belongs
    // to the run of the current style.
    void Paragraph()
    {
        if (State().destination != kDocument) return;
        paragraphs.push_back(State().paragraph);
        Character("\n");
        // This must follow the call to Character, which sets the flag; otherwise a document ending
        // in \par would seem to have text in its last paragraph.
        textSinceParagraph = false;
    }

    void EndGroup()
    {
        if (State().destination == kFontTable && !fontName.empty()) {
            // A last entry without its semicolon still names its font.
            fonts[fontEntry] = fontName;
            fontName.clear();
        }
        // The tables' entries stay; the formatting of the group ends with it.
        stack.pop_back();
    }

    void ControlSequence()
    {
        if (p >= end) return;   // the document never closes: the caller refuses it
        const unsigned char c = *p;
        if (AsciiLetter(c)) {
            std::string word;
            while (p < end && AsciiLetter(*p)) {
                // Letters beyond 32 are consumed but not kept. The words known here are shorter,
                // so a longer one matches none of them.
                if (word.size() < 32) word.push_back(static_cast<char>(*p));
                ++p;
            }
            bool hasValue = false, negative = false;
            int64_t value = 0;
            // A minus sign belongs to the word only when a digit follows; in "\b-" it remains as
            // text.
            if (p < end && *p == '-' && p + 1 < end && AsciiDigit(p[1])) {
                negative = true;
                ++p;
            }
            int digits = 0;
            while (p < end && AsciiDigit(*p)) {
                // Ten digits fit easily in 64 bits. Further ones are consumed without being
                // counted, and the result is limited to 32 bits in the call of Word.
                if (digits < 10) value = value * 10 + (*p - '0');
                ++digits;
                ++p;
                hasValue = true;
            }
            if (negative) value = -value;
            // One space ends the control word and is not text; a second one is.
            if (p < end && *p == ' ') ++p;
            // The flag is taken before it is cleared, because Word needs to know whether it was
            // the first thing in its group.
            const bool atGroupStart = groupStart;
            groupStart = false;
            Word(word, hasValue, Clamp(value, INT32_MIN, INT32_MAX), atGroupStart);
            return;
        }
        ++p;
        groupStart = false;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            if (Skipping()) return;
            {
                const char one[2] = {static_cast<char>(c), 0};
                Character(one);
            }
            return;
        case '\'': {
            int v = 0, n = 0;
            // \'e9 gives 14 * 16 + 9 = 233, which Byte looks up in the current code page. With
            // fewer than two hexadecimal digits nothing is added.
            while (n < 2 && p < end && AsciiHex(*p)) {
                v = v * 16 + (AsciiDigit(*p) ? *p - '0' : ((*p | 0x20) - 'a' + 10));
                ++p;
                ++n;
            }
            if (n == 2) Byte(static_cast<unsigned char>(v));
            return;
        }
        // \* marks a destination that a reader may ignore, so the rest of its group is dropped.
        case '*':
            State().destination = kSkipped;
            return;
        // A backslash at the end of a line means the same as \par.
        case '\r':
        case '\n':
            if (Skipping()) return;
            Paragraph();
            return;
        default:
            Skipping();   // another control symbol counts as one character, and means nothing here
            return;
        }
    }

    // The order of the tests matters: pending skips come first, then the words that choose a
    // destination, then the few words the tables understand, and last the formatting of document
    // text.
    void Word(const std::string& w, bool hasValue, int32_t value, bool atGroupStart)
    {
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        GroupState& s = State();
        if (w == "fonttbl") {
            s.destination = kFontTable;
            fontName.clear();
            return;
        }
        if (w == "colortbl") {
            s.destination = kColourTable;
            colourSet = 0;
            colourEntry = RGBColor{0, 0, 0};
            return;
        }
        if (IsSkippedDestination(w)) {
            // The word opens a destination only at the start of its group; elsewhere it is ignored
            // and the text around it is kept.
            if (atGroupStart) s.destination = kSkipped;
            return;
        }
        if (s.destination == kSkipped) return;
        if (s.destination == kFontTable) {
            if (w == "f") {
                // Starts a new entry, and anything gathered for an unfinished name is dropped.
                fontEntry = value;
                fontName.clear();
            } else if (w == "u") {
                UnicodeCharacter(value);
            }
            return;
        }
        if (s.destination == kColourTable) {
            // Multiplying by 257 spreads 8 bits over the full 16: 255 becomes 65535 and 128
            // becomes 32896. RichTextFormatComponent takes it back.
            const uint16_t component = static_cast<uint16_t>(Clamp(value, 0, 255) * 257);
            if (w == "red") {
                colourEntry.red = component;
                // The flag and not the value marks the entry as set, so \red0 gives a real black,
                // unlike an empty entry.
                colourSet = 1;
            } else if (w == "green") {
                colourEntry.green = component;
                colourSet = 1;
            } else if (w == "blue") {
                colourEntry.blue = component;
                colourSet = 1;
            }
            return;
        }
        // A switch without a number turns its attribute on: \b and \b1 are bold, \b0 is not.
        const bool on = !hasValue || value != 0;
        if (w == "rtf" || w == "ansicpg") {
        } else if (w == "ansi") {
            // The code page belongs to the reader and not to the group, so it stays in force after
            // the closing brace.
            macRoman = false;
        } else if (w == "mac") {
            macRoman = true;
        } else if (w == "deff") {
            defaultFont = value;
        } else if (w == "f") {
            s.font = value;
        } else if (w == "fs") {
            // The unit is half a point, so \fs24 is 12 points, and the limits are 1 and 1000
            // points.
            s.style.halfPoints = hasValue ? Clamp(value, 2, 2000) : kStyledTextDefaultHalfPoints;
        } else if (w == "b") {
            s.style.bold = on;
        } else if (w == "i") {
            s.style.italic = on;
        } else if (w == "ul") {
            s.style.underline = on;
        } else if (w == "ulnone") {
            s.style.underline = 0;
        } else if (w == "cf") {
            s.colour = value;
        } else if (w == "plain") {
            const int32_t keptSkip = s.unicodeSkip;
            s.style = StyledTextStyle{};
            s.font = -1;
            s.colour = 0;
            s.unicodeSkip = keptSkip;
        } else if (w == "pard") {
            s.paragraph = StyledParagraph{};
        } else if (w == "ql") {
            s.paragraph.alignment = kStyledTextAlignLeft;
        } else if (w == "qc") {
            s.paragraph.alignment = kStyledTextAlignCentre;
        } else if (w == "qj") {
            s.paragraph.alignment = kStyledTextAlignFull;
        } else if (w == "qr") {
            s.paragraph.alignment = kStyledTextAlignRight;
        } else if (w == "sl") {
            s.paragraph.lineSpacingTwips = Clamp(value, -32767, 32767);
        } else if (w == "super") {
            // The rise is worked out from the size at this moment: at 24 half points it is 8, and
            // \sub gives -4. A later \fs does not change it.
            s.style.riseHalfPoints = s.style.halfPoints / 3;
        } else if (w == "sub") {
            s.style.riseHalfPoints = -(s.style.halfPoints / 5);
        } else if (w == "nosupersub") {
            s.style.riseHalfPoints = 0;
        } else if (w == "up") {
            s.style.riseHalfPoints = hasValue ? Clamp(value, 0, 2000) : 6;
        } else if (w == "dn") {
            s.style.riseHalfPoints = -(hasValue ? Clamp(value, 0, 2000) : 6);
        } else if (w == "par") {
            Paragraph();
        } else if (w == "line") {
            // These bytes are U+2028, the line separator, which breaks the line without ending the
            // paragraph. AppendEscaped writes it back as \line.
            Character("\xE2\x80\xA8");
        } else if (w == "tab") {
            Character("\t");
        } else if (w == "uc") {
            s.unicodeSkip = Clamp(value, 0, 16);
        } else if (w == "u") {
            UnicodeCharacter(value);
        }
    }

    // \uN as text of the destination, with the characters that stand in for it skipped.
    void UnicodeCharacter(int32_t value)
    {
        std::string one;
        AppendUnicode(&one, value);
        // Nothing is added yet for a high surrogate, which waits for its partner.
        if (!one.empty()) Character(one.c_str());
        pendingSkip = State().unicodeSkip;
    }

    // \u takes a signed 16-bit unit; a high surrogate waits for the low one after it.
    void AppendUnicode(std::string* out, int32_t value)
    {
        // Units above 32767 are written as negative numbers: -10179 stands for 55357, which is
        // 0xD83D.
        uint32_t unit = static_cast<uint32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. A low surrogate
            // on its own becomes U+FFFD.
            if (highSurrogate) AppendCodePoint(out, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
            else AppendCodePoint(out, 0xFFFD);
            highSurrogate = 0;
            return;
        }
        // A high surrogate followed by an ordinary character has no partner and is marked by
        // U+FFFD ahead of that character.
        if (highSurrogate) AppendCodePoint(out, 0xFFFD);
        highSurrogate = 0;
        if (unit < 0x20 && unit != '\t') return;   // control characters are no text
        AppendCodePoint(out, unit);
    }

    // Each paragraph mark stored one entry with its newline, so the entry added here makes the
    // paragraphs one more than the newlines.
    void Finish(StyledText* out)
    {
        // The last paragraph has the properties its text had, or those in force at the end.
        paragraphs.push_back(textSinceParagraph ? lastTextParagraph : closingParagraph);
        // The buffers are swapped out and not copied, which leaves the reader empty; it cannot run
        // a second time.
        StyledText result;
        result.text.swap(text);
        result.runs.swap(runs);
        result.paragraphs.swap(paragraphs);
        NormaliseStyledText(&result);
        *out = std::move(result);
    }

    const unsigned char* p;
    const unsigned char* end;
    // Empty only before the first brace and after the last, so State may be called only in
    // between.
    std::vector<GroupState> stack;
    bool groupStart = false;
    bool macRoman = false;
    int32_t defaultFont = 0;
    int32_t pendingSkip = 0;
    // Zero while no high surrogate is waiting.
    uint32_t highSurrogate = 0;
    std::map<int32_t, std::string> fonts;
    int32_t fontEntry = 0;
    std::string fontName;
    // Indexed by the number of \cf; the first member tells whether any component was given.
    std::vector<std::pair<int, RGBColor>> colours;
    int colourSet = 0;
    RGBColor colourEntry{0, 0, 0};
    std::string text;
    std::vector<StyledTextRun> runs;
    std::vector<StyledParagraph> paragraphs;
    StyledParagraph lastTextParagraph;
    StyledParagraph closingParagraph;
    bool textSinceParagraph = false;
};

// ---- writing -------------------------------------------------------------------------------

void AppendEscaped(std::string* out, const std::string& text, bool inTable)
{
    // The output is pure ASCII. For a name in the font table inTable drops tabs and semicolons, as
    // a semicolon would end the entry early.
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            if (c == '\\' || c == '{' || c == '}') {
                out->push_back('\\');
                out->push_back(static_cast<char>(c));
            } else if (c == '\t' && !inTable) {
                *out += "\\tab ";
            } else if (c >= 0x20 && !(inTable && c == ';')) {
                out->push_back(static_cast<char>(c));
            }
            continue;
        }
        // One UTF-8 character (malformed bytes stand for U+FFFD).
        uint32_t cp = 0xFFFD;
        // The lead byte gives the length. A continuation byte standing alone counts as one byte
        // and becomes U+FFFD.
        size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (n > 1 && i + n <= text.size()) {
            // The mask keeps the number's bits of the lead byte: 0x1F for two bytes, 0x0F for
            // three and 0x07 for four.
            cp = c & (0x3F >> (n - 1));
            bool ok = true;
            for (size_t k = 1; k < n; ++k) {
                const unsigned char t = static_cast<unsigned char>(text[i + k]);
                if ((t & 0xC0) != 0x80) ok = false;
                cp = (cp << 6) | (t & 0x3F);
            }
            // Only the lead byte is passed over after a bad sequence, so the bytes behind it are
            // examined afresh and good characters among them survive.
            if (!ok) {
                cp = 0xFFFD;
                n = 1;
            }
        } else {
            n = 1;
        }
        i += n;
        if (cp == 0x2028 && !inTable) {
            *out += "\\line ";
            continue;
        }
        auto unit = [&](uint32_t u) {
            char buffer[24];
            std::snprintf(buffer, sizeof buffer, "\\u%d?", u >= 0x8000 ? static_cast<int>(u) - 65536 : static_cast<int>(u));
            *out += buffer;
        };
        if (cp >= 0x10000) {
            // U+1F600 is split into 0xD83D and 0xDE00, which AppendUnicode joins again on reading.
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
}

// Rounds 16 bits to the nearest of 256 steps: 65535 gives 255 and 32896 gives 128, so colours that
// came from a file return unchanged.
int RichTextFormatComponent(uint16_t c) { return (c + 128) / 257; }

} // namespace

int ReadRichTextFormat(const void* bytes, size_t length, StyledText* out)
{
    if (!bytes || !out) return kRichTextFormatNotRTF;
    Reader reader(static_cast<const unsigned char*>(bytes), length);
    return reader.Run(out);
}

std::string WriteRichTextFormat(const StyledText& source)
{
    // A copy is normalised because the source is constant. The code below relies on the result
    // having at least one paragraph.
    StyledText styled = source;
    NormaliseStyledText(&styled);

    std::vector<std::string> families;
    std::vector<RGBColor> colours;
    // Finds a family's number or adds it at the end. Existing numbers do not move, so those
    // already written in the body stay right.
    auto familyIndex = [&](const std::string& family) {
        const std::string& name = family.empty() ? std::string(kStyledTextDefaultFamily) : family;
        auto it = std::find(families.begin(), families.end(), name);
        if (it != families.end()) return static_cast<int>(it - families.begin());
        families.push_back(name);
        return static_cast<int>(families.size() - 1);
    };
    // Colours are compared as the 8-bit values that will be written, so those differing only in
    // the finer bits share an entry. Numbers start at 1 because 0 is the default colour.
    auto colourIndex = [&](const RGBColor& c) {
        for (size_t k = 0; k < colours.size(); ++k)
            if (RichTextFormatComponent(colours[k].red) == RichTextFormatComponent(c.red) && RichTextFormatComponent(colours[k].green) == RichTextFormatComponent(c.green) &&
                RichTextFormatComponent(colours[k].blue) == RichTextFormatComponent(c.blue))
                return static_cast<int>(k + 1);
        colours.push_back(c);
        return static_cast<int>(colours.size());
    };
    familyIndex(kStyledTextDefaultFamily);   // \deff0
    // The tables are filled before the body is built, so later calls of the two functions only
    // look numbers up.
    for (const StyledTextRun& r : styled.runs) {
        familyIndex(r.style.family);
        if (r.style.hasColour) colourIndex(r.style.colour);
    }

    std::string body;
    char buffer[96];
    auto openParagraph = [&](const StyledParagraph& pp) {
        // The order must match the values of the alignment constants, which index this table; a
        // value outside it is written as left.
        static const char* const kAlign[] = {"\\ql", "\\qc", "\\qj", "\\qr"};
        // \pard clears what the paragraph before had set, so a line spacing of zero needs no word
        // of its own.
        body += "\\pard";
        body += kAlign[pp.alignment >= 0 && pp.alignment <= 3 ? pp.alignment : 0];
        if (pp.lineSpacingTwips) {
            std::snprintf(buffer, sizeof buffer, "\\sl%d", pp.lineSpacingTwips);
            body += buffer;
        }
        // The space ends the last control word; without it a letter or digit at the start of the
        // text could be read as part of it.
        body += ' ';
    };
    // Every change of style opens with all of the run's attributes.
    bool styleOpen = false;
    StyledTextStyle current;
    auto useStyle = [&](const StyledTextStyle& style) {
        // \pard leaves character formatting alone, so an unchanged style need not be repeated in a
        // new paragraph.
        if (styleOpen && style == current) return;
        styleOpen = true;
        current = style;
        // \plain switches everything off first, so only the attributes that are on have to follow.
        std::snprintf(buffer, sizeof buffer, "\\plain\\f%d\\fs%d", familyIndex(style.family), style.halfPoints);
        body += buffer;
        if (style.bold) body += "\\b";
        if (style.italic) body += "\\i";
        if (style.underline) body += "\\ul";
        if (style.hasColour) {
            std::snprintf(buffer, sizeof buffer, "\\cf%d", colourIndex(style.colour));
            body += buffer;
        }
        if (style.riseHalfPoints > 0) {
            std::snprintf(buffer, sizeof buffer, "\\up%d", style.riseHalfPoints);
            body += buffer;
        } else if (style.riseHalfPoints < 0) {
            // \dn carries its direction in its name, so the amount is written as a positive
            // number.
            std::snprintf(buffer, sizeof buffer, "\\dn%d", -style.riseHalfPoints);
            body += buffer;
        }
        body += ' ';
    };
    const std::string& text = styled.text;
    size_t paragraph = 0;
    openParagraph(styled.paragraphs[0]);
    for (const StyledTextRun& r : styled.runs) {
        size_t at = r.start;
        const size_t runEnd = r.start + r.length;
        while (at < runEnd) {
            // Called inside the loop so that the style follows the paragraph's opening words and
            // an empty run writes nothing.
            useStyle(r.style);
            size_t stop = text.find('\n', at);
            // A newline beyond the end of this run belongs to a later run and is dealt with there.
            if (stop == std::string::npos || stop >= runEnd) {
                AppendEscaped(&body, text.substr(at, runEnd - at), false);
                break;
            }
            AppendEscaped(&body, text.substr(at, stop - at), false);
            // The line end only makes the file easier to read, since a reader of RTF does not take
            // it as text.
            body += "\\par\n";
            at = stop + 1;
            // This also opens the empty paragraph after a final newline, whose properties the
            // reader then takes from the end of the outermost group.
            if (++paragraph < styled.paragraphs.size()) openParagraph(styled.paragraphs[paragraph]);
        }
    }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (size_t k = 0; k < families.size(); ++k) {
        std::snprintf(buffer, sizeof buffer, "{\\f%zu ", k);
        out += buffer;
        AppendEscaped(&out, families[k], true);
        out += ";}";
    }
    out += "}";
    if (!colours.empty()) {
        // The leading semicolon is the empty entry 0, the default colour, which is why colourIndex
        // counts from 1.
        out += "{\\colortbl;";
        for (const RGBColor& c : colours) {
            std::snprintf(buffer, sizeof buffer, "\\red%d\\green%d\\blue%d;", RichTextFormatComponent(c.red), RichTextFormatComponent(c.green),
                          RichTextFormatComponent(c.blue));
            out += buffer;
        }
        out += "}";
    }
    out += "\n";
    // The body is built earlier but placed after the tables, because a reader needs the names and
    // colours before the text that refers to them.
    out += body;
    out += "}";
    return out;
}
