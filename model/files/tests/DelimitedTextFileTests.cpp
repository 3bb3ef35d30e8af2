#include "model/worksheet/DataSheet.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {
std::string Folder()
{
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/quorel-delim-XXXXXX";
        folder = mkdtemp(pattern);
    }
    return folder;
}

// How the test answers the question dialog: not asked at all, or the boxes ticked and OK or
// Cancel clicked.
enum Answer { kNotAsked, kPlain, kRowNames, kColumnNames, kBothNames, kCancel };

void ScriptTheQuestion(Answer answer)
{
    using Step = ModalDialogStep;
    switch (answer) {
    case kNotAsked: return;
    case kPlain: ScriptModalDialog({{Step::kClick, 1, ""}}); return;
    case kRowNames: ScriptModalDialog({{Step::kClick, 3, ""}, {Step::kClick, 1, ""}}); return;
    case kColumnNames: ScriptModalDialog({{Step::kClick, 4, ""}, {Step::kClick, 1, ""}}); return;
    // Ticking a box twice leaves it as it was.
    case kBothNames: ScriptModalDialog({{Step::kClick, 3, ""}, {Step::kClick, 4, ""}, {Step::kClick, 4, ""},
                                        {Step::kClick, 4, ""}, {Step::kClick, 1, ""}}); return;
    case kCancel: ScriptModalDialog({{Step::kClick, 3, ""}, {Step::kClick, 2, ""}}); return;
    }
}

std::unique_ptr<BXDataSheet> ReadText(const std::string& text, int* result, Answer answer = kPlain)
{
    ClearModalScripts();
    ScriptTheQuestion(answer);
    std::string path = Folder() + "/data.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("t", &ok);
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    char leaf[] = "data.txt";
    sheet->BuildFileObject(leaf, &spec);
    ComRecordBetweenWindowAndData state;
    *result = sheet->Read(&state);
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the question was not asked";
    return sheet;
}

std::string Cell(BXDataSheet& s, long row, long column)
{
    char* t = s.GetPointerToTextValue(row, column);
    return t ? t : "<null>";
}
} // namespace

TEST(DelimitedTextFile, FieldsAndColumns)
{
    int r = 0;
    // An empty middle field makes its column text; the generated names are Var, Var_1 ...
    auto s = ReadText("a\t\tb\n1\t2\t3\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumVariables(), 3);
    EXPECT_EQ(s->GetNumObjects(), 2);
    EXPECT_STREQ(s->GetPointerToVariableName(1), "Var_1");
    EXPECT_STREQ(s->GetPointerToObjectName(1), "Ob2");
    EXPECT_EQ(Cell(*s, 0, 1), "");
    EXPECT_EQ(Cell(*s, 1, 1), "2");
    EXPECT_EQ(Cell(*s, 0, 2), "b");

    // A field of spaces keeps its place; a trailing tab adds no field.
    s = ReadText("1\t  \t3\t\n4\t5\t6\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumVariables(), 3);
    EXPECT_EQ(s->GetValue(0, 2L), 3.0);
    EXPECT_EQ(s->GetValue(1, 0L), 4.0);

    // Quotes: a tab inside becomes '_', a doubled quote one; an empty line is an object.
    s = ReadText("\"x\ty\"\t\"say \"\"hi\"\"\"\r\n\r\n1\t2\r\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumObjects(), 3);
    EXPECT_EQ(Cell(*s, 0, 0), "x_y");
    EXPECT_EQ(Cell(*s, 0, 1), "say \"hi\"");
    EXPECT_EQ(Cell(*s, 1, 0), "");

    // A first row shorter than the longest is read without asking.
    s = ReadText("1\n2\t3\n", &r, kNotAsked);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumVariables(), 2);
    EXPECT_EQ(s->GetValue(1, 1L), 3.0);

    // A field of 40 KB is cut at 32,767 bytes and loses nothing before.
    s = ReadText("v\t" + std::string(40000, 'z') + "\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(Cell(*s, 0, 1).size(), 32767u);

    s = ReadText("", &r, kNotAsked);
    EXPECT_EQ(r, 0);
}

TEST(DelimitedTextFile, AnswersToTheQuestion)
{
    const std::string text = "Name\tDepth\tT\nA\t1\t2\nB\t3\t4\n";
    struct Case {
        Answer answer;
        int result;
        std::vector<std::string> variables, objects;
    };
    const Case cases[] = {
        {kPlain, 1, {"Var", "Var_1", "Var_2"}, {"Ob1", "Ob2", "Ob3"}},
        {kRowNames, 1, {"Name", "Depth", "T"}, {"Ob1", "Ob2"}},
        {kColumnNames, 1, {"Var", "Var_1"}, {"Name", "A", "B"}},
        // The corner field names neither a variable nor an object.
        {kBothNames, 1, {"Depth", "T"}, {"A", "B"}},
        {kCancel, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        int r = -1;
        auto s = ReadText(text, &r, c.answer);
        EXPECT_EQ(r, c.result);
        if (r != 1) continue;
        ASSERT_EQ(s->GetNumVariables(), static_cast<long>(c.variables.size()));
        for (size_t i = 0; i < c.variables.size(); ++i)
            EXPECT_STREQ(s->GetPointerToVariableName(static_cast<int>(i)), c.variables[i].c_str());
        ASSERT_EQ(s->GetNumObjects(), static_cast<long>(c.objects.size()));
        for (size_t i = 0; i < c.objects.size(); ++i)
            EXPECT_STREQ(s->GetPointerToObjectName(static_cast<int>(i)), c.objects[i].c_str());
    }
    // With the names taken out of the first row, the depths are numbers.
    int r = 0;
    auto s = ReadText(text, &r, kBothNames);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetValue(1, 0L), 3.0);
    ClearModalScripts();
}
