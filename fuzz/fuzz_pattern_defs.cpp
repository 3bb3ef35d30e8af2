// The pattern definition file is read from the bundle, but any bytes there must give
// patterns or a clean failure: no crash, no read outside the line buffer, no absurd cell.
// Every installed definition is walked as the pattern engine walks it.
#include "fuzz/FuzzScratchFolder.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"

namespace {

std::string PatternFolder() {
    // The error log stays in the scratch folder.
    return FuzzScratchFolderWithPreferences("pattern-defs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!FuzzGlobalFlagsMade()) return 0;
    const std::string path = PatternFolder() + "/Quartz_Pattern_Defs";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 0;
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);

    CGpatternDefinitionRepository repository;
    ReadQuartzPatternDefinitionFile(&repository, path.c_str());
    for (int32_t n = 0; n < repository.count; ++n) {
        CGpatternDefinition* d = repository.GetDefinition(n);
        if (!d || !(d->cellWidth > 0 && d->cellHeight > 0 && d->cellWidth <= 4096 && d->cellHeight <= 4096)) std::abort();
        for (int32_t i = 0; i < d->elementCount; ++i) {
            CGpatternElement* e = d->elements[i];
            if (!e || !e->points || e->kind < 0 || e->kind >= kPatternElementKindCount) std::abort();
            if (!std::isfinite(e->lineThickness) || e->lineCap < 0 || e->lineCap > 2 || e->lineJoin < 0 || e->lineJoin > 2) std::abort();
            for (int32_t k = 0; k < e->points->numberOfPoints; ++k)
                if (!std::isfinite(e->points->xVector[k]) || !std::isfinite(e->points->yVector[k])) std::abort();
        }
    }
    return 0;
}
