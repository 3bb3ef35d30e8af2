// Frozen files of every version the worksheet reader knows, as the program wrote them (or,
// for the older versions and the text forms, as their writers laid them out) before the data
// model's storage was reworked: each is read and saved again, and the save must be the
// frozen save byte for byte (the current version's save is the file itself).
#include "model/worksheet/DataSheet.h"

#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/files/WorksheetFileRecords.h"
#include "platform/testing/ScriptedAnswers.h"
#include "tests/support/ProgramScratchFolder.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string FrozenScratch()
{
    return ProgramScratchFolder("frozen");
}

std::vector<char> FrozenBytes(const std::string& path)
{
    return WholeFileBytes(path);
}

// Gives the sheet the file at path (there or not yet).
void PutSheetOnFile(BXDataSheet* sheet, const std::string& path)
{
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);   // not there yet: the FSSpec names it all the same
    std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    EXPECT_EQ(sheet->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec), 1);
}

std::unique_ptr<BXDataSheet> FrozenSheetOn(const std::string& path)
{
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("frozen", &ok);
    PutSheetOnFile(sheet.get(), path);
    return sheet;
}
// Every version, with its save as frozen.
struct FrozenCase {
    const char* file;    // in model/files/tests/fixtures
    const char* saved;   // its save there
    const char* name;    // the sheet's name as saved
    bool asked;          // a plain text (no tag) asks whether names lead its rows and columns
};
const FrozenCase kFrozenCases[] = {
    {"version-2004.qws", "version-2004.qws", "Fixture sheet", false},
    {"version-1004.qws", "version-1004.saved.qws", "Fixture sheet", false},
    {"version-1003-big-endian.qws", "version-1003-big-endian.saved.qws", "Early", false},
    {"version-1003-little-endian.qws", "version-1003-little-endian.saved.qws", "Early", false},
    {"version-0002.qws", "version-0002.saved.qws", "Old", false},
    {"old-core-sys.txt", "old-core-sys.saved.qws", "Old core", false},
    {"simple-core-matrix.txt", "simple-core-matrix.saved.qws", "Matrix", false},
    {"tab-delimited.txt", "tab-delimited.saved.qws", "Text", true},
};

// Saves a sheet read from c.file under the name `out` in the scratch folder: the save must be
// the frozen c.saved byte for byte.
void ExpectTheFrozenSave(BXDataSheet* sheet, ComRecordBetweenWindowAndData* state, const FrozenCase& c,
                         const std::string& out)
{
    // The rows' selection read into the sheet's column: the save writes it from there.
    sheet->GetNumbeOfSelectedObjects();
    const std::string path = FrozenScratch() + "/" + out;
    ::unlink(path.c_str());
    PutSheetOnFile(sheet, path);
    sheet->SetSheetName(c.name);
    ASSERT_EQ(sheet->SaveVersion2_0(state), 1);
    const std::vector<char> saved = FrozenBytes(path);
    const std::vector<char> frozen = FrozenBytes(QuorelSourcePath("/model/files/tests/fixtures/") + c.saved);
    ASSERT_FALSE(frozen.empty());
    EXPECT_TRUE(saved == frozen) << "the save differs from the frozen " << c.saved;
}
} // namespace

TEST(FrozenWorksheetFiles, EveryVersionReadsAndSavesToItsFrozenBytes)
{
    const std::string fixtures = QuorelSourcePath("/model/files/tests/fixtures/");
    for (const FrozenCase& c : kFrozenCases) {
        SCOPED_TRACE(c.file);
        ClearModalScripts();
        if (c.asked) ScriptModalDialog({{ModalDialogStep::kClick, 1, ""}});
        auto sheet = FrozenSheetOn(fixtures + c.file);
        ComRecordBetweenWindowAndData state;
        ASSERT_EQ(sheet->Read(&state), 1);
        ExpectTheFrozenSave(sheet.get(), &state, c, c.saved);
        DisposeComRecordContents(&state);
    }
    ClearModalScripts();
}

TEST(FrozenWorksheetFiles, BytesInMemoryReadAsTheFileDoes)
{
    const std::string fixtures = QuorelSourcePath("/model/files/tests/fixtures/");
    // Each tagged version, read from its bytes, saves to the same frozen bytes as when read
    // from its file.
    for (const FrozenCase& c : kFrozenCases) {
        if (c.asked) continue;   // text without a tag is the delimited reader's
        SCOPED_TRACE(c.file);
        const std::vector<char> bytes = FrozenBytes(fixtures + c.file);
        int ok = 0;
        BXDataSheet sheet("bytes", &ok);
        ComRecordBetweenWindowAndData state;
        std::string error;
        ASSERT_EQ(ReadWorksheetBytesRecords(bytes.data(), bytes.size(), &sheet, &state, &error), 1) << error;
        EXPECT_EQ(sheet.GetFileObject(), nullptr);   // no file left behind the sheet
        ExpectTheFrozenSave(&sheet, &state, c, std::string("from-bytes-") + c.saved);
        DisposeComRecordContents(&state);
    }
    // What is refused from a file is refused from its bytes, with the same message.
    const std::vector<char> whole = FrozenBytes(fixtures + "version-2004.qws");
    const std::string text = "a\tb\n1\t2\n";
    const std::vector<std::vector<char>> refused = {
        {},
        std::vector<char>(text.begin(), text.end()),
        std::vector<char>(whole.begin(), whole.begin() + 40),
        std::vector<char>(whole.begin(), whole.begin() + whole.size() / 2),
    };
    for (const std::vector<char>& bytes : refused) {
        SCOPED_TRACE(bytes.size());
        const std::string path = FrozenScratch() + "/refused";
        std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
        int ok = 0;
        BXDataSheet fromFile("file", &ok), fromBytes("bytes", &ok);
        ComRecordBetweenWindowAndData a, b;
        std::string fileError, bytesError;
        EXPECT_EQ(ReadWorksheetFileRecords(path.c_str(), &fromFile, &a, &fileError), 0);
        EXPECT_EQ(ReadWorksheetBytesRecords(bytes.data(), bytes.size(), &fromBytes, &b, &bytesError), 0);
        EXPECT_FALSE(fileError.empty());
        EXPECT_EQ(bytesError, fileError);
        DisposeComRecordContents(&a);
        DisposeComRecordContents(&b);
    }
}
