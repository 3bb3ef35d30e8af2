#pragma once
// New columns in the analysed worksheets themselves (scores, distances, survival counts):
// each name is appended to every member worksheet and database of the data view, with the
// application's source-to-user change messages held back while all but the last column
// go in, so each user of the source hears of the change once. The hold is a scope guard:
// it is released on every path, a failed append included, so a run never leaves the
// application's change messages blocked.
#include <string>
#include <vector>

class BXVirtualDataBase;

class HeldSourceMessages {
public:
    HeldSourceMessages();
    ~HeldSourceMessages();
    HeldSourceMessages(const HeldSourceMessages&) = delete;
    HeldSourceMessages& operator=(const HeldSourceMessages&) = delete;
};

// Appends the named numeric columns, in order, to every member window of the view; false
// at the first append a window refuses (the columns appended so far stay).
bool AppendColumnsToSourceMembers(BXVirtualDataBase* view, const std::vector<std::string>& names);
