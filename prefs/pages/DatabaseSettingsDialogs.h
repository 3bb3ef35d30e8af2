#pragma once
// The two small settings dialogs of the database window and the data manipulator:
// - DataBasePrefDialog (dialog 3500): the export state of one database (pop-up 3, the
//   chosen item) and check box 5, which nothing reads;
// - DataManipPrefDialog (dialog 3700): the first 52 bytes of a DataManipulatorPrefSettings
//   record (twelve fields: two pairs of which exactly one is on, five check boxes, two
//   integers and one number); the rest of the record passes through unchanged. A text
//   item is read only on a hit of that item.
// Both hand every item to their parent; a parentless dialog schedules its own close-down
// for OK and Cancel.
#include "app/window/BaseDialog.h"
#include "prefs/pages/PagePopupMenus.h"
#include "prefs/records/PreferenceRecords.h"

inline constexpr short kDataBaseSettingsDialogID = 3500;
inline constexpr short kDataManipulatorSettingsDialogID = 3700;

class DataBasePrefDialog : public BaseDialog {
public:
    DataBasePrefDialog(BaseWindow* parent, char* title);
    ~DataBasePrefDialog() override;

    void SetExportState(int state);
    int GetExportState() const { return exportState; }
    void HandleItemHit(short item) override;

private:
    int32_t exportState = 1;
    PagePopupMenus popups;
};

class DataManipPrefDialog : public BaseDialog {
public:
    DataManipPrefDialog(BaseWindow* parent, char* title);
    ~DataManipPrefDialog() override;

    void InstallPreferences(DataManipulatorPrefSettings* settings);
    void FillInPreferences(DataManipulatorPrefSettings* settings);
    void UpdateManipPrefControls();
    void HandleItemHit(short item) override;

private:
    DataManipulatorPrefSettings settings;
};
