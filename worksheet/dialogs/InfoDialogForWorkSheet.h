#pragma once
// Where a worksheet is stored, its variables (sorted case-insensitively) and its notebook,
// a free text kept with the worksheet, as a sheet of the worksheet window (OK 1, Cancel 2).
//
// The notebook handle (host-order UTF-16) belongs to the window. On OK the dialog disposes
// it, makes a new handle holding the pane's whole text and hands that over through
// ProvideWhatTheTextHandleActuallyArePointingToNow; on Cancel it disposes nothing and the
// window keeps its handle. A worksheet without a notebook gives no handle: OK then makes
// the first one. The variable list is the data view's and is not owned.
#include "worksheet/dialogs/frame/DialogFrame.h"

#include "platform/core/Memory.h"

class SearchableBxNamedObjectList;

inline constexpr short kWorksheetInfoDialogID = 511;

class InfoDialogForWorkSheet : public DialogFrame {
public:
    InfoDialogForWorkSheet(BaseWindow* parent, char* title);
    ~InfoDialogForWorkSheet() override;
    void PovidingTheVariableNameList(SearchableBxNamedObjectList* names);
    void ProvideTheNotebookTextHandle(char** text);
    // Points the caller's handle at the text the dialog now holds.
    void ProvideWhatTheTextHandleActuallyArePointingToNow(char*** text);

    void HandleItemHit(short item) override;
    void DoUndoCommand() override;
    void DoCutCommand() override;
    void DoCopyCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    void DoSelectAllCommand() override;
    void AdjustMenus() override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;

    bool NotebookHasTheFocus();
    ControlRef GetVariableListControl() { return list; }
    // Whether row `one` sorts before row `two` (the names compared case-insensitively).
    bool RowSortsBefore(DataBrowserItemID one, DataBrowserItemID two);
    // The single line the path pane shows: the file's path, or the window's title.
    std::string PathPaneText();

protected:
    bool ListCellText(ControlRef control, DataBrowserItemID item, DataBrowserPropertyID property,
                      std::string* text) override;

private:
    static Boolean CompareTheNames(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                   DataBrowserPropertyID property);
    static void DrawThePathPane(ControlRef control, ControlPartCode part);
    void DrawPath(ControlRef pane);
    void EditTheNotebook(short command);
    ControlRef NotebookPane();

    Handle notebook = nullptr;
    SearchableBxNamedObjectList* names = nullptr;
    ControlRef list = nullptr;
    bool paneOpen = false;
};
