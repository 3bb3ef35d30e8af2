// The delimited text import: a text file whose lines are objects and whose fields are the
// values of the variables, read into an empty worksheet, each variable a number or a text
// by its content, named from the first row and column when asked.
//
// Stages, in order:
//  1. the pre-check: the whole file scanned for runs of over 1,023 bytes between
//     delimiters or line ends (binary files fail here) and for at least two of them; a
//     preview scans it first, the import as the first walk reads it (the walk ends at the
//     first run too long, and the read fails as the scan first would have);
//  2. the skip: lines at the start read with quoting off and discarded;
//  3. the rows, first walk: every field of every line (up to the line limit) looked at: per
//     field position, the first row reaching it and the first data row whose field there
//     is not a legal number; the names row kept; and, each field read once, the values
//     themselves: a position's numbers while every field there is a number, its texts when
//     its first field is already text, the objects' names;
//  4. the drop of the last lines;
//  5. the sheet: one column per field position, numeric when every present field of its
//     data rows is a legal number, and named; the values of the walk become its columns
//     and one object per data row is made;
//  6. only where the walk could not keep the values (lines are dropped, so that the rows
//     kept are known only at the end, or a position turned text after holding numbers,
//     whose texts were not kept), a second walk stores every row's fields straight into
//     the columns.
// Any failure leaves the sheet to the caller, who deletes it: no partial worksheet.
#include "app/application/ApplicationProgress.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"
#include "foundation/text/TextEncodings.h"
#include "import/text/DelimitedImportSizes.h"
#include "model/files/DelimitedFieldReader.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr unsigned long kUTF8Encoding = 0x08000100;
constexpr long kDelimitedPreCheckField = 1024;

std::string Trimmed(std::string_view s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    // Cut at a NUL, as every C string of the model is.
    return std::string(s.substr(a, b - a + 1)).c_str();
}

// Trimmed(s) into a buffer kept from field to field, so that a text field costs no string
// of its own.
void TrimInto(std::string_view s, std::string* out)
{
    out->clear();
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return;
    std::string_view t = s.substr(a, s.find_last_not_of(' ') - a + 1);
    t = t.substr(0, t.find('\0'));
    out->assign(t);
}

// The text in UTF-8 when conversion is on; a text that cannot be converted is kept as read.
std::string Converted(const std::string& text, int convert, unsigned long encoding)
{
    if (!convert || text.empty()) return text;
    char* utf8 = CreateUTF8NullTerminatedCharsFromCString(text.c_str(), static_cast<CFStringEncoding>(encoding));
    if (!utf8) return text;
    std::string out = utf8;
    delete[] utf8;
    return out;
}

// The whole of the open file, UTF-16 in the encoding's byte order (a byte-order mark at the
// start decides the order instead and is dropped), as UTF-8. An unpaired surrogate and an
// odd last byte each become U+FFFD. false when a read fails or memory runs out.
bool DecodedUTF16File(FileObject* file, long total, unsigned long encoding, std::string* utf8)
{
    constexpr long kBlock = 1L << 20;   // even: only the file's last block can end in half a unit
    utf8->clear();
    try {
        std::vector<unsigned char> bytes(static_cast<size_t>(std::min(total, kBlock)));
        std::u16string units;
        std::string piece;
        bool big = encoding != kCFStringEncodingUTF16LE;
        char16_t held = 0;   // a high surrogate at a block's end, paired in the next block
        for (long at = 0; at < total;) {
            const long n = std::min(kBlock, total - at);
            if (!file->FillBufferFromFile(at, n, bytes.data())) return false;
            long i = 0;
            const bool marked = at == 0 && n >= 2 &&
                                ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF));
            if (marked) {
                big = bytes[0] == 0xFE;
                i = 2;
            }
            units.clear();
            if (held) units.push_back(held);
            held = 0;
            for (; i + 1 < n; i += 2) {
                const unsigned first = bytes[i], second = bytes[i + 1];
                units.push_back(static_cast<char16_t>(big ? (first << 8) | second : first | (second << 8)));
            }
            at += n;
            if (at < total && !units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) {
                held = units.back();
                units.pop_back();
            }
            UTF16ToUTF8(units, &piece);
            utf8->append(piece);
            if (i < n) utf8->append("\xEF\xBF\xBD");
        }
    } catch (const std::bad_alloc&) {
        utf8->clear();
        return false;
    }
    return true;
}

// The progress dialog of an import: shown only while the whole file is read, updated only
// when the integer percentage grows, closed whatever the outcome.
class ImportProgress {
public:
    explicit ImportProgress(bool shown) : shown_(shown && TheApplicationProgress())
    {
        char title[] = "Import Status";
        if (shown_) TheApplicationProgress()->CreateAndDisplayProgressDialog(nullptr, title, 0);
    }
    ~ImportProgress()
    {
        if (shown_) TheApplicationProgress()->CloseDownProgressDialogProgress();
    }
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;
    void Show(double share, const std::string& text)
    {
        if (!shown_) return;
        const int percent = static_cast<int>(share);
        if (percent <= last_ && text == text_) return;
        last_ = percent;
        text_ = text;
        // The dialog takes a writable text; the copy reuses one buffer, since a wide line
        // shows a text per column.
        copy_ = text;
        TheApplicationProgress()->SetProgressDialogProgress(percent, copy_.data());
    }
    void Reset() { last_ = -1; }

private:
    bool shown_;
    int last_ = -1;
    std::string text_, copy_;
};

// The names' comparison forms, back to back with their terminating NULs: each name with its
// style markup removed and its letters in capitals, made as the variable list makes the form
// it sorts and matches by, so that two forms are equal exactly when the list holds the names
// equal.
class NameComparisonForms {
public:
    void Add(const std::string& name)
    {
        std::string form = name;
        RemoveSubAndSupercriptEtcControlCharsFromString(form.data());
        ChangeStringToUppercase(form.data());
        forms_.append(form.c_str(), std::strlen(form.c_str()) + 1);
        ends_.push_back(forms_.size());
    }
    // True when two of the forms are equal. One pass over a hash table of twice as many
    // slots as forms, so that the common case of distinct names costs time in proportion
    // to the names instead of a sort of them.
    bool AnyRepeated() const
    {
        const size_t n = ends_.size();
        size_t slots = 16;
        while (slots < 2 * n) slots *= 2;
        std::vector<uint32_t> table(slots, 0);   // form number + 1; 0 for an empty slot
        const std::hash<std::string_view> hash;
        for (size_t i = 0; i < n; ++i) {
            const std::string_view form = At(i);
            for (size_t slot = hash(form) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
                if (table[slot] == 0) {
                    table[slot] = static_cast<uint32_t>(i + 1);
                    break;
                }
                if (At(table[slot] - 1) == form) return true;
            }
        }
        return false;
    }

private:
    std::string_view At(size_t i) const
    {
        const size_t from = i ? ends_[i - 1] : 0;
        return std::string_view(forms_).substr(from, ends_[i] - from - 1);
    }
    std::string forms_;
    std::vector<size_t> ends_;
};

// What the first walk keeps of one field position: its numbers by data row (the missing
// value where none) while every field there is a number, or its texts once its first
// field is text (a column of its own, whose texts the sheet's column takes). The first data
// row's number waits here until the row's length tells how many rows to make room for.
struct HeldPosition {
    std::unique_ptr<double[]> numbers;
    std::unique_ptr<BXSheetVariableObject> texts;
    double firstNumber = UNDEFINED_VALUE;
    int32_t slots = 0;
    int32_t filled = 0;       // rows 0 .. filled - 1 hold their number or the missing value
    int32_t populated = 0;    // rows whose pages were had at once
    int32_t lastNumber = -1;  // the last data row with a number
    bool anyNumber = false;   // some field here read as a number
    // Room for n rows: at first `n`, then doubling. Only the rows reached are written, their
    // pages had 32 KB ahead of the writes: room that the first line's length overstated is
    // never touched, so it costs no memory and needs no copy to be given back. No large pages
    // are asked for: each would make up to 2 MB past the last row resident while the walk
    // lasts (measured: 0.03 x the file at the import's peak, for no gain in time).
    void Room(long n)
    {
        if (n <= slots) return;
        const long wanted = std::max(2 * static_cast<long>(slots), n);
        std::unique_ptr<double[]> made(new double[static_cast<size_t>(wanted)]);
        if (slots) {
            PopulateLargeArrayForWriting(made.get(), static_cast<size_t>(filled) * sizeof(double));
            std::copy(numbers.get(), numbers.get() + filled, made.get());
        } else {
            made[0] = firstNumber;
            filled = 1;
        }
        populated = filled;
        numbers.swap(made);
        slots = static_cast<int32_t>(wanted);
    }
    // Rows filled .. end - 1 (end <= slots) become missing.
    void FillTo(long end)
    {
        // Rows: 32 KB, a few pages a call. What is had ahead of the last rows is part of the
        // import's peak, for every number column at once.
        constexpr long kAhead = 4096;
        if (end > populated) {
            const long to = std::min<long>(slots, end + kAhead);
            PopulateLargeArrayForWriting(numbers.get() + populated, static_cast<size_t>(to - populated) * sizeof(double));
            populated = static_cast<int32_t>(to);
        }
        if (end > filled) {
            std::fill(numbers.get() + filled, numbers.get() + end, UNDEFINED_VALUE);
            filled = static_cast<int32_t>(end);
        }
    }
    // The number at data row j, with room for `expected` rows when none was made yet.
    void Number(long j, double x, long expected)
    {
        lastNumber = static_cast<int32_t>(j);
        if (j == 0 && slots == 0) {
            firstNumber = x;
            return;
        }
        if (j >= slots) Room(std::max(j + 1, expected));
        FillTo(j + 1);
        numbers[j] = x;
    }
};

// Beyond this many field positions a line holds, the walk keeps nothing per position (what
// it would keep would outweigh a wide line's own columns): the second walk stores them.
constexpr size_t kHeldPositionsMost = size_t{1} << 20;

// The whole pages inside bytes at start are handed back to the system (read again, they
// would read as zeros): for room an array keeps that nothing will read.
void GiveBackWholePages(void* start, size_t bytes)
{
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<uintptr_t>(start) + page - 1) & ~(page - 1);
    const auto to = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(page - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// Entries appended to a list a run at a time, their names and data in one block of the
// list's, so that a million rows or columns cost neither a heap block each nor a copy of
// their names held until the end. With a fresh record, every entry is a row whose data is
// a copy of it, the run's records made side by side; without one, each entry's data is what
// Add was given (a column), the caller's until its run is appended. A run is appended when
// full and at Flush; false when memory fails (the run's records deleted, its entries not
// appended).
class EntryRuns {
public:
    EntryRuns(SearchableBxNamedObjectList* list, const ObjectParameters* fresh) : list(list), fresh(fresh) {}

    // The next entry, named name (cut at a zero byte; none: an entry without a name).
    bool Add(std::string_view name, void* data = nullptr)
    {
        starts.push_back(texts.size());
        texts.append(name);
        lengths.push_back(name.size());
        if (!fresh) given.push_back(data);
        return starts.size() < delimitedRowObjectRunInForce || Flush();
    }
    bool Flush()
    {
        const size_t n = starts.size();
        if (n == 0) return true;
        pointers.resize(n);
        for (size_t k = 0; k < n; ++k) pointers[k] = texts.data() + starts[k];
        bool appended = true;
        void* const* datas = given.data();
        if (fresh) {
            records.resize(n);
            appended = ObjectParameters::MakeRecords(n, records.data());
            if (appended)
                for (size_t k = 0; k < n; ++k) *records[k] = *fresh;
            datas = reinterpret_cast<void* const*>(records.data());
        }
        if (appended) {
            int ok = 0;
            appended = list->InsertRun(static_cast<int32_t>(n), pointers.data(), lengths.data(), datas, &ok) && ok;
            if (!appended && fresh) ObjectParameters::DeleteRecords(records.data(), n);
        }
        if (appended) made += n;
        texts.clear();
        starts.clear();
        lengths.clear();
        given.clear();
        return appended;
    }
    // The entries appended so far.
    size_t Made() const { return made; }

private:
    SearchableBxNamedObjectList* list;
    const ObjectParameters* fresh;
    std::string texts;
    std::vector<size_t> starts, lengths;
    std::vector<const char*> pointers;
    std::vector<ObjectParameters*> records;
    std::vector<void*> given;
    size_t made = 0;
};

// The name a row takes when no column names it, "Ob" and its number from 1, written into a
// string kept from row to row: a million rows cost no string of their own each.
void NumberedRowName(size_t number, std::string* out)
{
    out->assign("Ob");
    char digits[24];
    out->append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// A list of rows' objects the reader made and has not handed to the sheet: it goes with
// its records.
struct RowObjectsNotHandedOver {
    std::unique_ptr<SearchableBxNamedObjectList> list;
    ~RowObjectsNotHandedOver() { Drop(); }
    void Drop()
    {
        if (!list) return;
        for (int32_t i = 0, n = list->Howmany(); i < n; ++i)
            delete static_cast<ObjectParameters*>(list->GetPointerToDataAbsolutePos(i));
        list.reset();
    }
};

} // namespace

bool BXDataSheet::delimitedImportInTwoWalksForTests = false;
long delimitedUntouchedRoomRowsInForce = kDelimitedUntouchedRoomRows;
size_t delimitedRowObjectRunInForce = kDelimitedRowObjectRun;

int BXDataSheet::ReadDelimetdTextNew(ComRecordBetweenWindowAndData* record, int tab, int comma, int semicolon,
                                     int space, int other, int consecutive, int namesRow, int namesColumn, int quote,
                                     char* otherCharacter, int freeFormat, int skip, long lineLimit, double* fetched,
                                     int drop, int convert, unsigned long encoding, int* why)
{
    auto answer = [&](int outcome) {
        if (why) *why = outcome;
        return outcome == kDelimitedReadDone ? 1 : 0;
    };
    const char quoteChar = quote == 1 ? '"' : quote == 2 ? '\'' : 0;
    const char otherChar = otherCharacter ? otherCharacter[0] : 0;
    SetDelimiters(tab, comma, semicolon, space, other, otherChar, quoteChar);
    if (fetched) *fetched = 0;
    if (!fileObject) return answer(kDelimitedReadNoFile);
    if (variableList || objectList) return answer(kDelimitedReadFailed);
    if (convert == 1 && IsUTF16Encoding(static_cast<CFStringEncoding>(encoding))) {
        // Fields and lines are split byte by byte, which UTF-16 text does not allow: the file
        // is decoded to UTF-8 first and that copy, held in memory, is read as UTF-8 text.
        std::string utf8;
        {
            if (!fileObject->OpenBinaryFileForRead()) return answer(kDelimitedReadCannotOpen);
            const long total = fileObject->NumberOfBytesInFile();
            const bool decoded = total >= 0 && DecodedUTF16File(fileObject, total, encoding, &utf8);
            fileObject->CloseFile();
            if (!decoded) return answer(kDelimitedReadFailed);
        }
        int ref = 0;
        if (PlatformOpenMemoryFile(utf8.data(), utf8.size(), &ref) != noErr) return answer(kDelimitedReadFailed);
        std::string().swap(utf8);
        int read = 0;
        {
            FileObject decodedFile(ref);
            struct Restore {
                FileObject** at;
                FileObject* was;
                ~Restore() { *at = was; }
            } restore{&fileObject, fileObject};
            fileObject = &decodedFile;
            read = ReadDelimetdTextNew(record, tab, comma, semicolon, space, other, consecutive, namesRow, namesColumn,
                                       quote, otherCharacter, freeFormat, skip, lineLimit, fetched, drop, 0,
                                       kUTF8Encoding, why);
        }
        FSClose(ref);
        return read;
    }
    if (record) {
        // The window that shows the sheet carries no saved window state.
        DisposeComRecordContents(record);
        InitComRecord(record);
    }
    fileObject->AcceptDoubleQuotesAsText(quote);
    if (!fileObject->OpenBinaryFileForRead()) return answer(kDelimitedReadCannotOpen);
    struct Closer {
        FileObject* file;
        ~Closer() { file->CloseFile(); }
    } closer{fileObject};

    // A read of the whole file checks its runs as it goes; a preview reads only its lines.
    const bool checkInTheWalk = lineLimit < 0;
    if (!checkInTheWalk &&
        !fileObject->CheckFileForDelimiters(tab, comma, semicolon, space, other, otherChar, kDelimitedPreCheckField))
        return answer(kDelimitedReadNotDelimited);
    DelimiterRuns runs(tab, comma, semicolon, space, other, otherChar, kDelimitedPreCheckField);
    const long total = fileObject->NumberOfBytesInFile();
    if (total < 0) return answer(kDelimitedReadFailed);
    convert = convert == 1 && encoding != kUTF8Encoding;

    ImportProgress progress(lineLimit == -1);
    const int32_t flags[5] = {tab, comma, semicolon, space, other};
    DelimitedFieldReader reader(fileObject, total, flags, otherChar, quoteChar);
    const double size = total > 0 ? static_cast<double>(total) : 1.0;
    auto share = [&]() { return total > 0 ? static_cast<double>(reader.BytesFetched()) / size * 100.0 : 100.0; };

    // One walk over the file: the skip (quoting off), then every cell of every row up to
    // the line limit, handed to cell(row, position, text) and, at each row's end, to
    // rowEnd(row, fields) (false from either stops the walk). false when a read failed.
    auto walk = [&](const std::string& what, bool counted, auto&& cell, auto&& rowEnd) -> bool {
        if (!reader.Start()) return false;
        std::string_view field;
        int endsLine = 0, blank = 0;
        long linesEnded = 0;
        int r = 0;
        if (skip > 0) {
            reader.SetQuote(0);
            while (linesEnded < skip) {
                r = reader.Next(&field, &endsLine, &blank);
                if (endsLine) ++linesEnded;
                if (r == -1) {
                    reader.SetQuote(quoteChar);
                    return reader.Good() != 0;
                }
            }
            reader.SetQuote(quoteChar);
        }
        size_t row = 0, fields = 0;
        // The share read changes only when the reader fetches a block: the figure and the
        // dialog are told then.
        long shown = -1;
        for (;;) {
            r = reader.Next(&field, &endsLine, &blank);
            if (reader.BytesFetched() != shown) {
                shown = reader.BytesFetched();
                if (counted && fetched) *fetched = share();
                progress.Show(share(), what);
            }
            bool add = false;
            if (r == 9) {
                // An empty field before a delimiter.
                add = fields == 0 ? !freeFormat : !consecutive;
                field = {};
            } else if (!field.empty() || endsLine || blank) {
                add = true;
            } else if (r == 1) {
                // An empty quoted field ("") still holds its place.
                add = true;
                field = {};
            }
            if (add && !cell(row, fields++, field)) return reader.Good() != 0;
            if (endsLine) {
                ++linesEnded;
                if (!rowEnd(row, fields)) return reader.Good() != 0;
                ++row;
                fields = 0;
                if (lineLimit >= 0 && linesEnded > skip + lineLimit) break;
            }
            if (r == -1) break;
        }
        if (fields > 0) rowEnd(row, fields);
        return reader.Good() != 0;
    };

    // ---- the rows, first walk: what each field position holds. The rows are not kept:
    // per position, the first row that reaches it and the first data row whose field there
    // is not a number; the names row's fields.
    const size_t c = namesColumn ? 1 : 0, h = namesRow ? 1 : 0;
    constexpr uint32_t kNever = 0xFFFFFFFF;
    constexpr size_t kMostRows = 0xFFFFFFF0;
    std::vector<uint32_t> firstRowReaching, firstTextRow;
    // The names row's fields back to back, and where each ends.
    std::string names;
    std::vector<size_t> nameEnds;
    size_t rowsRead = 0;
    bool tooMany = false;
    // The values, kept in the one walk unless lines are dropped; `twoWalks` once a position
    // turns text after holding numbers.
    const bool keepValues = drop <= 0 && !delimitedImportInTwoWalksForTests;
    bool twoWalks = !keepValues, heldFailed = false;
    std::vector<HeldPosition> held;
    // The rows a position's numbers make room for at first: as many as lines of the first
    // one's length fit in the file, and a sixteenth more.
    long expectedRows = 2, takenBeforeData = 0;
    // Every row's object, made as the one walk ends the row (named from the first column),
    // while the walk keeps the values; given up when the walk turns to two walks.
    std::unique_ptr<ObjectParameters> fresh(CreateNewObjectData());
    if (!fresh) {
        SendCharMessage("@h ooo K", 11L);
        return answer(kDelimitedReadFailed);
    }
    RowObjectsNotHandedOver walkObjects;
    walkObjects.list.reset(new (std::nothrow) SearchableBxNamedObjectList());
    if (!walkObjects.list) {
        SendCharMessage("@h ooo K", 2L);
        return answer(kDelimitedReadFailed);
    }
    std::unique_ptr<EntryRuns> walkRuns(new EntryRuns(walkObjects.list.get(), fresh.get()));
    std::string rowName;
    // A data row's field as the second walk would store it: into the position's numbers or
    // texts. The number rules are the walk's own, read once: a plain number as it reads, any
    // other legal number by its text without the surrounding spaces.
    std::string trimmed;
    const auto holdText = [&](HeldPosition& p, size_t j, std::string_view text) {
        TrimInto(text, &trimmed);
        if (trimmed.empty()) return true;
        if (!p.texts) {
            int ok = 0;
            p.texts.reset(new (std::nothrow) BXSheetVariableObject(2, 10, kBXSubText, &ok));
            if (!p.texts || !ok) return false;
        }
        const int32_t row = static_cast<int32_t>(j);
        if (!convert) return p.texts->SetTextValue(row, trimmed.c_str()) != 0;
        return p.texts->SetTextValue(row, Converted(trimmed, convert, encoding).c_str()) != 0;
    };
    if (checkInTheWalk) reader.CountRunsAsRead(&runs);
    try {
        const bool read = walk(
            std::string("Loading The File"), true,
            [&](size_t row, size_t position, std::string_view text) {
                if (position >= firstRowReaching.size()) {
                    firstRowReaching.push_back(static_cast<uint32_t>(row));
                    firstTextRow.push_back(kNever);
                    if (!twoWalks && held.size() < kHeldPositionsMost) {
                        held.emplace_back();
                    } else if (!twoWalks) {
                        twoWalks = true;
                        std::vector<HeldPosition>().swap(held);
                    }
                }
                if (h && row == 0) {
                    names.append(text);
                    nameEnds.push_back(names.size());
                    return true;
                }
                const size_t j = row - h;
                const bool kept = !twoWalks && position >= c;
                if (!twoWalks && c && position == 0) rowName = Converted(std::string(text).c_str(), convert, encoding);
                if (text.empty()) return true;
                if (firstTextRow[position] != kNever) {
                    if (kept && !holdText(held[position], j, text)) {
                        heldFailed = true;
                        return false;
                    }
                    return true;
                }
                double x;
                bool valued = PlainNumber(text, &x);
                const bool number = valued || LegalFloatingPointValue(std::string(text).c_str(), &x) != 0;
                if (number && !valued) {
                    const std::string value = Trimmed(text);
                    valued = !value.empty() && (LegalFloatingPointValue(value.c_str(), &x), x != UNDEFINED_VALUE);
                }
                if (number) {
                    if (kept) {
                        held[position].anyNumber = true;
                        if (valued) held[position].Number(static_cast<long>(j), x, expectedRows);
                    }
                    return true;
                }
                firstTextRow[position] = static_cast<uint32_t>(row);
                if (!kept) return true;
                if (held[position].anyNumber) {
                    // The numbers' texts were not kept: the second walk reads them.
                    twoWalks = true;
                    std::vector<HeldPosition>().swap(held);
                    return true;
                }
                if (!holdText(held[position], j, text)) {
                    heldFailed = true;
                    return false;
                }
                return true;
            },
            [&](size_t row, size_t) {
                rowsRead = row + 1;
                if (twoWalks) {
                    // The second walk makes the objects.
                    walkRuns.reset();
                    walkObjects.Drop();
                } else if (row >= h) {
                    if (!c) NumberedRowName(row - h + 1, &rowName);
                    else if (rowName.empty()) rowName = "Ob";
                    if (!walkRuns->Add(rowName)) {
                        SendCharMessage("@h ooo K", 12L);
                        heldFailed = true;
                        return false;
                    }
                    rowName.clear();
                }
                // The first data row's length tells how many rows the file holds.
                if (row + 1 == h) takenBeforeData = reader.BytesTaken();
                if (row == h) {
                    const long first = std::max(1L, reader.BytesTaken() - takenBeforeData);
                    expectedRows = std::clamp(total / first + total / first / 16 + 2, 2L, static_cast<long>(kMostRows));
                    if (lineLimit >= 0) expectedRows = std::min(expectedRows, lineLimit + 2);
                }
                if (rowsRead < kMostRows) return true;
                tooMany = true;
                return false;
            });
        if (checkInTheWalk) {
            const bool tooLong = reader.RunsTooLong() != 0;
            reader.CountRunsAsRead(nullptr);
            if (tooLong || (read && !heldFailed && !tooMany && runs.delimiters < 2))
                return answer(kDelimitedReadNotDelimited);
        }
        if (!read || heldFailed) return answer(kDelimitedReadFailed);
        if (twoWalks) {
            walkRuns.reset();
            walkObjects.Drop();
        } else if (!walkRuns->Flush()) {
            SendCharMessage("@h ooo K", 12L);
            return answer(kDelimitedReadFailed);
        }
    } catch (const std::bad_alloc&) {
        SendCharMessage("@h ooo K", 1L);
        return answer(kDelimitedReadFailed);
    }
    if (tooMany) return answer(kDelimitedReadFailed);
    if (fetched) *fetched = share();
    // ---- the drop of the last lines
    size_t kept = rowsRead;
    if (drop > 0 && static_cast<size_t>(drop) < kept) kept -= static_cast<size_t>(drop);
    if (kept == 0) return answer(kDelimitedReadNoRows);

    // ---- the sheet
    size_t columns = 0;
    while (columns < firstRowReaching.size() && firstRowReaching[columns] < kept) ++columns;
    if (columns < c || kept < h) return answer(kDelimitedReadNoRows);
    const size_t variables = columns - c, objects = kept - h;
    if (variables > 0x7FFFFFF0 || objects > 0x7FFFFFF0) return answer(kDelimitedReadFailed);
    // The one walk's rows are the sheet's rows, made as the walk went.
    if (!twoWalks && walkRuns->Made() != objects) return answer(kDelimitedReadFailed);
    objectList = twoWalks ? new (std::nothrow) SearchableBxNamedObjectList() : walkObjects.list.release();
    variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!objectList || !variableList) {
        SendCharMessage("@h ooo K", 2L);
        return answer(kDelimitedReadFailed);
    }
    storageForm = 3;

    std::vector<BXSheetVariableObject*> made(variables, nullptr);
    // The columns join the list a run at a time; on a failure, those of the run not yet
    // appended are the reader's to delete.
    EntryRuns columnRuns(variableList, nullptr);
    const auto columnsFailed = [&](size_t end) {
        for (size_t u = columnRuns.Made(); u < end; ++u) delete made[u];
        SendCharMessage("@h ooo K", 5L);
        return answer(kDelimitedReadFailed);
    };
    const std::string analyzing = "Analyzing Variable: ";
    std::string shown = analyzing;
    // The names' comparison forms, to tell whether any need making unique; when memory
    // fails for them, the names are made unique as if some were repeated. Without a names
    // row every name is "Var" and its own number, none repeated: no forms are needed.
    NameComparisonForms forms;
    bool formsKept = h != 0;
    int shownPercent = -1;
    for (size_t v = 0; v < variables; ++v) {
        const size_t column = v + c;
        // The column being analysed is named once a percent: a line of millions of fields
        // would otherwise redraw the dialog millions of times.
        const double share = static_cast<double>(v) * 100.0 / static_cast<double>(variables);
        if (static_cast<int>(share) != shownPercent) {
            shownPercent = static_cast<int>(share);
            shown.resize(analyzing.size());
            char digits[24];
            shown.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
            progress.Show(share, shown);
        }
        const bool numeric = firstTextRow[column] >= kept;
        int ok = 0;
        auto* variable = new (std::nothrow)
            BXSheetVariableObject(static_cast<int32_t>(objects), 10, numeric ? kBXSubNumbers : kBXSubText, &ok);
        std::string name;
        if (h && column < nameEnds.size()) {
            const size_t from = column ? nameEnds[column - 1] : 0;
            name = Converted(Trimmed(std::string_view(names).substr(from, nameEnds[column] - from)), convert, encoding);
        }
        if (name.empty()) name = "Var" + std::to_string(v + 1);
        if (!variable || !ok) {
            delete variable;
            return columnsFailed(v);
        }
        made[v] = variable;
        bool added = false;
        try {
            added = columnRuns.Add(name, variable);
        } catch (const std::bad_alloc&) {
        }
        if (!added) return columnsFailed(v + 1);
        if (formsKept) {
            try {
                forms.Add(name);
            } catch (const std::bad_alloc&) {
                formsKept = false;
            }
        }
    }
    if (!columnRuns.Flush()) return columnsFailed(variables);
    std::string().swap(names);
    std::vector<size_t>().swap(nameEnds);
    std::vector<uint32_t>().swap(firstRowReaching);
    // Making the names unique sorts the whole list; a line of distinct names (the usual
    // case, and every line without a names row) skips that sort, and the list sorts itself
    // when a search first needs it.
    bool repeated = h != 0;
    if (formsKept) {
        try {
            repeated = forms.AnyRepeated();
        } catch (const std::bad_alloc&) {
            repeated = true;
        }
    }
    forms = NameComparisonForms();
    if (repeated) variableList->EnsureAllNamesAreUnique();

    // ---- the values of the walk become the columns, and every data row an object.
    progress.Reset();
    int failure = 0;
    std::string objectName;
    // The second walk's rows become objects a run at a time, as the one walk's did.
    EntryRuns sheetRuns(objectList, fresh.get());
    auto makeObject = [&](size_t j) {
        if (!c) NumberedRowName(j + 1, &objectName);
        else if (objectName.empty()) objectName = "Ob";
        const bool made = sheetRuns.Add(objectName);
        objectName.clear();
        if (!made) SendCharMessage("@h ooo K", 12L);
        return made;
    };
    auto makeRun = [&]() {
        if (sheetRuns.Flush()) return true;
        SendCharMessage("@h ooo K", 12L);
        return false;
    };
    if (!twoWalks) {
        const std::string building = "Building Object Structures";
        try {
            for (size_t v = 0; v < variables; ++v) {
                HeldPosition& p = held[v + c];
                BXSheetVariableObject* variable = made[v];
                if (variable->GetVariableSubType() == kBXSubNumbers) {
                    const long last = p.lastNumber;
                    if (last < 0) continue;
                    // Room for every object, as storing the numbers one by one makes it.
                    const long room = std::max<long>(static_cast<long>(objects), 2);
                    p.Room(room);
                    p.FillTo(room);
                    // A room the first line overstated is given back when it is small (a copy
                    // of its rows); a large one's rows past the last were never touched, and
                    // the column keeps only `room` of it.
                    if (p.slots > room + room / 32 && room < delimitedUntouchedRoomRowsInForce) {
                        std::unique_ptr<double[]> exact(new double[static_cast<size_t>(room)]);
                        std::copy(p.numbers.get(), p.numbers.get() + room, exact.get());
                        p.numbers.swap(exact);
                        p.slots = static_cast<int32_t>(room);
                    } else if (p.slots > room) {
                        // The pages had ahead of the last rows go back too.
                        GiveBackWholePages(p.numbers.get() + room, static_cast<size_t>(p.slots - room) * sizeof(double));
                    }
                    if (!variable->AdoptDFPValues(p.numbers.get(), static_cast<int32_t>(room), static_cast<int32_t>(last))) {
                        SendCharMessage("@h ooo K", 18L);
                        return answer(kDelimitedReadFailed);
                    }
                    p.numbers.release();
                } else if (p.texts && !variable->TakeTheTextsOf(p.texts.get())) {
                    SendCharMessage("@h ooo K", 18L);
                    return answer(kDelimitedReadFailed);
                }
                p = HeldPosition();
            }
            std::vector<HeldPosition>().swap(held);
            progress.Show(100.0, building);
        } catch (const std::bad_alloc&) {
            SendCharMessage("@h ooo K", 1L);
            return answer(kDelimitedReadFailed);
        }
        return answer(kDelimitedReadDone);
    }

    // ---- the rows, second walk: each data row becomes an object and its fields the
    // values of the variables, straight from the reader.
    try {
        const bool read = walk(
            std::string("Building Object Structures"), false,
            [&](size_t row, size_t position, std::string_view text) {
                if (row < h) return true;
                if (row >= kept) return false;
                const size_t j = row - h;
                if (c && position == 0) {
                    objectName = Converted(std::string(text).c_str(), convert, encoding);
                    return true;
                }
                if (position < c || position - c >= variables || text.empty()) return true;
                BXSheetVariableObject* variable = made[position - c];
                const bool numeric = variable->GetVariableSubType() == kBXSubNumbers;
                int stored;
                double x;
                if (numeric && PlainNumber(text, &x)) {
                    stored = variable->SetDFPValue(static_cast<int32_t>(j), x);
                } else {
                    const std::string value = Trimmed(text);
                    if (value.empty()) return true;
                    if (numeric) {
                        LegalFloatingPointValue(value.c_str(), &x);
                        stored = x == UNDEFINED_VALUE || variable->SetDFPValue(static_cast<int32_t>(j), x);
                    } else {
                        stored =
                            variable->SetTextValue(static_cast<int32_t>(j), Converted(value, convert, encoding).c_str());
                    }
                }
                if (stored) return true;
                SendCharMessage("@h ooo K", 18L);
                failure = 1;
                return false;
            },
            [&](size_t row, size_t) {
                if (row < h) return true;
                if (row >= kept) return false;
                if (makeObject(row - h)) return true;
                failure = 1;
                return false;
            });
        // The last run's rows, also when the walk stopped short (theirs are the list's then).
        if (!makeRun()) failure = 1;
        if (!read || failure) return answer(kDelimitedReadFailed);
    } catch (const std::bad_alloc&) {
        SendCharMessage("@h ooo K", 1L);
        return answer(kDelimitedReadFailed);
    }
    // The file must have given the same rows twice.
    if (sheetRuns.Made() != objects) {
        SendCharMessage("The file changed while it was imported");
        return answer(kDelimitedReadFailed);
    }
    return answer(kDelimitedReadDone);
}
