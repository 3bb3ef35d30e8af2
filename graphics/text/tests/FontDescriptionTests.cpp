// Font descriptions: values, cloning, and the three saved forms written and read back,
// byte-exact untagged forms, and damaged data that fails without touching the description.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/files/FileObject.h"
#include "graphics/text/FontDescription.h"
#include "platform/draw/Fonts.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// Checks a font description against byte strings built by hand as well as against its own output,
// so a reader and writer that are wrong in the same way still fail. Each file test gets a fresh
// temporary folder, removed afterwards. Small helpers turn numbers and names into raw bytes, and
// the tests either write those to disk and read them back through a description, or save a
// description and compare. Destinations often start with distinctive values, so that a field left
// alone can be told from one that was read.
class FontDescriptionFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and is copied to folder only afterwards.
        char pattern[] = "/tmp/quorel-fontdesc-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { (void)std::system(("rm -rf '" + folder + "'").c_str()); }
    std::string Path(const char* name) const { return folder + "/" + name; }
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Truncation lets one path be reused for case after case without bytes of a longer earlier
    // file remaining. The stream closes on return, so the bytes are on hand for whoever opens the
    // file next.
    static void WriteAll(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), (std::streamsize)bytes.size());
    }
    std::unique_ptr<BxFile_Handler> Handler(const std::string& path) {
        FSSpec spec;
        std::memset(&spec, 0, sizeof spec);
        // Copying at most size - 1 bytes into the zeroed spec leaves a terminating zero even for a
        // path that fills it.
        std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
        int ok = 0;
        auto h = std::make_unique<BxFile_Handler>(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
        // returns a pointer.
        EXPECT_EQ(ok, 1);
        return h;
    }
    std::string folder;
};

// The deduced type decides how many bytes come out, in the host's byte order. Callers therefore
// cast literals: (int16_t)77 gives two bytes, where a plain 77 would give the size of an int.
template <class T>
std::string RawBytes(T v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
// A four-byte length followed by the characters, with no terminator: "Nowhere" becomes 4 + 7 = 11
// bytes.
std::string Text(const std::string& s) { return RawBytes((int32_t)s.size()) + s; }
// The untagged record, in the order it lies in the file. The file-object form puts a begin and an
// end tag around it; the reference-number form uses it bare.
std::string Fields(const std::string& name, int16_t number, int32_t style, int32_t size, RGBColor c, uint8_t shown) {
    return Text(name) + RawBytes(number) + RawBytes(style) + RawBytes(size) + RawBytes(c.red) + RawBytes(c.green) + RawBytes(c.blue) + RawBytes(shown);
}

TEST(FontDescription, ValuesAndClones) {
    BxFontDescription plain;
    EXPECT_STREQ(plain.GetFamilyName(), "Helvetica");
    EXPECT_EQ(plain.GetSize(), 9);
    EXPECT_EQ(plain.GetShown(), 1);
    RGBColor red{65535, 0, 0};
    BxFontDescription empty("", kBXBold, 14, &red);
    EXPECT_EQ(empty.GetFamilyName(), nullptr);
    empty.SetFamilyNumber(5);
    BxFontDescription clone("Times", kBXItalic, 10, nullptr);
    clone.SetShown(0);
    ASSERT_EQ(clone.CloneFromThis(&empty), 1);
    EXPECT_EQ(clone.GetFamilyName(), nullptr);
    // The 5 set on the source is not carried over, while style, colour and the shown flag are.
    EXPECT_EQ(clone.GetFamilyNumber(), 0);
    EXPECT_EQ(clone.GetStyle(), kBXBold);
    EXPECT_EQ(clone.GetColour()->red, 65535);
    EXPECT_EQ(clone.GetShown(), 1);
    EXPECT_EQ(clone.CloneFromThis(nullptr), 0);
    clone.ChangeFontDescription("");
    EXPECT_EQ(clone.GetFamilyName(), nullptr);
    clone.ChangeFontDescription("Courier");
    EXPECT_STREQ(clone.GetFamilyName(), "Courier");
    clone.ChangeFontDescription((const char*)nullptr);
    EXPECT_EQ(clone.GetFamilyName(), nullptr);
}

TEST_F(FontDescriptionFiles, TaggedBlockForm) {
    const std::string path = Path("block");
    RGBColor blue{1, 2, 65535};
    BxFontDescription unnamed(nullptr, (BXFontStyle)300, 17, &blue);
    BxFontDescription named("Times", kBXBoldUnderline, 11, nullptr);
    named.SetShown(0);
    {
        // The writer lives in its own scope, so it is closed and destroyed before a second handler
        // opens the same path.
        auto w = Handler(path);
        ASSERT_EQ(w->Open(kBxFileWrite), 1);
        ASSERT_EQ(unnamed.Save(w.get()), 1);
        ASSERT_EQ(named.Save(w.get()), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    EXPECT_STREQ(unnamed.GetFamilyName(), "Helvetica");  // saving without a name keeps the default
    auto r = Handler(path);
    ASSERT_EQ(r->Open(kBxFileRead), 1);
    // A new description is already Helvetica at size 9, so the name alone would not prove that a
    // was read; the size 17 and the colour do.
    BxFontDescription a, b;
    ASSERT_EQ(a.Read(r.get()), 1);
    EXPECT_STREQ(a.GetFamilyName(), "Helvetica");
    // Only the low eight bits of the style survive this form: 300 - 256 = 44.
    EXPECT_EQ(a.GetStyle(), 300 & 0xFF);
    EXPECT_EQ(a.GetSize(), 17);
    EXPECT_EQ(a.GetColour()->blue, 65535);
    EXPECT_EQ(a.GetColour()->green, 2);
    // The second read succeeds only if the first stopped exactly at the end of its own block.
    ASSERT_EQ(b.Read(r.get()), 1);
    EXPECT_STREQ(b.GetFamilyName(), "Times");
    EXPECT_EQ(b.GetStyle(), kBXBoldUnderline);
    EXPECT_EQ(b.GetShown(), 0);
}

TEST_F(FontDescriptionFiles, TaggedBlockWithAWrongLeafFailsAndChangesNothing) {
    const std::string path = Path("bad");
    {
        auto w = Handler(path);
        ASSERT_EQ(w->Open(kBxFileWrite), 1);
        int16_t number = 3;
        int32_t sizes[2] = {12, 13};
        ASSERT_EQ(w->writeStartOfBlock("BxFontDescription"), 1);
        ASSERT_EQ(w->writeCstringblock("Courier"), 1);
        ASSERT_EQ(w->writeblock(nullptr, &number, kBlock_i_16, 1), 1);
        // The name and number before this leaf are well formed and the block is closed properly,
        // so the pair of sizes is what makes the read fail. Times must survive although Courier
        // could already be read.
        ASSERT_EQ(w->writeblock(nullptr, sizes, kBlock_i_32, 2), 1);
        ASSERT_EQ(w->writeEndOfBlock("BxFontDescription"), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    auto r = Handler(path);
    ASSERT_EQ(r->Open(kBxFileRead), 1);
    BxFontDescription d("Times", kBXItalic, 10, nullptr);
    EXPECT_EQ(d.Read(r.get()), 0);
    EXPECT_STREQ(d.GetFamilyName(), "Times");
    EXPECT_EQ(d.GetSize(), 10);
}

TEST_F(FontDescriptionFiles, FileObjectFormByteExact) {
    const std::string path = Path("old");
    RGBColor c{0x1234, 0x5678, 0x9ABC};
    const std::string fields = Fields("Nowhere Sans", 77, kBXBoldItalic, 13, c, 0);
    WriteAll(path, Text("<BxFontDesc Begin>") + fields + Text("<BxFontDesc End>"));
    int ok = 0;
    FileObject in(path.c_str(), &ok);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(in.OpenBinaryFileForRead(), 1);
    long position = 0;
    BxFontDescription d;
    ASSERT_EQ(d.Read(&in, &position), 1);
    // Each tag carries its four-byte length: 4 + 18 for the begin tag and 4 + 16 for the end tag.
    // The position counts both besides the fields.
    EXPECT_EQ(position, (long)(22 + fields.size() + 20));
    EXPECT_STREQ(d.GetFamilyName(), "Nowhere Sans");
    EXPECT_EQ(d.GetFamilyNumber(), 77);  // unknown to the system: the saved number stays
    EXPECT_EQ(d.GetStyle(), kBXBoldItalic);
    EXPECT_EQ(d.GetShown(), 0);
    in.CloseFile();

    // Written back, the fields are the same bytes.
    const std::string out = Path("out");
    FileObject writer(out.c_str(), &ok);
    ASSERT_EQ(writer.OpenBinaryFileForWrite(), 1);
    long wrote = 0;
    // Save writes the fields without the tags that Read consumed, so both the file and the count
    // match the fields alone.
    ASSERT_EQ(d.Save(&writer, &wrote), 1);
    writer.CloseFile();
    EXPECT_EQ(ReadAll(out), fields);
    EXPECT_EQ(wrote, (long)fields.size());
}

// One damaged or unusual file, with the result Read must return and the state it must leave.
struct DamagedCase {
    const char* what;
    std::string bytes;
    int result;
    const char* name;   // the description's name afterwards
    int16_t number;
    int32_t size;
};

TEST_F(FontDescriptionFiles, FileObjectFormEdgeCases) {
    RGBColor c{1, 1, 1};
    const std::string begin = Text("<BxFontDesc Begin>"), end = Text("<BxFontDesc End>");
    // All that follows the name, kept apart from Fields so that a case can pair it with a name
    // length that is false or unusual.
    const std::string tail = RawBytes((int16_t)77) + RawBytes((int32_t)0) + RawBytes((int32_t)21) + RawBytes(c.red) + RawBytes(c.green) + RawBytes(c.blue) + RawBytes((uint8_t)1);
    const std::string longName(300, 'x');
    // Three outcomes occur. An empty or overlong name is accepted and replaced by Helvetica, with
    // the later fields still read in step. A wrong end tag returns 0 but leaves the new values in
    // place, since it comes after the fields. The other failures keep Courier, 0 and 5. The name
    // that starts with a zero byte needs its explicit length of 6, or the string would be built
    // empty.
    const DamagedCase cases[] = {
        {"name length 0", begin + RawBytes((int32_t)0) + tail + end, 1, "Helvetica", 77, 21},
        // Empty as a name of length 0 is, so the default written back reads the same.
        {"name with a terminator first", begin + RawBytes((int32_t)6) + std::string("\0Times", 6) + tail + end, 1,
         "Helvetica", 77, 21},
        {"wrong end tag", begin + Fields("Nowhere", 77, 0, 21, c, 1) + Text("<BxFontDesc Fin>"), 0, "Nowhere", 77, 21},
        {"wrong begin tag", Text("<BxFontDesc Start>") + Fields("Nowhere", 77, 0, 21, c, 1) + end, 0, "Courier", 0, 5},
        {"long name skipped", begin + RawBytes((int32_t)300) + longName + tail + end, 1, "Helvetica", 77, 21},
        {"long name past the data", begin + RawBytes((int32_t)3000) + longName, 0, "Courier", 0, 5},
        {"truncated fields", begin + Text("Nowhere") + RawBytes((int16_t)77), 0, "Courier", 0, 5},
        {"negative name length", begin + RawBytes((int32_t)-4) + tail + end, 0, "Courier", 0, 5},
    };
    for (const DamagedCase& k : cases) {
        const std::string path = Path("damaged");
        WriteAll(path, k.bytes);
        int ok = 0;
        FileObject in(path.c_str(), &ok);
        ASSERT_EQ(in.OpenBinaryFileForRead(), 1);
        long position = 0;
        // Neither the defaults nor any case's data hold this name and size together, so an
        // untouched description is recognisable.
        BxFontDescription d("Courier", kBXPlain, 5, nullptr);
        EXPECT_EQ(d.Read(&in, &position), k.result) << k.what;
        EXPECT_STREQ(d.GetFamilyName(), k.name) << k.what;
        // The number is compared only when the name is not Helvetica; the 77 in those rows is not
        // checked.
        if (std::strcmp(k.name, "Helvetica") != 0) EXPECT_EQ(d.GetFamilyNumber(), k.number) << k.what;
        EXPECT_EQ(d.GetSize(), k.size) << k.what;
        in.CloseFile();
    }
}

TEST_F(FontDescriptionFiles, ReferenceNumberForm) {
    const std::string path = Path("prefs");
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    ASSERT_EQ(FSpCreate(&spec, 'BXQv', 'pref', 0), noErr);
    int ref = 0;
    ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
    RGBColor c{7, 8, 9};
    BxFontDescription a("Courier", kBXItalic, 12, &c);
    ASSERT_EQ(a.Save((short)ref), 1);
    // A second record whose name is too long, then a third in step after it.
    const std::string longRecord = Fields(std::string(400, 'y'), 9, 2, 30, c, 1);
    long n = (long)longRecord.size();
    ASSERT_EQ(FSWrite(ref, &n, longRecord.data()), noErr);
    BxFontDescription b("Times", kBXBold, 8, nullptr);
    ASSERT_EQ(b.Save((short)ref), 1);
    // Writing and reading share one file position, so it must go back to the start before the
    // first read.
    ASSERT_EQ(SetFPos(ref, fsFromStart, 0), noErr);
    BxFontDescription r1, r2, r3;
    ASSERT_EQ(r1.Read((short)ref), 1);
    EXPECT_STREQ(r1.GetFamilyName(), "Courier");
    // The number is expected to match what the system gives for the name.
    EXPECT_EQ(r1.GetFamilyNumber(), FontNumberForFamilyName("Courier"));
    EXPECT_EQ(r1.GetStyle(), kBXItalic);
    EXPECT_EQ(r1.GetColour()->blue, 9);
    ASSERT_EQ(r2.Read((short)ref), 1);
    EXPECT_STREQ(r2.GetFamilyName(), "Helvetica");
    // The size 30 shows that all 400 name bytes were passed over; stopping short would have taken
    // name bytes for the fields and put the third record out of step.
    EXPECT_EQ(r2.GetSize(), 30);
    ASSERT_EQ(r3.Read((short)ref), 1);
    EXPECT_STREQ(r3.GetFamilyName(), "Times");
    BxFontDescription r4("Courier", kBXPlain, 5, nullptr);
    EXPECT_EQ(r4.Read((short)ref), 0);  // at the end
    EXPECT_STREQ(r4.GetFamilyName(), "Courier");
    FSClose(ref);
}

}  // namespace
