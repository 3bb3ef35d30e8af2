#pragma once
// The name a group of objects takes from a variable's cell, shared by the legends whose
// groups a variable names (a viewer's label variable, a requested plot's grouping
// variable): the cell as the worksheet shows it, a text as it stands, a number or a date in
// the variable's own format, and a single blank for an empty cell, so that the legend keeps
// a row for the group. False when the row or the variable cannot be read; the caller then
// keeps the group's own name ("Group: n").
#include <string>

class BXVirtualDataBase;

bool NameOfAGroupFromItsCell(BXVirtualDataBase* view, long row, long variable, std::string* name);
