// The record merger window: browser contents, clicks, the enabling rules, and a run into a
// new worksheet (the merge pass through RecordMergerCore, then the interpolation).
#include "palettes/merger/DataRecordMergerWindow.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "palettes/merger/RecordMergerCore.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/windows/Windows.h"
#include "worksheet/builder/WorksheetBuilder.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Shown as the first row of the main list and accepted as a key or a copied variable.
// KeyIndexOfText turns it into -1 before any variable name is compared.
const char* const kMergerObjectName = "<Object Name>";
// Placeholder for a pair whose Y has not been picked. It matches no variable unless the view has
// one of that very name, so ExecuteInterPolate skips the pair.
const char* const kMergerUndefinedY = "<Undefined>";
const char* const kMergerMainList = "Main Variable List";
const char* const kMergerSourceList = "Source List";
const char* const kMergerCopyList = "Copy Variables";
const char* const kMergerPairList = "Interpolated Variables";
const char* const kMergerGuideList = "X Guides";
constexpr DataBrowserPropertyID kMergerFirstColumn = 'Bx00';
constexpr DataBrowserPropertyID kMergerSecondColumn = 'Bx01';

// The controls each key owns, by key number 1 to 3.
std::string MergerKeyId(const char* pattern, int key)
{
    // Replaces the first '#' with the key number: "Key # Text" and 2 give "Key 2 Text". A pattern
    // without '#' comes back unchanged.
    std::string id = pattern;
    const size_t at = id.find('#');
    if (at != std::string::npos) id.replace(at, 1, std::to_string(key));
    return id;
}

// The arrows' identifiers hold ordinals, so the '#' patterns cannot make them. A number other than
// 1 or 2 yields the third arrow.
const char* MergerArrowId(int key) { return key == 1 ? "1st Key Arrow" : key == 2 ? "2nd Key Arrow" : "3rd Key Arrow"; }

// NaN and the infinities count as undefined, and so does a magnitude at or above UNDEFINED_VALUE,
// whatever its sign.
bool MergerUndefined(double v) { return !std::isfinite(v) || std::fabs(v) >= UNDEFINED_VALUE; }

// The view's records as the merge pass reads them.
class MergerViewSource : public RecordMergerSource {
public:
    // Borrows the view, which must not be null, as the methods here use it unchecked.
    // ExecuteRecordMerger turns a null view away before one of these is made.
    explicit MergerViewSource(BXVirtualDataBase* view) : view(view) {}
    int32_t NumberOfRows() override { return static_cast<int32_t>(view->GetTheNumberOfObjects()); }
    bool IsRecord(int32_t row) override { return view->GetPointerToObjectName(row) && view->GetObject(row); }
    const char* ObjectName(int32_t row) override { return view->GetPointerToObjectName(row); }
    bool IsTextVariable(int variable) override
    {
        return view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText;
    }
    const char* Text(int32_t row, int variable) override { return view->GetPointerToTextValue(row, variable); }
    double Value(int32_t row, int variable) override { return view->GetValueInDefaultUnit(row, variable); }
    std::string ShownCell(int32_t row, int variable) override
    {
        char text[256] = "";
        view->GetTextRepresentationOfValue(row, variable, text, sizeof text);
        return text;
    }
    BXVirtualDataBase* view;
};

// The new worksheet as the merge pass writes it: column 0 the matched keys, then the copied
// variables; rows named after their records, with the records' object parameters.
class MergerWorksheetTarget : public RecordMergerTarget {
public:
    // In the initializers made and source are the parameters, not the members of the same names,
    // so view does not depend on the order of the members. made must not be null.
    MergerWorksheetTarget(BXTableWindow* made, BXVirtualDataBase* source)
        : made(made), view(made->GetVirtualDataBase()), source(source)
    {
    }
    int32_t NumberOfRows() override { return static_cast<int32_t>(view->GetTheNumberOfObjects()); }
    void AppendRow(const char* name, int32_t sourceRow) override
    {
        // The count before the append is the index of the row about to be made: with 5 rows
        // present the new one is row 5. If the append fails, that index names no row, hence the
        // early return.
        const long row = view->GetTheNumberOfObjects();
        char base[] = "Ob";
        if (!made->ExecuteAppendRowsNoInvalOrMessaging(1, base)) return;
        view->SetObjectName(row, name);
        ObjectParameters* from = source->GetObject(sourceRow);
        ObjectParameters* to = view->GetObject(row);
        if (from && to) *to = *from;
    }
    std::string GetText(int32_t row, int column) override
    {
        const char* text = view->GetPointerToTextValue(row, column);
        return text ? text : "";
    }
    void SetText(int32_t row, int column, const std::string& text) override
    {
        view->SetTextValue(row, column, text.c_str());
    }
    double GetValue(int32_t row, int column) override { return view->GetValue(row, column); }
    void SetValue(int32_t row, int column, double value) override { view->SetValue(row, column, value); }
    BXTableWindow* made;
    BXVirtualDataBase* view;
    BXVirtualDataBase* source;
};

} // namespace

DataRecordMergerWindow::DataRecordMergerWindow(WindowOrControlObject* description, const char* title,
                                               BXVirtualDataBase* dataView)
    : BaseNewBxWindow(9, description, title), view(dataView)
{
    // Without a platform window there are no controls to set. The values come before ShowWindow,
    // so the window first appears with its controls already enabled or disabled.
    if (!platformWindow) return;
    InitializeWindowControlValues();
    ShowWindow(platformWindow);
}

DataRecordMergerWindow::~DataRecordMergerWindow() = default;

// ---- the view's variables ------------------------------------------------------------------------

std::string DataRecordMergerWindow::VariableName(int index)
{
    // Callers pass negative indexes for the object name or a missing variable; those give an empty
    // string and do not reach the view.
    const char* name = view && index >= 0 ? view->GetPointerToVariableName(index) : nullptr;
    return name ? name : "";
}

int DataRecordMergerWindow::KeyIndexOfText(const char* text)
{
    // The result is a variable's index from 0 up, -1 for the object name or -2 for nothing usable.
    // Callers test >= -1 for a usable key and >= 0 where a real variable is needed. Without a view
    // even "<Object Name>" gives -2.
    if (!text || !view) return -2;
    if (std::strcmp(text, kMergerObjectName) == 0) return -1;
    const long n = view->GetTheNumberOfVariables();
    // The first of several variables with the same name wins, and case matters. The copy, pair and
    // guide lists keep names, which are looked up here again when a run starts.
    for (long v = 0; v < n; ++v) {
        const char* name = view->GetPointerToVariableName(v);
        if (name && std::strcmp(name, text) == 0) return static_cast<int>(v);
    }
    return -2;
}

int DataRecordMergerWindow::TypeOfVariableNamed(const char* name)
{
    // 0 is the answer for the object name and for an unknown name alike; EnableKeyByItsType tells
    // the two apart by the index.
    const int index = KeyIndexOfText(name);
    return index >= 0 ? view->GetVariableMenuIntegerTypeNumFromVariableList(index) : 0;
}

int DataRecordMergerWindow::VariableIsExtendedDate(int index)
{
    // The index is tested before the view is asked about it, so BuildWSVariables may pass -1 or
    // -2.
    if (!view || index < 0 || view->GetVariableMenuIntegerTypeNumFromVariableList(index) != kMenuDate) return 0;
    VariableDescription* description = view->GetVariableDescriptionForTableWindow(index);
    int selector = 0;
    return description && description->IsDateNewDateTimeFormat(&selector) ? 1 : 0;
}

std::string DataRecordMergerWindow::TypeNameOfVariable(int index)
{
    if (index < 0 || !view) return "NA";
    char text[32] = "";
    GetVariableMainTypeTextFromPositionInMenuList(view->GetVariableMenuIntegerTypeNumFromVariableList(index), text);
    return text;
}

// ---- browsers ------------------------------------------------------------------------------------

std::string DataRecordMergerWindow::CellText(const char* ID, DataBrowserItemID item, DataBrowserPropertyID property)
{
    const std::string id = ID ? ID : "";
    // Turns the item number, which counts from 1, into a list index. Item 0 becomes SIZE_MAX and
    // so fails the size tests below.
    const size_t k = item >= 1 ? static_cast<size_t>(item - 1) : SIZE_MAX;
    const bool first = property == kMergerFirstColumn, second = property == kMergerSecondColumn;
    if (id == kMergerMainList) {
        // Item 1 is the object name, so the variables start at item 2: item 4 shows variable 2.
        // InstallDataInTheControl adds one row more than there are variables to make room for it.
        if (item == 1) return first ? kMergerObjectName : second ? "NA" : "Misc2";
        if (first) return VariableName(static_cast<int>(item) - 2);
        if (second) return TypeNameOfVariable(static_cast<int>(item) - 2);
        return "Misc2";
    }
    if (id == kMergerSourceList) {
        if (!first || !view || item < 1) return "Misc2";
        char name[1024] = "";
        view->CopySourceObjectsNameAsUTF8(static_cast<long>(item) - 1, name);
        RemoveSubAndSupercriptEtcControlCharsFromString(name);
        return name;
    }
    if (id == kMergerCopyList || id == kMergerPairList) {
        // The second text is the type name in the copy list and the Y variable in the pair list.
        // An item past the end shows empty text in both columns.
        const std::vector<NamedEntry>& list = id == kMergerCopyList ? copyList : interpolationList;
        if (k >= list.size() || (!first && !second)) return first || second ? "" : "Misc2";
        return first ? list[k].name : list[k].second;
    }
    if (id == kMergerGuideList) {
        if (!first) return "Misc2";
        return k < guideList.size() ? guideList[k] : "";
    }
    return "Misc2";
}

OSStatus DataRecordMergerWindow::GetSetDataBrowserData(const char* ID, ControlRef, DataBrowserItemID item,
                                                       DataBrowserPropertyID property,
                                                       DataBrowserItemDataRef itemData, Boolean set)
{
    // Requests to store a cell are answered with 0 and dropped, so nothing typed into a browser
    // reaches the lists.
    if (set) return 0;
    const std::string text = CellText(ID, item, property);
    // Creation gives null when the text is not valid UTF-8, and CFRelease must not be called with
    // null. The reference belongs to this method, which releases it once the browser has been
    // given the text.
    CFStringRef shown = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    const OSStatus status = SetDataBrowserItemDataText(itemData, shown);
    if (shown) CFRelease(shown);
    return status;
}

void DataRecordMergerWindow::InstallDataInTheControl(WindowOrControlObject* description, ControlRef control)
{
    if (!description || !control) return;
    // Fills the two lists that come from the view. The three lists the user builds take the last
    // branch and are filled by UpdateLastThreeBrowsersConten.
    const std::string& id = description->identifier;
    ItemCount n = 0;
    if (id == kMergerMainList) n = view ? static_cast<ItemCount>(view->GetTheNumberOfVariables() + 1) : 1;
    else if (id == kMergerSourceList) n = view ? static_cast<ItemCount>(view->GetNumberOfVirtualsSourceObjects()) : 0;
    else return;
    // Given no item array, the browser numbers the new items from 1, which is the numbering
    // CellText counts on.
    if (n > 0) AddDataBrowserItems(control, kDataBrowserNoItem, n, nullptr, kMergerFirstColumn);
}

void DataRecordMergerWindow::UpdateLastThreeBrowsersConten(const char* ID)
{
    ControlRef browser = GetControl(ID);
    if (!browser) return;
    const std::string id = ID;
    size_t n = 0;
    if (id == kMergerCopyList) n = copyList.size();
    else if (id == kMergerPairList) n = interpolationList.size();
    else if (id == kMergerGuideList) n = guideList.size();
    else return;
    // The rows are all removed and added again from the vector, so callers change the vector
    // first. Item 1 is then element 0 again.
    RemoveDataBrowserItems(browser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    if (n > 0) AddDataBrowserItems(browser, kDataBrowserNoItem, static_cast<ItemCount>(n), nullptr, kDataBrowserItemNoProperty);
}

void DataRecordMergerWindow::InitializeWindowControlValues()
{
    // Assigning zero items empties the selection, so EnableDisableControls starts from a state in
    // which no variable is picked.
    if (ControlRef list = GetControl(kMergerMainList))
        SetDataBrowserSelectedItems(list, 0, nullptr, kDataBrowserItemsAssign);
    SetTheControlValue("Use Second Key", 0);
    SetTheControlValue("Use Third Key", 0);
    for (int key = 1; key <= 3; ++key) SetTheControlValue(MergerKeyId("Case Sensitive #", key).c_str(), 1);
    VoidPointerStack* controls = GetPointerToVPS();
    for (int32_t k = 0; controls && k < controls->Howmany(); ++k) {
        auto control = static_cast<ControlRef>(controls->GetItem(k));
        WindowOrControlObject* description = GetDescriptionOfControl(control);
        if (description && description->kind == kBxDataBrowserObject) InstallDataInTheControl(description, control);
    }
    // Comes last because it reads the check boxes and the selection set above.
    EnableDisableControls();
}

int DataRecordMergerWindow::SelectedPair()
{
    ControlRef list = GetControl(kMergerPairList);
    const long first = list ? GetDataBrowserFirstSelectedItem(list) : -1;
    return first >= 0 && first < static_cast<long>(interpolationList.size()) ? static_cast<int>(first) : -1;
}

// ---- clicks ---------------------------------------------------------------------------------------

void DataRecordMergerWindow::Bx_HandleClick(const char* ID, ControlRef)
{
    if (!ID || GetTheControlType(ID) == kBxEditTextObject) return;
    const std::string id = ID;
    ControlRef main = GetControl(kMergerMainList);
    // Row 0 of the main list is the object name, so row p stands for variable p - 1: row 3 is
    // variable 2. With nothing selected p is -1 and variable is -2, which is why the branches
    // below test p first.
    const long p = main ? GetDataBrowserFirstSelectedItem(main) : -1;
    const int variable = static_cast<int>(p) - 1;
    const bool isText = p >= 1 && view && view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText;
    // An arrow copies the selected name into its own key's text field. Text variables pass here,
    // unlike in the interpolation branches, because a key may be text.
    for (int key = 1; key <= 3; ++key)
        if (id == MergerArrowId(key) && p >= 0)
            SetTheTextControlValue(MergerKeyId("Key # Text", key).c_str(),
                                   p == 0 ? kMergerObjectName : VariableName(variable).c_str());
    if (id == "Add Copy Variable" && p >= 0) {
        const std::string name = p == 0 ? kMergerObjectName : VariableName(variable);
        const bool listed = std::any_of(copyList.begin(), copyList.end(), [&](const NamedEntry& e) { return e.name == name; });
        if (listed) {
            SysBeep(100);
        } else {
            copyList.push_back({name, p == 0 ? "NA" : TypeNameOfVariable(variable)});
            UpdateLastThreeBrowsersConten(kMergerCopyList);
        }
    } else if (id == "Add Interp X Variable" && p >= 1 && !isText) {
        // The same X may be added again to pair it with another Y; the column names later carry
        // the pair's position to keep them apart.
        interpolationList.push_back({VariableName(variable), kMergerUndefinedY});
        UpdateLastThreeBrowsersConten(kMergerPairList);
    } else if (id == "Add Interp Y Variable" && p >= 1 && !isText) {
        // The Y goes to the pair selected in the pair list and replaces an earlier choice. With no
        // pair selected the click changes nothing.
        const int pair = SelectedPair();
        if (pair >= 0) {
            interpolationList[static_cast<size_t>(pair)].second = VariableName(variable);
            UpdateLastThreeBrowsersConten(kMergerPairList);
        }
    } else if (id == "Guide X Variable" && p >= 1) {
        const std::string name = VariableName(variable);
        if (isText || std::find(guideList.begin(), guideList.end(), name) != guideList.end()) {
            SysBeep(100);
        } else {
            guideList.push_back(name);
            UpdateLastThreeBrowsersConten(kMergerGuideList);
        }
    } else if (id == "The Execute Button") {
        ExecuteRecordMerger();
    }
    EnableDisableControls();
}

// ---- the enabling rules ---------------------------------------------------------------------------

void DataRecordMergerWindow::EnableKeyControls(int key, int on)
{
    for (const char* pattern : {"Key # Text", "Key # Match", "Case Sensitive #", "Range #", "Range # Title", "Unit #"})
        EnableTheControl(MergerKeyId(pattern, key).c_str(), on);
    EnableTheControl(MergerArrowId(key), on);
}

void DataRecordMergerWindow::EnableKeyByItsType(int key)
{
    const std::string textId = MergerKeyId("Key # Text", key), match = MergerKeyId("Key # Match", key);
    const std::string caseBox = MergerKeyId("Case Sensitive #", key), range = MergerKeyId("Range #", key);
    const std::string title = MergerKeyId("Range # Title", key), unit = MergerKeyId("Unit #", key);
    char text[1024] = "";
    GetTheTextControlValue(textId.c_str(), text, sizeof text);
    const int index = KeyIndexOfText(text);
    const int type = TypeOfVariableNamed(text);
    auto rangeControls = [&](int on) {
        EnableTheControl(range.c_str(), on);
        EnableTheControl(title.c_str(), on);
        EnableTheControl(unit.c_str(), on);
    };
    // For a variable that is not text, match items 4 and 5 apply and items 1 and 2 do not; item 3
    // is left as it is. A pop-up standing on 1 or 2 is moved to 4, so that no disabled item stays
    // chosen.
    if (index >= 0 && type != 0 && type != kMenuText) {
        EnableTheControlItem(match.c_str(), 1, 0);
        EnableTheControlItem(match.c_str(), 2, 0);
        EnableTheControlItem(match.c_str(), 4, 1);
        EnableTheControlItem(match.c_str(), 5, 1);
        if (GetTheControlValue(match.c_str()) <= 2) SetTheControlValue(match.c_str(), 4);
        EnableTheControl(caseBox.c_str(), 0);
        rangeControls(1);
        // Unit items 3 to 11 go with extended dates and item 1 with the other types. An extended
        // date standing on item 1 is moved to 3; for another type the unit returns to 1 whatever
        // was chosen.
        const int extended = VariableIsExtendedDate(index);
        EnableTheControlItem(unit.c_str(), 1, !extended);
        for (int item = 3; item <= 11; ++item) EnableTheControlItem(unit.c_str(), item, extended);
        if (extended && GetTheControlValue(unit.c_str()) == 1) SetTheControlValue(unit.c_str(), 3);
        if (!extended) SetTheControlValue(unit.c_str(), 1);
    } else if (index == -2) {
        // Without a view the object name gives -2 as well, and this test keeps it from being
        // overwritten.
        if (std::strcmp(text, kMergerObjectName) != 0) SetTheTextControlValue(textId.c_str(), "<No Name>");
        EnableTheControl(match.c_str(), 0);
        EnableTheControl(caseBox.c_str(), 0);
        rangeControls(0);
    } else {
        // Reached for text variables and the object name, with the match items the other way
        // round. A match of 4 or 5 falls back to 1, while 3 is kept.
        EnableTheControlItem(match.c_str(), 1, 1);
        EnableTheControlItem(match.c_str(), 2, 1);
        EnableTheControlItem(match.c_str(), 4, 0);
        EnableTheControlItem(match.c_str(), 5, 0);
        if (GetTheControlValue(match.c_str()) > 3) SetTheControlValue(match.c_str(), 1);
        EnableTheControl(caseBox.c_str(), 1);
        rangeControls(0);
    }
}

void DataRecordMergerWindow::EnableDisableControls()
{
    const int tab = GetTheControlValue("The Tab Control");
    static const char* const copyControls[] = {"Copy Variables", "CopyBrowserTitle", "Multiple Text Handling",
                                               "Mult Text Hit", "Multiple Num Handling", "Mult Num Hit",
                                               "No Match Handling", "No Match Action", "Add Copy Variable"};
    ControlRef main = GetControl(kMergerMainList);
    const bool nothingSelected = !main || GetDataBrowserFirstSelectedItem(main) < 0;
    auto keyControls = [&](int on) {
        for (int key = 1; key <= 3; ++key) EnableKeyControls(key, on);
        for (const char* id : {"The First Key", "Use Second Key", "Use Third Key"}) EnableTheControl(id, on);
    };
    if (tab == 1) {
        // Everything on this tab is switched on first and the exceptions are switched off
        // afterwards. The order of these blocks matters, since a later one overrides an earlier
        // one.
        keyControls(1);
        for (const char* id : copyControls) EnableTheControl(id, 1);
        if (!view || view->GetNumberOfVirtualsSourceObjects() <= 1) {
            EnableTheControl("No Match Handling", 0);
            EnableTheControl("No Match Action", 0);
        }
        const bool second = GetTheControlValue("Use Second Key") != 0, third = GetTheControlValue("Use Third Key") != 0;
        // Must follow keyControls(1), which would otherwise switch on again what the key's type
        // has ruled out.
        EnableKeyByItsType(1);
        if (second) EnableKeyByItsType(2);
        if (third) EnableKeyByItsType(3);
        // Names for the keys come from the main list, so without a selection there the three keys
        // and their check boxes are off. The copy controls are not touched.
        if (nothingSelected) {
            keyControls(0);
        } else if (!second) {
            // The third key depends on the second: without the second, both keys' controls and the
            // third key's check box are off.
            EnableKeyControls(2, 0);
            EnableKeyControls(3, 0);
            EnableTheControl("Use Third Key", 0);
        } else if (!third) {
            EnableTheControl(MergerArrowId(2), 1);
            EnableTheControl("Use Third Key", 1);
            EnableKeyControls(3, 0);
        }
    } else {
        keyControls(0);
        for (const char* id : copyControls) EnableTheControl(id, 0);
    }
    static const char* const interpolationControls[] = {"Add Interp X Variable", "Add Interp Y Variable",
                                                        "Interpolated Variables", "InterpolatedVariablesTitle",
                                                        "Guide X Variable", "X Guides", "Destination Points",
                                                        "Type of Interpolation"};
    for (const char* id : interpolationControls) EnableTheControl(id, tab == 2);
    if (tab == 2) {
        if (nothingSelected) {
            for (const char* id : {"Add Interp X Variable", "Add Interp Y Variable", "Guide X Variable"})
                EnableTheControl(id, 0);
        } else if (SelectedPair() < 0) {
            // A Y needs a selected pair to go into, whereas an X starts a new pair and a guide
            // stands alone.
            EnableTheControl("Add Interp Y Variable", 0);
        }
    }
    EnableTheControl("The Execute Button", CanExecute());
}

int DataRecordMergerWindow::CanExecute()
{
    if (GetTheControlValue("The Tab Control") <= 0) return 0;
    char text[1024] = "";
    GetTheTextControlValue("Key 1 Text", text, sizeof text);
    // A usable first key is enough, the object name included. Without one, both a pair and a guide
    // are needed: two pairs and no guide give 0.
    if (KeyIndexOfText(text) >= -1) return 1;
    return !interpolationList.empty() && !guideList.empty() ? 1 : 0;
}

int DataRecordMergerWindow::CanExecuteInterpolate()
{
    // This asks for tab 3 and ExecuteCopyVars for tab 1, so a run does at most one of the two
    // jobs.
    return GetTheControlValue("The Tab Control") == 3 && !interpolationList.empty() && !guideList.empty() ? 1 : 0;
}

// ---- running --------------------------------------------------------------------------------------

BXTableWindow* DataRecordMergerWindow::ExecuteRecordMerger()
{
    if (!CanExecute() || !view) return nullptr;
    char text[1024] = "";
    GetTheTextControlValue("Key 1 Text", text, sizeof text);
    const int key1 = KeyIndexOfText(text);
    char name[1024] = "Merged";
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetName(name);
    BXTableWindow* made = nullptr;
    if (BuildEmptyWorksheetWindow(name, -1000, &made) != kWorksheetBuilt || !made) {
        SendCharMessage("@ merger ws");
        return nullptr;
    }
    // Asks for the view's size plus the list lengths plus 31: with 100 records, 10 variables, 2
    // guides and 3 pairs that is 133 rows by 44 columns.
    made->EnsureSufficientCellDimensionDef(view->GetTheNumberOfObjects() + static_cast<long>(guideList.size()) + 31,
                                           view->GetTheNumberOfVariables() +
                                               static_cast<long>(interpolationList.size()) + 31);
    long firstRow = 0, firstColumn = 0;
    if (key1 >= -1) {
        auto keyOf = [&](const char* textId, const char* useId) {
            if (!GetTheControlValue(useId)) return -2;
            char keyText[1024] = "";
            GetTheTextControlValue(textId, keyText, sizeof keyText);
            return KeyIndexOfText(keyText);
        };
        const int key2 = keyOf("Key 2 Text", "Use Second Key");
        // Key 3 is read only behind a usable key 2, so the keys have no gap. ExecuteCopyVars
        // relies on this, as it stops at the first index below -1.
        const int key3 = key2 >= -1 ? keyOf("Key 3 Text", "Use Third Key") : -2;
        ExecuteCopyVars(made, key1, key2, key3);
        // Read after the copy, so that interpolated values would go below its rows and to the
        // right of its columns. If nothing was copied, they start where the new worksheet ends.
        firstRow = made->GetVirtualDataBase()->GetTheNumberOfObjects();
        firstColumn = made->GetVirtualDataBase()->GetTheNumberOfVariables();
    }
    ExecuteInterPolate(made, firstRow, firstColumn);
    made->SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
    made->SetupVerticalScrollBarValues(1);
    made->SetupHorizontalScrollBarValues(1);
    ShowBuiltWorksheet(made);
    if (made->GetWindowPtr() && platformWindow) SendBehind(made->GetWindowPtr(), platformWindow);
    // The result goes to the Dock, leaving the merger in front for the next run.
    if (made->GetWindowPtr()) CollapseWindow(made->GetWindowPtr(), true);
    // A run that fails earlier returns before this line and leaves the previous result in place.
    lastMade = made;
    return made;
}

void DataRecordMergerWindow::BuildWSVariables(BXTableWindow* made, const std::vector<int>& copied)
{
    // Column 0 takes the matched keys, so copy entry i lands in column i + 1. The vector copied
    // must run parallel to copyList, with one index for each entry, or names and types would be
    // mixed up.
    char keyColumn[] = "Master_Key..Matches";
    made->ExecuteAppendColumns(1, keyColumn, kMenuText);
    for (size_t i = 0; i < copyList.size(); ++i) {
        const int variable = copied[i];
        int type = variable >= 0 ? view->GetVariableMenuIntegerTypeNumFromVariableList(variable) : kMenuText;
        // A formula variable becomes a number column, because the merge writes values and not
        // formulas. An entry without a variable, -1 or -2, becomes a text column.
        if (type == kMenuFormula || type <= 0) type = variable >= 0 ? kMenuNumber : kMenuText;
        std::string columnName = copyList[i].name;
        made->ExecuteAppendColumns(1, columnName.data(), type);
        if (VariableIsExtendedDate(variable)) {
            const long column = static_cast<long>(i) + 1;
            // The type given at the append does not say how an extended date is shown, so its
            // format state and custom format string are carried over from the new column's own
            // description.
            VariableDescription* description = made->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(column);
            if (description)
                made->ChangeTheMainVariableTypeCopy(column, kBXDate, 1, description->GetExtendedDateTimeFormatState(),
                                                    description->GetPointerToExtendedDateCustomFormatString());
        }
    }
}

void DataRecordMergerWindow::ExecuteCopyVars(BXTableWindow* made, int key1, int key2, int key3)
{
    if (copyList.empty() || GetTheControlValue("The Tab Control") != 1) return;
    RecordMergerSettings settings;
    const int keys[3] = {key1, key2, key3};
    for (int k = 0; k < 3; ++k) {
        RecordMergerKey& key = settings.keys[k];
        key.index = keys[k];
        // The first unused key ends the loop. Its index of -2 is already stored, and the keys
        // after it keep their defaults.
        if (key.index < -1) break;
        // A key variable without a name: no merge.
        if (key.index >= 0 && VariableName(key.index).empty()) {
            SysBeep(100);
            return;
        }
        key.match = GetTheControlValue(MergerKeyId("Key # Match", k + 1).c_str());
        key.caseIgnored = GetTheControlValue(MergerKeyId("Case Sensitive #", k + 1).c_str());
        // The object name is treated as text, and a text key gets range 0 whatever its range field
        // holds.
        const bool text = key.index == -1 || view->GetVariableMenuIntegerTypeNumFromVariableList(key.index) == kMenuText;
        // The unit conversion of the range leaves it as it is.
        key.range = text ? 0 : GetTheTextControlValueAsFloat(MergerKeyId("Range #", k + 1).c_str());
    }
    // -1 copies the object name; a name the view no longer has (-2) copies nothing.
    for (const NamedEntry& entry : copyList) settings.copyVariables.push_back(KeyIndexOfText(entry.name.c_str()));
    settings.noMatchAction = GetTheControlValue("No Match Action");
    settings.numberOfSources = static_cast<int>(view->GetNumberOfVirtualsSourceObjects());
    settings.multTextHit = GetTheControlValue("Mult Text Hit");
    // The pop-up's entries: 1 the mean, 2 the first value, 3 the last.
    settings.multNumHit = GetTheControlValue("Mult Num Hit");
    // The columns must exist before Run writes into them. The source and target below hold
    // borrowed pointers, which are needed until Run returns.
    BuildWSVariables(made, settings.copyVariables);
    MergerViewSource source(view);
    MergerWorksheetTarget target(made, view);
    RecordMergerCore core;
    core.Run(&source, &target, settings);
}

void DataRecordMergerWindow::ExecuteInterPolate(BXTableWindow* made, long firstRow, long firstColumn)
{
    if (!CanExecuteInterpolate()) return;
    const int spline = GetTheControlValue("Type of Interpolation") > 1 ? 1 : 0;
    const long rows = view->GetTheNumberOfObjects();
    // Reads one variable for every row of the view without leaving out undefined values. Two
    // columns read this way therefore match by index: xs[r] and ys[r] belong to the same record.
    auto column = [&](int index) {
        std::vector<double> values(static_cast<size_t>(std::max(0L, rows)));
        for (long r = 0; r < rows; ++r) values[static_cast<size_t>(r)] = view->GetValueInDefaultUnit(r, index);
        return values;
    };
    std::vector<std::vector<double>> guides;
    for (const std::string& guide : guideList) {
        const int index = KeyIndexOfText(guide.c_str());
        if (index >= 0) guides.push_back(column(index));
    }
    // points and rows run in parallel: rows[j] is the view row whose object name is given to the
    // worksheet row of points[j].
    const RecordMergerDestinations destinations = CreateXVectorAndObjectAndObjectNamePointers(guides);
    BXVirtualDataBase* target = made->GetVirtualDataBase();
    int madePairs = 0;
    for (size_t i = 0; i < interpolationList.size(); ++i) {
        const int x = KeyIndexOfText(interpolationList[i].name.c_str());
        const int y = KeyIndexOfText(interpolationList[i].second.c_str());
        if (x < 0 || y < 0) {
            // A pair whose X or Y the view lacks (a Y still undefined) makes no columns.
            SendCharMessage("@ merger pair without variables");
            continue;
        }
        const std::vector<double> xs = column(x), ys = column(y);
        // i is the position in the pair list, so an X named Depth in pair 1 gives "Depth_1_int".
        // Two pairs that share an X thus get different column names.
        std::string xName = interpolationList[i].name + "_" + std::to_string(i) + "_int";
        std::string yName = interpolationList[i].second + "_" + std::to_string(i) + "_int";
        made->ExecuteAppendColumnNewWSHighSpeed(xName.data(), kMenuNumber);
        made->ExecuteAppendColumnNewWSHighSpeed(yName.data(), kMenuNumber);
        // The pairs share one set of rows, made along with the first usable pair. Testing i
        // instead would make no rows when pair 0 was skipped.
        if (madePairs == 0) {
            for (size_t j = 0; j < destinations.points.size(); ++j) {
                char base[] = "Ob";
                const long row = target->GetTheNumberOfObjects();
                if (!made->ExecuteAppendRowsNoInvalOrMessaging(1, base)) break;
                const char* objectName = view->GetPointerToObjectName(destinations.rows[j]);
                target->SetObjectName(row, objectName ? objectName : "Ob");
            }
        }
        const RecordMergerInterpolated result = InterpolateOnePair(&xs, &ys, destinations.points, spline);
        for (const auto& [message, explanation] : result.alerts)
            AlertTheUserWithThisMessage(message.c_str(), explanation.c_str());
        // Counts the pairs made, not the position in the list, so a skipped pair leaves no empty
        // columns. With firstColumn 0 the second pair made uses columns 2 and 3.
        const long xColumn = firstColumn + 2 * madePairs;
        for (size_t j = 0; j < result.values.size(); ++j) {
            const long row = firstRow + static_cast<long>(j);
            target->SetValue(row, xColumn, destinations.points[j]);
            // X is written for each point, but an undefined Y is not, and its cell stays as the
            // append left it.
            if (!MergerUndefined(result.values[j])) target->SetValue(row, xColumn + 1, result.values[j]);
        }
        ++madePairs;
    }
    target->RemoveSuperfluos_NumsInVariableNames();
}
