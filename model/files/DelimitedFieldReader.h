#pragma once
// The one field reader of delimited text: the plain-text worksheet reader and the text
// and matrix imports split their files with it.
//
// The file is read through its file object in large blocks; most fields are scanned in
// place and handed out as views into the block. The rules every reader relies on:
// - CR, LF and CR LF each end one line; LF CR ends two.
// - A quote character anywhere in a field starts a quoted stretch, in which delimiters and
//   line ends are ordinary bytes and TAB, CR and LF become '_'. The stretch ends only at a
//   quote followed by a delimiter, a line end or the end of the file. Enclosing quotes
//   are removed and doubled quotes halved.
// - A field of spaces only comes back empty and marked blank.
// - A field keeps at most kMaximumTextValueLength bytes, cut at a character boundary; a
//   longer one is logged.
// Which empty fields make a cell is each reader's own rule.
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringHolders.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// Reads the fields of a delimited text file in large blocks. Most fields are scanned in
// place and handed out as views into the block; a field that holds a quote character or a
// NUL byte, or is longer than a column keeps, is collected byte by byte into a string,
// exactly as it always was. A field keeps at most kMaximumTextValueLength bytes (cut at a
// character boundary); a longer one is logged.
class DelimitedFieldReader {
public:
    DelimitedFieldReader(FileObject* file, long size, const int32_t flags[5], char other, char quote)
        : file(file), size(size), other(other), quote(quote)
    {
        for (int i = 0; i < 5; ++i) on[i] = flags[i];
        SetQuote(quote);
    }
    // Quoting switched on (the quote character) or off (0) for the fields that follow.
    void SetQuote(char q)
    {
        quote = q;
        for (int c = 0; c < 256; ++c) special[c] = IsDelimiter(c) || c == '\r' || c == '\n' || c == 0;
        if (quote) special[static_cast<unsigned char>(quote)] = 1;
    }
    // The bytes of the file fetched so far, and those handed out as fields so far.
    long BytesFetched() const { return offset; }
    long BytesTaken() const { return offset - static_cast<long>(end - pos); }
    bool Start()
    {
        // A file shorter than a block is read whole; a longer one a block at a time.
        const size_t wanted = size < static_cast<long>(kBlock) ? static_cast<size_t>(size) + 1 : kBlock;
        if (bufferSize != wanted) {
            buffer.reset(new (std::nothrow) char[wanted]);
            bufferSize = buffer ? wanted : 0;
        }
        // From the file's first byte again: nothing of an earlier walk that stopped early
        // (a preview's line limit) is left in the buffer.
        offset = 0;
        pos = end = 0;
        pastEnd = 0;
        failed = buffer ? 0 : 1;
        return buffer != nullptr;
    }
    // 0 when a read of the file failed.
    int Good() const { return !failed; }
    // Every block read from now on is also counted for the delimiter pre-check (null: none),
    // so that a walk over the whole file makes the check as it reads. Once a run is too long
    // no further field is handed out: Next answers the end of the file.
    void CountRunsAsRead(DelimiterRuns* check)
    {
        runs = check;
        runsTooLong = 0;
    }
    int RunsTooLong() const { return runsTooLong; }

    // 1: a field (endsLine when it ended a line); 9: an empty field before a delimiter;
    // -1: the end of the file (field holds the last one). blank: the field held only
    // spaces before they were removed. The field stays valid until the next call.
    int Next(std::string_view* field, int* endsLine, int* blank)
    {
        *field = std::string_view();
        *endsLine = 0;
        *blank = 0;
        // Room for the longest field a column keeps, unless the file ends first.
        if (end - pos < kLongestInPlace + 2) Refill();
        if (pos >= end || runsTooLong) return -1;
        int c = static_cast<unsigned char>(buffer[pos]);
        if (IsDelimiter(c)) {
            ++pos;
            return 9;
        }
        const char* data = buffer.get();
        size_t stop = pos;
        const size_t limit = std::min(end, pos + kLongestInPlace + 1);
        while (stop < limit && !special[static_cast<unsigned char>(data[stop])]) ++stop;
        if (stop < limit && data[stop] != 0 && (!quote || data[stop] != quote)) {
            // Ended by a delimiter or a line end within the block.
            const size_t start = pos;
            const char ender = data[stop];
            pos = stop + 1;
            int result = 1;
            if (ender == '\r') {
                // The block reaches a field's length past the field unless the file ends.
                *endsLine = 1;
                if (pos >= end) result = -1;
                else if (buffer[pos] == '\n') ++pos;
            } else if (ender == '\n') {
                *endsLine = 1;
            }
            *field = std::string_view(buffer.get() + start, stop - start);
            if (result != -1) *blank = SpacesOnly(field);
            return result;
        }
        if (stop == end && stop - pos <= kLongestInPlace) {
            // The file ends inside the field.
            *field = std::string_view(data + pos, stop - pos);
            pos = end;
            return -1;
        }
        return Collect(field, endsLine, blank);
    }

    // 256 KB: the block lives through the whole walk, so its size is part of an import's
    // peak. It is filled by direct reads of the file, without the file's own read-ahead
    // window (a read of less than a megabyte would go through a window of up to 4 MB made
    // beside the block: why a 1 MB block once measured worse than 1.5 MB). A field is at most
    // kMaximumTextValueLength bytes, an eighth of it. Public so that tests can size a file
    // to reach past the first blocks.
    static constexpr size_t kBlock = 256u << 10;

private:
    static constexpr size_t kLongestInPlace = kMaximumTextValueLength;

    int IsDelimiter(int c) const
    {
        return (on[0] && c == '\t') || (on[1] && c == ',') || (on[2] && c == ';') || (on[3] && c == ' ') ||
               (on[4] && c == static_cast<unsigned char>(other));
    }

    static int SpacesOnly(std::string_view* field)
    {
        if (field->empty() || field->find_first_not_of(' ') != std::string_view::npos) return 0;
        *field = std::string_view();
        return 1;
    }

    // Keeps the unread bytes and reads what follows them.
    void Refill()
    {
        if (pos > 0) {
            std::memmove(buffer.get(), buffer.get() + pos, end - pos);
            end -= pos;
            pos = 0;
        }
        const long room = static_cast<long>(bufferSize - end);
        const long n = std::min<long>(room, size - offset);
        if (n <= 0 || failed) return;
        if (!file->FillBufferFromFileDirect(offset, n, buffer.get() + end)) {
            failed = 1;
            return;
        }
        if (runs && !runsTooLong && !runs->Scan(reinterpret_cast<const unsigned char*>(buffer.get() + end), n, offset))
            runsTooLong = 1;
        const bool first = offset == 0;
        offset += n;
        end += static_cast<size_t>(n);
        // The byte order mark some programs write before UTF-8 text is no part of the first
        // field: it hid in the first name and made a first column of numbers a text column.
        if (first && end >= 3 && std::memcmp(buffer.get(), "\xEF\xBB\xBF", 3) == 0) pos = 3;
    }

    int Get()
    {
        if (pos >= end) {
            pos = end = 0;
            Refill();
            if (pos >= end) {
                ++pastEnd;
                return -1;
            }
        }
        return static_cast<unsigned char>(buffer[pos++]);
    }
    void Unget()
    {
        if (pastEnd) --pastEnd;
        else --pos;
    }

    // The field scanned byte by byte from where it starts.
    int Collect(std::string_view* out, int* endsLine, int* blank)
    {
        std::string& field = collected;
        field.clear();
        pastEnd = 0;
        int c = Get();
        int quoted = 0, quotes = 0, result = 0;
        while (result == 0) {
            if (c < 0) {
                result = -1;
                break;
            }
            if (!quoted) {
                if (IsDelimiter(c)) {
                    result = 1;
                } else if (c == '\r') {
                    *endsLine = 1;
                    int d = Get();
                    if (d >= 0 && d != '\n') Unget();
                    result = d < 0 ? -1 : 1;
                } else if (c == '\n') {
                    *endsLine = 1;
                    result = 1;
                } else {
                    if (quote && c == static_cast<unsigned char>(quote)) {
                        quoted = 1;
                        quotes = 1;
                    }
                    Append(&field, static_cast<char>(c));
                }
            } else {
                if (c == static_cast<unsigned char>(quote)) {
                    ++quotes;
                    Append(&field, static_cast<char>(c));
                    if (quotes % 2 == 0) {
                        int d = Get();
                        if (d < 0) {
                            result = 1;
                        } else if (d == static_cast<unsigned char>(quote)) {
                            ++quotes;
                            Append(&field, static_cast<char>(d));
                        } else if (IsDelimiter(d)) {
                            result = 1;
                        } else if (d == '\r' || d == '\n') {
                            *endsLine = 1;
                            if (d == '\r') {
                                int e = Get();
                                if (e >= 0 && e != '\n') Unget();
                            }
                            result = 1;
                        } else {
                            // The closing quote opens new quoted text.
                            Unget();
                            quotes = 1;
                        }
                    }
                } else {
                    Append(&field, c == '\t' || c == '\r' || c == '\n' ? '_' : static_cast<char>(c));
                }
            }
            if (result == 0) c = Get();
        }
        if (result != -1 && !field.empty() && field.find_first_not_of(' ') == std::string::npos) {
            field.clear();
            *blank = 1;
        }
        if (field.size() >= 2 && quote) {
            std::vector<char> copy(field.begin(), field.end());
            copy.push_back(0);
            ChangeStringToInternalFromTabDelimited(copy.data(), quote);
            field = copy.data();
        }
        if (overflow) {
            SendCharMessage("Field longer than 32767 bytes cut");
            overflow = 0;
        }
        *out = field;
        return result;
    }

    void Append(std::string* field, char c)
    {
        if (field->size() < kMaximumTextValueLength) {
            field->push_back(c);
            return;
        }
        if (!overflow) field->resize(UTF8CutLength(*field, kMaximumTextValueLength));
        overflow = 1;
    }

    FileObject* file;
    long size;
    int on[5];
    char other, quote;
    uint8_t special[256];
    std::unique_ptr<char[]> buffer;
    size_t bufferSize = 0;
    size_t pos = 0, end = 0;
    long offset = 0;   // the next byte of the file to read
    int failed = 0;
    DelimiterRuns* runs = nullptr;
    int runsTooLong = 0;
    int pastEnd = 0;   // reads past the end of the file not yet given back
    int overflow = 0;
    std::string collected;
};


// A plain number read in the C locale: an optional sign, digits, optionally the user's
// separator and digits, optionally an exponent, at most 64 characters, with neither the
// grouping character nor a space. Every text of this form is one LegalFloatingPointValue
// accepts with the same value (both read correctly rounded); 0 hands the text to it.
//
// Most numbers in files have few digits: when the digits, read as one integer, are exactly
// a double (below 2^53) and the power of ten that scales them is one too (up to 10^22),
// the one multiplication or division that applies it is correctly rounded, which is the
// value the general reading gives; anything else (an exponent among them) takes the
// general reading.
int PlainNumberByTheGeneralReading(std::string_view text, double* value);

inline int PlainNumber(std::string_view text, double* value)
{
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char separator = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
    const char grouping = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->groupingCharacter : 0;
    const size_t n = text.size();
    // A grouping character that could stand inside such a text (a sign) leaves the decision
    // to the general reading; any other one cannot be among the characters taken here.
    const bool groupingIsSign = grouping && grouping != separator && (grouping == '-' || grouping == '+');
    if (n == 0 || n > 22 || groupingIsSign || (separator != '.' && separator != ',' && separator != '\'')) {
        return PlainNumberByTheGeneralReading(text, value);
    }
    const char* p = text.data();
    size_t i = 0;
    const bool negative = p[0] == '-';
    if (negative || p[0] == '+') ++i;
    uint64_t whole = 0;
    size_t integerDigits = 0, fraction = 0;
    while (i < n && static_cast<unsigned>(p[i] - '0') < 10) whole = whole * 10 + static_cast<unsigned>(p[i++] - '0'), ++integerDigits;
    if (i < n && p[i] == separator) {
        ++i;
        while (i < n && static_cast<unsigned>(p[i] - '0') < 10)
            whole = whole * 10 + static_cast<unsigned>(p[i++] - '0'), ++fraction;
        if (fraction == 0) return 0;
    }
    // 22 characters hold at most 21 digits: more than 19 could have wrapped the integer.
    if (i != n || integerDigits == 0 || integerDigits + fraction > 19 || whole > (uint64_t{1} << 53)) {
        return PlainNumberByTheGeneralReading(text, value);
    }
    const double v = static_cast<double>(whole) / kPowersOfTen[fraction];
    *value = negative ? -v : v;
    return 1;
}

