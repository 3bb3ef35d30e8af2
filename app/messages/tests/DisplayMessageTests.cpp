// Display messages: the paragraph format with its edge cases, look-up ignoring case, the
// shipped file against the keys the application needs, a missing file, and the
// composition of hint texts from paragraphs.
#include "app/messages/DisplayMessages.h"
#include "app/window/testing/ApplicationTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks parsing, look-up and hint composition in two ways. Parsing tests write text to a file
// with Load, which keeps the parsed list in the fixture, and then read paragraphs back through
// FindDisplayMessage and Lines. The other tests go through app, which must first be given a list
// with SetTheDisplayMessages, since its look-ups, self-test and hint composition work on that
// list. The fixture frees the list it holds at the next Load or at TearDown, so a list handed to
// app has to be dropped from the fixture.
class DisplayMessages : public ApplicationTest {
protected:
    // The list may be null here, because tests that work only through app never call Load.
    void TearDown() override
    {
        DisposeDisplayMessageList(list);
        ApplicationTest::TearDown();
    }
    // Loads the text as a display-message file.
    SearchableBxNamedObjectList* Load(const std::string& text)
    {
        // A test may load several texts in turn, as the malformed cases do, so the previous list
        // goes first.
        DisposeDisplayMessageList(list);
        FSSpec file;
        FSPathMakeFSSpec(Make("messages.txt", text).c_str(), &file);
        list = LoadDisplayMessagesFromFile(&file);
        return list;
    }
    // A null paragraph gives an empty vector, so a failed look-up shows up as a mismatch, not a
    // crash.
    static std::vector<std::string> Lines(SearchableBxNamedObjectList* paragraph)
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; paragraph && i < paragraph->Howmany(); ++i)
            lines.emplace_back(paragraph->GetPointerToTextAbsolutePos(i));
        return lines;
    }

    SearchableBxNamedObjectList* list = nullptr;
};

} // namespace

TEST_F(DisplayMessages, TheOptParagraphKeepsItsThreeLines)
{
    // One leading blank is dropped from each line, the name marker is replaced, @Space@ becomes a
    // single blank, and the trailing comment is cut at its slashes, which leaves "Done " with its
    // last blank.
    Load("<Opt>\r\n Click @application NAME@\r\n@Space@\r\n Done // not shown\r\n</Opt>\r\n");
    ASSERT_EQ(list->Howmany(), 1);
    EXPECT_EQ(Lines(FindDisplayMessage(list, "opt")), (std::vector<std::string>{"Click Quorel", " ", "Done "}));
}

TEST_F(DisplayMessages, LinesAreCleanedAsTheyAreRead)
{
    // The tab vanishes, only one of two leading blanks goes, and a "<" further along a line stays
    // as text. The second paragraph ends its lines with a bare carriage return.
    Load("// a file comment\n"
         "<Key>\n"
         "tab\tinside\n"
         "  two blanks\n"
         "a < without its end\n"
         "with <other> tag\n"
         "</Key>\n"
         "\n"
         "// between paragraphs\n"
         "<Second>\rline\r</Second>\r");
    ASSERT_EQ(list->Howmany(), 2);
    EXPECT_EQ(Lines(FindDisplayMessage(list, "KEY")),
              (std::vector<std::string>{"tabinside", " two blanks", "a < without its end", "with <other> tag"}));
    EXPECT_EQ(Lines(FindDisplayMessage(list, "second")), (std::vector<std::string>{"line"}));
    EXPECT_EQ(FindDisplayMessage(list, "Third"), nullptr);
}

TEST_F(DisplayMessages, AMalformedPlaceEndsTheLoadingThere)
{
    // The kept value counts the paragraphs completed before the bad place. In the empty-paragraph
    // case C is well formed, yet only A counts.
    struct Case {
        const char* name;
        std::string text;
        int kept;
    } cases[] = {
        {"plain text between paragraphs", "<A>\na\n</A>\nstray text\n<B>\nb\n</B>\n", 1},
        {"an empty paragraph", "<A>\na\n</A>\n<B>\n</B>\n<C>\nc\n</C>\n", 1},
        {"a paragraph without its end", "<A>\na\n</A>\n<B>\nb\n", 1},
        {"a line too long", "<A>\na\n</A>\n<B>\n" + std::string(1030, 'x') + "\n</B>\n<C>\nc\n</C>\n", 1},
        {"a key without its bracket", "<A\na\n</A>\n", 0},
    };
    for (const Case& c : cases) {
        Load(c.text);
        // Even when no paragraph is kept, the list itself exists, unlike for a missing file.
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(list->Howmany(), c.kept) << c.name;
    }
}

TEST_F(DisplayMessages, TheShippedFileHoldsEveryKeyTheApplicationNeeds)
{
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    size_t count = 0;
    const char* const* keys = RequiredDisplayMessageKeys(&count);
    // The count is fixed, so adding or removing a required key means changing this number too.
    ASSERT_EQ(count, 142u);
    for (size_t i = 0; i < count; ++i)
        EXPECT_NE(app->GetPointerToMessageListInGlobalMessageList(keys[i]), nullptr) << keys[i];
    EXPECT_EQ(app->TestDisplayMessages(), 1);
    // A leading blank in a key is part of it.
    EXPECT_NE(app->GetPointerToMessageListInGlobalMessageList(
                  "Bx_InsufficientSelections_ Double Y Line Series (Across X Categories)"),
              nullptr);
}

// A chart type's hint heading ("Bx_InsufficientSelections_" and its name, or "No_Selections"
// for the types without one) is shown also when variables are selected but give no data
// or are of a type the chart cannot use: its words must hold in each case, never claim
// that nothing or too little is selected.
TEST_F(DisplayMessages, TheShippedChartHeadingsHoldWhateverIsSelected)
{
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    // A key that is not found goes in as a null entry; a refused composition comes back as
    // "(none)".
    auto compose = [&](std::vector<const char*> keys) {
        std::vector<SearchableBxNamedObjectList*> lists;
        for (const char* key : keys) lists.push_back(app->GetPointerToMessageListInGlobalMessageList(key));
        std::string text;
        return app->ComposeTheHintText(lists.data(), static_cast<int>(lists.size()), &text) ? text : "(none)";
    };
    for (const std::vector<const char*>& keys : std::vector<std::vector<const char*>>{
             {"No_Selections"}, {"NoValidData", "No_Selections"}, {"No_Selections", "UnUsableDateOrTimeOrTextData"}}) {
        const std::string text = compose(keys);
        SCOPED_TRACE(text);
        // Without this check, "(none)" would pass the next test merely by lacking the words.
        ASSERT_NE(text, "(none)");
        EXPECT_EQ(text.find("No variables"), std::string::npos);
        EXPECT_NE(text.find("Variables & Plot Options"), std::string::npos);
    }
    size_t count = 0, headings = 0;
    const char* const* keys = RequiredDisplayMessageKeys(&count);
    for (size_t i = 0; i < count; ++i) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (std::string(keys[i]).rfind("Bx_InsufficientSelections_", 0) != 0) continue;
        ++headings;
        const std::string text = compose({keys[i], "UnUsableDateOrTimeOrTextData"});
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(text.find("more variables than are selected"), std::string::npos) << text;
        EXPECT_NE(text.find("Variables & Plot Options"), std::string::npos) << text;
    }
    // Guards against the loop passing because hardly any key matched the prefix.
    EXPECT_GT(headings, 90u);
}

TEST_F(DisplayMessages, AMissingFileGivesNoListAndTheSelfTestFails)
{
    EXPECT_EQ(app->LoadAndCreateListOfDisplayMessages("No_Such_Messages.txt"), nullptr);
    app->SetTheDisplayMessages(nullptr);
    EXPECT_EQ(app->GetPointerToMessageListInGlobalMessageList("Opt"), nullptr);
    EXPECT_EQ(app->TestDisplayMessages(), 0);
}

TEST_F(DisplayMessages, HintsAreComposedFromParagraphsAndEmbeddedKeys)
{
    app->SetTheDisplayMessages(Load("<Two>\nfirst\nsecond\n</Two>\n<One>\nonly\n</One>\n"
                                    "<Embeds>\nbefore @Two@ after\n</Embeds>\n<Missing>\n@Nowhere@\n</Missing>\n"
                                    "<At>\nan @ alone\n</At>\n"));
    // If the pointer stayed, TearDown would dispose a list that app still holds.
    list = nullptr;   // the application owns it now
    auto compose = [&](std::vector<const char*> keys) {
        std::vector<SearchableBxNamedObjectList*> lists;
        for (const char* key : keys) lists.push_back(app->GetPointerToMessageListInGlobalMessageList(key));
        std::string text;
        return app->ComposeTheHintText(lists.data(), static_cast<int>(lists.size()), &text) ? text : "(none)";
    };
    // Paragraphs follow the order of the keys, not of the file, and are joined without a final
    // line break.
    EXPECT_EQ(compose({"One", "Two"}), "only\nfirst\nsecond");
    // An embedded key replaces its whole line, so "before" and "after" disappear.
    EXPECT_EQ(compose({"Embeds"}), "first\nsecond");
    // An embedded key that names no paragraph leaves a line holding one blank.
    EXPECT_EQ(compose({"Missing", "One"}), " \nonly");
    EXPECT_EQ(compose({"At"}), "an @ alone");
    // One missing paragraph refuses the whole hint, although "One" was found.
    EXPECT_EQ(compose({"One", "Nothing"}), "(none)");
}
