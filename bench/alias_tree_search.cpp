// The missing-file search over a folder tree of 10,000 files: the walk visits every item
// once and opens only the files whose name matches, so a tree of documents is searched
// without reading each of them.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/BenchFiles.h"
#include "foundation/aliases/Aliases.h"

namespace {

struct Tree {
    std::string root;
    FSSpec holder{};
    Tree()
    {
        root = BenchFolderFor("alias");
        // 10,000 files: the holder (named to come after the folder in the walk's order),
        // and below it 9,998 worksheets and the wanted one, the last of the 10,000 items
        // the bounded walk visits.
        std::string folder = root + "/tree";
        mkdir(folder.c_str(), 0755);
        for (int k = 0; k < 9998; ++k)
            std::ofstream(folder + "/Sheet" + std::to_string(10000 + k) + ".ws") << "<FileFormat>BX_WS_MAC_2004";
        std::ofstream(folder + "/Wanted.ws") << "<FileFormat>BX_WS_MAC_2004";
        std::ofstream(root + "/zz holder.qvi") << "viewer";
        FSPathMakeFSSpec((root + "/zz holder.qvi").c_str(), &holder);
    }
};

void BM_AliasTreeSearch10000Files(benchmark::State& state)
{
    Tree tree;
    for (auto _ : state) {
        FSSpec found{};
        OSErr err = SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(&tree.holder, "Wanted.ws", &found,
                                                                         "<FileFormat>BX_WS");
        if (err != noErr) state.SkipWithError("not found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

}  // namespace

BENCHMARK(BM_AliasTreeSearch10000Files)->Unit(benchmark::kMillisecond);
