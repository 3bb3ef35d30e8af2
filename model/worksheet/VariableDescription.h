#pragma once
// The description of one variable (worksheet column): its main type and value storage,
// unit, number and date display, range alert, formula, projection, chart look, flags,
// coordinate offsets and a short history of former names; and its flattened byte forms.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

class TransformationObject;

// Stored main type codes; 13 to 15 occur only in flattened forms.
typedef int32_t BXMainVariableType;
enum : int32_t {
    kBXNumber = 0, kBXLongitude = 1, kBXLatitude = 2, kBXEasting = 3, kBXNorthing = 4, kBXLocation = 5,
    kBXTrend = 6, kBXDipPlunge = 7, kBXAzimuth = 8, kBXDate = 9, kBXTime = 10, kBXText = 11, kBXFormula = 12,
    kBXAzimuthOfDipCode = 13, kBXDip90CounterCode = 14, kBXExtendedDateCode = 15
};
// Storage kinds of a column's values.
typedef int32_t BXSubVariableType;
enum : int32_t { kBXSubNumbers = 0, kBXSubBytes = 1, kBXSubText = 2 };
typedef int32_t BXNumericUnitType;
typedef int32_t BXNumericUnit;
typedef int32_t BXNumericFormat;
typedef int32_t BXRangeControlSetting;

// Menu type numbers of the variable-type menu.
enum : int {
    kMenuNumber = 1, kMenuLongitude = 3, kMenuLatitude = 4, kMenuEasting = 5, kMenuNorthing = 6, kMenuTrend = 8,
    kMenuDipPlunge = 9, kMenuAzimuth = 10, kMenuDate = 12, kMenuTime = 13, kMenuText = 15, kMenuFormula = 17
};

// Stored code to menu position (0 for Location and codes above 12) and back (0, Number,
// for positions that carry no type).
int GetVariableMainTypeAsPositionInMenuList(BXMainVariableType type);
BXMainVariableType GetVariableMainTypeFromPositionInMenuList(int position);
// 1 when two variables of one name with these menu type numbers are a type mismatch.
int IncompatibleVariableTypes(int a, int b);
// The unit tables: menu positions to codes and back; 0 for anything outside them.
BXNumericUnitType GetVariableUnitTypeFromPositionInMenuList(int position);
int GetUnitTypeAsPositionInMenuList(BXNumericUnitType unitType);
BXNumericUnit GetVariableUnitFromPositionInMenuList(BXNumericUnitType unitType, int position);
int GetUnitAsPositionInMenuList(BXNumericUnit unit);

// Size of the version 2.0 form of a description without texts or projection.
inline constexpr long kMinimalFlattenedDescriptionSize = 134;

class VariableDescription {
public:
    explicit VariableDescription(int* ok);
    // From a version 2.0 form (version unused). The forms with a length refuse (ok 0) a
    // text or projection length that is negative or runs past the buffer; the forms
    // without trust the caller's buffer.
    VariableDescription(char* buffer, int version, int* ok);
    VariableDescription(const char* buffer, size_t length, int version, int* ok);
    // From the older form.
    VariableDescription(char* buffer, int* ok);
    VariableDescription(const char* buffer, size_t length, int* ok);
    ~VariableDescription();
    VariableDescription(const VariableDescription&) = delete;
    VariableDescription& operator=(const VariableDescription&) = delete;
    // Every setting of the two exchanged (for a column that keeps its description in place
    // and takes a read one's settings).
    void Swap(VariableDescription& other) noexcept;

    // A new[] buffer with the version 2.0 form and its size; null on failure.
    char* FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(long* size);
    void KillTheTransformationObject();

    // ---- types and formats
    void SetVariableType(BXMainVariableType main, BXSubVariableType sub) { mainType = main; subType = sub; }
    BXMainVariableType GetVariableMainType() const { return mainType; }
    BXSubVariableType GetVariableSubType() const { return subType; }
    void SetVariableMainType(BXMainVariableType main, int extended, int selector, char* customFormat);
    int GetVariableMainTypeAsPositionInMenuList() const { return ::GetVariableMainTypeAsPositionInMenuList(mainType); }
    int GetVariableMainTypeAsPositionInMenuList(BXMainVariableType type) const
    {
        return ::GetVariableMainTypeAsPositionInMenuList(type);
    }
    BXMainVariableType GetVariableMainTypeFromPositionInMenuList(int position) const
    {
        return ::GetVariableMainTypeFromPositionInMenuList(position);
    }
    // The menu text of a position into text (nothing for positions without a type).
    void GetVariableMainTypeTextFromPositionInMenuList(int position, char* text);
    void SetDateIsNewDateTimeFormat(int extended, int selector, char* customFormat);
    void SetMacOSDateFormat(int selector);
    int IsDateNewDateTimeFormat(int* selector) const;
    int GetExtendedDateTimeFormatState() const { return dateFormatSelector; }
    char* GetPointerToExtendedDateCustomFormatString() { return Seen().customDateFormat; }
    void SetDipIs90counter(int on) { dip90Counter = on ? 1 : 0; }
    int IsDip90degCounter() const { return dip90Counter; }
    void SetAzimuthIsAzimuthOfDip(int on) { azimuthOfDip = on ? 1 : 0; }
    int IsAzimuthAzimuthOfDip() const { return azimuthOfDip; }
    void SetNumericFormat(BXNumericFormat format, uint32_t decimals) { numericFormat = format; decimalPlaces = decimals; }
    void SetNumericFormat(uint32_t decimals) { decimalPlaces = decimals; }
    void GetNumericFormat(BXNumericFormat* format, uint32_t* decimals) const;
    BXNumericFormat GetNumericFormat() const { return numericFormat; }
    uint32_t GetNumericFormatDecimalPlaces() const { return decimalPlaces; }
    void SetVariableUnit(BXNumericUnitType type, BXNumericUnit unit, double multiplier);
    void GetVariableUnit(BXNumericUnitType* type, BXNumericUnit* unit, double* multiplier) const;
    double GetUnitMultiplier() const { return Seen().unitMultiplier; }
    int GetUnitTypeAsPositionInMenuList() const { return ::GetUnitTypeAsPositionInMenuList(Seen().unitType); }
    int GetUnitAsPositionInMenuList() const { return ::GetUnitAsPositionInMenuList(Seen().unit); }
    void SetSymbolicUnitText(const char* text);
    void GetSymbolicUnitText(char* buffer) const;
    void GetSymbolicUnitText(char* buffer, size_t size) const;
    void SetRangeControlState(BXRangeControlSetting state) { Set(&Rare::rangeControl, state); }
    BXRangeControlSetting GetRangeControlState() const { return Seen().rangeControl; }
    void SetRangeControlValues(double low, double high)
    {
        Set(&Rare::rangeLow, low);
        Set(&Rare::rangeHigh, high);
    }
    void GetRangeControlValues(double* low, double* high) const;
    void SetFormula(const char* text);
    char* GetPointerToFormula() { return Seen().formula; }
    void SetVariableTransformationObject(TransformationObject* p) { Set(&Rare::projection, p); }
    TransformationObject* GetVariableTransformationObject() { return Seen().projection; }

    // ---- look and flags
    void SetLineThickness(int32_t v) { Set(&Rare::lineThickness, v); }
    int32_t GetLineThickness() const { return Seen().lineThickness; }
    void SetLineType(int32_t v) { Set(&Rare::lineType, v); }
    int32_t GetLineType() const { return Seen().lineType; }
    void SetFillPatternNumber(int32_t v) { Set(&Rare::fillPattern, v); }
    int32_t GetFillPatternNumber() const { return Seen().fillPattern; }
    void SetSymbolNumber(int32_t v) { Set(&Rare::symbolNumber, v); }
    int32_t GetSymbolNumber() const { return Seen().symbolNumber; }
    void SetSymbolSize(int32_t v) { Set(&Rare::symbolSize, v); }
    int32_t GetSymbolSize() const { return Seen().symbolSize; }
    void SetShouldWeUsePattern(int32_t v) { Set(&Rare::usePattern, v); }
    int32_t ShouldWeUsePattern() const { return Seen().usePattern; }
    void SetYouHaveDefinedLineOrFillProperties(int32_t v) { Set(&Rare::lineOrFillDefined, v); }
    int32_t DoYouHaveDefinedLineOrFillProperties() const { return Seen().lineOrFillDefined; }
    void SetShouldWeUseFill(int32_t) { Set(&Rare::useFill, 1); }
    int32_t ShouldWeUseFill() const { return 1; }
    void SetLineColor(const RGBColor* c) { if (c) Set(&Rare::lineColor, *c); }
    void SetFillColor(const RGBColor* c) { if (c) Set(&Rare::fillColor, *c); }
    void SetSymbolColor(const RGBColor* c) { if (c) Set(&Rare::symbolColor, *c); }
    // The caller may write through these: the rarely set parts are made for them.
    RGBColor* GetPointerToLineColor() { return &Made().lineColor; }
    RGBColor* GetPointerToFillColor() { return &Made().fillColor; }
    RGBColor* GetPointerToSymbolColor() { return &Made().symbolColor; }
    void SetVariableSelectionState(int on) { SetBit(&selectionFlags, 1, on); }
    int IsVariableSelected() const { return selectionFlags & 1 ? 1 : 0; }
    void SetVariablePermitLabel(int on) { SetBit(&selectionFlags, 2, on); }
    int CanWePermitLabel() const { return selectionFlags & 2 ? 1 : 0; }
    void SetApplyTranslation(int on) { SetBit(&displayFlags, 1, on); }
    int ShouldWeApplyTranslation() const { return displayFlags & 1 ? 1 : 0; }
    void SetTranslationX(double v) { Set(&Rare::translationX, v); }
    double GetTranslationX() const { return Seen().translationX; }
    void SetTranslationY(double v) { Set(&Rare::translationY, v); }
    double GetTranslationY() const { return Seen().translationY; }

    // ---- names
    char* GetPointerToOriginalName() { return Seen().originalName; }
    void KillOriginalName();
    void KillNameStack();
    char* GetPointerToSecondName() { EnsureContiguousNames(); return Seen().names[0]; }
    char* GetPointerToThirdName() { EnsureContiguousNames(); return Seen().names[1]; }
    char* GetPointerToFourthName() { EnsureContiguousNames(); return Seen().names[2]; }
    char* GetPointerToFifthName() { EnsureContiguousNames(); return Seen().names[3]; }
    int SetSecondName(const char* name, const char* originalName);
    int SetThirdName(const char* name) { return SetSlot(1, name); }
    int SetFourthName(const char* name) { return SetSlot(2, name); }
    int SetFifthName(const char* name) { return SetSlot(3, name); }
    int SetAuilliaryNameNo(int number, const char* name, const char* originalName);
    int PushNewName(const char* name);
    int DropNameCallerSupplyMem(char* buffer);
    int RollUpCallerProvidesMem(char* buffer);
    int RollDownCallerProvidesMem(char* buffer);
    int EnsureContiguousNames();

private:
    static void SetBit(uint8_t* flags, uint8_t bit, int on) { if (on) *flags |= bit; else *flags &= ~bit; }
    void SetDefaults();
    int SetSlot(int slot, const char* name);
    int ReadVersion2(const char* buffer, size_t length, int* ok);
    int ReadOlder(const char* buffer, size_t length, int* ok);
    int ReadTail(const char* buffer, size_t length, size_t offset, int withNamesAndLook, int* ok);

    // What most variables keep as it was made: units, range alert, formula, projection,
    // custom texts, chart look, coordinate offsets and former names. It is made at the first
    // setting that differs from its start (or a pointer handed out to write through) and
    // goes again when a read leaves it as it started, so that a sheet of millions of columns
    // does not carry it in each.
    struct Rare {
        Rare() = default;
        ~Rare();
        Rare(const Rare&) = delete;
        Rare& operator=(const Rare&) = delete;
        bool AsItStarts() const;

        BXNumericUnitType unitType = 0;
        BXNumericUnit unit = 0;
        double unitMultiplier = 1.0;
        BXRangeControlSetting rangeControl = 0;
        double rangeLow = 0.0, rangeHigh = 1.0;
        TransformationObject* projection = nullptr;
        char* symbolicUnit = nullptr;
        char* formula = nullptr;
        char* customDateFormat = nullptr;
        int32_t lineOrFillDefined = 0;
        int32_t lineThickness = 255;
        int32_t lineType = 1;
        int32_t useFill = 1;
        int32_t fillPattern = 1;
        int32_t usePattern = 0;
        int32_t symbolNumber = 1;
        int32_t symbolSize = 0;
        RGBColor lineColor = {0, 0, 0};
        RGBColor fillColor = {0, 0, 0};
        RGBColor symbolColor = {0, 0, 0};
        double translationX = 0.0, translationY = 0.0;
        char* names[4] = {nullptr, nullptr, nullptr, nullptr};   // second to fifth
        char* originalName = nullptr;
    };
    static const Rare kRareAtStart;
    const Rare& Seen() const { return rare ? *rare : kRareAtStart; }
    Rare& Made();
    template <typename T> void Set(T Rare::*member, const T& value)
    {
        if (!rare && Same(kRareAtStart.*member, value)) return;
        Made().*member = value;
    }
    template <typename T> static bool Same(const T& a, const T& b) { return a == b; }
    static bool Same(const RGBColor& a, const RGBColor& b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    static bool Same(const double& a, const double& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    // The rarely set parts go when they are as they start.
    void DropRareAsItStarts();

    BXMainVariableType mainType = 0;
    BXSubVariableType subType = 0;
    BXNumericFormat numericFormat = 0;
    uint32_t decimalPlaces = 2;
    uint8_t dip90Counter = 0;
    uint8_t azimuthOfDip = 0;
    uint8_t extendedDateFormat = 0;
    uint8_t dateFormatSelector = 1;
    uint8_t selectionFlags = 0;
    uint8_t displayFlags = 0;
    Rare* rare = nullptr;
};
