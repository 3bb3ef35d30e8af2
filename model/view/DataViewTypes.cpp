// Type changes and value transformations of a one-worksheet view, and the name and type
// look-ups every window makes through its view.
#include "model/view/DataView.h"

#include "app/application/ApplicationDates.h"
#include "app/window/records/WindowRecords.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/ViewAlerts.h"
#include "platform/core/TextConversion.h"

#include <cstring>
#include <string>

namespace {
// Text and location columns count as one kind of storage here, and the other types count as
// numeric. The type changes below compare this answer for the old and the new type, so Text to
// Location crosses no border while Text to Date does.
int IsTextStorage(BXMainVariableType type) { return type == kBXText || type == kBXLocation; }
} // namespace

// ---- type changes ---------------------------------------------------------------------

int BXVirtualDataBase::TryToChangeVariableType(long variable, int menuType, int* notAsked,
                                               WindowsCopyOfGlobalPrefsRelevantToWindow* prefs)
{
    // The flag starts at 1 so that the early returns report that no question was put. It drops to
    // 0 just before an alert is shown and goes back to 1 when the answer is anything but yes.
    if (notAsked) *notAsked = 1;
    // With no sheet or with several there is no single column to convert, so the description stays
    // null and the call fails with 0. Past this test sheets[0] is known to exist.
    VariableDescription* d = sheetCount == 1 ? GetVariableDescriptionForTableWindow(variable) : nullptr;
    if (!d) return 0;
    BXMainVariableType target = GetVariableMainTypeFromPositionInMenuList(menuType);
    BXMainVariableType current = d->GetVariableMainType();
    // A change between text storage and numbers goes ahead only after the user's yes
    // (asked == 1); a refusal leaves *notAsked 1.
    auto changeOnceAnswered = [&](int asked, int extended, int selector, char* customFormat) {
        if (asked != 1) {
            if (notAsked) *notAsked = 1;
            return 0;
        }
        const char* name = VariableName(variable);
        if (!name) return 0;
        // The sheet gets a copy of the name, so the conversion does not depend on the view's own
        // text staying in place while the column is changed.
        std::string copy(name);
        return sheets[0]->ChangeVariableTypeTo(copy.c_str(), target, extended, selector, customFormat);
    };
    if (IsTextStorage(current)) {
        // Text and Location share a storage kind, so there is nothing to convert. The 1 tells the
        // caller that the change is acceptable; the sheet has not been touched.
        if (IsTextStorage(target)) return 1;
        if (notAsked) *notAsked = 0;
        const int asked = current == kBXText
                    ? DataViewStandardAlert("The variable is of type Text !",
                                            "If you proceed with the conversion to a numeric format, text that cannot be "
                                            "converted to appropriate numbers will be lost",
                                            "Proceed", "Cancel")
                    : DataViewStandardAlert("The variable is presently of type Location !",
                                            "If you proceed with the conversion to a Numeric Format, text which cannot "
                                            "be converted to appropriate numbers will be lost",
                                            "Proceed", "Cancel");
        // A date target takes its format from the window's preferences: dateStyle 1 gives extended
        // 1, any other style gives 0, and the selector and custom format go along. Without
        // preferences the change falls through to the plain 0, 0, null arguments. Here this holds
        // for Location columns as well as Text ones.
        if (target == kBXDate && prefs)
            return changeOnceAnswered(asked, prefs->dateStyle == 1 ? 1 : 0, prefs->dateSelector, prefs->customDateFormat);
        return changeOnceAnswered(asked, 0, 0, nullptr);
    }
    // A change among numeric types, such as number to date, keeps the stored numbers, so it is
    // accepted without a question and without a call to the sheet.
    if (!IsTextStorage(target)) return 1;
    if (notAsked) *notAsked = 0;
    const int asked = target == kBXText
                ? DataViewStandardAlert("Do you want to convert the numbers to text ?",
                                        "Text will be formatted according to the settings in the current variable.",
                                        "OK", "Cancel")
                : DataViewStandardAlert("Do you want to convert the numbers to location objects ?",
                                        "Text will be formatted according to the settings in the variable info dialog.",
                                        "OK", "Cancel");
    return changeOnceAnswered(asked, 0, 0, nullptr);
}

int BXVirtualDataBase::TryToChangeVariableTypeWithoutAsking(long variable, int menuType,
                                                            WindowsCopyOfGlobalPrefsRelevantToWindow* prefs)
{
    VariableDescription* d = sheetCount == 1 ? GetVariableDescriptionForTableWindow(variable) : nullptr;
    if (!d) return 0;
    // Date settings matter only when text has to be read as dates, so the preferences are used for
    // Text to Date alone. For other pairs the five-argument form gets zeros and a null format.
    if (prefs && d->GetVariableMainType() == kBXText &&
        GetVariableMainTypeFromPositionInMenuList(menuType) == kBXDate)
        return TryToChangeVariableTypeWithoutAsking(variable, menuType, prefs->dateStyle == 1 ? 1 : 0,
                                                    prefs->dateSelector, prefs->customDateFormat);
    return TryToChangeVariableTypeWithoutAsking(variable, menuType, 0, 0, nullptr);
}

int BXVirtualDataBase::TryToChangeVariableTypeWithoutAsking(long variable, int menuType, int extended, int selector,
                                                            char* customFormat)
{
    VariableDescription* d = sheetCount == 1 ? GetVariableDescriptionForTableWindow(variable) : nullptr;
    if (!d) return 0;
    BXMainVariableType target = GetVariableMainTypeFromPositionInMenuList(menuType);
    BXMainVariableType current = d->GetVariableMainType();
    // Equal answers mean that both types are text storage or both are numeric, and then no
    // conversion is due. Number to Date compares 0 with 0 and returns 1 at once; Text to Number
    // compares 1 with 0 and goes on to the sheet.
    if (IsTextStorage(current) == IsTextStorage(target)) return 1;
    const char* name = VariableName(variable);
    if (!name) return 0;
    std::string copy(name);
    // The caller's date arguments are passed on for Text to Date and dropped for other pairs, so a
    // Location column turned into dates gets the plain arguments even if the caller supplied a
    // format.
    if (current == kBXText && target == kBXDate)
        return sheets[0]->ChangeVariableTypeTo(copy.c_str(), target, extended, selector, customFormat);
    return sheets[0]->ChangeVariableTypeTo(copy.c_str(), target, 0, 0, nullptr);
}

int BXVirtualDataBase::ChangeTextVariableTypeToNumberForThisvariableIfNoDataLoss(long variable, const char* ignoredText)
{
    const char* name = VariableName(variable);
    if (!name || sheetCount != 1) return 0;
    std::string copy(name);
    return sheets[0]->ChangeTextVariableTypeToNumberIfNoDataLoss(copy.c_str(), ignoredText);
}

// The whole-column edits share this path: the caller passes the BXDataSheet member to run, and it
// is called with the column's name. An unnamed variable or a view without exactly one sheet makes
// the edit a silent no-op.
void BXVirtualDataBase::ChangeTheSingleSheetsColumn(long variable, void (BXDataSheet::*change)(const char*))
{
    const char* name = VariableName(variable);
    if (name && sheetCount == 1) (sheets[0]->*change)(name);
}

void BXVirtualDataBase::ChangeUndefToZero(long variable) { ChangeTheSingleSheetsColumn(variable, &BXDataSheet::ChangeUndefToZero); }
void BXVirtualDataBase::ChangeZeroToUndef(long variable) { ChangeTheSingleSheetsColumn(variable, &BXDataSheet::ChangeZeroToUndef); }

void BXVirtualDataBase::BracketContinuousSeriesWithZero(long variable)
{
    ChangeTheSingleSheetsColumn(variable, &BXDataSheet::BracketContinuousSeriesWithZero);
}

void BXVirtualDataBase::UnBracketContinuousSeriesWithZero(long variable)
{
    ChangeTheSingleSheetsColumn(variable, &BXDataSheet::UnBracketContinuousSeriesWithZero);
}

int BXVirtualDataBase::ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription(long variable)
{
    if (sheetCount != 1) return 0;
    // The sheet receives the view's variable index itself, not a name as in the edits above, and
    // its answer is returned unchanged.
    return sheets[0]->ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription(variable);
}

int BXVirtualDataBase::ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription(long variable)
{
    if (sheetCount != 1) return 0;
    return sheets[0]->ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription(variable);
}

// ---- names, types and look-ups --------------------------------------------------------

char* BXVirtualDataBase::GetPointerToVariableName(long variable)
{
    if (!variableList) return nullptr;
    // -1 is what the look-ups in these files return for a name they cannot find, so it is logged
    // as a caller passing on a failed search. Other indexes out of range return null quietly.
    if (variable == -1) {
        SendCharMessage("This S 787%%");
        return nullptr;
    }
    if (variable < 0 || variable >= variableList->Howmany()) return nullptr;
    return variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(variable));
}

// Finds the variable whose name was stored in a field of size bytes, where a long name may have
// been cut. An exact match wins; otherwise the name is sought whose cut form equals the kept text.
// The answer is -1 when nothing fits or more than one name does.
long BXVirtualDataBase::VariableKeptInFieldAs(const char* kept, size_t size)
{
    if (!variableList || !kept || !kept[0] || size < 2) return -1;
    const int32_t exact = variableList->DoesItExistReturnAbsolutePos(kept);
    if (exact >= 0) return exact;
    // A cut keeps at least size - 4 bytes: it ends at most three bytes of a character early.
    const size_t length = std::strlen(kept);
    // A shorter text cannot be the remains of a cut. In a field of 32 bytes at most 31 are text
    // and a cut keeps at least 28, so a length of 27 is rejected (27 + 4 < 32) and 28 is still
    // considered.
    if (length + 4 < size) return -1;
    long found = -1;
    for (int32_t v = 0; v < variableList->Howmany(); ++v) {
        const char* name = variableList->GetPointerToTextAbsolutePos(v);
        // A name shorter than the field fits with its terminator and would have been stored whole,
        // so the exact search has already dealt with it. Only names that had to be cut remain
        // candidates.
        if (!name || std::strlen(name) < size) continue;
        // The name is cut again by the same UTF-8 rule, and both the length and the bytes must
        // agree. Comparing the prefix alone would also accept names that would have been cut at
        // another place.
        if (UTF8CutLength(name, size - 1) != length || std::strncmp(name, kept, length) != 0)
            continue;
        // Two long names can share the same cut form. The kept text cannot tell them apart, so the
        // search gives up instead of picking the first.
        if (found >= 0) return -1;
        found = v;
    }
    return found;
}

const char* BXVirtualDataBase::GetPointerToObjectName(long object)
{
    BXDataSheet* sheet;
    BXDataBaseMainContainer* database;
    long local = 0;
    // LocateRow turns the view's row into a member and a row number inside that member. A null
    // sheet after success means that the row lies in a database.
    if (!LocateRow(object, &sheet, &database, &local)) return nullptr;
    return sheet ? sheet->GetPointerToObjectName(static_cast<int>(local))
                 : database->GetPointerToObjectName(static_cast<int>(local));
}

SearchableBxNamedObjectList* BXVirtualDataBase::GetObjectListForFirstSheet()
{
    return sheetCount == 1 ? sheets[0]->GetPointerToSheetsObjectList() : nullptr;
}

int BXVirtualDataBase::GetVariableMainTypeAsPositionInMenuList(long variable)
{
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    // A variable without a description is reported as menu position 1, so callers always have a
    // position to show.
    return d ? d->GetVariableMainTypeAsPositionInMenuList() : 1;
}

void BXVirtualDataBase::GetDateOfAnyKindCStringfromDFP(double value, char* text, long variable)
{
    // This form assumes that the caller's buffer has room for 256 bytes. Use the form with a size
    // for a smaller one.
    GetDateOfAnyKindCStringfromDFP(value, text, 256, variable);
}

void BXVirtualDataBase::GetDateOfAnyKindCStringfromDFP(double value, char* text, size_t size, long variable)
{
    if (!text || size == 0) return;
    // The text is emptied before the checks, so a variable that is missing or is not a date, or a
    // run without date services, leaves an empty string and not old contents.
    text[0] = 0;
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d || d->GetVariableMainType() != kBXDate || !TheApplicationDates()) return;
    int selector = 0;
    // One call gives both parts of the format: the return value tells whether the extended form
    // applies and selector receives its number. It must come before the formatting call that uses
    // them.
    int extended = d->IsDateNewDateTimeFormat(&selector);
    Str255 work;
    TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(value, text, size, &work, extended, selector,
                                                                   d->GetPointerToExtendedDateCustomFormatString());
}

void BXVirtualDataBase::SetVariablePermitLabelForAllSelectedVars(int permit)
{
    int n = GetTheNumberOfVariables();
    for (int i = 0; i < n; ++i) {
        VariableDescription* d = GetVariableDescriptionForTableWindow(static_cast<long>(i));
        if (d && d->IsVariableSelected()) d->SetVariablePermitLabel(permit);
    }
}

void BXVirtualDataBase::VariableTogglePermitLabelForAllSelectedVars()
{
    int n = GetTheNumberOfVariables();
    for (int i = 0; i < n; ++i) {
        VariableDescription* d = GetVariableDescriptionForTableWindow(static_cast<long>(i));
        // Each selected variable is flipped from its own state, so a mixed selection stays mixed:
        // permits of 1 and 0 become 0 and 1. Use SetVariablePermitLabelForAllSelectedVars to bring
        // them to one value.
        if (d && d->IsVariableSelected()) d->SetVariablePermitLabel(d->CanWePermitLabel() ? 0 : 1);
    }
}
