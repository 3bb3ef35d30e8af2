// Curve-fit records, the look-ups chart drawers make for a pair of variables, and the
// curve-fit section of the preference files.
#include "prefs/curvefit/CurveFitDefinitions.h"

#include "app/application/ApplicationUserData.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/TernaryImageCodec.h"
#include "model/formula/OpcodeEvaluator.h"
#include "prefs/files/PreferenceFileIO.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

using axis_image::Reader;
using axis_image::Writer;

namespace {

// The header is 21 characters plus its terminating zero, 22 bytes in all, and sits in a 24-byte
// field in the file. Changing the length of either string means changing the 22 used when the
// reader compares them.
const char kCurrentHeader[] = "UserdefAndPaired 0017";
const char kOlderHeader[] = "UserdefAndPaired 0015";

// The pair is ordered: a record for (x, y) does not answer a look-up for (y, x). A null record or
// one with isActive at 0 never matches, so callers can pass list entries without checking them.
bool NamesMatch(const TheVariablePairCurveFitDefinition* r, const char* x, const char* y)
{
    return r && r->isActive && strcmpUpper(r->xVariableName, x) == 0 && strcmpUpper(r->yVariableName, y) == 0;
}

// The active records of the pair, in list order.
std::vector<TheVariablePairCurveFitDefinition*> MatchingRecords(SearchableBxNamedObjectList* list, const char* x,
                                                                const char* y)
{
    // The pointers found here are borrowed from the list, so they hold only while the list keeps
    // those records. A null list or name gives an empty result rather than an error.
    std::vector<TheVariablePairCurveFitDefinition*> found;
    if (!list || !x || !y) return found;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* r = static_cast<TheVariablePairCurveFitDefinition*>(list->GetPointerToDataAbsolutePos(i));
        if (NamesMatch(r, x, y)) found.push_back(r);
    }
    return found;
}

} // namespace

// For fresh records only: compiledFunction is overwritten without being freed, so a function the
// record already owned would leak.
void InitializeTheVariablePairCurveFitDefinition(TheVariablePairCurveFitDefinition* r)
{
    if (!r) return;
    r->isActive = 1;
    r->polynomialOrder = 2;
    r->xVariableName[0] = 0;
    r->yVariableName[0] = 0;
    r->curveFitType = 1;
    r->userEquation[0] = 0;
    r->userParameters[0] = 0;
    std::memset(r->fitOptions, 0, sizeof r->fitOptions);
    r->compiledFunction = nullptr;
}

void InitializeThLibraryFunctionForCurveFits(LibraryFunctionForCurveFits* r)
{
    if (!r) return;
    r->equation[0] = 0;
    r->parameters[0] = 0;
}

void DisposeTheVariablePairCurveFitDefinition(TheVariablePairCurveFitDefinition* r)
{
    if (!r) return;
    // The record owns its compiled function, so that goes first. Arrays handed out earlier by
    // CreateVoidPointerListToAlltUserDefinedCompiledCurveFitsForThisPair still point at the
    // function and must not be used after this.
    delete r->compiledFunction;
    delete r;
}

// The buffer must hold kPairCurveFitRecordSize bytes. The offsets are the file format and must
// agree with DecodePairCurveFitRecord. compiledFunction is left out, since a pointer means nothing
// in a file.
void EncodePairCurveFitRecord(const TheVariablePairCurveFitDefinition* r, uint8_t* bytes)
{
    // The y name ends at byte 257 and the type starts at 260, so bytes 258 and 259 are written by
    // no field. Clearing the buffer first keeps leftovers from a previous record out of them.
    std::memset(bytes, 0, kPairCurveFitRecordSize);
    Writer w(bytes);
    w.U8(0, r->isActive);
    w.U8(1, r->polynomialOrder);
    w.Text(2, r->xVariableName, 128);
    w.Text(130, r->yVariableName, 128);
    w.I32(260, r->curveFitType);
    w.Text(264, r->userEquation, 512);
    w.Text(776, r->userParameters, 256);
    std::memcpy(bytes + 1032, r->fitOptions, 128);
}

void DecodePairCurveFitRecord(const uint8_t* bytes, int older, TheVariablePairCurveFitDefinition* r)
{
    Reader rd(bytes);
    r->isActive = rd.U8(0);
    r->polynomialOrder = rd.U8(1);
    rd.Text(2, r->xVariableName, 128);
    rd.Text(130, r->yVariableName, 128);
    r->curveFitType = rd.I32(260);
    rd.Text(264, r->userEquation, 512);
    rd.Text(776, r->userParameters, 256);
    // In the older form no options are taken from the bytes; they become zeros, whatever the
    // buffer holds from 1032 on.
    if (older) std::memset(r->fitOptions, 0, sizeof r->fitOptions);
    else std::memcpy(r->fitOptions, bytes + 1032, 128);
    // Nothing is compiled on reading. Any earlier pointer is dropped without being freed, so the
    // target must not own a function yet.
    r->compiledFunction = nullptr;
}

// The equation fills bytes 0 to 511 and the parameters 512 to 767; DecodeLibraryFunctionRecord
// relies on the same offsets.
void EncodeLibraryFunctionRecord(const LibraryFunctionForCurveFits* r, uint8_t* bytes)
{
    std::memset(bytes, 0, kLibraryFunctionRecordSize);
    Writer w(bytes);
    w.Text(0, r->equation, 512);
    w.Text(512, r->parameters, 256);
}

void DecodeLibraryFunctionRecord(const uint8_t* bytes, LibraryFunctionForCurveFits* r)
{
    Reader rd(bytes);
    rd.Text(0, r->equation, 512);
    rd.Text(512, r->parameters, 256);
}

// ---- look-ups ------------------------------------------------------------------------------------

int ApplicationUserData::GetFirstTypeOfCurveFitFforThisPair(char* x, char* y)
{
    // With several matching records the earliest in list order wins. 0 means that no active record
    // matches the pair.
    std::vector<TheVariablePairCurveFitDefinition*> found = MatchingRecords(TheListOfVariablePairSpecificCurveFits, x, y);
    return found.empty() ? 0 : found[0]->curveFitType;
}

// Returns parallel arrays with one entry per matching record; the caller owns all four and
// releases them with delete[]. On failure the result and *first are null and *count is 0, but
// *second and *third are left untouched, so test the result before reading them.
char* ApplicationUserData::GetAllTypesOfCurveFitFforThisPair(char* x, char* y, long* count, char** first,
                                                                unsigned char** second, unsigned char** third)
{
    if (count) *count = 0;
    if (first) *first = nullptr;
    std::vector<TheVariablePairCurveFitDefinition*> found = MatchingRecords(TheListOfVariablePairSpecificCurveFits, x, y);
    if (found.empty() || !first || !second || !third) return nullptr;
    const size_t n = found.size();
    char* types = new (std::nothrow) char[n];
    char* a = new (std::nothrow) char[n];
    auto* b = new (std::nothrow) unsigned char[n];
    auto* c = new (std::nothrow) unsigned char[n];
    // delete[] accepts null, so one branch cleans up whichever of the four allocations succeeded.
    if (!types || !a || !b || !c) {
        delete[] types;
        delete[] a;
        delete[] b;
        delete[] c;
        return nullptr;
    }
    for (size_t i = 0; i < n; ++i) {
        const TheVariablePairCurveFitDefinition* r = found[i];
        types[i] = (char)r->curveFitType;
        // Type 1 is described by its options, with two of them packed into one byte: options[1] =
        // 1 and options[2] = 1 give 3, while 0 and 1 give 2. Every other type reports its
        // polynomial order in the first array and zeros in the other two.
        if (r->curveFitType == 1) {
            a[i] = (char)r->fitOptions[0];
            b[i] = (unsigned char)(r->fitOptions[1] + 2 * r->fitOptions[2]);
            c[i] = r->fitOptions[3];
        } else {
            a[i] = (char)r->polynomialOrder;
            b[i] = c[i] = 0;
        }
    }
    *first = a;
    *second = b;
    *third = c;
    if (count) *count = (long)n;
    return types;
}

// Covers just the pair's records of type 9. The caller releases the returned array with delete[]
// but not the functions in it, which belong to the records. Another call for the same pair frees
// those functions, so an array from an earlier call is then stale.
void** ApplicationUserData::CreateVoidPointerListToAlltUserDefinedCompiledCurveFitsForThisPair(char* x, char* y,
                                                                                                  long* count)
{
    if (count) *count = 0;
    std::vector<TheVariablePairCurveFitDefinition*> found;
    for (TheVariablePairCurveFitDefinition* r : MatchingRecords(TheListOfVariablePairSpecificCurveFits, x, y))
        if (r->curveFitType == 9) found.push_back(r);
    if (found.empty()) return nullptr;
    // Allocated before any function is replaced, so running out of memory here leaves the records'
    // present functions intact.
    void** list = new (std::nothrow) void*[found.size()];
    if (!list) return nullptr;
    for (size_t i = 0; i < found.size(); ++i) {
        // Each call compiles afresh; the record keeps (and frees) its latest function.
        delete found[i]->compiledFunction;
        found[i]->compiledFunction = GenerateVoidPtrToNewCompiledFunction(found[i]->userEquation, found[i]->userParameters);
        list[i] = found[i]->compiledFunction;
    }
    if (count) *count = (long)found.size();
    return list;
}

// ---- the preference file's section ---------------------------------------------------------------

namespace {

// Empties both parts, so a refused file never leaves a half-filled record, and returns 0 so the
// reader can refuse in a single statement.
int CurveFitFileRefused(CurveFitFileRecord* record, std::string* error, std::string what)
{
    record->pairs.clear();
    record->functions.clear();
    if (error) *error = std::move(what);
    return 0;
}

} // namespace

// Reads in the order WriteCurveFitFileRecord writes: header, pair count, pairs, function count,
// functions. On success the error text is empty; a null record also returns 0 with no text.
int ReadCurveFitFileRecord(int refNum, CurveFitFileRecord* record, std::string* error)
{
    if (error) error->clear();
    if (!record) return 0;
    record->pairs.clear();
    record->functions.clear();
    prefs_files::RefNumReader in(refNum);
    char header[24];
    if (!in.Bytes(header, 24)) return CurveFitFileRefused(record, error, "shorter than its header");
    int older;
    // The 22 bytes compared include the terminating zero, so a longer version string is not taken
    // for a known one. The last two bytes of the field are ignored.
    if (std::memcmp(header, kOlderHeader, 22) == 0) older = 1;
    else if (std::memcmp(header, kCurrentHeader, 22) == 0) older = 0;
    else return CurveFitFileRefused(record, error, "not a curve-fit file (its header)");
    const long recordSize = older ? kOlderPairCurveFitRecordSize : kPairCurveFitRecordSize;
    // Library functions are read into this buffer too, so the current pair record size must stay
    // the largest of the three record sizes.
    std::vector<uint8_t> bytes(kPairCurveFitRecordSize);
    int32_t count = 0;
    // The count is checked against 4 bytes plus a record per entry, so an impossible count is
    // refused before the loop starts.
    if (!in.Count(&count, 4 + recordSize)) return CurveFitFileRefused(record, error, "the pair count is beyond the file");
    for (int32_t i = 0; i < count; ++i) {
        CurveFitFileRecord::Pair p;
        if (!in.Name(&p.name) || !in.Bytes(bytes.data(), recordSize))
            return CurveFitFileRefused(record, error, "pair " + std::to_string(i + 1) + " is cut short or its name is damaged");
        InitializeTheVariablePairCurveFitDefinition(&p.record);
        DecodePairCurveFitRecord(bytes.data(), older, &p.record);
        record->pairs.push_back(std::move(p));
    }
    if (!in.Count(&count, 4 + kLibraryFunctionRecordSize))
        return CurveFitFileRefused(record, error, "the library function count is beyond the file");
    for (int32_t i = 0; i < count; ++i) {
        CurveFitFileRecord::Function f;
        if (!in.Name(&f.name) || !in.Bytes(bytes.data(), kLibraryFunctionRecordSize))
            return CurveFitFileRefused(record, error,
                                       "library function " + std::to_string(i + 1) + " is cut short or its name is damaged");
        DecodeLibraryFunctionRecord(bytes.data(), &f.record);
        record->functions.push_back(std::move(f));
    }
    return 1;
}

// Always writes the current form, so definitions read from an older file are saved with the newer
// header and full-size records. A failed write returns 0 and leaves what was already written in
// place.
int WriteCurveFitFileRecord(int refNum, const CurveFitFileRecord& record)
{
    using namespace prefs_files;
    char header[24] = {};
    std::memcpy(header, kCurrentHeader, sizeof kCurrentHeader);
    if (!WriteBytes(refNum, header, 24) || !WriteI32(refNum, (int32_t)record.pairs.size())) return 0;
    std::vector<uint8_t> bytes(kPairCurveFitRecordSize);
    for (const CurveFitFileRecord::Pair& p : record.pairs) {
        EncodePairCurveFitRecord(&p.record, bytes.data());
        if (!WriteName(refNum, p.name.c_str()) || !WriteBytes(refNum, bytes.data(), kPairCurveFitRecordSize)) return 0;
    }
    if (!WriteI32(refNum, (int32_t)record.functions.size())) return 0;
    for (const CurveFitFileRecord::Function& f : record.functions) {
        // The buffer still holds pair data beyond the function record, but just
        // kLibraryFunctionRecordSize bytes are written, so none of it reaches the file.
        EncodeLibraryFunctionRecord(&f.record, bytes.data());
        if (!WriteName(refNum, f.name.c_str()) || !WriteBytes(refNum, bytes.data(), kLibraryFunctionRecordSize)) return 0;
    }
    return 1;
}

int ApplicationUserData::SaveCurveFitDefinitionsForUser(short refNum)
{
    // A missing list is written as an empty one, so the file always reads back.
    CurveFitFileRecord record;
    if (SearchableBxNamedObjectList* pairs = TheListOfVariablePairSpecificCurveFits)
        for (int32_t i = 0; i < pairs->Howmany(); ++i) {
            auto* r = static_cast<TheVariablePairCurveFitDefinition*>(pairs->GetPointerToDataAbsolutePos(i));
            const char* name = pairs->GetPointerToTextAbsolutePos(i);
            // An entry without data or name stops the save before the first byte is written,
            // because writing starts only after both lists are gathered.
            if (!r || !name) return 0;
            record.pairs.push_back({name, *r});
            // The copy shares the function pointer with the record in the list. Clearing it here
            // leaves that record the sole owner.
            record.pairs.back().record.compiledFunction = nullptr;
        }
    if (SearchableBxNamedObjectList* library = TheListOfUserDefinedLibraryFunctions)
        for (int32_t i = 0; i < library->Howmany(); ++i) {
            auto* r = static_cast<LibraryFunctionForCurveFits*>(library->GetPointerToDataAbsolutePos(i));
            const char* name = library->GetPointerToTextAbsolutePos(i);
            if (!r || !name) return 0;
            record.functions.push_back({name, *r});
        }
    return WriteCurveFitFileRecord(refNum, record);
}

// Both lists must exist already; CreateTheNamedPreferenceLists makes them. The whole section is
// read before anything is inserted, so a damaged file leaves the lists as they were.
int ApplicationUserData::LoadCurveFitDefinitionsForUser(short refNum)
{
    SearchableBxNamedObjectList* pairs = TheListOfVariablePairSpecificCurveFits;
    SearchableBxNamedObjectList* library = TheListOfUserDefinedLibraryFunctions;
    if (!pairs || !library) return 0;
    CurveFitFileRecord record;
    if (!ReadCurveFitFileRecord(refNum, &record, nullptr)) return 0;
    // Complete: the section's entries join the lists.
    for (const CurveFitFileRecord::Pair& p : record.pairs) {
        auto* r = new (std::nothrow) TheVariablePairCurveFitDefinition(p.record);
        // Running out of memory here returns 0 with the entries inserted so far still in the
        // lists.
        if (!r) return 0;
        int ok = 0;
        pairs->Insert(p.name.c_str(), r, &ok);
        // An entry the list refuses is dropped and loading goes on, so a result of 1 does not mean
        // that every entry was added. Plain delete is enough because a decoded record has no
        // compiled function.
        if (!ok) delete r;
    }
    for (const CurveFitFileRecord::Function& f : record.functions) {
        auto* r = new (std::nothrow) LibraryFunctionForCurveFits(f.record);
        if (!r) return 0;
        int ok = 0;
        library->Insert(f.name.c_str(), r, &ok);
        if (!ok) delete r;
    }
    return 1;
}

// ---- the named lists -------------------------------------------------------------------------------

int ApplicationUserData::CreateTheNamedPreferenceLists()
{
    // Holds the addresses of the members, so that the loop can set the members themselves.
    SearchableBxNamedObjectList** lists[3] = {&TheListOfGeochemicalSpiderDiaDefinitions,
                                              &TheListOfVariablePairSpecificCurveFits,
                                              &TheListOfUserDefinedLibraryFunctions};
    for (SearchableBxNamedObjectList** list : lists) {
        // A list that exists is kept with its contents, so calling this again is harmless, and
        // after a failure a retry creates just the lists still missing.
        if (!*list) *list = new (std::nothrow) SearchableBxNamedObjectList();
        if (!*list) return 0;
    }
    return 1;
}
