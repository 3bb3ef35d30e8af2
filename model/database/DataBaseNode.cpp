// The database tree: nodes, navigation, merged variable lists, sorting and destruction.
#include "model/database/BXDataBaseNode.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/files/FileNameText.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/core/Memory.h"
#include "platform/core/Time.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {
// Wraps the seconds from the platform clock in the date type used for created and modified, with
// zero in the second field.
LongDateCvt Now()
{
    uint32_t seconds = 0;
    GetDateTime(&seconds);
    return LongDateCvt{seconds, 0};
}
} // namespace

// Stores the parent pointer but does not enter the node in the parent's child list; AddNewChild
// does that. The id is narrowed to 32 bits. A caller that passes ok sees 0 until the last line has
// run, and a null nodeName gives an empty name.
BXDataBaseNode::BXDataBaseNode(const char* nodeName, BXDataBaseNode* parentNode, int* ok, long id)
    : uniqueID(static_cast<int32_t>(id)), parent(parentNode)
{
    if (ok) *ok = 0;
    ChangeName(nodeName);
    InitComRecord(&windowRecord);
    // One clock reading serves both dates, so a fresh node has equal created and modified values.
    created = modified = Now();
    if (ok) *ok = 1;
}

// The root of a tree: the base constructor gets a null parent, and the upward walks in this class
// end at that null. If a file is given and its name can be converted, that name replaces nodeName.
BXDataBaseMainContainer::BXDataBaseMainContainer(const char* nodeName, FSSpec* file, int* ok, long id)
    : BXDataBaseNode(nodeName, nullptr, ok, id)
{
    // Must come before any child is added: AddNewChild refuses a node that is not a folder, and
    // this call also creates the merged variable list that children report into.
    SetNodeType(kNodeFolder);
    linkState = 2;
    if (file) {
        fileSpec = *file;
        hasFile = 1;
        char text[511];
        if (FillInFileNameAsUTF8(file, text, sizeof text)) ChangeName(text);
    }
}

// Deletes the subtree from the top down. Whatever the node's pointers still refer to here is
// released here, so anything handed elsewhere for good must first be replaced or cleared in the
// node.
BXDataBaseNode::~BXDataBaseNode()
{
    // Worksheet windows below this folder go first, while the file nodes and the lists they lent
    // still exist.
    if (nodeType == kNodeFolder) KillAllWorksheetWindows();
    if (alias) DisposeHandle(reinterpret_cast<Handle>(alias));
    delete fileObject;
    delete[] legacyColumnTable;
    if (variableList) {
        // A folder's list holds bare names merged from its children, inserted without data. In
        // other nodes each entry carries a variable object, which has to be deleted before the
        // list that points to it.
        if (nodeType != kNodeFolder) {
            for (int32_t i = 0; i < variableList->Howmany(); ++i) {
                auto* c = static_cast<BXSheetVariableObject*>(variableList->GetPointerToDataAbsolutePos(i));
                if (!c) SendCharMessage("BXSheetVariableObject not associated with var at node destruction");
                delete c;
            }
        }
        delete variableList;
    }
    if (objectList) {
        for (int32_t i = 0; i < objectList->Howmany(); ++i)
            delete static_cast<ObjectParameters*>(objectList->GetPointerToDataAbsolutePos(i));
        delete objectList;
    }
    if (children) {
        if (nodeType != kNodeFolder) {
            SendCharMessage("~BXDataBaseNode bug");
        } else {
            void* item = nullptr;
            // Each child is popped before it is deleted, so the list does not hold a pointer to a
            // destroyed node while the child's own destructor runs.
            while (children->Howmany() > 0 && children->Pop(&item)) {
                auto* child = static_cast<BXDataBaseNode*>(item);
                if (!child) {
                    SendCharMessage("@ node 56712");
                    break;
                }
                // A node listed as its own child is skipped, since deleting it here would enter
                // this destructor a second time.
                if (child == this) {
                    SendCharMessage("@ luKK15");
                    continue;
                }
                if (child->dirty) SendCharMessage("@ 34XXqw!");
                // The window is closed while its node is still alive, because closing it goes
                // through the node's own fields.
                if (child->opened) {
                    SendCharMessage("@ Node still op WE12");
                    child->KillYourWorksheetWindow();
                }
                delete child;
            }
            delete children;
        }
    }
    if (pageFormat) DisposeHandle(pageFormat);
    if (notebook) DisposeHandle(notebook);
    DisposeComRecordContents(&windowRecord);
}

// ---- identity and state --------------------------------------------------------------------------

void BXDataBaseNode::ChangeName(const char* text) { CopyTextWithinSize(name, sizeof name, text ? text : ""); }

// Turning a node into a folder gives it an empty variable list; a list that is already there is
// kept, so repeating the call is harmless. If memory runs out the node is still a folder, but with
// a null list, which the methods below test for.
void BXDataBaseNode::SetNodeType(NodeType type)
{
    nodeType = type;
    if (type == kNodeFolder && !variableList) {
        variableList = new (std::nothrow) SearchableBxNamedObjectList();
        if (!variableList) SendCharMessage("Mem err in SetNodeType");
    }
}

// Any of the three outputs may be null when the caller does not want that value.
void BXDataBaseNode::GetNodesColorAndMarkerNums(int* color, int* marker, int* size) const
{
    if (color) *color = colorNumber;
    if (marker) *marker = markerNumber;
    if (size) *size = markerSize;
}

void BXDataBaseNode::SetNodesColorAndMarkerNums(int color, int marker, int size)
{
    colorNumber = color;
    markerNumber = marker;
    markerSize = size;
}

// A null date leaves the stored one as it was, whereas the link state is overwritten on every
// call.
void BXDataBaseNode::SetCreatedModifiedAndLinkState(LongDateCvt* createdDate, LongDateCvt* modifiedDate, int link)
{
    if (createdDate) created = *createdDate;
    if (modifiedDate) modified = *modifiedDate;
    linkState = link;
}

void BXDataBaseNode::GetCreatedAndModified(LongDateCvt* createdDate, LongDateCvt* modifiedDate) const
{
    if (createdDate) *createdDate = created;
    if (modifiedDate) *modifiedDate = modified;
}

void BXDataBaseNode::SetNodeModified() { modified = Now(); }

// Replaces both pointers without freeing what they held before. The destructor deletes the lists,
// so the node owns them from this call on.
void BXDataBaseNode::SetVariableAndObjectLists(SearchableBxNamedObjectList* variables,
                                               SearchableBxNamedObjectList* objects)
{
    variableList = variables;
    objectList = objects;
}

// ---- navigation -----------------------------------------------------------------------------------

long BXDataBaseNode::GetNumberOfChildNodes() { return children ? children->Howmany() : 0; }

// A missing child list, a negative index and an index past the end all give null, which is why the
// loops over children test the result before using it.
BXDataBaseNode* BXDataBaseNode::GetChildNodeNumber(long i)
{
    if (!children || i < 0 || i >= children->Howmany()) return nullptr;
    return static_cast<BXDataBaseNode*>(children->GetItem(static_cast<int32_t>(i)));
}

namespace {
// Starts at the given item and steps the list's own cursor until a node of the wanted type turns
// up. A null start, as from an empty list, returns null at once.
BXDataBaseNode* WalkTo(VoidPointerStack* list, void* start, NodeType type)
{
    for (void* p = start; p; p = list->GetNext())
        if (static_cast<BXDataBaseNode*>(p)->TypeOfNode() == type) return static_cast<BXDataBaseNode*>(p);
    return nullptr;
}
} // namespace

// These four share the single cursor inside children. With the children file, folder, file,
// running the file walk to its end leaves GetNextFolder nothing to find, so finish one walk before
// starting another on the same node.
BXDataBaseNode* BXDataBaseNode::GetFirstFile() { return children ? WalkTo(children, children->GetFirst(), kNodeWorksheetFile) : nullptr; }
BXDataBaseNode* BXDataBaseNode::GetNextFile() { return children ? WalkTo(children, children->GetNext(), kNodeWorksheetFile) : nullptr; }
BXDataBaseNode* BXDataBaseNode::GetFirstFolder() { return children ? WalkTo(children, children->GetFirst(), kNodeFolder) : nullptr; }
BXDataBaseNode* BXDataBaseNode::GetNextFolder() { return children ? WalkTo(children, children->GetNext(), kNodeFolder) : nullptr; }

// Counts immediate children and moves the shared cursor, so it must not be called in the middle of
// a GetFirstFile or GetNextFile walk on the same node.
long BXDataBaseNode::GetNumberOfFiles()
{
    long n = 0;
    for (BXDataBaseNode* c = GetFirstFile(); c; c = GetNextFile()) ++n;
    return n;
}

long BXDataBaseNode::GetNumberOfFolders()
{
    long n = 0;
    for (BXDataBaseNode* c = GetFirstFolder(); c; c = GetNextFolder()) ++n;
    return n;
}

// Adds this level's files to those of each subfolder, recursively. The loop goes by index, so it
// does not depend on the cursor that GetNumberOfFiles has just run to the end.
long BXDataBaseNode::GetTotalNumberOfFilesFromNode()
{
    long n = GetNumberOfFiles();
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (c && c->TypeOfNode() == kNodeFolder) n += c->GetTotalNumberOfFilesFromNode();
    }
    return n;
}

// The node itself is not counted. If the root holds folder A and A holds folder B, B returns 0, A
// returns 1 and the root returns 2.
long BXDataBaseNode::GetTotalNumberOfFoldersFromNode()
{
    long n = 0;
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (c && c->TypeOfNode() == kNodeFolder) n += 1 + c->GetTotalNumberOfFoldersFromNode();
    }
    return n;
}

// Searches depth first, beginning with this node. If two nodes had the same id, the one reached
// first in child order would be returned.
BXDataBaseNode* BXDataBaseNode::GetNodeByUniqueID(long id)
{
    if (uniqueID == id) return this;
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (BXDataBaseNode* found = c->GetNodeByUniqueID(id)) return found;
    }
    return nullptr;
}

int BXDataBaseNode::AmIEncapsulatedWithinTheProvidedAboveRootContainer(BXDataBaseNode* other)
{
    if (!other) return 0;
    if (!other->parent) {
        SendCharMessage("root for nonroot");
        return 0;
    }
    // The climb starts at the parent, so a node does not count as lying within itself.
    for (BXDataBaseNode* p = parent; p; p = p->parent)
        if (p == other) return 1;
    return 0;
}

// ---- structure ---------------------------------------------------------------------------------------

int BXDataBaseNode::AddNewChild(BXDataBaseNode* child)
{
    // Only a folder accepts children. The child list is created on the first addition, so a null
    // list means the same as an empty one.
    if (!child || nodeType != kNodeFolder) return 0;
    if (!children) {
        children = new (std::nothrow) VoidPointerStack();
        if (!children) return 0;
    }
    // The parent link is set after the push has succeeded; on failure the child is unchanged and
    // still belongs to the caller.
    if (!children->Push(child)) return 0;
    child->parent = this;
    return 1;
}

// The announcement climbs through child->parent, so it has to follow AddNewChild. Use this for a
// child that already has its variables; plain AddNewChild leaves the folder's merged list as it
// was.
int BXDataBaseNode::AddNewChildAndUpdateYourVariableList(BXDataBaseNode* child)
{
    if (!AddNewChild(child)) return 0;
    child->SendMeAVarExpandedForAllYourVar();
    return 1;
}

// Takes the child out of the list without deleting it, so the caller owns it afterwards. A node
// that is not listed here is ignored, which keeps its names from being withdrawn from the wrong
// folder.
void BXDataBaseNode::ForgetChildNode(BXDataBaseNode* child)
{
    if (!children || !child) return;
    int listed = 0;
    for (int32_t i = 0; i < children->Howmany() && !listed; ++i) listed = children->GetItem(i) == child;
    if (!listed) return;
    // Withdraw the names before removing the child: DaddyMyVariableListHasShrunk gives up on a
    // folder with no children, so after removing the last child its names would stay in the merged
    // lists.
    child->SendMeAVarShrunkForAllYourVar();
    children->DeleteItem(child);
}

// ---- variables -------------------------------------------------------------------------------------

long BXDataBaseNode::GetNumVariables() { return variableList ? variableList->Howmany() : 0; }

// The text belongs to the variable list, so the pointer is good only while that list and entry
// exist.
char* BXDataBaseNode::GetPointerToVariableName(int i)
{
    if (!variableList || i < 0 || i >= variableList->Howmany()) return nullptr;
    return variableList->GetPointerToTextAbsolutePos(i);
}

// Returns -1 when there is no list or no name. The lookup is a binary search and so relies on the
// list being kept in order.
long BXDataBaseNode::GetVariablePos(const char* variable)
{
    if (!variableList || !variable) return -1;
    return variableList->DoesItExistReturnAbsolutePosBinarySearch(variable);
}

// Keeps a folder's list equal to the union of its children's names by inserting the new name and
// passing it upwards.
void BXDataBaseNode::DaddyMyVariableListHasExpanded(BXDataBaseNode* child, char* variable)
{
    if (nodeType != kNodeFolder) {
        SendCharMessage("Prog err DaddyMyVariableListHasExpanded");
        return;
    }
    if (!children) {
        SendCharMessage("Prog err 2 DaddyMyVariableListHasExpanded");
        return;
    }
    if (!variableList) {
        SendCharMessage("varlist nil %%$$@@");
        return;
    }
    (void)child;
    // A name already present ends the climb: this folder passed it on when it was first inserted,
    // so the folders above have it too.
    if (!variable || variableList->DoesItExistReturnAbsolutePosBinarySearch(variable) >= 0) return;
    int ok = 0;
    if (!variableList->Insert(variable, &ok) || !ok) {
        SendCharMessage("Mem err");
        return;
    }
    if (parent) parent->DaddyMyVariableListHasExpanded(this, variable);
}

// The bulk form of the announcement: it inserts the name in this folder and each one above without
// looking for it first. Lists may then hold duplicates until
// DaddyMyVariableListHasExpandedExpressCleanup has run, so the two belong together.
void BXDataBaseNode::DaddyMyVariableListHasExpandedExpress(BXDataBaseNode* child, char* variable)
{
    for (BXDataBaseNode* receiver = this; receiver; child = receiver, receiver = receiver->parent) {
        if (!receiver->variableList) {
            SendCharMessage("varlist nil %%$$@@");
            return;
        }
        int ok = 0;
        if (!receiver->variableList->Insert(variable, &ok) || !ok) {
            SendCharMessage("Mem err");
            return;
        }
    }
    (void)child;
}

// Run once after a batch of express inserts. A duplicate left behind would outlive its variable,
// because the shrink step deletes a single entry per folder.
void BXDataBaseNode::DaddyMyVariableListHasExpandedExpressCleanup(BXDataBaseNode* folder)
{
    for (BXDataBaseNode* f = folder; f; f = f->parent)
        if (f->variableList) f->variableList->DeleteAllDuplicatesCompareUppercase();
}

// Removes a name from a folder when no other child has it, then repeats the test one level up.
// With file A holding Weight and Height and file B holding Weight, withdrawing A's names keeps
// Weight and deletes Height. The text is read again at each level, so it must not be the entry
// being deleted.
void BXDataBaseNode::DaddyMyVariableListHasShrunk(BXDataBaseNode* child, char* variable)
{
    BXDataBaseNode* receiver = this;
    while (receiver) {
        if (receiver->nodeType != kNodeFolder) {
            SendCharMessage("@ df DaddyMyVariableListHasShrunk");
            return;
        }
        if (!receiver->children) {
            SendCharMessage("@ pm DaddyMyVariableListHasShrunk");
            return;
        }
        if (receiver->children->Howmany() == 0) {
            SendCharMessage("@ OBS 888kkms DaddyMyVariableListHasShrunk");
            return;
        }
        for (int32_t i = 0; i < receiver->children->Howmany(); ++i) {
            auto* other = static_cast<BXDataBaseNode*>(receiver->children->GetItem(i));
            // The reporting child is left out because its own list may still contain the name, as
            // it does during ForgetChildNode. If another child has the name, this folder keeps it,
            // and so must those above.
            if (other && other != child && other->GetVariablePos(variable) >= 0) return;
        }
        if (!receiver->variableList) return;
        long pos = receiver->GetVariablePos(variable);
        if (pos < 0) {
            SendCharMessage("@ 777hj34");
            return;
        }
        if (!receiver->variableList->DeleteObjectAbsolutePos(static_cast<int32_t>(pos))) {
            SendCharMessage("@ oPS11 DaddyMyVariableListHasShrunk");
            return;
        }
        // One level up, the folder just handled takes the role of the reporting child.
        child = receiver;
        receiver = receiver->parent;
    }
}

// Announces each of the node's names to the parent, which must already be set. A node without a
// variable list has nothing to announce, and that is not treated as an error.
void BXDataBaseNode::SendMeAVarExpandedForAllYourVar()
{
    if (!variableList) return;
    if (!parent) {
        SendCharMessage("@ TheParentNode 92*");
        return;
    }
    // Names are copied first: announcing may reorder nothing here, but a folder's own
    // list must not be read while it changes.
    std::vector<std::string> names;
    for (int32_t i = 0; i < variableList->Howmany(); ++i) {
        char* n = variableList->GetPointerToTextAbsolutePos(i);
        if (!n) {
            SendCharMessage("vana nil 99&@");
            continue;
        }
        names.emplace_back(n);
    }
    for (std::string& n : names) parent->DaddyMyVariableListHasExpanded(this, n.data());
}

// The reverse of SendMeAVarExpandedForAllYourVar. The node's own list is left untouched; only the
// folders above lose names.
void BXDataBaseNode::SendMeAVarShrunkForAllYourVar()
{
    if (!variableList) return;
    if (!parent) {
        SendCharMessage("@ TheParentNode 81*");
        return;
    }
    std::vector<std::string> names;
    for (int32_t i = 0; i < variableList->Howmany(); ++i) {
        char* n = variableList->GetPointerToTextAbsolutePos(i);
        if (!n) {
            SendCharMessage("@ vana 81*");
            continue;
        }
        names.emplace_back(n);
    }
    for (std::string& n : names) parent->DaddyMyVariableListHasShrunk(this, n.data());
}

// Either argument may be null, so one call covers removal, addition or renaming. Renaming Mass to
// Weight first drops Mass from the folders where no other child has it, then inserts Weight where
// it is missing.
void BXDataBaseNode::TheVariableSetupHasBeenChangedByASheet(char* removed, char* added)
{
    if (!variableList) return;
    if (!parent) {
        SendCharMessage("@ TheParentNode 92aaaa*");
        return;
    }
    if (removed) parent->DaddyMyVariableListHasShrunk(this, removed);
    if (added) parent->DaddyMyVariableListHasExpanded(this, added);
}

// ---- display --------------------------------------------------------------------------------------

void BXDataBaseNode::SortYourRootLevel(SortTarget target, int ascending)
{
    // Reorders the immediate children; subfolders keep their own order. Target 0 sorts by name, 1
    // by creation date, 2 by modification date and 3 by virtual size; other values change nothing.
    int32_t n = static_cast<int32_t>(GetNumberOfChildNodes());
    if (n < 2 || target < 0 || target > 3) return;
    std::vector<BXDataBaseNode*> nodes(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) nodes[i] = GetChildNodeNumber(i);
    // Holds the old position of the child that belongs at each new place. Sizes 30, 10, 20 in
    // ascending order give 1, 2, 0, so the second child comes first.
    std::vector<int32_t> index(static_cast<size_t>(n));
    if (target == 0) {
        std::vector<const char*> keys(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) keys[i] = nodes[i]->GetPointerToName();
        SortCharStringVectorIndexCompareUpperCase(keys.data(), index.data(), n);
    } else if (target == 1 || target == 2) {
        std::vector<LongDateCvt> keys(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) keys[i] = target == 1 ? nodes[i]->created : nodes[i]->modified;
        SortLongDateCvtVectorIndexCompareUpperCase(keys.data(), index.data(), n);
    } else {
        std::vector<int32_t> keys(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) keys[i] = static_cast<int32_t>(nodes[i]->GetVirtualSizeForSizeColumnSorting());
        SortlongVectorIndex(keys.data(), index.data(), n);
    }
    if (!ascending) InvertSortIndexList(index.data(), n);
    // The new list is filled completely before the old one is dropped, so running out of memory
    // leaves the children in their former order.
    auto* list = new (std::nothrow) VoidPointerStack();
    if (!list) return;
    for (int32_t i = 0; i < n; ++i) {
        if (!list->Push(nodes[index[i]])) {
            delete list;
            return;
        }
    }
    // Only the list object goes here; the nodes themselves live on in the new list.
    delete children;
    children = list;
}

// The result comes from new[] and the caller must release it with delete[]. It is null when memory
// runs out or the node is neither a folder nor a worksheet file. Folder counts cover immediate
// children.
char* BXDataBaseNode::CreateNumvarAndNumObOrNumFilesCharString()
{
    std::string text;
    if (nodeType == kNodeFolder)
        text = "Folders: " + std::to_string(GetNumberOfFolders()) + " Files: " + std::to_string(GetNumberOfFiles());
    else if (nodeType == kNodeWorksheetFile)
        text = "Variables: " + std::to_string(GetNumVariables()) + " Objects: " +
               std::to_string(objectList ? objectList->Howmany() : 0);
    else
        return nullptr;
    char* out = new (std::nothrow) char[text.size() + 1];
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// A sort key rather than a byte count. A file with 5 variables and 100 objects gives 500; a folder
// with 2 subfolders and 3 files gives 6, and one without subfolders gives 0.
long BXDataBaseNode::GetVirtualSizeForSizeColumnSorting()
{
    if (nodeType == kNodeWorksheetFile)
        return variableList && objectList ? static_cast<long>(variableList->Howmany()) * objectList->Howmany() : 0;
    if (nodeType == kNodeFolder) return GetNumberOfFolders() * GetNumberOfFiles();
    return 0;
}
