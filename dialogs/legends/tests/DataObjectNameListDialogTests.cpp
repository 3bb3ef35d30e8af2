// The legend name list: the drop rule through the shared row mover, the order list taken
// and handed back (256 rows and more), renames in the dialog's copy only, the read-only
// form and the hand-over of the names.
#include "dialogs/legends/DataObjectNameListDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/RowReorder.h"

#include <numeric>

namespace {

class NameListDialogTest : public LegendDialogTest {
protected:
    void Fill(int n)
    {
        int ok = 0;
        for (int k = 0; k < n; ++k) source.Insert(("Name " + std::to_string(k + 1)).c_str(), &ok);
    }
    std::unique_ptr<DataObjectNameListDialog> Open(long count, bool readOnly = false)
    {
        char title[] = "Edit Legend Text Items", column[] = "Item Name";
        if (readOnly) return std::make_unique<DataObjectNameListDialog>(&parent, title, column, &source, count, 1);
        return std::make_unique<DataObjectNameListDialog>(&parent, title, column, &source, count);
    }
    SearchableBxNamedObjectList source;
};

} // namespace

// The five-row examples: a block keeps its order, lands after a row below its top and
// before any other; dropping on a dragged row or just above the next dragged row moves
// nothing.
TEST_F(NameListDialogTest, DropsFollowTheSharedRowMover)
{
    const struct {
        std::vector<int32_t> dragged;
        int32_t target;
        std::vector<int32_t> order;
    } cases[] = {{{1, 3}, 0, {1, 3, 0, 2, 4}},
                 {{1}, 3, {0, 2, 3, 1, 4}},
                 {{4}, 4, {0, 1, 2, 3, 4}},
                 {{0, 3}, 2, {0, 1, 2, 3, 4}},
                 {{0}, 4, {1, 2, 3, 4, 0}}};
    for (const auto& c : cases) {
        std::vector<int32_t> order(5);
        std::iota(order.begin(), order.end(), 0);
        int32_t first = 0;
        MoveDraggedRowsOntoRow(order.data(), 5, c.dragged.data(), static_cast<int32_t>(c.dragged.size()), c.target,
                               &first);
        EXPECT_EQ(order, c.order) << c.target;
    }
}

TEST_F(NameListDialogTest, TheOrderListIsTakenAndHandedBackForUpTo256Rows)
{
    Fill(300);
    const struct {
        long rows;
        bool permutation;      // the opener's list is a permutation of the rows
        bool used;             // the dialog takes it and hands its order back
    } cases[] = {{5, true, true}, {5, false, true}, {256, true, true}, {300, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        unsigned char list[256];
        for (int k = 0; k < 256; ++k) list[k] = static_cast<unsigned char>(255 - k);
        if (c.rows == 5) {
            const unsigned char five[5] = {4, 2, 0, 1, 3};
            std::memcpy(list, five, 5);
            if (!c.permutation) list[1] = 4;   // 4 twice
        }
        unsigned char before[256];
        std::memcpy(before, list, sizeof list);
        auto d = Open(c.rows);
        ASSERT_NE(d->GetList(), nullptr);
        d->ProvidingTheInitialSettingsForThePointerListIfPossible(list);
        const std::vector<int32_t>& order = d->GetDisplayOrder();
        if (c.used && c.permutation) EXPECT_EQ(order[0], before[0]);
        if (!c.permutation) EXPECT_EQ(order[0], 0) << "a broken list starts as the identity";
        if (!c.used) EXPECT_EQ(order[0], 0);
        EXPECT_EQ(d->OrderCellText(1), "No:" + std::to_string(order[0] + 1));
        d->PatchTheSuppliedPointerListAccordingToUserReordering(list);
        if (c.used)
            for (long k = 0; k < c.rows; ++k) EXPECT_EQ(list[k], order[static_cast<size_t>(k)]) << k;
        else
            EXPECT_EQ(std::memcmp(list, before, sizeof list), 0) << "a longer legend leaves the opener's list";
    }
}

TEST_F(NameListDialogTest, RenamesChangeTheDialogsCopyOnlyUntilTheNamesAreTaken)
{
    Fill(4);
    auto d = Open(5);   // one row more than names: a blank name
    EXPECT_EQ(d->NameCellText(5), " ");
    d->RenameRow(2, "North!I;");
    d->RenameRow(3, "");
    EXPECT_EQ(d->NameCellText(3), " ");
    EXPECT_STREQ(source.GetPointerToTextAbsolutePos(1), "Name 2");
    const std::string longName(600, 'x');
    d->RenameRow(4, longName.c_str());
    ReviewPicture(*d, "legend-3070.png");
    SearchableBxNamedObjectList* edited = d->GetTheEditedNameListAndGiveUpOwnership();
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited->GetPointerToTextAbsolutePos(1), "North!I;");
    EXPECT_EQ(std::strlen(edited->GetPointerToTextAbsolutePos(3)), 510u);
    EXPECT_EQ(d->GetTheEditedNameListAndGiveUpOwnership(), nullptr);
    delete edited;
}
