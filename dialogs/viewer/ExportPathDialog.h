#pragma once
// The Export sheet of a viewer: the choice between a vector export (PDF when the viewer
// draws with Quartz, PICT otherwise) and a bitmap image export.
//
// Items: 1 the vector button, 2 the image button, 3 a small slider that makes the sheet
// (and with Shift its viewer) translucent while it is dragged, 5 Cancel; 7 and 8 are kept
// hidden and 9, a note about PICT pictures, shows only in QuickDraw mode. Items 1, 2 and 5
// go to the viewer's MovableModalDialogWasHit, which exports and schedules the close-down;
// the sheet never deletes itself.
#include "app/window/BaseDialog.h"

#include <cstdint>

inline constexpr short kExportPathDialogID = 567;

class ExportPathDialog : public BaseDialog {
public:
    ExportPathDialog(BaseWindow* parent, char* title);
    ~ExportPathDialog() override;

    // 1 Quartz (item 1 offers PDF), 0 QuickDraw (item 1 offers PICT, item 9 shown).
    void SetQuartzQuickDrawState(int quartz);
    // The image format (2) makes item 2 the default button; every other value item 1.
    void SetExportType(int format);
    int GetQuartzQuickDrawState() const { return quartzMode; }

    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleItemHit(short item) override;

    // The slider's live action: the sheet's alpha, and the viewer's with Shift held.
    static void AlphaSliderAction(ControlRef control, short part);

private:
    int32_t quartzMode = 1;
};
