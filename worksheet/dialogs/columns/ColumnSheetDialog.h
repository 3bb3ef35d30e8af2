#pragma once
// What the sheets that work on the worksheet's columns as a whole share: a heading pane
// (item 3) and a translucency slider (item 5), installed when the sheet is made, and the
// Edit menu kept off while the sheet is in front.
#include "worksheet/dialogs/frame/DialogFrame.h"

class ColumnSheetDialog : public DialogFrame {
public:
    // The slider's handling of the click, then FollowTheClick.
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;

protected:
    // `heading`: the heading pane's text, null for the title.
    ColumnSheetDialog(short dialogID, BaseWindow* parent, const char* title, const char* heading);
    // What the sheet brings up to date after every click; nothing by default.
    virtual void FollowTheClick() {}
};
