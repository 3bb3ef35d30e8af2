/*
 * Saves and restores filter criteria and the polygon regions they refer to, and tests points
 * against those regions or draws them. A criterion is tied to a variable name, which it owns, or
 * to a RegionForFilter, which it only borrows and stores in a file by name. A region owns its
 * polygon and its names. Regions are read through a file reference number, a BxFile_Handler or a
 * FileObject, and the first two have a writer here whose field order the reader depends on. The
 * reading constructors report through ok, and an object that reported 0 may hold only part of its
 * data, which its destructor releases.
 */
#include "model/filter/FilterCriteria.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Files.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// ---- transfers through a platform reference number, every count checked

int BytesLeft(int refNum, long* left)
{
    long end = 0, at = 0;
    // A position past the end counts as a failure, so the difference stored below is never
    // negative. On failure *left is not written.
    if (GetEOF(refNum, &end) != noErr || GetFPos(refNum, &at) != noErr || at > end) return 0;
    *left = end - at;
    return 1;
}

// A count of 0 succeeds without touching the buffer. FSRead puts the number of bytes it really
// moved into count, so a short read is caught by the comparison even where the error code alone
// would not tell.
int ReadExact(int refNum, void* buffer, long n)
{
    if (n == 0) return 1;
    long count = n;
    return FSRead(refNum, &count, buffer) == noErr && count == n;
}

int WriteExact(int refNum, const void* buffer, long n)
{
    // Callers rely on this for missing texts: they pass a null pointer together with length 0, and
    // the pointer is never used.
    if (n == 0) return 1;
    long count = n;
    return FSWrite(refNum, &count, buffer) == noErr && count == n;
}

// A stored length read from the file: 1 and the length, which fits the bytes left;
// 0 when the read failed or the length claims more than the file holds.
int ReadLength(int refNum, int32_t* length)
{
    if (!ReadExact(refNum, length, (long)sizeof *length)) return 0;
    // Zero and negative lengths both mean "no text" and pass. Only a positive length is held
    // against the bytes left: 500 with 120 bytes remaining returns 0 here, before anyone allocates
    // 500 bytes for it.
    if (*length <= 0) return 1;
    long left = 0;
    return BytesLeft(refNum, &left) && (long)*length <= left;
}

// The text of a length already read (none for a length of 0 or less).
int ReadTextOfLength(int refNum, int32_t length, char** text)
{
    *text = nullptr;
    if (length <= 0) return 1;
    // The file holds the characters without an end mark, so one more byte is reserved for the zero
    // added after the read.
    char* t = new (std::nothrow) char[(size_t)length + 1];
    if (!t) return 0;
    if (!ReadExact(refNum, t, length)) {
        delete[] t;
        return 0;
    }
    t[length] = 0;
    *text = t;
    return 1;
}

int ReadLengthAndText(int refNum, char** text)
{
    *text = nullptr;
    int32_t length = 0;
    return ReadLength(refNum, &length) && ReadTextOfLength(refNum, length, text);
}

int WriteLengthAndText(int refNum, const char* text)
{
    // A null text and an empty one are both written as length 0, and ReadLengthAndText gives null
    // for either, so the difference does not survive a save.
    int32_t length = text ? (int32_t)std::strlen(text) : 0;
    return WriteExact(refNum, &length, (long)sizeof length) && WriteExact(refNum, text, length);
}

// The two coordinate arrays of n points stored as x, y pairs; new[] arrays. The pairs come
// in one read (the caller has checked that the file holds them), not one read a point.
int ReadPointPairs(int refNum, int32_t n, double** xs, double** ys)
{
    *xs = new (std::nothrow) double[(size_t)n];
    *ys = new (std::nothrow) double[(size_t)n];
    // One of the two arrays may exist at this point, and both do on the later failure. They are
    // left in *xs and *ys for the caller to delete.
    if (!*xs || !*ys) return 0;
    // The temporary buffer frees itself on each return. For n = 3 it holds six doubles, 48 bytes,
    // with the x values at 0, 2 and 4 and the y values at 1, 3 and 5.
    std::unique_ptr<double[]> pairs(new (std::nothrow) double[2 * (size_t)n]);
    if (!pairs || !ReadExact(refNum, pairs.get(), (long)(2 * (size_t)n * sizeof(double)))) return 0;
    for (int32_t i = 0; i < n; ++i) {
        (*xs)[i] = pairs[2 * (size_t)i];
        (*ys)[i] = pairs[2 * (size_t)i + 1];
    }
    return 1;
}

// A copy of a malloc'd text as a new[] text; the malloc'd one is freed.
char* AdoptMallocText(char* text)
{
    char* copy = CreateNewCharStringFromCharString(text);
    // The original is released whether or not the copy was made, so a caller that gets null has
    // nothing left to free.
    std::free(text);
    return copy;
}

// A region's name is kept to what a criterion's reader takes back (kRegionNameBufferSize
// bytes with the end): a filter with a criterion on a region named longer could not be
// read from the preferences again, and every filter was lost with it. Cut at a character
// boundary, in place.
char* KeepRegionNameReadable(char* name)
{
    // One byte less than the buffer leaves room for the end zero that ReadRecord adds. Null passes
    // through, which lets the constructors cut the name and test the allocation in one expression.
    if (name) name[UTF8CutLength(name, kRegionNameBufferSize - 1)] = 0;
    return name;
}

int ReplaceOwnedText(char** field, const char* text)
{
    if (!text) return 0;
    // The copy is made before the old text is deleted. A failed allocation therefore keeps the old
    // value, and text may even point into the field being replaced.
    char* copy = CreateNewCharStringFromCharString(text);
    if (!copy) return 0;
    delete[] *field;
    *field = copy;
    return 1;
}

// A failed criterion transfer logs its code and closes the file.
int CriteriumTransferFailure(int refNum, const char* code)
{
    // The result is 0 so that a reader or writer can return this call directly. The reference
    // number is closed afterwards, so the caller must neither use it nor close it again.
    SendCharMessage(code);
    FSClose(refNum);
    return 0;
}

} // namespace

// ================= FilterCriterium

FilterCriterium::FilterCriterium() : numericValue(UNDEFINED_VALUE) {}

// No size is passed here, so the buffer behind regionName must hold at least kRegionNameBufferSize
// bytes.
FilterCriterium::FilterCriterium(int refNum, char* regionName, int* ok)
    : FilterCriterium(refNum, regionName, kRegionNameBufferSize, ok)
{
}

FilterCriterium::FilterCriterium(int refNum, char* regionName, size_t regionNameSize, int* ok)
    : numericValue(UNDEFINED_VALUE)
{
    int good = ReadRecord(refNum, regionName, regionNameSize);
    if (ok) *ok = good;
}

// Reads the fields in the order WriteTheSucker writes them; a change to one needs the same change
// in the other. The region itself is not attached: only its name comes back, in regionName, and
// the caller has to find the region and set it. On success the file stays open just behind the
// record.
int FilterCriterium::ReadRecord(int refNum, char* regionName, size_t regionNameSize)
{
    if (!regionName || regionNameSize == 0) return 0;
    // Emptied first, so that a record without a region, or one that fails early, leaves an empty
    // string and not old buffer contents.
    regionName[0] = 0;
    int32_t length = 0;
    if (!ReadLength(refNum, &length)) return CriteriumTransferFailure(refNum, "@ F12 a");
    if (!ReadTextOfLength(refNum, length, &variableName)) return CriteriumTransferFailure(refNum, "@ F12 b");
    if (!ReadLength(refNum, &length)) return CriteriumTransferFailure(refNum, "@ F12 c");
    if (!ReadTextOfLength(refNum, length, &textValue)) return CriteriumTransferFailure(refNum, "@ F12 b");
    // From here to the number the members are filled as raw bytes, so their widths are part of the
    // file format: 4 + 1 + 4 + 4 + 8 = 21 bytes between the two leading texts and the region name.
    if (!ReadExact(refNum, &criteriumType, 4)) return CriteriumTransferFailure(refNum, "@ F12 d");
    if (!ReadExact(refNum, &active, 1)) return CriteriumTransferFailure(refNum, "@ F12 e");
    if (!ReadExact(refNum, &filterAction, 4) || !ReadExact(refNum, &valueType, 4)
        || !ReadExact(refNum, &numericValue, 8))
        return CriteriumTransferFailure(refNum, "@ F12 f");
    // Codes outside their ranges would be acted upon blindly later: refuse them.
    if (criteriumType < kCriteriumVariable || criteriumType > kCriteriumUndefined)
        return CriteriumTransferFailure(refNum, "@ F12 d");
    // The tests rely on the first and last enumerators bounding each list. A code added beyond
    // kFilterOrExcludes or kCriteriumValueDateText needs a new bound here, or records that use it
    // are refused.
    if (filterAction < kFilterEqual || filterAction > kFilterOrExcludes || valueType < kCriteriumValueText
        || valueType > kCriteriumValueDateText)
        return CriteriumTransferFailure(refNum, "@ F12 f");
    if (!ReadLength(refNum, &length)) return CriteriumTransferFailure(refNum, "@ F12 c");
    if (length > 0) {
        // Equality is refused too, because the end zero needs a place: a 64-byte buffer takes a
        // name of 63 bytes but not one of 64.
        if ((size_t)length >= regionNameSize) return CriteriumTransferFailure(refNum, "@ F12 gg");
        if (!ReadExact(refNum, regionName, length)) {
            // A read that stopped halfway may have left characters without an end zero, so the
            // buffer is emptied again.
            regionName[0] = 0;
            return CriteriumTransferFailure(refNum, "@ F12 gg");
        }
        regionName[length] = 0;
    }
    return 1;
}

// The region is not deleted, since the criterion only points to it.
FilterCriterium::~FilterCriterium()
{
    delete[] variableName;
    delete[] textValue;
}

double FilterCriterium::GetDFPValue() const
{
    // A date criterion can hold a number as well, but here it gives UNDEFINED_VALUE, as a text
    // criterion does.
    return valueType == kCriteriumValueNumber ? numericValue : UNDEFINED_VALUE;
}

// The pointer still belongs to the criterion or its region, so the caller must not free it. Null
// means no region is attached, no variable name is set, or the criterion is of another type.
char* FilterCriterium::GetPointerToname()
{
    if (criteriumType == kCriteriumRegion) return region ? region->GetPointerToName() : nullptr;
    if (criteriumType == kCriteriumVariable) return variableName;
    return nullptr;
}

// Changes the text alone; numericValue stays as it was. SetTextValue is the one that keeps the two
// in step.
int FilterCriterium::ReplaceText(const char* text)
{
    return ReplaceOwnedText(&textValue, text);
}

int FilterCriterium::DefineCriteriumAsVariable(const char* newName, int kind)
{
    // A criterion that already has a variable name is refused, so this can succeed only once per
    // object.
    if (!newName || !newName[0] || variableName) return 0;
    variableName = CreateNewCharStringFromCharString(newName);
    if (!variableName) return 0;
    criteriumType = kCriteriumVariable;
    // The value type has to be set before the value: SetDFPValue refuses a criterion that is not a
    // number or date. Kind 1 gives a number, 2 a date, and anything else a text.
    if (kind == 1) {
        valueType = kCriteriumValueNumber;
        return SetDFPValue(0);
    }
    if (kind == 2) {
        valueType = kCriteriumValueDateText;
        return SetDFPValue(0);
    }
    // Set before SetTextValue, which for a number criterion would try to read "Undefined" as a
    // number and refuse it.
    valueType = kCriteriumValueText;
    return SetTextValue("Undefined");
}

int FilterCriterium::DefineCriteriumAsregion(RegionForFilter* newRegion)
{
    criteriumType = kCriteriumRegion;
    // Only the pointer is kept, so the region must outlive its use by this criterion. An earlier
    // variable name is not cleared, but GetPointerToname goes by criteriumType and no longer
    // returns it.
    region = newRegion;
    filterAction = kFilterIncludes;
    valueType = kCriteriumValueText;
    ReplaceText("N/A");
    return 1;
}

// Attaches a region but leaves filterAction alone, so a criterion read with kFilterOrExcludes
// still has that action afterwards.
int FilterCriterium::DefineCriteriumAsRegionDoNotTouchAction(RegionForFilter* newRegion)
{
    criteriumType = kCriteriumRegion;
    region = newRegion;
    valueType = kCriteriumValueText;
    return ReplaceText("N/A");
}

int FilterCriterium::SetTextValue(const char* text)
{
    if (!text || !text[0]) return 0;
    // A number criterion takes only text that parses: "12.5" sets 12.5, while "abc" returns 0 with
    // the old number and text untouched, because parsing goes into a local first. A date criterion
    // takes any text and holds UNDEFINED_VALUE when it is not a number. A text criterion leaves
    // numericValue alone.
    if (valueType == kCriteriumValueNumber) {
        double v = UNDEFINED_VALUE;
        if (!LegalFloatingPointValue(text, &v)) return 0;
        numericValue = v;
    } else if (valueType == kCriteriumValueDateText) {
        double v = UNDEFINED_VALUE;
        numericValue = LegalFloatingPointValue(text, &v) ? v : UNDEFINED_VALUE;
    }
    return ReplaceText(text);
}

int FilterCriterium::SetDFPValue(double value)
{
    if (valueType != kCriteriumValueNumber && valueType != kCriteriumValueDateText) return 0;
    numericValue = value;
    char text[kRealToStrMaximum];
    // The text is rebuilt from the number so that both forms of the value agree.
    realtostr(text, sizeof text, value);
    return ReplaceText(text);
}

int FilterCriterium::WriteTheSucker(int refNum)
{
    // A pointer would mean nothing in a later run, so the region is stored by its name, empty when
    // none is attached.
    return WriteTheSucker(refNum, region ? region->GetPointerToName() : nullptr);
}

int FilterCriterium::WriteTheSucker(int refNum, const char* regionName)
{
    // Lengths go out as 4 bytes ahead of the characters, without the end zero, as ReadLength and
    // ReadTextOfLength expect. Any failure on the way closes the file and leaves a partial record
    // in it.
    int32_t length = variableName ? (int32_t)std::strlen(variableName) : 0;
    if (!WriteExact(refNum, &length, 4)) return CriteriumTransferFailure(refNum, "@ F14 a");
    if (!WriteExact(refNum, variableName, length)) return CriteriumTransferFailure(refNum, "@ F14 b");
    length = textValue ? (int32_t)std::strlen(textValue) : 0;
    if (!WriteExact(refNum, &length, 4)) return CriteriumTransferFailure(refNum, "@ F14 c");
    if (!WriteExact(refNum, textValue, length)) return CriteriumTransferFailure(refNum, "@ F14 b");
    if (!WriteExact(refNum, &criteriumType, 4)) return CriteriumTransferFailure(refNum, "@ F14 d");
    if (!WriteExact(refNum, &active, 1)) return CriteriumTransferFailure(refNum, "@ F14 e");
    if (!WriteExact(refNum, &filterAction, 4) || !WriteExact(refNum, &valueType, 4)
        || !WriteExact(refNum, &numericValue, 8))
        return CriteriumTransferFailure(refNum, "@ F14 f");
    // ReadRecord refuses a name that does not fit its buffer, which is why RegionForFilter cuts
    // its names when they are set.
    length = regionName ? (int32_t)std::strlen(regionName) : 0;
    if (!WriteExact(refNum, &length, 4) || !WriteExact(refNum, regionName, length))
        return CriteriumTransferFailure(refNum, "@ F14 q");
    return 1;
}

// ================= RegionForFilter

RegionForFilter::RegionForFilter(const char* newName, PlainPolygon* newPolygon, const char* xName,
                                 const char* yName, const char* zName, int* ok)
    : polygon(newPolygon)
{
    // The polygon belongs to the region from here on and is deleted with it, even when ok comes
    // back 0. A null name is skipped, while an empty one becomes "NoName".
    int good = 1;
    if (newName) name = KeepRegionNameReadable(CreateNewCharStringFromCharString(newName[0] ? newName : "NoName"));
    if (xName && !(xVariable = CreateNewCharStringFromCharString(xName[0] ? xName : "NoName"))) good = 0;
    if (yName && !(yVariable = CreateNewCharStringFromCharString(yName[0] ? yName : "NoName"))) good = 0;
    if (zName && !(zVariable = CreateNewCharStringFromCharString(zName[0] ? zName : "NoName"))) good = 0;
    if (ok) *ok = good;
}

RegionForFilter::RegionForFilter(int refNum, int* ok)
{
    // Cleared first, so that each early return below reports failure without further code. Unlike
    // a failed criterion, a failed region leaves the file open for the caller to close.
    if (ok) *ok = 0;
    if (!ReadLengthAndText(refNum, &name) || !ReadLengthAndText(refNum, &xVariable)
        || !ReadLengthAndText(refNum, &yVariable))
        return;
    KeepRegionNameReadable(name);
    int32_t units[4];
    if (!ReadExact(refNum, units, (long)sizeof units)) return;
    xUnitType = units[0];
    yUnitType = units[1];
    xUnit = units[2];
    yUnit = units[3];
    int32_t n = 0;
    if (!ReadExact(refNum, &n, 4)) return;
    // A count of 0 or less is accepted and gives a region without a polygon, for which IsInside
    // returns 0.
    if (n > 0) {
        long left = 0;
        // Each point takes two doubles, 16 bytes. The product is formed in 64 bits because
        // 200,000,000 points would need 3,200,000,000 bytes, more than 32 signed bits hold.
        // ReadPointPairs counts on this test before it allocates.
        if (!BytesLeft(refNum, &left) || (long long)n * 16 > (long long)left) return;
        double *xs = nullptr, *ys = nullptr;
        if (!ReadPointPairs(refNum, n, &xs, &ys)) {
            delete[] xs;
            delete[] ys;
            return;
        }
        // Once the polygon exists the two arrays are its concern; they are deleted here only when
        // it could not be created.
        polygon = new (std::nothrow) PlainPolygon(xs, ys, n);
        if (!polygon) {
            delete[] xs;
            delete[] ys;
            return;
        }
    }
    if (ok) *ok = 1;
}

// Takes the blocks in the order the handler version of SaveTheRegion writes them. Here a count of
// 0 or less is a failure, which fits that writer: it writes no block for a region without points.
RegionForFilter::RegionForFilter(BxFile_Handler* handler, int* ok)
{
    if (ok) *ok = 0;
    if (!handler || !handler->ReadEncapsulatorStartRequireMatch("Region")) return;
    char* text = nullptr;
    // The text is adopted only after a successful read, since || stops at the first failure.
    // AdoptMallocText turns it into a new[] text, the kind the destructor can release.
    if (!handler->readCstringblock(&text) || !(name = KeepRegionNameReadable(AdoptMallocText(text)))) return;
    if (!handler->readCstringblock(&text) || !(xVariable = AdoptMallocText(text))) return;
    if (!handler->readCstringblock(&text) || !(yVariable = AdoptMallocText(text))) return;
    // This format keeps each unit code in a single byte, whereas the reference number format uses
    // four.
    uint8_t units[4];
    if (!handler->ReadEncapsulatorStartRequireMatch("Units")
        || !handler->readblockrequirematch(nullptr, units, kBlock_i_8, 4))
        return;
    xUnitType = units[0];
    yUnitType = units[1];
    xUnit = units[2];
    yUnit = units[3];
    int32_t n = 0;
    if (!handler->readblockrequirematch(nullptr, &n, kBlock_i_32, 1) || n <= 0) return;
    // Each coordinate array must hold exactly the count read before it.
    double* arrays[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        char* leafName = nullptr;
        void* data = nullptr;
        unsigned long long count = 0;
        BlockType type = kBlock_Nothing;
        // The type and count must match before the copy below, which takes n doubles from data
        // whatever the block really held.
        int good = handler->Readblock(&leafName, &data, &count, &type) && type == kBlock_f_64 && data
                   && count == (unsigned long long)n;
        std::free(leafName);
        // The handler's data is released with free and the polygon's arrays with delete[], so the
        // values are copied into a new[] array.
        if (good) arrays[k] = new (std::nothrow) double[(size_t)n];
        if (good && arrays[k]) std::memcpy(arrays[k], data, (size_t)n * sizeof(double));
        std::free(data);
        // A null entry stands for a bad block and for a failed allocation alike. In the first
        // round arrays[0] is null and deleting it does nothing; in the second it holds the x
        // values.
        if (!arrays[k]) {
            delete[] arrays[0];
            return;
        }
    }
    polygon = new (std::nothrow) PlainPolygon(arrays[0], arrays[1], n);
    if (!polygon) {
        delete[] arrays[0];
        delete[] arrays[1];
        return;
    }
    if (ok) *ok = 1;
}

// Reads from *position and moves it past the record only on success, so after a failure the caller
// still has the start of the record.
RegionForFilter::RegionForFilter(FileObject* file, long* position, int* ok)
{
    if (ok) *ok = 0;
    if (!file || !position) return;
    char tag[8];
    if (!file->FillBufferFromFile(*position, 8, tag)) return;
    // The tag fills all 8 bytes and has no end zero, so it is compared by length and not as a
    // string.
    if (std::memcmp(tag, "<Region>", 8) != 0) {
        SendCharMessage("@ ui90");
        return;
    }
    long at = *position + 8;
    if (!(name = KeepRegionNameReadable(ReadAndCreateTextString(file, &at)))
        || !(xVariable = ReadAndCreateTextString(file, &at))
        || !(yVariable = ReadAndCreateTextString(file, &at)))
        return;
    // The four unit codes and the point count, 20 bytes in one read.
    int32_t fields[5];
    if (!file->FillBufferFromFile(at, (long)sizeof fields, fields)) return;
    at += (long)sizeof fields;
    xUnitType = fields[0];
    yUnitType = fields[1];
    xUnit = fields[2];
    yUnit = fields[3];
    int32_t n = fields[4];
    if (n > 0) {
        long size = file->NumberOfBytesInFile();
        // Checked before the three allocations, so a count the file cannot hold is turned away
        // first. For n = 100 there must be 1600 bytes after at.
        if (size < at || (long long)n * 16 > (long long)(size - at)) return;
        double* pairs = new (std::nothrow) double[(size_t)n * 2];
        double* xs = new (std::nothrow) double[(size_t)n];
        double* ys = new (std::nothrow) double[(size_t)n];
        int good = pairs && xs && ys && file->FillBufferFromFile(at, (long)n * 16, pairs);
        if (good) {
            for (int32_t i = 0; i < n; ++i) {
                xs[i] = pairs[2 * i];
                ys[i] = pairs[2 * i + 1];
            }
            polygon = new (std::nothrow) PlainPolygon(xs, ys, n);
        }
        delete[] pairs;
        // A missing polygon covers each way to fail: an allocation, the read or the polygon
        // itself. The arrays then still belong to this constructor.
        if (!polygon) {
            delete[] xs;
            delete[] ys;
            return;
        }
        at += (long)n * 16;
    }
    *position = at;
    if (ok) *ok = 1;
}

RegionForFilter::~RegionForFilter()
{
    // A FilterCriterium keeps a bare pointer to its region, so no criterion may use the region
    // after this.
    delete polygon;
    delete[] xVariable;
    delete[] yVariable;
    delete[] zVariable;
    delete[] name;
}

void RegionForFilter::GetUnits(int32_t* xType, int32_t* yType, int32_t* xU, int32_t* yU) const
{
    // Each output is optional; a caller passes null for a value it does not want.
    if (xType) *xType = xUnitType;
    if (yType) *yType = yUnitType;
    if (xU) *xU = xUnit;
    if (yU) *yU = yUnit;
}

int RegionForFilter::ChangeName(const char* text)
{
    if (!ReplaceOwnedText(&name, text)) return 0;
    // The cut comes after the copy, so the stored name can be shorter than the text given, and the
    // caller's text is not changed. Variable names have no such limit.
    KeepRegionNameReadable(name);
    return 1;
}

int RegionForFilter::ChangeXVariableName(const char* text)
{
    return ReplaceOwnedText(&xVariable, text);
}

int RegionForFilter::ChangeYVariableName(const char* text)
{
    return ReplaceOwnedText(&yVariable, text);
}

// Rejects most distant points with a bounding box before the costlier polygon test. The box is
// made on the first call and kept, so the polygon's points must not change afterwards. An
// undefined coordinate is outside.
int RegionForFilter::IsInside(double x, double y)
{
    if (!polygon || x == UNDEFINED_VALUE || y == UNDEFINED_VALUE) return 0;
    if (!boxMade) {
        // 1: the box holds; 2: no box (no points, or a coordinate that is not finite,
        // whose edges the crossing rule treats in its own way).
        boxMade = polygon->HowManyPoints() > 0 ? 1 : 2;
        for (int32_t i = 0; i < polygon->HowManyPoints() && boxMade == 1; ++i) {
            const double px = polygon->xVector[i], py = polygon->yVector[i];
            if (!std::isfinite(px) || !std::isfinite(py)) {
                boxMade = 2;
            } else if (i == 0) {
                // The first point starts the box, so no artificial extremes are needed. A triangle
                // (0,0), (4,0), (0,3) ends with x from 0 to 4 and y from 0 to 3; the point (5,1)
                // is then refused at once, while (4,3), on the box corner, goes on to the full
                // test.
                boxLeft = boxRight = px;
                boxBottom = boxTop = py;
            } else {
                if (px < boxLeft) boxLeft = px;
                if (px > boxRight) boxRight = px;
                if (py < boxBottom) boxBottom = py;
                if (py > boxTop) boxTop = py;
            }
        }
    }
    // Strictly beyond the box of a closed finite outline no edge is crossed an odd number
    // of times; a NaN point compares false and takes the full test.
    if (boxMade == 1 && (x > boxRight || x < boxLeft || y > boxTop || y < boxBottom)) return 0;
    return polygon->IsPointInPolygon(x, y);
}

// Draws only on a plot of two variables, so a z name stops it, as do fewer than 4 points.
void RegionForFilter::DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName,
                                                    const char* zName)
{
    if (!port || zName || !polygon || polygon->HowManyPoints() < 4 || !xName || !yName || !xVariable
        || !yVariable)
        return;
    int swapped;
    // The names must match exactly, in either order. For a region made on A and B, a plot with B
    // across and A up draws the y values along the x axis. When both names are the same the first
    // case wins and nothing is swapped.
    if (std::strcmp(xName, xVariable) == 0 && std::strcmp(yName, yVariable) == 0)
        swapped = 0;
    else if (std::strcmp(xName, yVariable) == 0 && std::strcmp(yName, xVariable) == 0)
        swapped = 1;
    else
        return;
    const int32_t n = polygon->HowManyPoints();
    const double* xs = swapped ? polygon->yVector : polygon->xVector;
    const double* ys = swapped ? polygon->xVector : polygon->yVector;
    port->PortMoveto(xs[0], ys[0]);
    for (int32_t i = 1; i < n; ++i) port->Drawto(xs[i], ys[i]);
    // Closes the outline; where the last point repeats the first, this line has no length.
    port->Drawto(xs[0], ys[0]);
}

int RegionForFilter::SaveTheRegion(int refNum)
{
    // The record reader takes a region without names or points (lengths and count 0), so
    // the writer writes such a region the same way: one it refused would fail every later
    // save of the regions file, and one it skipped would leave the file's count wrong.
    const int32_t n = polygon && polygon->xVector && polygon->yVector ? std::max<int32_t>(polygon->HowManyPoints(), 0) : 0;
    // The same order as the reading constructor takes them: both types, then both units.
    const int32_t units[4] = {xUnitType, yUnitType, xUnit, yUnit};
    if (!WriteLengthAndText(refNum, name) || !WriteLengthAndText(refNum, xVariable)
        || !WriteLengthAndText(refNum, yVariable) || !WriteExact(refNum, units, (long)sizeof units)
        || !WriteExact(refNum, &n, 4))
        return 0;
    // n is above 0 only when the polygon and both arrays exist, so the loop needs no test of its
    // own. The points go out as x, y pairs, the layout ReadPointPairs splits again.
    for (int32_t i = 0; i < n; ++i) {
        const double pair[2] = {polygon->xVector[i], polygon->yVector[i]};
        if (!WriteExact(refNum, pair, (long)sizeof pair)) return 0;
    }
    return 1;
}

int RegionForFilter::SaveTheRegion(BxFile_Handler* handler)
{
    if (!handler || !polygon || !polygon->xVector || !polygon->yVector || !name || !xVariable || !yVariable)
        return 0;
    const int32_t n = polygon->HowManyPoints();
    // Counts as success though nothing is written, because the block reader refuses a region
    // without points.
    if (n <= 0) return 1;
    // Only codes from 0 to 255 keep their value in a byte.
    const uint8_t units[4] = {(uint8_t)xUnitType, (uint8_t)yUnitType, (uint8_t)xUnit, (uint8_t)yUnit};
    // The chain stops at the first block that fails, which can leave an unfinished "Region" block
    // behind. The order is the one the handler constructor reads.
    return handler->writeStartOfBlock("Region") && handler->writeCstringblock(name)
           && handler->writeCstringblock(xVariable) && handler->writeCstringblock(yVariable)
           && handler->writeStartOfBlock("Units") && handler->writeblock(nullptr, units, kBlock_i_8, 4)
           && handler->writeEndOfBlock("Units") && handler->writeblock(nullptr, &n, kBlock_i_32, 1)
           && handler->writeblock(nullptr, polygon->xVector, kBlock_f_64, (unsigned long long)n)
           && handler->writeblock(nullptr, polygon->yVector, kBlock_f_64, (unsigned long long)n)
           && handler->writeEndOfBlock("Region");
}

int RegionForFilter::IsThisRegionIdentical(RegionForFilter* other)
{
    if (!other) {
        SendCharMessage("@ eeeee99");
        return 1;
    }
    // A missing variable name is compared as an empty one, so the two match. Region names and
    // units play no part in the result.
    const char* ax = xVariable ? xVariable : "";
    const char* ay = yVariable ? yVariable : "";
    const char* bx = other->xVariable ? other->xVariable : "";
    const char* by = other->yVariable ? other->yVariable : "";
    if (strcmpUpper(ax, bx) != 0 || strcmpUpper(ay, by) != 0) return 0;
    if (!other->polygon) {
        SendCharMessage("@ eeeqqee99");
        return 1;
    }
    // The other region is known to have a polygon here, so having none means they differ.
    if (!polygon) return 0;
    const int32_t n = polygon->HowManyPoints();
    if (n != other->polygon->HowManyPoints()) return 0;
    // Points are compared exactly and in order: the same square started from another corner counts
    // as different. A NaN coordinate equals nothing, so a region with one does not match even
    // itself.
    for (int32_t i = 0; i < n; ++i)
        if (!(polygon->xVector[i] == other->polygon->xVector[i]) || !(polygon->yVector[i] == other->polygon->yVector[i]))
            return 0;
    return 1;
}
