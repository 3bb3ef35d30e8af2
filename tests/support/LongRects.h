#pragma once
// Comparison and text of page rectangles, for the tests of page objects and selections.
#include "foundation/records/RectangleRecords.h"

#include <string>

inline bool Same(const longRect& a, const longRect& b)
{
    return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right;
}

// "{top, bottom, left, right}", for a failing comparison's message.
inline std::string Text(const longRect& r)
{
    return "{" + std::to_string(r.top) + ", " + std::to_string(r.bottom) + ", " + std::to_string(r.left) + ", " +
           std::to_string(r.right) + "}";
}
