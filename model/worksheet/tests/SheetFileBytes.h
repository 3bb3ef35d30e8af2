#pragma once
// The bytes the worksheet file writer makes of a sheet, for tests that compare whole sheets.
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"
#include "tests/support/ProgramScratchFolder.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

inline std::vector<char> SheetFileBytes(BXDataSheet& sheet, const std::string& leaf)
{
    static const std::string folder = ProgramScratchFolder("sheetbytes");
    const std::string path = folder + "/" + leaf;
    unlink(path.c_str());
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);   // -43 for a file not made yet
    std::string name(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    EXPECT_EQ(sheet.BuildFileObject(name.data(), &spec), 1);
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    EXPECT_EQ(sheet.SaveVersion2_0(&state), 1);
    DisposeComRecordContents(&state);
    return WholeFileBytes(path);
}
