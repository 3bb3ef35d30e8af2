#pragma once
// The processing chain of a viewer or data manipulator (dialog 800), opened by an
// Option-press in its title bar: its data sources on the right of a vertical pipe, the
// windows that use them on the left, the opening window's connector in red and users no
// longer open in grey. Item 2 chooses between every user the registry records for the
// first source (1) and the window's own pipeline (2); item 3 scrolls the drawing by pixels;
// item 4 is the drawing pane. It changes nothing; OK (1) goes to the parent, which closes it,
// and so does its Cancel (Escape): with nothing to undo, cancelling is closing.
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"

class BXPipeline;

class PipelineDisplay : public BaseDialog {
public:
    PipelineDisplay(BaseWindow* parent, const char* title);
    ~PipelineDisplay() override;
    PipelineDisplay(const PipelineDisplay&) = delete;
    PipelineDisplay& operator=(const PipelineDisplay&) = delete;

    // The inner drawing area into *pane, and the unscrolled vertical coordinate where the
    // pipeline's drawing ends: pane top + 60 + max(50 sources, 50 users + 25).
    int PipeEndInLocalCoordinates(BXPipeline* pipeline, Rect* pane);
    static void ScrollingFeedbackProc(ControlRef bar, ControlPartCode part);

    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override;
    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;
    void HandleKeyDown(EventRecord& event) override;

    // ---- for the opener and tests
    BXPipeline* GetOwnPipeline() const { return ownPipeline; }
    BXPipeline* GetAllUsersPipeline() const { return allUsers; }
    BXPipeline* ShownPipeline();
    // Where the k-th source or user row is drawn (window coordinates, the current scroll).
    int SourceRowY(long k);
    int UserRowY(long k);

private:
    void ApplyTheScrollRule(bool redraw);
    int ScrollOffset();
    BXPipeline* ownPipeline = nullptr;   // the parent's
    BXPipeline* allUsers = nullptr;      // owned
    MenuRef choiceMenu = nullptr;        // owned
};
