#pragma once
// The numbered change messages between sources (worksheet and database windows) and users
// (viewers, the data manipulator). The numbers are fixed: senders and receivers in every
// folder agree on them, and one number can mean different things in different directions.
enum SourceUserMessage : int {
    // ---- source to user
    kSourceDisplayAttributesChanged = 0,     // line colour, marker size
    kSourceFillColourChanged = 1,
    kDataValuesOrPropertiesChanged = 2,      // a worksheet dialog; also user to source and user to user
    kSourceVariableSelectionSynchronised = 3,
    kSourceNewXVariable = 4,                 // the pointer is the variable's name
    kSourceStructureChanged = 5,
    kSourceVariablesChanged = 10,
    kSourceObjectsChanged = 11,
    kSourceVariablesAndObjectsChanged = 12,
    kSourceValuesChanged = 13,
    kSourceVariableNamesChanged = 14,
    kSourceObjectNamesChanged = 15,
    // ---- user to source
    kUserShowFirstSelectedObject = 6,
    kUserRollDownAllNameStacks = 20,
    kUserRollUpAllNameStacks = 21,
    kUserRollDownSelectedNameStacks = 22,
    kUserRollUpSelectedNameStacks = 23,
    // ---- user to user
    kUserRedraw = 7,
    kUserFilterCriteriaChanged = 8,
    kUserObjectDisplayChanged = 9,
};
