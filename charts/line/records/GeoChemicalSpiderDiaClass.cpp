// Geochemical spider definitions: elements, proxies and factors, the match against a data
// view, the chart's ranges, and the stored form.
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/text/CoreText.h"
#include "prefs/files/PreferenceFileIO.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

// This value is itself a finite double, so std::isfinite alone doesn't catch it and the code has
// to compare against it explicitly.
const double kUndefined = 1.7976931348623158e307;

// Tells whether a stored log limit was given; an infinity or a non-number counts as not set too.
bool IsSet(double v) { return v != kUndefined && std::isfinite(v); }

// An undefined value, either range marker or a non-number is no minimum or maximum.
bool IsUsableExtreme(double v) { return std::isfinite(v) && std::fabs(v) < 1.7976931348623156e306; }

// The argument must be above 0, because the logarithm is taken unchecked. 0.3 has a logarithm near
// -0.52, which floors to -1 and gives 0.1; an exact power such as 100 stays as it is.
double PowerOfTenAtOrBelow(double v) { return std::pow(10.0, std::floor(std::log10(v))); }
// The rounding goes upward here: 12 gives 100, while 100 stays 100. The argument must again be
// above 0.
double PowerOfTenAtOrAbove(double v) { return std::pow(10.0, std::ceil(std::log10(v))); }

} // namespace

// A refused name leaves both list pointers null, and a failed allocation can leave one null. The
// object can still be destroyed, and the other methods test the pointers for this reason.
GeoChemicalSpiderDiaClass::GeoChemicalSpiderDiaClass(const char* text, int* ok)
    : logYMinimum(kUndefined), logYMaximum(kUndefined)
{
    if (ok) *ok = 0;
    const size_t length = text ? std::strlen(text) : 0;
    // 255 bytes is the longest text that still leaves a closing zero in the zero-filled 256-byte
    // name field.
    if (length == 0 || length > 255) return;
    std::memcpy(name, text, length);
    elements = new (std::nothrow) SearchableBxNamedObjectList();
    proxies = new (std::nothrow) SearchableBxNamedObjectList();
    if (elements && proxies && ok) *ok = 1;
}

// The state records and factors belong to this class, so they are deleted through their real types
// while the lists can still hand out their pointers. The lists themselves go afterwards.
GeoChemicalSpiderDiaClass::~GeoChemicalSpiderDiaClass()
{
    if (elements)
        for (int32_t i = 0; i < elements->Howmany(); ++i) delete static_cast<ElementState*>(elements->GetPointerToDataAbsolutePos(i));
    if (proxies)
        for (int32_t i = 0; i < proxies->Howmany(); ++i) delete static_cast<double*>(proxies->GetPointerToDataAbsolutePos(i));
    delete elements;
    delete proxies;
    FreePositionArrays();
}

// Drops the result of the last match. The pointers are reset so that a null arrayPositions means
// "not matched" to the range and lookup methods, and a second call does no harm.
void GeoChemicalSpiderDiaClass::FreePositionArrays()
{
    delete[] variablePositions;
    delete[] arrayPositions;
    variablePositions = nullptr;
    arrayPositions = nullptr;
}

long GeoChemicalSpiderDiaClass::Howmany()
{
    return elements ? elements->Howmany() : 0;
}

// Bounds-checked access to an element's record; the flag methods rely on its null for a bad
// position or an absent list.
GeoChemicalSpiderDiaClass::ElementState* GeoChemicalSpiderDiaClass::StateAt(long position)
{
    if (!elements || position < 0 || position >= elements->Howmany()) return nullptr;
    return static_cast<ElementState*>(elements->GetPointerToDataAbsolutePos((int32_t)position));
}

char* GeoChemicalSpiderDiaClass::GetPointerToVariableNameAbsolutePos(long position)
{
    return elements ? elements->GetPointerToTextAbsolutePos((int32_t)position) : nullptr;
}

char* GeoChemicalSpiderDiaClass::GetPointerToVariableNameProxyAbsolutePos(long position)
{
    return proxies ? proxies->GetPointerToTextAbsolutePos((int32_t)position) : nullptr;
}

int GeoChemicalSpiderDiaClass::ChangeVariableNameAbsolutePos(long position, const char* element)
{
    return elements ? elements->ChangeTextAbsolutePos((int32_t)position, element) : 0;
}

int GeoChemicalSpiderDiaClass::ChangeProxyAbsolutePos(long position, const char* proxy)
{
    return proxies ? proxies->ChangeTextAbsolutePos((int32_t)position, proxy) : 0;
}

// The position found among the element names is used directly in the proxy list, which works only
// while both lists hold their entries in the same order.
int GeoChemicalSpiderDiaClass::ChangeProxyForVariable(const char* element, const char* proxy)
{
    if (!elements || !element) return 0;
    int32_t at = elements->DoesItExistReturnAbsolutePosBinarySearch(element);
    return at < 0 ? 0 : ChangeProxyAbsolutePos(at, proxy);
}

// Never returns 0 from a stored factor, so CalculateExtremalValues can divide by the result. A
// position outside the list gives the neutral 1.
double GeoChemicalSpiderDiaClass::GetFactorAbsolutePos(long position)
{
    if (!proxies) return kUndefined;
    if (position < 0 || position >= proxies->Howmany()) return 1.0;
    auto* factor = static_cast<double*>(proxies->GetPointerToDataAbsolutePos((int32_t)position));
    return !factor || *factor == 0 ? 1.0 : *factor;
}

int GeoChemicalSpiderDiaClass::SetFactorAbsolutePos(long position, double value)
{
    if (!proxies || position < 0 || position >= proxies->Howmany()) return 0;
    auto* factor = static_cast<double*>(proxies->GetPointerToDataAbsolutePos((int32_t)position));
    if (!factor) return 0;
    *factor = value == 0 ? 1.0 : value;
    return 1;
}

int GeoChemicalSpiderDiaClass::ChangeFactorForVariable(const char* element, double value)
{
    if (!elements || !proxies || !element) return 0;
    int32_t at = elements->DoesItExistReturnAbsolutePosBinarySearch(element);
    if (at < 0) return 0;
    auto* factor = static_cast<double*>(proxies->GetPointerToDataAbsolutePos(at));
    if (!factor) return 0;
    *factor = value;
    return 1;
}

// The flag is stored, reported and saved here, but neither CreateListOfVariableIndexes nor
// CalculateExtremalValues consults it: an inactive element is still matched and still widens the Y
// range.
int GeoChemicalSpiderDiaClass::IsItemActiveAbsolutePos(long position)
{
    ElementState* state = StateAt(position);
    return state ? state->active : 0;
}

// The value is handed out even when the flag is off, so the return value must be tested before
// using it. A position without a record leaves the caller's variable untouched.
int GeoChemicalSpiderDiaClass::IsDoubleNormalizationStateAbsolutePos(long position, double* value)
{
    ElementState* state = StateAt(position);
    if (!state) return 0;
    if (value) *value = state->doubleNormalisationValue;
    return state->doubleNormalisation ? 1 : 0;
}

int GeoChemicalSpiderDiaClass::SetDoubleNormalizationStateAbsolutePos(long position, int on)
{
    ElementState* state = StateAt(position);
    if (!state) return 0;
    // Clears the flag everywhere, the chosen element included; the assignment after the loop sets
    // that one again. Switching an element off skips the loop and leaves the others alone.
    if (on)
        for (long i = 0; i < Howmany(); ++i)
            if (ElementState* other = StateAt(i)) other->doubleNormalisation = 0;
    state->doubleNormalisation = on;
    return 1;
}

int GeoChemicalSpiderDiaClass::SetDoubleNormValue(long position, double value)
{
    ElementState* state = StateAt(position);
    if (!state) return 0;
    state->doubleNormalisationValue = value;
    return 1;
}

// Gives -1 for an element the view lacks as well as for a bad position or no match. The stored
// positions describe the entries as they were at the last match, so match again after adding or
// deleting elements.
long GeoChemicalSpiderDiaClass::GetPositionInArrayProvidedIndefineddata(long position)
{
    if (!arrayPositions || position < 0 || position >= Howmany()) return -1;
    return arrayPositions[position];
}

// Adds one entry to each list, or leaves both as they were. The two records are owned by this
// method until both insertions succeed, so each failure path deletes them.
int GeoChemicalSpiderDiaClass::AddNewItem(const char* element, const char* proxy, double factor, int active,
                                          int doubleNormalisation, double doubleNormalisationValue)
{
    if (!elements || !proxies || !element) return 0;
    // Names stay unique so that every lookup by element name leads to a single position.
    if (elements->DoesItExistReturnAbsolutePosBinarySearch(element) >= 0) return 0;
    auto* state = new (std::nothrow) ElementState{active, doubleNormalisation, doubleNormalisationValue};
    auto* value = new (std::nothrow) double(factor);
    // Either allocation may have failed; deleting a null pointer does nothing, so one branch
    // covers both cases.
    if (!state || !value) {
        delete state;
        delete value;
        return 0;
    }
    int ok = 0;
    elements->Insert(element, state, &ok);
    if (!ok) {
        delete state;
        delete value;
        return 0;
    }
    // A missing proxy is stored as empty text, because the proxy list needs an entry at this
    // position to stay parallel with the elements.
    proxies->Insert(proxy ? proxy : "", value, &ok);
    if (!ok) {
        // Both lists keep the same entries: the element goes again.
        elements->DeleteObjectAbsolutePos(elements->Howmany() - 1);
        delete state;
        delete value;
        return 0;
    }
    return 1;
}

int GeoChemicalSpiderDiaClass::DeleteTheVariableEntry(const char* element)
{
    if (!elements || !proxies || !element) return 0;
    int32_t at = elements->DoesItExistReturnAbsolutePosBinarySearch(element);
    if (at < 0) return 0;
    auto* factor = static_cast<double*>(proxies->GetPointerToDataAbsolutePos(at));
    // Refuses before anything is freed, so a failed call leaves the entry whole.
    if (!factor) return 0;
    delete factor;
    delete static_cast<ElementState*>(elements->GetPointerToDataAbsolutePos(at));
    // The same position is removed from both lists, which keeps later elements lined up with their
    // proxies and factors.
    elements->DeleteObjectAbsolutePos(at);
    proxies->DeleteObjectAbsolutePos(at);
    return 1;
}

// Matches elements to view variables by name. If La, Ce and Pr are sought and the view has La at 7
// and Pr at 3, variablePositions becomes 7, -1, 3, arrayPositions becomes 0, -1, 1, and the
// returned list is 7, 3. Data arrays built from that list in the same order can then be addressed
// through arrayPositions.
int32_t* GeoChemicalSpiderDiaClass::CreateListOfVariableIndexes(SearchableBxNamedObjectList* variables, long* count)
{
    if (count) *count = 0;
    // An empty variable list returns here, before the previous match is dropped.
    if (!elements || !proxies || !variables || variables->Howmany() == 0) return nullptr;
    FreePositionArrays();
    foundCount = 0;
    const long n = Howmany();
    // At least one slot is allocated, so a null pointer means failed memory and not an empty
    // definition.
    variablePositions = new (std::nothrow) int32_t[n > 0 ? n : 1];
    arrayPositions = new (std::nothrow) int32_t[n > 0 ? n : 1];
    if (!variablePositions || !arrayPositions) {
        FreePositionArrays();
        return nullptr;
    }
    int32_t found = 0;
    for (long j = 0; j < n; ++j) {
        variablePositions[j] = arrayPositions[j] = -1;
        int32_t p = variables->DoesItExistReturnAbsolutePosBinarySearch(GetPointerToVariableNameAbsolutePos(j));
        if (p < 0) continue;
        variablePositions[j] = p;
        arrayPositions[j] = found++;
    }
    // Without any match the arrays are freed, so CalculateExtremalValues returns 0 instead of
    // working on a table of -1 entries.
    if (found == 0) {
        FreePositionArrays();
        return nullptr;
    }
    auto* list = new (std::nothrow) int32_t[found];
    if (!list) {
        FreePositionArrays();
        return nullptr;
    }
    for (long j = 0, k = 0; j < n; ++j)
        if (variablePositions[j] >= 0) list[k++] = variablePositions[j];
    foundCount = found;
    if (count) *count = found;
    return list;
}

// The minima and maxima must be in the order of the list from CreateListOfVariableIndexes, since
// they are indexed by arrayPositions. Only the factors are applied; the double-normalisation
// settings play no part in these ranges.
int GeoChemicalSpiderDiaClass::CalculateExtremalValues(double* minima, double* maxima, double* xMin, double* xMax,
                                                       double* xStep, double* yMin, double* yMax, double* yStep,
                                                       double* xLogMin, double* yLogMin, double* xLogMax,
                                                       double* yLogMax, double* actualXMin, double* actualXMax,
                                                       double* actualYMin, double* actualYMax)
{
    if (!arrayPositions || !minima || !maxima) return 0;
    const long e = Howmany();
    double lowest = 1e99, highest = -1e99;
    bool contributes = false;
    for (long j = 0; j < e; ++j) {
        const long a = arrayPositions[j];
        if (a < 0 || !IsUsableExtreme(minima[a]) || !IsUsableExtreme(maxima[a])) continue;
        // Dividing by the factor normalises the range: a minimum of 2 and a maximum of 10 with
        // factor 4 become 0.5 and 2.5.
        const double f = GetFactorAbsolutePos(j);
        // A negative factor swaps the two quotients.
        double q1 = minima[a] / f, q2 = maxima[a] / f;
        if (q1 > q2) std::swap(q1, q2);
        lowest = std::min(lowest, q1);
        highest = std::max(highest, q2);
        contributes = true;
    }
    if (!contributes) return 0;
    std::unique_ptr<AutoAxis> axis(new (std::nothrow) AutoAxis());
    if (!axis) return 0;
    double m = 0, mm = 0, s = 0;
    axis->get_autorange(lowest, highest, &m, &mm, &s);
    // A logarithmic axis can't start at 0 or below. With data from 0.3 upward and an automatic
    // minimum of 0, the axis starts at 0.1 instead.
    if (IsAxisDefaultLogarithmic() && lowest > 0 && m <= 0) m = PowerOfTenAtOrBelow(lowest);
    // A stored limit is used only if it leaves all normalised values inside the axis. For a lowest
    // value of 0.3, a stored minimum of 0.1 is taken and 0.5 is ignored; the maximum works the
    // same way in the other direction.
    const bool minimumSet = IsSet(logYMinimum) && logYMinimum > 0 && logYMinimum <= lowest;
    const bool maximumSet = IsSet(logYMaximum) && logYMaximum > 0 && logYMaximum >= highest;
    if (minimumSet) m = logYMinimum;
    if (maximumSet) mm = logYMaximum;
    // A stored limit can stretch the axis far beyond the automatic step. If the range would need
    // more than 20 steps it is divided into ten: 0 to 1000 with step 10 gets step 100.
    if ((minimumSet || maximumSet) && (mm - m) * 0.05 > s) s = (mm - m) * 0.1;
    *xMin = 0;
    *xMax = (double)e;
    *xStep = 1;
    *actualXMin = 0;
    *actualXMax = (double)e;
    *actualYMin = lowest;
    *actualYMax = highest;
    *xLogMin = kUndefined;
    *xLogMax = e > 0 ? PowerOfTenAtOrAbove((double)e) : kUndefined;
    *yLogMin = minimumSet ? logYMinimum : (m > 0 ? PowerOfTenAtOrBelow(m) : kUndefined);
    *yLogMax = maximumSet ? logYMaximum : (mm > 0 ? PowerOfTenAtOrAbove(mm) : kUndefined);
    *yMin = m;
    *yMax = mm;
    *yStep = s;
    return 1;
}

// Writes straight to the file, so a failure partway leaves the part already written there. The
// order of the fields must match ReadGeoChemicalSpiderObject exactly.
int GeoChemicalSpiderDiaClass::SaveGeochemicalSpiderObject(short fileRef)
{
    using namespace prefs_files;
    // The field is zeroed first so that the bytes behind the name are defined in the file.
    uint8_t field[256] = {};
    CopyTextWithinSize(reinterpret_cast<char*>(field), sizeof field, name);
    const uint8_t flags[2] = {lineAtYEqualOne, logarithmicDefault};
    if (!WriteBytes(fileRef, field, 256) || !WriteF64(fileRef, logYMinimum) || !WriteF64(fileRef, logYMaximum) ||
        !WriteBytes(fileRef, flags, 2) || !WriteI32(fileRef, (int32_t)Howmany()))
        return 0;
    for (long i = 0; i < Howmany(); ++i) {
        ElementState* state = StateAt(i);
        const char* element = GetPointerToVariableNameAbsolutePos(i);
        const char* proxy = GetPointerToVariableNameProxyAbsolutePos(i);
        // The proxy list needs no null test here: the loop runs only when there are elements, and
        // AddNewItem adds them only when both lists exist.
        auto* factor = static_cast<double*>(proxies->GetPointerToDataAbsolutePos((int32_t)i));
        if (!state || !element || !proxy || !factor) return 0;
        if (!WriteName(fileRef, element) || !WriteI32(fileRef, state->active) ||
            !WriteI32(fileRef, state->doubleNormalisation) || !WriteF64(fileRef, state->doubleNormalisationValue) ||
            !WriteName(fileRef, proxy) || !WriteF64(fileRef, *factor))
            return 0;
    }
    return 1;
}

// Fills the object as it goes, so after a 0 it may hold new limits, a new name and some of the
// elements; the caller shouldn't use it as a complete definition.
int GeoChemicalSpiderDiaClass::ReadGeoChemicalSpiderObject(short fileRef)
{
    prefs_files::RefNumReader in(fileRef);
    char field[256];
    uint8_t flags[2];
    int32_t count = 0;
    if (!in.Bytes(field, 256) || !in.F64(&logYMinimum) || !in.F64(&logYMaximum) || !in.Bytes(flags, 2)) return 0;
    // Ends the text even if the stored field has no zero byte, which the strlen below depends on.
    field[255] = 0;
    if (!field[0]) return 0;   // a definition always has a name
    std::memset(name, 0, sizeof name);
    std::memcpy(name, field, std::strlen(field));
    // Any non-zero byte is reduced to 1, the same form the setters store.
    lineAtYEqualOne = flags[0] ? 1 : 0;
    logarithmicDefault = flags[1] ? 1 : 0;
    // An element entry is at least 32 bytes: two lengths, two flags and two doubles.
    if (!in.Count(&count, 32)) return 0;
    for (int32_t i = 0; i < count; ++i) {
        std::string element, proxy;
        int32_t active = 0, doubleNormalisation = 0;
        double value = 0, factor = 0;
        if (!in.Name(&element) || !in.I32(&active) || !in.I32(&doubleNormalisation) || !in.F64(&value) ||
            !in.Name(&proxy) || !in.F64(&factor))
            return 0;
        // Adding through AddNewItem applies its uniqueness test, so a repeated element ends the
        // reading. A stored factor of 0 is kept as 0 and reads as 1 later.
        if (!AddNewItem(element.c_str(), proxy.c_str(), factor, active, doubleNormalisation, value)) return 0;
    }
    return 1;
}
