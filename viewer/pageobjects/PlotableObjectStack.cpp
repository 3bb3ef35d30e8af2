/*
 * Keeps copies of PlotableObject records in a doubly linked list with one shared cursor. Push
 * appends a node and puts the cursor on it; GetItem, GetFirst, GetNext and GetPrevious move that
 * cursor and return a pointer into the node, which holds until the node is popped or the stack
 * destroyed. A Push, a Pop or a second walk made during a walk therefore changes where GetNext
 * goes on.
 */
#include "viewer/pageobjects/PlotableObjectStack.h"

#include "foundation/log/ErrorLog.h"

#include <new>

PlotableObjectStack::~PlotableObjectStack()
{
    for (Node* n = first; n;) {
        Node* next = n->next;
        delete n;
        n = next;
    }
}

int PlotableObjectStack::Push(PlotableObject* record)
{
    if (!record) return 0;
    Node* n = new (std::nothrow) Node{last, nullptr, *record};
    if (!n) return 0;
    if (last) last->next = n;
    else first = n;
    last = cursor = n;
    cursorIndex = count++;
    return 1;
}

PlotableObject* PlotableObjectStack::GetItem(long index)
{
    // The range check keeps both walks inside the list: with the cursor at 5, GetItem(2) takes
    // three steps back.
    if (index < 0 || index >= count || !cursor) return nullptr;
    while (cursorIndex < index && cursor->next) cursor = cursor->next, ++cursorIndex;
    while (cursorIndex > index && cursor->previous) cursor = cursor->previous, --cursorIndex;
    return &cursor->record;
}

PlotableObject* PlotableObjectStack::GetFirst()
{
    if (!first) return nullptr;
    cursor = first;
    cursorIndex = 0;
    return &cursor->record;
}

PlotableObject* PlotableObjectStack::GetNext()
{
    if (!cursor || cursor == last) return nullptr;
    if (!cursor->next) {
        SendCharMessage("@PPPAAQmi9");
        return nullptr;
    }
    cursor = cursor->next;
    ++cursorIndex;
    return &cursor->record;
}

PlotableObject* PlotableObjectStack::GetPrevious()
{
    if (!cursor || cursorIndex <= 0 || !cursor->previous) return nullptr;
    cursor = cursor->previous;
    --cursorIndex;
    return &cursor->record;
}

// Leaves the cursor alone, so a walk in progress can go on afterwards.
PlotableObject* PlotableObjectStack::GetLast() { return last ? &last->record : nullptr; }

int PlotableObjectStack::Pop(PlotableObject* out)
{
    if (!last) return 0;
    if (out) *out = last->record;
    Node* gone = last;
    last = gone->previous;
    delete gone;
    --count;
    if (!last) {
        first = cursor = nullptr;
        cursorIndex = -1;
    } else {
        last->next = nullptr;
        // The cursor may have stood on the deleted node, so it moves to the new last one.
        cursor = last;
        cursorIndex = count - 1;
    }
    return 1;
}
