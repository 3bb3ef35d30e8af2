// Find and replace: the command opens the dialog with the settings the window remembers,
// and each of the dialog's buttons runs one step of the search engines here.
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/table/NewWindows.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/core/System.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/FindAndReplaceDialog.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

void BXTableWindow::DoWorkSheetFindAndReplace()
{
    if (findAndReplaceDialog) return;
    char title[] = "Find and Replace";
    auto* made = new (std::nothrow)
        FindAndReplaceDialog(this, title, findText, replaceText, findWholeWord, findCaseSensitive, findByColumn);
    auto* dialog = MadeWholeOrLogged(made, "Mem Err fnrp");
    if (!dialog) return;
    findAndReplaceDialog = dialog;
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    cellSelection = longRect{-1, -1, -1, -1};
    InvalidateDrawingArea();

    ZoomOpenOverTheWindow(dialog);
}

int BXTableWindow::ExecuteFindAndReplace(char* find, char* replace, longPoint* position, int mode, int wholeWord,
                                         int caseSensitive, int byColumn)
{
    CopyTextWithinSize(findText, sizeof findText, find ? find : "");
    CopyTextWithinSize(replaceText, sizeof replaceText, replace ? replace : "");
    findWholeWord = wholeWord;
    findCaseSensitive = caseSensitive;
    findByColumn = byColumn;
    if (mode < 0 || !position) return 0;

    int variableNameChanged = 0, objectNameChanged = 0;
    const int result = findByColumn ? FindReplaceByColumn(position, mode, &variableNameChanged, &objectNameChanged)
                                    : FindReplaceByRow(position, mode, &variableNameChanged, &objectNameChanged);
    if (result <= 0) return result;

    InvalidateDrawingArea();
    SourceUserMessage message = kSourceValuesChanged;
    if (variableNameChanged)
        message = kSourceVariableNamesChanged;
    else if (objectNameChanged)
        message = kSourceObjectNamesChanged;
    TellTheUsersOfTheSheet(message, nullptr, 1);
    if (mode > 0) {
        SetWindowHasUnsavedChanges(1);
        // The undo record of an earlier step no longer fits the sheet: Undo must not
        // revert that step over the replaced texts.
        if (TheGlobalApplicationClass && TheApplicationClipboards()->GetUndoClipboard())
            TheApplicationClipboards()->GetUndoClipboard()->ClearStack();
    }
    return result;
}

// ---- the search engines -------------------------------------------------------------------------
//
// The worksheet is one sequence of elements: by column, the object names, then each
// variable's name followed by its cells; by row, the variable names, then each object's
// name followed by its cells. A search starts after the element of the last hit and never
// wraps. An element is searched and replaced as its whole text, however long; only the
// first occurrence changes, and a result longer than a stored text may be is refused for
// that element while the search goes on.

namespace {

// Where an element lies: row -1 is the variable-name row, column -1 the object-name column.
struct Element {
    long row = -1;
    long column = -1;
};

// The order of the elements, as positions 0 .. count-1.
class ElementSequence {
public:
    ElementSequence(bool byColumn, long objects, long variables)
        : byColumn_(byColumn), objects_(objects), variables_(variables)
    {
    }
    long Count() const { return objects_ + variables_ + objects_ * variables_; }
    Element At(long index) const
    {
        const long names = byColumn_ ? objects_ : variables_;   // the leading run of names
        const long stride = (byColumn_ ? objects_ : variables_) + 1;
        if (index < names) return byColumn_ ? Element{index, -1} : Element{-1, index};
        const long group = (index - names) / stride;
        const long inGroup = (index - names) % stride - 1;   // -1: the group's own name
        return byColumn_ ? Element{inGroup, group} : Element{group, inGroup};
    }
    // The position of an element, or -1 for the start and for anything outside.
    long IndexOf(const longPoint& p) const
    {
        const long row = p.v, column = p.h;
        if (row < -1 || column < -1 || row >= objects_ || column >= variables_ || (row == -1 && column == -1))
            return -1;
        if (byColumn_) return column < 0 ? row : objects_ + column * (objects_ + 1) + 1 + row;
        return row < 0 ? column : variables_ + row * (variables_ + 1) + 1 + column;
    }

private:
    bool byColumn_;
    long objects_, variables_;
};

constexpr size_t kFindCellTextSize = 256;

// The element's text as the worksheet shows it; false for a cell with nothing to show.
bool ElementText(BXVirtualDataBase* view, const Element& e, std::string& out)
{
    const char* text = nullptr;
    if (e.column < 0) {
        text = view->GetPointerToObjectName(e.row);
    } else if (e.row < 0) {
        text = view->GetPointerToVariableName(e.column);
    } else {
        char shown[kFindCellTextSize];
        if (view->GetTextRepresentationOfValue(e.row, e.column, shown, sizeof shown)) {
            out = shown;
            return true;
        }
        // A text longer than the shown form is searched as stored.
        text = view->GetPointerToTextValue(e.row, e.column);
        if (!text || !*text) return false;
    }
    out = text ? text : "";
    return true;
}

// The first occurrence of find in text, npos when there is none or when it is no whole
// word and whole words are asked for.
size_t FirstOccurrence(const std::string& text, const std::string& find, bool caseSensitive, bool wholeWord)
{
    if (find.empty()) return std::string::npos;
    size_t at;
    if (caseSensitive) {
        at = text.find(find);
    } else {
        auto upper = [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        at = upper(text).find(upper(find));
    }
    if (at == std::string::npos || !wholeWord) return at;
    const size_t end = at + find.size();
    const bool before = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
    const bool after = end == text.size() || std::isspace(static_cast<unsigned char>(text[end]));
    return before && after ? at : std::string::npos;
}

} // namespace

int BXTableWindow::FindReplaceByColumn(longPoint* position, int mode, int* variableNamesChanged,
                                       int* objectNamesChanged)
{
    return FindReplaceInOrder(1, position, mode, variableNamesChanged, objectNamesChanged);
}

int BXTableWindow::FindReplaceByRow(longPoint* position, int mode, int* variableNamesChanged, int* objectNamesChanged)
{
    return FindReplaceInOrder(0, position, mode, variableNamesChanged, objectNamesChanged);
}

int BXTableWindow::FindReplaceInOrder(int byColumn, longPoint* position, int mode, int* variableNamesChanged,
                                      int* objectNamesChanged)
{
    if (variableNamesChanged) *variableNamesChanged = 0;
    if (objectNamesChanged) *objectNamesChanged = 0;
    if (!dataView || !position || mode < 0 || mode > 2) return 0;
    const long objects = dataView->GetTheNumberOfObjects();
    const long variables = dataView->GetTheNumberOfVariables();
    const ElementSequence sequence(byColumn != 0, objects, variables);
    const std::string find = findText;
    const std::string replace = replaceText;

    // Replaces in one element: 1 stored, 0 refused for this element only, -1 a store that
    // failed, which ends the search.
    auto replaceIn = [&](const Element& e, const std::string& text, size_t at) {
        std::string result = text.substr(0, at) + replace + text.substr(at + find.size());
        if (result.size() > kMaximumTextValueLength) {
            SendCharMessage("Replace err");
            return 0;
        }
        if (e.column < 0) {
            if (!dataView->SetObjectName(e.row, result.c_str())) {
                SendCharMessage(findWholeWord ? "set obn err" : "set ob err");
                return -1;
            }
            if (objectNamesChanged) *objectNamesChanged = 1;
        } else if (e.row < 0) {
            if (!dataView->SetVariableName(e.column, result.c_str(), columnTypeNumbers)) {
                SendCharMessage(findWholeWord ? "set onaQ err" : "set var err");
                return -1;
            }
            if (variableNamesChanged) *variableNamesChanged = 1;
        } else if (!dataView->SetValueByTextRepresentationOfValue(e.row, e.column, result.c_str())) {
            SendCharMessage("set var err");
            return -1;
        }
        return 1;
    };

    std::string text;
    long last = -1;   // the element of the last hit (replace all: of the last replacement)
    long count = 0;
    for (long index = sequence.IndexOf(*position) + 1; index < sequence.Count(); ++index) {
        const Element e = sequence.At(index);
        if (!ElementText(dataView, e, text)) continue;
        const size_t at = FirstOccurrence(text, find, findCaseSensitive != 0, findWholeWord != 0);
        if (at == std::string::npos) continue;
        if (mode < 2) {
            *position = longPoint{static_cast<int32_t>(e.row), static_cast<int32_t>(e.column)};
            if (mode == 1 && replaceIn(e, text, at) < 0) return 0;
            last = index;
            break;
        }
        const int stored = replaceIn(e, text, at);
        if (stored < 0) return 0;
        if (stored > 0) {
            ++count;
            last = index;
        }
    }
    if (last < 0) {
        SysBeep(1);
        return 0;
    }
    const Element hit = sequence.At(last);
    if (mode == 2) *position = longPoint{static_cast<int32_t>(hit.row), static_cast<int32_t>(hit.column)};

    // The hit becomes the selected cell, and the grid scrolls to show it. The caller tells
    // the sheet's users of the change, which redraws the window: drawing it here as well
    // would paint the whole grid twice a step.
    const long largestObjectAnchor = std::max(0L, objects - (lastVisibleObject - anchorObject) - 1);
    const long largestVariableAnchor = std::max(0L, variables - (lastVisibleVariable - anchorVariable) - 1);
    const long row = std::clamp(hit.row + 1, 0L, objects);
    const long column = std::clamp(hit.column + 1, 0L, variables);
    SetCellSelection(row, row, column, column);
    if (mode == 2) {
        ScrollToShowLater(std::max(0L, row - 1), std::min(std::max(0L, column - 1), largestVariableAnchor));
        return static_cast<int>(count);
    }
    if (hit.column < 0)
        ScrollToShowLater(std::min(hit.row, largestObjectAnchor), anchorVariable);
    else if (hit.row < 0)
        ScrollToShowLater(anchorObject, std::min(hit.column, largestVariableAnchor));
    else
        ScrollToShowLater(hit.row, std::min(hit.column, largestVariableAnchor));
    return 1;
}
