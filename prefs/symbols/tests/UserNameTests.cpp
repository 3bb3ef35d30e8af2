// The user's full name: bounded to the caller's 1,024 bytes.
#include "prefs/symbols/UserName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(UserName, NamesThatDoNotFitAreRefused)
{
    char buffer[1024];
    EXPECT_EQ(CopyUserNameIntoBuffer(std::string(1023, 'a').c_str(), buffer), 1);
    EXPECT_EQ(std::strlen(buffer), 1023u);
    EXPECT_EQ(CopyUserNameIntoBuffer(std::string(1024, 'a').c_str(), buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(CopyUserNameIntoBuffer("Ada Lovelace", buffer), 1);
    EXPECT_STREQ(buffer, "Ada Lovelace");
    // The system's own answer is either a name or a failure with an empty buffer.
    if (!GetUserName(buffer)) EXPECT_STREQ(buffer, "");
}
