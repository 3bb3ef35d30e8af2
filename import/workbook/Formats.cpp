// The format table and date recognition.
#include "import/workbook/Formats.h"

#include "foundation/log/ErrorLog.h"
#include "import/workbook/SharedStrings.h"

#include <cctype>

namespace {
// The flag set from this lets isDate answer for an XF whose index has no FORMAT record. Both ends
// of each range count: 14 and 22 are in, 23 and 44 are not.
bool BuiltInDateFormat(int index)
{
    return (index >= 14 && index <= 22) || (index >= 45 && index <= 47);
}

// The elapsed-time sections, which count as the time pieces they hold.
bool ElapsedTimeSection(const std::string& inside)
{
    static const char* const kept[] = {"h", "hh", "m", "mm", "s", "ss"};
    for (const char* piece : kept)
        if (inside == piece) return true;
    return false;
}
} // namespace

// Copies the format into plain in lower case, without its literal parts, then searches that copy.
// [h]:mm becomes h:mm and matches mm; 0" mm" becomes 0 and matches nothing. Null gives false.
bool FormatTextIsDate(const char* text)
{
    if (!text) return false;
    std::string plain;
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        if (c == '"') {
            while (p[1] && p[1] != '"') ++p;
            // Leaves p on the closing quote, which the loop's own step then passes. The p[1] tests
            // keep that step from running over the terminator when the quote is never closed.
            if (p[1]) ++p;
        } else if (c == '\\') {
            if (p[1]) ++p;
        } else if (c == '[') {
            const char* close = p + 1;
            std::string inside;
            while (*close && *close != ']') inside.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*close++))));
            // An unclosed bracket ends the scan; the text gathered before it is still tested.
            if (!*close) break;
            if (ElapsedTimeSection(inside)) plain += inside;
            p = close;
        } else {
            plain.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    static const char* const pieces[] = {"dd", "mm", "yy", "hh", "ss", "m/", "/d"};
    for (const char* piece : pieces)
        if (plain.find(piece) != std::string::npos) return true;
    return false;
}

// The class declares formatIndex before date, so it is already set when date is worked out from
// it; swapping the declarations would break this. A null record gives format 0, which is no date.
En_Instance_Av_XogF::En_Instance_Av_XogF(const OLERecord* record)
    : formatIndex(record ? static_cast<int>(record->U16(2)) : 0), date(BuiltInDateFormat(formatIndex))
{
}

FormatBeskrivelse::FormatBeskrivelse(const OLERecord* record, BiffType layout)
{
    if (!record) return;
    formatIndex = static_cast<int>(record->U16(0));
    long count, start;
    bool wide = false;
    if (layout == kBiff8Layout) {
        count = static_cast<long>(record->U16(2));
        wide = record->U8(4) & 0x01;
        start = 5;
    } else {
        count = static_cast<long>(record->U8(2));
        start = 3;
    }
    const long unit = wide ? 2 : 1;
    // Room counts whole characters: an 11-byte wide BIFF8 record has (11 - 5) / 2 = 3, so a stated
    // count of 5 is cut to 3. A record that ends before start gets 0, not a negative room.
    const long room = record->length > start ? (record->length - start) / unit : 0;
    if (count > room) {
        SendCharMessage("@ ExFo len", count);
        count = room;
    }
    text = MakeWorkbookText(count ? record->data + start : nullptr, static_cast<size_t>(count), wide);
    const char* plain = text && text->text ? text->text : "";
    date = FormatTextIsDate(plain);
    // The date test goes first: mm:ss.0 also holds a digit placeholder but must not count as a
    // number.
    number = !date && (std::string(plain).find_first_of("#0") != std::string::npos);
    if (!date && !number) SendCharMessage("@ ExFo");
}

FormatBeskrivelse::~FormatBeskrivelse() { delete text; }

OppbygningsBeskrivelse::~OppbygningsBeskrivelse()
{
    for (FormatBeskrivelse* format : owned) delete format;
}

void OppbygningsBeskrivelse::Legg_Til(std::unique_ptr<En_Instance_Av_XogF> xf)
{
    if (!xf) return;
    // The position in xfs is the index that isDate takes, so XFs must be added in record order.
    xfs.push_back(std::move(xf));
    answers.clear();
}

void OppbygningsBeskrivelse::Legg_Til(std::unique_ptr<FormatBeskrivelse> format)
{
    if (!format) return;
    // On refusal the unique_ptr still owns the format and frees it on return; ownership moves to
    // owned only once put has accepted it.
    if (!formats.put(format->formatIndex, format.get())) return;
    owned.push_back(format.release());
    // A new FORMAT leaves the number of XFs unchanged and isDate compares only sizes, so without
    // this clear it would go on giving old answers.
    answers.clear();
}

bool OppbygningsBeskrivelse::isDate(long xfIndex) const
{
    if (xfIndex < 0 || xfIndex >= static_cast<long>(xfs.size())) return false;
    // Every cell asks: the answers are worked out once per XF.
    if (answers.size() != xfs.size()) {
        answers.assign(xfs.size(), 0);
        for (size_t i = 0; i < xfs.size(); ++i) {
            const En_Instance_Av_XogF& xf = *xfs[i];
            auto* format = static_cast<FormatBeskrivelse*>(const_cast<BxHashMap&>(formats).get(xf.formatIndex));
            // The built-in flag wins whatever a FORMAT record says, and decides alone when the
            // index has none.
            answers[i] = xf.date || (format && format->date);
        }
    }
    return answers[static_cast<size_t>(xfIndex)] != 0;
}
