// Map grids come from outside as grid files, master files and ASCII grid matrices: any
// bytes, read as each, must end in grids or a refusal with nothing read or written outside
// the grids, and the grids read must take their extremes, classification, filling,
// smoothing and contouring into an offscreen port.
#include "fuzz/FuzzInputFile.h"
#include "fuzz/FuzzScratchFolder.h"
#include "fuzz/HeadlessDrawing.h"

#include "basin/data/MapGrids.h"
#include "foundation/files/FileObject.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/QuickDraw.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

void AnalyseAndDrawTheGrid(GridHolder* holder, int index)
{
    static GWorldPtr offscreen = nullptr;
    if (!offscreen) {
        Rect bounds{0, 0, 120, 160};
        if (NewGWorld(&offscreen, 32, &bounds, nullptr, nullptr, 0) != noErr) return;
    }
    SetGWorld(offscreen, nullptr);
    float lo, hi;
    holder->Getminmax(index, &lo, &hi);
    holder->ClassifyGridPoint(index, 1, 1);
    holder->InterpolateUndefined(index, 2);
    holder->Smooth(index, 2);
    holder->UpdateInfo(index);
    GraphicsPort port(longRect{0, 120, 0, 160});
    holder->ContourGrid(index, 1, &port);
    holder->ColorFillImage(index, &port);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessDrawingApplicationReady()) return 0;
    const std::string& folder = FuzzScratchFolderWithPreferences("map-grids");
    const std::string path = WriteFuzzInputFile(data, size);
    if (path.empty()) return 0;
    auto copyTo = [&](const std::string& target) {
        if (FILE* out = std::fopen(target.c_str(), "wb")) {
            std::fwrite(data, 1, size, out);
            std::fclose(out);
        }
    };
    int ok = 0;
    {
        // As the grid file of grid "g" of a 4 by 3 holder.
        GridHolder holder(2, 4, 3, (folder + "/h").c_str(), &ok);
        if (ok && holder.NewGrid("g") == 0) {
            holder.WorldCoordinates(0, 0, 4, 3);
            holder.DefineUndefined(-999);
            holder.Delete(0);
            copyTo(folder + "/h_g.bmf");
            if (holder.Load(0) == 0) AnalyseAndDrawTheGrid(&holder, 0);
        }
    }
    {
        // As a master file.
        copyTo(folder + "/m.bma");
        GridHolder holder((folder + "/m").c_str(), &ok);
        long nx = 0, ny = 0;
        holder.GetNumberOfGridNodes(&nx, &ny);
        if (ok && nx * ny <= 256) {
            AnalyseAndDrawTheGrid(&holder, 0);
            holder.Save();
        }
    }
    {
        // As an ASCII grid matrix of at most 16 by 16 nodes (the drawings stay short).
        FileObject header(path.c_str(), &ok);
        long nx = 0, ny = 0;
        double a, b, c, d;
        if (ok && header.OpenASCIIFileForRead() && GetIrapMatrix(&header, &nx, &ny, &a, &b, &c, &d) && nx > 0 &&
            ny > 0 && nx <= 16 && ny <= 16) {
            header.CloseFile();
            GridHolder holder(2, nx, ny, (folder + "/a").c_str(), &ok);
            FileObject file(path.c_str(), &ok);
            if (ok && file.OpenASCIIFileForRead()) {
                holder.WorldCoordinates(a, b, c, d);
                if (holder.ReadIrapMatrix(&file, "ascii")) AnalyseAndDrawTheGrid(&holder, 0);
                file.CloseFile();
            }
        }
    }
    return 0;
}
