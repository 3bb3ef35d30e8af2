// The legend lists of charts whose objects carry their own markers: distinct styles, names
// that follow their styles, high-low series looks, distinct numbers and range colours.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sets the marker, its size and the red part of its colour; the rest of the record stays as its
// default construction leaves it, so two calls with equal arguments give the same look.
ObjectParameters Style(int16_t marker, int16_t size, uint16_t red)
{
    ObjectParameters r;
    SetEditableSymbol(&r, marker);
    SetEditableSymbolSize(&r, size);
    SetObjectSymbolColor(&r, RGBColor{red, 0, 0});
    return r;
}

class ObjectLabelsTest : public HeadlessViewerLayersTest {
protected:
    // The unique list of the records, with their data-view indexes 10, 11 ...
    std::vector<ObjectParameters*> Unique(std::vector<ObjectParameters>& records, long* count, int* largest,
                                          bool second = false)
    {
        // The result points into the caller's records, so the vector must not grow or go away
        // while the list is in use. It comes in non-const because a call may clear a mark in a
        // record.
        std::vector<ObjectParameters*> in;
        std::vector<long> indexes;
        for (size_t i = 0; i < records.size(); ++i) {
            in.push_back(&records[i]);
            indexes.push_back(static_cast<long>(10 + i));
        }
        ObjectParameters** out =
            second ? viewer->CreateListOfAllTheUniqueObjects2(in.data(), static_cast<long>(in.size()), indexes.data(), count, largest)
                   : viewer->CreateListOfAllTheUniqueObjects(in.data(), static_cast<long>(in.size()), indexes.data(), count, largest);
        // A null result gives an empty vector, and the count is not read then, since a call with
        // nothing to list leaves it untouched.
        std::vector<ObjectParameters*> list(out, out ? out + *count : out);
        // The caller owns the array of pointers, not the objects they point to.
        delete[] out;
        return list;
    }
    std::vector<std::string> Names(SearchableBxNamedObjectList* list)
    {
        // The names are copied, so a result taken before a later call on the list keeps its old
        // texts. A null list gives no names.
        std::vector<std::string> names;
        for (int32_t i = 0; list && i < list->Howmany(); ++i) {
            const char* n = list->GetPointerToTextAbsolutePos(i);
            names.push_back(n ? n : "");
        }
        return names;
    }
};

TEST_F(ObjectLabelsTest, DistinctStylesInOrderOfFirstAppearance)
{
    // b differs from a in the marker alone and c in the colour alone; either is enough for a style
    // of its own.
    const ObjectParameters a = Style(1, 5, 100), b = Style(2, 5, 100), c = Style(1, 5, 200);
    std::vector<ObjectParameters> records{a, b, a, c, b};
    long count = -1;
    int largest = -1;
    std::vector<ObjectParameters*> list = Unique(records, &count, &largest);
    ASSERT_EQ(count, 3);
    // The comparison is by address: the entry is the first object with the style. records[2]
    // repeats records[0] and records[4] repeats records[1], which leaves 0, 1 and 3.
    EXPECT_EQ(list, (std::vector<ObjectParameters*>{&records[0], &records[1], &records[3]}));

    std::vector<ObjectParameters> sizes{Style(1, 3, 0), Style(1, 4, 0)};
    EXPECT_EQ(Unique(sizes, &count, &largest).size(), 2u);

    // An object marked out of range is left out once, and its mark is gone.
    std::vector<ObjectParameters> marked{a, b};
    SetObjectBits(&marked[1], kObjectOutOfValueRangeBit);
    EXPECT_EQ(Unique(marked, &count, &largest).size(), 1u);
    EXPECT_FALSE(HasObjectBits(&marked[1], kObjectOutOfValueRangeBit));
    // The call before used up the mark, so the same two records now both count.
    EXPECT_EQ(Unique(marked, &count, &largest).size(), 2u);

    // Nothing to list: null, and the count untouched for an empty call.
    count = 9;
    EXPECT_EQ(viewer->CreateListOfAllTheUniqueObjects(nullptr, 0, nullptr, &count, &largest), nullptr);
    EXPECT_EQ(count, 9);
}

TEST_F(ObjectLabelsTest, MatrixCellsListTheStylesOfZoomedObjectsWithBothValues)
{
    std::vector<ObjectParameters> records{Style(1, 5, 0), Style(2, 5, 0), Style(3, 5, 0), Style(4, 5, 0)};
    // The other three keep the zoom bit they were constructed with.
    ClearObjectBits(&records[3], kObjectZoomedSubsetBit);   // outside the object zoom
    SetObjectBits(&records[0], kObjectOutOfValueRangeBit);                        // not consulted here
    std::vector<ObjectParameters*> in{&records[0], &records[1], &records[2], &records[3]};
    long indexes[] = {0, 1, 2, 3};
    const double U = UNDEFINED_VALUE;
    // Read by column: object 0 has all values, object 1 lacks its X, object 2 has X 3 and lacks
    // only its first Y, object 3 has all values. One defined X together with one defined Y is
    // enough.
    std::vector<double> x1{1, U, 3, 4}, y1{1, 2, U, 4}, y2{1, 2, 3, 4};
    // The X arrays come before the Y arrays; the 1 and 2 in the call tell where one group ends and
    // the other begins.
    double* values[3] = {x1.data(), y1.data(), y2.data()};   // one X array, two Y arrays
    long count = 0;
    int largest = 0;
    ObjectParameters** unique =
        viewer->CreateListOfAllTheUniqueObjectsForMatrixScatter(in.data(), 4, indexes, values, 1, 2, &count, &largest);
    ASSERT_EQ(count, 2);   // object 1 has no X anywhere, object 2 meets y2, object 3 is out of the zoom
    EXPECT_EQ(unique[0], &records[0]);
    EXPECT_EQ(unique[1], &records[2]);
    // Unlike the plain list, this call leaves the mark standing as well as ignoring it.
    EXPECT_TRUE(HasObjectBits(&records[0], kObjectOutOfValueRangeBit));
    delete[] unique;
}

TEST_F(ObjectLabelsTest, TheLargestSizeIsScaledByTheMarkerOnlyInTheFirstForm)
{
    // In the first form size 10 with marker 114 counts as 17 and beats the plain 12. The second
    // form compares the sizes as they are, 10 and 12, and gives 12.
    std::vector<ObjectParameters> records{Style(114, 10, 0), Style(0, 12, 0)};
    long count = 0;
    int largest = 0;
    Unique(records, &count, &largest);
    EXPECT_EQ(largest, 17);
    Unique(records, &count, &largest, true);
    EXPECT_EQ(largest, 12);
}

TEST_F(ObjectLabelsTest, UserNamesFollowTheirStylesWhenTheNumberOfStylesChanges)
{
    // The calls change this one list in place, so the pointer taken here serves for the whole
    // test.
    SearchableBxNamedObjectList* list = viewer->chart.localMarkers[0];
    ASSERT_NE(list, nullptr);
    viewer->drawing.drawingActiveChart = 1;
    // The list keeps the address of a style as the data of its entry, so these objects have to
    // outlive the calls.
    ObjectParameters a = Style(1, 5, 1), b = Style(2, 5, 1), c = Style(3, 5, 1), d = Style(4, 5, 1);
    ObjectParameters* three[] = {&a, &b, &c};
    ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(3, three), 1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Group: 1", "Group: 2", "Group: 3"}));
    // Without a resort the positions hold: A stands at 0, B at 1 and C at 2, in the order of a, b
    // and c.
    list->ChangeTextAbsolutePosNoResort(0, "A");
    list->ChangeTextAbsolutePosNoResort(1, "B");
    list->ChangeTextAbsolutePosNoResort(2, "C");
    ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(3, three), 1);   // remembers A, B, C

    // The same number of styles: names stay with their positions.
    ObjectParameters* swapped[] = {&b, &a, &c};
    ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(3, swapped), 1);
    // A stays at position 0 although b now stands there; with an equal count the order of the
    // styles is not looked at.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A", "B", "C"}));
    // Passes a, b, c in their first order again, because the next step counts on A belonging to a,
    // B to b and C to c.
    ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(3, three), 1);

    // A fourth style in front: the names move with their styles.
    ObjectParameters* four[] = {&d, &a, &b, &c};
    ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(4, four), 1);
    const std::vector<std::string> moved = Names(list);
    ASSERT_EQ(moved.size(), 4u);
    EXPECT_EQ(moved[1], "A");
    EXPECT_EQ(moved[2], "B");
    EXPECT_EQ(moved[3], "C");
    // Only the beginning is checked: the new style gets a default name, whatever its number.
    EXPECT_EQ(moved[0].rfind("Group: ", 0), 0u) << moved[0];
    EXPECT_EQ(list->GetPointerToDataAbsolutePos(0), &d);

    // Fewer styles: the list shrinks to them.
    ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(2, four), 1);
    // The count of 2 covers d and a, the first two entries of the array of four.
    EXPECT_EQ(list->Howmany(), 2);
    viewer->drawing.drawingActiveChart = 0;
}

TEST_F(ObjectLabelsTest, ANameVariableNamesTheEntriesAsItsCellsAreShown)
{
    // Variable 0 is the number column and variable 1 the text column; the empty second label is
    // there for the blank case.
    auto* labelled = new HeadlessWorksheet("Labelled", {{"Height", kBXSubNumbers, {"1", "2", "3"}},
                                                        {"Label", kBXSubText, {"first", "", "third"}}});
    int made = 0;
    ViewerInteraction* other = MakeHeadlessViewerLayers({labelled}, &made);
    ASSERT_NE(other, nullptr);
    // The helpers and the test body work on the member, so the new viewer takes its place and the
    // fixture's own waits in the local pointer.
    std::swap(viewer, other);
    viewer->chart.nameVariable = 1;
    std::vector<ObjectParameters> records{Style(1, 5, 0), Style(2, 5, 0), Style(3, 5, 0)};
    std::vector<ObjectParameters*> in{&records[0], &records[1], &records[2]};
    long indexes[] = {0, 1, 2};
    long count = 0;
    int largest = 0;
    ObjectParameters** unique = viewer->CreateListOfAllTheUniqueObjects(in.data(), 3, indexes, &count, &largest);
    ASSERT_EQ(count, 3);
    // The naming call gets no row indexes as arguments; the list call has to come first and leave
    // them in the viewer.
    ASSERT_NE(viewer->UniqueMarkerObjectIndexes, nullptr);
    ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(count, unique), 1);
    // The empty cell becomes a single blank, so no entry is left with an empty name.
    EXPECT_EQ(Names(viewer->chart.localMarkers[0]), (std::vector<std::string>{"first", " ", "third"}));
    delete[] unique;
    // A number is never a blank. As the label variable it names its entry as the points'
    // labels read, in the decimals the Labels dialog gave the view; as a requested plot's
    // grouping variable, in the variable's own format.
    const struct {
        // Variable 0 is Height, and -1 switches a route off. The last row sets 4 decimals and
        // still expects 1.00, as the view's decimals do not count for a grouping variable.
        int32_t nameVariable, groupVariable, decimals;
        std::vector<std::string> names;
    } routes[] = {
        {0, -1, 2, {"1.00", "2.00", "3.00"}},
        {0, -1, 4, {"1.0000", "2.0000", "3.0000"}},
        {0, -1, 0, {"1", "2", "3"}},
        {-1, 0, 4, {"1.00", "2.00", "3.00"}},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(testing::Message() << "name " << route.nameVariable << ", decimals " << route.decimals);
        viewer->chart.nameVariable = route.nameVariable;
        viewer->mirrors.markerGroupVariable = route.groupVariable;
        // The format is set before the names are made, since they are texts and not numbers
        // formatted later.
        viewer->chart.dataView->SetTheNumericFormatForDFPVariablesInStrings(0, route.decimals);
        unique = viewer->CreateListOfAllTheUniqueObjects(in.data(), 3, indexes, &count, &largest);
        ASSERT_EQ(viewer->EnsureThatTheLocalMarkerListIsLongEnaugh(count, unique), 1);
        EXPECT_EQ(Names(viewer->chart.localMarkers[0]), route.names);
        delete[] unique;
    }
    // Puts the fixture's viewer back before the other one is deleted; otherwise the member would
    // point to a deleted viewer at tear-down.
    std::swap(viewer, other);
    // The viewer goes before the worksheet it was made from.
    delete other;
    delete labelled;
}

TEST_F(ObjectLabelsTest, AHighLowSeriesKeepsItsLookWhenASeriesIsAddedInFront)
{
    unsigned char pens[256] = {}, types[256] = {}, own[256] = {};
    short markers[256] = {};
    char steps[256] = {};
    RGBColor lines[256] = {}, markerColours[256] = {};
    for (int i = 0; i < 256; ++i) {
        // Each slot gets a look that can be told apart after a move: slot 2 has pen 3, type 4 and
        // red 200. The largest red, 25500, fits into 16 bits.
        pens[i] = static_cast<unsigned char>(i + 1);
        types[i] = static_cast<unsigned char>(i + 2);
        lines[i] = RGBColor{static_cast<uint16_t>(i * 100), 0, 0};
    }
    SearchableBxNamedObjectList legend;
    char x[] = "X", y[] = "Y", w[] = "W";
    char* before[2] = {x, y};
    // The first call fills the empty legend with X and Y; the second finds from it which slot each
    // name had.
    viewer->EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(2, before, pens, types, lines, markers, own, steps,
                                                              markerColours, &legend);
    EXPECT_EQ(Names(&legend), (std::vector<std::string>{"Group: 1", "Group: 2"}));

    // W comes first: X and Y take their old looks at their new slots 1 and 2; the looks those
    // slots had go to the first free slots after the three in use.
    char* after[3] = {w, x, y};
    viewer->EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(3, after, pens, types, lines, markers, own, steps,
                                                              markerColours, &legend);
    // The pens begin 1, 2, 3 and end 1, 1, 2, 2, 3. Slot 0 keeps its look for W, X brings 1 to
    // slot 1, Y brings 2 to slot 2, and the displaced 2 and 3 land in slots 3 and 4.
    EXPECT_EQ(pens[0], 1);
    EXPECT_EQ(pens[1], 1);   // X's look
    EXPECT_EQ(types[1], 2);
    EXPECT_EQ(lines[1].red, 0);
    EXPECT_EQ(pens[2], 2);   // Y's look
    EXPECT_EQ(pens[3], 2);   // what slot 1 had
    EXPECT_EQ(pens[4], 3);   // what slot 2 had
    EXPECT_EQ(lines[4].red, 200);
    EXPECT_EQ(legend.Howmany(), 3);
    // This compares addresses, not texts: the call has replaced the caller's pointer with the
    // legend's own, so the array is good only as long as the legend lives and keeps that text.
    EXPECT_EQ(after[0], legend.GetPointerToTextAbsolutePos(0));   // the chart labels by the legend
}

TEST_F(ObjectLabelsTest, DistinctNumbersAndThematicNames)
{
    long values[] = {3, 1, 3, 2, 1};
    // The distinct values are 3, 1 and 2; order and repeats do not matter.
    EXPECT_EQ(viewer->GetTheUniqueNumberOfIndexesInThisLongList(values, 5), 3);
    EXPECT_EQ(viewer->GetTheUniqueNumberOfIndexesInThisLongList(values, 0), 0);
    // The 1 returned means success, not a length.
    ASSERT_EQ(viewer->EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(3), 1);
    ASSERT_EQ(viewer->EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(1), 1);   // never shrinks
    EXPECT_EQ(Names(viewer->mirrors.groupNames), (std::vector<std::string>{"Group: 1", "Group: 2", "Group: 3"}));
}

TEST_F(ObjectLabelsTest, RangeColoursTakeTheMiddleOfTheirRangesBand)
{
    ViewerColorLegendPropertyExtrasForVersion2& ranges = viewer->mirrors.colourLegendExtras;
    ranges.classStart = 0;
    ranges.classWidth = 10;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // With width 10 the span 0 to 35 needs four ranges, each with a band of 256 / 4 = 64 indexes.
    // 5 lies in range 0 and gives 32, 25 in range 2 and gives 2 * 64 + 32 = 160, and 40 is held to
    // the last range, 3 * 64 + 32 = 224. UNDEFINED_VALUE ends there too, while values below the
    // start, infinities and NaN give 0. So does a maximum that leaves a single range or none.
    const struct {
        double value, minimum, maximum;
        int index;
    } cases[] = {
        {5, 0, 35, 32},   {25, 0, 35, 160}, {40, 0, 35, 224},  {-3, 0, 35, 0},
        {nan, 0, 35, 0},  {inf, 0, 35, 0},  {-inf, 0, 35, 0},  {UNDEFINED_VALUE, 0, 35, 224},
        {5, 0, 10, 0},    {15, 0, 10, 0},   {5, 0, 0, 0},      {5, 0, -4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(viewer->RecodeFractionalIndexForRangeColors(c.value, c.minimum, c.maximum), c.index)
            << c.value << " " << c.maximum;
    ranges.classWidth = 0.001;   // 100 ranges would be needed
    // 35 / 0.001 asks for far more ranges than there are colour indexes, so no band is left and
    // the answer is 0.
    EXPECT_EQ(viewer->RecodeFractionalIndexForRangeColors(5, 0, 35), 0);
}

TEST_F(ObjectLabelsTest, ALegendEntrysObjectTakesItsColourAndIsMarkedOnlyWhenItChanges)
{
    // This is the view's own record, so the changes made through the viewer show up here.
    ObjectParameters* object = viewer->chart.dataView->GetObject(1);
    ASSERT_NE(object, nullptr);
    // The bit may be set already, so it is cleared before anything is read from it.
    ClearObjectBits(object, kObjectChangedBit);
    long indexes[] = {0, 1};
    RGBColor same = GetObjectSymbolColor(object);
    viewer->SetColorForTheReferencedObjectInThisList(indexes, 2, 1, &same);
    EXPECT_FALSE(HasObjectBits(object, kObjectChangedBit));
    RGBColor red{65535, 0, 0};
    // Position 2 in a list of two is ignored, though the colour is new.
    viewer->SetColorForTheReferencedObjectInThisList(indexes, 2, 2, &red);   // past the list
    EXPECT_FALSE(HasObjectBits(object, kObjectChangedBit));
    // Had the call before reached the object, red would be no change here and the bit would stay
    // clear.
    viewer->SetColorForTheReferencedObjectInThisList(indexes, 2, 1, &red);
    EXPECT_TRUE(HasObjectBits(object, kObjectChangedBit));
    EXPECT_EQ(GetObjectSymbolColor(object).red, 65535);
}

} // namespace
