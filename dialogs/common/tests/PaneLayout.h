#pragma once
// The layout check of a dialog's pane as it stands: each of its items inside the window's
// port, no two overlapping, and (where asked) each shown. The dialogs' own tests name the
// items of each pane.
#include "app/window/BaseDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstdint>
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
