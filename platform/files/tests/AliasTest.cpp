/*
 * Checks that one alias record finds its target at the recorded path, then through the holder's
 * new place once both have moved, and is refused when damaged; the damage comes last because it
 * spoils the record.
 */
#include "platform/files/Alias.h"

#include "platform/core/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

TEST(Alias, ResolvesByPathThenRelativeToTheHolder)
{
    // A writable array, since mkdtemp puts the final name in place of the X's.
    char pattern[] = "/tmp/quorel-alias-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    ASSERT_EQ(system(("mkdir -p '" + root + "/set/sheets'").c_str()), 0);
    std::ofstream(root + "/set/base.db") << "db";
    std::ofstream(root + "/set/sheets/one.ws") << "ws";
    FSSpec holder, target, found;
    ASSERT_EQ(FSPathMakeFSSpec((root + "/set/base.db").c_str(), &holder), noErr);
    ASSERT_EQ(FSPathMakeFSSpec((root + "/set/sheets/one.ws").c_str(), &target), noErr);
    AliasHandle alias = nullptr;
    ASSERT_EQ(NewAlias(&holder, &target, &alias), noErr);
    // Starts true so that the false expected below must come from ResolveAlias.
    Boolean changed = true;
    ASSERT_EQ(ResolveAlias(&holder, alias, &found, &changed), noErr);
    EXPECT_STREQ(found.path, target.path);
    EXPECT_FALSE(changed);

    // The whole set moves: the relative path finds the sheet.
    ASSERT_EQ(rename((root + "/set").c_str(), (root + "/moved").c_str()), 0);
    // The old holder spec still carries the path under /set, which the rename took away.
    FSSpec movedHolder;
    ASSERT_EQ(FSPathMakeFSSpec((root + "/moved/base.db").c_str(), &movedHolder), noErr);
    ASSERT_EQ(ResolveAlias(&movedHolder, alias, &found, &changed), noErr);
    EXPECT_EQ(std::string(found.path), root + "/moved/sheets/one.ws");
    EXPECT_TRUE(changed);
    // Without a holder only the recorded path is left, and nothing is there now.
    EXPECT_EQ(ResolveAlias(nullptr, alias, &found, &changed), fnfErr);

    // Damaged records are refused, never read past their end.
    Size n = GetAliasSize(alias);
    (*(char**)alias)[n - 1] = 'x'; // no final NUL
    // This holder resolved the intact record above, so the refusal comes from the changed byte.
    EXPECT_EQ(ResolveAlias(&movedHolder, alias, &found, &changed), paramErr);
    SetHandleSize((Handle)alias, 3);
    EXPECT_EQ(ResolveAlias(&movedHolder, alias, &found, &changed), paramErr);
    DisposeHandle((Handle)alias);
    system(("rm -rf '" + root + "'").c_str());
}
