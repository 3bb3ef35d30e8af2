// Groups, chart anchors and cloning of page objects. A group's member list and an anchor's
// member records only refer to objects of the page list, whose member flag they set; a
// fresh clone owns its members until it is installed in a page list.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"
#include "platform/pict/Pict.h"
#include "viewer/pageobjects/ChartPort.h"
#include "viewer/pageobjects/UndoStore.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
// Grows r in place to the union of both rectangles, one side at a time. With r running 10 to 20
// from top to bottom and by running 5 to 15, r becomes 5 to 20; a rectangle already inside r
// changes nothing.
void Enlarge(longRect* r, const longRect& by)
{
    r->top = std::min(r->top, by.top), r->bottom = std::max(r->bottom, by.bottom);
    r->left = std::min(r->left, by.left), r->right = std::max(r->right, by.right);
}

Handle CopyHandle(Handle h)
{
    // HandToHand swaps the handle it is given for a new one on duplicated bytes, so it works on a
    // local variable and h keeps naming the source. Null comes back for a null source as well as
    // for a failed copy, which is why a caller that must tell them apart tests its source first.
    if (!h) return nullptr;
    Handle copy = h;
    return HandToHand(&copy) == noErr ? copy : nullptr;
}

PicHandle CopyPicture(PicHandle picture)
{
    // The picture is duplicated by writing it out as PICT bytes and reading those back, so the
    // result shares nothing with the source. The error code is dropped: a null result is the sole
    // sign of failure.
    std::vector<uint8_t> bytes;
    if (!picture || !WritePICTFromPicture(picture, &bytes)) return nullptr;
    OSErr error = noErr;
    return ReadPICTAsPicture(bytes.data(), bytes.size(), &error);
}
} // namespace

// ---- groups

int BXOtherPlotObjects::InsertMember(BXOtherPlotObjects* member)
{
    if (!member) {
        SendCharMessage("Cannot add NULL members to a group");
        return 0;
    }
    if (!IsGroup()) {
        SendCharMessage("Cannot add members to a non-group");
        return 0;
    }
    // The list is made on the first insertion, and the frame then starts as that member's frame.
    // Otherwise whatever the group's frame held before would be drawn into the union below.
    if (!members) {
        members = new (std::nothrow) VoidPointerStack;
        if (!members) return 0;
        frame = member->frame;
    }
    // The push comes before any change to the member, so a refused member keeps its selection,
    // flag and equation data.
    if (!members->Push(member)) return 0;
    member->SetSelected(0);
    member->SetMemberFlag(1);
    member->equationTag = 0;
    member->equationPane = 0;
    // The group's frame grows by the member's bounding box, not by its bare frame. Members
    // spanning 0 to 10 and 20 to 30 give a group spanning 0 to 30.
    longRect box{};
    member->FillInBoundingBox(&box);
    Enlarge(&frame, box);
    return 1;
}

// Lowers the member flag so that the objects count as free-standing again. The list and its
// entries stay as they are, because the objects belong to the page list.
void BXOtherPlotObjects::ReleaseMembers()
{
    if (!IsGroup() || !members) return;
    for (int32_t i = 0; i < members->Howmany(); ++i)
        if (auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i))) m->SetMemberFlag(0);
}

namespace {

// Pushes an object and, for a group, its members (recursively) onto a page list, noting
// each push; false at the first refusal, with the earlier pushes still made.
bool PushWithMembersOntoPage(BXOtherPlotObjects* object, VoidPointerStack* pageList,
                             std::vector<BXOtherPlotObjects*>* pushed)
{
    // The anchor test stands before the push, so an anchor nested anywhere in a group is refused
    // without reaching the page list. A group goes in ahead of its members, which makes the order
    // of pushed the order of the new entries in the page list.
    if (object->GetState() == kPageObjectChartAnchor || !pageList->Push(object)) return false;
    pushed->push_back(object);
    VoidPointerStack* members = object->GetMemberList();
    for (int32_t i = 0; members && i < members->Howmany(); ++i) {
        auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i));
        if (m && !PushWithMembersOntoPage(m, pageList, pushed)) return false;
    }
    return true;
}

} // namespace

// After a 1 the page list holds the object and its nested members, while each group keeps its list
// as mere references. After a 0 the caller still owns the object.
int BXOtherPlotObjects::InstallYourSelfInThisListAndGiveUpAnyOwnerships(VoidPointerStack* pageList)
{
    if (!pageList || IsAnchor()) return 0;
    // All or nothing: a push refused half-way takes every object this install appended
    // off the list's end again and leaves each group owning its members, so the page is
    // as it was and the caller frees the whole object once.
    std::vector<BXOtherPlotObjects*> pushed;
    if (!PushWithMembersOntoPage(this, pageList, &pushed)) {
        // One drop answers each noted push. If a group's third member is refused, pushed holds the
        // group and two members, and three drops restore the list.
        for (size_t k = 0; k < pushed.size(); ++k) pageList->Drop();
        return 0;
    }
    for (BXOtherPlotObjects* object : pushed) object->SetMemberListObjectOwnership(0);
    return 1;
}

VoidPointerStack* BXOtherPlotObjects::GiveMeYourListAndGiveUpOwnerShip()
{
    // A group that was deleted undoably carries its kind plus an offset as state, so it is
    // admitted by the second test and can still hand over its list.
    if (!IsGroup() && state != kPageObjectGroup + kPageObjectUndoablyDeleted) {
        SendCharMessage("@ 78hhl");
        return nullptr;
    }
    // The caller becomes responsible for the list, which may be null for a group without members.
    // The object forgets both the list and its ownership, so it can't release the members a second
    // time.
    VoidPointerStack* list = members;
    members = nullptr;
    ownsMembers = 0;
    return list;
}

VoidPointerStack* BXOtherPlotObjects::GiveMeARefOfYourListButKeepYourList()
{
    if (!IsGroup()) {
        SendCharMessage("@ 78hzzhl");
        return nullptr;
    }
    // The list stays with the group, so the caller must not delete it.
    return members;
}

void BXOtherPlotObjects::InstallMemberList(VoidPointerStack* list)
{
    if (IsAnchor()) return;
    if (members) SendCharMessage("@ yyy6sph1");
    // Ownership of the members is not settled here: ownsMembers keeps its value and the caller
    // sets it, as CreateClone does.
    members = list;
}

// ---- chart anchors

int BXOtherPlotObjects::InsertMemberAsChartElement(BXOtherPlotObjects* object, int first, long chartType)
{
    if (!IsAnchor()) return 0;
    if (!object) {
        SendCharMessage("Cannot add NULL members to a group");
        return 0;
    }
    // An anchor's list opens with a record for a placeholder object, with -1 as both chart type
    // and position. Any of the three allocations may have failed, and deleting a null pointer does
    // nothing, so one branch cleans up every case.
    if (!members) {
        members = new (std::nothrow) VoidPointerStack;
        auto* placeholder = new (std::nothrow) BXOtherPlotObjects(owner);
        auto* record = new (std::nothrow) AnchoredMemberRecord{-1, placeholder, -1};
        if (!members || !placeholder || !record || !members->Push(record)) {
            delete members;
            delete placeholder;
            delete record;
            members = nullptr;
            return 0;
        }
        // ReleaseAnchoredObjects knows the placeholder by this state and deletes it, whereas real
        // chart elements only lose their member flag.
        placeholder->SetState(kPageObjectChartAnchor);
    }
    auto* record = new (std::nothrow) AnchoredMemberRecord{int32_t(chartType), object, -1};
    if (!record) return 0;
    // An element placed first also goes ahead of the placeholder, so code must find the
    // placeholder by its state and not by index. The object is changed only once its record is in
    // the list.
    if (!(first ? members->PlaceAsFirst(record) : members->Push(record))) {
        delete record;
        return 0;
    }
    object->SetSelected(0);
    object->SetMemberFlag(1);
    object->SetInsertedAsEquation(0);
    return 1;
}

// The records and the placeholder belong to the anchor and are deleted here; the connected objects
// belong to the page and survive. Records read from a file and not yet resolved hold ids instead
// of objects, so just the record goes.
void BXOtherPlotObjects::ReleaseAnchoredObjects()
{
    if (!members) return;
    void* item = nullptr;
    while (members->Pop(&item)) {
        auto* record = static_cast<AnchoredMemberRecord*>(item);
        if (!record) continue;
        if (!membersArePositions && record->object) {
            if (record->object->state == kPageObjectChartAnchor)
                delete record->object;   // the placeholder
            else
                record->object->SetMemberFlag(0);
        }
        delete record;
    }
    delete members;
    members = nullptr;
}

int BXOtherPlotObjects::DoYouContainChartElements() const
{
    return IsAnchor() && members && members->Howmany() > 0;
}

// Stores the object's place in the chart's world units and then enters it in the anchor. The
// insertion raises memberFlag, which makes a second connection return at the first test.
void BXOtherPlotObjects::ConnectObjectToTheActiveChartProvided(BXOtherPlotObjects* anchor, AxisProperty* axes,
                                                               double marginX, double marginY, longRect* paneRect,
                                                               DFPRect* paneWorld, double magnification, int first,
                                                               long chartType)
{
    if (!anchor || !anchor->IsAnchor() || memberFlag) return;
    // Kinds 0 to 5, 8 and 9 can be connected; the others are left alone without a message.
    if (!(state <= 5 && state >= 0) && state != 8 && state != 9) return;
    std::unique_ptr<GraphicsPort> port(MakeChartPort(axes, marginX, marginY, paneRect, paneWorld, magnification));
    if (!port) return;
    double left = 0, right = 0, top = 0, bottom = 0;
    port->GetWorldCoorX(frame.left, &left);
    port->GetWorldCoorX(frame.right, &right);
    port->GetWorldCoorY(frame.top, &top);
    port->GetWorldCoorY(frame.bottom, &bottom);
    scalingRect = {top, bottom, left, right};
    // The scaling rectangle keeps the sides but not which diagonal the line follows, so each end's
    // corner is coded: 2 for left or 4 for right, plus 1 when not at the top. In a frame 10 to 50
    // wide and 20 to 80 high, a start at h 10, v 80 gives 3 and an end at h 50, v 20 gives 4. For
    // a connected line, hasLine thus holds the end's corner.
    if (state == kPageObjectLine) {
        auto corner = [&](const longPoint& p) {
            return int8_t((p.h == std::min(frame.left, frame.right) ? 2 : 4) + (p.v != std::min(frame.top, frame.bottom) ? 1 : 0));
        };
        handleState = corner(origin);
        hasLine = uint8_t(corner(end));
    }
    if ((state == 8 || state == 9) && polygon) {
        // World points from an earlier connection are replaced, since they were computed for
        // another set of axes or another pane.
        delete worldPoints;
        worldPoints = new (std::nothrow) XYFloatStack;
        if (worldPoints)
            for (int32_t i = 0; i < polygon->Howmany(); ++i)
                if (auto* p = static_cast<PageObjectPoint*>(polygon->GetPointerToDataAbsolutePos(i))) {
                    double x = 0, y = 0;
                    port->GetWorldCoorX(p->h, &x);
                    port->GetWorldCoorY(p->v, &y);
                    worldPoints->Push(x, y);
                }
    }
    port.reset();
    anchor->InsertMemberAsChartElement(this, first, chartType);
}

// ---- cloning

BXOtherPlotObjects* BXOtherPlotObjects::CreateClone(int dh, int dv)
{
    // A refused state also fails the clone of any group that contains such an object, because a
    // null member clone ends the copying below.
    if (state >= 100) {
        SendCharMessage("@ nvnvnvjjj4");
        return nullptr;
    }
    auto* c = new (std::nothrow) BXOtherPlotObjects(owner);
    if (!c) return nullptr;
    // Holds the clone until the end, so that each early return frees what has been built so far.
    std::unique_ptr<BXOtherPlotObjects> clone(c);
    c->state = state;
    c->origin = origin;
    c->end = end;
    // Kinds 0, 1, 8 and 9 first get the unmoved frame and are shifted by SetFrame further down,
    // after the polygon copy is in place. Other kinds take the shifted frame at once: with dh 10
    // and dv 5, a left of 30 and top of 20 become 40 and 25.
    const bool movedBySetFrame = state == 0 || state == 1 || state == 8 || state == 9;
    longRect moved = frame;
    moved.left += dh, moved.right += dh, moved.top += dv, moved.bottom += dv;
    c->frame = movedBySetFrame ? frame : moved;
    c->memberFlag = memberFlag;
    if (!hasLine) {
        if (memberFlag)
            c->RemoveLineSilent();
        else
            c->RemoveLineWithoutReport();
        c->hasLine = 0;
    }
    if (state == kPageObjectTextLine && text) c->SetText(text);
    c->orientation = orientation;
    c->lineTermination = lineTermination;
    c->lineColor = lineColor;
    c->fillColor = fillColor;
    c->pattern = pattern;
    c->fontStyle = fontStyle;
    c->fontSize = fontSize;
    c->font = font;
    c->lineThickness = lineThickness;
    c->lineType = lineType;
    c->fillOpacity = fillOpacity;
    c->lineOpacity = lineOpacity;
    if (polygon) c->polygon = BXOtherObjectUndoDataStore::CopyPolygon(polygon);
    if (movedBySetFrame) {
        const uint8_t member = c->memberFlag;
        // The flag is lowered just for this call, so SetFrame meets the clone of a group member as
        // a free-standing object.
        c->memberFlag = 0;
        c->SetFrame(&moved);
        c->memberFlag = member;
    }
    if (picture) {
        PicHandle copy = CopyPicture(picture);
        if (!copy) return nullptr;
        // Until the clone has accepted the copy, it belongs to this method, which must dispose of
        // it on refusal.
        if (!c->AssociatePictureWithObject(copy)) {
            KillPicture(copy);
            return nullptr;
        }
    } else if (pdf && state != kPageObjectTextFrame) {
        // Reached only without a picture. A text frame's PDF is not copied, as its text is set
        // anew below.
        Handle copy = CopyHandle(pdf);
        if (!copy) return nullptr;
        if (!c->AssociatePDFWithObject(copy)) {
            DisposeHandle(copy);
            return nullptr;
        }
    }
    if (unreadablePicture) c->unreadablePicture = CopyHandle(unreadablePicture);
    if (table) {
        BXTableObjects* copy = table->CreateClone();
        if (!copy) return nullptr;
        c->ProvideNewTable(copy);
    }
    if (state == kPageObjectTextFrame && text) {
        longRect r = oneToOneRect;
        r.left += dh, r.right += dh, r.top += dv, r.bottom += dv;
        c->SetRTFTextForTextBox(text, rtfLength, &r, textScale);
        c->themedPDF = 0;
    }
    if (members && IsGroup()) {
        auto* list = new (std::nothrow) VoidPointerStack;
        if (!list) return nullptr;
        c->InstallMemberList(list);
        // Set before the first member arrives, so that a clone abandoned half-way already counts
        // as owner of the copies in its list.
        c->ownsMembers = 1;
        for (int32_t i = 0; i < members->Howmany(); ++i) {
            auto* m = static_cast<BXOtherPlotObjects*>(members->GetItem(i));
            if (!m) continue;
            // Members are cloned recursively with the same offset and pushed directly, not through
            // InsertMember. Their copied member flags and equation-free construction therefore
            // stand, and the group's frame, already shifted above, is not computed again.
            BXOtherPlotObjects* mc = m->CreateClone(dh, dv);
            if (!mc) return nullptr;
            if (!list->Push(mc)) {
                delete mc;
                return nullptr;
            }
        }
    }
    c->ownsMembers = 1;
    c->StartToReportChanges();
    return clone.release();
}
