// Kept array builds: a build asked for again is handed as a copy only while nothing it read
// has changed, and then equals a fresh build; every kind of write makes the next one build.
#include "model/view/KeptArrayBuilds.h"

#include "app/application/ApplicationFilters.h"
#include "foundation/records/ObjectParameters.h"
#include "model/filter/FilterCriteria.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/tests/ViewFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two worksheets as one view of ten rows (A rows 0-4, B rows 5-9), numbers X and Y and the
// text T; row 3 is inactive, so dropped.
struct KeptBuildView {
    BXVirtualDataBase view;
    BXDataSheet* a = viewtest::MakeSheet("A", {{"X", 1}, {"Y", 1}, {"T", 15}}, 5);
    BXDataSheet* b = viewtest::MakeSheet("B", {{"X", 1}, {"Y", 1}, {"T", 15}}, 5);
    int32_t picks[2] = {0, 1};
    long labels = -1;
    bool lend = false;   // build as a reader that changes nothing (the set may be the view's)
    KeptBuildView()
    {
        view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view.InsertDataSheet(a, 1);
        view.InsertDataSheet(b, 1);
        view.BuildTheVariableList();
        ClearActiveFlag(view.GetObject(3));
    }
    // What a chart's drawing asks for: rows defined in both picks and passing the filters.
    using Set = std::unique_ptr<DefinedDataArrays, std::function<void(DefinedDataArrays*)>>;
    Set Build(BXVirtualDataBase* from = nullptr)
    {
        BXVirtualDataBase* v = from ? from : &view;
        if (!lend || from) return Set(v->BuildDefinedDFPArrays(nullptr, -1, picks, 2, 1, 1, labels), [](DefinedDataArrays* d) { delete d; });
        int lent = 0;
        DefinedDataArrays* set = v->BuildDefinedDFPArraysToRead(picks, 2, 1, labels, &lent);
        return Set(set, [v, lent](DefinedDataArrays* d) {
            if (lent)
                v->ReturnALentArrayBuild(d);
            else
                delete d;
        });
    }
    // What the same build gives through a view that has kept nothing, over the same worksheets.
    std::string FreshContents();
};

// Everything a drawer reads of a set.
std::string KeptBuildContents(DefinedDataArrays* set)
{
    if (!set) return "none";
    std::string s;
    const long n = set->GetNumberOfDefinedObjects(), m = set->GetNumberOfDefinedVariables();
    for (long v = 0; v < m; ++v) {
        s += std::string(set->GetDefinedVariableNames()[v]) + ":";
        for (long j = 0; j < n; ++j) s += " " + std::to_string(set->GetDefinedDFPArrays()[v][j]);
        s += " [" + std::to_string(set->GetActualMinValues()[v]) + " " + std::to_string(set->GetActualMaxValues()[v]) + "]\n";
    }
    for (long j = 0; j < n; ++j)
        s += std::to_string(set->GetDefinedArrayIndex()[j]) + " " + set->GetDefinedObjectNames()[j] + " " +
             std::to_string(reinterpret_cast<uintptr_t>(set->GetTheObjectList()[j])) + "\n";
    return s;
}

std::string KeptBuildView::FreshContents()
{
    BXVirtualDataBase fresh;
    fresh.SetTheKindOfVirtualDataBase(view.GetTheKindOfVirtualDataBase());
    fresh.InsertDataSheet(a, 0);
    fresh.InsertDataSheet(b, 0);
    fresh.BuildTheVariableList();
    fresh.SetVirtualDatabaseFilterState(view.IsFilterActive(), view.GetFilterName());
    fresh.IgnoreXZoom(view.IsXZoomIgnored());
    return KeptBuildContents(Build(&fresh).get());
}

std::vector<uint16_t> KeptBuildRowFlags(BXVirtualDataBase& view)
{
    std::vector<uint16_t> flags;
    for (long r = 0; r < view.GetTheNumberOfObjects(); ++r) flags.push_back(GetObjectFlags(view.GetObject(r)));
    return flags;
}

const char* const kKeptBuildFilter = "Kept builds X above 2";

FilterCriterium* TheXAboveTwoFilterOn(BXVirtualDataBase& view)
{
    if (TheApplicationFilters()->GetIndexOfFilterCriteriumnList(kKeptBuildFilter) < 0) {
        EXPECT_EQ(TheApplicationFilters()->CreateNewFilterCriteriumList(kKeptBuildFilter), 1);
        auto* criterion = new FilterCriterium();
        criterion->DefineCriteriumAsVariable("X", 1);
        criterion->SetFilterAction(3);
        criterion->SetFilterActive(1);
        EXPECT_EQ(TheApplicationFilters()->InsertNewFilterCriteriumInListr(
                      criterion, TheApplicationFilters()->GetIndexOfFilterCriteriumnList(kKeptBuildFilter)),
                  1);
    }
    SearchableBxNamedObjectList* list = TheApplicationFilters()->GetPointerToFilterCriteriumnList(
        TheApplicationFilters()->GetIndexOfFilterCriteriumnList(kKeptBuildFilter));
    auto* criterion = static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(0));
    criterion->SetDFPValue(2);
    view.SetVirtualDatabaseFilterState(1, kKeptBuildFilter);
    return criterion;
}

struct KeptBuildWrite {
    const char* what;
    std::function<void(KeptBuildView&)> before;   // set-up before the first build
    std::function<void(KeptBuildView&)> write;
};

} // namespace

TEST(KeptArrayBuilds, EveryKindOfWriteMakesTheNextBuildAFreshOne)
{
    const std::vector<KeptBuildWrite> writes = {
        {"a value typed", nullptr, [](KeptBuildView& f) { EXPECT_EQ(f.view.SetValue(0, 0, 42.0), 1); }},
        {"a paste", nullptr,
         [](KeptBuildView& f) {
             double values[3] = {7, 8, 9};
             EXPECT_EQ(f.b->SetVector(1, "Y", values, 3), 1);
         }},
        {"a row deleted", nullptr, [](KeptBuildView& f) { EXPECT_EQ(f.view.DeleteObject(2), 1); }},
        {"rows inserted", nullptr,
         [](KeptBuildView& f) {
             char name[] = "new";
             EXPECT_EQ(f.view.InsertNewRows(1, name, 2), 1);
         }},
        {"a deletion undone", [](KeptBuildView& f) { EXPECT_EQ(f.a->DeleteObjectRowRuns({{1, 2}}), 1); },
         [](KeptBuildView& f) {
             char n1[] = "A1", n2[] = "A2";
             char* names[2] = {n1, n2};
             const double x[2] = {1, 2}, y[2] = {11, 12};
             EXPECT_EQ(f.a->InsertObjectRowRuns({{1, 2}}, names, nullptr, {{x, nullptr}, {y, nullptr}, {}}), 1);
         }},
        {"a row renamed", nullptr, [](KeptBuildView& f) { EXPECT_EQ(f.a->ChangeObjectName(0, "renamed"), 1); }},
        {"the filter switched on", nullptr, [](KeptBuildView& f) { TheXAboveTwoFilterOn(f.view); }},
        {"a filter criterion changed", [](KeptBuildView& f) { TheXAboveTwoFilterOn(f.view); },
         [](KeptBuildView& f) { TheXAboveTwoFilterOn(f.view)->SetDFPValue(3); }},
        {"a row out of the zoomed subset", nullptr,
         [](KeptBuildView& f) { ClearBelongsToZoomedSubsetBitOn(f.view.GetObject(6)); }},
        {"the zoom switched off", [](KeptBuildView& f) { ClearBelongsToZoomedSubsetBitOn(f.view.GetObject(6)); },
         [](KeptBuildView& f) { f.view.IgnoreXZoom(1); }},
        // As the worksheet's row placard writes it: straight into the record.
        {"a row's activity written into its record", nullptr,
         [](KeptBuildView& f) { ClearObjectBits(f.view.GetObject(1), kObjectActiveBit); }},
        {"a dropped row selected", nullptr, [](KeptBuildView& f) { SetObjectBits(f.view.GetObject(3), kObjectSelectedBit); }},
        {"a label text changed", [](KeptBuildView& f) { f.labels = 2; },
         [](KeptBuildView& f) { EXPECT_EQ(f.view.SetTextValue(5, 2, "a new label"), 1); }},
        {"a worksheet left out of the view",
         [](KeptBuildView& f) {
             f.view.SetTheKindOfVirtualDataBase(kBXViewOfUser);
             f.a->SetSheetSelection(1);
             f.b->SetSheetSelection(1);
         },
         [](KeptBuildView& f) { f.b->SetSheetSelection(0); }},
    };
    // Copies handed out, and the kept sets themselves lent to readers.
    for (bool lend : {false, true})
    for (const KeptBuildWrite& w : writes) {
        SCOPED_TRACE(w.what);
        SCOPED_TRACE(lend ? "lent" : "copied");
        KeptBuildView f;
        f.lend = lend;
        if (w.before) w.before(f);
        auto first = f.Build();
        ASSERT_NE(first, nullptr);
        f.Build();   // the request made again: kept from now on
        const uint64_t reused = TheNumberOfReusedArrayBuilds() + 1;
        auto redraw = f.Build();
        ASSERT_EQ(TheNumberOfReusedArrayBuilds(), reused) << "the build was not kept";
        redraw.reset();   // the drawing is over before anything is written
        w.write(f);
        auto next = f.Build();
        EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused) << "a kept build was handed out after the write";
        const std::vector<uint16_t> flags = KeptBuildRowFlags(f.view);
        EXPECT_EQ(KeptBuildContents(next.get()), f.FreshContents());
        EXPECT_EQ(KeptBuildRowFlags(f.view), flags);
        // With nothing written since, the build is kept and handed out again as it stands.
        auto again = f.Build();
        EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
        EXPECT_EQ(KeptBuildContents(again.get()), KeptBuildContents(next.get()));
        EXPECT_EQ(KeptBuildRowFlags(f.view), flags);
    }
}

TEST(KeptArrayBuilds, AReusedBuildLeavesTheRowsAndItsNamesAsAFreshBuildWould)
{
    KeptBuildView f;
    auto first = f.Build();
    f.Build();
    const std::string firstContents = KeptBuildContents(first.get());
    const std::vector<uint16_t> flags = KeptBuildRowFlags(f.view);
    // The drawing marks points beyond its axes; the next build clears the marks first,
    // whether it is made or reused, since no build reads them.
    SetBelongsToOutOfValueRangeBitOn(f.view.GetObject(0));
    SetBelongsToOutOfValueRangeBitOn(f.view.GetObject(7));
    // The merged list made again: same names, new texts.
    f.view.BuildTheVariableList();
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    auto again = f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
    EXPECT_EQ(KeptBuildRowFlags(f.view), flags);
    EXPECT_EQ(again->GetDefinedVariableNames()[0], f.view.GetPointerToVariableName(0));
    EXPECT_EQ(again->GetDefinedVariableNames()[1], f.view.GetPointerToVariableName(1));
    EXPECT_EQ(KeptBuildContents(again.get()), f.FreshContents());
    // What a drawer does to its copy stays in that copy.
    again->GetDefinedDFPArrays()[0][0] = -1;
    ASSERT_EQ(again->CalculateUnivariateStatistics(0), 1);
    auto third = f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 2);
    EXPECT_EQ(KeptBuildContents(third.get()), firstContents);
}

TEST(KeptArrayBuilds, BuildsThatReadMoreThanTheStampsFollowAreNeverKept)
{
    KeptBuildView f;
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    // A unit converted by the preferences, numbers read from a text column, label texts
    // formatted from numbers, a transformation, the caller's row flags.
    f.a->GetVariableDescription(0L)->SetVariableUnit(1, 1, 1.0);
    for (int i = 0; i < 3; ++i) f.Build();
    f.a->GetVariableDescription(0L)->SetVariableUnit(0, 0, 1.0);
    int32_t text[2] = {0, 2};
    unsigned char every[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 3; ++i) {
        delete f.view.BuildDefinedDFPArrays(nullptr, -1, text, 2, 1, 1, -1);
        delete f.view.BuildDefinedDFPArrays(nullptr, -1, f.picks, 2, 1, 1, 1);
        delete f.view.BuildDefinedDFPArrays(nullptr, -1, f.picks, 2, 230, 1, -1);
        delete f.view.BuildDefinedDFPArrays(every, -1, f.picks, 2, 1, 1, -1);
    }
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused);
}

TEST(KeptArrayBuilds, ABuildMadeOnceIsNotKeptAndTheFifthRequestPutsOutTheLeastUsed)
{
    KeptBuildView f;
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    f.Build();
    f.Build();   // the first build was made once only: nothing to hand out yet
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused);
    f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
    // Four other requests, each made twice, take the four places; the first is then gone.
    const int32_t others[4][2] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
    const int modes[4] = {1, 1, 1, 0};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 2; ++i) {
            int32_t picks[2] = {others[k][0], others[k][1]};
            delete f.view.BuildDefinedDFPArrays(nullptr, -1, picks, 2, modes[k], 1, -1);
        }
    const uint64_t before = TheNumberOfReusedArrayBuilds();
    f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), before);
    f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), before + 1);
}

TEST(KeptArrayBuilds, TheKeptCopiesStayWithinTheirBoundAndTheLastChartKeepsItsReuse)
{
    KeptBuildView f;
    auto bytesOf = [&](const int32_t* picks) {
        std::unique_ptr<DefinedDataArrays> set(f.view.BuildDefinedDFPArrays(nullptr, -1, const_cast<int32_t*>(picks), 2, 1, 1, -1));
        return set ? set->BytesOfAPlainBuild() : size_t{0};
    };
    const int32_t first[2] = {0, 1}, second[2] = {1, 0};
    const size_t one = bytesOf(first);
    ASSERT_GT(one, 0u);
    // Room for one copy and a half: the second chart's copy puts out the first.
    const size_t old = SetTheBytesKeptArrayBuildsMayHold(one + one / 2);
    auto twice = [&](const int32_t* picks) {
        for (int i = 0; i < 2; ++i) bytesOf(picks);
    };
    twice(first);
    EXPECT_EQ(f.view.BytesHeldByKeptArrayBuilds(), one);
    twice(second);
    EXPECT_EQ(f.view.BytesHeldByKeptArrayBuilds(), one);
    uint64_t reused = TheNumberOfReusedArrayBuilds();
    bytesOf(second);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1) << "the chart kept last lost its reuse";
    reused = TheNumberOfReusedArrayBuilds();
    bytesOf(first);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused) << "a copy past the bound was still kept";
    // A bound smaller than one copy still keeps that one, alone.
    SetTheBytesKeptArrayBuildsMayHold(one / 2);
    twice(first);
    EXPECT_EQ(f.view.BytesHeldByKeptArrayBuilds(), one);
    reused = TheNumberOfReusedArrayBuilds();
    bytesOf(first);
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
    SetTheBytesKeptArrayBuildsMayHold(old);
}

TEST(KeptArrayBuilds, AReaderIsLentTheKeptSetItselfWhichStaysKeptWhileLent)
{
    KeptBuildView f;
    f.lend = true;
    auto once = f.Build();   // made once: the reader's own
    auto kept = f.Build();   // made again: kept as it is, no copy, and lent
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    auto again = f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
    EXPECT_EQ(again.get(), kept.get()) << "the kept set was copied";
    EXPECT_NE(once.get(), kept.get());
    EXPECT_EQ(KeptBuildContents(again.get()), f.FreshContents());
    const size_t one = f.view.BytesHeldByKeptArrayBuilds();
    // A reader that may write still gets a copy of its own, without the statistics a reader
    // lent the set worked out into it.
    ASSERT_EQ(again->CalculateUnivariateStatistics(0), 1);
    f.lend = false;
    auto copy = f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 2) << "the set holding statistics was built again";
    EXPECT_NE(copy.get(), kept.get());
    EXPECT_EQ(copy->GetMeanValues(), nullptr);
    EXPECT_EQ(KeptBuildContents(copy.get()), KeptBuildContents(kept.get()));
    // No room for a second set: while the first is lent it stays, and the other is not kept.
    const size_t old = SetTheBytesKeptArrayBuildsMayHold(1);
    int32_t other[2] = {1, 0};
    for (int i = 0; i < 2; ++i) delete f.view.BuildDefinedDFPArrays(nullptr, -1, other, 2, 1, 1, -1);
    EXPECT_EQ(f.view.BytesHeldByKeptArrayBuilds(), one);
    EXPECT_EQ(KeptBuildContents(again.get()), f.FreshContents());
    // Handed back, it may go.
    kept.reset();
    again.reset();
    delete f.view.BuildDefinedDFPArrays(nullptr, -1, other, 2, 1, 1, -1);
    const uint64_t before = TheNumberOfReusedArrayBuilds();
    f.lend = true;
    auto rebuilt = f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), before) << "the set put out was handed out again";
    EXPECT_EQ(KeptBuildContents(rebuilt.get()), f.FreshContents());
    SetTheBytesKeptArrayBuildsMayHold(old);
}

TEST(KeptArrayBuilds, DroppingTheKeptBuildsKeepsOnlyALentSetAndForgetsTheRequests)
{
    KeptBuildView f;
    f.lend = true;
    f.Build();
    auto lent = f.Build();   // made again: kept, and lent to this reader
    int32_t other[2] = {1, 0};
    for (int i = 0; i < 2; ++i) delete f.view.BuildDefinedDFPArrays(nullptr, -1, other, 2, 1, 1, -1);
    const size_t both = f.view.BytesHeldByKeptArrayBuilds();
    f.view.DropTheKeptArrayBuilds();
    const size_t one = f.view.BytesHeldByKeptArrayBuilds();
    EXPECT_GT(one, 0u) << "a lent set was put out";
    EXPECT_LT(one, both);
    EXPECT_EQ(KeptBuildContents(lent.get()), f.FreshContents());
    lent.reset();
    f.view.DropTheKeptArrayBuilds();
    EXPECT_EQ(f.view.BytesHeldByKeptArrayBuilds(), 0u);
    // As a new view: a request is kept from its second time, reused from its third.
    f.lend = false;
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    f.Build();
    f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused) << "a forgotten request was kept at once";
    f.Build();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
}
