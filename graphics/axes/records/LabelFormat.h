#pragma once
// VariableFormatRec: how the values of an axis become label text (notation, decimals, date
// form, kind of value). Charts copy it whole; the preference records hold it as 12 bytes.
#include "foundation/dates/DateStrings.h"
#include "model/worksheet/VariableDescription.h"

#include <cstdint>
#include <type_traits>

struct VariableFormatRec {
    // Bit 0: scientific notation. 0 to 7: bits 1 and 2 the classic date form. 8 and 9: the
    // extended date format. Compared as a signed byte, so 128 to 255 count as negative.
    uint8_t formatFlags = 0;
    uint8_t unused[3] = {0, 0, 0};   // carry nothing; stored as zeros
    int32_t decimals = 2;
    int32_t kind = kMenuNumber;      // the column's menu type: date, time, dip-plunge, else a number
};
static_assert(std::is_trivially_copyable_v<VariableFormatRec>);
static_assert(sizeof(VariableFormatRec) == 12);

int GetNumericFormatFromVariableFormatRec(VariableFormatRec* rec);
void SetNumericFormatForVariableFormatRec(VariableFormatRec* rec, int scientific);
int IsDateFormatExtendedDateFormat(VariableFormatRec* rec);
DateForm GetMacOSDateFormForVariableFormatRec(VariableFormatRec* rec);
void SetDateFormatToExtendedFormat(VariableFormatRec* rec);
void SetMacOSDateFormatForVariableFormatRec(VariableFormatRec* rec, int form);

class AxisPropertyItem;
// The label format of the values of a variable described by d: its main type, notation and
// decimals, and its classic or extended date form; two decimals of a number without a
// description. When the variable is an extended date with a custom string, the string and
// format number go to the items given (when they take it: with onlyIncompatible, an item
// that shows an extended date already keeps its own).
void FormatOfVariableDescription(VariableDescription* d, VariableFormatRec* format, AxisPropertyItem* first,
                                 AxisPropertyItem* second, int onlyIncompatible);
