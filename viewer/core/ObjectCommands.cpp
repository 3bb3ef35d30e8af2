// Commands on the selected page objects of the active page: fill and line colours, fill
// patterns, grouping and ungrouping, moving in the drawing order, duplicating and deleting.
// The object list's order is the drawing order (first drawn at the back); commands walk it
// from its first to its last entry. Locked objects keep their colours and pattern.
#include "viewer/core/ViewerEditCommands.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/events/Events.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <new>
#include <vector>

namespace {
constexpr int kBubbleChart = 7;

bool HasObjects(VoidPointerStack* list) { return list && list->Howmany() > 0; }

std::vector<BXOtherPlotObjects*> Selected(VoidPointerStack* list)
{
    std::vector<BXOtherPlotObjects*> out;
    for (int32_t i = 0; i < list->Howmany(); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(list->GetItem(i)); o && o->IsSelected()) out.push_back(o);
    return out;
}

void BecomeFilled(BXOtherPlotObjects* o)
{
    const int k = o->GetState();
    if (k == 2 || k == 4 || k == 6 || k == 8) o->SetState(k + 1);
}
} // namespace

int ViewerEditCommands::SetFillColorForSelectedOtherObjects(RGBColor* colour)
{
    if (!colour || !HasObjects(pages.objects)) return 0;
    const bool keepPattern = (GetCurrentKeyModifiers() & optionKey) != 0;   // read once, at the start
    int changed = 0;
    for (BXOtherPlotObjects* o : Selected(pages.objects)) {
        if (o->IsLocked()) continue;
        if (keepPattern)
            o->SetFillColorWithoutTouchingPatternNum(colour);
        else
            o->SetFillColor(colour);
        BecomeFilled(o);
        changed = 1;
    }
    return changed;
}

int ViewerEditCommands::SetPatternNumForSelectedOtherObjects(int pattern)
{
    if (!HasObjects(pages.objects)) return 0;
    int changed = 0;
    for (BXOtherPlotObjects* o : Selected(pages.objects)) {
        if (o->IsLocked()) continue;
        o->SetPatternNum(pattern);
        BecomeFilled(o);
        changed = 1;
    }
    return changed;
}

int ViewerEditCommands::SetLineColorForSelectedOtherObjects(RGBColor* colour)
{
    if (!colour || !HasObjects(pages.objects)) return 0;
    int changed = 0;
    for (BXOtherPlotObjects* o : Selected(pages.objects)) {
        if (o->IsLocked()) continue;
        o->SetLineColor(colour);
        changed = 1;
    }
    if (chart.chartType == kBubbleChart) {
        chart.otherObjectsLineColour = *colour;
        return 1;
    }
    return changed;
}

int ViewerEditCommands::GetLineColorForSelectedOtherObjects(RGBColor* out)
{
    if (!out || !HasObjects(pages.objects)) return 0;
    const std::vector<BXOtherPlotObjects*> selected = Selected(pages.objects);
    if (selected.empty()) return 0;
    *out = *selected.front()->GetPointerToLineColor();
    for (BXOtherPlotObjects* o : selected)
        if (!EqualColor(out, o->GetPointerToLineColor())) return 0;
    return 1;
}

int ViewerEditCommands::CanWeGroupObjects()
{
    return HasObjects(pages.objects) && Selected(pages.objects).size() >= 2;
}

int ViewerEditCommands::CanWeUnGroupObjects()
{
    if (!HasObjects(pages.objects)) return 0;
    for (BXOtherPlotObjects* o : Selected(pages.objects))
        if (o->GetState() == kPageObjectGroup) return 1;
    return 0;
}

void ViewerEditCommands::DoViewerGroupObjects()
{
    if (!HasObjects(pages.objects)) return;
    const std::vector<BXOtherPlotObjects*> selected = Selected(pages.objects);
    if (selected.size() < 2) return;
    auto* group = new (std::nothrow) BXOtherPlotObjects(this);
    if (!group) {
        SendCharMessage("@ 67jjghg00");
        return;
    }
    group->SetState(kPageObjectGroup);
    group->SetSelected(1);
    for (BXOtherPlotObjects* o : selected)
        if (!group->InsertMember(o)) {
            SendCharMessage("@ zzy 56 lk");
            group->ReleaseMembers();
            delete group->GiveMeYourListAndGiveUpOwnerShip();
            delete group;
            return;
        }
    if (!pages.objects->Push(group)) {
        SendCharMessage("@ jjgqffi81");
        group->ReleaseMembers();
        delete group->GiveMeYourListAndGiveUpOwnerShip();
        delete group;
        return;
    }
    group->StartToReportChanges();
    // The group's frame is fitted to its members as they stand: undoing an earlier change of
    // a member now would move it out of that frame, where the group neither draws its handles
    // nor takes its clicks. Grouping itself is not undone, so the history ends here.
    PurgeGraphObjectUndoStack();
    InvalidateDrawingArea();
}

void ViewerEditCommands::DoViewerUnGroupObjects()
{
    if (!HasObjects(pages.objects)) return;
    auto* kept = new (std::nothrow) VoidPointerStack;
    if (!kept) {
        SendCharMessage("@ mem a4578247");
        return;
    }
    // Pushes first, so that a failure leaves the old list whole and no group dissolved.
    std::vector<BXOtherPlotObjects*> dissolved;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (!o) continue;
        if (o->IsSelected() && o->GetState() == kPageObjectGroup) {
            dissolved.push_back(o);
        } else if (!kept->Push(o)) {
            SendCharMessage("@ mem a4578247");
            delete kept;
            return;
        }
    }
    for (BXOtherPlotObjects* g : dissolved) {
        g->ReleaseMembers();
        delete g->GiveMeYourListAndGiveUpOwnerShip();
        delete g;
    }
    delete pages.objects;
    pages.objects = kept;
    InvalidateDrawingArea();
}

void ViewerEditCommands::DoViewerDuplicateObjects()
{
    if (!HasObjects(pages.objects)) return;
    DuplicateAllSelectedOtherObjects();
    // The copies are the selection now: the frame goes around them, not the originals
    // left behind, or a press there would resize the copies.
    StoreTheEncapsulatingFrame();
    InvalidateDrawingArea();
}

namespace {
// Objects after (towards last) or before a group that are members of a group.
int MembersBeside(VoidPointerStack* list, void* object, bool after)
{
    const int32_t at = list->GetPosOfItem(object);
    int n = 0;
    for (int32_t i = after ? at + 1 : 0; i < (after ? list->Howmany() : at); ++i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(list->GetItem(i)); o && o->IsMemberOfAGroup()) ++n;
    return n;
}
} // namespace

void ViewerEditCommands::MoveOtherObjectTowardsLast(void* object)
{
    if (!HasObjects(pages.objects) || !object) return;
    auto* o = static_cast<BXOtherPlotObjects*>(object);
    const int steps = o->GetState() == kPageObjectGroup ? MembersBeside(pages.objects, object, true) + 1 : 1;
    for (int k = 0; k < steps; ++k) pages.objects->MoveTowardsLast(object);
}

void ViewerEditCommands::MoveOtherObjectTowardsFirst(void* object)
{
    if (!HasObjects(pages.objects) || !object) return;
    auto* o = static_cast<BXOtherPlotObjects*>(object);
    const int steps = o->GetState() == kPageObjectGroup ? MembersBeside(pages.objects, object, false) + 1 : 1;
    for (int k = 0; k < steps; ++k) pages.objects->MoveTowardsFirst(object);
}

void ViewerEditCommands::DoMoveViewerObjectCommand(unsigned long command)
{
    if (!HasObjects(pages.objects)) return;
    const std::vector<BXOtherPlotObjects*> collected = Selected(pages.objects);
    if (collected.empty()) return;
    // One step forward walks from the front-most to the back-most, one step backward the
    // other way round, so that a block of adjacent selected objects moves as a whole.
    switch (command) {
    case 'MoFo':
        for (auto it = collected.rbegin(); it != collected.rend(); ++it) MoveOtherObjectTowardsLast(*it);
        break;
    case 'MoTf':
        for (BXOtherPlotObjects* o : collected) pages.objects->MoveToLast(o);
        break;
    case 'MoBa':
        for (BXOtherPlotObjects* o : collected) MoveOtherObjectTowardsFirst(o);
        break;
    case 'MoTb':
        for (auto it = collected.rbegin(); it != collected.rend(); ++it) pages.objects->MoveToFirst(*it);
        break;
    default: break;
    }
    pages.objects->CheckIntegrity();
    InvalidateDrawingArea();
}

void ViewerEditCommands::DeleteSelectedOtherObjects()
{
    if (!HasObjects(pages.objects)) return;
    int any = 0;
    for (BXOtherPlotObjects* o : Selected(pages.objects)) {
        o->SetObjectAsUndoableDeleted();
        any = 1;
    }
    if (any) InvalidateDrawingArea();
}

void ViewerEditCommands::DeletePhysicallyAllObjectsMarkedAsUndoableDeleteted()
{
    if (!HasObjects(pages.objects)) return;
    for (int32_t i = pages.objects->Howmany() - 1; i >= 0; --i)
        if (auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i)); o && o->IsObjectSetAsUndoableDeleted())
            DeletePhysicallyThisObjectMarkedAsUndoableDeleteted(o);
}

void ViewerEditCommands::DeletePhysicallyThisObjectMarkedAsUndoableDeleteted(BXOtherPlotObjects* object)
{
    if (!object || !HasObjects(pages.objects) || !object->IsObjectSetAsUndoableDeleted()) return;
    if (!pages.objects->DeleteItem(object)) return;
    if (object->GetState() == kPageObjectGroup + kPageObjectUndoablyDeleted && !object->OwnsMembers())
        delete object->GiveMeYourListAndGiveUpOwnerShip();
    delete object;
}

void ViewerEditCommands::DeleteThisOtherObject(BXOtherPlotObjects* object)
{
    if (!object || !HasObjects(pages.objects)) return;
    if (object->GetState() == kPageObjectGroup) {
        SendCharMessage("Not permitted with this method");
        return;
    }
    if (!pages.objects->DeleteItem(object)) return;
    delete object;
    InvalidateDrawingArea();
}

int ViewerEditCommands::IsThisObjectPresentInAnyOfTheLists(VoidPointerStack* lists, BXOtherPlotObjects* object)
{
    if (!lists || !object) return 0;
    for (int32_t i = 0; i < lists->Howmany(); ++i)
        if (auto* list = static_cast<VoidPointerStack*>(lists->GetItem(i)); list && list->GetPosOfItem(object) >= 0)
            return 1;
    return 0;
}
