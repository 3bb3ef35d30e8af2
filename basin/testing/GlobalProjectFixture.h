#pragma once
// The fixture reader the basin test programs share: a global project data file of the
// test area (basin/testing/fixtures), or any text written as one, read into a new
// GlobalObjectDataBase. Tests only: paths are found through the source folder.
//
// Each reader answers the database (null only when it could not be made) and the reading's
// code through `code` (0 success, else the reader's failure code; −2 when the file could
// not be opened).
#include "basin/data/GlobalObjectDataBase.h"
#include "foundation/files/FileObject.h"
#include "tests/support/SourceFolder.h"

#include <cstdio>
#include <memory>
#include <string>

namespace basin_testing {

inline constexpr int kFixtureNotOpened = -2;

// The path of a fixture file below basin/testing/fixtures ("global_project.txt",
// "snippets/m5_duplicate_colour.txt").
inline std::string FixturePath(const char* name)
{
    return QuorelSourcePath("/basin/testing/fixtures/") + name;
}

// Reads the file at `path` into `database` (which may hold an earlier reading).
inline int ReadGlobalProjectInto(GlobalObjectDataBase* database, const std::string& path)
{
    int ok = 0;
    FileObject file(path.c_str(), &ok);
    if (!ok || file.OpenASCIIFileForRead() != 1) return kFixtureNotOpened;
    const int code = database->ReadInTheEndMemberDataBase(&file);
    file.CloseFile();
    return code;
}

inline std::unique_ptr<GlobalObjectDataBase> ReadGlobalProjectFile(const std::string& path, int* code)
{
    int ok = 0;
    auto database = std::make_unique<GlobalObjectDataBase>("Global", &ok);
    if (!ok) return nullptr;
    const int read = ReadGlobalProjectInto(database.get(), path);
    if (code) *code = read;
    return database;
}

// The test area's complete file.
inline std::unique_ptr<GlobalObjectDataBase> ReadGlobalProjectFixture(int* code)
{
    return ReadGlobalProjectFile(FixturePath("global_project.txt"), code);
}

// Text written to `path` and read as a global project data file.
inline std::unique_ptr<GlobalObjectDataBase> ReadGlobalProjectText(const std::string& path, const std::string& text,
                                                                   int* code)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return ReadGlobalProjectFile(path, code);
}

} // namespace basin_testing
