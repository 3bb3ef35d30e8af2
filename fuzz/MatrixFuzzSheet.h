#pragma once
// The sheet a matrix fuzz target reads into, one input split into its settings and its file,
// and the walk over every value of a filled sheet: at most as many values as the file has
// bytes (plus one variable's or object's worth).
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "fuzz/FuzzInputFile.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"

#include <cstdlib>
#include <memory>
#include <string>

inline std::unique_ptr<BXDataSheet> MatrixFuzzSheet(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) return nullptr;
    const std::string path = WriteFuzzInputFile(data, size);
    FSSpec spec;
    if (path.empty() || FSPathMakeFSSpec(path.c_str(), &spec) != 0) return nullptr;
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("fuzz", &ok);
    char leaf[] = "input";
    if (!ok || !sheet->BuildFileObject(leaf, &spec)) return nullptr;
    return sheet;
}

// An input of a matrix target: its first three bytes choose the settings, the rest is the
// file, read into `sheet` (null when the input is too short or the sheet cannot be made)
// with `record`, whose contents go with the input.
struct MatrixFuzzInput {
    MatrixFuzzInput(const uint8_t* data, size_t size)
    {
        InitComRecord(&record);
        if (size < 3) return;
        a = data[0], b = data[1], c = data[2];
        sheet = MatrixFuzzSheet(data + 3, size - 3);
    }
    ~MatrixFuzzInput() { DisposeComRecordContents(&record); }
    MatrixFuzzInput(const MatrixFuzzInput&) = delete;
    MatrixFuzzInput& operator=(const MatrixFuzzInput&) = delete;

    uint8_t a = 0, b = 0, c = 0;
    std::unique_ptr<BXDataSheet> sheet;
    ComRecordBetweenWindowAndData record;
};

inline void WalkTheMatrix(BXDataSheet& sheet, size_t size)
{
    const long variables = sheet.GetNumVariables(), objects = sheet.GetNumObjects();
    if (variables < 0 || objects < 0) std::abort();
    if (static_cast<double>(variables) * static_cast<double>(objects) >
        static_cast<double>(size) + static_cast<double>(variables > objects ? variables : objects) + 2)
        std::abort();
    for (long v = 0; v < variables; ++v)
        for (long o = 0; o < objects; ++o) (void)sheet.GetValue(o, v);
}
