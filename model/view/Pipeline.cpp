/*
 * Keeps two lists of named windows, the sources a pipeline draws from and its users, each created
 * when its first entry is added. Additions and cloning go through Append, and membership tests
 * through Contains, which compares window pointers and ignores names. The lists treat duplicates
 * differently: a repeated source is reported but still added, while a repeated user is left out.
 * Comparing pipelines therefore takes account of how often each source occurs.
 */
#include "model/view/Pipeline.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

namespace {
int Contains(SearchableBxNamedObjectList* list, BaseWindow* window)
{
    if (!list) return 0;
    for (int32_t i = 0; i < list->Howmany(); ++i)
        if (list->GetPointerToDataAbsolutePos(i) == window) return 1;
    return 0;
}

// Takes the address of the list pointer so that it can create the list in the caller's member.
// Success needs both a nonzero result from Insert and its ok flag.
int Append(SearchableBxNamedObjectList** list, const char* name, BaseWindow* window)
{
    if (!*list) {
        *list = new (std::nothrow) SearchableBxNamedObjectList();
        if (!*list) return 0;
    }
    int ok = 0;
    return (*list)->Insert(name ? name : "", window, &ok) && ok;
}
} // namespace

BXPipeline::~BXPipeline()
{
    delete users;
    delete sources;
}

int BXPipeline::AddDataSource(const char* name, BaseWindow* window)
{
    // The duplicate only triggers a beep and a message; control still reaches Append, so the
    // source is listed again.
    if (Contains(sources, window)) {
        Core_Sys_Beep(10);
        SendCharMessage("New Source in pipeline is a duplicate");
    }
    return Append(&sources, name, window);
}

int BXPipeline::AddUser(const char* name, BaseWindow* window)
{
    // A user already present counts as success, and its first name is kept.
    if (Contains(users, window)) return 1;
    return Append(&users, name, window);
}

int BXPipeline::IsUserPresent(BaseWindow* window) { return Contains(users, window); }
int BXPipeline::IsSourcePresent(BaseWindow* window) { return Contains(sources, window); }
int BXPipeline::GetNumberOfSourceObjects() { return sources ? sources->Howmany() : 0; }
int BXPipeline::GetNumberOfUserObjects() { return users ? users->Howmany() : 0; }

BaseWindow* BXPipeline::GetUser(long i)
{
    // The range is checked on the long, before the cast to 32 bits could change its value. A
    // missing list counts as empty, so it is never dereferenced.
    if (i < 0 || i >= GetNumberOfUserObjects()) return nullptr;
    return static_cast<BaseWindow*>(users->GetPointerToDataAbsolutePos(static_cast<int32_t>(i)));
}

char* BXPipeline::GetPointerToUserName(long i)
{
    if (i < 0 || i >= GetNumberOfUserObjects()) return nullptr;
    return users->GetPointerToTextAbsolutePos(static_cast<int32_t>(i));
}

BaseWindow* BXPipeline::GetSourceObject(long i)
{
    if (i < 0 || i >= GetNumberOfSourceObjects()) return nullptr;
    return static_cast<BaseWindow*>(sources->GetPointerToDataAbsolutePos(static_cast<int32_t>(i)));
}

char* BXPipeline::GetPointerToSourceName(long i)
{
    if (i < 0 || i >= GetNumberOfSourceObjects()) return nullptr;
    return sources->GetPointerToTextAbsolutePos(static_cast<int32_t>(i));
}

// Gives the caller a new pipeline with its own lists but the same window pointers. Without a
// source list there is no clone, even if users exist.
BXPipeline* BXPipeline::CreateClone()
{
    if (!sources) return nullptr;
    BXPipeline* clone = new (std::nothrow) BXPipeline();
    if (!clone) return nullptr;
    for (int i = 0; i < GetNumberOfSourceObjects(); ++i) {
        // Append is used instead of AddDataSource so that repeated sources are copied without a
        // beep. A failure deletes the partial clone.
        if (!Append(&clone->sources, GetPointerToSourceName(i), GetSourceObject(i))) {
            delete clone;
            return nullptr;
        }
    }
    for (int i = 0; i < GetNumberOfUserObjects(); ++i) {
        if (!Append(&clone->users, GetPointerToUserName(i), GetUser(i))) {
            delete clone;
            return nullptr;
        }
    }
    return clone;
}

int BXPipeline::EqualPipelineSources(BXPipeline* other)
{
    // A pipeline without a source list equals nothing, not even another without one.
    if (!sources) return 0;
    int n = GetNumberOfSourceObjects();
    int m = other ? other->GetNumberOfSourceObjects() : 0;
    // Past this test, a null other means n is 0, so the loop below never dereferences it.
    if (n != m) return 0;
    // Compared as multisets: a source listed twice here must be listed twice there.
    std::vector<BaseWindow*> mine, theirs;
    mine.reserve(n);
    theirs.reserve(n);
    for (int i = 0; i < n; ++i) {
        mine.push_back(GetSourceObject(i));
        theirs.push_back(other->GetSourceObject(i));
    }
    // Sorting makes the order of adding irrelevant: A, B equals B, A, but A, A, B differs from A,
    // B, B. std::less orders unrelated pointers consistently, which plain < does not guarantee.
    std::sort(mine.begin(), mine.end(), std::less<BaseWindow*>());
    std::sort(theirs.begin(), theirs.end(), std::less<BaseWindow*>());
    return mine == theirs ? 1 : 0;
}
