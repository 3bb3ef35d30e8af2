#pragma once
// Shared set-up of the legend-entry dialog tests: a parent that records the hits and has a
// data view with a variable list (the list's rows show only then), and the list's clicks.
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/legends/BaseLegendDialog.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/core/CFString.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class LegendDialogTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        sheet = std::make_unique<HeadlessWorksheet>("Legend Sheet", SquaresColumns(4));
        parent.dataView = sheet->GetVirtualDataBase();
        if (parent.dataView && !parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    }
    void TearDown() override
    {
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    // Selects the rows (0-based) in the list and reports the list's hit.
    static void SelectRows(BaseLegendDialog& d, const std::vector<long>& rows)
    {
        std::vector<DataBrowserItemID> ids;
        for (long r : rows) ids.push_back(static_cast<DataBrowserItemID>(r + 1));
        SetDataBrowserSelectedItems(d.GetLegendList(), static_cast<ItemCount>(ids.size()), ids.data(),
                                    kDataBrowserItemsAssign);
        d.HandleItemHit(d.GetLegendListItem());
    }
    // How often the parent received the hit.
    int HitsOf(int item) const
    {
        const std::string call = "MovableModalDialogWasHit(" + std::to_string(item) + ")";
        int n = 0;
        for (const std::string& c : parent.calls) n += c == call;
        return n;
    }
    static std::string WindowTitle(BaseWindow& d)
    {
        CFStringRef title = nullptr;
        std::string text;
        if (CopyWindowTitleAsCFString(d.GetWindowPtr(), &title) == noErr && title) {
            if (const char* utf8 = PlatformCFStringUTF8(title)) text = utf8;
            CFRelease(title);
        }
        return text;
    }

    // The dialog as the user sees it, for review.
    static void ReviewPicture(BaseDialog& d, const char* name)
    {
        ShowWindow(d.GetWindowPtr());
        SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath(name).c_str());
    }

    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
};

inline bool SameColour(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The four marker looks of the twelve-object fixture: object r has look r % 4 (marker
// r % 4 + 1, size step r % 4 - 2, this colour).
inline const RGBColor kLegendGroupColours[4] = {{0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}, {0x8000, 0x8000, 0}};

// A worksheet of twelve objects in four marker looks behind the parent's data view.
class TwelveObjectsLegendTest : public LegendDialogTest {
protected:
    void SetUp() override
    {
        LegendDialogTest::SetUp();
        sheet = std::make_unique<HeadlessWorksheet>("Twelve", SquaresColumns(12));
        parent.dataView = sheet->GetVirtualDataBase();
        ASSERT_NE(parent.dataView, nullptr);
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        for (long r = 0; r < 12; ++r) {
            ObjectParameters* o = Row(r);
            ASSERT_NE(o, nullptr) << r;
            SetEditableSymbol(o, r % 4 + 1);
            SetEditableSymbolSize(o, r % 4 - 2);
            SetObjectSymbolColor(o, kLegendGroupColours[r % 4]);
            ClearObjectBits(o, kObjectChangedBit);
        }
    }
    ObjectParameters* Row(long r) { return parent.dataView->GetObject(r); }
};
