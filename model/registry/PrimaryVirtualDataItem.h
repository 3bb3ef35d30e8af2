#pragma once
// One registered source: a worksheet or database window with its data view, and the user
// windows (viewers, data manipulators) whose data views share a member with it. The item
// owns its user list and the names in it, never the windows or the view.
#include <cstdint>

class BaseWindow;
class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class BXPrimaryVirtualDataItem {
public:
    BXPrimaryVirtualDataItem(BXVirtualDataBase* view, BaseWindow* registrant);
    ~BXPrimaryVirtualDataItem();
    BXPrimaryVirtualDataItem(const BXPrimaryVirtualDataItem&) = delete;
    BXPrimaryVirtualDataItem& operator=(const BXPrimaryVirtualDataItem&) = delete;

    // True when both are given, the window is a source and neither is this item's own.
    int IsThisAUniqueObjectICanRegister(BXVirtualDataBase* view, BaseWindow* window);
    // Lists the user under its current title; a listed user only has its name refreshed.
    int AddUser(BaseWindow* user);
    // Removes the first entry holding the user; 0 when it is not listed.
    int RemoveUser(BaseWindow* user);
    int IsUserPresent(BaseWindow* user);
    // By pointer only, never asking the window anything: for windows that may be gone.
    int HoldsUser(BaseWindow* user) { return PositionOfUser(user) >= 0; }
    void ForgetUser(BaseWindow* user);
    int32_t GetNumUsers();
    BaseWindow* GetUser(int32_t i);   // null outside 0..n-1
    BaseWindow* GetRegistrant() { return registrant; }
    BXVirtualDataBase* GetVirtualDataBase() { return view; }

private:
    int32_t PositionOfUser(BaseWindow* user);

    BXVirtualDataBase* view;
    BaseWindow* registrant;
    SearchableBxNamedObjectList* users = nullptr;
};

// The roles of the window types: worksheet (2) and database (3) windows are sources;
// viewers (1), data manipulators (7) and the types 9 and 10 are users.
inline bool IsSourceWindowType(int type) { return type == 2 || type == 3; }
inline bool IsUserWindowType(int type) { return type == 1 || type == 7 || type == 9 || type == 10; }
