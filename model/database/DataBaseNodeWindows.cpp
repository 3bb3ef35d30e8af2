// The worksheet windows of file nodes (closing them, and finding the open ones), and
// printing the tree as an indented list.
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/platform/StringToolbox.h"
#include "model/database/BXDataBaseNode.h"
#include "model/database/DataBaseWalks.h"
#include "platform/draw/QuickDraw.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

// Manages the worksheet windows that belong to file nodes and prints the tree as an indented list.
// Each file node holds an opened flag and a window pointer, which are cleared together before a
// window is deleted, so the node is not left pointing at a destroyed one. The folder methods
// recurse through the children to close windows, to detect open ones or to collect pointers for a
// caller. Printing recurses in the same way and shares one line counter and one pen position
// across all levels.
void BXDataBaseNode::KillYourWorksheetWindow()
{
    if (TheGlobalApplicationClass && TheApplicationCommands()->IsQuitWithoutSaveInProgress()) return;
    if (!worksheetWindow) return;
    // Closing may itself clear worksheetWindow, so the pointer is read again afterwards instead of
    // being kept from before the call.
    worksheetWindow->OKToCloseTheWindow();
    // Whatever the answer: the window goes if the node still refers to one.
    if (BaseWindow* window = worksheetWindow) {
        SetAsOpenedInAWorksheetWindow(0, nullptr);
        delete window;
    }
}

// Closes the windows without calling OKToCloseTheWindow, unlike KillYourWorksheetWindow. The
// folder destructor uses it before it deletes any child.
void BXDataBaseNode::KillAllWorksheetWindows()
{
    if (nodeType != kNodeFolder) {
        SendCharMessage("Illegal to ask vgt56");
        return;
    }
    // The children are copied first: destroying a window may change the node's lists.
    std::vector<BXDataBaseNode*> files, folders;
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->TypeOfNode() == kNodeWorksheetFile) files.push_back(c);
        if (c->TypeOfNode() == kNodeFolder) folders.push_back(c);
    }
    for (BXDataBaseNode* f : files) {
        if (!f->opened || !f->worksheetWindow) continue;
        // The pointer is saved first because the next call clears it in the node.
        BaseWindow* window = f->worksheetWindow;
        f->SetAsOpenedInAWorksheetWindow(0, nullptr);
        delete window;
    }
    for (BXDataBaseNode* f : folders) f->KillAllWorksheetWindows();
}

// Stops at the first open file in the subtree. A node that is not a folder is logged and gives 0.
int BXDataBaseNode::AreAnyNodesOpenInAWorksheet()
{
    if (nodeType != kNodeFolder) {
        SendCharMessage("Illegal to ask vgt56");
        return 0;
    }
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->TypeOfNode() == kNodeWorksheetFile && c->opened) return 1;
        if (c->TypeOfNode() == kNodeFolder && c->AreAnyNodesOpenInAWorksheet()) return 1;
    }
    return 0;
}

// Collects windows for the files that WalkVisibleFiles visits, while
// StackAllExternalWindowPointers covers the whole subtree. The stack receives plain pointers to
// windows that remain linked to their nodes, and a failed push is logged and the walk goes on.
void BXDataBaseNode::StackAllExternalWindowPointersForVisibleFileNodes(VoidPointerStack* out)
{
    if (!out) return;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        if (f->opened && f->worksheetWindow && !out->Push(f->worksheetWindow)) SendCharMessage("@ %%ff%%");
        return 0;
    });
}

void BXDataBaseNode::StackAllExternalWindowPointers(VoidPointerStack* out)
{
    if (!out || nodeType != kNodeFolder) return;
    for (long i = 0; i < GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        if (c->nodeType == kNodeFolder) c->StackAllExternalWindowPointers(out);
        else if (c->opened && c->worksheetWindow && !out->Push(c->worksheetWindow)) SendCharMessage("@ %%ff%%");
    }
}

// Pushes nodes rather than windows, and only those not open in a worksheet; the opened ones are
// covered by their window pointers.
void BXDataBaseNode::StackAllNodePointersForInVisibleFileNodesWithDataObjectSelections(VoidPointerStack* out)
{
    if (!out) return;
    WalkVisibleFiles([&](BXDataBaseNode* f) {
        if (!f->opened && f->HaveObjectsOfDataNodeAnySelections() && !out->Push(f)) SendCharMessage("@ %%ff%%");
        return 0;
    });
}

// ---- printing -----------------------------------------------------------------------------------------

namespace {
// The high word counts units of 4294967296 seconds, so a high word of 1 and a low word of 0 stand
// for that many. The date text comes back with its length in the first byte, which is why the
// string is built from text + 1.
std::string ShortDate(const LongDateCvt& date)
{
    // The whole 64-bit value: its low word alone wraps after 2040.
    const int64_t seconds = static_cast<int64_t>((static_cast<uint64_t>(date.lHigh) << 32) | date.lLow);
    Str255 text = {};
    GetDateStringfromDFP(static_cast<double>(seconds), &text, shortDate);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void DrawTextAt(long x, long y, const char* text)
{
    MoveTo(static_cast<int32_t>(x), static_cast<int32_t>(y));
    Bx_DrawString(text);
}

// An open outline through points given in sizes from (x, y), each coordinate truncated
// toward zero; the pen moves to the first point.
void DrawIconPath(long x, long y, long size, const double (*points)[2], int count)
{
    const double s = static_cast<double>(size);
    for (int i = 0; i < count; ++i) {
        // With y = 100, size = 20 and a factor of -0.53 the sum is 89.4, so the point lands on 89.
        const int32_t h = static_cast<int32_t>(x + points[i][0] * s);
        const int32_t v = static_cast<int32_t>(y + points[i][1] * s);
        if (i == 0)
            MoveTo(h, v);
        else
            LineTo(h, v);
    }
}
} // namespace

// Prints the children of this node, each folder followed by its contents. The counter behind line
// runs on through all levels, and only lines from firstLine to lastLine are drawn, so a page can
// begin in the middle of a folder. On return x is back at its former value, while line and y have
// moved on.
int BXDataBaseNode::PrintAllNodesFromNode(long firstLine, long lastLine, long* line, long* x, long reserved,
                                          long indent, long* y, long lineHeight)
{
    const long n = GetNumberOfChildNodes();
    if (n == 0 || *line > lastLine) return 1;
    std::vector<BXDataBaseNode*> nodes;
    std::vector<const char*> names;
    long widest = 0;
    for (long i = 0; i < n; ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (!c) continue;
        nodes.push_back(c);
        names.push_back(c->GetPointerToName());
        widest = std::max<long>(widest, Bx_StringWidth(c->GetPointerToName()));
    }
    // The details column is set per folder, from its widest child name plus the width of one
    // letter as a gap. With x = 10, lineHeight = 12, widest = 60 and a gap of 7, names start at 22
    // and details at 89.
    const long column = widest + Bx_StringWidth("A");
    std::vector<int32_t> order(nodes.size());
    // Sorts an index for this printout; the order of the children in the tree is not touched.
    SortCharStringVectorIndexCompareUpperCase(names.data(), order.data(), static_cast<int32_t>(order.size()));
    for (int32_t k : order) {
        BXDataBaseNode* c = nodes[static_cast<size_t>(k)];
        const int folder = c->TypeOfNode() == kNodeFolder;
        if (*line >= firstLine) {
            const long p = *x;
            if (folder)
                c->DrawFolderIcon(p, *y, 0, lineHeight);
            else
                c->DrawFileIcon(p, *y, 0, lineHeight);
            DrawTextAt(p + lineHeight, *y, c->GetPointerToName());
            // The text was allocated with new[], which the array form of unique_ptr releases
            // correctly. A null result prints just the dates.
            std::unique_ptr<char[]> info(c->CreateNumvarAndNumObOrNumFilesCharString());
            std::string text = info ? info.get() : "";
            text += " <" + ShortDate(c->created) + "><" + ShortDate(c->modified) + ">";
            DrawTextAt(p + lineHeight + column, *y, text.c_str());
        }
        // The indent applies even if the folder's own line lies before firstLine, because its
        // contents may fall within the range.
        if (folder) *x += indent;
        // Skipped lines take no space, so the first line drawn appears at the y the caller
        // supplied.
        if (*line >= firstLine) *y += lineHeight;
        ++*line;
        if (folder) {
            int done = c->PrintAllNodesFromNode(firstLine, lastLine, line, x, reserved, indent, y, lineHeight);
            *x -= indent;
            if (!done) return 0;
        }
        // Ends this level once the range is used up, including when the lines were consumed inside
        // a subfolder.
        if (*line > lastLine) break;
    }
    return 1;
}

// Here y is the bottom edge and the outline rises from it through negative factors. At size 20 the
// folder is 18 wide and 14 high. The last point repeats the first to close the shape.
void BXDataBaseNode::DrawFolderIcon(long x, long y, long, long size)
{
    static const double outline[][2] = {{0, 0},     {0, -0.53},   {0.45, -0.53}, {0.55, -0.7},
                                        {0.8, -0.7}, {0.9, -0.53}, {0.9, 0},      {0, 0}};
    DrawIconPath(x, y, size, outline, 8);
}

void BXDataBaseNode::DrawFileIcon(long x, long y, long, long size)
{
    static const double outline[][2] = {{0, 0}, {0, -0.9}, {0.5, -0.9}, {0.7, -0.6}, {0.7, 0}, {0, 0}};
    static const double fold[][2] = {{0.5, -0.9}, {0.5, -0.6}, {0.7, -0.6}};
    DrawIconPath(x, y, size, outline, 6);
    // The folded corner is a separate open path, drawn second because it starts at a point away
    // from where the outline ends.
    DrawIconPath(x, y, size, fold, 3);
}
