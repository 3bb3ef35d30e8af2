#pragma once
// The kind chooser of an import session: a free-standing window (dialog 2000) that asks how
// one file is to be read, and the parent of the one import dialog shown as a sheet on it.
//
// The chooser holds its own copies of the three remembered setting groups; each import
// dialog starts from the chooser's copy and writes its items back when it forwards OK or
// cancel. The application takes the copies back when it deletes the chooser at the end of
// the session (the one dialog whose results are read at its deletion).
//
// Close-downs: the chooser and its child are deleted only from the application's
// close-down event. OK in a child closes the child and then the chooser (two events);
// cancel in a child closes the child only; cancel in the chooser, or its deactivation while
// it has no child, ends the session. WhatButtonWasClicked answers 2 when the next close-down
// is the chooser's own.
#include "app/window/BaseDialog.h"
#include "import/session/ImportSettings.h"
#include "platform/files/Files.h"

#include <string>

inline constexpr short kImportKindChooserDialog = 2000;

// The values of the kind pop-up (item 4). 8 has no menu entry: only a file that passes the
// shapefile test starts with it.
enum ImportKind : int {
    kImportDelimited = 1,
    kImportDelimitedFreeFormat = 2,
    kImportNumericMatrix = 3,
    kImportNone = 4,
    kImportDBaseTable = 5,
    kImportBinaryMatrix = 6,
    kImportShapefile = 8,
};

class ImportDialog2;
class ImportDialog3;
class ImportDialog4;

class ImportDialog1 : public BaseDialog {
public:
    ImportDialog1(char* name, FSSpec* file, int kind);
    ~ImportDialog1() override;

    int AreYouADialogWindow() override { return 0; }
    void Deactivate(EventRecord& event) override;
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override {}
    void HandleItemHit(short item) override;

    void SetSelectionStateForDelimited(const DelimitedImportSelectionState& state) { delimited = state; }
    void SetSelectionStateForDelimitedMatrix(const DelimitedMatrixSelectionState& state) { matrix = state; }
    void SetSelectionStateForBinaryImport(const BinaryImportSelectionState& state) { binary = state; }
    // The copies; the other-delimiter text is cut to its first character first.
    void GetSelectionStatesForDelimited(DelimitedImportSelectionState* state);
    void GetSelectionStateForDelimitedMatrix(DelimitedMatrixSelectionState* state) { *state = matrix; }
    void GetSelectionStateForBinaryImport(BinaryImportSelectionState* state) { *state = binary; }

    int WhatButtonWasClicked() const { return clickedButton; }
    int GetKind() const { return kind; }
    BaseDialog* GetOpenChild() const;
    const std::string& GetTitleText() const { return titleText; }

private:
    void OpenTheChildOfTheKind();
    void ShowChild(BaseDialog* child, const char* title);
    // The child's settings copied into the chooser's group of its kind.
    void TakeTheChildsSettings();
    void SetTitle(const char* utf8);

    FSSpec file{};
    int kind = kImportDelimited;
    int clickedButton = -1;
    int closeAfterChild = 0;
    BaseDialog* tableDialog = nullptr;   // shapefile or dBase picker
    ImportDialog2* delimitedDialog = nullptr;
    ImportDialog3* matrixDialog = nullptr;
    ImportDialog4* binaryDialog = nullptr;
    std::string titleText;
    DelimitedImportSelectionState delimited;
    DelimitedMatrixSelectionState matrix;
    BinaryImportSelectionState binary;
};
