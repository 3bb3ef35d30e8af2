/*
 * Runs two dialogs that import a file as a matrix, one for delimited text and one for binary
 * numbers. A hit goes first to the shared layout handling, then to the dialog's own items, and
 * last to the parent window. Preview and OK both end in the virtual Read, which passes the current
 * item values to the sheet's reader; preview shows the resulting sheet in the pane, while OK
 * builds a worksheet window from it. The items themselves hold the settings, so rules that uncheck
 * or disable items run after the values they depend on are written.
 */
#include "import/matrix/MatrixImportDialogs.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/text/NumberText.h"
#include "import/text/ImportNumberFormat.h"
#include "model/worksheet/DataSheet.h"
#include "worksheet/builder/WorksheetBuilder.h"

#include <bit>
#include <string>

namespace {
constexpr short kNumericMatrixDialog = 2012, kBinaryMatrixDialog = 2014;
constexpr short kDecimalMenu = 2103, kThousandsMenu = 2104;
const char kUnableToParse[] = "Quorel was unable to parse the file !   Check your settings and try again.";
// Listed by item number, 11 to 15, which puts kind 3 before kind 2. SetLayout pairs this array
// with its own by index, so both must keep the same order.
constexpr short kHeaderRadios[5] = {MatrixImportDialog::kHeader0, MatrixImportDialog::kHeader1,
                                    MatrixImportDialog::kHeader3, MatrixImportDialog::kHeader2,
                                    MatrixImportDialog::kHeader4};
// ImportDialog4::Read compares this with the little-endian item: a checked item gives swap 0 on a
// little-endian machine and 1 on a big-endian one.
constexpr int kHostIsLittleEndian = std::endian::native == std::endian::little;
} // namespace

// ---- what both dialogs share ----------------------------------------------------------------------

MatrixImportDialog::MatrixImportDialog(short dialogID, const char* title, FSSpec* file, const char* name,
                                       BaseWindow* parent, short rowsBar, short columnsBar)
    : ImportPreviewDialog(dialogID, title, file, name, parent, {kPane, rowsBar, columnsBar, 0, 0},
                          PreviewPaneStyle{0, 6, 0x08000100})
{
}

// Writes the values first and the enabled states after them. HeaderKindChanged comes last because
// the binary dialog's version reads the kHeader4 radio that was just set.
void MatrixImportDialog::SetLayout(const MatrixLayoutSelection& layout)
{
    SetValue(kByVariable, layout.variableAfterVariable);
    SetValue(kByObject, layout.objectAfterObject);
    const int32_t radios[5] = {layout.header0, layout.header1, layout.header3, layout.header2, layout.header4};
    for (int i = 0; i < 5; ++i) SetValue(kHeaderRadios[i], radios[i]);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kCount, std::to_string(layout.count).c_str());
    EnableItem(kCount, layout.header4 != 0);
    HeaderKindChanged();
}

// Nothing is cached: each call reads the items as they stand, so HeaderKind and a saved selection
// state reflect the latest edit.
MatrixLayoutSelection MatrixImportDialog::GetLayout()
{
    MatrixLayoutSelection layout;
    layout.variableAfterVariable = Value(kByVariable);
    layout.objectAfterObject = Value(kByObject);
    layout.header0 = Value(kHeader0);
    layout.header1 = Value(kHeader1);
    layout.header3 = Value(kHeader3);
    layout.header2 = Value(kHeader2);
    layout.header4 = Value(kHeader4);
    layout.count = static_cast<int32_t>(Count());
    return layout;
}

int MatrixImportDialog::HeaderKind() { return HeaderKindOf(GetLayout()); }

// The text is converted anew on each call and its range is not checked here; for a numeric matrix
// without a header, SplitTheValuesByTheCount refuses a count below 1.
long MatrixImportDialog::Count() { return strtoint(ItemText(kCount).c_str()); }

// A true result ends the caller's own dispatch, but the caller still forwards the hit to the
// parent. Radio groups are written as a whole: a hit on item 9 stores 0 in item 8 and 1 in item 9.
bool MatrixImportDialog::HandleLayoutItem(short item)
{
    if (item == kByVariable || item == kByObject) {
        SetValue(kByVariable, item == kByVariable);
        SetValue(kByObject, item == kByObject);
        return true;
    }
    for (short radio : kHeaderRadios) {
        if (radio != item) continue;
        for (short other : kHeaderRadios) SetValue(other, other == item);
        EnableItem(kCount, item == kHeader4);
        HeaderKindChanged();
        return true;
    }
    // A hit on the count changes nothing, because its text is fetched only when a read or a saved
    // state needs it.
    return item == kCount;
}

int MatrixImportDialog::CreatePreview()
{
    DropPreview();
    BXDataSheet* sheet = NewSheetOnTheFile();
    if (!sheet) return 0;
    ComRecordBetweenWindowAndData record;
    // The numeric reader gives the record to OpenTheMatrixFile, which disposes the contents before
    // making them fresh, so the record has to be initialized by then.
    InitComRecord(&record);
    const int read = Read(sheet, &record, &failureText);
    // The preview needs only the sheet, so the record's contents go whether or not the read
    // succeeded.
    DisposeComRecordContents(&record);
    if (!read) {
        delete sheet;
        return 0;
    }
    ShowPreview(sheet);
    return 1;
}

// Reads the file again into a new sheet instead of reusing the previewed one, so the import
// follows the settings at the moment of OK. The window pointer is reset first, so a failed read
// cannot leave the window of an earlier import behind.
int MatrixImportDialog::GO()
{
    importedWindow = nullptr;
    DropPreview();
    BXDataSheet* sheet = NewSheetOnTheFile();
    if (!sheet) return 0;
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    if (!Read(sheet, &record, &failureText)) {
        DisposeComRecordContents(&record);
        delete sheet;
        return 0;
    }
    char name[1024] = {};
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->GetNewSheetName(name);
    // After a good read the sheet and the record go to the builder, and this method frees neither.
    // A failed build adds nothing to failureText, so ImportOrPreview then falls back on its
    // general message.
    return BuildWorksheetWindow(sheet, name, 0, &record, &importedWindow) == kWorksheetBuilt;
}

void MatrixImportDialog::ImportOrPreview(short item)
{
    // Cleared before each attempt, or a failure without a text of its own would repeat the message
    // of an earlier one.
    failureText.clear();
    if (!(item == kOK ? GO() : CreatePreview()))
        ReportFailureOf(item, failureText.empty() ? kUnableToParse : failureText.c_str());
}

// ---- the numeric matrix ------------------------------------------------------------------------------

ImportDialog3::ImportDialog3(char* name, FSSpec* file, BaseWindow* parent)
    : MatrixImportDialog(kNumericMatrixDialog, ("Numeric Matrix Import For: " + std::string(name ? name : "")).c_str(),
                         file, name, parent, kRowsBar, kColumnsBar)
{
    // Without a window the constructor stops before it touches menus or items.
    if (!platformWindow) return;
    PortScope portScope(windowPort);
    AttachPopUpMenu(kDecimal, kDecimalMenu, 1);
    AttachPopUpMenu(kThousands, kThousandsMenu, 1);
    SetLayout(MatrixLayoutSelection());
}

void ImportDialog3::SetSelectionState(const DelimitedMatrixSelectionState& s)
{
    if (!dialogRecord) return;
    SetLayout(s.layout);
    SetValue(kTab, s.tab);
    SetValue(kComma, s.comma);
    SetValue(kSemicolon, s.semicolon);
    SetValue(kSpace, s.space);
    SetValue(kConsecutive, s.consecutive);
    SetValue(kDecimal, s.decimal);
    SetValue(kThousands, s.thousands);
    // Applies the same rule as CommaRule but without an alert, since the state comes from the
    // caller and not from a click. For example, a state with comma 1 and decimal 2 ends with the
    // comma delimiter unchecked.
    if (Value(kComma) && (Value(kDecimal) == 2 || Value(kThousands) == 1)) SetValue(kComma, 0);
}

void ImportDialog3::FillInSelectionState(DelimitedMatrixSelectionState* s)
{
    if (!s || !dialogRecord) return;
    s->layout = GetLayout();
    s->tab = Value(kTab);
    s->comma = Value(kComma);
    s->semicolon = Value(kSemicolon);
    s->space = Value(kSpace);
    s->consecutive = Value(kConsecutive);
    s->decimal = Value(kDecimal);
    s->thousands = Value(kThousands);
}

int ImportDialog3::AtLeastOneDelimiterSelected()
{
    return Value(kTab) || Value(kComma) || Value(kSemicolon) || Value(kSpace);
}

// Keeps comma from being both a delimiter and a part of numbers; the delimiter is the one that
// gives way. Value 1 of the thousands menu and value 2 of the decimal menu mean comma. Thousands
// is tested first, so its message is shown if both apply.
void ImportDialog3::CommaRule()
{
    if (!Value(kComma)) return;
    const char* message = Value(kThousands) == 1   ? "If the thousand separator is comma, comma cannot be a delimiter !"
                          : Value(kDecimal) == 2 ? "If the decimal separator is comma, comma cannot be a delimiter !"
                                                 : nullptr;
    if (!message) return;
    AlertTheUserWithThisMessage(message, "The comma delimiter checkbox has been unchecked");
    SetValue(kComma, 0);
}

int ImportDialog3::Read(BXDataSheet* sheet, ComRecordBetweenWindowAndData* record, std::string* failure)
{
    // A named local, so that it lives until the reader has returned; a temporary would be
    // destroyed before the call.
    ImportNumberFormatScope numbers(Value(kDecimal), Value(kThousands));
    return sheet->ReadDelimetdNumericMatrix(record, Value(kTab), Value(kComma), Value(kSemicolon), Value(kSpace),
                                            Value(kConsecutive), HeaderKind(), Count(), Order(), failure);
}

void ImportDialog3::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    if (HandleLayoutItem(item)) {
    } else if (item == kOK || item == kPreview) {
        if (!AtLeastOneDelimiterSelected()) ReportFailureOf(item, "At least one delimiter must be selected !");
        else ImportOrPreview(item == kOK ? short{kOK} : short{kPreview});
    } else if (item == kTab || item == kSemicolon || item == kSpace || item == kConsecutive) {
        SetValue(item, !Value(item));
    } else if (item == kComma) {
        SetValue(kComma, !Value(kComma));
        CommaRule();
    } else if (item == kDecimal || item == kThousands) {
        const int decimal = Value(kDecimal), thousands = Value(kThousands);
        // Decimal 1 and thousands 2 are the same character, and so are decimal 2 and thousands 1.
        // The menu just used is moved and the other is left alone: picking decimal 1 while
        // thousands is 2 puts decimal back to 2.
        if ((decimal == 1 && thousands == 2) || (decimal == 2 && thousands == 1)) {
            AlertTheUserWithThisMessage("The decimal and thousand separators cannot be the same !",
                                        "Ensure the separators are Unique.");
            if (item == kDecimal) SetValue(kDecimal, decimal == 1 ? 2 : 1);
            else SetValue(kThousands, decimal == 1 ? 1 : 2);
        }
        // Runs after the correction above, because that may itself turn a separator into a comma:
        // thousands 2 with decimal 1 becomes thousands 1, which rules out the comma delimiter.
        CommaRule();
    }
    if (parentWindow) parentWindow->MovableModalDialogWasHit(item);
}

// ---- the binary matrix -------------------------------------------------------------------------------

ImportDialog4::ImportDialog4(char* name, FSSpec* file, BaseWindow* parent)
    : MatrixImportDialog(kBinaryMatrixDialog, ("Binary Matrix Import For: " + std::string(name ? name : "")).c_str(),
                         file, name, parent, kRowsBar, kColumnsBar)
{
    if (!platformWindow) return;
    SetSelectionState(BinaryImportSelectionState());
}

// With kind 4 the count takes the place of a header, so the group of header field settings is
// disabled.
void ImportDialog4::HeaderKindChanged() { EnableItem(kHeaderGroup, !Value(kHeader4)); }

// Changes enabled states only, never values. The unsigned item is available just for integers: one
// byte enables it, four bytes enables it unless reals are chosen, and eight-byte reals disable it.
void ImportDialog4::ValueKindRules()
{
    const bool four = Value(kFourBytes) != 0;
    EnableItem(kFourByteReals, four);
    EnableItem(kFourByteIntegers, four);
    const bool integers = Value(kOneByte) || Value(kTwoBytes) || (four && !Value(kFourByteReals));
    EnableItem(kUnsigned, integers);
}

void ImportDialog4::SetSelectionState(const BinaryImportSelectionState& s)
{
    if (!dialogRecord) return;
    SetLayout(s.layout);
    const int32_t values[13] = {s.oneByte,      s.twoBytes,         s.fourBytes,      s.eightByteReals, s.integersUnsigned,
                                s.fourByteReals, s.fourByteIntegers, s.headerUnsigned, s.header1Byte,    s.header2Bytes,
                                s.header4Bytes, s.header8Bytes,     s.littleEndian};
    // Matched with the values above by index and not sorted by item number, so an entry added to
    // one array needs its partner at the same place in the other.
    const short items[13] = {kOneByte,       kTwoBytes,         kFourBytes,      kEightByteReals, kUnsigned,
                             kFourByteReals, kFourByteIntegers, kHeaderUnsigned, kHeader1Byte,    kHeader2Bytes,
                             kHeader4Bytes,  kHeader8Bytes,     kLittleEndian};
    for (int i = 0; i < 13; ++i) SetValue(items[i], values[i]);
    // Has to follow the loop, since it reads the value kinds back from the items.
    ValueKindRules();
    HeaderKindChanged();
}

void ImportDialog4::FillInSelectionState(BinaryImportSelectionState* s)
{
    if (!s || !dialogRecord) return;
    s->layout = GetLayout();
    s->oneByte = Value(kOneByte);
    s->twoBytes = Value(kTwoBytes);
    s->fourBytes = Value(kFourBytes);
    s->eightByteReals = Value(kEightByteReals);
    s->integersUnsigned = Value(kUnsigned);
    s->fourByteReals = Value(kFourByteReals);
    s->fourByteIntegers = Value(kFourByteIntegers);
    s->headerUnsigned = Value(kHeaderUnsigned);
    s->header1Byte = Value(kHeader1Byte);
    s->header2Bytes = Value(kHeader2Bytes);
    s->header4Bytes = Value(kHeader4Bytes);
    s->header8Bytes = Value(kHeader8Bytes);
    s->littleEndian = Value(kLittleEndian);
}

int ImportDialog4::Read(BXDataSheet* sheet, ComRecordBetweenWindowAndData* record, std::string* failure)
{
    // The reader takes a code, not a byte count: 0, 1, 2 and 3 for fields of 1, 2, 4 and 8 bytes.
    // Four bytes is also the result when no radio is set.
    const int headerWidth = Value(kHeader1Byte) ? 0 : Value(kHeader2Bytes) ? 1 : Value(kHeader8Bytes) ? 3 : 2;
    // Codes 0 and 1 are one-byte and two-byte integers, 2 and 3 four-byte integers and reals, 4
    // eight-byte reals. Four bytes with neither sub-choice set counts as reals, in line with
    // ValueKindRules.
    const int type = Value(kOneByte) ? 0 : Value(kTwoBytes) ? 1 : Value(kFourBytes) ? (Value(kFourByteIntegers) ? 2 : 3) : 4;
    // The file's order is the item's; the bytes are reversed when it is not the machine's.
    const int swap = (Value(kLittleEndian) != 0) != (kHostIsLittleEndian != 0);
    // The items say unsigned while the reader asks for signed, hence both negations.
    return sheet->ReadBinaryNumericMatrix(record, HeaderKind(), headerWidth, !Value(kHeaderUnsigned), type,
                                          !Value(kUnsigned), swap, Count(), Order(), failure);
}

void ImportDialog4::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    auto oneOf = [&](std::initializer_list<short> group) {
        for (short other : group) SetValue(other, other == item);
    };
    if (HandleLayoutItem(item)) {
    } else if (item == kOK || item == kPreview) {
        ImportOrPreview(item == kOK ? short{kOK} : short{kPreview});
    } else if (item >= kOneByte && item <= kEightByteReals) {
        // The range test relies on items 19 to 22 being consecutive and holding nothing but this
        // radio group.
        oneOf({kOneByte, kTwoBytes, kFourBytes, kEightByteReals});
        ValueKindRules();
    } else if (item == kFourByteReals || item == kFourByteIntegers) {
        oneOf({kFourByteReals, kFourByteIntegers});
        ValueKindRules();
    } else if (item >= kHeader1Byte && item <= kHeader8Bytes) {
        oneOf({kHeader1Byte, kHeader2Bytes, kHeader4Bytes, kHeader8Bytes});
    } else if (item == kUnsigned || item == kHeaderUnsigned || item == kLittleEndian) {
        SetValue(item, !Value(item));
    }
    if (parentWindow) parentWindow->MovableModalDialogWasHit(item);
}
