#pragma once
// The dBase record picker (dialog 901), a sheet on the kind chooser: the table as a list of
// one row per live record (item record + 1) and one column per field (property 1024 + field),
// the encoding in which its texts are shown and imported, and Import (item 2), which builds
// a worksheet of every field of the selected records in table order.
//
// The picker owns the reader. Item hits are forwarded to the chooser, Import as item 5 (the
// chooser then ends the session) and the encoding items not at all; item 1 and Escape take
// the user back to the kind choice. Records marked deleted are not listed.
#include "import/dbase/dBaseReader.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr short kdBasePickerDialog = 901;

class ImportDataFromDBFFileDialog : public DialogFrame {
public:
    enum Item : short { kBack = 1, kImport = 2, kConvert = 3, kEncoding = 4 };
    enum Column : DataBrowserPropertyID { kFirstFieldColumn = 1024 };

    ImportDataFromDBFFileDialog(BaseWindow* parent, char* title, dBaseReader* reader);
    ~ImportDataFromDBFFileDialog() override;

    void MouseMoved(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void DoSelectAllCommand() override;
    // Select All (the menu item and its key) reaches the list, as in the shapefile picker.
    void AdjustMenus() override;
    void GrowTheWindow(Point start) override;
    void Resize(short width, short height) override;
    void HandleClick(EventRecord& event) override;
    void RespondToLiveResize(EventRef event) override;
    void HandleItemHit(short item) override;

    static OSStatus MyGetSetItemDataVList(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          DataBrowserItemDataRef itemData, Boolean setValue);
    static Boolean MyItemComparisonVList(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                         DataBrowserPropertyID property);
    static void MyItemNotificationVList(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

    ControlRef GetList() const { return list; }
    unsigned long GetEncoding() const { return encoding; }
    std::string CellText(long record, long field);

private:
    void EnableImport();
    void SetEncodingFromItems();
    void Layout(int width, int height);

    std::unique_ptr<dBaseReader> reader;
    long recordCount = 0, fieldCount = 0;
    ControlRef list = nullptr;
    unsigned long encoding = 0x08000100;
    CFStringEncoding* encodingTable = nullptr;
    int encodingCount = 0;
    Rect initialBack = {0, 0, 0, 0}, initialImport = {0, 0, 0, 0}, initialWindow = {0, 0, 0, 0}, initialList = {0, 0, 0, 0};
};
