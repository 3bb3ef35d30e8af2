#pragma once
// The order in which a categorical chart shows its categories: the sort codes of its
// "Sort:" pop-up over the category texts, their values (counts or percentages) and their
// first objects' values. Descending orders are the ascending ones reversed, so ties keep
// the ascending sort's order backwards.
#include <cstdint>
#include <vector>

struct CategoryOrderInput {
    const char* const* texts = nullptr;
    const double* values = nullptr;        // count or percentage per category
    const double* firstValues = nullptr;   // value of each category's first object; null without
    long count = 0;
    bool text = false;                     // the variable is a text variable
    bool caseSensitive = true;
};

// The category index shown at each position for sort code `code` (1 first occurrence, 2
// and 3 alphabetical, 4 and 5 by value, 6 and 7 by first value for numeric variables, else
// as 4 and 5, 8 and 9 alphabetical with trailing signs; any other code first occurrence).
std::vector<int32_t> CategoryShownOrder(const CategoryOrderInput& in, int code);
