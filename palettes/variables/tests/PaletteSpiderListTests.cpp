// The geochemical spider lists of the palette: what they show, edits in place, drops of
// variables from the palette's browser and their refusals, and the Delete key.
#include "palettes/variables/tests/PaletteTestFixture.h"

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "platform/drag/Drag.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"

#include <cstring>

namespace {

// Each test starts with two new definitions, Granite holding Depth and Temp and Basalt made
// without elements, and with the palette designed for the spider chart on Granite. The tests act
// through list cells, drags, the Delete key's method or a double click, then read the outcome back
// from the definition through Active() and from the lists through Rows(). Two ways of counting
// meet here: list items start at 1, while definitions and element positions start at 0, so
// Granite's row is first + 1.
class PaletteSpiderLists : public PaletteTest {
protected:
    void SetUp() override
    {
        PaletteTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // rest would run with no application set up.
        if (IsSkipped()) return;
        ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        char granite[] = "Granite";
        char basalt[] = "Basalt";
        ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(granite));
        ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(basalt));
        // Looked up by name, so the tests hold whatever definitions were in the list before
        // Granite.
        first = app->GetIndexOfGeochemicalSpiderPlotWithThisName(granite);
        ASSERT_GE(first, 0);
        char depth[] = "Depth";
        char temp[] = "Temp";
        char* names[] = {depth, temp};
        ASSERT_TRUE(app->AddTheseNamesAsVariablesToGeoChemicalSpiderDiagramIfNotAlreadyThere(first, names, 2));
        // An ordinary chart comes first because Design works on a palette that exists already; it
        // calls the palette without a null check.
        ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
        palette = Palette();
        // Granite's index goes in as the Z pick, and that is what makes it the active definition.
        ASSERT_EQ(Design(1, 53, 39, nullptr, nullptr, first), 1);
        ASSERT_NE(palette->GetSpiderElementList(), nullptr);
        // Dropping the reports of the set-up means that a "Selection(" found later was caused by
        // the test itself.
        viewer.paletteCalls.clear();
    }
    // Asked for anew at every call, so it follows a change of the active definition. The tests
    // dereference the result, so a definition must be active when they call it.
    GeoChemicalSpiderDiaClass* Active() { return app->GetPointerToChemicalSpiderDiagram(app->GetActiveGeochemSpiderPlot()); }
    ItemCount Rows(ControlRef list)
    {
        // Starting from 0 makes a count that fails read as an empty list.
        ItemCount n = 0;
        GetDataBrowserItemCount(list, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
        return n;
    }
    // A drag of variable items (1-based), with the marker and attributes as given.
    static DragRef MakeDrag(std::vector<int32_t> items, const char* marker = "Certified BX DragItem GeochemSpider",
                            DragAttributes attributes = kDragInsideSenderApplication | kDragInsideSenderWindow)
    {
        DragRef drag = nullptr;
        NewDrag(&drag);
        DragItemRef ref = 1;
        // Every variable becomes a drag item of its own with two flavors, the marker text and the
        // number: {7, 1} gives item 1 carrying 7 and item 2 carrying 1. An empty list gives a drag
        // without items.
        for (int32_t item : items) {
            // The length is strlen's, so the marker travels without its terminating zero.
            AddDragItemFlavor(drag, ref, 'BXdi', marker, static_cast<Size>(std::strlen(marker)), flavorSenderOnly);
            AddDragItemFlavor(drag, ref, 'magn', &item, sizeof item, flavorSenderOnly);
            ++ref;
        }
        PlatformSetDragAttributesAndModifiers(drag, attributes, 0);
        return drag;
    }
    bool Drop(DragRef drag)
    {
        // Receiving follows only an accepted drag, and the answer is that of the accept step. The
        // drag is disposed of either way, so a DragRef can be dropped once and not used again.
        const bool accepted = palette->MySpiderAcceptDrag(drag, 1);
        if (accepted) palette->MySpiderReceiveDrag(drag, 1);
        DisposeDrag(drag);
        return accepted;
    }
    int first = -1;
    NewVariableSelPallette* palette = nullptr;
};

} // namespace

TEST_F(PaletteSpiderLists, TheListsShowTheDefinitionsAndTheActiveOnesElements)
{
    EXPECT_EQ(app->GetActiveGeochemSpiderPlot(), first);
    // The definitions list has a row for every definition the application holds, not just the two
    // made here.
    EXPECT_EQ(Rows(palette->GetSpiderDefinitionList()), static_cast<ItemCount>(app->HowmanyGeoChemicalSpiderDiagram()));
    EXPECT_EQ(Rows(palette->GetSpiderElementList()), 2u);
    ControlRef elements = palette->GetSpiderElementList();
    EXPECT_EQ(palette->SpiderCellText(elements, 2, NewVariableSelPallette::kSpiderElement), "Temp");
    // An element added by name alone starts with the factor 1.
    EXPECT_EQ(palette->SpiderCellText(elements, 2, NewVariableSelPallette::kSpiderFactor), "1");
    EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetSpiderDefinitionList(), static_cast<DataBrowserItemID>(first + 1)));
    // The definitions list sits 70 narrower, its buttons beside it.
    Rect list, button;
    GetControlBounds(palette->GetSpiderDefinitionList(), &list);
    GetControlBounds(palette->GetSpiderButton(0), &button);
    EXPECT_EQ(button.left, list.right + 10);
}

TEST_F(PaletteSpiderLists, EditsInPlaceChangeTheActiveDefinition)
{
    ControlRef elements = palette->GetSpiderElementList();
    // Double normalisation is one element's at a time.
    ASSERT_EQ(PlatformDataBrowserSetButtonCell(elements, 1, NewVariableSelPallette::kSpiderDoubleOn, kThemeButtonOn, nullptr), noErr);
    // Switching on row 2 must switch off row 1; in the definition these are positions 1 and 0.
    ASSERT_EQ(PlatformDataBrowserSetButtonCell(elements, 2, NewVariableSelPallette::kSpiderDoubleOn, kThemeButtonOn, nullptr), noErr);
    EXPECT_FALSE(Active()->IsDoubleNormalizationStateAbsolutePos(0, nullptr));
    EXPECT_TRUE(Active()->IsDoubleNormalizationStateAbsolutePos(1, nullptr));
    // A factor of 0 is kept as 1; text that is no number changes nothing.
    ASSERT_EQ(PlatformDataBrowserSetTextCell(elements, 1, NewVariableSelPallette::kSpiderFactor, "0"), noErr);
    EXPECT_EQ(palette->SpiderCellText(elements, 1, NewVariableSelPallette::kSpiderFactor), "1");
    // 2.5 differs from the fallback of 1, so the check after "abc" can tell a value left alone
    // from one that was reset.
    ASSERT_EQ(PlatformDataBrowserSetTextCell(elements, 1, NewVariableSelPallette::kSpiderFactor, "2.5"), noErr);
    ASSERT_EQ(PlatformDataBrowserSetTextCell(elements, 1, NewVariableSelPallette::kSpiderFactor, "abc"), noErr);
    EXPECT_DOUBLE_EQ(Active()->GetFactorAbsolutePos(0), 2.5);
    // Y(min.) of a row that is not the selected one changes that row's definition.
    ControlRef definitions = palette->GetSpiderDefinitionList();
    // Any index but Granite's will do; SetUp made two definitions, so both 0 and 1 exist.
    const int other = first == 0 ? 1 : 0;
    ASSERT_EQ(PlatformDataBrowserSetTextCell(definitions, static_cast<DataBrowserItemID>(other + 1),
                                             NewVariableSelPallette::kSpiderYMin, "-2"),
              noErr);
    EXPECT_DOUBLE_EQ(app->GetPointerToChemicalSpiderDiagram(other)->GetYMinLogValue(), -2);
    // Editing a cell in another row must not make that row's definition the active one.
    EXPECT_EQ(app->GetActiveGeochemSpiderPlot(), first);
}

TEST_F(PaletteSpiderLists, DroppedVariablesJoinTheActiveDefinitionOnce)
{
    // pH (item 7) is new; Depth (item 1) is there already.
    EXPECT_TRUE(Drop(MakeDrag({7, 1})));
    // Two elements and pH make 3: the known Depth is passed over without spoiling the drop for pH,
    // which goes to the end at position 2.
    EXPECT_EQ(Active()->Howmany(), 3);
    EXPECT_STREQ(Active()->GetPointerToVariableNameAbsolutePos(2), "pH");
    EXPECT_EQ(Rows(palette->GetSpiderElementList()), 3u);
    EXPECT_NE(Joined(viewer.paletteCalls).find("Selection("), std::string::npos);

    // Each drag departs from a good one in a single respect. The worksheet has seven variables, so
    // 8 is the first number too high and 0 the first too low.
    struct Refused {
        const char* why;
        DragRef drag;
    } refused[] = {
        {"a number past the variables", MakeDrag({8})},
        {"a number below 1", MakeDrag({0})},
        {"another marker", MakeDrag({2}, "Certified BX DragItem Internal")},
        {"from another window", MakeDrag({2}, "Certified BX DragItem GeochemSpider", kDragInsideSenderApplication)},
        {"no items", MakeDrag({})},
    };
    for (const Refused& r : refused) EXPECT_FALSE(Drop(r.drag)) << r.why;
    EXPECT_EQ(Active()->Howmany(), 3);

    // With no active definition there is nothing to add to, so even a proper marker and a number
    // within the seven variables are refused.
    app->SetActiveGeochemSpiderPlot(-1);
    EXPECT_FALSE(Drop(MakeDrag({4})));
}

TEST_F(PaletteSpiderLists, DeleteAsksFirstAndRemovesTheSelectedRow)
{
    ControlRef elements = palette->GetSpiderElementList();
    const DataBrowserItemID second = 2;
    SetDataBrowserSelectedItems(elements, 1, &second, kDataBrowserItemsAssign);
    // The answer has to be waiting before the call, because the question is put while the deletion
    // runs.
    ScriptStandardAlert(2);   // no
    // The result is 1 after a no as well as after a yes, so the element count is what shows
    // whether the row went.
    EXPECT_EQ(palette->DeleteTheSelectedSpiderRow(elements), 1);
    EXPECT_EQ(Active()->Howmany(), 2);
    // Selecting the row again keeps this half independent of what the declined deletion did to the
    // selection.
    SetDataBrowserSelectedItems(elements, 1, &second, kDataBrowserItemsAssign);
    ScriptStandardAlert(1);   // yes
    EXPECT_EQ(palette->DeleteTheSelectedSpiderRow(elements), 1);
    EXPECT_EQ(Active()->Howmany(), 1);
    EXPECT_STREQ(Active()->GetPointerToVariableNameAbsolutePos(0), "Depth");
    EXPECT_EQ(Rows(elements), 1u);
}

// A double click on a definition renames it through the name editor; with Shift it makes a
// copy under the offered name with "_dup"; an emptied name changes nothing.
TEST_F(PaletteSpiderLists, ADoubleClickRenamesADefinitionAndShiftDuplicatesIt)
{
    ControlRef definitions = palette->GetSpiderDefinitionList();
    const auto row = static_cast<DataBrowserItemID>(first + 1);
    const int before = app->HowmanyGeoChemicalSpiderDiagram();
    // The steps are queued before the double click: text into dialog item 4, then a click on item
    // 1 to confirm.
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Granite S-type"}, {ModalDialogStep::kClick, 1}});
    ASSERT_TRUE(PlatformActivateDataBrowserItem(definitions, row));
    palette->SpiderListClicked(definitions);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Change Normalized Polyline Plotname");
    // The new name is looked up instead of reusing first, so the test does not rely on the
    // definition keeping its index.
    const int renamed = app->GetIndexOfGeochemicalSpiderPlotWithThisName(const_cast<char*>("Granite S-type"));
    ASSERT_GE(renamed, 0);
    // An unchanged count shows a rename, not a second definition.
    EXPECT_EQ(app->HowmanyGeoChemicalSpiderDiagram(), before);

    SetCurrentKeyModifiersState(shiftKey);
    // The name field is left as offered, so the copy takes "Granite S-type" with "_dup" added.
    ScriptModalDialog({{ModalDialogStep::kClick, 1}});
    ASSERT_TRUE(PlatformActivateDataBrowserItem(definitions, static_cast<DataBrowserItemID>(renamed + 1)));
    palette->SpiderListClicked(definitions);
    // The modifier state outlasts the call; left at Shift, the last double click below would ask
    // for a duplicate instead of a rename.
    SetCurrentKeyModifiersState(0);
    EXPECT_EQ(ModalTranscript().back().title, "Create Duplicate of Normalized Polyline Plot");
    ASSERT_EQ(app->HowmanyGeoChemicalSpiderDiagram(), before + 1);
    const int copy = app->GetIndexOfGeochemicalSpiderPlotWithThisName(const_cast<char*>("Granite S-type_dup"));
    ASSERT_GE(copy, 0);
    EXPECT_EQ(app->GetPointerToChemicalSpiderDiagram(copy)->Howmany(), 2) << "the elements come along";

    ScriptModalDialog({{ModalDialogStep::kSetText, 4, ""}, {ModalDialogStep::kClick, 1}});
    ASSERT_TRUE(PlatformActivateDataBrowserItem(definitions, static_cast<DataBrowserItemID>(copy + 1)));
    palette->SpiderListClicked(definitions);
    // The copy must still be found under its old name after the empty one was confirmed.
    EXPECT_GE(app->GetIndexOfGeochemicalSpiderPlotWithThisName(const_cast<char*>("Granite S-type_dup")), 0);
}

