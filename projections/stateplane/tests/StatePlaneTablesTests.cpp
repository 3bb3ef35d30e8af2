// The State Plane zone tables: their shape, the entries NAD83 leaves undefined or renumbers,
// the datum constants, the rows whose values are published, and the lookups with their
// guard against indices outside the tables.
#include "projections/stateplane/StatePlaneTables.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

TEST(StatePlaneTables, BothDatumsShareOneIndexOrderOfNamedZones)
{
    for (const StatePlaneZone* table : {kStatePlaneNAD27, kStatePlaneNAD83}) {
        // Filled with each zone number of one table; a set drops repeats, so its size equals the
        // zone count only if all numbers differ. The zone searches rely on this, because they stop
        // at the first match.
        std::set<int32_t> zones;
        for (int32_t i = 0; i < kStatePlaneZoneCount; ++i) {
            ASSERT_NE(table[i].name, nullptr);
            EXPECT_LE(std::strlen(table[i].name), 30u) << table[i].name;
            // Types run from 0 to 4, where 0 marks a zone the datum leaves undefined.
            EXPECT_GE(table[i].type, 0);
            EXPECT_LE(table[i].type, 4);
            zones.insert(table[i].zone);
        }
        EXPECT_EQ(zones.size(), static_cast<size_t>(kStatePlaneZoneCount)) << "zone numbers are unique";
    }
    for (int32_t i = 0; i < kStatePlaneZoneCount; ++i) {
        // The values of undefined zones are zero after the datum's constants.
        EXPECT_EQ(kStatePlaneNAD27[i].values[0], 6378206.4);
        // Slots 0 and 1 hold the same two constants in every row of a table, undefined zones
        // included. The comparisons are exact, so a constant rounded differently in a single row
        // fails.
        EXPECT_EQ(kStatePlaneNAD27[i].values[1], 0.006768657997291094);
        EXPECT_EQ(kStatePlaneNAD83[i].values[0], 6378137.0);
        EXPECT_EQ(kStatePlaneNAD83[i].values[1], 0.0066943800229);
        EXPECT_NE(kStatePlaneNAD27[i].type, 0) << "every NAD27 zone is defined";
    }
}

TEST(StatePlaneTables, NAD83LeavesElevenZonesUndefinedAndRenumbersFour)
{
    std::set<int32_t> undefined;
    // Collects zone numbers and not indices, so the expected set can be read without knowing the
    // table order.
    for (int32_t i = 0; i < kStatePlaneZoneCount; ++i)
        if (kStatePlaneNAD83[i].type == 0) undefined.insert(kStatePlaneNAD83[i].zone);
    EXPECT_EQ(undefined, (std::set<int32_t>{5300, 407, 2101, 2102, 2103, 2502, 2503, 2602, 3902, 5202, 5400}));

    // The first, second, third and fifth rows change their number, for example 2501 to 2500. Zones
    // 3902, 600 and 700 keep theirs and are listed for the name they have in the NAD83 table.
    struct Change {
        int32_t zone27, zone83;
        const char* name83;
    } changes[] = {
        {2501, 2500, "MONTANA NORTH"},   {2601, 2600, "NEBRASKA NORTH"},
        {3901, 3900, "SOUTH CAROLINA"},  {3902, 3902, "SOUTH CAROLINA"},
        {5201, 5200, "PUERTO RICO AND VIRGIN ISLANDS"},
        {600, 600, "CONNECTICUT ---"},   {700, 700, "DELAWARE ---"},
    };
    for (const Change& c : changes) {
        // The index found with the NAD27 number is used directly on the NAD83 table, which works
        // only while both tables keep the same order.
        int32_t i = GetIndexForNAD27Zone(c.zone27);
        EXPECT_EQ(kStatePlaneNAD83[i].zone, c.zone83);
        EXPECT_STREQ(kStatePlaneNAD83[i].name, c.name83);
    }
}

TEST(StatePlaneTables, PublishedRowsAreExact)
{
    struct Row {
        const StatePlaneZone* table;
        int32_t zone;
        const char* name;
        int32_t type;
        // Holds slots 2 to 8 of a table row; slots 0 and 1 are the datum constants, tested
        // separately above.
        double slots[7];
    } rows[] = {
        {kStatePlaneNAD27, 101, "ALABAMA EAST", 1, {-855000.0, 0.99996, 0, 0, 303000.0, 152400.3048006096, 0}},
        {kStatePlaneNAD27, 401, "CALIFORNIA I", 2, {-1220000.0, 1.0, 414000.0, 400000.0, 392000.0, 609601.2192024384, 0}},
        {kStatePlaneNAD83, 401, "CALIFORNIA I", 2, {-1220000.0, 1.0, 414000.0, 400000.0, 392000.0, 2000000.0, 500000.0}},
        {kStatePlaneNAD27, 5001, "ALASKA ZONE NO. 1", 4,
         {-1334000.0, 0.9999, 0, -365211.6315, 570000.0, 818585.5672270928, 575219.2451072643}},
        {kStatePlaneNAD27, 5400, "GUAM ISLAND", 3, {1444455.50254, 132820.87887, 50000.0, 50000.0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        // Each row names its table, and this picks the matching family of lookups, so both sets of
        // functions are exercised.
        bool nad27 = r.table == kStatePlaneNAD27;
        int32_t index = nad27 ? GetIndexForNAD27Zone(r.zone) : GetIndexForNAD83Zone(r.zone);
        EXPECT_STREQ(nad27 ? GetPointerToNameOfNAD27(index) : GetPointerToNameOfNAD83(index), r.name);
        // -1 is not a valid type, so an output the lookup failed to write would not match.
        int32_t type = -1, zone = -1;
        double values[9];
        if (nad27) {
            FillInIDAndZoneForNAD27(index, &type, &zone);
            FillInTable9ValuesForNAD27(index, values);
        } else {
            FillInIDAndZoneForNAD83(index, &type, &zone);
            FillInTable9ValuesForNAD83(index, values);
        }
        EXPECT_EQ(type, r.type);
        EXPECT_EQ(zone, r.zone);
        // slots[s] is compared with values[s + 2]: the first entry of a row is slot 2 and the
        // seventh is slot 8.
        for (int s = 0; s < 7; ++s) EXPECT_EQ(values[s + 2], r.slots[s]) << r.zone << " slot " << s + 2;
    }
}

class StatePlaneLookups : public ScratchFolderTest {};

TEST_F(StatePlaneLookups, ZoneSearchesAndIndicesOutsideTheTables)
{
    EXPECT_EQ(GetIndexForNAD27Zone(2501), 66);
    // The same number gives 66 under NAD27, because NAD83 lists that entry as 2500.
    EXPECT_EQ(GetIndexForNAD83Zone(2501), 0) << "an unknown zone answers the first index";
    EXPECT_EQ(GetIndexForNAD83Zone(2500), 66);
    // Pop-up items count from 1 and table indices from 0, hence the subtraction.
    EXPECT_EQ(kStatePlaneNAD83[67 - 1].zone, 2500) << "NAD83 pop-up item 67 is Montana North";
    // This search reports the miss that GetIndexForNAD83Zone turned into 0 above.
    EXPECT_EQ(FindStatePlaneZoneIndex(8, 2501), -1);
    EXPECT_EQ(FindStatePlaneZoneIndex(0, 2501), 66);

    // One index past the end and one below zero, to reach both sides of the range check.
    for (int32_t index : {134, -1}) {
        EXPECT_EQ(GetPointerToNameOfNAD27(index), nullptr);
        EXPECT_EQ(GetPointerToNameOfNAD83(index), nullptr);
        // Starts at 7 so that the zeros expected below must have been written by the call; the
        // array of ones serves the same purpose.
        int32_t type = 7, zone = 7;
        FillInIDAndZoneForNAD83(index, &type, &zone);
        EXPECT_EQ(type, 0);
        EXPECT_EQ(zone, 0);
        double values[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        FillInTable9ValuesForNAD27(index, values);
        for (double v : values) EXPECT_EQ(v, 0.0);
    }
    // The log is read once after the loop, so this shows that the message was written at least
    // once, not once per call.
    EXPECT_NE(TakeLog().find("State plane index out of range"), std::string::npos);
}
