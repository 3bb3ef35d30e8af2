#pragma once
// What the delimited text, numeric matrix and binary matrix import dialogs share: a sheet on
// the kind chooser with a preview pane (a user item) scrolled by two scroll bars and the
// mouse wheel, the preview sheet it shows and the pane's text line, and the failure report
// that drops the preview and shows a message instead.
#include "import/text/PreviewPane.h"
#include "platform/controls/Controls.h"
#include "platform/files/Files.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <string>

class BXDataSheet;

class ImportPreviewDialog : public DialogFrame {
public:
    struct PaneItems {
        short pane, rowsBar, columnsBar;
        int rowsPage, columnsPage;   // 0: the arrows only
    };
    ImportPreviewDialog(short dialogID, const char* title, FSSpec* file, const char* fileName, BaseWindow* parent,
                        PaneItems items, PreviewPaneStyle style);
    ~ImportPreviewDialog() override;

    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int delta) override;
    void HandleClick(EventRecord& event) override;

    void ReportError(const char* message);
    // The failure of a preview or, for item 1 (OK), of the import: the pane shows it, and
    // after OK an alert tells it too, since the dialog closes whatever the import gave.
    void ReportFailureOf(short item, const char* message);
    BXDataSheet* GetPreviewSheet() { return previewSheet; }
    const std::string& GetPaneText() const { return paneText; }

    static void ScrollingFeedbackProc(ControlRef control, short part);
    static void ScrollingFeedbackProc2(ControlRef control, short part);
    static void DrawPaneProc(ControlRef control, ControlPartCode part);

protected:
    // The text line drawn over a preview (the counts, and the dialog's notes).
    virtual std::string PreviewTextLine();
    // Keeps the sheet as the preview, sets the bars to its size and redraws the pane.
    void ShowPreview(BXDataSheet* sheet);
    void DropPreview();
    void RedrawPane();
    int Value(short item);
    void SetValue(short item, int value);
    // A new empty sheet named after the file and given it; null when it cannot be made.
    BXDataSheet* NewSheetOnTheFile();

    FSSpec file{};
    std::string fileName;
    BXDataSheet* previewSheet = nullptr;
    std::string paneText;
    PaneItems items;
    PreviewPaneStyle style;

private:
    void Scroll(short bar, short part, int pageStep);
    void StepBar(short bar, int delta);
};
