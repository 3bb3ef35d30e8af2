#pragma once
// The symbol page of the Preferences window: a list of the 176 glyph markers, one row per
// slot ("No: 001" to "No: 176") with its glyph, which the user edits in place, one
// character per cell. OK is disabled while a cell is being edited.
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

inline constexpr short kUnicodeSymbolPaletteDialogID = 6664;
inline constexpr DataBrowserPropertyID kUnicodeSymbolNumberColumn = 'kSyI';
inline constexpr DataBrowserPropertyID kUnicodeSymbolGlyphColumn = 'UnSv';

class UnicodeSymbolPaletteTemplate : public BaseDialog {
public:
    UnicodeSymbolPaletteTemplate(BaseWindow* parent, char* title);
    ~UnicodeSymbolPaletteTemplate() override;

    // The table the list shows and edits in place (the application's glyph table).
    void ProvideStringRefTable(CFStringRef* table);
    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    int AnyOpenEditSession() { return editSession; }
    void TerminateOpenEditSesssion();

    // The list's callbacks, reached through the list's reference.
    OSStatus ItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                      Boolean setValue);
    void ItemNotification(DataBrowserItemID item, DataBrowserItemNotification message);
    // A typed glyph for the item's slot: taken when it is exactly one UTF-16 unit, else a
    // beep and no change. 1 when taken.
    int TakeTheTypedGlyph(DataBrowserItemID item, CFStringRef text);
    // The number column's text of an item ("No: " and at least three digits).
    static void NumberText(DataBrowserItemID item, char* text, size_t size);
    ControlRef GetTheList() { return theList; }

private:
    ControlRef theList = nullptr;
    CFStringRef* glyphs = nullptr;
    int editSession = 0;
    int closing = 0;
};
