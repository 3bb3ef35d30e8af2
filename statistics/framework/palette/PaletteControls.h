#pragma once
// The model of the statistics palette's controls, with no display: the queues a method's
// announcements fill, the build that turns them into control slots, and the readings and
// drivings of those slots. The palette window lays the built slots out as widgets; the
// test harness's recording palette serves a method from the model alone.
//
// Rules of the announcements: a kind's index 0 discards its queue and starts anew; browsers,
// button rows, pop-ups and edit fields must follow on (index = queued count), check boxes
// and text wells are appended whatever the index. Every kind holds at most 40 controls and
// 5 browsers; a button row at most 5 titles: a call beyond that is refused with 0 and the
// queues stay as they were. A refused index changes nothing.
//
// Slots: numbered from 0 in announcement order; a missing control reads as -1 (kinds 1, 2
// and the integer reading of kind 3), the undefined value (decimal readings of edit
// fields) or an empty text. Selections are zero-based rows in ascending order.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct StatisticsSelectionAndDefaultRecord;

// Data Browser selection flags the methods pass: one row, or several.
inline constexpr unsigned long kStatBrowserSingleSelection = 2;
inline constexpr unsigned long kStatBrowserMultipleSelection = 9;
inline constexpr int kStatMaximumButtonsInRow = 5;
inline constexpr int kStatCheckBoxGroups = 5;
inline constexpr size_t kStatControlTextSize = 255;   // edit texts handed out

class StatisticsPaletteControls {
public:
    struct Browser {
        std::string title;
        unsigned long flags = kStatBrowserMultipleSelection;
        std::set<long> selected;
        long rows = 0;   // the rows it shows (set by the palette or a test)
        bool enabled = true;
    };
    struct PopUp {
        std::string label;
        std::vector<std::string> items;
        long value = 1;
        bool startsNewRow = false;
        bool enabled = true;
    };
    struct CheckBox {
        std::string title;
        int value = 0;
        bool enabled = true;
    };
    struct CheckBoxGroup {
        long first = -1, last = -1, columns = 1;
    };
    struct EditField {
        std::string label;
        std::string text;
        bool enabled = true;
    };
    struct ButtonRow {
        std::vector<std::string> titles;
        std::vector<bool> enabled;
    };

    // ---- announcements (1 queued, 0 refused)
    int InstallVariablesBrowser(int index, const char* title, unsigned long flags);
    int InstallActionButtonRow(int row, const char* const* titles, int count);
    // A negative count announces the standard menu kind `index`… see InstallStandardPopUp.
    int InstallPopUpMenu(int index, const char* label, int initial, const char* const* items, long count);
    int InstallStandardPopUpMenu(int index, long kind, long initial);
    int InstallCheckBox(int index, const char* title, int initial);
    void CheckboxLayout(const char* title, long group, long first, long last, long columns);
    int InstallEditField(int index, const char* label, const char* defaultText, bool localizeDecimalPoint);
    int InstallStaticTextImageWell(int index, const char* text);

    // ---- the build (mode 1) and the removal (mode 129)
    // Builds every queued control and empties the queues: 1 when built; 0 and nothing
    // built when no browser was announced or the queued browsers differ from the count
    // announced.
    int Build();
    void Remove();
    int GetAnnouncedBrowserCount() const { return announcedBrowserCount; }

    // ---- readings and drivings
    long GetControlValueForControlType(int kind, int index) const;
    double GetFloatControlValueForControlType(int kind, int index) const;
    double GetDFPControlValueForControl(int index) const;
    // Copies the edit text into out (kStatControlTextSize bytes); empty when missing or
    // too long.
    void GetStrControlValueForControl(int index, char* out) const;
    void EnableControlForControlType(int kind, int index, bool enable);
    long* GetSelectionListForVariableList(long browser, long* count, bool oneExtra) const;
    long GetDataBrowserFirstSelectedItemOf(long browser) const;
    void ClearAllSelections();
    void SetDataBrowserSelectionFlags(int browser, unsigned long flags);
    // Restores a remembered record into the built controls; null is ignored.
    void RestoreRecord(const StatisticsSelectionAndDefaultRecord* record);
    // A new record of the current controls (the caller owns it), or null without memory.
    StatisticsSelectionAndDefaultRecord* CreateRecord() const;
    void RenameStaticTextImageWell(int index, const char* text);
    int HowmanyListBoxes() const { return static_cast<int>(browsers.size()); }

    // ---- what the palette (or a test) sets as the user would
    int SetSelectedRows(long browser, const std::vector<long>& rows);
    int SetPopUpValue(int index, long value);
    int SetCheckBoxValue(int index, int value);
    int SetEditText(int index, const char* text);
    int SetBrowserRowCount(long browser, long rows);

    static long TranslateFromSecondaryToPrimary(long item);
    static long TranslateFromTernaryToPrimary(long item);
    static long TranslateFromFactorToPrimary(long item);

    // ---- built slots
    std::vector<Browser> browsers;
    std::vector<ButtonRow> buttonRows;
    std::vector<PopUp> popUps;
    std::vector<CheckBox> checkBoxes;
    CheckBoxGroup checkBoxGroups[kStatCheckBoxGroups];
    std::vector<std::string> checkBoxGroupTitles;
    std::vector<EditField> editFields;
    std::vector<std::string> textWells;

    // ---- queues
    int announcedBrowserCount = 0;
    std::vector<Browser> queuedBrowsers;
    std::vector<ButtonRow> queuedButtonRows;
    std::vector<PopUp> queuedPopUps;
    std::vector<CheckBox> queuedCheckBoxes;
    CheckBoxGroup queuedCheckBoxGroups[kStatCheckBoxGroups];
    std::vector<std::string> queuedCheckBoxGroupTitles;
    std::vector<EditField> queuedEditFields;
    std::vector<std::string> queuedTextWells;
};
