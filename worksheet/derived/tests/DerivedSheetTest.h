#pragma once
// A worksheet window over a sheet made in memory whose commands make further worksheet
// windows; those go with the test.
#include "worksheet/input/tests/TableWindowTestSupport.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <string>
#include <vector>

namespace derivedtest {

class DerivedSheetTest : public tablewindowtest::TableWindowTest {
protected:
    void TearDown() override
    {
        for (BXTableWindow* w : WorksheetWindows())
            if (w != window) delete w;
        TableWindowTest::TearDown();
    }
    BXVirtualDataBase* View() { return window->GetVirtualDataBase(); }
    static std::vector<std::string> Names(BXVirtualDataBase* view) { return viewtest::VariableNames(*view); }
    static std::string Text(BXVirtualDataBase* view, long o, long v)
    {
        const char* t = view->GetPointerToTextValue(o, v);
        return t ? t : "";
    }
};

} // namespace derivedtest
