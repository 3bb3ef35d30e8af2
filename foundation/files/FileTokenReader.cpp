// The token reader of FileObject: white-space separated tokens of a text file opened for
// reading, with comment lines, comment blocks and trailing "//" comments skipped, quoted
// and delimited fields, unit-conversion macros, and numbers with error reports naming
// the offending token and its line.
//
// The reader always looks one token ahead: taking a token moves on to the next one,
// reading further lines when the current one is used up. Running out of tokens during
// that look-ahead is not a failure; only a call that wants a token and finds none
// reports "End Of File".
#include "foundation/files/FileObject.h"

#include "foundation/files/CNumericLocale.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"

#include <locale.h>
#include <strings.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kTokenTooLong = "Token too long: ";

// The whole text as a decimal integer within 32 bits.
bool ParseInt32(const std::string& text, long* value)
{
    if (text.empty() || IsTokenWhiteSpace(text[0])) return false;
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(start, &end, 10);
    if (end == start || end != start + text.size() || errno == ERANGE) return false;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    *value = (long)v;
    return true;
}

} // namespace

int FileObject::StoreOut(const std::string& text, char* out, size_t size)
{
    if (!out || size == 0) return 0;
    if (text.size() >= size) {
        SetStatus(kFileStatusTokenTooLong, kTokenTooLong, &text);
        return 0;
    }
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = 0;
    return 1;
}

// --- lines ------------------------------------------------------------------------------------

int FileObject::ReadLine()
{
    if (!open_ || mode_ == kModeTextWrite) {
        SetStatus(kFileStatusUnconnected, "Attempt to Read Unconnected File");
        return 0;
    }
    tokenReady_ = 0;
    if (!ReadNextLineIntoBuffer()) return 0;
    for (;;) {
        if (lineLength_ >= 2) {
            if (lineBuffer_[0] == '/' && lineBuffer_[1] == '/') {
                lineLength_ = 0;
            } else {
                // A "//" ends the line unless it stands inside a double-quoted text (a line
                // without a '/' has none).
                int quotes = 0;
                const bool slash = std::memchr(lineBuffer_, '/', (size_t)lineLength_) != nullptr;
                for (int32_t i = 0; slash && i < lineLength_; ++i) {
                    if (i >= 1 && i + 1 < lineLength_ && lineBuffer_[i] == '/' && lineBuffer_[i + 1] == '/'
                        && quotes % 2 == 0) {
                        lineLength_ = i;
                        break;
                    }
                    if (lineBuffer_[i] == '"') ++quotes;
                }
                if (lineLength_ >= 7 && (lineBuffer_[0] | 0x20) == 'c' && strncasecmp(lineBuffer_, "Comment", 7) == 0) {
                    if (!ReadNextLineIntoBuffer()) return 0;
                    if (lineLength_ < 1 || lineBuffer_[0] != '{') {
                        SetStatus(kFileStatusBadComment, "Incorrectly formatted Comment");
                        return 0;
                    }
                    do {
                        if (!ReadNextLineIntoBuffer()) return 0;
                    } while (lineLength_ < 1 || lineBuffer_[0] != '}');
                    lineLength_ = 0;
                }
            }
            lineBuffer_[lineLength_] = 0;
        }
        int32_t i = 0;
        while (i < lineLength_ && IsTokenWhiteSpace(lineBuffer_[i])) ++i;
        if (i < lineLength_) {
            int32_t j = i;
            while (j < lineLength_ && !IsTokenWhiteSpace(lineBuffer_[j])) ++j;
            tokenStart_ = i;
            tokenEnd_ = j - 1;
            tokenReady_ = 1;
            return 1;
        }
        if (!ReadNextLineIntoBuffer()) return 0;
    }
}

int FileObject::ProceedToNextSubstring()
{
    if (!tokenReady_) return ReadLine();
    int32_t i = tokenEnd_ + 1;
    while (i < lineLength_ && IsTokenWhiteSpace(lineBuffer_[i])) ++i;
    if (i >= lineLength_) return ReadLine();
    int32_t j = i;
    while (j < lineLength_ && !IsTokenWhiteSpace(lineBuffer_[j])) ++j;
    tokenStart_ = i;
    tokenEnd_ = j - 1;
    tokenReady_ = 1;
    return 1;
}

int FileObject::LookAheadKeepingStatus()
{
    // A next token on the line is found without reading, and the status stays as it is.
    if (tokenReady_) {
        int32_t i = tokenEnd_ + 1;
        while (i < lineLength_ && IsTokenWhiteSpace(lineBuffer_[i])) ++i;
        if (i < lineLength_) return ProceedToNextSubstring();
    }
    int32_t code = status_;
    char text[kFileObjectStatusSize];
    std::memcpy(text, statusText_, sizeof text);
    int result = ProceedToNextSubstring();
    if (!result && status_ == kFileStatusEndOfFile) {
        status_ = code;
        std::memcpy(statusText_, text, sizeof text);
    }
    return result;
}

// --- tokens -----------------------------------------------------------------------------------------

int FileObject::TakeToken(std::string* token, size_t size)
{
    if (!open_ || mode_ == kModeTextWrite) {
        SetStatus(kFileStatusUnconnected, "Attempt to Read Unconnected File");
        return 0;
    }
    if (!tokenReady_) {
        if (!ReadLine()) return 0;
        if (!tokenReady_) {
            SetStatus(kFileStatusProgrammingError, "Programming Error 1");
            return 0;
        }
    }
    int32_t length = tokenEnd_ - tokenStart_ + 1;
    token->assign(lineBuffer_ + tokenStart_, (size_t)length);
    if ((*token)[0] == '%') ProcessMacro(token);
    if (token->size() >= size) {
        // The reader stays on the token.
        SetStatus(kFileStatusTokenTooLong, kTokenTooLong, token);
        return 0;
    }
    lastTokenLine_ = lineCounter_;
    lastTokenColumn_ = tokenStart_;
    lastTokenLength_ = length;
    if (lineCopyLine_ != lineCounter_) {
        lineCopy_.assign(lineBuffer_, (size_t)lineLength_);
        lineCopyLine_ = lineCounter_;
    }
    LookAheadKeepingStatus();
    return 1;
}

int FileObject::GetSubString(char* token)
{
    return GetSubString(token, kFileObjectTokenSize);
}

int FileObject::GetSubString(char* token, size_t size)
{
    if (!token || size == 0) return 0;
    std::string taken;
    if (!TakeToken(&taken, size)) return 0;
    return StoreOut(taken, token, size);
}

int FileObject::GetLong(long* v)
{
    if (!TakeToken(&numberText_, SIZE_MAX)) return 0;
    long value = 0;
    if (!ParseInt32(numberText_, &value)) {
        SetStatus(kFileStatusBadLong, "Not valid Integer Format: ", &numberText_);
        return 0;
    }
    if (v) *v = value;
    return 1;
}

int FileObject::GetInt(int* v)
{
    if (!TakeToken(&numberText_, SIZE_MAX)) return 0;
    long value = 0;
    if (!ParseInt32(numberText_, &value)) {
        SetStatus(kFileStatusBadInt, "Not valid Integer Format: ", &numberText_);
        return 0;
    }
    if (v) *v = (int)value;
    return 1;
}

int FileObject::GetDFP(double* v)
{
    if (!TakeToken(&numberText_, SIZE_MAX)) return 0;
    // As a formatted scan: the number at the start of the token.
    const char* start = numberText_.c_str();
    char* end = nullptr;
    double value = strtod_l(start, &end, CNumericLocale());
    if (end == start || IsTokenWhiteSpace(*start)) {
        SetStatus(kFileStatusBadFloat, "Not valid Floating Point Format: ", &numberText_);
        return 0;
    }
    if (v) *v = value;
    return 1;
}

int FileObject::BypassSubstrings(int n)
{
    std::string dropped;
    for (int i = 0; i < n; ++i)
        if (!TakeToken(&dropped, SIZE_MAX)) return 0;
    return 1;
}

int FileObject::GetSubStringUpToTokenAndMoveToNextLine(char* name, const char* stop)
{
    return GetSubStringUpToTokenAndMoveToNextLine(name, kFileObjectTokenSize, stop);
}

int FileObject::GetSubStringUpToTokenAndMoveToNextLine(char* name, size_t size, const char* stop)
{
    if (!name || size == 0 || !stop) return 0;
    // Stand on the next token first, so that "the current line" is the line it is on.
    if (!tokenReady_ && !ReadLine()) return 0;
    int32_t startLine = lineCounter_;
    std::string joined, token;
    for (;;) {
        if (!TakeToken(&token, SIZE_MAX)) return 0;
        if (strcmpUpper(token.c_str(), stop) == 0) {
            if (joined.empty()) {
                name[0] = 0;
                SetStatus(kFileStatusNothingButToken, "Nothing but token on this line");
                return 0;
            }
            if (!StoreOut(joined, name, size)) return 0;
            if (lineCounter_ != startLine) return 1;
            // Skip the rest of the line; running out of lines there is no failure.
            int32_t code = status_;
            char text[kFileObjectStatusSize];
            std::memcpy(text, statusText_, sizeof text);
            if (ReadLine()) return 1;
            if (status_ != kFileStatusEndOfFile) return 0;
            status_ = code;
            std::memcpy(statusText_, text, sizeof text);
            return 1;
        }
        if (!joined.empty()) joined += '_';
        joined += token;
        if (lineCounter_ != startLine) return StoreOut(joined, name, size);
    }
}

int FileObject::GetSubStringMain(char* piece, const char* delimiters, int* quoted)
{
    return GetSubStringMain(piece, kFileObjectTokenSize, delimiters, quoted);
}

int FileObject::GetSubStringMain(char* piece, size_t size, const char* delimiters, int* quoted)
{
    if (quoted) *quoted = 0;
    if (!piece || size == 0) return 0;
    if (pendingPiece_.empty() && !TakeToken(&pendingPiece_, SIZE_MAX)) return 0;

    char quote = quoteMode_ == 1 ? '"' : quoteMode_ == 2 ? '\'' : 0;
    bool onTokenLine = lineCounter_ == lastTokenLine_;
    if (quote && pendingPiece_[0] == quote
        && (onTokenLine || (pendingPiece_.size() > 1 && pendingPiece_.back() == quote))) {
        // The pending piece is the end of the token it came from: its opening quote
        // stands that far into the token in the line.
        size_t consumed = (size_t)lastTokenLength_ >= pendingPiece_.size()
                              ? (size_t)lastTokenLength_ - pendingPiece_.size()
                              : SIZE_MAX;
        size_t open = consumed == SIZE_MAX ? SIZE_MAX : (size_t)lastTokenColumn_ + consumed;
        if (open < lineCopy_.size() && lineCopy_[open] == quote) {
            size_t close = open + 1;
            while (close < lineCopy_.size() && !(lineCopy_[close] == quote && lineCopy_[close - 1] != '\\'))
                ++close;
            if (close < lineCopy_.size()) {
                std::string text;
                for (size_t k = open + 1; k < close; ++k) {
                    if (lineCopy_[k] == '\\' && k + 1 < close && lineCopy_[k + 1] == quote) continue;
                    text += lineCopy_[k];
                }
                if (!StoreOut(text, piece, size)) return 0;
                if (onTokenLine) {
                    tokenEnd_ = (int32_t)close;
                    tokenReady_ = 1;
                    LookAheadKeepingStatus();
                }
                pendingPiece_.clear();
                if (quoted) *quoted = 1;
                return 1;
            }
        }
    }

    // The delimiters as a set of bytes, so that each byte of the piece is one test (the four
    // words held apart, so that making the set is no chain of stores to one word).
    uint64_t set0 = 0, set1 = 0, set2 = 0, set3 = 0;
    for (const char* d = delimiters; d && *d; ++d) {
        const unsigned char u = (unsigned char)*d;
        const uint64_t bit = uint64_t{1} << (u & 63);
        set0 |= u < 64 ? bit : 0;
        set1 |= u >= 64 && u < 128 ? bit : 0;
        set2 |= u >= 128 && u < 192 ? bit : 0;
        set3 |= u >= 192 ? bit : 0;
    }
    auto isDelimiter = [=](char c) {
        const unsigned char u = (unsigned char)c;
        const uint64_t word = u < 64 ? set0 : u < 128 ? set1 : u < 192 ? set2 : set3;
        return (word >> (u & 63) & 1) != 0;
    };
    size_t cut = pendingPiece_.size();
    if (isDelimiter(pendingPiece_[0])) {
        cut = 1;
    } else {
        for (size_t k = 1; k < pendingPiece_.size(); ++k)
            if (isDelimiter(pendingPiece_[k])) {
                cut = k;
                break;
            }
    }
    if (cut == pendingPiece_.size()) {
        // The whole piece: handed out as it stands.
        if (!StoreOut(pendingPiece_, piece, size)) return 0;
        pendingPiece_.clear();
        return 1;
    }
    if (!StoreOut(pendingPiece_.substr(0, cut), piece, size)) return 0;
    pendingPiece_.erase(0, cut);
    return 1;
}

const char* FileObject::TheRestOfTheLine(int32_t* length) const
{
    if (!open_ || mode_ != kModeTextRead || !tokenReady_ || !pendingPiece_.empty()) return nullptr;
    *length = lineLength_ - tokenStart_;
    return lineBuffer_ + tokenStart_;
}

const char* FileObject::TheBytesAfterTheLine(int32_t* n) const
{
    int32_t length = 0;
    if (!TheRestOfTheLine(&length) || !readBuffer_ || readCursor_ + 1 >= bytesInBuffer_) return nullptr;
    *n = bytesInBuffer_ - (readCursor_ + 1);
    return reinterpret_cast<const char*>(readBuffer_.get()) + readCursor_ + 1;
}

int FileObject::TakeTheRestOfTheLine(const FileLinesTaken& after)
{
    int32_t length = 0, held = 0;
    if (!TheRestOfTheLine(&length)) return 0;
    if (after.lines < 0 || after.last < 0 || after.last > after.lines || after.bytes < 0 ||
        (after.lines > 0 && (!TheBytesAfterTheLine(&held) || after.bytes > held)))
        return 0;
    // The last token of the line is the last one taken; the line itself is copied only for
    // the quoted text of a token split further, and none of this line's is left pending.
    const TokenBytes last = LastTokenOf(lineBuffer_ + tokenStart_, lineBuffer_ + lineLength_);
    const int32_t start = (int32_t)(last.start - lineBuffer_), end = (int32_t)(last.end - lineBuffer_);
    lastTokenLine_ = lineCounter_;
    lastTokenColumn_ = start;
    lastTokenLength_ = end - start;
    lineCopyLine_ = -1;
    tokenStart_ = start;
    tokenEnd_ = end - 1;
    if (after.lines > 0) {
        // The lines after it read as the look-ahead would have read them, the reader now at
        // the end of the last one.
        readCursor_ += after.bytes;
        if (after.last > 0) {
            lastTokenLine_ = lineCounter_ + after.last;
            lastTokenColumn_ = after.column;
            lastTokenLength_ = after.length;
        }
        lineCounter_ += after.lines;
        lineLength_ = 0;
        lineBuffer_[0] = 0;
        tokenStart_ = 0;
        tokenEnd_ = -1;
    }
    LookAheadKeepingStatus();
    return 1;
}

int FileObject::GetSubStringDelimitedBy(char* piece, char c)
{
    return GetSubStringDelimitedBy(piece, kFileObjectTokenSize, c);
}

int FileObject::GetSubStringDelimitedBy(char* piece, size_t size, char c)
{
    if (!piece || size == 0) return 0;
    std::string token;
    if (!TakeToken(&token, SIZE_MAX)) return 0;
    bool onTokenLine = lineCounter_ == lastTokenLine_;
    size_t open = (size_t)lastTokenColumn_;
    size_t tokenLast = open + (size_t)lastTokenLength_ - 1;
    if (token[0] == c && open < lineCopy_.size() && lineCopy_[open] == c
        && (onTokenLine || (token.size() > 1 && token.back() == c))) {
        size_t close = lineCopy_.find(c, open + 1);
        // Once the reader has left the line, only a pair inside this one token counts.
        if (close != std::string::npos && (onTokenLine || close == tokenLast)) {
            std::string text = lineCopy_.substr(open + 1, close - open - 1);
            for (char& b : text)
                if (b == ' ') b = '_';
            if (onTokenLine) {
                tokenEnd_ = (int32_t)close;
                tokenReady_ = 1;
                LookAheadKeepingStatus();
            }
            return StoreOut(text, piece, size);
        }
    }
    return StoreOut(token, piece, size);
}

void FileObject::AcceptDoubleQuotesAsText(int mode)
{
    if (mode == 3 || mode <= 0)
        quoteMode_ = 0;
    else
        quoteMode_ = mode == 2 ? 2 : 1;
}

// --- unit-conversion macros ------------------------------------------------------------------------

int FileObject::ProcessMacro(std::string* token)
{
    static const char* const kMacros[] = {"PsiToBar", "FarhenheitToCelcius", "RankineToCelcius"};
    for (int m = 0; m < 3; ++m) {
        int start = 0, end = 0;
        if (!IsSubstringInStringCompareUpperCase(token->c_str(), kMacros[m], &start, &end, nullptr)) continue;
        double p = UNDEFINED_VALUE;
        ExtractSingleParameter(token->c_str(), end + 1, &p);
        // A parameter that is no number leaves the token as it is, so that reading it as
        // a number fails with the token named.
        if (p == UNDEFINED_VALUE) return 0;
        double value;
        if (m == 0)
            value = 0.06894757 * p;
        else if (m == 1)
            value = (p - 32.0) * 0.5555555555555556;
        else
            value = (p - 491.67) * 0.5555555555555556; // 459.67 + 32, kept exact
        char text[kRealToStrMaximum];
        realtostr(text, sizeof text, value);
        token->assign(text);
        return 1;
    }
    return 0;
}

void FileObject::ProcessPossibleMacro(char* token)
{
    if (!token) return;
    ProcessPossibleMacro(token, std::strlen(token) + 1);
}

void FileObject::ProcessPossibleMacro(char* token, size_t size)
{
    if (!token || size == 0) return;
    std::string text(token);
    if (!ProcessMacro(&text) || text.size() >= size) return;
    std::memcpy(token, text.c_str(), text.size() + 1);
}

int FileObject::ExtractSingleParameter(const char* token, int k, double* v)
{
    if (!v) return 1;
    if (!token) {
        *v = strtoreal("");
        return 1;
    }
    long length = (long)std::strlen(token);
    long from = (long)k + 1;
    long to = length - 1;
    std::string text;
    if (from >= 0 && to > from) text.assign(token + from, (size_t)(to - from));
    *v = strtoreal(text.c_str());
    return 1;
}
