#pragma once
// The name a group of objects takes from a variable's cell, shared by the legends whose
// groups a variable names (a viewer's label variable, a requested plot's grouping
// variable): a text as it stands, a number or a date written as the form says, and a single
// blank for an empty cell, so that the legend keeps a row for the group. False when the row
// or the variable cannot be read; the caller then keeps the group's own name ("Group: n").
#include <string>

class BXGraphicsViewerWindowState;
class BXVirtualDataBase;

enum class GroupNameForm {
    // The cell as the worksheet shows it: a number in the variable's own format.
    kAsTheWorksheetShowsIt,
    // As the point labels of the same variable read: a number in the view's format for
    // numbers in text, so that the legend follows the decimals the Labels dialog sets.
    kAsThePointLabelsRead,
};

bool NameOfAGroupFromItsCell(BXVirtualDataBase* view, long row, long variable, std::string* name,
                             GroupNameForm form = GroupNameForm::kAsTheWorksheetShowsIt);

// The variable whose cells name the chart's local-marker groups: the viewer's name (label)
// variable, else the legend grouping variable a request or a viewer file gave the chart;
// -1 when neither is set and the groups keep their own names.
long VariableNamingTheLocalMarkerGroups(const BXGraphicsViewerWindowState* viewer);
