// The variable list of the matrix-scatter instance mode: its rows and order, and the
// validation of the entry shown.
#include "dialogs/axes2d/Axis2DInstanceRows.h"

#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<SearchableBxNamedObjectList> InstanceNames(std::initializer_list<const char*> names)
{
    auto list = std::make_unique<SearchableBxNamedObjectList>();
    int ok = 0;
    for (const char* name : names) list->Insert(name, &ok);
    return list;
}

} // namespace

TEST(Axis2DInstanceRows, TheChartsVariablesAreListedByNameAndOtherwiseEveryEntry)
{
    SingleVariableParametersForMatrixScatter set;
    VariableFormatRec format;
    struct Entry {
        const char* name;
        WhichAxisAreWeGoingToDraw side;
    } entries[] = {{"b", kLowerXAxis}, {"a", kUpperXAxis}, {"C", kLeftYAxis}, {"a", kLowerXAxis},
                   {"C", kRightYAxis}, {"d", kLowerXAxis}};
    std::vector<int32_t> at;
    for (const Entry& e : entries) {
        at.push_back(set.AddOrReplaceVariable(const_cast<char*>(e.name), &format, 0, 0, 1, 1, 0.1, e.side));
        ASSERT_GE(at.back(), 0);
    }
    auto x = InstanceNames({"b", "a"});
    auto y = InstanceNames({"C"});
    // A lower, A upper, B lower, C left, C right: by name, case ignored, a variable's
    // entries in side order; "d" is not drawn.
    EXPECT_EQ(MatrixScatterInstanceRows(&set, x.get(), y.get()), (std::vector<int32_t>{at[3], at[1], at[0], at[2], at[4]}));
    // Without the names, or when none has an entry: every entry in its stored order.
    std::vector<int32_t> all;
    for (int32_t i = 0; i < set.Howmany(); ++i) all.push_back(i);
    EXPECT_EQ(MatrixScatterInstanceRows(&set, nullptr, nullptr), all);
    auto none = InstanceNames({"zz"});
    EXPECT_EQ(MatrixScatterInstanceRows(&set, none.get(), none.get()), all);

    char key[64];
    MatrixScatterInstanceSortName("Depth - Left Y Axis", key, sizeof key);
    EXPECT_STREQ(key, "Depth");
    MatrixScatterInstanceSortName(nullptr, key, sizeof key);
    EXPECT_STREQ(key, " ");
}

TEST(Axis2DInstanceRows, OnlyTheEntryShownIsValidated)
{
    struct Case {
        AxisRangeToCheck axis;
        int code;
        const char* message;
    } cases[] = {
        {{0, 100, 10, 0}, 1, nullptr},
        {{5, 5, 1, 0}, -2, "The maximum value must be larger than the minimum value !"},
        {{0, 100, 0.4, 0}, -2, "The step value is too small !"},
        {{0, 100, 0.4, 2}, 1, nullptr},
        {{0, 100, 10, 1}, -2, "A value is out of range (<= 0.0) for a logarithmic scale !"},
    };
    for (const Case& c : cases) {
        const AxisRangeVerdict v = CheckInstanceAxisRange(c.axis);
        EXPECT_EQ(v.code, c.code);
        EXPECT_EQ(std::string(v.message ? v.message : ""), std::string(c.message ? c.message : ""));
    }
}
