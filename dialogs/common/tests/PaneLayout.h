#pragma once
// The layout check of a dialog's pane as it stands: each of its items inside the window's
// port, no two overlapping, and (where asked) each shown; and the words that name a control
// as it stands, before it on its row and over its column. The dialogs' own tests name the
// items of each pane.
#include "app/window/BaseDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline void ExpectItemsInsideAndApart(BaseDialog& d, const std::vector<int16_t>& items, const std::string& where,
                                      bool mustBeShown)
{
    Rect port{};
    GetWindowPortBounds(d.GetWindowPtr(), &port);
    std::vector<Rect> rects;
    for (int16_t item : items) {
        Rect r{};
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        if (mustBeShown)
            EXPECT_TRUE(IsControlVisible(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item)))
                << where << " item " << item;
        EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom <= port.bottom && r.right <= port.right)
            << where << " item " << item << " at " << r.top << "," << r.left << "," << r.bottom << "," << r.right;
        rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            Rect both;
            EXPECT_FALSE(SectRect(&rects[i], &rects[j], &both))
                << where << ": items " << items[i] << " and " << items[j] << " overlap";
        }
}

// The words of the first static text of the dialog whose rectangle passes `match`; "" for none.
inline std::string StaticTextWhere(DialogRef d, const std::function<bool(const Rect&)>& match)
{
    for (DialogItemIndex i = 1; i <= CountDITL(d); ++i) {
        DialogItemType type = 0;
        Handle h = nullptr;
        Rect r{};
        GetDialogItem(d, i, &type, &h, &r);
        if ((type & ~kItemDisableBit) != kStaticTextDialogItem || !h || !match(r)) continue;
        std::string words;
        GetControlTitleUTF8(reinterpret_cast<ControlRef>(h), &words);
        return words;
    }
    return std::string();
}

// The words just before `item` on its row (a static ending at most 12 pixels left of it).
inline std::string WordsBefore(DialogRef d, int16_t item)
{
    Rect c{};
    UDialogUtils::GetItemRect(d, item, &c);
    return StaticTextWhere(d, [&c](const Rect& r) { return r.top == c.top && c.left - r.right >= 0 && c.left - r.right <= 12; });
}

// The words opening `item`'s row (a static at the row's left edge, left of `edge`) and the
// heading over its column (a static of the row at `headingTop` with the same left edge).
inline std::pair<std::string, std::string> RowAndColumnWords(DialogRef d, int16_t item, int headingTop, int edge)
{
    Rect c{};
    UDialogUtils::GetItemRect(d, item, &c);
    return {StaticTextWhere(d, [&](const Rect& r) { return r.top == c.top && r.left < edge && r.left < c.left; }),
            c.top > headingTop
                ? StaticTextWhere(d, [&](const Rect& r) { return r.top == headingTop && r.left == c.left; })
                : std::string()};
}
