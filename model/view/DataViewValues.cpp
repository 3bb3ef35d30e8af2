// Cells through a data view: reading and writing by view row and variable index, the text
// form of a cell and back, naming variables and rows, ranges and paired values, and the
// single-worksheet helpers of a worksheet window's view.
#include "model/view/DataView.h"

#include "app/application/ApplicationDates.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/SheetVariableObject.h"

#include <cstring>
#include <new>
#include <set>
#include <string>

namespace {
// Rows count from 0 but default names count from 1, so row 0 is called Ob1 and row 9 Ob10.
std::string RowName(long row) { return "Ob" + std::to_string(row + 1); }

RGBColor* ApplicationBlack()
{
    // The static colour serves runs without an application object. It lives as long as the
    // program, so its address can be returned, but it is shared by the callers and must not be
    // freed.
    static RGBColor black = {0, 0, 0};
    return TheGlobalApplicationClass ? TheApplicationSharedValues()->GetBlackColor() : &black;
}

void MakeFormatCurrent(VariableDescription* description)
{
    // The number format belongs to the application and is shared, so the setting stays in force
    // after the call until something else changes it. Without an application there is no format to
    // set.
    if (!TheGlobalApplicationClass || !description) return;
    BXNumericFormat format = 0;
    // Format 0 and two decimals are the starting values handed to GetNumericFormat. Only a format
    // of exactly 1 switches on the first argument of SetFloatingFormat.
    uint32_t decimals = 2;
    description->GetNumericFormat(&format, &decimals);
    TheApplicationNumberFormat()->SetFloatingFormat(format == 1, static_cast<int>(decimals), 2);
}

// The variable's description, with the number format of a number or byte column (*numeric)
// made the current one; null without the view's list or a description.
VariableDescription* DescriptionInItsNumberFormat(BXVirtualDataBase* view, long variable, bool* numeric)
{
    // The null returns happen before *numeric is written, so callers must give that flag a value
    // of their own first, as the two users below do.
    if (!view->GetVariableList()) return nullptr;
    VariableDescription* description = view->GetVariableDescriptionForTableWindow(variable);
    if (!description) return nullptr;
    const BXSubVariableType sub = description->GetVariableSubType();
    *numeric = sub == kBXSubNumbers || sub == kBXSubBytes;
    if (*numeric) MakeFormatCurrent(description);
    return description;
}
} // namespace

// ---- reading --------------------------------------------------------------------------

template <class Answer, class Read>
Answer BXVirtualDataBase::ReadFromTheRowsMember(long row, const char* name, Answer noRow, Answer noName, Read read)
{
    // The row is judged before the name. A missing list or row gives noRow and a missing name
    // gives noName, which lets the text reads answer null for a row that does not exist and empty
    // text for a variable that does not.
    if (!variableList) return noRow;
    BXDataSheet* sheet;
    BXDataBaseMainContainer* database;
    long local = 0;
    if (!LocateRow(row, &sheet, &database, &local)) return noRow;
    if (!name) return noName;
    // LocateRow sets either the sheet or the database. The read is a generic lambda compiled for
    // both classes, so a member function used in one must exist in both with matching arguments.
    return sheet ? read(sheet, local, name) : read(database, local, name);
}

long BXVirtualDataBase::ListedVariable(const char* name)
{
    if (!variableList || !name) return -1;
    // A binary search needs the list to be in sorted order, so code that renames through the
    // NoResort methods has to sort the list before names are looked up here.
    return variableList->DoesItExistReturnAbsolutePosBinarySearch(name);
}

namespace {
// What the reads ask of the sheet or database member that holds the row.
constexpr auto kMembersValue = [](auto* member, long local, const char* name) { return member->GetValue(local, name); };
constexpr auto kMembersValueInDefaultUnit = [](auto* member, long local, const char* name) {
    return member->GetValueInDefaultUnit(local, name);
};
constexpr auto kMembersText = [](auto* member, long local, const char* name) {
    return member->GetPointerToTextValue(local, name);
};
} // namespace

double BXVirtualDataBase::GetValue(long row, long variable)
{
    return ReadFromTheRowsMember(row, VariableName(variable), UNDEFINED_VALUE, UNDEFINED_VALUE, kMembersValue);
}

double BXVirtualDataBase::GetValue(long row, const char* name) { return GetValue(row, ListedVariable(name)); }

double BXVirtualDataBase::GetValueInDefaultUnit(long row, long variable)
{
    return ReadFromTheRowsMember(row, VariableName(variable), UNDEFINED_VALUE, UNDEFINED_VALUE,
                                 kMembersValueInDefaultUnit);
}

double BXVirtualDataBase::GetValueInDefaultUnit(long row, const char* name)
{
    return GetValueInDefaultUnit(row, ListedVariable(name));
}

const char* BXVirtualDataBase::GetPointerToTextValue(long row, long variable)
{
    return ReadFromTheRowsMember<const char*>(row, VariableName(variable), nullptr, &emptyText, kMembersText);
}

const char* BXVirtualDataBase::GetPointerToTextValue(long row, const char* name)
{
    // The name goes to the member as given, without the look-up in the view's list that the
    // numeric reads by name make. A null name still yields empty text and a missing row null.
    return ReadFromTheRowsMember<const char*>(row, name, nullptr, &emptyText, kMembersText);
}

// ---- writing --------------------------------------------------------------------------

namespace {
// Calls that work on worksheets alone refuse a view that holds databases, telling the call's
// own refusal; true when refused.
bool RefusedForDatabases(int databaseCount, const char* refusal)
{
    // The message is sent only when the view does hold databases, so callers can put this test
    // first at no cost to worksheet views.
    if (databaseCount <= 0) return false;
    SendCharMessage(refusal);
    return true;
}

// A renaming's first refusals: a view that holds databases, then a negative variable.
bool RenamingRefused(int databaseCount, long variable, const char* refusal)
{
    if (RefusedForDatabases(databaseCount, refusal)) return true;
    if (variable >= 0) return false;
    SendCharMessage("van0 neg in SetVariableName");
    return true;
}

// Refusals of the cell and vector writes, in the order they are told; 1 when the write may
// go ahead. noMembers: the view lacks the members the write needs.
int ViewWriteAllowed(SearchableBxNamedObjectList* list, long variable, long firstRow, bool noMembers)
{
    // The list is tested first because the next check asks it for its length. The order also
    // decides which message is told when several things are wrong at once.
    if (!list) {
        SendCharMessage("Variable must be created first");
        return 0;
    }
    if (variable < 0 || variable >= list->Howmany()) {
        SendCharMessage("Variable list not long enaught");
        return 0;
    }
    if (firstRow < 0) {
        SendCharMessage("@ hb6fr4");
        return 0;
    }
    if (noMembers) {
        SendCharMessage("@ yut 1");
        return 0;
    }
    return 1;
}
} // namespace

int BXVirtualDataBase::SetValue(long row, long variable, double value)
{
    if (!ViewWriteAllowed(variableList, variable, row, sheetCount + databaseCount == 0)) return 0;
    const char* listed = VariableName(variable);
    if (!listed) return 0;
    // The name is copied because SetObjectName may enlarge the sheet before the name is used again
    // for the write.
    std::string name(listed);
    BXDataSheet* sheet;
    BXDataBaseMainContainer* database;
    long local = 0;
    // A row past the end is created by naming it, provided the view has no databases. In a sheet
    // of 5 rows a write to row 9 names it Ob10, which extends the sheet to 10 rows.
    if (!LocateRow(row, &sheet, &database, &local)) {
        if (databaseCount > 0) return 0;
        if (!SetObjectName(row, RowName(row).c_str())) return 0;
        // The first search failed, so sheet and local do not yet describe the new row. This second
        // search sets them and also confirms that the row was really made.
        if (!LocateRow(row, &sheet, &database, &local)) return 0;
    }
    return sheet ? sheet->SetValue(local, name.c_str(), value) : database->SetValue(local, name.c_str(), value);
}

int BXVirtualDataBase::SetTextValue(long row, long variable, const char* text)
{
    if (RefusedForDatabases(databaseCount, "@ SetTextValue in a view with databases")) return 0;
    if (!ViewWriteAllowed(variableList, variable, row, sheetCount == 0)) return 0;
    const char* listed = VariableName(variable);
    if (!listed) return 0;
    std::string name(listed);
    BXDataSheet* sheet;
    long local = 0;
    // Databases were refused above, so no place is given for one, and a successful search can be
    // used as a sheet without a further test.
    if (!LocateRow(row, &sheet, nullptr, &local)) {
        if (!SetObjectName(row, RowName(row).c_str())) return 0;
        if (!LocateRow(row, &sheet, nullptr, &local)) return 0;
    }
    return sheet->SetValue(static_cast<int>(local), name.c_str(), text ? text : "");
}

int BXVirtualDataBase::MakeSingleSheetRows(long firstRow, long n)
{
    // Last is the index of the final row needed: firstRow 10 and n 5 give 14, so the sheet must
    // have at least 15 rows. Naming just that row creates the ones before it.
    long last = firstRow + n - 1;
    if (IsSheetCounted(0) && last < sheets[0]->GetNumObjects()) return 1;
    SetObjectName(last, RowName(last).c_str());
    // Success is judged by counting the rows again, not by the answer of SetObjectName, because
    // the vector write depends on the rows being there.
    return IsSheetCounted(0) && last < sheets[0]->GetNumObjects();
}

int BXVirtualDataBase::SetValuesInSingleSheetDB(long firstRow, long variable, double* values, long n)
{
    // The members test is passed as sheetCount != 1, so a view with several sheets is refused as
    // well as an empty one.
    if (!ViewWriteAllowed(variableList, variable, firstRow, sheetCount != 1)) return 0;
    const char* listed = VariableName(variable);
    // A count of zero or less must stop here: firstRow 0 with n 0 would make the last row -1 in
    // MakeSingleSheetRows.
    if (!listed || !values || n <= 0) return 0;
    std::string name(listed);
    if (!MakeSingleSheetRows(firstRow, n)) return 0;
    return sheets[0]->SetVector(firstRow, name.c_str(), values, n);
}

int BXVirtualDataBase::SetTextValuesInSingleSheetDB(long firstRow, long variable, char** texts, long n)
{
    if (!ViewWriteAllowed(variableList, variable, firstRow, sheetCount != 1)) return 0;
    const char* listed = VariableName(variable);
    if (!listed || !texts || n <= 0) return 0;
    std::string name(listed);
    if (!MakeSingleSheetRows(firstRow, n)) return 0;
    return sheets[0]->SetVector_Of_Text(static_cast<int>(firstRow), name.c_str(), texts, n);
}

// Renames a row that exists, or creates rows up to the one asked for and gives that row the name.
// The cell and vector writes rely on this second effect to extend a sheet.
int BXVirtualDataBase::SetObjectName(long row, const char* name)
{
    if (row < 0) {
        SendCharMessage("Obno neg in setobjectname");
        return 0;
    }
    if (sheetCount == 0) {
        SendCharMessage("Numsheet 0 in setobjectname");
        return 0;
    }
    if (RefusedForDatabases(databaseCount, "XASDW zxzxzxzxz")) return 0;
    BXDataSheet* sheet;
    long local = 0;
    if (LocateRow(row, &sheet, nullptr, &local)) return sheet->ChangeObjectName(local, name);
    long rows = 0;
    int lastCounted = -1;
    // New rows can be added only at the end of the view, because rows run through the counted
    // sheets in order. The last counted sheet is therefore the one to extend.
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        lastCounted = i;
    }
    // Counts the rows ahead of the last counted sheet, which turn a view row into a row of that
    // sheet. With sheets of 10 and 5 rows, row 17 becomes 17 - 10 = 7, and the second sheet grows
    // to 8 rows.
    for (int i = 0; i < lastCounted; ++i)
        if (IsSheetCounted(i)) rows += sheets[i]->GetNumObjects();
    // When no counted sheet has rows yet there is nothing to extend, so the first sheet gets a new
    // object list and the view row is used without an offset.
    if (lastCounted < 0 || (rows == 0 && sheets[lastCounted]->GetNumObjects() == 0))
        return sheets[0]->CreateNewObjectListUpToAndIncludingThis(row, name);
    // With several sheets, an empty first sheet beside filled ones is refused and logged, and
    // nothing is extended.
    if (sheetCount > 1 && sheets[0]->GetNumObjects() == 0) {
        SendCharMessage("Numsheet 0 0 0 setobjectname");
        return 0;
    }
    return sheets[lastCounted]->ExpandObjectListUpToAndIncludingThis(row - rows, name);
}

int BXVirtualDataBase::CanISetAValueForVariableNo(long variable)
{
    if (RefusedForDatabases(databaseCount, "@ CanISetAValueForVariableNo in a view with databases")) return 0;
    return variableList && variable >= 0 && variable < variableList->Howmany();
}

int BXVirtualDataBase::AreThereAnyDataForThisVariableNoInAnySheet(long variable)
{
    if (RefusedForDatabases(databaseCount, "@ AreThereAnyDataForThisVariableNoInAnySheet in a view with databases"))
        return 0;
    const char* name = VariableName(variable);
    if (!name || sheetCount == 0) return 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i) && sheets[i]->IsThisvariablePresent(name)) return 1;
    return 0;
}

int BXVirtualDataBase::AreThereAnyRealDFPDataInThisVariable(long variable)
{
    // The name is looked up once and used for each counted sheet, and the first sheet with numbers
    // ends the search. Databases are not consulted, so the answer speaks for the worksheets alone.
    const char* name = VariableName(variable);
    if (!name) return 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i) && sheets[i]->AreThereAnyRealDFPDataInThisVariable(name)) return 1;
    return 0;
}

// ---- text form of a cell --------------------------------------------------------------

int BXVirtualDataBase::GetTextRepresentationOfValue(long row, long variable, char* out, int outSize)
{
    if (!out || outSize <= 0) return 0;
    // The buffer becomes an empty string before any check, so a 0 answer leaves readable empty
    // text in it.
    out[0] = 0;
    bool numeric = false;
    // Besides testing the variable, this makes its number format current, so it must come before
    // the formatted string is created below.
    if (!DescriptionInItsNumberFormat(this, variable, &numeric)) return 0;
    const char* name = VariableName(variable);
    BXDataSheet* sheet;
    BXDataBaseMainContainer* database;
    long local = 0;
    if (!name || !LocateRow(row, &sheet, &database, &local)) return 0;
    const char* text = nullptr;
    char* made = nullptr;
    if (numeric) {
        // A numeric cell is formatted into a new array that this method owns. The other branch
        // borrows the member's own text, which must not be freed, so the two are kept in separate
        // pointers.
        made = CreateFormattedNumericStringAccordingToVariableSettingUseAll(row, variable, nullptr);
        text = made;
    } else {
        text = sheet ? sheet->GetPointerToTextValue(local, name) : database->GetPointerToTextValue(local, name);
    }
    int done = 0;
    // A text that does not fit is not cut: the caller gets nothing rather than a wrong cell.
    if (text && std::strlen(text) < static_cast<size_t>(outSize)) {
        // The test above leaves room for the terminator, which is copied too: an outSize of 8
        // accepts 7 bytes of text and refuses 8.
        std::memcpy(out, text, std::strlen(text) + 1);
        done = 1;
    }
    // For a text cell made is still null, and deleting null does nothing, so both branches can end
    // here.
    delete[] made;
    return done;
}

int BXVirtualDataBase::TranslateTextToDFPRepresentationOfTheVariableType(long row, long variable,
                                                                       VariableDescription* description,
                                                                       const char* text, double* out)
{
    if (!description || !out) return 0;
    const char* given = text ? text : "";
    switch (description->GetVariableMainTypeAsPositionInMenuList()) {
    case kMenuDate: {
        int selector = 0;
        // The extended formats need the application's date services. Without an application, or
        // for the older format, the text goes to the plain date reader instead.
        if (description->IsDateNewDateTimeFormat(&selector) && TheGlobalApplicationClass) {
            char* format = description->GetPointerToExtendedDateCustomFormatString();
            double current = GetValue(row, variable);
            // The cell's present value is handed over as the default pattern before the text is
            // translated. An undefined cell holds no pattern, so it sets none.
            if (current != UNDEFINED_VALUE) TheApplicationDates()->SetDefaultBitPattern(current);
            TheApplicationDates()->SetNewTranslationParameters(selector, format);
            // The translator takes a writable buffer, so it works on a copy and the caller's text
            // stays as it was.
            std::string copy(given);
            double value = TheApplicationDates()->TranslateToBitpattern(copy.data());
            // Only a real date is adjusted to the selected format. The undefined marker is kept as
            // it is, so that later comparisons with UNDEFINED_VALUE still recognise it.
            if (value != UNDEFINED_VALUE)
                value = TheApplicationDates()->PolishBitPatternAccordingToFormatState(value, selector, format);
            *out = value;
        } else {
            *out = GetDFPRepresentationOfDateString(given);
        }
        // The 1 means that a value was put in *out, and that value may be UNDEFINED_VALUE. Only
        // the default branch passes on the number reader's own verdict, so callers should look at
        // the value too.
        return 1;
    }
    case kMenuTime: *out = GetDFPRepresentationOfTimeString(given); return 1;
    case kMenuDipPlunge: *out = GetInternalDipValueFromString(given); return 1;
    default: return LegalFloatingPointValue(given, out);
    }
}

int BXVirtualDataBase::SetValueByTextRepresentationOfValue(long row, long variable, const char* text)
{
    bool numeric = false;
    VariableDescription* description = DescriptionInItsNumberFormat(this, variable, &numeric);
    if (!description) return 0;
    const char* listed = VariableName(variable);
    BXDataSheet* sheet;
    BXDataBaseMainContainer* database;
    long local = 0;
    // A row that does not exist ends the call with 0. Unlike SetValue and SetTextValue, this entry
    // by text creates no rows.
    if (!listed || !LocateRow(row, &sheet, &database, &local)) return 0;
    std::string name(listed);
    if (numeric) {
        double value = UNDEFINED_VALUE;
        // Text that cannot be read as a number makes the cell undefined instead of leaving the old
        // value: entering abc in a number column clears the cell.
        if (!TranslateTextToDFPRepresentationOfTheVariableType(row, variable, description, text, &value))
            value = UNDEFINED_VALUE;
        return sheet ? sheet->SetValue(local, name.c_str(), value) : database->SetValue(local, name.c_str(), value);
    }
    // A database member takes no texts through the view.
    if (!sheet) return 0;
    return sheet->SetValue(static_cast<int>(local), name.c_str(), text ? text : "");
}

// ---- variable names -------------------------------------------------------------------

int BXVirtualDataBase::EnsureThisVariableIsCreatedInAllSheets(const char* name, long variable, unsigned char type)
{
    // The variable must already be in the view's list, because its listed name is the one used to
    // test whether a sheet has the column.
    const char* listed = VariableName(variable);
    if (!listed) {
        SendCharMessage("@ ax rt5");
        Core_Sys_Beep(100);
        return 0;
    }
    std::string entry(listed);
    for (int i = 0; i < sheetCount; ++i) {
        // Uncounted sheets and sheets that already have the column are passed over, so a repeated
        // call adds nothing.
        if (!IsSheetCounted(i) || sheets[i]->IsThisvariablePresent(entry.c_str())) continue;
        // The caller's name is used for the new column and the listed name stands in when none is
        // given. The copy provides the writable text that the sheet's method takes.
        std::string copy(name ? name : entry.c_str());
        sheets[i]->AppendNewVariableColumnIfNotExist(copy.data(), BXDataSheet::TraslateMenuIntToVariableSubType(type));
    }
    return 1;
}

namespace {
// Types are positions from 1 to 17, so 0 is not valid. The three-argument SetVariableName can
// still pass 0 as its default, because its types reach up to and include the variable itself.
int ValidType(int type) { return type >= 1 && type <= 17; }
} // namespace

int BXVirtualDataBase::SetVariableName(long variable, const char* name, const unsigned char* types)
{
    // The types given cover every variable up to this one, so no default is ever taken.
    return NameVariable(variable, name, variable + 1, types, 0, 1);
}

int BXVirtualDataBase::SetVariableName(long variable, const char* name, long typeCount, const unsigned char* types,
                                       unsigned char defaultType)
{
    return NameVariable(variable, name, typeCount, types, defaultType, 0);
}

// The three-argument form logs a made-unique name and names its missing-column case
// differently; otherwise both forms are this.
int BXVirtualDataBase::NameVariable(long variable, const char* name, long typeCount, const unsigned char* types,
                                    unsigned char defaultType, int fullForm)
{
    if (RenamingRefused(databaseCount, variable, "@ SetVariableName in a view with databases")) return 0;
    // A null list of types is accepted when typeCount is 0 or less; every new variable then takes
    // the default type.
    if (!types && typeCount > 0) {
        SendCharMessage("Vtypelist NULL");
        return 0;
    }
    // The types are all checked before anything is changed, so one bad entry leaves the list and
    // the sheets as they were.
    for (long p = 0; p < typeCount; ++p) {
        if (!ValidType(types[p])) {
            SendCharMessage("Inproper val of Vtypelist");
            return 0;
        }
    }
    auto typeAt = [&](long p) -> unsigned char { return p < typeCount ? types[p] : defaultType; };
    // This check also covers the variables created to fill a gap. If one of them lies beyond the
    // given types, the variable itself does too, so the default they share is tested here.
    if (!ValidType(typeAt(variable))) {
        SendCharMessage("Inproper val of Vtypelist");
        return 0;
    }
    const char* wanted = name ? name : "";
    // An index already in the list means a renaming; a higher one means that variables have to be
    // appended. The given types play no part in a renaming beyond the checks above.
    if (variableList && variable < variableList->Howmany()) {
        char accepted[512];
        // The list decides first whether the change is possible and supplies the name it will
        // take, which can differ from the one wanted. Sheets and list are both given that accepted
        // name so that they keep agreeing.
        if (!variableList->CanWeChangeTextAbsolutePos(static_cast<int32_t>(variable), wanted, accepted,
                                                      sizeof accepted))
            return 0;
        if (fullForm && std::strcmp(accepted, wanted) != 0) SendCharMessage("@ h2n56 t");
        // The sheets still know the column by its old name, so that name is copied before anything
        // changes. The sheets are renamed first and the list last.
        std::string current(variableList->GetPointerToTextAbsolutePos(static_cast<int32_t>(variable)));
        int renamed = 0;
        for (int i = 0; i < sheetCount; ++i) {
            if (!IsSheetCounted(i)) continue;
            long position = sheets[i]->GetVariablePos(current.c_str());
            if (position < 0) {
                if (sheetCount == 1) SendCharMessage("Variable not in sheet");
                continue;
            }
            if (sheets[i]->ChangeVariableName(position, accepted)) ++renamed;
        }
        // A variable with no column in any counted sheet is logged but is still renamed in the
        // list, and the call still returns 1.
        if (!renamed) SendCharMessage(fullForm ? "@ hjy" : "There are no real data corresponding to this varna in virt");
        variableList->ChangeTextAbsolutePos(static_cast<int32_t>(variable), accepted);
        return 1;
    }
    if (!variableList) {
        variableList = new (std::nothrow) SearchableBxNamedObjectList();
        if (!variableList) return 0;
    }
    auto append = [&](const char* text, long p) -> int {
        // The type byte is allocated for the list to keep beside the name. If the list refuses the
        // entry the byte is freed here; otherwise it must be left alone.
        unsigned char* byte = new (std::nothrow) unsigned char(typeAt(p));
        if (!byte) return 0;
        int ok = 0;
        char* stored = variableList->InsertMakeUniqueNameIfExistReturnAccept(text, byte, &ok);
        if (!stored || !ok) {
            delete byte;
            return 0;
        }
        // The list may have altered the name to make it unique, so the stored form and not the
        // requested one is used to create the columns. The new entry is at the last position,
        // Howmany() - 1.
        std::string made(stored);
        return EnsureThisVariableIsCreatedInAllSheets(made.c_str(), variableList->Howmany() - 1, typeAt(p));
    };
    // Positions between the end of the list and the wanted variable get default names. With 3
    // variables and a request for index 6, Var4, Var5 and Var6 fill 3 to 5 before the wanted name
    // is appended. A failure leaves those already made in place.
    for (long p = variableList->Howmany(); p < variable; ++p)
        if (!append(("Var" + std::to_string(p + 1)).c_str(), p)) return 0;
    return append(wanted, variable);
}

void BXVirtualDataBase::RemoveSuperfluos_NumsInVariableNames()
{
    if (RefusedForDatabases(databaseCount, "@E as ty j")) return;
    if (sheetCount != 1) {
        SendCharMessage("@E as A ty j");
        return;
    }
    if (!variableList || variableList->Howmany() == 0) return;
    // New names are worked out on a copy, so the view's list keeps the old ones. The sheet needs
    // both lists later to match old names with new.
    SearchableBxNamedObjectList* scratch = variableList->CreateCloneNameListIgnoreAssociatedData();
    if (!scratch) return;
    scratch->StripOffAnyTrailingCharsAndCharAfterCharForAllVars('_');
    int32_t n = scratch->Howmany();
    long counter = 0;
    // Sorting brings equal names together, and the second of each equal pair gets a number. A
    // change can upset the order, so passes repeat until none is needed: A, A, A becomes A, A, A_1
    // and then A, A_1, A_2, the counter running on through all names.
    for (int renamed = 1; renamed;) {
        renamed = 0;
        // Comparing neighbours finds duplicates only in a sorted list, so a failed sort ends the
        // numbering.
        if (!scratch->SortObjectList()) break;
        for (int32_t i = 0; i + 1 < n; ++i) {
            std::string first(scratch->GetPointerToText(i));
            if (strcmpUpper(first.c_str(), scratch->GetPointerToText(i + 1)) != 0) continue;
            ++counter;
            scratch->ChangeText_SortedPos_DO_NOT_RESORT_Caller_Will_Do_At_End(i + 1,
                                                                              (first + "_" + std::to_string(counter)).c_str());
            renamed = 1;
        }
    }
    // The sheet must be renamed while variableList still holds the old names. The new names are
    // then copied by absolute position, and one sort at the end restores the order for look-ups.
    sheets[0]->ChangeVariableNamesAccordingToSecondList(variableList, scratch);
    for (int32_t i = 0; i < n; ++i)
        variableList->ChangeTextAbsolutePosNoResort(i, scratch->GetPointerToTextAbsolutePos(i));
    variableList->SortObjectList();
    delete scratch;
}

void BXVirtualDataBase::RemoveSuperfluos_NumsInVariableNames(long first, long last)
{
    if (databaseCount > 0 || sheetCount != 1) {
        SendCharMessage("@E as rg ty j");
        return;
    }
    if (!variableList) return;
    const int32_t n = variableList->Howmany();
    // The range is cut to the list: with 10 variables, -3 to 50 becomes 0 to 9. A range with
    // nothing left in it ends the call without a change.
    if (first < 0) first = 0;
    if (last >= n) last = n - 1;
    if (first > last) return;
    SearchableBxNamedObjectList* scratch = variableList->CreateCloneNameListIgnoreAssociatedData();
    if (!scratch) return;
    auto TextOrEmpty = [](const char* text) { return std::string(text ? text : ""); };
    // Names are told apart as the list tells them apart: without regard to case.
    auto before = [](const std::string& a, const std::string& b) { return strcmpUpper(a.c_str(), b.c_str()) < 0; };
    std::set<std::string, decltype(before)> taken(before);
    // Names outside the range are entered first. They stay as they are, and the names made for the
    // range have to avoid them.
    for (int32_t i = 0; i < n; ++i)
        if (i < first || i > last) taken.insert(TextOrEmpty(scratch->GetPointerToTextAbsolutePos(i)));
    for (int32_t i = static_cast<int32_t>(first); i <= last; ++i) {
        std::string base = TextOrEmpty(scratch->GetPointerToTextAbsolutePos(i));
        // Only the part from the last underscore on is dropped, so Na_K_2 becomes Na_K and a name
        // without an underscore is kept whole.
        if (const size_t cut = base.rfind('_'); cut != std::string::npos) base.erase(cut);
        std::string name = base;
        // The plain base is tried first and then numbers from 1 up. If na stands outside the
        // range, Na_5 and Na_7 inside it become Na_1 and Na_2: the base is taken without regard to
        // case, and the second finds 1 used.
        for (long k = 1; taken.count(name); ++k) name = base + "_" + std::to_string(k);
        taken.insert(name);
        scratch->ChangeTextAbsolutePosNoResort(i, name.c_str());
    }
    // The same order as in the form for all variables applies: the sheet compares old and new
    // names first, then the view's list takes the new ones, and the sort comes last.
    sheets[0]->ChangeVariableNamesAccordingToSecondList(variableList, scratch);
    for (int32_t i = static_cast<int32_t>(first); i <= last; ++i)
        variableList->ChangeTextAbsolutePosNoResort(i, scratch->GetPointerToTextAbsolutePos(i));
    variableList->SortObjectList();
    delete scratch;
}

int32_t* BXVirtualDataBase::CreateMappingsBetweenSingleSheetVirtsVarListAndItlsSheetVList()
{
    if (!variableList || sheetCount == 0) return nullptr;
    int32_t n = variableList->Howmany();
    // The caller owns the array and must release it with delete[]. An empty list still gets one
    // element, so null always means failure and not an empty list.
    int32_t* mapping = new (std::nothrow) int32_t[n > 0 ? n : 1];
    if (!mapping) return nullptr;
    for (int32_t i = 0; i < n; ++i) {
        const char* name = VariableName(i);
        // The entry at a view index is that variable's position in the first sheet, or -1 when it
        // has no name.
        mapping[i] = name ? static_cast<int32_t>(sheets[0]->GetVariablePos(name)) : -1;
    }
    return mapping;
}

int BXVirtualDataBase::ChangeVariableNameAsPartOfAVariableRotation(long variable, const char* name,
                                                                  const int32_t* mapping)
{
    if (RenamingRefused(databaseCount, variable, "@ ChangeVariableNameAsPartOfAVariableRotation in a view with databases"))
        return 0;
    if (!variableList || variable >= variableList->Howmany() || !name) return 0;
    // The column is found through the mapping and not by name, since names are moving between
    // variables during a rotation and a search could hit the wrong column. The mapping must
    // therefore be made before the first renaming; -1 leaves the sheet alone.
    if (mapping && sheetCount > 0 && IsSheetCounted(0) && mapping[variable] != -1)
        sheets[0]->ChangeVariableNameNoResort(mapping[variable], name);
    // The list is not sorted here, so that a series of renamings can run by fixed positions. The
    // caller has to sort it once the rotation is complete.
    variableList->ChangeTextAbsolutePosNoResort(static_cast<int32_t>(variable), name);
    return 1;
}

// ---- ranges and paired variables ------------------------------------------------------

int BXVirtualDataBase::GetMinMaxForVariable(long variable, double* min, double* max)
{
    double low = UNDEFINED_VALUE, high = UNDEFINED_VALUE;
    int found = 0;
    const char* name = VariableName(variable);
    if (name) {
        // The range starts from the first member's answer, so no value is too large to count.
        auto take = [&](int answered, double a, double b) {
            // A member that gives no answer leaves the range alone, so undefined bounds never mix
            // with real ones. Members answering 2 to 8 and -1 to 5 give -1 to 8.
            if (!answered) return;
            if (!found || a < low) low = a;
            if (!found || b > high) high = b;
            found = 1;
        };
        for (int i = 0; i < sheetCount; ++i) {
            if (!IsSheetCounted(i)) continue;
            double a = UNDEFINED_VALUE, b = UNDEFINED_VALUE;
            int answered = sheets[i]->GetMinMaxValues(name, &a, &b);
            take(answered, a, b);
        }
        for (int i = 0; i < databaseCount; ++i) {
            if (!IsDatabaseCounted(i)) continue;
            double a = UNDEFINED_VALUE, b = UNDEFINED_VALUE;
            int answered = databases[i]->GetMinMaxValues(name, &a, &b);
            take(answered, a, b);
        }
    }
    if (min) *min = found ? low : UNDEFINED_VALUE;
    if (max) *max = found ? high : UNDEFINED_VALUE;
    return found;
}

int BXVirtualDataBase::GetPlotMinMaxStepForVariable(long variable, double* min, double* max, double* step)
{
    double low, high;
    // Without any data there is no range to build an axis on, so whichever outputs were asked for
    // are set to undefined and the answer is 0.
    if (!GetMinMaxForVariable(variable, &low, &high)) {
        if (min) *min = UNDEFINED_VALUE;
        if (max) *max = UNDEFINED_VALUE;
        if (step) *step = UNDEFINED_VALUE;
        return 0;
    }
    AutoAxis axis;
    double a, b, s;
    // The data range is turned into limits and a step for an axis, so the minimum and maximum
    // returned here need not equal those of GetMinMaxForVariable.
    axis.get_autorange(low, high, &a, &b, &s);
    if (min) *min = a;
    if (max) *max = b;
    if (step) *step = s;
    return 1;
}

void BXVirtualDataBase::SetPlotMinMaxStepForVariables(double minX, double minY, double minZ, double maxX,
                                                      double maxY, double maxZ, double axisMinX, double axisMinY,
                                                      double axisMinZ, double axisMaxX, double axisMaxY,
                                                      double axisMaxZ)
{
    plotRanges = {minX, minY, minZ, maxX, maxY, maxZ, axisMinX, axisMinY, axisMinZ, axisMaxX, axisMaxY, axisMaxZ};
}

namespace {
// The pairs a worksheet writes for two columns: rows 0 to the smaller largest index of
// the two, so one more than the worksheet's own answer, which is that index.
long SheetPairs(BXDataSheet* sheet, const char* x, const char* y)
{
    BXSheetVariableObject* cx = sheet->GetVariableObject(x);
    BXSheetVariableObject* cy = sheet->GetVariableObject(y);
    // Both columns must exist and have the same subtype to be paired; otherwise the sheet
    // contributes nothing.
    if (!cx || !cy || cx->GetVariableSubType() != cy->GetVariableSubType()) return 0;
    long last = sheet->GetLargestNumberOfObjectIndexSetInJointVariable(x, y);
    // A largest index of 9 means rows 0 to 9, which are 10 pairs. A negative index means that
    // there are none.
    return last >= 0 ? last + 1 : 0;
}
} // namespace

long BXVirtualDataBase::GetLargestNumberOfObjectIndexSetInJointVariable(long x, long y)
{
    const char* xName = VariableName(x);
    const char* yName = VariableName(y);
    if (!xName || !yName) return 0;
    long total = 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i)) total += SheetPairs(sheets[i], xName, yName);
    // A database's answer is added unchanged, while a sheet's index goes through SheetPairs to
    // become a count.
    for (int i = 0; i < databaseCount; ++i)
        if (IsDatabaseCounted(i)) total += databases[i]->GetLargestNumberOfObjectIndexSetInJointVariable(xName, yName);
    return total;
}

// Both arrays must hold at least as many values as GetLargestNumberOfObjectIndexSetInJointVariable
// returns for the same two variables. Sheets are written first and databases after them, in the
// order in which that method counts them.
void BXVirtualDataBase::FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(long x, long y, double* xs, double* ys)
{
    const char* xName = VariableName(x);
    const char* yName = VariableName(y);
    if (!xName || !yName || !xs || !ys) return;
    // Each member writes at the position reached so far and the position advances by
    // exactly what it wrote, so arrays of the view's count hold every pair.
    long position = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        // The count is taken by the same function as the total, so offsets and array size agree. A
        // sheet of 10 pairs followed by a database of 5 writes at positions 0 and 10 and fills 15
        // places.
        long n = SheetPairs(sheets[i], xName, yName);
        if (n <= 0) continue;
        sheets[i]->FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(xName, yName, position, xs, ys);
        position += n;
    }
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        long n = databases[i]->GetLargestNumberOfObjectIndexSetInJointVariable(xName, yName);
        if (n <= 0) continue;
        databases[i]->FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(xName, yName, position, xs, ys);
        position += n;
    }
}

// ---- single-worksheet helpers ---------------------------------------------------------

void BXVirtualDataBase::SetColumnWidth(long width, long variable)
{
    const char* name = VariableName(variable);
    if (name && sheetCount == 1 && IsSheetCounted(0)) sheets[0]->SetColumnWidth(width, name);
}

int BXVirtualDataBase::GetColumnWidth(long variable)
{
    // -1 means that no width can be given: the view has no variables, or it does not show exactly
    // one counted sheet. The setter ignores such cases silently.
    if (!variableList || variableList->Howmany() == 0 || sheetCount != 1 || !IsSheetCounted(0)) return -1;
    const char* name = VariableName(variable);
    return name ? static_cast<int>(sheets[0]->GetColumnWidth(name)) : -1;
}

void BXVirtualDataBase::SetColumnWidthForObjectName(long width)
{
    if (variableList && sheetCount == 1 && IsSheetCounted(0)) sheets[0]->SetColumnWidthForObjectName(width);
}

int BXVirtualDataBase::GetColumnWidthForObjectName()
{
    if (!variableList || sheetCount != 1 || !IsSheetCounted(0)) return -1;
    return static_cast<int>(sheets[0]->GetColumnWidthForObjectName());
}

RGBColor* BXVirtualDataBase::GetPointerToVariableNameColor(long variable)
{
    const char* name = VariableName(variable);
    if (!name || sheetCount != 1 || !IsSheetCounted(0)) return ApplicationBlack();
    RGBColor* colour = sheets[0]->GetPointerToNameColor(name);
    // A column without a colour of its own is shown in black, as is a variable that cannot be
    // found. The pointer may lead to the shared black, so change colours through
    // SetVariableNameColor and not through this pointer.
    return colour ? colour : ApplicationBlack();
}

void BXVirtualDataBase::SetVariableNameColor(long variable, RGBColor* colour)
{
    const char* name = VariableName(variable);
    if (name && colour && sheetCount == 1 && IsSheetCounted(0)) sheets[0]->SetVariableNameColor(name, colour);
}

RGBColor* BXVirtualDataBase::GetPointerToValueColor(long row, long variable)
{
    const char* name = VariableName(variable);
    // The row is checked against the sheet's length before the sheet is asked, so rows past the
    // end simply appear in black.
    if (!name || sheetCount != 1 || !IsSheetCounted(0) || row < 0 || row >= sheets[0]->GetNumObjects())
        return ApplicationBlack();
    RGBColor* colour = sheets[0]->GetPointerToValueColor(row, name);
    return colour ? colour : ApplicationBlack();
}

void BXVirtualDataBase::SetValueColor(long firstRow, long lastRow, long variable, RGBColor* colour)
{
    const char* name = VariableName(variable);
    if (!name || !colour || sheetCount != 1 || !IsSheetCounted(0)) return;
    // A range that runs backwards or starts outside the sheet's rows is dropped as a whole, and no
    // cell changes colour.
    if (lastRow < firstRow || firstRow < 0 || firstRow >= sheets[0]->GetNumObjects()) return;
    sheets[0]->SetValueColor(firstRow, lastRow, name, colour);
}

// Only this one column is reordered. To move whole rows, the caller must apply the same order to
// each variable and to the row names through ReorderObjectNameListAccordingToIndexList, or values
// and names drift apart.
int BXVirtualDataBase::ReorderVariableObjectAccordingToIndexList(long variable, const int32_t* order, long n)
{
    const char* name = VariableName(variable);
    if (!name || !order || sheetCount != 1 || !IsSheetCounted(0)) return 0;
    return sheets[0]->ReorderVariableObjectAccordingToIndexList(name, order, n);
}

int BXVirtualDataBase::ReorderObjectNameListAccordingToIndexList(const int32_t* order, long n)
{
    if (!variableList || !order || sheetCount != 1 || !IsSheetCounted(0)) return 0;
    return sheets[0]->ReorderObjectNameListAccordingToIndexList(order, n);
}

MatrixCoordinates* BXVirtualDataBase::GetPointerToMatrixCoordinates()
{
    return sheetCount == 1 ? sheets[0]->GetPointerToMatrixCoordinates() : nullptr;
}

MatrixCoordinates* BXVirtualDataBase::GetPointerToMatrixCoordinatesFromFirstsheetWithThisVariable(long variable)
{
    if (!variableList || variable < 0 || variable >= variableList->Howmany()) return nullptr;
    const char* name = VariableName(variable);
    if (!name) {
        SendCharMessage("@ fail 23$");
        return nullptr;
    }
    // The sheets are searched in view order and the first one with the variable supplies the
    // coordinates, even if later sheets have the variable too.
    for (int i = 0; i < sheetCount; ++i)
        if (sheets[i]->IsThisvariablePresent(name)) return sheets[i]->GetPointerToMatrixCoordinates();
    return nullptr;
}
