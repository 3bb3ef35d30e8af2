// The page grid dialog: the initial record, what the controls show of a record, what the
// hits edit, the copy it works on and the opening unit it reports.
#include "dialogs/viewer/Viewer_Grid_Dialog.h"

#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The application's picker (the axis palette's, not the viewer's) answers blue.
class PickingGridDialog : public Viewer_Grid_Dialog {
public:
    using Viewer_Grid_Dialog::Viewer_Grid_Dialog;
    // Overriding this hook answers the colour button without a picker waiting for a user. The
    // choice is written through the pointer, which is how it reaches the record that the dialog
    // later hands back.
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef button, RGBColor* colour) override
    {
        ++picked;
        *colour = RGBColor{0, 0, 0xFFFF};
        // The button shows a picture of its colour, so the picture has to be changed along with
        // the value.
        UDialogUtils::ChangePictBevelButtonColorPict(button, colour, 1);
    }
    // Lets a test prove that one hit asks for a colour exactly once.
    int picked = 0;
};

class GridDialogTest : public DialogTest<DisplayApplicationTest> {
protected:
    static Viewer_GridParameters Result(Viewer_Grid_Dialog& d)
    {
        Viewer_GridParameters out{};
        // The filler makes a field that the dialog forgets to write stand out, where a zeroed one
        // could pass for a real answer such as grid off.
        std::memset(&out, 0x5A, sizeof out);
        d.FillIn_TheViewer_Grid_Parameters(&out);
        return out;
    }
    // Compares field by field, because a memcmp would also compare padding bytes, which keep
    // whatever filler each record started with.
    static bool Same(const Viewer_GridParameters& a, const Viewer_GridParameters& b)
    {
        return a.gridOn == b.gridOn && a.unit == b.unit && a.density == b.density &&
               a.showCursorPosition == b.showCursorPosition && a.colour.red == b.colour.red &&
               a.colour.green == b.colour.green && a.colour.blue == b.colour.blue;
    }
    char title[32] = "Viewer Level: Grid";
    RecordingWindow parent;
};

TEST_F(GridDialogTest, TheInitialRecordIsInchesFourDivisionsAndADarkRedGrid)
{
    Viewer_GridParameters g;
    // With every byte preset to a nonzero pattern, the expected zeros for gridOn and
    // showCursorPosition can only come from the initialiser.
    std::memset(&g, 0x5A, sizeof g);
    Init_ViewerGridParameters(&g);
    EXPECT_EQ(g.gridOn, 0);
    EXPECT_EQ(g.unit, kGridUnitInches);
    EXPECT_EQ(g.density, 4);
    EXPECT_EQ(g.showCursorPosition, 0);
    EXPECT_EQ(g.colour.red, 0xAAAA);
    EXPECT_EQ(g.colour.green, 0x2222);
    EXPECT_EQ(g.colour.blue, 0x2222);
    // A null record is accepted; the check is simply that the call returns.
    Init_ViewerGridParameters(nullptr);
}

// Units other than 1 and 2 show millimetres, but the opening unit is the stored one, so
// the openers' conversion leaves lengths in such a record alone.
TEST_F(GridDialogTest, TheControlsShowTheRecordAndTheOpeningUnitIsTheStoredOne)
{
    // Pairs the unit stored in the record with the pop-up entry expected for it: 0 and 4 have no
    // entry of their own and fall to entry 3.
    struct Case {
        int unit, entry;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 3}, {4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        Viewer_GridParameters g;
        Init_ViewerGridParameters(&g);
        g.unit = static_cast<Viewer_GridUnit>(c.unit);
        // The density doubles as the entry number of its pop-up, so a record holding 7 opens on
        // entry 7.
        g.density = static_cast<Viewer_GridDensity>(7);
        g.showCursorPosition = 1;
        Viewer_Grid_Dialog d(&parent, title, &g);
        ASSERT_TRUE(d.WasWindowCreationSuccessful());
        EXPECT_EQ(WindowTitleText(d.GetWindowPtr()), "Viewer Level: Grid");
        EXPECT_EQ(Value(d, 8), c.entry);
        EXPECT_EQ(Value(d, 5), 7);
        EXPECT_EQ(Value(d, 9), 1);
        EXPECT_EQ(d.GetOriginalGridUnit(), c.unit);
        // No control was touched, so converting from the opening unit to the resulting one must
        // leave 4.5 as it is, for the stray units 0 and 4 as well.
        EXPECT_EQ(ChangeValueFromOldToNewGridUnit(d.GetOriginalGridUnit(), Result(d).unit, 4.5), 4.5);
    }
}

TEST_F(GridDialogTest, HitsEditACopyAndEveryHitReachesTheParent)
{
    Viewer_GridParameters given;
    Init_ViewerGridParameters(&given);
    given.gridOn = 1;   // not edited here, kept
    given.unit = kGridUnitCentimetres;
    given.colour = RGBColor{1, 2, 3};
    // This snapshot is what both later comparisons use, so a dialog that wrote into the caller's
    // record would be caught.
    const Viewer_GridParameters before = given;
    {
        // Unchanged, OK gives back what was handed in.
        Viewer_Grid_Dialog d(&parent, title, &given);
        d.HandleItemHit(1);
        EXPECT_TRUE(Same(Result(d), before));
    }
    EXPECT_EQ(realhand::HitsOf(parent), std::vector<std::string>{"MovableModalDialogWasHit(1)"});
    // Drops the first dialog's OK, so that the list checked at the end holds the second dialog's
    // seven hits only.
    parent.calls.clear();

    PickingGridDialog d(&parent, title, &given);
    const DialogRef r = d.GetfDialogPtr();
    // Centimetres to inches and back: nothing to convert.
    UDialogUtils::SetItemValue(r, 8, 1);
    // The hit carries only an item number; the dialog reads the new value from the control, which
    // is why the value is set beforehand.
    d.HandleItemHit(8);
    EXPECT_EQ(Result(d).unit, kGridUnitInches);
    UDialogUtils::SetItemValue(r, 8, 2);
    d.HandleItemHit(8);
    EXPECT_EQ(Result(d).unit, d.GetOriginalGridUnit());
    UDialogUtils::SetItemValue(r, 8, 3);
    d.HandleItemHit(8);
    EXPECT_EQ(Result(d).unit, kGridUnitMillimetres);
    UDialogUtils::SetItemValue(r, 5, 12);
    d.HandleItemHit(5);
    EXPECT_EQ(Result(d).density, 12);
    // The check box is not set by hand as the pop-ups are: the hit itself flips it, from 0 to 1
    // here and back to 0 at the next one.
    d.HandleItemHit(9);
    EXPECT_EQ(Result(d).showCursorPosition, 1);
    EXPECT_EQ(Value(d, 9), 1);
    d.HandleItemHit(9);
    EXPECT_EQ(Result(d).showCursorPosition, 0);
    // The colour button's hit opens the picker on the grid colour.
    d.HandleItemHit(6);
    EXPECT_EQ(d.picked, 1);
    const Viewer_GridParameters edited = Result(d);
    EXPECT_EQ(edited.colour.red, 0);
    EXPECT_EQ(edited.colour.blue, 0xFFFF);
    EXPECT_EQ(edited.gridOn, 1);
    EXPECT_TRUE(Same(given, before)) << "the caller's record is untouched";
    // The opening unit stays at centimetres although the record now says millimetres; a caller
    // needs that pair to convert its lengths.
    EXPECT_EQ(d.GetOriginalGridUnit(), kGridUnitCentimetres);
    EXPECT_EQ(realhand::HitsOf(parent),
              (std::vector<std::string>{"MovableModalDialogWasHit(8)", "MovableModalDialogWasHit(8)",
                                        "MovableModalDialogWasHit(8)", "MovableModalDialogWasHit(5)",
                                        "MovableModalDialogWasHit(9)", "MovableModalDialogWasHit(9)",
                                        "MovableModalDialogWasHit(6)"}));

    ShowWindow(d.GetWindowPtr());
    std::vector<int16_t> items;
    for (int16_t i = 1; i <= 9; ++i) items.push_back(i);
    ExpectItemsInsideAndApart(d, items, "grid-3210.png", false);
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("grid-3210.png").c_str());
}

}  // namespace
