/*
 * Both walks go depth first from a folder, hand nodes to the visitor and stop at its first nonzero
 * answer, returning 1; 0 means nothing stopped them. Link state 0 hides a whole subtree, while
 * states other than 0 and 2 skip only the folder's own level.
 */
#pragma once
// The walks over a database's visible files and fully linked folders, shared by the
// files of the database tree that visit them.
#include "model/database/BXDataBaseNode.h"

template <typename Visit>
int BXDataBaseNode::WalkVisibleFiles(Visit visit)
{
    if (nodeType != kNodeFolder || linkState == 0) return 0;
    long n = GetNumberOfChildNodes();
    if (linkState == 2) {
        for (long i = 0; i < n; ++i) {
            BXDataBaseNode* c = GetChildNodeNumber(i);
            if (c && c->nodeType == kNodeWorksheetFile && c->linkState > 0 && visit(c)) return 1;
        }
    }
    for (long i = 0; i < n; ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (c && c->nodeType == kNodeFolder && c->WalkVisibleFiles(visit)) return 1;
    }
    return 0;
}

template <typename Visit>
int BXDataBaseNode::WalkFullyLinkedFoldersWithData(Visit visit)
{
    if (nodeType != kNodeFolder || linkState == 0) return 0;
    long n = GetNumberOfChildNodes();
    if (linkState == 2) {
        int hasData = 0;
        // One linked file is enough, so the search ends there. A folder without any is not visited
        // itself, but its subfolders still are.
        for (long i = 0; i < n && !hasData; ++i) {
            BXDataBaseNode* c = GetChildNodeNumber(i);
            hasData = c && c->nodeType == kNodeWorksheetFile && c->linkState > 0;
        }
        if (hasData && visit(this)) return 1;
    }
    for (long i = 0; i < n; ++i) {
        BXDataBaseNode* c = GetChildNodeNumber(i);
        if (c && c->nodeType == kNodeFolder && c->WalkFullyLinkedFoldersWithData(visit)) return 1;
    }
    return 0;
}
