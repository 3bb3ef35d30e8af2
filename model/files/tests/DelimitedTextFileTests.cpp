#include "model/worksheet/DataSheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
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

std::unique_ptr<BXDataSheet> ReadText(const std::string& text, int* result)
{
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
    s = ReadText("1\n2\t3\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumVariables(), 2);
    EXPECT_EQ(s->GetValue(1, 1L), 3.0);

    // A field of 40 KB is cut at 32,767 bytes and loses nothing before.
    s = ReadText("v\t" + std::string(40000, 'z') + "\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(Cell(*s, 0, 1).size(), 32767u);

    s = ReadText("", &r);
    EXPECT_EQ(r, 0);
}
