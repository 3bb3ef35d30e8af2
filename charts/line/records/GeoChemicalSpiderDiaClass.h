#pragma once
// One geochemical spider definition: which elements a spider chart places along its X axis
// (in order), the proxy written under each, the factor that normalises its values (for
// instance its abundance in a reference material), an optional second normalisation to one
// element, a default logarithmic Y range and whether a line is drawn at y = 1.
//
// Positions are insertion positions in the two parallel lists: element names (unique,
// letter case ignored) with a state record each, and proxies with their factors. A factor
// of 0 reads as 1. The undefined value 1.7976931348623158e307 means "not set" for the log
// range and the double-normalisation value.
//
// Stored form (little-endian, at the current place of an open preference file): the name
// in a 256-byte field (zero behind the text), log Y minimum and maximum (doubles), the
// y = 1 line and logarithmic flags (a byte each), the element count, then per element: its
// name (int32 length and bytes), active and double-normalisation flags (int32 each), the
// double-normalisation value, its proxy (length and bytes) and its factor. An empty
// definition is 278 bytes.
#include <cstdint>

class SearchableBxNamedObjectList;

class GeoChemicalSpiderDiaClass {
public:
    // ok 1 when made: the name is 1 to 255 bytes and the lists could be made.
    GeoChemicalSpiderDiaClass(const char* name, int* ok);
    ~GeoChemicalSpiderDiaClass();
    GeoChemicalSpiderDiaClass(const GeoChemicalSpiderDiaClass&) = delete;
    GeoChemicalSpiderDiaClass& operator=(const GeoChemicalSpiderDiaClass&) = delete;

    // The name field itself (256 bytes); a rename writes at most 254 bytes into it.
    char* GetPointerToName() { return name; }
    long Howmany();
    char* GetPointerToVariableNameAbsolutePos(long position);
    char* GetPointerToVariableNameProxyAbsolutePos(long position);
    int ChangeVariableNameAbsolutePos(long position, const char* element);
    int ChangeProxyAbsolutePos(long position, const char* proxy);
    int ChangeProxyForVariable(const char* element, const char* proxy);
    // 1 for a factor of 0 or none; the undefined value without a proxy list.
    double GetFactorAbsolutePos(long position);
    // Stores 1 in place of 0.
    int SetFactorAbsolutePos(long position, double factor);
    // Stores the factor as given (0 included); 0 when the element is not found.
    int ChangeFactorForVariable(const char* element, double factor);
    int IsItemActiveAbsolutePos(long position);
    // The element's double-normalisation value into value (whenever the element exists);
    // 1 when its flag is on.
    int IsDoubleNormalizationStateAbsolutePos(long position, double* value);
    // On for one element turns it off for every other.
    int SetDoubleNormalizationStateAbsolutePos(long position, int on);
    int SetDoubleNormValue(long position, double value);
    void SetYMinMaxLogValues(double minimum, double maximum) { logYMinimum = minimum; logYMaximum = maximum; }
    void SetYMinLogValue(double minimum) { logYMinimum = minimum; }
    void SetYMaxLogValue(double maximum) { logYMaximum = maximum; }
    double GetYMinLogValue() const { return logYMinimum; }
    double GetYMaxLogValue() const { return logYMaximum; }
    void SetDrawHorizontalLineAtYEqualOne(char on) { lineAtYEqualOne = (uint8_t)(on ? 1 : 0); }
    int GetDrawHorizontalLineAtYEqualOne() const { return lineAtYEqualOne; }
    void SetAxisDefaultIsLogarithmic(char on) { logarithmicDefault = (uint8_t)(on ? 1 : 0); }
    int IsAxisDefaultLogarithmic() const { return logarithmicDefault; }
    // The compacted-array position of an element after CreateListOfVariableIndexes; -1.
    long GetPositionInArrayProvidedIndefineddata(long position);
    int GetNumberOfElementsFound() const { return foundCount; }

    // Appends an element; 0 when the name exists (letter case ignored) or memory fails.
    int AddNewItem(const char* element, const char* proxy, double factor, int active, int doubleNormalisation,
                   double doubleNormalisationValue);
    int DeleteTheVariableEntry(const char* element);
    // The data-view positions (new[], the caller's) of the elements found among the
    // variable names, in element order, and their number; null and 0 when none is found.
    int32_t* CreateListOfVariableIndexes(SearchableBxNamedObjectList* variables, long* count);
    // The chart's ranges from the compacted arrays' minima and maxima, normalised by each
    // element's factor. 0, outputs untouched, when the arrays were not matched or no
    // element contributes a defined range.
    int CalculateExtremalValues(double* minima, double* maxima, double* xMin, double* xMax, double* xStep,
                                double* yMin, double* yMax, double* yStep, double* xLogMin, double* yLogMin,
                                double* xLogMax, double* yLogMax, double* actualXMin, double* actualXMax,
                                double* actualYMin, double* actualYMax);

    int SaveGeochemicalSpiderObject(short fileRef);
    // Reads a record into this (empty) definition; 0 at a short record, a name or proxy
    // over 255 bytes, a length below 0 or past the file, or a repeated element.
    int ReadGeoChemicalSpiderObject(short fileRef);

private:
    struct ElementState {
        int32_t active;
        int32_t doubleNormalisation;
        double doubleNormalisationValue;
    };
    ElementState* StateAt(long position);
    void FreePositionArrays();

    char name[256] = {};
    SearchableBxNamedObjectList* elements = nullptr;
    SearchableBxNamedObjectList* proxies = nullptr;
    int32_t* variablePositions = nullptr;
    int32_t* arrayPositions = nullptr;
    int32_t foundCount = 0;
    double logYMinimum;
    double logYMaximum;
    uint8_t lineAtYEqualOne = 0;
    uint8_t logarithmicDefault = 1;
};
