#include "numerics/multivariate/Categories.h"

#include <gtest/gtest.h>

TEST(AValidCategory, BlanksNullAndEmptyAreNoCategory)
{
    EXPECT_EQ(AValidCategory(nullptr), 0);
    EXPECT_EQ(AValidCategory(""), 0);
    EXPECT_EQ(AValidCategory("   "), 0);
    EXPECT_EQ(AValidCategory(" a"), 1);
    EXPECT_EQ(AValidCategory("\t"), 1);
}
