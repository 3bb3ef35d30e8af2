#pragma once
// A drawer that slides out of an edge of its parent window with, for that parent, up to
// four variable browsers, five rows of five action buttons, one row of five pop-up menus
// and one row of five check boxes: a smaller kin of the statistics palette's controls, with
// no animation and no queues of its own (its builders take lists made elsewhere).
//
// The builders' lists:
// - buttons: a VoidPointerStack of NameListRecordClass rows of button titles;
// - pop-ups: a SearchableBxNamedObjectList of labels, each entry's data its
//   NameListRecordClass of items (every pop-up starts on item 1);
// - check boxes: a SearchableBxNamedObjectList of titles, each entry's data the initial
//   value (0 or 1) stored as the pointer's integer value.
// Each builder starts at layoutCursor and advances it by the rows it makes; only the
// button builder resets it to 22. A kind's sixth and later entries are not built.
//
// Slots are numbered from 0; a missing control reads -1. Selections are zero-based rows
// in ascending order (new arrays the caller deletes with delete[]). The parent supplies the
// data view and receives the button clicks.
#include "app/window/WindowBases.h"
#include "platform/controls/Controls.h"

#include <cstdint>

class SearchableBxNamedObjectList;
class VoidPointerStack;

inline constexpr int kVarDrawerBrowsers = 4;
inline constexpr int kVarDrawerButtonRows = 5;
inline constexpr int kVarDrawerButtonsInRow = 5;
inline constexpr int kVarDrawerPopUps = 5;
inline constexpr int kVarDrawerCheckBoxes = 5;

class VariableBrowserStatDrawerWindow : public BaseDrawerWindow {
public:
    VariableBrowserStatDrawerWindow(int windowType, BaseWindow* parent, unsigned long edge);
    ~VariableBrowserStatDrawerWindow() override;

    long GetControlValueForControlType(int kind, int index) override;
    long* GetSelectionListForVariableList(long browser, long* count) override;
    void NewHandleClick(ControlRef control) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord&) override {}

    int HowmanyListBoxesHaveYouGotCurrentlySoetSnuppa();
    // The builders answer the pixels they advanced layoutCursor; 0 when a control could
    // not be made (the ones made until then stay).
    int InstallActionButtons(VoidPointerStack* rows);
    int InstallPopupMenu(SearchableBxNamedObjectList* popUps);
    int InstallTheCheckBoxes(SearchableBxNamedObjectList* checkBoxes);
    void InstallVarBrowsers(long count, char** titles, unsigned long* flags, long topOffset);
    long* CreateSelectionList(long) { return nullptr; }

    OSStatus MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean setValue);
    Boolean MyItemComparisonRealThing(DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID property);
    void MyItemNotificationRealThing(DataBrowserItemID, DataBrowserItemNotification) {}

    ControlRef variableBrowsers[kVarDrawerBrowsers] = {};
    Rect variableBrowserBounds[kVarDrawerBrowsers] = {};
    ControlRef actionButtons[kVarDrawerButtonRows * kVarDrawerButtonsInRow] = {};
    ControlRef popUpMenus[kVarDrawerPopUps] = {};
    ControlRef popUpLabels[kVarDrawerPopUps] = {};
    ControlRef checkBoxes[kVarDrawerCheckBoxes] = {};
    int layoutCursor = 0;
    int leftMargin = 12;
    int browserFontStyle = 4;
    int browserHeaderStyle = 1;

private:
    void DisposeTheBrowsers();
    void DisposeTheButtons();
    void DisposeThePopUps();
    void DisposeTheCheckBoxes();
};
