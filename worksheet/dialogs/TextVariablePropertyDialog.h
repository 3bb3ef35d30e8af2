#pragma once
// The properties of one text variable: seven statistics of its texts' lengths, its type,
// a histogram of its categories by count (bars up to 100 categories, a polyline with a
// subset of the labels above), and the look controls. OK writes the look into the
// variable's description before the hit goes on to the worksheet window, which marks
// itself changed and tells the users of its data.
#include "foundation/numeric/UndefinedValue.h"
#include "worksheet/dialogs/look/VariableLookControls.h"

#include <memory>
#include <string>

class BXVirtualDataBase;
class DefinedTextListAndOccurence;
class VariableDescription;

inline constexpr short kTextVariablePropertyDialogID = 3101;

class TextVariablePropertyDialog : public VariableLookDialog {
public:
    TextVariablePropertyDialog(BaseWindow* parent, char* name);
    ~TextVariablePropertyDialog() override;
    void PopulateTextVariablePropertyDialog(BXVirtualDataBase* view, long variable);
    void CopyResultsIntoTheVariableDescription();

    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;

    // Statistics 0 to 6: shortest, longest, mean length of the non-empty texts, midpoint,
    // objects, empty texts, characters.
    double GetStatistic(int k) const { return k >= 0 && k < 7 ? statistics[k] : 0; }
    long GetNumberOfCategories() const;
    // The text a statistics pane (11 to 18) shows.
    std::string PaneText(short item);
    // Draws the category histogram into the pane's rectangle of the window's port.
    void DrawTheCategoryHistogram(const Rect& pane);

    static void MyUserPaneDrawProc1(ControlRef control, ControlPartCode part);
    static void MyUserPaneDrawProc2(ControlRef control, ControlPartCode part);

private:
    void DrawOnePane(ControlRef pane);
    void EnableTheTextLookItems();

    double statistics[7] = {0, 0, 0, 0, 0, 0, 0};
    std::unique_ptr<DefinedTextListAndOccurence> categories;
    VariableDescription* description = nullptr;
};
