#include "foundation/platform/FilePrimitives.h"

#include <gtest/gtest.h>

namespace {

TEST(FilePrimitives, PartialPathsStayBelowTheirFolder)
{
    struct Case {
        const char* partial;
        const char* expected; // null: refused
    };
    const Case cases[] = {
        {":Brennix:Quorel_ips.pre", "/p/Brennix/Quorel_ips.pre"},
        {":Brennix:ColorThemesData", "/p/Brennix/ColorThemesData"},
        {"Brennix:sub:name", "/p/Brennix/sub/name"},
        {"name", "/p/name"},
        {":Brennix:", "/p/Brennix"},
        {":Brennix:..:x", nullptr},
        {"..", nullptr},
        {".", nullptr},
        {":Brennix::x", nullptr},
        {"a/b", nullptr},
        {":Brennix:../../etc", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        int ok = ResolvePartialPathBelowFolder("/p/", c.partial, &out);
        EXPECT_EQ(ok, c.expected ? 1 : 0) << c.partial;
        EXPECT_EQ(out, c.expected ? c.expected : "") << c.partial;
    }
    std::string out;
    EXPECT_EQ(ResolvePartialPathBelowFolder("/p", std::string(256, 'n').c_str(), &out), 0);
}

} // namespace
