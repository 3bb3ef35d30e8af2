/*
 * Runs the delimited text import dialog, from its check boxes and menus to a preview or a finished
 * worksheet window. Item hits arrive in HandleItemHit, which keeps the delimiter and number
 * separator choices compatible and starts CreatePreview or GO. Both read through ReadTheFile,
 * which collects the settings from the controls by way of ReadingParameters and fills a new sheet.
 * The controls themselves hold the settings, so they are read afresh for every run. A failed read
 * leaves its reason in the file-wide lastFailure, which HandleItemHit resets before each attempt
 * and reports afterwards.
 */
#include "import/text/ImportDialog2.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileNameText.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/MenuTexts.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/text/NumberText.h"
#include "import/session/PopUpTexts.h"
#include "import/text/DelimiterGuess.h"
#include "import/text/ImportNumberFormat.h"
#include "model/worksheet/DataSheet.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "worksheet/builder/WorksheetBuilder.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {
constexpr unsigned long kUTF8 = 0x08000100;
constexpr unsigned long kMacRoman = 0;
constexpr long kPreviewLines = 100;
constexpr int kRowsPage = 14, kColumnsPage = 10;
constexpr short kQuoteMenu = 2102, kDecimalMenu = 2103, kThousandsMenu = 2104, kEncodingMenu = 2105;

const char kNoDelimiter[] = "At least one delimiter must be selected !";
const char kUnableToParse[] = "Quorel was unable to parse the file !   Check your settings and try again.";
const char kCannotOpen[] = "The file could not be opened.";
const char kNotDelimited[] = "The file does not look like delimited text with these settings: a field longer than "
                             "1,023 bytes, or fewer than two delimiters and line ends.";
// The characters accepted in the other-delimiter field; HandleItemHit clears the field when it
// holds anything else.
const char kOtherCharacters[] = "~!@#$%^&*|";

// The message of the last failed read (the parse message unless the read said more).
const char* lastFailure = kUnableToParse;
} // namespace

ImportDialog2::ImportDialog2(char* name, FSSpec* fileGiven, BaseWindow* parent)
    : ImportPreviewDialog(kDelimitedImportDialog, ("Delimited Import For: " + std::string(name ? name : "")).c_str(),
                          fileGiven, name, parent, {kPane, kRowsBar, kColumnsBar, kRowsPage, kColumnsPage},
                          PreviewPaneStyle{1, 4, kUTF8})
{
    // Without a window there are no items to fill, so the menus and starting values are skipped.
    if (!platformWindow) return;
    PortScope portScope(windowPort);
    AttachPopUpMenu(kQuote, kQuoteMenu, 1);
    AttachPopUpMenu(kDecimal, kDecimalMenu, 1);
    AttachPopUpMenu(kThousands, kThousandsMenu, 3);
    SetValue(kTab, 1);
    for (short item : {kComma, kSemicolon, kSpace, kOther, kConsecutive, kNamesColumn, kNamesRow, kDrop})
        SetValue(item, 0);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kOtherText, "");
    int entries = 0;
    // The table is an array this dialog owns and the destructor frees; menu entry n stands for
    // encodingTable[n - 1].
    encodingTable = FillPopUpWithEncodings(dialogRecord, kEncoding, kEncodingMenu, &entries);
    encodingCount = entries;
    // A missing table is only logged. The dialog stays usable, and HandleItemHit then keeps the
    // current encoding when an entry is picked.
    if (!encodingTable) SendCharMessage("as cf3");
}

ImportDialog2::~ImportDialog2() { delete[] encodingTable; }

// ---- items ---------------------------------------------------------------------------------------

void ImportDialog2::SetSelectionState(const DelimitedImportSelectionState& s)
{
    if (!dialogRecord) return;
    int tab = s.tab;
    // A stored tab of 2 means free format with the tab box checked. It is turned into those two
    // items here, and it also bypasses the guess from the file's first line below.
    if (tab == 2) {
        SetValue(kFreeFormat, 1);
        tab = 1;
    }
    SetValue(kTab, tab);
    SetValue(kComma, s.comma);
    SetValue(kSemicolon, s.semicolon);
    SetValue(kSpace, s.space);
    SetValue(kOther, s.other);
    SetValue(kConsecutive, s.consecutive);
    SetValue(kNamesRow, s.namesRow);
    SetValue(kNamesColumn, s.namesColumn);
    SetValue(kQuote, s.quote);
    // The other character and the decimal entry must be in their items before the guess below,
    // which reads both back from the controls.
    UDialogUtils::SetItemTextWithCString(dialogRecord, kOtherText, s.otherCharacter.c_str());
    SetValue(kDecimal, s.decimal);
    if (s.tab != 2) {
        // Remembered delimiters that do not split the file's first line give way to the one
        // it shows; a comma chosen so brings the decimal point, the comma being taken.
        const std::string other = Text(kOtherText);
        const DelimiterStart remembered{Value(kTab), Value(kComma), Value(kSemicolon), Value(kSpace), Value(kOther)};
        // An empty other field is passed as 0, which makes the guess ignore the other box.
        // Example: with only tab remembered and a first line of a;"b;c";d, no tab is found, the
        // quoted semicolon is not counted, and the remaining two make the semicolon the start.
        const DelimiterStart start =
            DelimitersForTheFile(FirstLineOfTheFile(file.path), file.path, remembered, other.empty() ? 0 : other[0]);
        // The decimal gives way only to a comma that the guess has just brought in. A comma that
        // was already remembered next to a decimal comma is unchecked at the end of this method
        // instead.
        if (start.comma && !remembered.comma && Value(kDecimal) == 2) SetValue(kDecimal, 1);
        SetValue(kTab, start.tab);
        SetValue(kComma, start.comma);
        SetValue(kSemicolon, start.semicolon);
        SetValue(kSpace, start.space);
        SetValue(kOther, start.other);
    }
    // The thousands separator starts at none, whatever was remembered.
    SetValue(kThousands, 3);
    // Same rule as CommaRule, but applied without an alert, since the user has changed nothing
    // yet. Thousands was just set to none, so only the decimal can collide with the comma.
    if (Value(kComma) && Value(kDecimal) == 2) SetValue(kComma, 0);
}

void ImportDialog2::FillInSelectionState(DelimitedImportSelectionState* s)
{
    if (!s || !dialogRecord) return;
    s->tab = Value(kTab);
    s->comma = Value(kComma);
    s->semicolon = Value(kSemicolon);
    s->space = Value(kSpace);
    s->other = Value(kOther);
    s->consecutive = Value(kConsecutive);
    s->namesRow = Value(kNamesRow);
    s->namesColumn = Value(kNamesColumn);
    s->quote = Value(kQuote);
    s->otherCharacter = Text(kOtherText);
    s->decimal = Value(kDecimal);
    s->thousands = Value(kThousands);
}

int ImportDialog2::AtLeastOneDelimiterSelected()
{
    const bool any = Value(kTab) || Value(kComma) || Value(kSemicolon) || Value(kSpace);
    if (any) return 1;
    // The other box counts only with a character in its field, matching ReadingParameters, which
    // passes other as 0 when the field is empty.
    return Value(kOther) && !Text(kOtherText).empty();
}

// Called after a change to the comma box or to a separator menu. The comma delimiter is what
// yields, never the separator, and one alert at most is shown.
void ImportDialog2::CommaRule()
{
    if (!Value(kComma)) return;
    if (Value(kThousands) == 1) {
        AlertTheUserWithThisMessage("If the thousand separator is comma, comma cannot be a delimiter !",
                                    "The comma delimiter checkbox has been unchecked");
        SetValue(kComma, 0);
    } else if (Value(kDecimal) == 2) {
        AlertTheUserWithThisMessage("If the decimal separator is comma, comma cannot be a delimiter !",
                                    "The comma delimiter checkbox has been unchecked");
        SetValue(kComma, 0);
    }
}

// The item named by changed is the one that gives way. Example: picking decimal 2 while thousands
// is 1 puts the decimal back to 1; picking thousands 1 while the decimal is 2 sets thousands to 3,
// none.
void ImportDialog2::SeparatorClash(short changed)
{
    const int decimal = Value(kDecimal), thousands = Value(kThousands);
    // Decimal 1 point, 2 comma; thousands 1 comma, 2 point.
    const bool clash = (decimal == 1 && thousands == 2) || (decimal == 2 && thousands == 1);
    if (clash) {
        AlertTheUserWithThisMessage("The decimal and thousand separators cannot be the same !",
                                    "Ensure the separators are unique.");
        if (changed == kDecimal) SetValue(kDecimal, decimal == 1 ? 2 : 1);
        else SetValue(kThousands, 3);
    }
    // Runs after the clash is settled, so the comma delimiter is judged against the separators
    // that really remain.
    CommaRule();
}

void ImportDialog2::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    switch (item) {
    case kOK:
    case kPreview:
        if (!AtLeastOneDelimiterSelected()) {
            ReportFailureOf(item, kNoDelimiter);
        } else {
            // ReadTheFile replaces this message for two known reasons only, so without the reset
            // an earlier failure's text could be shown for this one.
            lastFailure = kUnableToParse;
            if (!(item == kOK ? GO() : CreatePreview())) ReportFailureOf(item, lastFailure);
        }
        break;
    case kConvert:
        SetValue(kConvert, Value(kConvert) ? 0 : 1);
        // Switching conversion on or off has to work out the encoding again, just as picking a
        // menu entry does.
        [[fallthrough]];
    case kEncoding: {
        const int entry = Value(kEncoding);
        // Must be taken before encoding is overwritten below, as the comparison decides whether
        // the preview has to be read again.
        const bool wasDecoded = IsUTF16Encoding(static_cast<CFStringEncoding>(encoding));
        if (!Value(kConvert)) encoding = kMacRoman;
        else if (encodingTable && entry >= 1 && entry <= encodingCount) encoding = encodingTable[entry - 1];
        // Between two encodings that are both drawn without decoding, a redraw is enough. Only a
        // move into or out of UTF-16 with a preview showing needs a new read.
        if (GetPreviewSheet() && wasDecoded != IsUTF16Encoding(static_cast<CFStringEncoding>(encoding))) {
            // The preview's fields were split for the other kind of text: they are read again.
            lastFailure = kUnableToParse;
            if (!CreatePreview()) ReportFailureOf(kPreview, lastFailure);
            break;
        }
        style.encoding = PreviewTextEncoding();
        RedrawPane();
        break;
    }
    case kComma:
        SetValue(kComma, Value(kComma) ? 0 : 1);
        CommaRule();
        break;
    case kTab:
    case kSemicolon:
    case kSpace:
    case kOther:
    case kConsecutive:
    case kNamesColumn:
    case kNamesRow:
    case kSkip:
    case kDrop:
        SetValue(item, Value(item) ? 0 : 1);
        break;
    case kFreeFormat:
        SetValue(kFreeFormat, Value(kFreeFormat) ? 0 : 1);
        // Free format sets a fixed combination. Decimal 1 and thousands 3 go with the checked
        // comma, so CommaRule has nothing to object to. Switching it off leaves the other boxes as
        // they stand.
        if (Value(kFreeFormat)) {
            SetValue(kTab, 1);
            SetValue(kComma, 1);
            SetValue(kSpace, 1);
            SetValue(kSemicolon, 0);
            SetValue(kOther, 0);
            SetValue(kConsecutive, 1);
            SetValue(kDecimal, 1);
            SetValue(kThousands, 3);
        }
        break;
    case kOtherText: {
        std::string text = Text(kOtherText);
        // Keeps one character, the second when there are more: typing | after ~ gives ~| and
        // leaves |. Typing a after ~ leaves a, which is not in the accepted list, so the field is
        // emptied.
        if (text.size() >= 2) text = text.substr(1, 1);
        if (!text.empty() && !std::strchr(kOtherCharacters, text[0])) text.clear();
        if (text != Text(kOtherText)) UDialogUtils::SetItemTextWithCString(dialogRecord, kOtherText, text.c_str());
        break;
    }
    case kDecimal:
    case kThousands:
        SeparatorClash(item);
        break;
    default:
        break;
    }
    // The parent hears of every hit, failed reads included, once the dialog's own handling is
    // done; kConvert is reported as 1000.
    if (parentWindow) parentWindow->MovableModalDialogWasHit(item == kConvert ? 1000 : item);
}

// ---- reading -------------------------------------------------------------------------------------

ImportDialog2::ReadSettings ImportDialog2::ReadingParameters()
{
    ReadSettings s{};
    s.tab = Value(kTab);
    s.comma = Value(kComma);
    s.semicolon = Value(kSemicolon);
    s.space = Value(kSpace);
    s.otherCharacter = Text(kOtherText);
    s.other = s.otherCharacter.empty() ? 0 : Value(kOther);
    s.consecutive = Value(kConsecutive);
    s.namesRow = Value(kNamesRow);
    s.namesColumn = Value(kNamesColumn);
    // The third quote entry is passed to the reader as 0; the other entries go through unchanged.
    s.quote = Value(kQuote) == 3 ? 0 : Value(kQuote);
    s.freeFormat = Value(kFreeFormat);
    // A count outside 0 to 1000 is dropped, not clamped: 1000 stays 1000, while 1001 and -1 both
    // become 0, as does an unchecked box.
    auto count = [&](short box, short field) {
        if (!Value(box)) return 0;
        const int n = strtoint(Text(field).c_str());
        return n < 0 || n > 1000 ? 0 : n;
    };
    s.skip = count(kSkip, kSkipCount);
    s.drop = count(kDrop, kDropCount);
    s.decimal = Value(kDecimal);
    s.thousands = Value(kThousands);
    return s;
}

// On success the caller receives the sheet and a filled record whose contents it must dispose of
// or hand on. On failure the result is null and the sheet has been deleted.
BXDataSheet* ImportDialog2::ReadTheFile(long lineLimit, int convert, unsigned long fromEncoding,
                                        ComRecordBetweenWindowAndData* record)
{
    // The old preview goes before the read begins, so a failed read leaves no preview behind.
    DropPreview();
    fetchedShare = 0;
    InitComRecord(record);
    BXDataSheet* sheet = NewSheetOnTheFile();
    if (!sheet) return nullptr;
    ReadSettings s = ReadingParameters();
    int why = kDelimitedReadDone;
    int read = 0;
    {
        // The separators apply through this scope object, and the inner braces end it right after
        // the read, before any failure is handled.
        ImportNumberFormatScope numbers(s.decimal, s.thousands);
        read = sheet->ReadDelimetdTextNew(record, s.tab, s.comma, s.semicolon, s.space, s.other, s.consecutive,
                                          s.namesRow, s.namesColumn, s.quote, s.otherCharacter.data(), s.freeFormat,
                                          s.skip, lineLimit, &fetchedShare, s.drop, convert, fromEncoding, &why);
    }
    if (!read) {
        if (why == kDelimitedReadCannotOpen) lastFailure = kCannotOpen;
        else if (why == kDelimitedReadNotDelimited) lastFailure = kNotDelimited;
        fetchedShare = 0;
        DisposeComRecordContents(record);
        delete sheet;
        return nullptr;
    }
    return sheet;
}

int ImportDialog2::CreatePreview()
{
    ComRecordBetweenWindowAndData record;
    // UTF-16 text is decoded as the file is read; the texts of any other encoding are
    // converted as the pane draws them.
    const bool decoded = IsUTF16Encoding(static_cast<CFStringEncoding>(encoding));
    // UTF-16 is converted during the read from its own encoding. Other text is read unconverted,
    // and PreviewTextEncoding then tells the pane how to draw it, so style.encoding is set before
    // the sheet is shown.
    BXDataSheet* sheet = ReadTheFile(kPreviewLines, decoded ? 1 : 0, decoded ? encoding : kUTF8, &record);
    DisposeComRecordContents(&record);
    if (!sheet) return 0;
    style.encoding = PreviewTextEncoding();
    ShowPreview(sheet);
    return 1;
}

std::string ImportDialog2::WorksheetNameForFile(const std::string& name)
{
    std::string base = name;
    // Only the last extension is replaced: data.2024.csv becomes data.2024.qws. A point in first
    // place is not taken as an extension, so .csv becomes .csv.qws.
    const size_t point = base.rfind('.');
    if (point != std::string::npos && point > 0) base.resize(point);
    return base + ".qws";
}

int ImportDialog2::GO()
{
    // Cleared first and set only at the very end, so after a failed import it is null and not a
    // window from an earlier run.
    importedWindow = nullptr;
    ComRecordBetweenWindowAndData record;
    // The file is read again with the chosen conversion; the preview sheet cannot serve, being
    // read with a limit of 100 lines.
    BXDataSheet* sheet = ReadTheFile(-1, Value(kConvert), encoding, &record);
    if (!sheet) return 0;
    std::string name;
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        char newName[1024] = {};
        app->GetNewSheetName(newName);
        name = newName;
    }
    char utf8[507] = {};
    // The file's own name wins; the application's new sheet name remains only when no UTF-8 name
    // can be had.
    if (FillInFileNameAsUTF8(&file, utf8, sizeof utf8) && utf8[0]) name = WorksheetNameForFile(utf8);
    BXTableWindow* window = nullptr;
    if (BuildWorksheetWindow(sheet, name.c_str(), -1000, &record, &window) != kWorksheetBuilt) return 0;
    int undefinedOn = 0;
    char undefinedText[256] = {};
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetImportUndefinedFlagAndString(&undefinedOn, undefinedText);
    if (undefinedOn && undefinedText[0]) {
        ReadSettings s = ReadingParameters();
        // The scope inside ReadTheFile has ended by now, so the same separators are put in force
        // again for turning text columns into numbers. This happens before the window is shown.
        ImportNumberFormatScope numbers(s.decimal, s.thousands);
        window->ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLossExcelVersion(undefinedText);
    }
    ShowBuiltWorksheet(window);
    importedWindow = window;
    return 1;
}

std::string ImportDialog2::PreviewTextLine()
{
    std::string line = ImportPreviewDialog::PreviewTextLine();
    // fetchedShare is a percentage filled in by the read; 12.5 gives "less than 12.50% of the
    // file". At 100 the note is left out.
    if (fetchedShare < 100) {
        char note[96];
        std::snprintf(note, sizeof note, "    Display is less than %.2f%% of the file.", fetchedShare);
        line += note;
    }
    int undefinedOn = 0;
    char undefinedText[256] = {};
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetImportUndefinedFlagAndString(&undefinedOn, undefinedText);
    // GO carries out this translation after building the window, whereas CreatePreview does not,
    // so the line tells the user that the two may differ.
    if (undefinedOn) line += " Undefined translation skipped in preview.";
    return line;
}
