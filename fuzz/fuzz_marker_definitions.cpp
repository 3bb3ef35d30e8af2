// Marker definitions, hex colours, dip texts and delimited words come from text
// variables, data views and imported files: any bytes must read or be refused without a read or write
// outside the buffers, and whatever reads must survive writing and reading again. The
// first byte is the separator for the splitting calls; the rest is the text, held in
// buffers of exactly its length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/MarkerDefinitions.h"
#include "foundation/text/StringHolders.h"
#include "foundation/text/StringUtilities.h"

namespace {

void Markers(const char* text)
{
    RGBColor color = {0, 0, 0};
    int marker = 0, size = 0, active = 0, shown = 0, selected = 0, zoomed = 0;
    ManagedToConvertSymbolicMarkerDef(text);
    ManagedToConvertSymbolicMarkerDef(text, &color, &marker, &size);
    if (!ManagedToConvertSymbolicMarkerDefAndFlags(text, &color, &marker, &size, &active, &shown, &selected, &zoomed))
        return;
    // What was read, written into a record, must read back as the record holds it.
    ObjectParameters record;
    SetObjectSymbolColor(&record, color);
    SetEditableSymbol(&record, marker);
    SetEditableSymbolSize(&record, size);
    SetObjectFlags(&record, static_cast<uint16_t>((active ? kObjectActiveBit : 0) | (shown ? kObjectNameToBeDrawnBit : 0) |
                                                  (selected ? kObjectSelectedBit : 0) | (zoomed ? kObjectZoomedSubsetBit : 0)));
    char written[kMarkerDefinitionMaximum];
    FillInSymbolicRepresentationForMarkerIncludingFlags(&record, written);
    RGBColor c2;
    int m2, s2, a2, n2, sel2, z2;
    if (!ManagedToConvertSymbolicMarkerDefAndFlags(written, &c2, &m2, &s2, &a2, &n2, &sel2, &z2)) std::abort();
    if (c2.red != color.red || c2.green != color.green || c2.blue != color.blue) std::abort();
    if (static_cast<int16_t>(m2) != GetEditableSymbol(&record) || s2 != GetEditableSymbolSize(&record)) std::abort();
    if (a2 != IsActive(&record) || n2 != IsNameToBeDrawn(&record) || sel2 != IsSelected(&record) ||
        z2 != IsBelongsToZoomedSubsetBitOn(&record))
        std::abort();
}

void Colours(const char* text)
{
    RGBColor color = {0, 0, 0};
    if (GetRGBColorFromHexRepOfRGBColor(text, &color)) {
        char hex[kHexColorTextSize];
        BuildHexRepOfRGBColor(&color, hex);
        RGBColor again;
        if (!GetRGBColorFromHexRepOfRGBColor(hex, &again) || again.red != color.red ||
            again.green != color.green || again.blue != color.blue)
            std::abort();
    }
    unsigned short v;
    GetUnsignedShortFromHexRepOfShort(text, &v);
}

void Dips(const char* text, const uint8_t* data, size_t length)
{
    // The sized reader over a buffer with no NUL in reach.
    char* raw = static_cast<char*>(std::malloc(length ? length : 1));
    if (!raw) return;
    if (length) std::memcpy(raw, data, length);
    double sized = GetInternalDipValueFromString(raw, length);
    std::free(raw);
    double value = GetInternalDipValueFromString(text);
    for (double v : {sized, value}) {
        if (v == UNDEFINED_VALUE) continue;
        if (!(v >= -90 && v < 500)) std::abort();
        char small[6];
        FillInStringValueFromInternalDipValue(v, small, sizeof small, 12);
        if (std::strlen(small) >= sizeof small) std::abort();
        char written[64];
        FillInStringValueFromInternalDipValue(v, written, sizeof written, 3);
    }
}

void Splitting(const uint8_t* data, size_t length, char separator)
{
    // The sized form over a buffer with no NUL in reach.
    char* raw = static_cast<char*>(std::malloc(length ? length : 1));
    if (!raw) return;
    if (length) std::memcpy(raw, data, length);
    long count = 0;
    char** list = CreateSubstringsSeparatedByChar(raw, length, separator, &count);
    for (long i = 0; i < count; ++i)
        if (!list[i] || std::strchr(list[i], separator)) std::abort();
    KillCharstrPtrListAndContent(&list, count);
    std::free(raw);

    std::string text(reinterpret_cast<const char*>(data), length);
    text = text.c_str();   // up to the first NUL
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    list = CreateSubstringsSeparatedByChar(copy.data(), separator, &count);
    for (long i = 0; i < count; ++i)
        if (!list[i]) std::abort();
    KillCharstrPtrListAndContent(&list, count);

    // Splitting at every separator and joining again gives the text back.
    std::vector<long> positions;
    for (size_t i = 0; i < text.size() && positions.size() < 64; ++i)
        if (text[i] == separator) positions.push_back(static_cast<long>(i));
    if (!positions.empty() && separator != 0) {
        count = static_cast<long>(positions.size());
        list = CreateSubstringsSeparatedByCharAtLoaction(text.c_str(), positions.data(), &count);
        if (!list) std::abort();
        std::string joined;
        for (long i = 0; i < count; ++i) joined += std::string(i ? 1 : 0, separator) + list[i];
        if (joined != text) std::abort();
        KillCharstrPtrListAndContent(&list, count);
    }

    std::vector<char> quoted(text.begin(), text.end());
    quoted.push_back(0);
    ChangeStringToInternalFromTabDelimited(quoted.data());
    ChangeStringToInternalFromTabDelimited(quoted.data(), separator);
    if (std::strlen(quoted.data()) > text.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 1) return 0;
    char separator = static_cast<char>(data[0]);
    size_t length = size - 1;
    char* text = static_cast<char*>(std::malloc(length + 1));
    if (!text) return 0;
    std::memcpy(text, data + 1, length);
    text[length] = 0;
    Markers(text);
    Colours(text);
    Dips(text, data + 1, length);
    std::free(text);
    Splitting(data + 1, length, separator);
    return 0;
}
