#pragma once
// The numeric matrix (dialog 2012) and binary matrix (dialog 2014) import dialogs, sheets
// on the kind chooser. Both hold the storage order (items 8, 9), the header kind (radios 11
// to 15 for kinds 0, 1, 3, 2, 4) and the count (item 17, enabled only for kind 4); the
// preview reads the whole file; OK imports into a new, shown worksheet window. Every item
// hit is forwarded to the chooser after the dialog's own work.
#include "import/session/ImportSettings.h"
#include "import/text/ImportPreviewDialog.h"

#include <string>

class BXTableWindow;
struct ComRecordBetweenWindowAndData;

class MatrixImportDialog : public ImportPreviewDialog {
public:
    enum CommonItem : short {
        kOK = 1, kCancel = 2, kCancel2 = 3, kPane = 4, kByVariable = 8, kByObject = 9, kHeader0 = 11, kHeader1 = 12,
        kHeader3 = 13, kHeader2 = 14, kHeader4 = 15, kCount = 17,
    };
    MatrixImportDialog(short dialogID, const char* title, FSSpec* file, const char* name, BaseWindow* parent,
                       short rowsBar, short columnsBar);

    int CreatePreview();
    int GO();
    BXTableWindow* GetImportedWindow() { return importedWindow; }

protected:
    // The one read of the file into the sheet, with the dialog's settings.
    virtual int Read(BXDataSheet* sheet, ComRecordBetweenWindowAndData* record, std::string* failure) = 0;
    // Items 8, 9, 11 to 15 and 17: true when the item was one of them.
    bool HandleLayoutItem(short item);
    void SetLayout(const MatrixLayoutSelection& layout);
    MatrixLayoutSelection GetLayout();
    int HeaderKind();
    long Count();
    int Order() { return Value(kByVariable) ? 1 : 2; }
    virtual void HeaderKindChanged() {}
    // OK and preview: the message of a failure shown in the pane.
    void ImportOrPreview(short item);

    std::string failureText;
    BXTableWindow* importedWindow = nullptr;
};

class ImportDialog3 : public MatrixImportDialog {
public:
    enum Item : short {
        kTab = 19, kComma = 20, kSemicolon = 21, kSpace = 22, kConsecutive = 23, kPreview = 24, kDecimal = 26,
        kThousands = 28, kRowsBar = 31, kColumnsBar = 32,
    };
    ImportDialog3(char* name, FSSpec* file, BaseWindow* parent);
    void HandleItemHit(short item) override;
    void SetSelectionState(const DelimitedMatrixSelectionState& state);
    void FillInSelectionState(DelimitedMatrixSelectionState* state);
    int AtLeastOneDelimiterSelected();

protected:
    int Read(BXDataSheet* sheet, ComRecordBetweenWindowAndData* record, std::string* failure) override;

private:
    void CommaRule();
};

class ImportDialog4 : public MatrixImportDialog {
public:
    enum Item : short {
        kOneByte = 19, kTwoBytes = 20, kFourBytes = 21, kEightByteReals = 22, kUnsigned = 23, kFourByteReals = 24,
        kFourByteIntegers = 25, kHeaderGroup = 26, kHeaderUnsigned = 27, kHeader1Byte = 28, kHeader2Bytes = 29,
        kHeader4Bytes = 30, kHeader8Bytes = 31, kLittleEndian = 32, kPreview = 33, kRowsBar = 35, kColumnsBar = 36,
    };
    ImportDialog4(char* name, FSSpec* file, BaseWindow* parent);
    void HandleItemHit(short item) override;
    void SetSelectionState(const BinaryImportSelectionState& state);
    void FillInSelectionState(BinaryImportSelectionState* state);

protected:
    int Read(BXDataSheet* sheet, ComRecordBetweenWindowAndData* record, std::string* failure) override;
    void HeaderKindChanged() override;

private:
    void ValueKindRules();
};
