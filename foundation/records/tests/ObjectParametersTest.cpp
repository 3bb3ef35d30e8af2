#include "foundation/records/ObjectParameters.h"
#include "foundation/collections/tests/ListTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(ObjectParameters, NewRecordHoldsTheDefaults)
{
    ObjectParameters r;
    EXPECT_EQ(r.flags, 0x0062);
    EXPECT_EQ(r.editableSymbol, 0);
    EXPECT_EQ(r.editableSymbolSize, 0);
    EXPECT_EQ(r.nameOffsetX, 8);
    EXPECT_EQ(r.nameOffsetY, 8);
    EXPECT_EQ(r.connectionType, 0);
    EXPECT_EQ(r.connectionThickness, 1);
    EXPECT_EQ(r.textSize, 9);
    EXPECT_EQ(r.rotationAngle, 0.0f);
    EXPECT_EQ(r.textStyle, 0);
    EXPECT_EQ(r.textFont, 0);
    EXPECT_EQ(IsActive(&r), 1);
    EXPECT_EQ(IsSelected(&r), 0);
    EXPECT_EQ(IsNameToBeDrawn(&r), 0);
    EXPECT_EQ(IsBelongsToZoomedSubsetBitOn(&r), 1);
}

TEST(ObjectParameters, TestsReadTheirBits)
{
    struct Case {
        uint16_t flags;
        int active, selected, name, zoomed;
    } cases[] = {
        {0x0000, 0, 0, 0, 0},
        {0x0001, 0, 0, 0, 0},   // selected but inactive does not count
        {0x0003, 1, 1, 0, 0},
        {0x0008, 0, 0, 1, 0},
        {0x0040, 0, 0, 0, 1},
        {0xFFFF, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        ObjectParameters r;
        r.flags = c.flags;
        EXPECT_EQ(IsActive(&r), c.active) << c.flags;
        EXPECT_EQ(IsSelected(&r), c.selected) << c.flags;
        EXPECT_EQ(IsNameToBeDrawn(&r), c.name) << c.flags;
        EXPECT_EQ(IsBelongsToZoomedSubsetBitOn(&r), c.zoomed) << c.flags;
    }
}

class ObjectParametersLogTest : public ListLogTest {};

TEST_F(ObjectParametersLogTest, NullRecordsAreLoggedAndAnswerZero)
{
    EXPECT_EQ(IsActive(nullptr), 0);
    EXPECT_NE(TakeLog().find("nil ob 4"), std::string::npos);
    EXPECT_EQ(IsNameToBeDrawn(nullptr), 0);
    EXPECT_NE(TakeLog().find("nil ob 6"), std::string::npos);
    EXPECT_EQ(IsSelected(nullptr), 0);
    EXPECT_NE(TakeLog().find("nil ob 3"), std::string::npos);
    EXPECT_EQ(IsBelongsToZoomedSubsetBitOn(nullptr), 0);
    EXPECT_NE(TakeLog().find("nil ob 9"), std::string::npos);
}

}  // namespace

namespace {

// Records made as a run hold the defaults, lie apart from each other, and go back one by
// one, as a run or mixed with records made on their own, in any order (the address checker
// sees a place used after its record went).
TEST(ObjectParameters, RunsAreMadeAndDeletedAsSingleRecordsAre)
{
    ObjectParameters* single = new ObjectParameters;
    std::vector<ObjectParameters*> run(70000);   // more than one block holds
    ASSERT_TRUE(ObjectParameters::MakeRecords(run.size(), run.data()));
    std::set<ObjectParameters*> distinct(run.begin(), run.end());
    distinct.insert(single);
    EXPECT_EQ(distinct.size(), run.size() + 1);
    for (size_t k = 0; k < run.size(); k += 997) {
        EXPECT_EQ(run[k]->flags, 0x0062) << k;
        EXPECT_EQ(run[k]->nameOffsetX, 8) << k;
        EXPECT_EQ(run[k]->textSize, 9) << k;
        run[k]->flags = kObjectSelectedBit;
    }
    EXPECT_TRUE(ObjectParameters::MakeRecords(0, nullptr));
    for (size_t k = 0; k < run.size(); k += 3) {
        delete run[k];
        run[k] = nullptr;
    }
    ObjectParameters* after = new ObjectParameters;
    EXPECT_EQ(after->flags, 0x0062);
    ObjectParameters::DeleteRecords(run.data(), run.size());
    ObjectParameters* both[] = {single, nullptr, after};
    ObjectParameters::DeleteRecords(both, 3);

    // A run filled from flat forms as it is made: each record from its own form, and no run
    // made without the forms.
    std::vector<std::string> forms(30000);
    std::vector<const char*> flats(forms.size());
    for (size_t k = 0; k < forms.size(); ++k) {
        forms[k] = std::to_string(k);
        flats[k] = forms[k].c_str();
    }
    auto fill = [](const char* flat, ObjectParameters* record) {
        record->textFont = static_cast<int16_t>(std::atoi(flat));
    };
    std::vector<ObjectParameters*> filled(forms.size());
    ASSERT_TRUE(ObjectParameters::MakeRecords(filled.size(), filled.data(), flats.data(), fill));
    for (size_t k = 0; k < filled.size(); k += 1009) {
        EXPECT_EQ(filled[k]->textFont, static_cast<int16_t>(k)) << k;
        EXPECT_EQ(filled[k]->nameOffsetX, 8) << k;
    }
    ObjectParameters::DeleteRecords(filled.data(), filled.size());
    EXPECT_FALSE(ObjectParameters::MakeRecords(3, filled.data(), nullptr, fill));
}

}  // namespace
