// A variable's look (line, fill, marker), its number format and its selection, all kept in
// the variable's description in the first member that has the variable, so that every
// view sharing that member sees a change.
#include "model/view/DataView.h"

#include "app/application/ApplicationNumberFormat.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/records/VariableGraphicsProperties.h"
#include "platform/events/Events.h"

#include <new>

namespace {
// Exact equality of the three components, without tolerance: a difference of 1 in blue alone makes
// two colours different.
int SameColour(const RGBColor* a, const RGBColor* b)
{
    return a->red == b->red && a->green == b->green && a->blue == b->blue;
}

// Leaves out->lineOrFillDefined alone, so a caller that needs that field must set it after the
// copy. Neither pointer is checked here; the callers do that first.
void CopyLook(VariableDescription* d, VariableGraphicsProperties* out)
{
    out->lineThickness = d->GetLineThickness();
    out->lineType = d->GetLineType();
    out->useFill = d->ShouldWeUseFill();
    out->fillPatternNumber = d->GetFillPatternNumber();
    out->usePattern = d->ShouldWeUsePattern();
    out->symbolNumber = d->GetSymbolNumber();
    out->symbolSize = d->GetSymbolSize();
    out->selected = d->IsVariableSelected();
    out->lineColour = *d->GetPointerToLineColor();
    out->fillColour = *d->GetPointerToFillColor();
    out->symbolColour = *d->GetPointerToSymbolColor();
}
} // namespace

// ---- reading a variable's look --------------------------------------------------------

int BXVirtualDataBase::DoYouHaveDefinedLineOrFillProperties(long variable)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    return d && d->DoYouHaveDefinedLineOrFillProperties() ? 1 : 0;
}

// Copies only when the variable has a defined look. On 0 nothing in *out has changed, so defaults
// placed there beforehand survive.
int BXVirtualDataBase::FillInIfAppropriateTheVariablesGraphicProperties(long variable, VariableGraphicsProperties* out)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d || !out || !d->DoYouHaveDefinedLineOrFillProperties()) return 0;
    CopyLook(d, out);
    return 1;
}

// Copies the look even when it is not marked as defined, and reports that mark in both the field
// and the result. A result of 0 can therefore come with a filled *out; only a missing description
// leaves it untouched.
int BXVirtualDataBase::FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(long variable,
                                                                                    VariableGraphicsProperties* out)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d || !out) return 0;
    CopyLook(d, out);
    out->lineOrFillDefined = d->DoYouHaveDefinedLineOrFillProperties();
    return out->lineOrFillDefined ? 1 : 0;
}

int BXVirtualDataBase::FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(long x, long y,
                                                                                    VariableGraphicsProperties* out)
{
    // The look of x wins when it is defined. Otherwise the second call overwrites *out with that
    // of y, and if y has no description, whatever x left there remains.
    if (FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(x, out)) return 1;
    return FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(y, out);
}

int BXVirtualDataBase::ShouldThePolygonBeDrawnSelected(long x, long y)
{
    VariableDescription* dx = GetVariableDescriptionForTableWindow(x);
    // Without a description for x the answer is 0 and y is not asked. With one, either of the two
    // being selected is enough.
    if (!dx) return 0;
    if (dx->IsVariableSelected()) return 1;
    VariableDescription* dy = GetVariableDescriptionForTableWindow(y);
    return dy ? dy->IsVariableSelected() : 0;
}

int BXVirtualDataBase::CanThePolygonBeDrawnWithLabel(long x, long y)
{
    VariableDescription* dx = GetVariableDescriptionForTableWindow(x);
    // Follows the same order as the selection test above: x must have a description, then
    // permission from x or from y will do.
    if (!dx) return 0;
    if (dx->CanWePermitLabel()) return 1;
    VariableDescription* dy = GetVariableDescriptionForTableWindow(y);
    return dy ? dy->CanWePermitLabel() : 0;
}

namespace {
// Writes one slot in a group of parallel arrays. A null array is skipped, and any array passed
// must have at least 256 entries.
void WriteSeries(VariableDescription* d, long series, uint8_t* lineThickness, uint8_t* lineType,
                 RGBColor* lineColour, RGBColor* fillColour, RGBColor* symbolColour, uint16_t* patternNumber,
                 uint8_t* usePattern, int16_t* symbolNumber, int8_t* symbolSize, uint8_t* taken)
{
    long e = series % 256;
    // The remainder keeps the sign of series, so negative values are moved up into 0 to 255: 258
    // gives slot 2, and -3 gives -3, then 253.
    if (e < 0) e += 256;
    if (lineThickness) lineThickness[e] = static_cast<uint8_t>(d->GetLineThickness());
    if (lineType) lineType[e] = static_cast<uint8_t>(d->GetLineType());
    if (lineColour) lineColour[e] = *d->GetPointerToLineColor();
    // When the variable uses no fill, the three fill arrays keep what the caller had in this slot,
    // while line and symbol entries are still written.
    if (d->ShouldWeUseFill()) {
        if (fillColour) fillColour[e] = *d->GetPointerToFillColor();
        if (patternNumber) patternNumber[e] = static_cast<uint16_t>(d->GetFillPatternNumber());
        if (usePattern) usePattern[e] = static_cast<uint8_t>(d->ShouldWeUsePattern());
    }
    if (symbolColour) symbolColour[e] = *d->GetPointerToSymbolColor();
    if (symbolNumber) symbolNumber[e] = static_cast<int16_t>(d->GetSymbolNumber());
    if (symbolSize) symbolSize[e] = static_cast<int8_t>(d->GetSymbolSize());
    if (taken) taken[e] = 1;
}
} // namespace

int BXVirtualDataBase::FillInIfAppropriateTheVariablesGraphicProperties(
    long variable, long series, uint8_t* lineThickness, uint8_t* lineType, RGBColor* lineColour,
    RGBColor* fillColour, RGBColor* symbolColour, uint16_t* patternNumber, uint8_t* usePattern,
    int16_t* symbolNumber, int8_t* symbolSize, uint8_t* taken)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    // On this exit no array has been written and taken is unchanged, so the caller's own choice
    // for the series stands.
    if (!d || !d->DoYouHaveDefinedLineOrFillProperties()) return 0;
    WriteSeries(d, series, lineThickness, lineType, lineColour, fillColour, symbolColour, patternNumber, usePattern,
                symbolNumber, symbolSize, taken);
    return 1;
}

int BXVirtualDataBase::FillInIfAppropriateTheVariablesGraphicProperties(
    long variable, long fallback, long series, uint8_t* lineThickness, uint8_t* lineType, RGBColor* lineColour,
    RGBColor* fillColour, RGBColor* symbolColour, uint16_t* patternNumber, uint8_t* usePattern,
    int16_t* symbolNumber, int8_t* symbolSize, uint8_t* taken)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d) return 0;
    // The fallback is tried only when the variable has a description without a defined look; a
    // variable without a description has already returned 0. The switch replaces d as a whole, so
    // a series never mixes the looks of two variables.
    if (!d->DoYouHaveDefinedLineOrFillProperties()) {
        d = GetVariableDescriptionForTableWindow(fallback);
        if (!d || !d->DoYouHaveDefinedLineOrFillProperties()) return 0;
    }
    WriteSeries(d, series, lineThickness, lineType, lineColour, fillColour, symbolColour, patternNumber, usePattern,
                symbolNumber, symbolSize, taken);
    return 1;
}

// ---- changing a variable's look -------------------------------------------------------

void BXVirtualDataBase::SetTheVariablesGraphicProperties(long variable, char defined, const char* mask,
                                                         VariableGraphicsProperties* look)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d || !mask || !look) return;
    // The mask is ten flags indexed 0 to 9, not text, so a zero byte does not end it. With only
    // mask[3] set, the line colour changes and the properties under the other flags stay.
    if (mask[0]) d->SetYouHaveDefinedLineOrFillProperties(defined);
    if (mask[1]) d->SetLineThickness(look->lineThickness);
    if (mask[2]) d->SetLineType(look->lineType);
    if (mask[3]) d->SetLineColor(&look->lineColour);
    if (mask[4]) d->SetShouldWeUseFill(look->useFill);
    if (mask[5]) d->SetFillColor(&look->fillColour);
    if (mask[6]) d->SetFillPatternNumber(look->fillPatternNumber);
    if (mask[7]) d->SetSymbolColor(&look->symbolColour);
    if (mask[8]) d->SetSymbolNumber(look->symbolNumber);
    if (mask[9]) d->SetSymbolSize(look->symbolSize);
    // Pattern use has no flag in the mask and is written on every call, so look->usePattern must
    // hold the wanted value even when nothing else is to change.
    d->SetShouldWeUsePattern(look->usePattern);
}

// Does not mark the look as defined. The methods that test that mark go on returning 0 for this
// variable until it is set elsewhere.
void BXVirtualDataBase::SetTheVariablesGraphicLineAndMarkerProperties(long variable, int thickness, int lineType,
                                                                      RGBColor* lineColour, int symbolNumber,
                                                                      int symbolSize, RGBColor* symbolColour,
                                                                      int keepLineColour)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d) return;
    d->SetLineThickness(thickness);
    d->SetLineType(lineType);
    // With keepLineColour set, lineColour is not used at all. The symbol colour is written either
    // way.
    if (!keepLineColour) d->SetLineColor(lineColour);
    d->SetSymbolColor(symbolColour);
    d->SetSymbolNumber(symbolNumber);
    d->SetSymbolSize(symbolSize);
}

// Sets the colour and pattern but not whether fill is used. For a variable with fill switched off,
// WriteSeries still leaves the fill arrays alone after this call.
void BXVirtualDataBase::SetTheVariablesGraphicFilProperties(long variable, RGBColor* fillColour, int patternNumber,
                                                            int usePattern)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d) return;
    d->SetFillColor(fillColour);
    d->SetFillPatternNumber(patternNumber);
    d->SetShouldWeUsePattern(usePattern);
}

// ---- changes for every selected variable ----------------------------------------------

namespace {
// The common loop for bulk changes. The callback gets a non-null description of a selected
// variable, in rising position. The count is read once, so the callback must not add or remove
// variables.
template <typename Each>
void ForEachSelected(BXVirtualDataBase* view, Each each)
{
    int n = view->GetTheNumberOfVariables();
    for (int i = 0; i < n; ++i) {
        VariableDescription* d = view->GetVariableDescriptionForTableWindow(static_cast<long>(i));
        if (d && d->IsVariableSelected()) each(d);
    }
}
} // namespace

void BXVirtualDataBase::ChangeFillColorForAllSelectedVariables(RGBColor* colour)
{
    // The modifier keys are read at the moment of the call. Code that already knows the state of
    // the option key can use the other overload.
    ChangeFillColorForAllSelectedVariables(colour, (GetCurrentKeyModifiers() & optionKey) ? 1 : 0);
}

void BXVirtualDataBase::ChangeFillColorForAllSelectedVariables(RGBColor* colour, int optionKeyDown)
{
    ForEachSelected(this, [&](VariableDescription* d) {
        d->SetFillColor(colour);
        // A new colour normally switches the pattern off, so that the variable shows as plain
        // fill. With the option key down the pattern stays in use beneath the new colour.
        if (!optionKeyDown) d->SetShouldWeUsePattern(0);
    });
}

void BXVirtualDataBase::ChangeFillPatternNumForAllSelectedVariables(long pattern)
{
    ForEachSelected(this, [&](VariableDescription* d) {
        d->SetFillPatternNumber(static_cast<int32_t>(pattern));
        // Choosing a pattern also turns its use on; the number alone would be stored without being
        // marked for use.
        d->SetShouldWeUsePattern(1);
    });
}

void BXVirtualDataBase::ChangeLineColorForAllSelectedVariables(RGBColor* colour)
{
    ForEachSelected(this, [&](VariableDescription* d) { d->SetLineColor(colour); });
}

void BXVirtualDataBase::HotlinkOrToggleHotLinkForSelectedVariables(int state)
{
    ForEachSelected(this, [&](VariableDescription* d) {
        // A state of -1 flips each variable on its own, so a selection with marks 1, 0 becomes 0,
        // 1. Any other state is given to all of them alike.
        d->SetYouHaveDefinedLineOrFillProperties(state == -1 ? (d->DoYouHaveDefinedLineOrFillProperties() ? 0 : 1)
                                                             : state);
    });
}

void BXVirtualDataBase::SetPolygonOffsetPropertiesForAllSelectedVariables(int mode, double dx, double dy, int setX,
                                                                          int setY)
{
    ForEachSelected(this, [&](VariableDescription* d) {
        // Mode 2 turns the translation on, a higher mode turns it off, and 0 or 1 leaves each
        // variable as it is.
        if (mode > 1) d->SetApplyTranslation(mode == 2);
        // The offsets are stored independently of mode. With setX zero and setY set, the selected
        // variables keep their own x offsets and share the new dy.
        if (setX) d->SetTranslationX(dx);
        if (setY) d->SetTranslationY(dy);
    });
}

// Takes the values from the first selected variable by position, even if others differ. With none
// selected it returns 0 and leaves the outputs as they were.
int BXVirtualDataBase::FillInStartPropertyForPolygonOffsetDialog(int* apply, double* dx, double* dy)
{
    int n = GetTheNumberOfVariables();
    for (int i = 0; i < n; ++i) {
        VariableDescription* d = GetVariableDescriptionForTableWindow(static_cast<long>(i));
        if (!d || !d->IsVariableSelected()) continue;
        if (apply) *apply = d->ShouldWeApplyTranslation();
        if (dx) *dx = d->GetTranslationX();
        if (dy) *dy = d->GetTranslationY();
        return 1;
    }
    return 0;
}

void BXVirtualDataBase::ChangeFillColorForAllVariablesWithThisOriginalColor(RGBColor* old, RGBColor* colour)
{
    if (!old || !colour) return;
    int n = GetTheNumberOfVariables();
    for (int i = 0; i < n; ++i) {
        VariableDescription* d = GetVariableDescriptionForTableWindow(static_cast<long>(i));
        // Looks at all variables, selected or not, and at whether fill is in use not at all. The
        // old colour is read again for each comparison, so it must keep its value during the loop.
        if (d && SameColour(d->GetPointerToFillColor(), old)) d->SetFillColor(colour);
    }
}

// ---- variable selection ---------------------------------------------------------------

void BXVirtualDataBase::SelectAllVariables(int state)
{
    int n = GetTheNumberOfVariables();
    for (int i = 0; i < n; ++i)
        if (VariableDescription* d = GetVariableDescriptionForTableWindow(static_cast<long>(i)))
            d->SetVariableSelectionState(state);
}

void BXVirtualDataBase::SetVariablesSelectionStateOfThisAndNextNeighbour(const int32_t* variables, long n, int state)
{
    if (!variables) return;
    for (long i = 0; i < n; ++i) {
        // Each entry stands for a pair of neighbours: {2, 5} covers variables 2, 3, 5 and 6. A
        // position without a description is skipped.
        for (long v = variables[i]; v <= variables[i] + 1; ++v)
            if (VariableDescription* d = GetVariableDescriptionForTableWindow(v)) d->SetVariableSelectionState(state);
    }
}

void BXVirtualDataBase::ToggleVariablesSelectionStateOfThisAndNextNeighbour(const int32_t* variables, long n)
{
    if (!variables) return;
    for (long i = 0; i < n; ++i) {
        // Overlapping pairs flip the shared variable twice: {2, 3} flips 2, 3, 3 and 4, so
        // variable 3 ends as it began.
        for (long v = variables[i]; v <= variables[i] + 1; ++v)
            if (VariableDescription* d = GetVariableDescriptionForTableWindow(v))
                d->SetVariableSelectionState(d->IsVariableSelected() ? 0 : 1);
    }
}

// Counts through the same loop that the bulk changes use, so the number agrees with the variables
// they would reach.
int BXVirtualDataBase::GetNumberOfSelectedVariables()
{
    int selected = 0;
    ForEachSelected(this, [&](VariableDescription*) { ++selected; });
    return selected;
}

int BXVirtualDataBase::AreThereAnySelectedVariables() { return GetNumberOfSelectedVariables() > 0 ? 1 : 0; }

// Returns the selected positions in rising order, in an array that the caller must release with
// delete[]. Null covers no variables, none selected and no memory, so test the pointer before
// reading.
int32_t* BXVirtualDataBase::CreateListOfAllSelectedVariables(long* count)
{
    int n = GetTheNumberOfVariables();
    if (n <= 0) return nullptr;
    int selected = GetNumberOfSelectedVariables();
    if (selected == 0) {
        if (count) *count = 0;
        return nullptr;
    }
    int32_t* list = new (std::nothrow) int32_t[selected];
    if (!list) return nullptr;
    int k = 0;
    // The test on k keeps the writes within the size taken from the count above.
    for (int i = 0; i < n && k < selected; ++i) {
        VariableDescription* d = GetVariableDescriptionForTableWindow(static_cast<long>(i));
        if (d && d->IsVariableSelected()) list[k++] = i;
    }
    if (count) *count = k;
    return list;
}

// ---- number format --------------------------------------------------------------------

void BXVirtualDataBase::SetDFPFormatForVariable(long variable)
{
    // A negative position leaves the application's current format in force; it does not fall back
    // to a default.
    if (variable < 0 || !TheApplicationNumberFormat()) return;
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d) {
        // A position without a description gets the plain default of two decimals, so that the
        // format of the variable shown before does not carry over.
        TheApplicationNumberFormat()->SetFloatingFormat(0, 2, 2);
        return;
    }
    BXNumericFormat format = 0;
    uint32_t decimals = 2;
    d->GetNumericFormat(&format, &decimals);
    // The stored format is reduced to a yes or no: format 1 with 4 decimals gives
    // SetFloatingFormat(1, 4, 2), and any other format passes 0 first.
    TheApplicationNumberFormat()->SetFloatingFormat(format == 1, static_cast<int>(decimals), 2);
}

void BXVirtualDataBase::SetDFPFormatForVariable(const char* name)
{
    if (!variableList || !name) {
        if (TheApplicationNumberFormat()) TheApplicationNumberFormat()->SetFloatingFormat(0, 2, 2);
        return;
    }
    int32_t variable = variableList->DoesItExistReturnAbsolutePosBinarySearch(name);
    // An unknown name must be handled here, because the overload by position returns at once for a
    // negative value and would leave the previous format active.
    if (variable < 0) {
        if (TheApplicationNumberFormat()) TheApplicationNumberFormat()->SetFloatingFormat(0, 2, 2);
        return;
    }
    SetDFPFormatForVariable(static_cast<long>(variable));
}

// Only reports the format and does not touch the application's. A variable without a description
// reports format 0 with 2 decimals, while a negative position leaves both outputs unwritten.
// Either output may be null.
void BXVirtualDataBase::GetDFPFormatForVariable(long variable, BXNumericFormat* format, unsigned* decimals)
{
    if (variable < 0) return;
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    BXNumericFormat f = 0;
    uint32_t n = 2;
    if (d) d->GetNumericFormat(&f, &n);
    if (format) *format = f;
    if (decimals) *decimals = n;
}
