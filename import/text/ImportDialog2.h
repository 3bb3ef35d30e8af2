#pragma once
// The delimited text import dialog (dialog 2011), a sheet on the kind chooser: the user
// sets how the file is split into fields, looks at a preview of the first lines and imports
// the file into a new worksheet window.
//
// Every item hit is forwarded to the chooser after the dialog's own work, item 2 as 1000.
// OK imports (whether it succeeds or not, the chooser then closes the dialog and itself);
// item 3 cancels. While a read runs the dialog's decimal and thousands characters are in
// force in the application's number format; the application's own are put back after it.
#include "import/session/ImportSettings.h"
#include "import/text/ImportPreviewDialog.h"
#include "foundation/text/TextEncodings.h"
#include "platform/controls/Controls.h"
#include "platform/files/Files.h"

#include <memory>
#include <string>

class BXDataSheet;
class BXTableWindow;

inline constexpr short kDelimitedImportDialog = 2011;

class ImportDialog2 : public ImportPreviewDialog {
public:
    // Items of dialog 2011.
    enum Item : short {
        kOK = 1, kConvert = 2, kCancel = 3, kTab = 5, kComma = 6, kSemicolon = 7, kSpace = 8, kOther = 9,
        kOtherText = 10, kConsecutive = 12, kQuote = 13, kNamesColumn = 15, kNamesRow = 16, kPane = 17,
        kPreview = 18, kDecimal = 21, kThousands = 23, kFreeFormat = 25, kSkip = 26, kSkipCount = 27,
        kEncoding = 28, kRowsBar = 29, kColumnsBar = 30, kDrop = 31, kDropCount = 32,
    };

    ImportDialog2(char* name, FSSpec* file, BaseWindow* parent);
    ~ImportDialog2() override;

    void HandleItemHit(short item) override;

    void SetSelectionState(const DelimitedImportSelectionState& state);
    void FillInSelectionState(DelimitedImportSelectionState* state);
    int AtLeastOneDelimiterSelected();
    // The first lines read into the preview sheet; 1 or 0.
    int CreatePreview();
    // The whole file imported into a new worksheet window; 1 or 0.
    int GO();

    double GetFetchedShare() const { return fetchedShare; }
    unsigned long GetEncoding() const { return encoding; }
    BXTableWindow* GetImportedWindow() { return importedWindow; }
    // The window name for a file name: cut at its last point unless it begins with one,
    // ".qws" appended.
    static std::string WorksheetNameForFile(const std::string& fileName);

protected:
    std::string PreviewTextLine() override;

private:
    struct ReadSettings {
        int tab, comma, semicolon, space, other, consecutive, namesRow, namesColumn, quote, freeFormat, skip, drop;
        std::string otherCharacter;
        int decimal, thousands;
    };
    ReadSettings ReadingParameters();
    // One read of the file into a new sheet; null on failure (the pane's message chosen).
    BXDataSheet* ReadTheFile(long lineLimit, int convert, unsigned long fromEncoding,
                             ComRecordBetweenWindowAndData* record);
    // The encoding the preview's texts are drawn from: UTF-8 once the read has decoded them.
    unsigned long PreviewTextEncoding() const
    {
        return IsUTF16Encoding(static_cast<CFStringEncoding>(encoding)) ? kCFStringEncodingUTF8 : encoding;
    }
    void CommaRule();
    void SeparatorClash(short changed);
    std::string Text(short item) { return ItemText(item); }

    double fetchedShare = 0;
    unsigned long encoding = 0x08000100;
    CFStringEncoding* encodingTable = nullptr;
    long encodingCount = 0;
    BXTableWindow* importedWindow = nullptr;
};
