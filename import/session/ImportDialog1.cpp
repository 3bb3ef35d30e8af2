// The kind chooser and the application's side of an import session: starting it with the
// remembered settings and ending it by taking them back.
#include "import/session/ImportDialog1.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/KeptPopUpMenus.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/files/FileNameText.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/dialogs/UserAlerts.h"
#include "import/dbase/ImportDataFromDBFFileDialog.h"
#include "import/dbase/dBaseReader.h"
#include "import/matrix/MatrixImportDialogs.h"
#include "import/shapefile/ImportDataFromShapeFileDialog.h"
#include "import/shapefile/ShapeFileReader.h"
#include "import/text/ImportDialog2.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "prefs/records/PreferenceRecords.h"

#include <memory>
#include <new>

namespace {
// Runs one import session around a global pointer to the chooser window. InitializeImportSession
// makes the chooser and gives it three setting groups built from the stored values;
// EndTheImportSession reads them back, stores them and deletes the chooser. In between, OK opens a
// child dialog for the chosen kind, and the child's hits come back through
// MovableModalDialogWasHit. Hits and deactivation only schedule a close-down;
// CloseDownYourMovableModalDialog deletes the child later. The pair clickedButton and
// closeAfterChild carries the decision from the hit to that later step.
constexpr short kKindPopUp = 4, kKindMenu = 2101;
constexpr short kOK = 1, kCancel = 2;
constexpr int kChooserWindowType = kWindowTypeTextImportFirstPage;

// The name of the file as a C string (UTF-8).
std::string NameOf(const FSSpec& file)
{
    char name[1024] = {};
    // The lookup takes a non-const pointer, so it works on a copy and the caller's file stays
    // const. A failed lookup gives an empty name, which callers pass on as it is.
    FSSpec copy = file;
    if (!FillInFileNameAsUTF8(&copy, name, sizeof name)) return {};
    return name;
}
} // namespace

// ---- the application's side -------------------------------------------------------------------

void ApplicationCommands::InitializeImportSession(FSSpec* file, int kind)
{
    if (!file) return;
    std::string name = NameOf(*file);
    // One session at a time: the open chooser comes to the front instead of a second one.
    if (TheOpenImportDialog) {
        SendCharMessage("An import session is open already; not imported: ", name.c_str());
        if (WindowRef open = TheOpenImportDialog->GetWindowPtr()) SelectWindow(open);
        return;
    }
    // The constructor returns early when its window cannot be made, so a non-null pointer alone
    // does not mean success; the window is tested too. The global is set only after both tests
    // pass.
    auto* chooser = new (std::nothrow) ImportDialog1(name.data(), file, kind);
    if (!chooser || !chooser->GetWindowPtr()) {
        delete chooser;
        AlertTheUserWithThisMessage("The import could not be started.", "Its window could not be made.");
        return;
    }
    TheOpenImportDialog = chooser;
    TheImportChooserIsClosing = 0;
    DelimitedImportSelectionState delimited;
    DelimitedMatrixSelectionState matrix;
    BinaryImportSelectionState binary;
    // The other delimiter and the matrix count live in globals outside the stored settings array,
    // so they travel beside it in this small struct.
    ImportLaunchValues launch{TheImportOtherDelimiter, TheImportMatrixCount};
    BuildImportGroups(TheImportSessionSettings, launch, &delimited, &matrix, &binary);
    // The groups must be in the chooser before a child opens, because each child starts from the
    // chooser's copy.
    chooser->SetSelectionStateForDelimited(delimited);
    chooser->SetSelectionStateForDelimitedMatrix(matrix);
    chooser->SetSelectionStateForBinaryImport(binary);
    AdjustMenus();
}

void ApplicationCommands::EndTheImportSession()
{
    // The global is compared and kept as a base window pointer; the cast gives null both when no
    // session is open and when the object is not the chooser. The closing flag is cleared in
    // either case.
    auto* chooser = dynamic_cast<ImportDialog1*>(TheOpenImportDialog);
    TheImportChooserIsClosing = 0;
    if (!chooser) return;
    DelimitedImportSelectionState delimited;
    DelimitedMatrixSelectionState matrix;
    BinaryImportSelectionState binary;
    // The groups exist only inside the chooser, so they have to be read before it is deleted
    // below.
    chooser->GetSelectionStatesForDelimited(&delimited);
    chooser->GetSelectionStateForDelimitedMatrix(&matrix);
    chooser->GetSelectionStateForBinaryImport(&binary);
    ImportLaunchValues launch{TheImportOtherDelimiter, TheImportMatrixCount};
    StoreDelimitedGroup(delimited, &TheImportSessionSettings, &launch);
    StoreMatrixGroup(matrix, &TheImportSessionSettings, &launch);
    StoreBinaryGroup(binary, &TheImportSessionSettings, &launch);
    TheImportOtherDelimiter = launch.otherDelimiter;
    TheImportMatrixCount = launch.count;
    // Cleared before the delete, so that nothing running during destruction can reach the dying
    // chooser through the global.
    TheOpenImportDialog = nullptr;
    delete chooser;
    AdjustMenus();
}

void ApplicationCloseDown::NoteTheImportChooserRequest(BaseWindow* window)
{
    // The null test matters: without it a null window would equal the null global when no session
    // is open.
    if (!window || window != TheOpenImportDialog) return;
    auto* chooser = dynamic_cast<ImportDialog1*>(window);
    // Tells the two close-downs apart. While a child is closing clickedButton is -1 and the flag
    // becomes 0; once it is 2 the chooser itself is closing and the flag becomes 1.
    TheImportChooserIsClosing = chooser && chooser->WhatButtonWasClicked() >= 1 ? 1 : 0;
}

// ---- the chooser -------------------------------------------------------------------------------

ImportDialog1::ImportDialog1(char* name, FSSpec* fileGiven, int kindGiven) : BaseDialog(kImportKindChooserDialog)
{
    // Without a window the object stays at its member defaults, and the caller recognises the
    // failure by the null window pointer.
    if (!platformWindow) return;
    PortScope portScope(windowPort);
    if (fileGiven) file = *fileGiven;
    if (ControlRef popup = UDialogUtils::GetItemControlHandle(dialogRecord, kKindPopUp)) {
        // The menu offers entries 1 to 6; a value beyond them (8, the shapefile) stays in
        // the control and shows no entry.
        if (MenuRef kinds = GetMenu(kKindMenu)) {
            SetControlPopupMenuHandle(popup, kinds);
            KeepThePopUpMenuWithTheDialog(dialogRecord, kKindPopUp);
        }
        if (MenuRef menu = GetControlPopupMenuHandle(popup)) {
            // Runs downwards because deleting an entry renumbers those after it. With 8 entries,
            // 13 to 9 are skipped, then 8 and 7 go and 6 remain. Upwards, deleting 7 would turn
            // the old 8 into 7 and it would survive.
            for (int16_t entry = 13; entry >= 7; --entry)
                if (entry <= CountMenuItems(menu)) DeleteMenuItem(menu, entry);
        } else {
            SendCharMessage("l get pop menu");
        }
        SetControl32BitValue(popup, kindGiven);
    } else {
        SendCharMessage("l get COntrol 12");
    }
    kind = kindGiven;
    // Kept as a member because the title changes while a settings child is open and is put back
    // from here afterwards. A null name must not be appended to a string, so it becomes empty
    // text.
    titleText = std::string("Choose Importer for ") + (name ? name : "");
    SetTitle(titleText.c_str());
    SetWindowType(kChooserWindowType);
    SetDialogDefaultItem(dialogRecord, kOK);
    ShowWindow(platformWindow);
}

ImportDialog1::~ImportDialog1()
{
    // Covers a chooser deleted while a child is still open. Pointers to closed children are null,
    // and deleting null does nothing. The deletes need the full dialog types, which the header
    // only forward-declares.
    delete tableDialog;
    delete delimitedDialog;
    delete matrixDialog;
    delete binaryDialog;
}

void ImportDialog1::SetTitle(const char* utf8)
{
    if (platformWindow) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, utf8);
}

// Returns null when no child is open. HandleItemHit opens a child only in that case, so at most
// one pointer is set and the order of the tests does not change the answer.
BaseDialog* ImportDialog1::GetOpenChild() const
{
    if (tableDialog) return tableDialog;
    if (delimitedDialog) return delimitedDialog;
    if (matrixDialog) return matrixDialog;
    return binaryDialog;
}

void ImportDialog1::GetSelectionStatesForDelimited(DelimitedImportSelectionState* state)
{
    if (delimited.otherCharacter.size() > 1) delimited.otherCharacter.resize(1);
    *state = delimited;
}

void ImportDialog1::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    PassTheEventToTheDialogManager(event);
}

void ImportDialog1::Deactivate(EventRecord& event)
{
    BaseDialog::Deactivate(event);
    // A chooser without a child closes as cancelled once another window comes to the front.
    if (!GetOpenChild() && TheGlobalApplicationClass) {
        // Set before scheduling, so that the request is recognised as the chooser's own and not a
        // child's.
        clickedButton = 2;
        TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this);
    }
}

void ImportDialog1::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    // Read again on each hit, so OK acts on the entry now showing. If the control is missing, the
    // last known kind stays in force.
    if (ControlRef popup = UDialogUtils::GetItemControlHandle(dialogRecord, kKindPopUp))
        kind = GetControl32BitValue(popup);
    if (item == kOK) {
        if (!GetOpenChild()) OpenTheChildOfTheKind();
    } else if (item == kCancel) {
        clickedButton = 2;
        if (TheGlobalApplicationClass) TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this);
    }
}

void ImportDialog1::ShowChild(BaseDialog* child, const char* title)
{
    // The title is set on the chooser, not on the child, since the child appears as a sheet on
    // this window.
    SetTitle(title);
    child->ShowTheDialogAsSheet(this);
}

void ImportDialog1::OpenTheChildOfTheKind()
{
    std::string name = NameOf(file);
    switch (kind) {
    case kImportDelimited:
    case kImportDelimitedFreeFormat: {
        auto* dialog = new (std::nothrow) ImportDialog2(name.data(), &file, this);
        if (!dialog || !dialog->GetWindowPtr()) {
            delete dialog;
            return;
        }
        // The free-format presets go into a copy; the semicolon, the quote and the other remaining
        // values still come from the remembered group. The chooser's own group changes only when
        // the child's settings are taken back on a hit.
        DelimitedImportSelectionState handed = delimited;
        if (kind == kImportDelimitedFreeFormat) {
            handed.tab = 2;
            handed.comma = 1;
            handed.space = 1;
            handed.consecutive = 1;
        }
        dialog->SetSelectionState(handed);
        // Recorded before the sheet is shown: if showing it deactivates the chooser, Deactivate
        // then finds a child and does not schedule the end of the session. The other kinds keep
        // the same order.
        delimitedDialog = dialog;
        ShowChild(dialog, "Define Import Settings");
        break;
    }
    case kImportNumericMatrix: {
        auto* dialog = new (std::nothrow) ImportDialog3(name.data(), &file, this);
        if (!dialog || !dialog->GetWindowPtr()) {
            delete dialog;
            return;
        }
        dialog->SetSelectionState(matrix);
        matrixDialog = dialog;
        ShowChild(dialog, "Define Import Settings");
        break;
    }
    case kImportBinaryMatrix: {
        auto* dialog = new (std::nothrow) ImportDialog4(name.data(), &file, this);
        if (!dialog || !dialog->GetWindowPtr()) {
            delete dialog;
            return;
        }
        dialog->SetSelectionState(binary);
        binaryDialog = dialog;
        ShowChild(dialog, "Define Import Settings");
        break;
    }
    case kImportDBaseTable: {
        // A table that cannot be read says why and the chooser stays for another kind.
        int ok = 0;
        char message[64] = "";
        // The reader reports through ok and message. The unique_ptr frees it on the early exits
        // below; release() gives that ownership up when the picker is made.
        auto reader = std::make_unique<dBaseReader>(&file, &ok, message, sizeof message);
        if (!ok) {
            AlertTheUserWithThisMessage(message[0] ? message : "The file could not be opened.",
                                        "The file could not be read as a dBase table.");
            break;
        }
        // A table without fields offers nothing to pick, so the chooser simply stays open.
        if (reader->GetNumberOfFields() == 0) break;
        char title[] = "dBase File Importer";
        auto* picker = new (std::nothrow) ImportDataFromDBFFileDialog(this, title, reader.release());
        if (!picker || !picker->GetWindowPtr()) {
            delete picker;
            break;
        }
        tableDialog = picker;
        ShowChild(picker, titleText.c_str());
        break;
    }
    case kImportShapefile: {
        int ok = 0;
        char message[64] = "";
        auto reader = std::make_unique<ShapeFileReader>(&file, &ok, message, sizeof message);
        // The explanation names the file that failed: a main file without records may still
        // have a damaged table beside it.
        if (!ok)
            AlertTheUserWithThisMessage(message[0] ? message : "The file could not be opened.",
                                        reader->TableFailed() ? "The file could not be read as a dBase table."
                                                              : "The file could not be read as a shapefile.");
        // Failure alone does not stop the import: with ok at 0 but 12 records read, the code goes
        // on; with 0 records it ends here.
        if (!ok && reader->GetNumberOfRecords() == 0) break;
        // A file cut short keeps the records before the cut, and the user learns that the
        // rest is missing.
        if (const long cut = reader->GetRecordTheFileEndsInside(); cut > 0) {
            const std::string text = "The file ends inside record " + std::to_string(cut) + ".";
            // For example, a cut inside record 5 announces 4 usable records, a cut inside record 2
            // announces the first one only, and a cut inside record 1 announces none.
            const std::string why = cut > 2    ? "Only the " + std::to_string(cut - 1) + " records before it can be imported."
                                    : cut == 2 ? "Only the first record can be imported."
                                               : "No record before it can be imported.";
            AlertTheUserWithThisMessage(text.c_str(), why.c_str());
        }
        // Good geometry beside a damaged table still imports, without attribute columns.
        char title[] = "Shape File Importer";
        auto* picker = new (std::nothrow) ImportDataFromShapeFileDialog(this, title, reader.release());
        if (!picker || !picker->GetWindowPtr()) {
            delete picker;
            break;
        }
        // Records may exist without one usable shape, so the count is asked of the finished
        // picker. It has not been shown or stored in tableDialog yet, so it can be deleted
        // directly.
        if (picker->GetRowCount() == 0) {
            delete picker;
            AlertTheUserWithThisMessage("The shapefile holds no polygons or polylines.",
                                        "Only polygon and polyline records can be imported.");
            break;
        }
        tableDialog = picker;
        ShowChild(picker, titleText.c_str());
        break;
    }
    default:
        // No importer of that kind: the chooser stays as it is.
        break;
    }
}

void ImportDialog1::TakeTheChildsSettings()
{
    // Only the open child's pointer is set, so one group is refreshed and the other two keep their
    // values. With a table picker open nothing is copied.
    if (delimitedDialog) delimitedDialog->FillInSelectionState(&delimited);
    if (matrixDialog) matrixDialog->FillInSelectionState(&matrix);
    if (binaryDialog) binaryDialog->FillInSelectionState(&binary);
}

void ImportDialog1::MovableModalDialogWasHit(short item)
{
    // Each hit starts afresh: -1 marks the coming close-down as the child's, and the chooser stays
    // open unless a branch below asks otherwise.
    closeAfterChild = 0;
    clickedButton = -1;
    ApplicationCloseDown* app = TheApplicationCloseDown();
    if (!app) return;
    // These three children hold settings to take back. A table picker has none and answers with
    // other item numbers: 1 closes the picker alone, 5 closes the chooser after it.
    const bool readerChild = delimitedDialog || matrixDialog || binaryDialog;
    if (item == 1 && readerChild) {
        TakeTheChildsSettings();
        app->ScheduleMovableModalDialogClosedown(this);
        closeAfterChild = 1;
    } else if (item == 1 && tableDialog) {
        app->ScheduleMovableModalDialogClosedown(this);
    } else if ((item == 2 || item == 3) && readerChild) {
        // Items 2 and 3 keep the edited settings too, but leave closeAfterChild at 0, so the user
        // returns to the chooser.
        TakeTheChildsSettings();
        app->ScheduleMovableModalDialogClosedown(this);
    } else if (item == 5 && tableDialog) {
        app->ScheduleMovableModalDialogClosedown(this);
        closeAfterChild = 1;
    }
}

void ImportDialog1::CloseDownYourMovableModalDialog()
{
    if (tableDialog) {
        if (kind == kImportShapefile || kind == kImportDBaseTable) {
            delete tableDialog;
            // Set to null after the delete so that GetOpenChild reports no child, OK can open
            // another, and the destructor does not delete it twice.
            tableDialog = nullptr;
        }
    } else if (delimitedDialog) {
        delete delimitedDialog;
        delimitedDialog = nullptr;
    } else if (matrixDialog) {
        delete matrixDialog;
        matrixDialog = nullptr;
    } else if (binaryDialog) {
        delete binaryDialog;
        binaryDialog = nullptr;
    }
    SetTitle(titleText.c_str());
    if (closeAfterChild) {
        // Second half of closing both windows. After OK in a settings child, the first close-down
        // arrives with clickedButton at -1 and removes the child; here it becomes 2 and another
        // close-down is scheduled, this time for the chooser.
        clickedButton = 2;
        if (TheGlobalApplicationClass) TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this);
    }
}
