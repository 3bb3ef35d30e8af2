// The change messages between sources and users, the notifications of selections and
// object properties, and the pipelines built from what the registry knows. Messages are
// plain nested calls: a receiver may send further messages from its handler, so every walk
// takes what it needs from the lists before it calls anybody where the lists could change.
#include "model/registry/PrimaryVirtualDataItemList.h"

#include "app/window/BaseWindow.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"

#include <new>
#include <unordered_set>
#include <vector>

// Carries change messages between sources and users by walking the registry's items, and builds
// pipelines from the same lists. A source's message goes to the users under its own item; a user's
// message goes to the sources that list it, or to the other users. Selection and property
// notifications reach the windows concerned first and clear the view's change marks afterwards.
// The pipeline builders hand the caller a new object, and delete a half-filled one before giving
// up with null. They match users either by the pipeline in the user's own view or by the items
// that list the user.
template <class Visit> void BXPrimaryVirtualDataItemList::ForEachDistinctUser(BaseWindow* except, Visit visit)
{
    std::vector<BaseWindow*> order;
    std::unordered_set<BaseWindow*> seen;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item) {
            SendCharMessage("Item NULL ! 5");
            continue;
        }
        for (int32_t u = 0; u < item->GetNumUsers(); ++u) {
            BaseWindow* user = item->GetUser(u);
            if (!user) {
                SendCharMessage("bw NULL !");
                continue;
            }
            // The insertion reports true only the first time, so a user listed under items 0 and 2
            // keeps the place it got from item 0. `except` is tested first and never enters the
            // set.
            if (user != except && seen.insert(user).second) order.push_back(user);
        }
    }
    // Visits start once the walk is over, so a visitor that changes the lists cannot shift the
    // indexes being walked.
    for (BaseWindow* user : order) visit(user);
}

// ---- routing ----------------------------------------------------------------------------------

void BXPrimaryVirtualDataItemList::MessageFromSourceToUser(SourceUserMessage message, BaseWindow* source, void* data)
{
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item || item->GetRegistrant() != source) continue;
        std::vector<BaseWindow*> users;
        for (int32_t u = 0; u < item->GetNumUsers(); ++u) users.push_back(item->GetUser(u));
        for (BaseWindow* user : users) {
            if (!user)
                SendCharMessage("bw NULL !");
            else
                user->MessageFromSourceToUser(message, source, data);
        }
        // A source has one item at most, so nothing is left to search after it. A source that is
        // not registered reaches nobody, without a log entry.
        return;
    }
}

void BXPrimaryVirtualDataItemList::MessageFromUserToSource(SourceUserMessage message, BaseWindow* user, void* data)
{
    // A user combining data of two sources reports to both, in item order. The sender is found by
    // address alone and is not asked anything during the search.
    std::vector<BaseWindow*> sources;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (item && item->GetRegistrant() && item->HoldsUser(user)) sources.push_back(item->GetRegistrant());
    }
    for (BaseWindow* source : sources) source->MessageFromUserToSource(message, user, data);
}

void BXPrimaryVirtualDataItemList::MessageFromUserToUser(SourceUserMessage message, BaseWindow* user, void* data)
{
    // The sender is left out, and a user of several sources gets the message once.
    ForEachDistinctUser(user, [&](BaseWindow* other) { other->MessageFromUserToUser(message, user, data); });
}

// ---- notifications ----------------------------------------------------------------------------

template <class Source, class User>
void BXPrimaryVirtualDataItemList::ForEachNeighbourOf(BaseWindow* viewer, Source visitSource, User visitUser)
{
    // Only users need remembering: a source has a single item and so comes up once anyway, while
    // two sources of the viewer may both list the same other user.
    std::unordered_set<BaseWindow*> called;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item || !item->HoldsUser(viewer)) continue;
        if (BaseWindow* source = item->GetRegistrant()) visitSource(source);
        for (int32_t u = 0; u < item->GetNumUsers(); ++u) {
            BaseWindow* other = item->GetUser(u);
            if (!other) {
                SendCharMessage("auser NULL !");
                continue;
            }
            if (other != viewer && called.insert(other).second) visitUser(other);
        }
    }
}

void BXPrimaryVirtualDataItemList::VariableSelectionsChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view)
{
    if (!items) {
        SendCharMessage("TheItems NULL");
        return;
    }
    ForEachNeighbourOf(
        viewer, [](BaseWindow* source) { source->VariableSelectionsChanged(); },
        [](BaseWindow* user) { user->VariableSelectionsChanged(); });
    // Cleared after the calls, so the marks still stand while the neighbours react. A null view
    // only skips this step; the neighbours have been told all the same.
    if (view) view->MarkAllObjectsAsUnChanged();
}

void BXPrimaryVirtualDataItemList::ObjectPropertiesChangedByViewer(BaseWindow* viewer, BXVirtualDataBase* view,
                                                                   int redrawSources)
{
    if (!items) {
        SendCharMessage("TheItems NULL");
        return;
    }
    ForEachNeighbourOf(
        viewer,
        [redrawSources](BaseWindow* source) {
            // With redrawSources at 0 the sources are still visited but draw nothing; the other
            // users redraw in either case.
            if (redrawSources) source->DrawChangedObjects();
        },
        [](BaseWindow* user) { user->Draw(); });
    if (view) view->MarkAllObjectsAsUnChanged();
}

void BXPrimaryVirtualDataItemList::ObjectPropertiesChangedByTableOrDataBaseWind(BXVirtualDataBase* view)
{
    // The view itself identifies the item here, not a window. When no item has it, the failure is
    // logged and the change marks are cleared nonetheless.
    BXPrimaryVirtualDataItem* found = nullptr;
    for (long i = 0; i < GetNumberOfRegistrants() && !found; ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (item && item->GetVirtualDataBase() == view) found = item;
    }
    if (!found) {
        SendCharMessage("No such virt registered @@");
    } else {
        for (int32_t u = 0; u < found->GetNumUsers(); ++u) {
            BaseWindow* user = found->GetUser(u);
            if (!user) {
                SendCharMessage("bw NULL !");
                continue;
            }
            // The notice about the curve fit comes before the drawing, so that the user can take
            // it into account when it draws.
            user->CurveFitMayHaveChanged();
            user->Draw();
        }
    }
    if (view) view->MarkAllObjectsAsUnChanged();
}

void BXPrimaryVirtualDataItemList::InvalidateAllWindows()
{
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item) continue;
        if (BaseWindow* source = item->GetRegistrant()) {
            source->InvalidateDrawingArea();
            // A database's worksheets open in windows of their own are no registrants, yet
            // they show the same settings (separators, colours, formats) and are redrawn too.
            if (BXVirtualDataBase* view = source->GetVirtualDataBase())
                for (long d = 0; d < view->GetNumberOfDatabases(); ++d) {
                    BXDataBaseMainContainer* database = view->GetDatabase(static_cast<int>(d));
                    if (!database) continue;
                    // A fresh stack for each database, so windows gathered for one are not redrawn
                    // again with the next.
                    VoidPointerStack open;
                    database->StackAllExternalWindowPointers(&open);
                    for (void* p = open.GetFirst(); p; p = open.GetNext())
                        static_cast<BaseWindow*>(p)->InvalidateDrawingArea();
                }
        } else {
            SendCharMessage("bwr NULL !");
        }
        // Repeats are not filtered here: a user listed under two sources is invalidated twice.
        for (int32_t u = 0; u < item->GetNumUsers(); ++u)
            if (BaseWindow* user = item->GetUser(u)) user->InvalidateDrawingArea();
    }
}

// ---- pipelines --------------------------------------------------------------------------------

BXPipeline* BXPrimaryVirtualDataItemList::BuildPipeline(BaseWindow** windows, long count)
{
    if (!items || !windows || count <= 0) return nullptr;
    auto* pipeline = new (std::nothrow) BXPipeline();
    if (!pipeline) {
        SendCharMessage("pip mem err 00");
        return nullptr;
    }
    // The order of `windows` becomes the order of the pipeline's sources. One null window or one
    // failed insertion gives up the whole pipeline rather than returning it with a source missing.
    for (long i = 0; i < count; ++i) {
        BaseWindow* source = windows[i];
        if (!source || !pipeline->AddDataSource(source->GetPointerToWindowTitle(), source)) {
            SendCharMessage("pip mem err 2");
            delete pipeline;
            return nullptr;
        }
    }
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        for (int32_t u = 0; item && u < item->GetNumUsers(); ++u) {
            BaseWindow* user = item->GetUser(u);
            if (!user) {
                SendCharMessage("@%%%%%%");
                continue;
            }
            BXVirtualDataBase* view = user->GetVirtualDataBase();
            if (!view) {
                SendCharMessage("BSAAA%%%%%%");
                continue;
            }
            BXPipeline* its = view->GetPipeline();
            // The user qualifies when the pipeline in its own view has equal sources. Such a user
            // is normally listed under each of them, so with sources A and B it comes up twice,
            // and the presence test keeps it from being added again.
            if (!its || !pipeline->EqualPipelineSources(its) || pipeline->IsUserPresent(user)) continue;
            if (!pipeline->AddUser(user->GetPointerToWindowTitle(), user)) {
                SendCharMessage("pip mem err 2@@@");
                delete pipeline;
                return nullptr;
            }
        }
    }
    return pipeline;
}

BXPipeline* BXPrimaryVirtualDataItemList::BuildPipeline(BaseWindow* window, int)
{
    if (!window) return nullptr;
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    if (!view) {
        SendCharMessage("Window doesnt have a virtual database");
        return nullptr;
    }
    const int type = window->GetWindowType();
    // The two kinds of window have opposite requirements: a user's view must already carry a
    // pipeline, and a source's view must carry none, so that a new one is made for it.
    if (IsUserWindowType(type)) {
        if (!view->GetPipeline()) {
            SendCharMessage("No pipeline in users virtual database");
            return nullptr;
        }
        // A clone, because the caller owns and deletes the result while the user's view keeps its
        // own pipeline.
        return view->GetPipeline()->CreateClone();
    }
    if (IsSourceWindowType(type)) {
        if (view->GetPipeline()) {
            SendCharMessage("This window should not have a pipeline record");
            return nullptr;
        }
        auto* pipeline = new (std::nothrow) BXPipeline();
        if (!pipeline) {
            SendCharMessage("pip mem err");
            return nullptr;
        }
        if (!pipeline->AddDataSource(window->GetPointerToWindowTitle(), window)) {
            SendCharMessage("pip mem err 2");
            delete pipeline;
            return nullptr;
        }
        return pipeline;
    }
    SendCharMessage("Illegal frontwindow type");
    return nullptr;
}

BXPipeline* BXPrimaryVirtualDataItemList::BuildPipelineWithAllUsersFromRegListOnly(BXPipeline* pipeline)
{
    if (!items || !pipeline || pipeline->GetNumberOfSourceObjects() == 0) return nullptr;
    auto* result = new (std::nothrow) BXPipeline();
    if (!result) {
        SendCharMessage("pip mem err 00");
        return nullptr;
    }
    const int n = pipeline->GetNumberOfSourceObjects();
    for (int s = 0; s < n; ++s) {
        BaseWindow* source = pipeline->GetSourceObject(s);
        // The source's current title; one that is gone keeps the name it was listed under.
        const char* name = IsThisRegistrantStillAlive(source) ? source->GetPointerToWindowTitle()
                                                               : pipeline->GetPointerToSourceName(s);
        // A source that is gone still takes its place, so the result has the sources of the given
        // pipeline in the same number and order.
        if (!result->AddDataSource(name, source)) {
            SendCharMessage("pip mem err 2");
            delete result;
            return nullptr;
        }
    }
    // Which items belong to the pipeline's sources; an unregistered source has no item.
    std::vector<char> isPipelineItem(static_cast<size_t>(GetNumberOfRegistrants()), 0);
    long firstItem = -1;
    for (long i = 0; i < GetNumberOfRegistrants(); ++i) {
        BXPrimaryVirtualDataItem* item = GetItem(i);
        if (!item) continue;
        for (int s = 0; s < n; ++s) {
            if (item->GetRegistrant() != pipeline->GetSourceObject(s)) continue;
            isPipelineItem[static_cast<size_t>(i)] = 1;
            // Only the item of the first source is remembered. A user wanted here must be listed
            // under every source of the pipeline, so the user list of that one item already
            // contains all candidates.
            if (s == 0) firstItem = i;
        }
    }
    BXPrimaryVirtualDataItem* first = firstItem >= 0 ? GetItem(firstItem) : nullptr;
    for (int32_t u = 0; first && u < first->GetNumUsers(); ++u) {
        BaseWindow* user = first->GetUser(u);
        if (!user) continue;
        bool exact = true;
        for (long i = 0; i < GetNumberOfRegistrants() && exact; ++i) {
            BXPrimaryVirtualDataItem* item = GetItem(i);
            const bool listed = item && item->HoldsUser(user);
            // The user must be listed under the marked items and under no others. With marks 1, 0,
            // 1 a user under items 0 and 2 passes; one under item 0 alone fails at i = 2, and one
            // under all three fails at i = 1.
            exact = listed == (isPipelineItem[static_cast<size_t>(i)] != 0);
        }
        if (exact && !result->AddUser(user->GetPointerToWindowTitle(), user)) {
            SendCharMessage("pip mem err 2");
            delete result;
            return nullptr;
        }
    }
    // A pipeline without users counts as a failure. This is also where the method ends when the
    // first source is no longer registered, since there is then no item to take candidates from.
    if (result->GetNumberOfUserObjects() == 0) {
        SendCharMessage("Did not find any users, and at least the caller should be there");
        delete result;
        return nullptr;
    }
    return result;
}

long BXPrimaryVirtualDataItemList::CountEqualUserSourcePipelines(BXPipeline* pipeline)
{
    long count = 0;
    // Nobody is excepted, so a user that works with `pipeline` itself is counted too. Each user
    // counts once however many sources list it, and a null `pipeline` gives 0.
    ForEachDistinctUser(nullptr, [&](BaseWindow* user) {
        BXVirtualDataBase* view = user->GetVirtualDataBase();
        if (!view) {
            SendCharMessage("uvirt null");
            return;
        }
        BXPipeline* its = view->GetPipeline();
        if (!its) {
            SendCharMessage("upip null");
            return;
        }
        if (pipeline && pipeline->EqualPipelineSources(its)) ++count;
    });
    return count;
}
