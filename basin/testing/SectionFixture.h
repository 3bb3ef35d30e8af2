#pragma once
// Sections for the basin test programs: a section file of basin/testing/fixtures, or any
// text written as one, read into a new Section over a global database. Tests only.
#include "basin/section/Section.h"
#include "basin/testing/GlobalProjectFixture.h"
#include "foundation/files/FileObject.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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

} // namespace basin_testing
