#include "graphics/axes/records/LabelFormat.h"

#include "graphics/axes/records/AxisItem.h"
#include "model/worksheet/VariableDescription.h"

static int SignedFlags(const VariableFormatRec* rec)
{
    return static_cast<int8_t>(rec->formatFlags);
}

int GetNumericFormatFromVariableFormatRec(VariableFormatRec* rec)
{
    return rec->formatFlags & 1;
}

void SetNumericFormatForVariableFormatRec(VariableFormatRec* rec, int scientific)
{
    const int flags = SignedFlags(rec);
    const int bit = scientific != 0 ? 1 : 0;
    if (flags > 7)
        rec->formatFlags = static_cast<uint8_t>(8 + bit);
    else if (flags >= 6)
        rec->formatFlags = static_cast<uint8_t>(6 + bit);
    else if (flags >= 4)
        rec->formatFlags = static_cast<uint8_t>(4 + bit);
    else if (flags >= 2)
        rec->formatFlags = static_cast<uint8_t>(2 + bit);
    else
        rec->formatFlags = static_cast<uint8_t>(scientific);
}

int IsDateFormatExtendedDateFormat(VariableFormatRec* rec)
{
    return rec->kind == kMenuDate && SignedFlags(rec) > 7 ? 1 : 0;
}

DateForm GetMacOSDateFormForVariableFormatRec(VariableFormatRec* rec)
{
    const int flags = SignedFlags(rec);
    if (flags >= 6)
        return GetDateFormFromInt(3);
    if (flags >= 4)
        return GetDateFormFromInt(2);
    return GetDateFormFromInt(1);
}

void SetDateFormatToExtendedFormat(VariableFormatRec* rec)
{
    if (SignedFlags(rec) <= 7)
        rec->formatFlags = static_cast<uint8_t>(8 + (rec->formatFlags & 1));
}

void SetMacOSDateFormatForVariableFormatRec(VariableFormatRec* rec, int form)
{
    const int number = form == 1 ? 1 : (form == 2 ? 2 : 3);
    rec->formatFlags = static_cast<uint8_t>(2 * number + (rec->formatFlags & 1));
}

void FormatOfVariableDescription(VariableDescription* d, VariableFormatRec* format, AxisPropertyItem* first,
                                 AxisPropertyItem* second, int onlyIncompatible)
{
    *format = VariableFormatRec{};
    format->decimals = 2;
    format->kind = kMenuNumber;
    if (!d) return;
    format->kind = d->GetVariableMainTypeAsPositionInMenuList();
    SetNumericFormatForVariableFormatRec(format, d->GetNumericFormat());
    format->decimals = static_cast<int32_t>(d->GetNumericFormatDecimalPlaces());
    if (format->kind != kMenuDate) return;
    int number = 0;
    if (d->IsDateNewDateTimeFormat(&number)) {
        SetDateFormatToExtendedFormat(format);
        char* custom = d->GetPointerToExtendedDateCustomFormatString();
        if (!custom || !custom[0]) return;
        for (AxisPropertyItem* item : {first, second}) {
            if (!item) continue;
            // A template that shows an extended date already keeps the user's own string.
            if (onlyIncompatible && IsDateFormatExtendedDateFormat(item->GetPointerToVarFormat())) continue;
            item->SetCustomFormatStringForNewDateFormat(custom);
            item->SetDateTimeFormatNumForNewDate(number);
        }
    } else {
        SetMacOSDateFormatForVariableFormatRec(format, d->GetExtendedDateTimeFormatState());
    }
}
