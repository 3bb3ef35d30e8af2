#pragma once
// The sheets that choose one variable of the viewer's data view from a list: the point-label
// variable (with the number format of labels) and the text variable of the local-marker
// legend. A check box says whether the choice is used; the list shows one row per variable
// (row i + 1 is variable i, named without style tokens, with its main type), sorted by name
// in capitals; a text-only sheet admits only text variables. A heading well tops the sheet
// and a see-through slider sits at its foot.
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <string>

class BXVirtualDataBase;

class VariableChoiceSheet : public DialogFrame {
public:
    struct Layout {
        short dialogID;
        const char* heading;
        const char* nameTitle;
        short listTop, listBottom;   // the list lies 12 pixels below the first, above the second
        bool textOnly;
    };
    VariableChoiceSheet(BaseWindow* parent, char* title, const Layout& layout);
    ~VariableChoiceSheet() override;

    // Check box 3 := on; a variable other than -1 is selected and scrolled into view.
    void IntializeLabelDialog(long variable, int on);
    // -1 when the box is off, without a list or without a selected row; else the variable.
    int GetSelectedVariableIfActive();
    ControlRef GetList() const { return list; }
    // Whether the first variable's name sorts before the second's (in capitals).
    bool NameSortsBefore(long a, long b);

    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void MouseMoved(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void Draw() override {}

protected:
    bool ListCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                      std::string* text) override;
    bool ListRowAdmitted(ControlRef list, DataBrowserItemID item) override;

    BXVirtualDataBase* view = nullptr;   // the parent's, not owned
    ControlRef list = nullptr;

private:
    static Boolean CompareByName(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID);
    long VariableCount();
    bool textOnly = false;
};
