// Every legend dialog's record holds the items its code addresses, each of the kind the
// code treats it as.
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "platform/resources/Resources.h"

#include <map>

namespace {

class LegendDialogResourcesTest : public LegendDialogTest {};

// Kinds: b button, c check box, p pop-up, v bevel, s static, e edit, g group.
std::map<int, char> LegendItemKinds(const char* list)
{
    // Reads entries such as "12v": the digits build 1, then 1 * 10 + 2 = 12, and the letter stores
    // 'v' under 12 and resets the number. A space is skipped without a reset, so "1 2b" would be
    // read as item 12; the letter must follow its number directly.
    std::map<int, char> kinds;
    int number = 0;
    for (const char* p = list; *p; ++p) {
        if (*p >= '0' && *p <= '9') number = number * 10 + (*p - '0');
        else if (*p != ' ') {
            kinds[number] = *p;
            number = 0;
        }
    }
    return kinds;
}

// Both edit kinds share one letter. A kind without a letter gives '?', which no expected list
// contains, so it fails the comparison if a dialog uses that item.
char LegendKindLetter(const std::string& kind)
{
    if (kind == "button") return 'b';
    if (kind == "checkbox") return 'c';
    if (kind == "popup") return 'p';
    if (kind == "bevel") return 'v';
    if (kind == "static") return 's';
    if (kind == "edit" || kind == "uedit") return 'e';
    if (kind == "group") return 'g';
    return '?';
}

} // namespace

TEST_F(LegendDialogResourcesTest, EachRecordHasTheItemsItsDialogUses)
{
    // The items common to the three line-and-marker records; each case appends its own. The order
    // is free, since the parsed result is a map.
    const char* shared = "1b 2b 5p 7v 9v 11v 12v 14p ";
    const char* regression = "1b 2b 5p 7v 9v 11v 12v 14p 15g 17p 19v 21v 22g 24p 26v 28v 30v 31c 32c";
    const struct {
        int id;
        std::string items;
    } cases[] = {
        {3910, std::string(shared) + "3s 10c 15c"},
        {3900, std::string(shared) + "3s 10c 15p 16p 17p 18v 20s 21c"},
        {3903, std::string(shared) + "3s 10c 15s 17p 19v 21v 22s 24p 26v 28v 29s 30v 31v 32v 36c"},
        {3901, "1b 2b 3s 4v 5v 7p 8c"},
        {3902, "1b 2b 3s 4v 5v 7p 8c"},
        {3911, "1b 2b 3s 5p 6s 7v 9v 10c"},
        {3912, "1b 2b 5p 7v 9v 11v 12v 13p 15c"},
        {3920, std::string(regression) + " 10c"},
        {3922, std::string(regression) + " 10c"},
        {3921, std::string(regression) + " 3s"},
        {4500, "1b 2b 3c 5p 6b 7v 8c 9v 12p 13p 14p 15v 16c 18p"},
        {4000, "1b 2b 3v 4v 6s 7c"},
        {4020, "1b 2b 3c 4v 5v 6s 7s 8s 9v 11p 13c"},
        {4501, "1b 2b 3c 5p 7v 8c 9v 12p 13p 14p 15v 16c 18p 19p 20p 21v 22p 24p 25e 26e 27e 28e 29e 30e 31e "
               "32e 33e 34e 46c 48v 49c 51p 53v 54b"},
        {5500, "1b 2b 3c 4e 5e 6s 7s"},
        {520, "1b 2b 3c 5p 7v 8c 9v 12p 13p 14p 15v 16c 18p 19p 20p 21v 22p 23s 24p 25e 26e 27e 28e 29e 30e 31e 32e 33e "
               "34e 46e 48p 49c 51p 53v 56c 57s 62e 63e 64e 65e 66e 67s 69e 70e 72e 73c 74p 75p 79c 80b 17e"},
        {521, "1b 2b 3c 5p 7v 8c 9v 12p 13p 14p 15v 16c 18p 19p 20p 21v 22p 23s 24p 25e 26e 27e 28e 29e 30e 31e 32e 33e "
               "34e 46e 48p 49c 51p 53v 56c 57s 62e 63e 64e 65e 66e 67s 69e 70e 72e 73c 74p 75p 79c 80b"},
        {3070, "1b 2b 3s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const ResourceDialog* dialog = GetResourceDialog(c.id);
        // A missing record ends the whole test here, before the pointer is used; the trace above
        // names the id.
        ASSERT_NE(dialog, nullptr);
        std::map<int, char> found;
        for (const ResourceDialogItem& item : dialog->items) found[item.number] = LegendKindLetter(item.kind);
        // The check runs one way: an expected item must exist with the right kind, but further
        // items in the record are not reported.
        for (const auto& [number, kind] : LegendItemKinds(c.items.c_str())) {
            // Presence is asserted first because found[number] would insert an empty kind for a
            // missing item and report a wrong kind instead of an absence.
            ASSERT_TRUE(found.count(number)) << "item " << number;
            EXPECT_EQ(found[number], kind) << "item " << number;
        }
    }
}
