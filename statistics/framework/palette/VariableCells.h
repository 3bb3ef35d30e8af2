#pragma once
// The two columns of a variables browser, shared by the statistics palette and the
// variable-browser drawer: "vals" shows a variable's name (markup and control characters
// removed), "vtyp" its main type. Rows are the zero-based positions of the name list (the
// data view's variables, or a training file's names); a row outside the list shows
// "puooe" and "Number", so a browser that outlived a change of its view never reads past it.
#include <string>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

std::string StatVariableNameCell(SearchableBxNamedObjectList* names, long position);
std::string StatVariableTypeCell(BXVirtualDataBase* view, long position);
