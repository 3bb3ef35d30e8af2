// Frozen files of every version the worksheet reader knows, as the program wrote them (or,
// for the older versions and the text forms, as their writers laid them out) before the data
// model's storage was reworked: each is read and saved again, and the save must be the
// frozen save byte for byte (the current version's save is the file itself).
#include "model/worksheet/DataSheet.h"

#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "platform/testing/ScriptedAnswers.h"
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
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/quorel-frozen-XXXXXX";
        folder = mkdtemp(pattern);
    }
    return folder;
}

std::vector<char> FrozenBytes(const std::string& path)
{
    return WholeFileBytes(path);
}

std::unique_ptr<BXDataSheet> FrozenSheetOn(const std::string& path)
{
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("frozen", &ok);
    FSSpec spec;
    EXPECT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), 0);
    std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    EXPECT_EQ(sheet->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec), 1);
    return sheet;
}
} // namespace

TEST(FrozenWorksheetFiles, EveryVersionReadsAndSavesToItsFrozenBytes)
{
    struct Case {
        const char* file;    // in model/files/tests/fixtures
        const char* saved;   // its save there
        const char* name;    // the sheet's name as saved
        bool asked;          // a plain text asks whether names lead its rows and columns
    };
    const Case cases[] = {
        {"version-2004.qws", "version-2004.qws", "Fixture sheet", false},
        {"version-1004.qws", "version-1004.saved.qws", "Fixture sheet", false},
        {"version-1003-big-endian.qws", "version-1003-big-endian.saved.qws", "Early", false},
        {"version-1003-little-endian.qws", "version-1003-little-endian.saved.qws", "Early", false},
        {"version-0002.qws", "version-0002.saved.qws", "Old", false},
        {"old-core-sys.txt", "old-core-sys.saved.qws", "Old core", false},
        {"simple-core-matrix.txt", "simple-core-matrix.saved.qws", "Matrix", false},
        {"tab-delimited.txt", "tab-delimited.saved.qws", "Text", true},
    };
    const std::string fixtures = QuorelSourcePath("/model/files/tests/fixtures/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClearModalScripts();
        if (c.asked) ScriptModalDialog({{ModalDialogStep::kClick, 1, ""}});
        auto sheet = FrozenSheetOn(fixtures + c.file);
        ComRecordBetweenWindowAndData state;
        ASSERT_EQ(sheet->Read(&state), 1);
        // The rows' selection read into the sheet's column: the save writes it from there.
        sheet->GetNumbeOfSelectedObjects();
        const std::string out = FrozenScratch() + "/" + c.saved;
        ::unlink(out.c_str());
        FSSpec spec;
        FSPathMakeFSSpec(out.c_str(), &spec);   // not there yet: the spec names it all the same
        std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
        ASSERT_EQ(sheet->BuildFileObject(const_cast<char*>(leaf.c_str()), &spec), 1);
        sheet->SetSheetName(c.name);
        ASSERT_EQ(sheet->SaveVersion2_0(&state), 1);
        const std::vector<char> saved = FrozenBytes(out), frozen = FrozenBytes(fixtures + c.saved);
        ASSERT_FALSE(frozen.empty());
        EXPECT_TRUE(saved == frozen) << "the save differs from the frozen " << c.saved;
        DisposeComRecordContents(&state);
    }
    ClearModalScripts();
}
