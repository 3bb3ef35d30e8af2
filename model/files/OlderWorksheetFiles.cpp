// Readers of the older worksheet versions (0001, 0002, 1003) and of the two legacy text
// formats. Every count, length and offset is checked against the file before use.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/StringUtilities.h"
#include "model/files/WorksheetFileParts.h"
#include "model/files/WorksheetPackets.h"
#include "model/worksheet/BigEndianBuffer.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/TextValueColumn.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
// Fills an empty sheet from a file in an old layout. The binary readers share one path: open the
// file, check its tag and counts against the length, read the offset tables, then follow the
// offsets to the object packets, the variable packets and the window blocks. The text readers
// split the whole file into tokens and walk them in order. Both kinds build the sheet's object and
// variable lists as they go and refuse a sheet that already has either list. A failed read leaves
// what it had built in the sheet.
void Progress(int percent, const char* text) { ShowWorksheetReadProgress(percent, text); }
void OpenProgress(const char* title) { OpenWorksheetReadProgress(title); }
void CloseProgress() { CloseWorksheetReadProgress(); }

// Every text of a name list or a text column from Mac Roman to UTF-8, whatever the locale.
template <typename Texts>
void RecodeTextsInPlace(Texts* list)
{
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        const char* name = list->GetPointerToTextAbsolutePos(i);
        if (!name || !name[0]) continue;
        // Plain ASCII comes back unchanged and is not written again. A Mac Roman é, the one byte
        // 8E, becomes the two bytes C3 A9, so a text can grow.
        std::string utf8 = MacRomanToUTF8(name);
        if (utf8 != name) list->ChangeTextAbsolutePosNoResort(i, utf8.c_str());
    }
}

// The texts are changed without resorting, so the order built from the Mac Roman bytes does not
// hold again until the one sort at the end.
void RecodeList(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    RecodeTextsInPlace(list);
    list->SortObjectList();
}

// "%le": a decimal number with '.' and an optional exponent, the whole token. One too large
// for a double (1e400) and the words inf and nan read as no number a cell can hold, so the
// token is no number, as any other unreadable one.
int ReadNumber(const std::string& token, double* value)
{
    if (token.empty()) return 0;
    char* end = nullptr;
    *value = std::strtod(token.c_str(), &end);
    // strtod stops at the first character it cannot use, so 3.5x leaves end on the x and is
    // refused. The result is stored before this test: a caller must not use *value when the answer
    // is 0.
    return end && *end == 0 && end != token.c_str() && std::isfinite(*value);
}

// The whole file as bytes, or 0.
int ReadWholeFile(FileObject* file, std::string* out)
{
    // Opens and closes the file on its own. An empty file counts as read and leaves *out as it
    // was.
    if (!file->OpenBinaryFileForRead()) return 0;
    long n = file->NumberOfBytesInFile();
    int ok = n >= 0;
    if (ok && n > 0) {
        out->assign(static_cast<size_t>(n), '\0');
        ok = file->FillBufferFromFile(0, n, out->data());
    }
    if (!file->CloseFile()) ok = 0;
    return ok;
}
} // namespace

// Row and column names go through RecodeList, which sorts them again. The values of a text column
// are recoded without a sort, since a value's place ties it to its row.
void BXDataSheet::TranslateAllTextFromMacRomanToUTF8()
{
    RecodeList(objectList);
    RecodeList(variableList);
    for (long i = 0; i < GetNumVariables(); ++i) {
        BXSheetVariableObject* c = GetVariableObject(i);
        if (c && c->GetVariableSubType() == kBXSubText) RecodeTextsInPlace(c->GetPointerToTextValues());
    }
}

// ---- versions 0001 and 0002 --------------------------------------------------------------------------

int BXDataSheet::ReadWorkSheet2(ComRecordBetweenWindowAndData* windowState)
{
    return ReadVersion0001Or0002(windowState, 2);
}

int BXDataSheet::ReadWorkSheet1(ComRecordBetweenWindowAndData* windowState)
{
    return ReadVersion0001Or0002(windowState, 1);
}

// Both versions share this layout: 39 bytes of tags, the two counts, two window numbers, 256 bytes
// that are skipped and the page offset, to which version 2 adds an info offset. All numbers are
// big-endian. Each break leads to the common end, where the progress display and the file are
// closed.
int BXDataSheet::ReadVersion0001Or0002(ComRecordBetweenWindowAndData* windowState, int version)
{
    // After a failed read the partial lists are still in the sheet, so a second try is turned down
    // here until they are gone.
    if (!fileObject || variableList || objectList) return 0;
    ComRecordBetweenWindowAndData scratch;
    if (!windowState) windowState = &scratch;
    InitComRecord(windowState);
    if (!fileObject->OpenBinaryFileForRead()) {
        fileObject->ErrorState();
        return 0;
    }
    OpenProgress(fileObject->GetFileName());
    int result = 0;
    do {
        long total = fileObject->NumberOfBytesInFile();
        unsigned long long length = total > 0 ? static_cast<unsigned long long>(total) : 0;
        // 39 + 8 + 8 + 256 + 4 = 315 bytes, and 4 more for the info offset make 319. The offset
        // tables begin right after.
        const size_t tables = version == 2 ? 319 : 315;
        if (length < tables) break;
        std::vector<char> header(tables);
        if (!fileObject->FillBufferFromFile(0, static_cast<long>(tables), header.data())) break;
        const char* tag = version == 2 ? "BX_WS_MAC_0002" : "BX_WS_MAC_0001";
        if (std::memcmp(header.data(), "<FileFormat>", 12) != 0 || std::memcmp(header.data() + 12, tag, 14) != 0 ||
            std::memcmp(header.data() + 26, "</FileFormat>", 13) != 0)
            break;
        Progress(2, "Reading header");
        BigEndianReader r(header.data(), header.size());
        r.Skip(39);
        int32_t n = 0, m = 0, pageOffset = 0, infoOffset = -1;
        r.I32(&n);
        r.I32(&m);
        if (n < 0 || m < 0 || static_cast<int64_t>(n) + m < 1) break;
        // A column has three 4-byte offsets and a row has one: with n = 2 and m = 3 a version 2
        // file must reach 319 + 24 + 12 = 355 bytes. Tested before the tables are allocated, so a
        // bad count cannot ask for a huge block.
        if (tables + 12 * static_cast<unsigned long long>(n) + 4 * static_cast<unsigned long long>(m) > length) break;
        r.I32(&windowState->colorIndex);
        r.I32(&windowState->markerNumber);
        r.Skip(256);
        r.I32(&pageOffset);
        if (version == 2) r.I32(&infoOffset);
        std::vector<char> tableBytes(12 * static_cast<size_t>(n) + 4 * static_cast<size_t>(m));
        if (!tableBytes.empty() &&
            !fileObject->FillBufferFromFile(static_cast<long>(tables), static_cast<long>(tableBytes.size()),
                                            tableBytes.data()))
            break;
        BigEndianReader tr(tableBytes.data(), tableBytes.size());
        // A call takes the next count entries from tr, so the four calls below must stay in the
        // order of the tables in the file.
        auto table = [&](int32_t count) {
            std::vector<int32_t> v(static_cast<size_t>(count));
            for (auto& x : v) tr.I32(&x);
            return v;
        };
        std::vector<int32_t> dataOffsets = table(n), nameOffsets = table(n), descriptionOffsets = table(n),
                             objectOffsets = table(m);

        Progress(5, "Reading object packets");
        objectList = new (std::nothrow) SearchableBxNamedObjectList();
        if (!objectList) break;
        int good = 1;
        for (int32_t i = 0; i < m && good; ++i) {
            int ok = 0;
            ObjectObjectIO io(fileObject, &ok);
            io.SetFileLength(length);
            good = ok && io.Read(&objectOffsets[i]);
            if (!good) break;
            ObjectParameters* record = io.GetTheObjectParameters();
            ClearLastSelectionBit(record);
            // The list takes the record over only when the insert succeeds; until then it is this
            // loop's to delete.
            if (!objectList->Insert(io.GetPointerToName(), record, &ok) || !ok) {
                delete record;
                good = 0;
            }
        }
        if (!good) break;
        variableList = new (std::nothrow) SearchableBxNamedObjectList();
        if (!variableList) break;
        if (!ReadVariablePackets(fileObject, length, n, nameOffsets, descriptionOffsets, dataOffsets, variableList)) break;
        Progress(80, "Translating Text to Unicode");
        TranslateAllTextFromMacRomanToUTF8();

        Progress(90, "Reading miscellaneous");
        // A block is a 4-byte length k and then k bytes. The first test proves that at + 4 lies
        // within the file, so the later subtraction cannot wrap: in a file of 1000 bytes a block
        // at 900 may hold at most 96. A length of zero succeeds and leaves the handle untouched.
        auto readBlock = [&](int32_t at, Handle* out, const char* failure) {
            unsigned char b[4];
            if (at < 0 || static_cast<unsigned long long>(at) + 4 > length ||
                !fileObject->FillBufferFromFile(at, 4, b))
                return 0;
            BigEndianReader lr(b, 4);
            int32_t k = 0;
            lr.I32(&k);
            if (k < 0 || static_cast<unsigned long long>(k) > length - at - 4) return 0;
            if (k == 0) return 1;
            *out = NewHandle(k);
            if (!*out) {
                SendCharMessage(failure);
                return 0;
            }
            return fileObject->FillBufferFromFile(at + 4, k, **out);
        };
        if (!readBlock(pageOffset, &windowState->pageFormat, "Failed to obtain Pageformat record")) break;
        if (version == 2 && !readBlock(infoOffset, &windowState->infoText, "Failed to obtain Notebook record")) break;
        result = 1;
    } while (false);
    CloseProgress();
    if (result == 1) storageForm = 3;
    if (!fileObject->CloseFile()) result = 0;
    return result;
}

// ---- version 1003 ------------------------------------------------------------------------------------

int BXDataSheet::ReadWorkSheet2_Version2_EarlyTest(ComRecordBetweenWindowAndData* windowState)
{
    if (!fileObject || variableList || objectList) return 0;
    ComRecordBetweenWindowAndData scratch;
    if (!windowState) windowState = &scratch;
    InitComRecord(windowState);
    if (!fileObject->OpenBinaryFileForRead()) {
        fileObject->ErrorState();
        return 0;
    }
    OpenProgress(fileObject->GetFileName());
    int result = 0;
    do {
        long total = fileObject->NumberOfBytesInFile();
        unsigned long long length = total > 0 ? static_cast<unsigned long long>(total) : 0;
        // 39 bytes of tags, 8 of counts, 24 for six numbers, 256 for the name and 16 for two
        // 64-bit offsets.
        constexpr size_t kTables = 343;
        if (length < kTables) break;
        std::vector<char> header(kTables);
        if (!fileObject->FillBufferFromFile(0, kTables, header.data())) break;
        if (std::memcmp(header.data(), "<FileFormat>BX_WS_MAC_1003</FileFormat>", 39) != 0) break;
        Progress(2, "Reading header");
        // The header is in the writer's byte order: little-endian unless that gives
        // counts the file cannot hold.
        int little = 1;
        int32_t n = 0, m = 0;
        // A count of 5 written big-endian reads as 83886080 in little-endian order; its tables
        // would need about 2 GB, so a smaller file is tried again the other way.
        for (int attempt = 0; attempt < 2; ++attempt) {
            BigEndianReader probe(header.data() + 39, 8);
            probe.SetLittleEndian(little);
            probe.I32(&n);
            probe.I32(&m);
            if (n >= 0 && m >= 0 &&
                kTables + 24 * static_cast<unsigned long long>(n) + 8 * static_cast<unsigned long long>(m) <= length)
                break;
            little = 0;
        }
        // The loop also ends when both readings were refused, so the counts are tested again
        // before they size anything.
        if (n < 0 || m < 0 || static_cast<int64_t>(n) + m < 1) break;
        if (kTables + 24 * static_cast<unsigned long long>(n) + 8 * static_cast<unsigned long long>(m) > length) break;
        BigEndianReader r(header.data() + 47, header.size() - 47);
        r.SetLittleEndian(little);
        r.I32(&windowState->colorIndex);
        r.I32(&windowState->markerNumber);
        r.I32(&windowState->fontSizeChoice);
        r.I32(&windowState->width);
        r.I32(&windowState->height);
        r.I32(&objectNameColumnWidth);
        SetSheetName("No Name");
        // The name field starts at 47 + 24 = 71. Without a zero byte in its 256 bytes the string
        // would run on into the offsets behind it, so the sheet then stays No Name.
        const char* field = header.data() + 71;
        if (std::memchr(field, 0, 256)) SetSheetName(field);
        r.Skip(256);
        int64_t pageOffset = 0, infoOffset = 0;
        r.I64(&pageOffset);
        r.I64(&infoOffset);
        if (r.Failed()) break;
        std::vector<char> tableBytes(24 * static_cast<size_t>(n) + 8 * static_cast<size_t>(m));
        if (!tableBytes.empty() &&
            !fileObject->FillBufferFromFile(kTables, static_cast<long>(tableBytes.size()), tableBytes.data()))
            break;
        BigEndianReader tr(tableBytes.data(), tableBytes.size());
        tr.SetLittleEndian(little);
        auto table = [&](int32_t count) {
            std::vector<unsigned long long> v(static_cast<size_t>(count));
            for (auto& x : v) {
                int64_t o = 0;
                tr.I64(&o);
                // A negative offset becomes the largest unsigned value, which lies past the end of
                // the file and fails the range check when an object packet is looked up.
                x = o < 0 ? ~0ULL : static_cast<unsigned long long>(o);
            }
            return v;
        };
        std::vector<unsigned long long> dataOffsets = table(n), nameOffsets = table(n),
                                        descriptionOffsets = table(n), objectOffsets = table(m);
        // The byte order found above is not passed on: the object packets are read as big-endian
        // in either case.
        if (!ReadPacketsOfVersion2(length, n, m, dataOffsets, nameOffsets, descriptionOffsets, objectOffsets)) break;
        Progress(90, "Reading miscellaneous");
        if (!ReadWindowStateBlock(fileObject, length, pageOffset, infoOffset, little, windowState)) break;
        result = 1;
    } while (false);
    CloseProgress();
    if (!fileObject->CloseFile()) result = 0;
    if (result == 1) storageForm = 3;
    return result;
}

// ---- the legacy text formats ---------------------------------------------------------------------------

namespace {
// The tokens after the header's ten ("<", "FileFormat", ">", tag, "<", "/", "FileFormat",
// ">", a, b), and a check that a by b numbers can be in the file at all (each needs a
// digit and a separator).
int LegacyTokens(FileObject* file, int a, int b, std::vector<std::string>* tokens)
{
    std::string text;
    if (!file || !ReadWholeFile(file, &text)) return 0;
    // Multiplied in 64 bits. A table of 1000 by 20 needs at least 40000 bytes, so impossible
    // counts are turned down before any column is allocated.
    if (a <= 0 || b <= 0 || 2 * static_cast<int64_t>(a) * b > static_cast<int64_t>(text.size())) return 0;
    *tokens = HeaderTokens(text);
    if (tokens->size() < 10) return 0;
    tokens->erase(tokens->begin(), tokens->begin() + 10);
    return 1;
}
} // namespace

// Expects b column names, then for each of the a rows its name and b numbers: 2 rows of 3 columns
// take 3 + 2 * 4 = 11 tokens. Tokens left over at the end are ignored.
int BXDataSheet::ReadOldCoreSysFile(int a, int b)
{
    if (variableList || objectList) return 0;
    std::vector<std::string> t;
    if (!LegacyTokens(fileObject, a, b, &t)) return 0;
    objectList = new (std::nothrow) SearchableBxNamedObjectList();
    variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!objectList || !variableList) return 0;
    size_t k = 0;
    auto next = [&](std::string* out) {
        if (k >= t.size()) return 0;
        *out = t[k++];
        return 1;
    };
    std::string token;
    for (int j = 0; j < b; ++j) {
        if (!next(&token)) return 0;
        // The trimming works in place on a zero-terminated buffer, hence the copy. A quoted token
        // can carry spaces at its ends.
        std::vector<char> name(token.begin(), token.end());
        name.push_back(0);
        RemoveLeadingAndTrailingSpacesInString(name.data());
        int ok = 0;
        auto* c = new (std::nothrow) BXSheetVariableObject(a, 10, kBXSubNumbers, &ok);
        if (!c || !ok || !variableList->InsertMakeUniqueNameIfExist(name.data(), c, &ok) || !ok) {
            delete c;
            return 0;
        }
    }
    for (int i = 0; i < a; ++i) {
        if (!next(&token)) return 0;
        ObjectParameters* record = CreateNewObjectData();
        int ok = 0;
        if (!record || !objectList->Insert(token.c_str(), record, &ok) || !ok) {
            delete record;
            return 0;
        }
        for (int j = 0; j < b; ++j) {
            double v = 0;
            if (!next(&token) || !ReadNumber(token, &v)) return 0;
            // The number goes to the column at position j, so the positions must keep the order in
            // which the names stood in the file.
            if (!GetVariableObject(j)->SetDFPValue(i, v)) return 0;
        }
    }
    storageForm = 3;
    return 1;
}

// This format holds numbers only, row by row, so the names are made here: each column asks for Var
// and the insert makes them differ, while the rows become Object[0], Object[1] and so on.
int BXDataSheet::ReadSimpleCoreMatrix(int a, int b)
{
    if (variableList || objectList) return 0;
    std::vector<std::string> t;
    if (!LegacyTokens(fileObject, a, b, &t)) return 0;
    objectList = new (std::nothrow) SearchableBxNamedObjectList();
    variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!objectList || !variableList) return 0;
    for (int j = 0; j < b; ++j) {
        int ok = 0;
        auto* c = new (std::nothrow) BXSheetVariableObject(a, 10, kBXSubNumbers, &ok);
        if (!c || !ok || !variableList->InsertMakeUniqueNameIfExist("Var", c, &ok) || !ok) {
            delete c;
            return 0;
        }
    }
    size_t k = 0;
    for (int i = 0; i < a; ++i) {
        ObjectParameters* record = CreateNewObjectData();
        std::string name = "Object[" + std::to_string(i) + "]";
        int ok = 0;
        if (!record || !objectList->Insert(name.c_str(), record, &ok) || !ok) {
            delete record;
            return 0;
        }
        for (int j = 0; j < b; ++j) {
            // One comma may stand before a number, also at the start of a row, so commas and white
            // space both separate values. In 1,,2 the second comma is taken for a number and the
            // read fails.
            if (k < t.size() && t[k] == ",") ++k;
            double v = 0;
            if (k >= t.size() || !ReadNumber(t[k++], &v)) return 0;
            if (!GetVariableObject(j)->SetDFPValue(i, v)) return 0;
        }
    }
    storageForm = 3;
    return 1;
}
