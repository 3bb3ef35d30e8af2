#pragma once
// Sections for the basin test programs: a section file of basin/testing/fixtures, or any
// text written as one, read into a new Section over a global database. Tests only.
#include "basin/section/Section.h"
#include "basin/source/SourceCarriers.h"
#include "basin/testing/GlobalProjectFixture.h"
#include "foundation/files/FileObject.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace basin_testing {

// The text of a fixture file.
inline std::string FixtureText(const char* name)
{
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The section read from the file at `path`; *ok is the constructor's answer (0 too when
// the file could not be opened). A section whose construction failed is still answered,
// so that a test can see it destroyed cleanly.
inline std::unique_ptr<Section> ReadSectionFile(GlobalObjectDataBase* global, const std::string& path, int* ok)
{
    *ok = 0;
    int made = 0;
    FileObject file(path.c_str(), &made);
    if (!made || file.OpenASCIIFileForRead() != 1) return nullptr;
    std::unique_ptr<Section> section(new Section(ok, global, &file));
    file.CloseFile();
    return section;
}

inline std::unique_ptr<Section> ReadSectionText(GlobalObjectDataBase* global, const std::string& path,
                                                const std::string& text, int* ok)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return ReadSectionFile(global, path, ok);
}

// The text with `from` replaced by `to` (which must be there): the first occurrence, or
// every one.
inline std::string Replace(std::string text, const std::string& from, const std::string& to, bool every = false)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = every ? text.find(from, at + to.size()) : std::string::npos;
    }
    return text;
}

using TextChanges = std::vector<std::pair<std::string, std::string>>;

// A scratch folder, the test area's global data (as read, or changed), and sections read
// over it from texts written in the folder.
class SectionFixtureTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        UseGlobalData({});
    }
    // The test area's data with each change made (at every occurrence when asked).
    void UseGlobalData(const TextChanges& changes, bool every = false)
    {
        std::string text = FixtureText("global_project.txt");
        for (const auto& [from, to] : changes) text = Replace(text, from, to, every);
        int code = -1;
        global_ = ReadGlobalProjectText(PathOf("global.txt"), text, &code);
        ASSERT_TRUE(global_);
        ASSERT_EQ(code, 0);
        TakeLog();
    }
    // The section of the text; *ok is the constructor's answer.
    std::unique_ptr<Section> Read(const std::string& text, int* ok)
    {
        return ReadSectionText(global_.get(), PathOf("well.txt"), text, ok);
    }
    // The section of a text that must read.
    std::unique_ptr<Section> Read(const std::string& text)
    {
        int ok = 0;
        auto section = Read(text, &ok);
        EXPECT_EQ(ok, 1) << TakeLog();
        return ok ? std::move(section) : nullptr;
    }

    // How far ReadAndBuild takes a section, each stage including those before it.
    enum class BuiltTo { History, Refined, SourceRocks, Temperatures };
    // The section of a text that must read, built in the pipeline's order: the history
    // decompacted, refined to time steps of 1 Ma, its source rocks processed, then its
    // grids, temperatures, pressures and stresses.
    std::unique_ptr<Section> ReadAndBuild(const std::string& text, BuiltTo upTo)
    {
        auto section = Read(text);
        if (!section) return nullptr;
        EXPECT_GT(section->BuildNonDecompactedGeohistory(), 0);
        EXPECT_EQ(section->AssembleTheNonDecompactedBurialHistory(), 1);
        EXPECT_EQ(section->CreateInitialDecompactedGeoHistory(), 1);
        if (upTo == BuiltTo::History) return section;
        EXPECT_EQ(section->EnshureRequiredResolution(1e9, 1), 1);
        if (upTo == BuiltTo::Refined) return section;
        EXPECT_EQ(section->ProcessTheSourceRocks(), 1);
        if (upTo == BuiltTo::SourceRocks) return section;
        EXPECT_EQ(section->BuildTheGrids(), 1);
        EXPECT_EQ(section->CalculateSteadyStateTemperature(), 1);
        section->CalculateInitialWaterPressureAndOverburdenStress();
        return section;
    }
    // Every part found in the log, each after the one before it.
    static void ExpectInOrder(const std::string& log, const std::vector<std::string>& parts)
    {
        size_t from = 0;
        for (const std::string& part : parts) {
            const size_t at = log.find(part, from);
            ASSERT_NE(at, std::string::npos) << "missing \"" << part << "\" in:\n" << log;
            from = at + part.size();
        }
    }
    static double StepTime(SourceCarriers* step)
    {
        double t = 0;
        step->GetSourceTime(&t);
        return t;
    }
    static double StepTop(SourceCarriers* step)
    {
        double t = 0, top = 0, bottom = 0;
        step->GetSourcePosition(&t, &top, &bottom);
        return top;
    }

    std::unique_ptr<GlobalObjectDataBase> global_;
};

} // namespace basin_testing
