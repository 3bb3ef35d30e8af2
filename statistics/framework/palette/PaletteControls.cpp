// The palette's control model: announcements, build, readings.
#include "statistics/framework/palette/PaletteControls.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/ResultOutput.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Every title, label, item and text that enters the model comes through here once, null becoming
// an empty string. RestoreRecord bypasses it because a record holds text that was already
// converted.
std::string ControlText(const char* text)
{
    return text ? StatisticsResultTextAsUTF8(text, static_cast<long>(std::strlen(text))) : std::string();
}

// The pre-processing items, numbered from 1.
const char* const kPreProcessingItems[13] = {
    "None", "Standardize", "Normalize (0..1)", "Logarithmisize - Log[10]", "Logarithmisize - Log[e]",
    "Log[10] After Shifting Min. to 1", "Log[e] After Shifting Min. to 1", "Log Center", "Mean Center", "Square",
    "Take Square Root", "Rank Variables Individually", "Rank Variables Jointly"};
// These three tables give, for each position in a shortened menu, the number of that item in the
// full list above. They serve both to build the menu and to translate the choice back, so one edit
// keeps the two in step. Entry 1 stays "None" in each.
constexpr long kSecondaryItems[] = {1, 2, 3, 6, 7, 9, 10};
constexpr long kTernaryItems[] = {1, 3, 4, 5, 6, 7, 10, 11};
constexpr long kFactorItems[] = {1, 4, 5, 6, 7, 8, 10, 11, 12, 13};

// Turns a 1-based item of a shortened menu into its number in the full list. With kTernaryItems,
// item 2 gives table[1] = 3, "Normalize (0..1)".
template <size_t N>
long TranslateThrough(const long (&table)[N], long item)
{
    // Item 1, the -1 of a missing pop-up and anything past the table's end come out as 1, "None",
    // so the table is not read outside its bounds.
    if (item < 2 || item > static_cast<long>(N)) return 1;
    return table[item - 1];
}
} // namespace

// ---- announcements

int StatisticsPaletteControls::InstallVariablesBrowser(int index, const char* title, unsigned long flags)
{
    if (index < 0 || index >= kStatisticsVariableBrowsers) return 0;
    // A new method has to begin with browser 0: Build empties the queue but leaves the announced
    // count, so index 2 after a build of two browsers is refused, the queue's size being 0.
    if (index == 0) {
        queuedBrowsers.clear();
        announcedBrowserCount = 0;
    } else if (index != announcedBrowserCount || static_cast<int>(queuedBrowsers.size()) != index) {
        return 0;
    }
    Browser browser;
    browser.title = ControlText(title);
    browser.flags = flags;
    queuedBrowsers.push_back(std::move(browser));
    // The count is kept apart from the queue so that Build can compare the two.
    announcedBrowserCount = index + 1;
    return 1;
}

int StatisticsPaletteControls::InstallActionButtonRow(int row, const char* const* titles, int count)
{
    if (count <= 0 || count > kStatMaximumButtonsInRow || !titles || row < 0 || row >= kStatisticsControlSlots)
        return 0;
    // Row 0 passes whatever is queued; the queue is emptied only further down, once the new row is
    // complete.
    if (row != 0 && row != static_cast<int>(queuedButtonRows.size())) return 0;
    ButtonRow record;
    for (int i = 0; i < count; ++i) record.titles.push_back(ControlText(titles[i]));
    // One flag for each title, so that EnableControlForControlType can use a title's column as the
    // index here.
    record.enabled.assign(static_cast<size_t>(count), true);
    if (row == 0) queuedButtonRows.clear();
    queuedButtonRows.push_back(std::move(record));
    return 1;
}

int StatisticsPaletteControls::InstallPopUpMenu(int index, const char* label, int initial, const char* const* items,
                                                long count)
{
    // A negative count is the kind of a standard menu; label and items are then ignored. The
    // standard routine calls back here with a positive count, which ends the mutual recursion.
    if (count < 0) return InstallStandardPopUpMenu(index, count, initial);
    if (count == 0 || !items || index < 0 || index >= kStatisticsControlSlots) return 0;
    if (index != 0 && index != static_cast<int>(queuedPopUps.size())) return 0;
    PopUp popUp;
    popUp.label = ControlText(label);
    for (long i = 0; i < count; ++i) popUp.items.push_back(ControlText(items[i]));
    // The sign of initial carries the layout: -3 starts a new row with item 3 chosen, 3 chooses
    // the same item on the current row, and 0 means item 1 on the current row.
    popUp.startsNewRow = initial < 0;
    popUp.value = initial == 0 ? 1 : initial < 0 ? -static_cast<long>(initial) : initial;
    if (index == 0) queuedPopUps.clear();
    queuedPopUps.push_back(std::move(popUp));
    return 1;
}

// Fills in label, items and first choice for a standard kind, then queues the menu through
// InstallPopUpMenu, which applies the index rules. The pointers gathered here refer to string
// literals and are copied there, so the local vector may go afterwards.
int StatisticsPaletteControls::InstallStandardPopUpMenu(int index, long kind, long initial)
{
    std::vector<const char*> items;
    const char* label = "Output:";
    long first = 1;
    // Picks entries of the full pre-processing list by their 1-based numbers; the order of the
    // numbers becomes the order of the menu, which the Translate functions rely on.
    auto pre = [&items](const long* numbers, size_t n) {
        for (size_t i = 0; i < n; ++i) items.push_back(kPreProcessingItems[numbers[i] - 1]);
    };
    static constexpr long kAll[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    switch (kind) {
    case -1: label = "Apply Pre-Processing:"; pre(kAll, 13); break;
    case -2: label = "Place Graph:"; items = {"Replace Active Chart Pane", "Create New Chart Pane"}; break;
    case -3: label = "Stage Two Pre-Processing:"; pre(kSecondaryItems, 7); break;
    case -4: label = "Apply Pre-Processing:"; pre(kTernaryItems, 8); break;
    case -5: label = "Primary Transformation:"; pre(kAll, 13); break;
    case -6: label = "Secondary Transformation:"; pre(kSecondaryItems, 7); break;
    case -7: items = {"Table", "Tab-Delimited"}; break;
    // Only this kind heeds the caller's initial item. Anything below 1 becomes 1, so a negative
    // initial does not ask for a new row here as it does in InstallPopUpMenu.
    case -8: items = {"Table", "Auto-Generated Worksheet"}; first = initial >= 1 ? initial : 1; break;
    case -9:
        items = {"Table", "Tab-Delimited", "Table & Diamand Plot With CI(PEV)",
                 "Tab-Delimited & Diamond Plot With CI(PEV)"};
        first = 3;
        break;
    case -10: items = {"Table", "Table & Percentile Plot"}; break;
    case -11:
        items = {"Table", "Tab-Delimited", "Table & Diamand Plot With CI(PEV)",
                 "Tab-Delimited & Diamond Plot With CI(PEV)", "Table & Mean Difference Plot",
                 "Tab-Delimited & Mean Difference Plot"};
        first = 5;
        break;
    case -12: items = {"Table", "Table & Bar Plot of Mean"}; break;
    case -14: items = {"Table", "Table & Bar Plot of Mean", "Table & Parallel Dot Plot"}; break;
    case -90: items = {"Table", "Table & Diamand Plot With CI(PEV)"}; break;
    case -100: label = "Apply Pre-Processing:"; pre(kFactorItems, 10); break;
    // An unknown kind, -13 among them, is refused before any queue is touched.
    default: return 0;
    }
    return InstallPopUpMenu(index, label, static_cast<int>(first), items.data(), static_cast<long>(items.size()));
}

int StatisticsPaletteControls::InstallCheckBox(int index, const char* title, int initial)
{
    // Box 0 also discards the group layouts, so CheckboxLayout has to be called after the first
    // check box is announced; a layout given earlier is lost.
    if (index == 0) {
        for (CheckBoxGroup& group : queuedCheckBoxGroups) group = CheckBoxGroup();
        queuedCheckBoxGroupTitles.clear();
        queuedCheckBoxes.clear();
    } else if (queuedCheckBoxes.size() >= static_cast<size_t>(kStatisticsControlSlots)) {
        return 0;
    }
    CheckBox box;
    box.title = ControlText(title);
    box.value = initial ? 1 : 0;
    queuedCheckBoxes.push_back(std::move(box));
    return 1;
}

void StatisticsPaletteControls::CheckboxLayout(const char* title, long group, long first, long last, long columns)
{
    if (group < 0 || group >= kStatCheckBoxGroups) return;
    // The column count is held within 1 to 20: 0 becomes 1 and 25 becomes 20. The range of boxes
    // is stored as given.
    queuedCheckBoxGroups[group] = {first, last, columns < 1 ? 1 : columns > 20 ? 20 : columns};
    // The title goes to the end of the list while the range goes to slot group, so titles and
    // ranges line up when the groups are laid out in the order 0, 1, 2.
    queuedCheckBoxGroupTitles.push_back(ControlText(title));
}

int StatisticsPaletteControls::InstallEditField(int index, const char* label, const char* defaultText,
                                                bool localizeDecimalPoint)
{
    if (index < 0 || index >= kStatisticsControlSlots) return 0;
    if (index != 0 && index != static_cast<int>(queuedEditFields.size())) return 0;
    EditField field;
    field.label = ControlText(label);
    // Null is replaced by an empty string before LocalizedDecPointReplace gets it; on the plain
    // path ControlText deals with null itself.
    field.text = localizeDecimalPoint ? ControlText(LocalizedDecPointReplace(defaultText ? defaultText : ""))
                                      : ControlText(defaultText);
    if (index == 0) queuedEditFields.clear();
    queuedEditFields.push_back(std::move(field));
    return 1;
}

int StatisticsPaletteControls::InstallStaticTextImageWell(int index, const char* text)
{
    // Index 0 empties the queue first, so the limit needs checking only for the other indexes.
    if (index == 0)
        queuedTextWells.clear();
    else if (queuedTextWells.size() >= static_cast<size_t>(kStatisticsControlSlots))
        return 0;
    queuedTextWells.push_back(ControlText(text));
    return 1;
}

// ---- build

int StatisticsPaletteControls::Build()
{
    // Both checks come before the first move, so a refused build leaves the former slots and the
    // queues as they were.
    if (announcedBrowserCount < 1) return 0;
    // This also stops a second Build without new announcements: after building two browsers the
    // count is still 2 but the queue holds none.
    if (static_cast<int>(queuedBrowsers.size()) != announcedBrowserCount) {
        SendCharMessage("Statistics palette: browsers announced and queued differ ", announcedBrowserCount,
                        static_cast<long>(queuedBrowsers.size()));
        return 0;
    }
    // Each move replaces the whole list of its kind, so a kind the new method did not announce
    // ends up with no slots instead of the former method's.
    browsers = std::move(queuedBrowsers);
    buttonRows = std::move(queuedButtonRows);
    popUps = std::move(queuedPopUps);
    checkBoxes = std::move(queuedCheckBoxes);
    for (int i = 0; i < kStatCheckBoxGroups; ++i) checkBoxGroups[i] = queuedCheckBoxGroups[i];
    checkBoxGroupTitles = std::move(queuedCheckBoxGroupTitles);
    editFields = std::move(queuedEditFields);
    textWells = std::move(queuedTextWells);
    // A moved-from vector is valid but its content is not something to rely on; the clears make
    // the queues truly empty, which the index checks against their sizes need.
    queuedBrowsers.clear();
    queuedButtonRows.clear();
    queuedPopUps.clear();
    queuedCheckBoxes.clear();
    queuedCheckBoxGroupTitles.clear();
    queuedEditFields.clear();
    queuedTextWells.clear();
    return 1;
}

// Empties the built slots only. Queued announcements and the announced browser count survive, so a
// Build can still follow a removal.
void StatisticsPaletteControls::Remove()
{
    browsers.clear();
    buttonRows.clear();
    popUps.clear();
    checkBoxes.clear();
    for (CheckBoxGroup& group : checkBoxGroups) group = CheckBoxGroup();
    checkBoxGroupTitles.clear();
    editFields.clear();
    textWells.clear();
}

// ---- readings

long StatisticsPaletteControls::GetControlValueForControlType(int kind, int index) const
{
    // Kind 1 reads a pop-up's 1-based item, kind 2 a check box as 0 or 1, kind 3 an edit field.
    // Whether the control is enabled makes no difference to its value.
    if (index < 0) return -1;
    const size_t i = static_cast<size_t>(index);
    switch (kind) {
    case 1: return i < popUps.size() ? popUps[i].value : -1;
    case 2: return i < checkBoxes.size() ? checkBoxes[i].value : -1;
    case 3: {
        if (i >= editFields.size()) return -1;
        // The leading whole number of the text. One beyond the int range reads as the nearest
        // end of it, never as its wrapped-around low bits: "4294967298" is no 2.
        const char* text = editFields[i].text.c_str();
        char* end = nullptr;
        const long long value = std::strtoll(text, &end, 10);
        // No digits at the start gives 0, whereas a missing field gives -1. "3.7" reads as 3,
        // "abc" and an empty text as 0.
        if (end == text) return 0;
        return static_cast<long>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }
    default: return -1;
    }
}

double StatisticsPaletteControls::GetFloatControlValueForControlType(int kind, int index) const
{
    // Edit fields go to the decimal reading, so a missing one comes back as the undefined value
    // here, not as the -1 that the other kinds return.
    if (kind == 3) return GetDFPControlValueForControl(index);
    if (kind == 1 || kind == 2) return static_cast<double>(GetControlValueForControlType(kind, index));
    return -1.0;
}

double StatisticsPaletteControls::GetDFPControlValueForControl(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= editFields.size()) return UNDEFINED_VALUE;
    const std::string& text = editFields[static_cast<size_t>(index)].text;
    // An empty field counts as no value at all, unlike the whole-number reading, which makes it 0.
    if (text.empty()) return UNDEFINED_VALUE;
    return strtoreal(text.c_str());
}

void StatisticsPaletteControls::GetStrControlValueForControl(int index, char* out) const
{
    if (!out) return;
    // Terminating out before the checks means each later return leaves a valid empty string.
    out[0] = 0;
    if (index < 0 || static_cast<size_t>(index) >= editFields.size()) return;
    const std::string& text = editFields[static_cast<size_t>(index)].text;
    // The terminator counts too: 254 bytes fit, 255 do not. A longer text is withheld entirely,
    // not cut.
    if (text.size() + 1 > kStatControlTextSize) return;
    std::memcpy(out, text.c_str(), text.size() + 1);
}

void StatisticsPaletteControls::EnableControlForControlType(int kind, int index, bool enable)
{
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    switch (kind) {
    case 1: if (i < popUps.size()) popUps[i].enabled = enable; break;
    case 2: if (i < checkBoxes.size()) checkBoxes[i].enabled = enable; break;
    case 3: if (i < editFields.size()) editFields[i].enabled = enable; break;
    case 4: if (i < browsers.size()) browsers[i].enabled = enable; break;
    case 5: {
        // Buttons are numbered as if each row had five: index 7 is row 1, column 2. A row of three
        // titles uses 0 to 2 and the next row still starts at 5; indexes 3 and 4 are ignored.
        const size_t row = i / kStatMaximumButtonsInRow, column = i % kStatMaximumButtonsInRow;
        if (row < buttonRows.size() && column < buttonRows[row].enabled.size()) buttonRows[row].enabled[column] = enable;
        break;
    }
    default: break;
    }
}

// Returns the selected rows in a new array that the caller releases with delete[]. Null with a
// count of 0 stands for a missing browser, an empty selection or lack of memory alike.
long* StatisticsPaletteControls::GetSelectionListForVariableList(long browser, long* count, bool oneExtra) const
{
    if (count) *count = 0;
    if (browser < 0 || static_cast<size_t>(browser) >= browsers.size()) return nullptr;
    const std::set<long>& selected = browsers[static_cast<size_t>(browser)].selected;
    if (selected.empty()) return nullptr;
    long* list = new (std::nothrow) long[selected.size() + (oneExtra ? 1 : 0)];
    if (!list) return nullptr;
    long n = 0;
    for (long row : selected) list[n++] = row;
    // The extra element is set to 0 and not counted: rows 2 and 5 give the array 2, 5, 0 and a
    // count of 2.
    if (oneExtra) list[n] = 0;
    if (count) *count = n;
    return list;
}

long StatisticsPaletteControls::GetDataBrowserFirstSelectedItemOf(long browser) const
{
    if (browser < 0 || static_cast<size_t>(browser) >= browsers.size()) return -1;
    const std::set<long>& selected = browsers[static_cast<size_t>(browser)].selected;
    // The set is ordered, so this is the lowest selected row, not the one chosen first.
    return selected.empty() ? -1 : *selected.begin();
}

void StatisticsPaletteControls::ClearAllSelections()
{
    for (Browser& browser : browsers) browser.selected.clear();
}

void StatisticsPaletteControls::SetDataBrowserSelectionFlags(int browser, unsigned long flags)
{
    if (browser < 0 || static_cast<size_t>(browser) >= browsers.size()) return;
    Browser& b = browsers[static_cast<size_t>(browser)];
    // Going over to single selection keeps only the lowest row, so the limit that SetSelectedRows
    // enforces holds at once: rows 3, 5 and 8 become row 3.
    if (flags == kStatBrowserSingleSelection && b.selected.size() > 1) {
        const long lowest = *b.selected.begin();
        b.selected = {lowest};
    }
    b.flags = flags;
}

void StatisticsPaletteControls::RestoreRecord(const StatisticsSelectionAndDefaultRecord* record)
{
    // The record is written into built slots, which Build replaces, so restoring has to follow the
    // build. Slots beyond those the record can hold keep their announced values.
    if (!record) return;
    for (size_t k = 0; k < browsers.size() && k < static_cast<size_t>(kStatisticsVariableBrowsers); ++k) {
        // A browser without a remembered selection keeps the one it has.
        if (!record->selectionLists[k] || record->selectionCounts[k] <= 0) continue;
        std::set<long> rows;
        for (long i = 0; i < record->selectionCounts[k]; ++i) rows.insert(record->selectionLists[k][i]);
        browsers[k].selected = std::move(rows);
    }
    for (size_t j = 0; j < popUps.size() && j < static_cast<size_t>(kStatisticsControlSlots); ++j)
        popUps[j].value = record->popUpValues[j];
    for (size_t j = 0; j < checkBoxes.size() && j < static_cast<size_t>(kStatisticsControlSlots); ++j)
        checkBoxes[j].value = record->checkBoxValues[j];
    // An empty remembered text leaves the field's announced default in place.
    for (size_t j = 0; j < editFields.size() && j < static_cast<size_t>(kStatisticsControlSlots); ++j)
        if (record->editTexts[j][0]) editFields[j].text = record->editTexts[j];
}

StatisticsSelectionAndDefaultRecord* StatisticsPaletteControls::CreateRecord() const
{
    auto* record = new (std::nothrow) StatisticsSelectionAndDefaultRecord();
    if (!record) return nullptr;
    for (size_t k = 0; k < browsers.size() && k < static_cast<size_t>(kStatisticsVariableBrowsers); ++k) {
        long count = 0;
        // If the list cannot be allocated, the record gets null and 0, which RestoreRecord skips;
        // the rest is still remembered.
        record->selectionLists[k] = GetSelectionListForVariableList(static_cast<long>(k), &count, false);
        record->selectionCounts[k] = count;
    }
    for (size_t j = 0; j < popUps.size() && j < static_cast<size_t>(kStatisticsControlSlots); ++j)
        record->popUpValues[j] = static_cast<unsigned char>(popUps[j].value);
    for (size_t j = 0; j < checkBoxes.size() && j < static_cast<size_t>(kStatisticsControlSlots); ++j)
        record->checkBoxValues[j] = static_cast<unsigned char>(checkBoxes[j].value);
    for (size_t j = 0; j < editFields.size() && j < static_cast<size_t>(kStatisticsControlSlots); ++j) {
        // At most 62 characters of a field are remembered, cut at a character boundary.
        const std::string& text = editFields[j].text;
        size_t bytes = 0, characters = 0;
        // Two limits apply: the number of characters and the bytes of the record's field.
        // Whichever is reached first ends the text.
        while (bytes < text.size() && characters < static_cast<size_t>(kStatisticsEditTextCharacters)) {
            // Steps over one whole UTF-8 character: a lead byte, then any continuation bytes,
            // whose top bits are 10. A two-byte letter at position 4 moves next to 6.
            size_t next = bytes + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            // Stopping while next has not reached the field's size leaves a byte for the
            // terminator. bytes still marks the end of the last whole character that fits.
            if (next >= static_cast<size_t>(kStatisticsEditTextSize)) break;
            bytes = next;
            ++characters;
        }
        CopyTextWithinSize(record->editTexts[j], sizeof record->editTexts[j], text.c_str(), bytes);
    }
    return record;
}

void StatisticsPaletteControls::RenameStaticTextImageWell(int index, const char* text)
{
    if (index < 0 || static_cast<size_t>(index) >= textWells.size()) return;
    textWells[static_cast<size_t>(index)] = ControlText(text);
}

// ---- user settings

int StatisticsPaletteControls::SetSelectedRows(long browser, const std::vector<long>& rows)
{
    // The rows are gathered in a local set and assigned only after the last check, so one bad row
    // leaves the old selection untouched.
    if (browser < 0 || static_cast<size_t>(browser) >= browsers.size()) return 0;
    Browser& b = browsers[static_cast<size_t>(browser)];
    std::set<long> selected;
    for (long row : rows) {
        // A row count of 0 means no count has been set; then only negative rows are refused.
        if (row < 0 || (b.rows > 0 && row >= b.rows)) return 0;
        selected.insert(row);
    }
    // Tested on the set, where duplicates have merged: rows 4 and 4 pass as a single selection, 4
    // and 5 do not.
    if (b.flags == kStatBrowserSingleSelection && selected.size() > 1) return 0;
    b.selected = std::move(selected);
    return 1;
}

int StatisticsPaletteControls::SetPopUpValue(int index, long value)
{
    if (index < 0 || static_cast<size_t>(index) >= popUps.size()) return 0;
    PopUp& popUp = popUps[static_cast<size_t>(index)];
    // Items are numbered from 1, so a menu of three accepts 1 to 3.
    if (value < 1 || value > static_cast<long>(popUp.items.size())) return 0;
    popUp.value = value;
    return 1;
}

int StatisticsPaletteControls::SetCheckBoxValue(int index, int value)
{
    if (index < 0 || static_cast<size_t>(index) >= checkBoxes.size()) return 0;
    checkBoxes[static_cast<size_t>(index)].value = value ? 1 : 0;
    return 1;
}

int StatisticsPaletteControls::SetEditText(int index, const char* text)
{
    if (index < 0 || static_cast<size_t>(index) >= editFields.size()) return 0;
    // The text is stored without the decimal-point replacement that InstallEditField offers.
    editFields[static_cast<size_t>(index)].text = ControlText(text);
    return 1;
}

int StatisticsPaletteControls::SetBrowserRowCount(long browser, long rows)
{
    if (browser < 0 || static_cast<size_t>(browser) >= browsers.size() || rows < 0) return 0;
    // The count limits later SetSelectedRows calls; a selection already made is not trimmed to it.
    browsers[static_cast<size_t>(browser)].rows = rows;
    return 1;
}

// The Translate function has to match the kind of menu: this one is for -3 and -6, the ternary one
// for -4 and the factor one for -100. Item 7 means 10 ("Square") here, 10 as well in the ternary
// menu, but 10 only by chance of the tables; item 4 gives 6, 4 and 6.
long StatisticsPaletteControls::TranslateFromSecondaryToPrimary(long item) { return TranslateThrough(kSecondaryItems, item); }
long StatisticsPaletteControls::TranslateFromTernaryToPrimary(long item) { return TranslateThrough(kTernaryItems, item); }
long StatisticsPaletteControls::TranslateFromFactorToPrimary(long item) { return TranslateThrough(kFactorItems, item); }
