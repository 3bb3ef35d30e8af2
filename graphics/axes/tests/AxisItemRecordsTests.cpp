/*
 * Checks that axis items survive being written and read in two byte forms. The viewer form puts
 * the elements between a begin tag, which tells how many sections follow, and an end tag; the
 * preference form has a version word in front and no tags. Elements() yields the bytes of a real
 * item, and the tests cut, splice or relabel them and feed them back. A read that fails must leave
 * the item's contents alone.
 */
#include "foundation/files/FileObject.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/tests/AxisItemFixture.h"
#include "platform/files/Files.h"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using axis_test::Text;

// Four bytes, lowest first: 254 becomes FE 00 00 00 and -1 becomes four FF bytes.
std::string Int32(int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(u >> (8 * i)));
    return s;
}

// Texts and tags share one layout: the length as a word, then the bytes without a terminator.
std::string Element(const std::string& text) { return Int32(static_cast<int32_t>(text.size())) + text; }

// The begin tag decides what the reader expects before the end tag: everything for 1.55, the base
// section and first extension for 1.1, the base section alone for the tag without a number.
const std::string kBegin155 = Element("<AxispropertyItem 1.55 Begin>");
const std::string kBegin11 = Element("<AxispropertyItem 1.1 Begin>");
const std::string kBeginBase = Element("<AxispropertyItem Begin>");
const std::string kEnd = Element("<AxispropertyItem End>");

class AxisItemRecords : public ScratchFolderTest {
protected:
    // The elements an item writes with Save(FileObject*, long*).
    std::string Elements(AxisPropertyItem* item)
    {
        // Writing in place keeps a longer file's tail, so each record goes into a new file.
        const std::string path = PathOf("elements" + std::to_string(++written));
        int ok = 0;
        FileObject out(path.c_str(), &ok);
        EXPECT_EQ(out.OpenBinaryFileForWrite(), 1);
        long position = 0;
        EXPECT_EQ(item->Save(&out, &position), 1);
        out.CloseFile();
        const std::string bytes = Read(path);
        EXPECT_EQ(position, static_cast<long>(bytes.size()));
        return bytes;
    }
    // Reads a viewer-form record from the bytes: the result, the absent flag and where the
    // position stands afterwards.
    int ReadViewerForm(const std::string& bytes, AxisPropertyItem* item, long* absent, long* position)
    {
        const std::string path = Make("record", bytes);
        int ok = 0;
        FileObject in(path.c_str(), &ok);
        EXPECT_EQ(in.OpenBinaryFileForRead(), 1);
        *position = 0;
        *absent = -1;
        // The flag starts at -1, so a read that never sets it differs from one that reports 0
        // (present) or 1 (absent).
        const int result = item->ReadAxisPropertyItem(&in, position, absent);
        in.CloseFile();
        return result;
    }
    // Returns an open reference that the caller closes with FSClose. The file is opened for
    // reading and writing because one test saves into it and others read from it.
    int OpenPreferenceFile(const std::string& bytes)
    {
        const std::string path = Make("prefs", bytes);
        FSSpec spec;
        std::memset(&spec, 0, sizeof spec);
        // Copying one byte less than the field holds leaves the zero from memset at the end, so
        // even a path that fills the field is terminated.
        std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
        int ref = 0;
        EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
        return ref;
    }
    int written = 0;
};

// The byte length of the base section of a record whose texts are those given.
size_t BaseLength(const AxisPropertyItem& item)
{
    // Three 4-byte length words make the 12, and 138 is the size of the remaining fields. With
    // Depth, Times and Courier the section has 12 + 5 + 5 + 7 + 138 = 167 bytes. The sum holds
    // only for texts short enough to be written whole.
    return 12 + std::strlen(item.GetPointerToTitle()) + std::strlen(item.GetPointerToTitleFontName()) +
           std::strlen(item.GetPointerToLabelFontName()) + 138;
}

} // namespace

TEST_F(AxisItemRecords, CurrentRecordReadsBackEqual)
{
    AxisPropertyItem full;
    axis_test::MakeEveryFieldDiffer(&full);
    AxisPropertyItem plain;   // no prefix or suffix
    for (AxisPropertyItem* source : {&full, &plain}) {
        const std::string elements = Elements(source);
        AxisPropertyItem back;
        // A prefix already in the reading item must go when the record has none: with the plain
        // item the result is null, not "stale".
        back.SetAxisLabelPrefix(Text("stale"));
        long absent = 0, position = 0;
        ASSERT_EQ(ReadViewerForm(kBegin155 + elements + kEnd, &back, &absent, &position), 1);
        EXPECT_EQ(absent, 0);
        EXPECT_EQ(position, static_cast<long>(kBegin155.size() + elements.size() + kEnd.size()));
        // Written again, the read item gives the same elements: every stored field came back.
        EXPECT_EQ(Elements(&back), elements);
        // Equal bytes cannot show a field that both Save and the read leave out, so some fields
        // are compared directly as well.
        EXPECT_STREQ(back.GetPointerToTitle(), source->GetPointerToTitle());
        EXPECT_EQ(back.WhatAxisAreYou(), source->WhatAxisAreYou());
        EXPECT_STREQ(back.GetPointerToCustomFormatStringForNewDateFormat(),
                     source->GetPointerToCustomFormatStringForNewDateFormat());
        // The full item has length 4 and scaler 2, so it would itself answer 8. The record brings
        // back 4, and the reading item's scaler stays at 1.
        EXPECT_EQ(back.GetMajorTickLength(), source == &full ? 4.0 : 3.0);   // stored unscaled
        if (source == &plain) {
            EXPECT_EQ(back.GetPointerToAxislabelPrefix(), nullptr);
        } else {
            EXPECT_STREQ(back.GetPointerToAxislabelPrefix(), "<");
        }
    }
}

TEST_F(AxisItemRecords, OlderVersionsKeepNewItemValuesForMissingSections)
{
    AxisPropertyItem source;
    axis_test::MakeEveryFieldDiffer(&source);
    source.SetAxisExtremalValue(5, 50, 5);
    // SetAxisExtremalValue has just set the label start and stop to 5 and 50 as well. Moving them
    // to 7 and 45 makes it visible whether a reader took them from the extension or from the
    // range.
    source.SetMinStart(7);
    source.SetMaxStop(45);
    const std::string elements = Elements(&source);
    const size_t base = BaseLength(source);
    // Each one-byte text costs a length word and its byte, which gives 44 in all. A 1.1 record
    // thus takes the first 167 + 44 = 211 bytes of the elements.
    const size_t extension1 = 16 + 4 + 1 + 4 + 1 + 18;   // prefix "<" and suffix ">"

    AxisPropertyItem baseOnly;
    long absent = 0, position = 0;
    ASSERT_EQ(ReadViewerForm(kBeginBase + elements.substr(0, base) + kEnd, &baseOnly, &absent, &position), 1);
    EXPECT_STREQ(baseOnly.GetPointerToTitle(), "Depth");
    EXPECT_EQ(baseOnly.GetMin(), 5);
    EXPECT_EQ(baseOnly.GetMax(), 50);
    // Without the first extension the range stands for the label start and stop.
    EXPECT_EQ(baseOnly.GetMinStart(), 5);
    EXPECT_EQ(baseOnly.GetMaxStop(), 50);
    int x = -1, y = -1;
    baseOnly.FillInTitleOffset(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(baseOnly.GetPointerToAxislabelPrefix(), nullptr);
    EXPECT_EQ(baseOnly.IsVarFormatSetByUser(), 0);
    EXPECT_EQ(baseOnly.GetTitleShadowState(), 0);
    EXPECT_STREQ(baseOnly.GetPointerToCustomFormatStringForNewDateFormat(), "m/d");
    EXPECT_EQ(baseOnly.WhatAxisAreYou(), kAxisNotAssigned);

    AxisPropertyItem version11;
    ASSERT_EQ(ReadViewerForm(kBegin11 + elements.substr(0, base + extension1) + kEnd, &version11, &absent, &position),
              1);
    EXPECT_EQ(version11.GetMinStart(), 7);
    EXPECT_EQ(version11.GetMaxStop(), 45);
    EXPECT_STREQ(version11.GetPointerToAxislabelSuffix(), ">");
    version11.FillInTitleOffset(&x, &y);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(version11.GetTitleShadowState(), 0);
    EXPECT_EQ(version11.GetMainAxisType(), 1);
    EXPECT_EQ(version11.WhatAxisAreYou(), kAxisNotAssigned);
}

TEST_F(AxisItemRecords, AbsentWordBadTagsAndBrokenTextsLeaveTheItemAlone)
{
    AxisPropertyItem source;
    source.SetAxisTitle(Text("Depth"));
    const std::string elements = Elements(&source);
    // Skips the title's length word and the five bytes of "Depth", so that a case can put another
    // length in front of the rest.
    const std::string afterTitle = elements.substr(4 + 5);
    struct Case {
        const char* what;
        std::string bytes;
        int result;
        const char* log;
    };
    // An absent item is a zero word in place of the begin tag's length; that counts as success,
    // and the bytes after it stay unread. The cut begin tag promises 40 bytes but 9 follow. The
    // last case has two of a word's four bytes, and its string needs an explicit size because of
    // the zero byte. An empty log text means that the log is not checked.
    const Case cases[] = {
        {"absent item", Int32(0) + "trailing", 1, ""},
        {"end tag one character off", kBegin155 + elements + Element("<AxispropertyItem Enx>"), 0, "@ rrrlx5"},
        {"end tag missing", kBegin155 + elements, 0, "@ rrrlx5"},
        {"unknown begin tag", Element("<AxispropertyItem 2.0 Begin>") + elements + kEnd, 0, "@ AsrrQrlx5"},
        {"begin tag cut short", Int32(40) + "<Axisprop", 0, "@ rrrlx5"},
        {"negative title length", kBegin155 + Int32(-1) + afterTitle + kEnd, 0, ""},
        {"title length past the data", kBegin155 + Int32(1 << 30) + afterTitle + kEnd, 0, ""},
        {"truncated elements", kBegin155 + elements.substr(0, elements.size() - 7), 0, ""},
        {"a word too short to tell", std::string("\1\0", 2), 0, "@ rrrlx5"},
    };
    for (const Case& c : cases) {
        TakeLog();
        AxisPropertyItem item;
        item.SetAxisTitle(Text("Keep"));
        item.SetMax(-1);
        long absent = 0, position = 0;
        EXPECT_EQ(ReadViewerForm(c.bytes, &item, &absent, &position), c.result) << c.what;
        // In some failing cases the title is intact and stands long before the damage, for
        // instance ahead of a wrong end tag. The item must still keep its old one, so no partial
        // result may reach it.
        EXPECT_STREQ(item.GetPointerToTitle(), "Keep") << c.what;
        EXPECT_EQ(item.GetMax(), -1) << c.what;
        // For an absent item only the zero word is consumed; after a failure the position stands
        // at the start of the record.
        EXPECT_EQ(position, c.result ? 4 : 0) << c.what;
        if (c.result) {
            EXPECT_EQ(absent, 1) << c.what;
        }
        if (*c.log) {
            EXPECT_NE(TakeLog().find(c.log), std::string::npos) << c.what;
        }
    }
}

TEST_F(AxisItemRecords, EmptyTextsAndOverLongTexts)
{
    // Empty texts: an empty title and the default font names.
    AxisPropertyItem empty;
    empty.SetAxisTitle(Text(""));
    empty.SetAxisFonts(Text(""), Text(""));
    std::string elements = Elements(&empty);
    // The title and the two font names come first, and each empty text is a bare length word. That
    // is why substr(12) below begins at the fields after the texts.
    EXPECT_EQ(elements.substr(0, 12), Int32(0) + Int32(0) + Int32(0));
    AxisPropertyItem back;
    long absent = 0, position = 0;
    ASSERT_EQ(ReadViewerForm(kBegin155 + elements + kEnd, &back, &absent, &position), 1);
    EXPECT_STREQ(back.GetPointerToTitle(), "");
    EXPECT_STREQ(back.GetPointerToTitleFontName(), "Helvetica");
    EXPECT_STREQ(back.GetPointerToLabelFontName(), "Helvetica");
    // Font names stored with a terminator first are empty too: they read as Helvetica, so
    // the record written back (with names of length 0) reads the same again.
    const std::string terminated = Element(std::string("\0Times", 6));
    ASSERT_EQ(ReadViewerForm(kBegin155 + Int32(0) + terminated + terminated + elements.substr(12) + kEnd, &back, &absent,
                             &position),
              1);
    EXPECT_STREQ(back.GetPointerToTitleFontName(), "Helvetica");
    EXPECT_STREQ(back.GetPointerToLabelFontName(), "Helvetica");

    // A 300-byte title is written as 255 bytes, cut before a character it would split.
    std::string longTitle(254, 'a');
    // The two-byte character takes bytes 255 and 256 of 254 + 2 + 44 = 300. A cut at 255 would
    // leave half of it, so the text ends at 254.
    longTitle += "\xC3\xA9";
    longTitle += std::string(44, 'b');
    AxisPropertyItem titled;
    titled.SetAxisTitle(Text(longTitle.c_str()));
    elements = Elements(&titled);
    EXPECT_EQ(elements.substr(0, 4), Int32(254));
    ASSERT_EQ(ReadViewerForm(kBegin155 + elements + kEnd, &back, &absent, &position), 1);
    EXPECT_EQ(std::string(back.GetPointerToTitle()), std::string(254, 'a'));

    // A record made elsewhere with a 300-byte title: the title is passed over and the later
    // fields are read in step.
    AxisPropertyItem source;
    axis_test::MakeEveryFieldDiffer(&source);
    elements = Elements(&source);
    // Unlike the 1 << 30 case above, all the bytes this length announces are present, so the read
    // succeeds with an empty title.
    const std::string hostile = Element(std::string(300, 'z')) + elements.substr(4 + 5);
    AxisPropertyItem read;
    ASSERT_EQ(ReadViewerForm(kBegin155 + hostile + kEnd, &read, &absent, &position), 1);
    EXPECT_STREQ(read.GetPointerToTitle(), "");
    EXPECT_STREQ(read.GetPointerToTitleFontName(), "Times");
    EXPECT_EQ(read.GetMax(), 50);
    EXPECT_STREQ(read.GetPointerToCustomFormatStringForNewDateFormat(), "yyyy");
}

TEST_F(AxisItemRecords, PreferenceFormReadsWhateverTheVersionWord)
{
    AxisPropertyItem source;
    axis_test::MakeEveryFieldDiffer(&source);
    const std::string elements = Elements(&source);
    for (int32_t version : {2, 0, -7, 1 << 30}) {
        // Two records stand back to back, so the second read gives equal elements only if the
        // first stopped exactly at its own end.
        const int ref = OpenPreferenceFile(Int32(version) + elements + Int32(2) + Elements(&source));
        AxisPropertyItem first, second;
        ASSERT_EQ(first.ReadAxisPropertyItem(static_cast<short>(ref)), 1) << version;
        ASSERT_EQ(second.ReadAxisPropertyItem(static_cast<short>(ref)), 1) << version;
        EXPECT_EQ(Elements(&first), elements);
        EXPECT_EQ(Elements(&second), elements);
        AxisPropertyItem atEnd;
        atEnd.SetAxisTitle(Text("Keep"));
        EXPECT_EQ(atEnd.ReadAxisPropertyItem(static_cast<short>(ref)), 0);
        EXPECT_STREQ(atEnd.GetPointerToTitle(), "Keep");
        FSClose(ref);
    }
}

TEST_F(AxisItemRecords, PreferenceFormWritesVersionTwoAndTruncationsFail)
{
    AxisPropertyItem source;
    axis_test::MakeEveryFieldDiffer(&source);
    const int ref = OpenPreferenceFile("");
    ASSERT_EQ(source.Save(static_cast<short>(ref)), 1);
    FSClose(ref);
    const std::string record = Read(PathOf("prefs"));
    EXPECT_EQ(record, Int32(2) + Elements(&source));

    // Cuts at 3 and 4 bytes fall inside and right after the version word. At 20 bytes the record
    // ends within the title font name: 4 + 4 + 5 + 4 = 17 bytes come before it, so only "Tim" is
    // left.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{4}, size_t{20}, record.size() / 2, record.size() - 1}) {
        const int r = OpenPreferenceFile(record.substr(0, cut));
        AxisPropertyItem item;
        item.SetAxisTitle(Text("Keep"));
        EXPECT_EQ(item.ReadAxisPropertyItem(static_cast<short>(r)), 0) << cut;
        EXPECT_STREQ(item.GetPointerToTitle(), "Keep") << cut;
        FSClose(r);
    }
}

TEST_F(AxisItemRecords, StoredFixturesReadAsTheirNamesSay)
{
    const std::string corpus = std::string(QUOREL_SOURCE_DIR) + "/fuzz/corpus/axis_item_records/";
    const struct {
        const char* file;
        int result;
        double maxStop;
    } cases[] = {
        {"record_155", 1, 50},      {"record_11", 1, 50},          {"record_base", 1, 50},
        {"title_length_256", 1, 50}, {"title_length_0", 1, 50},    {"end_tag_off", 0, 0},
        {"unknown_begin", 0, 0},     {"title_length_2_31", 0, 0}, {"title_length_max", 0, 0},
        {"short_record", 0, 0},
    };
    for (const auto& c : cases) {
        AxisPropertyItem item;
        long absent = 0, position = 0;
        EXPECT_EQ(ReadViewerForm(Read(corpus + c.file), &item, &absent, &position), c.result) << c.file;
        if (c.result) {
            EXPECT_EQ(item.GetMaxStop(), c.maxStop) << c.file;
            // The title font is stored right after the title, so finding it shows that the read
            // stayed in step whatever the title's length was.
            EXPECT_STREQ(item.GetPointerToTitleFontName(), "Times") << c.file;
        }
    }
    const int ref = OpenPreferenceFile(Read(corpus + "preference"));
    AxisPropertyItem item;
    ASSERT_EQ(item.ReadAxisPropertyItem(static_cast<short>(ref)), 1);
    EXPECT_STREQ(item.GetPointerToCustomFormatStringForNewDateFormat(), "yyyy");
    EXPECT_STREQ(item.GetPointerToAxislabelSuffix(), ">");
    FSClose(ref);
}
