#pragma once
// A node of a database tree. A worksheet-file node lends its lists to a worksheet window's
// sheet, which reports changes back through these operations and hands everything back
// when it is destroyed. (The tree's own operations join this class with the tree.)
#include <cstdint>

class FileObject;
class SearchableBxNamedObjectList;
struct FSSpec;

class BXDataBaseNode {
public:
    // A variable was renamed (removed and added), added (removed null) or deleted
    // (added null) by the sheet the node lent its data to.
    void TheVariableSetupHasBeenChangedByASheet(char* removed, char* added);
    // The sheet replaced its variable or object list (a reorder or a row operation).
    void TheVariableListHasBeenDeletedAndChangedToThisItHasJustBeenReorderd(SearchableBxNamedObjectList* list);
    void TheObjectListHasBeenDeletedAndChangedToThis(SearchableBxNamedObjectList* list);
    // The sheet is being destroyed: the lent data return to the node.
    void GiveBackOwnershipForAllDataPassedWhenWasOpened(FileObject* file, FSSpec* spec);
    void GiveBackOwnershipForAllDataPassedWhenWasOpened2(char** pageFormat, char** notebook);
};
