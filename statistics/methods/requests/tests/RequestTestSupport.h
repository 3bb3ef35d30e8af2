#pragma once
// Shared by the chart-request methods' tests: a method made on a palette from its class, the
// browsers it announced read against the expected titles and flags, and the pop-ups and boxes
// a case sets.
#include "statistics/framework/palette/PaletteControls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class BaseWindow;
class StatisticsBaseClass;

using RequestMethodMaker = std::function<StatisticsBaseClass*(BaseWindow*)>;

// Makes a T on the palette it is handed, with that factory number.
template <class T>
RequestMethodMaker RequestMaker(long number = 0)
{
    return [number](BaseWindow* palette) { return new T(palette, number); };
}

using RequestBrowsers = std::vector<std::pair<std::string, unsigned long>>;

// The announced browsers, in order, have these titles and flags (a different count is a
// fatal failure of this call: wrap it in ASSERT_NO_FATAL_FAILURE).
inline void ExpectTheBrowsers(const StatisticsPaletteControls& controls, const RequestBrowsers& browsers)
{
    ASSERT_EQ(controls.browsers.size(), browsers.size());
    for (size_t i = 0; i < browsers.size(); ++i) {
        EXPECT_EQ(controls.browsers[i].title, browsers[i].first);
        EXPECT_EQ(controls.browsers[i].flags, browsers[i].second);
    }
}

// Pop-ups 1 .. (0 is the placement) and boxes 0 .. take these values.
inline void SetThePopUpsAndChecks(StatisticsPaletteControls& controls, const std::vector<long>& popUps,
                                  const std::vector<long>& checks)
{
    for (size_t i = 0; i < popUps.size(); ++i) controls.SetPopUpValue((int)i + 1, popUps[i]);
    for (size_t i = 0; i < checks.size(); ++i) controls.SetCheckBoxValue((int)i, (int)checks[i]);
}
