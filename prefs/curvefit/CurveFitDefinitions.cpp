// Curve-fit records, the look-ups chart drawers make for a pair of variables, and the
// curve-fit section of the preference files.
#include "prefs/curvefit/CurveFitDefinitions.h"

#include "app/application/GlobalApplicationClass.h"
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

const char kCurrentHeader[] = "UserdefAndPaired 0017";
const char kOlderHeader[] = "UserdefAndPaired 0015";

bool NamesMatch(const TheVariablePairCurveFitDefinition* r, const char* x, const char* y)
{
    return r && r->isActive && strcmpUpper(r->xVariableName, x) == 0 && strcmpUpper(r->yVariableName, y) == 0;
}

// The active records of the pair, in list order.
std::vector<TheVariablePairCurveFitDefinition*> MatchingRecords(SearchableBxNamedObjectList* list, const char* x,
                                                                const char* y)
{
    std::vector<TheVariablePairCurveFitDefinition*> found;
    if (!list || !x || !y) return found;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* r = static_cast<TheVariablePairCurveFitDefinition*>(list->GetPointerToDataAbsolutePos(i));
        if (NamesMatch(r, x, y)) found.push_back(r);
    }
    return found;
}

} // namespace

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
    delete r->compiledFunction;
    delete r;
}

void EncodePairCurveFitRecord(const TheVariablePairCurveFitDefinition* r, uint8_t* bytes)
{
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
    if (older) std::memset(r->fitOptions, 0, sizeof r->fitOptions);
    else std::memcpy(r->fitOptions, bytes + 1032, 128);
    r->compiledFunction = nullptr;
}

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

int GlobalApplicationClass::GetFirstTypeOfCurveFitFforThisPair(char* x, char* y)
{
    std::vector<TheVariablePairCurveFitDefinition*> found = MatchingRecords(TheListOfVariablePairSpecificCurveFits, x, y);
    return found.empty() ? 0 : found[0]->curveFitType;
}

char* GlobalApplicationClass::GetAllTypesOfCurveFitFforThisPair(char* x, char* y, long* count, char** first,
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

void** GlobalApplicationClass::CreateVoidPointerListToAlltUserDefinedCompiledCurveFitsForThisPair(char* x, char* y,
                                                                                                  long* count)
{
    if (count) *count = 0;
    std::vector<TheVariablePairCurveFitDefinition*> found;
    for (TheVariablePairCurveFitDefinition* r : MatchingRecords(TheListOfVariablePairSpecificCurveFits, x, y))
        if (r->curveFitType == 9) found.push_back(r);
    if (found.empty()) return nullptr;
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

int GlobalApplicationClass::SaveCurveFitDefinitionsForUser(short refNum)
{
    using namespace prefs_files;
    // A missing list is written as an empty one, so the file always reads back.
    SearchableBxNamedObjectList empty;
    SearchableBxNamedObjectList* pairs = TheListOfVariablePairSpecificCurveFits ? TheListOfVariablePairSpecificCurveFits : &empty;
    SearchableBxNamedObjectList* library = TheListOfUserDefinedLibraryFunctions ? TheListOfUserDefinedLibraryFunctions : &empty;
    char header[24] = {};
    std::memcpy(header, kCurrentHeader, sizeof kCurrentHeader);
    if (!WriteBytes(refNum, header, 24) || !WriteI32(refNum, pairs->Howmany())) return 0;
    std::vector<uint8_t> bytes(kPairCurveFitRecordSize);
    for (int32_t i = 0; i < pairs->Howmany(); ++i) {
        auto* r = static_cast<TheVariablePairCurveFitDefinition*>(pairs->GetPointerToDataAbsolutePos(i));
        const char* name = pairs->GetPointerToTextAbsolutePos(i);
        if (!r || !name) return 0;
        EncodePairCurveFitRecord(r, bytes.data());
        if (!WriteName(refNum, name) || !WriteBytes(refNum, bytes.data(), kPairCurveFitRecordSize)) return 0;
    }
    if (!WriteI32(refNum, library->Howmany())) return 0;
    bytes.resize(kLibraryFunctionRecordSize);
    for (int32_t i = 0; i < library->Howmany(); ++i) {
        auto* r = static_cast<LibraryFunctionForCurveFits*>(library->GetPointerToDataAbsolutePos(i));
        const char* name = library->GetPointerToTextAbsolutePos(i);
        if (!r || !name) return 0;
        EncodeLibraryFunctionRecord(r, bytes.data());
        if (!WriteName(refNum, name) || !WriteBytes(refNum, bytes.data(), kLibraryFunctionRecordSize)) return 0;
    }
    return 1;
}

int GlobalApplicationClass::LoadCurveFitDefinitionsForUser(short refNum)
{
    SearchableBxNamedObjectList* pairs = TheListOfVariablePairSpecificCurveFits;
    SearchableBxNamedObjectList* library = TheListOfUserDefinedLibraryFunctions;
    if (!pairs || !library) return 0;
    prefs_files::RefNumReader in(refNum);
    char header[24];
    if (!in.Bytes(header, 24)) return 0;
    int older;
    if (std::memcmp(header, kOlderHeader, 22) == 0) older = 1;
    else if (std::memcmp(header, kCurrentHeader, 22) == 0) older = 0;
    else return 0;
    const long recordSize = older ? kOlderPairCurveFitRecordSize : kPairCurveFitRecordSize;
    struct Pair {
        std::string name;
        std::unique_ptr<TheVariablePairCurveFitDefinition> record;
    };
    struct Function {
        std::string name;
        std::unique_ptr<LibraryFunctionForCurveFits> record;
    };
    std::vector<Pair> readPairs;
    std::vector<Function> readFunctions;
    std::vector<uint8_t> bytes(kPairCurveFitRecordSize);
    int32_t count = 0;
    if (!in.Count(&count, 4 + recordSize)) return 0;
    for (int32_t i = 0; i < count; ++i) {
        Pair p;
        p.record.reset(new (std::nothrow) TheVariablePairCurveFitDefinition);
        if (!p.record || !in.Name(&p.name) || !in.Bytes(bytes.data(), recordSize)) return 0;
        InitializeTheVariablePairCurveFitDefinition(p.record.get());
        DecodePairCurveFitRecord(bytes.data(), older, p.record.get());
        readPairs.push_back(std::move(p));
    }
    if (!in.Count(&count, 4 + kLibraryFunctionRecordSize)) return 0;
    for (int32_t i = 0; i < count; ++i) {
        Function f;
        f.record.reset(new (std::nothrow) LibraryFunctionForCurveFits);
        if (!f.record || !in.Name(&f.name) || !in.Bytes(bytes.data(), kLibraryFunctionRecordSize)) return 0;
        DecodeLibraryFunctionRecord(bytes.data(), f.record.get());
        readFunctions.push_back(std::move(f));
    }
    // Complete: the section's entries join the lists.
    for (Pair& p : readPairs) {
        int ok = 0;
        pairs->Insert(p.name.c_str(), p.record.get(), &ok);
        if (ok) p.record.release();
    }
    for (Function& f : readFunctions) {
        int ok = 0;
        library->Insert(f.name.c_str(), f.record.get(), &ok);
        if (ok) f.record.release();
    }
    return 1;
}

// ---- the named lists -------------------------------------------------------------------------------

int GlobalApplicationClass::CreateTheNamedPreferenceLists()
{
    SearchableBxNamedObjectList** lists[3] = {&TheListOfGeochemicalSpiderDiaDefinitions,
                                              &TheListOfVariablePairSpecificCurveFits,
                                              &TheListOfUserDefinedLibraryFunctions};
    for (SearchableBxNamedObjectList** list : lists) {
        if (!*list) *list = new (std::nothrow) SearchableBxNamedObjectList();
        if (!*list) return 0;
    }
    return 1;
}
