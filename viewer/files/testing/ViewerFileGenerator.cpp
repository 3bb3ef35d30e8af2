// The viewer file generator: each table row is one item of the layout (its block name or
// none, leaf type and count), filled from the description.
#include "viewer/files/testing/ViewerFileGenerator.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "foundation/aliases/AliasRecord.h"
#include "foundation/blockfile/BlockFile.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"

#include <cstring>

namespace {

// Turns a GeneratedViewerFile into the nested blocks of a viewer file. WriteGeneratedViewerFile
// opens the outer block, then writes the globals, the page count and one block per page;
// PutGlobals and PutPage both use PutGroups, and PutPage stores source files through PutAlias.
// Items go out one after another, so the order of the calls is the order of the layout. A failed
// write makes each helper return 0, and its callers pass that up without writing the rest of their
// block.
struct Leaf {
    const char* name;   // null: a bare leaf
    BlockType type;
    unsigned long long count;
};

// The globals up to the axis records: page-format flag, window bounds, page rectangle,
// the five settings, nine doubles, the integer chart size.
constexpr Leaf kGlobalsHead[] = {
    {nullptr, kBlock_i_8, 1},
    {"L", kBlock_i_16, 1}, {"R", kBlock_i_16, 1}, {"T", kBlock_i_16, 1}, {"B", kBlock_i_16, 1},
    {"L", kBlock_i_32, 1}, {"R", kBlock_i_32, 1}, {"T", kBlock_i_32, 1}, {"B", kBlock_i_32, 1},
    {nullptr, kBlock_i_32, 5}, {nullptr, kBlock_f_64, 9}, {nullptr, kBlock_i_32, 1},
};
// After the axis records: the script text, local markers, grid integers, colours, numbers.
constexpr Leaf kGlobalsTail[] = {
    {nullptr, kBlock_i_8, 128}, {nullptr, kBlock_i_8, 1}, {nullptr, kBlock_i_32, 9},
    {nullptr, kBlock_rgb_48, 2}, {nullptr, kBlock_f_64, 2},
};
// Left, right, top, bottom: an array written under these names must hold its values in the same
// order, as well does in PutPage.
constexpr const char* kSides[4] = {"L", "R", "T", "B"};

// The void pointer drops the type, so nothing checks that items really points to leaf.count values
// of leaf.type; the row and its variable have to be changed together.
int Put(BxFile_Handler* f, const Leaf& leaf, const void* items) { return f->writeblock(leaf.name, items, leaf.type, leaf.count); }

// Writes the number of groups, then for each group its size and its ids. The groups {7, 9} and {}
// give 2, 2, 7, 9, 0; an empty list still gives a "Groups" block holding the single count 0.
int PutGroups(BxFile_Handler* f, const std::vector<std::vector<uint64_t>>& groups)
{
    const int32_t n = static_cast<int32_t>(groups.size());
    if (!f->writeStartOfBlock("Groups") || !f->writeblock(nullptr, &n, kBlock_i_32, 1)) return 0;
    for (const auto& g : groups) {
        const int32_t members = static_cast<int32_t>(g.size());
        if (!f->writeblock(nullptr, &members, kBlock_i_32, 1)) return 0;
        // Each 64-bit id is a leaf of its own, not one leaf with a count of members.
        for (uint64_t id : g)
            if (!f->writeblock(nullptr, &id, kBlock_i_64, 1)) return 0;
    }
    return f->writeEndOfBlock("Groups");
}

// Stores target as an alias built from the file being written (from) to target. Returns 0 when no
// alias can be made, which ends the whole file, so the worksheet and database paths must be ones
// an alias can be made for.
int PutAlias(BxFile_Handler* f, const FSSpec& from, const std::string& target)
{
    FSSpec spec{};
    FSPathMakeFSSpec(target.c_str(), &spec);
    AliasHandle alias = nullptr;
    if (QuorelNewAlias(&from, &spec, &alias) != noErr || !alias) return 0;
    // The leaf takes the address of the handle, not the handle. The result is kept so that the
    // alias is disposed of whether or not the write succeeded.
    const int good = f->writeblock(nullptr, &alias, kBlock_Handle, 1);
    DisposeHandle(reinterpret_cast<Handle>(alias));
    return good;
}

int PutGlobals(BxFile_Handler* f, const GeneratedViewerFile& d)
{
    // Tested before the block is opened, although WriteTheDefaultAxisRecords tests it again, so
    // that without the defaults nothing of the globals is written.
    ApplicationAxisDefaults* app = TheApplicationAxisDefaults();
    if (!app || !f->writeStartOfBlock("Viewer_Globals 2.0")) return 0;
    const uint8_t hasFormat = d.pageFormat.empty() ? 0 : 1;
    const int16_t* bounds = d.windowBounds;
    // The globals carry the first page's rectangle; a file without pages gets 0, 0, 1000, 800. The
    // conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const longRect& area = d.pages.empty() ? longRect{0, 0, 1000, 800} : d.pages[0].area;
    const int32_t well[4] = {area.left, area.right, area.top, area.bottom};
    const int32_t* s = d.settings;
    const int32_t settings[5] = {s[4], s[1], s[2], s[3], s[4]};
    const double doubles[9] = {0.6, 0.6, 0.3, 0.3, 0.0, 60.0, 60.0, 20.0, 20.0};
    const int32_t chartSize = 0;
    // Matched by index with the rows of kGlobalsHead: twelve pointers for twelve rows. The loop
    // runs over the table, so a row added there without a pointer here would read past the end of
    // this array.
    const void* head[] = {&hasFormat, &bounds[0], &bounds[1], &bounds[2], &bounds[3], &well[0], &well[1], &well[2],
                          &well[3], settings, doubles, &chartSize};
    for (size_t i = 0; i < std::size(kGlobalsHead); ++i) {
        if (!Put(f, kGlobalsHead[i], head[i])) return 0;
        // The page-format bytes belong directly after their flag and before the window bounds,
        // hence the step inside the loop. They travel as a handle, which is filled from the string
        // and disposed of before the result is tested.
        if (i == 0 && hasFormat) {
            Handle format = NewHandle(static_cast<Size>(d.pageFormat.size()));
            if (!format) return 0;
            std::memcpy(*format, d.pageFormat.data(), d.pageFormat.size());
            const int good = f->writeblock(nullptr, &format, kBlock_Handle, 1);
            DisposeHandle(format);
            if (!good) return 0;
        }
    }

    if (!WriteTheDefaultAxisRecords(f)) return 0;

    const char script[128] = {};
    const uint8_t localMarkers = 0;
    const int32_t grid[9] = {0, 1, 4, 0, 0, 0, 0, 0, 0};
    const RGBColor colours[2] = {{0, 0x729E, 0xFFFF}, {0, 0, 0}};
    const double numbers[2] = {0, 0};
    // Pairs with kGlobalsTail row by row, as head does with its table; script must stay 128 bytes
    // long because the row's count says so.
    const void* tail[] = {script, &localMarkers, grid, colours, numbers};
    for (size_t i = 0; i < std::size(kGlobalsTail); ++i)
        if (!Put(f, kGlobalsTail[i], tail[i])) return 0;
    if (!PutGroups(f, d.globalGroups)) return 0;
    // The flag is written in either case, the theme name only after a 1.
    const uint8_t themed = d.theme.empty() ? 0 : 1;
    if (!f->writeblock("CT", &themed, kBlock_i_8, 1)) return 0;
    if (themed && !f->writeCstringblock(d.theme.c_str())) return 0;
    // A negative magnification ends the globals at mark 0, and the offsets are then left out as
    // well.
    if (d.magnification < 0) return f->writeContinuationMark(0) && f->writeEndOfBlock("Viewer_Globals 2.0");
    // Mark 1 announces the optional part and mark 0 closes it. The two-pages case gives 1, 3, -40,
    // -8, 0 here.
    return f->writeContinuationMark(1) && f->writeblock(nullptr, &d.magnification, kBlock_i_32, 1) &&
           f->writeblock(nullptr, &d.offsets[0], kBlock_i_32, 1) && f->writeblock(nullptr, &d.offsets[1], kBlock_i_32, 1) &&
           f->writeContinuationMark(0) && f->writeEndOfBlock("Viewer_Globals 2.0");
}

// Writes page p in two passes over its charts: first a "Virtual_DB" block for each with its
// sources and variable names, then, after the object total, an object entry for each. Both passes
// follow the order of page.charts, which is what ties an entry to its sources.
int PutPage(BxFile_Handler* f, const FSSpec& self, const GeneratedViewerFile& d, size_t p)
{
    const GeneratedPage& page = d.pages[p];
    const int32_t well[4] = {page.area.left, page.area.right, page.area.top, page.area.bottom};
    if (!f->writeStartOfBlock("Viewer_Page 2.0") || !f->writeCstringblock(page.name.c_str()) ||
        !f->writeblock("ActivePane", &page.activePane, kBlock_i_32, 1))
        return 0;
    for (int i = 0; i < 4; ++i)
        if (!f->writeblock(kSides[i], &well[i], kBlock_i_32, 1)) return 0;
    const int32_t live = static_cast<int32_t>(page.charts.size());
    if (!f->writeblock("Num Live", &live, kBlock_i_32, 1)) return 0;
    for (const GeneratedChart& c : page.charts) {
        // Both counts come before the first alias, since worksheets and databases follow as one
        // run of aliases with nothing between them.
        const int32_t counts[2] = {static_cast<int32_t>(c.worksheets.size()), static_cast<int32_t>(c.databases.size())};
        if (!f->writeStartOfBlock("Virtual_DB") || !f->writeblock(nullptr, &counts[0], kBlock_i_32, 1) ||
            !f->writeblock(nullptr, &counts[1], kBlock_i_32, 1))
            return 0;
        for (const std::string& w : c.worksheets)
            if (!PutAlias(f, self, w)) return 0;
        for (const std::string& b : c.databases)
            if (!PutAlias(f, self, b)) return 0;
        const int32_t n = static_cast<int32_t>(c.variables.size());
        if (!f->writeblock(nullptr, &n, kBlock_i_32, 1)) return 0;
        for (const std::string& v : c.variables)
            if (!f->writeCstringblock(v.c_str())) return 0;
        if (!f->writeEndOfBlock("Virtual_DB")) return 0;
    }
    // The total includes the charts in spite of its name: three charts and two other objects give
    // 3 under "Num Live" and 5 here.
    const int32_t total = live + page.otherObjects;
    if (!f->writeblock("Total Num Other", &total, kBlock_i_32, 1)) return 0;
    for (size_t k = 0; k < page.charts.size(); ++k) {
        const uint8_t kind = 100, members = 0;
        if (!f->writeblock("ObjectType", &kind, kBlock_i_8, 1)) return 0;
        // A chart without a callback is written with no record between its type and
        // "LiveEmbedder"; a callback that returns 0 fails the page.
        if (d.chartRecord && !d.chartRecord(f, p, k)) return 0;
        if (!f->writeblock("LiveEmbedder", &members, kBlock_i_8, 1)) return 0;
    }
    for (int32_t i = 0; i < page.otherObjects; ++i) {
        const uint8_t kind = 97;
        // Unlike chartRecord, the object callback is required once otherObjects is above zero,
        // because the total above already counts those objects.
        if (!f->writeblock("ObjectType", &kind, kBlock_i_8, 1) || !d.object || !d.object(f, p, i)) return 0;
    }
    // With ownGroups false, page.groups is ignored and the page goes straight to mark 0. With it
    // true, even an empty list writes mark 1 and a "Groups" block.
    if (page.ownGroups && (!f->writeContinuationMark(1) || !PutGroups(f, page.groups))) return 0;
    return f->writeContinuationMark(0) && f->writeEndOfBlock("Viewer_Page 2.0");
}

} // namespace

int WriteTheDefaultAxisRecords(BxFile_Handler* f)
{
    ApplicationAxisDefaults* app = TheApplicationAxisDefaults();
    if (!app) return 0;
    // These six records are saved from local copies; the 2-D and matrix-scatter axes below are
    // saved through the application's own objects.
    TernaryAxisProperty ternary = *app->GetPointerToViewersTheDefaultTernaryAxisProperty();
    StructAxisProperty structural = *app->GetPointerToViewersTheDefaultStructuralAxisProperty();
    StructAxisProperty polar = *app->GetPointerToViewersTheDefaultPolarAxisProperty();
    SpiderAxisProperty spider = *app->GetPointerToViewersTheDefaultSpiderAxisProperty();
    ThreeDAxisProperty threeD = *app->GetPointerToViewersTheDefaultThreeDAxisProperty();
    BarSeriesAxisProperty bars = *app->GetPointerToViewersTheDefaultBarSeriesAxisProperty();
    AxisProperty* binary = app->GetPointerToTheDefault2DAxisProperty();
    AxisProperty* matrix = app->GetPointerToTheDefaultMatrixScatterAxisProperty();
    // The chain stops at the first record that fails, and testing binary and matrix first means a
    // missing one is noticed before anything is written.
    return binary && matrix && Save_TernaryAxisProperty(f, &ternary) && Save_StructAxisProperty(f, &structural) &&
           Save_StructAxisProperty(f, &polar) && Save_SpiderAxisProperty(f, &spider) &&
           Save_ThreeDAxisProperty(f, &threeD) && Save_BarSeriesAxisProperty(f, &bars) && binary->Save(f) &&
           matrix->Save(f) && binary->Save(f);
}

int WriteGeneratedViewerFile(const std::string& path, const GeneratedViewerFile& d)
{
    FSSpec spec{};
    FSPathMakeFSSpec(path.c_str(), &spec);
    // When the call above leaves the path empty, the caller's path is used as given, cut to the
    // size of the field. The same spec later serves as the starting point of the aliases.
    if (!spec.path[0]) std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
    int ok = 0;
    BxFile_Handler f(&spec, 'BXVT', kLittleEndian, d.header.c_str(), &ok);
    if (!ok || !f.Open(kBxFileWrite)) return 0;
    const int32_t pages = static_cast<int32_t>(d.pages.size());
    int good = f.writeStartOfBlock("Tarno_2.0_Viewer") && PutGlobals(&f, d) &&
               f.writeblock("Num Pages", &pages, kBlock_i_32, 1);
    for (size_t p = 0; good && p < d.pages.size(); ++p) good = PutPage(&f, spec, d, p);
    good = good && f.writeEndOfBlock("Tarno_2.0_Viewer");
    // Close comes first so that the file is closed even when an earlier write failed; the result
    // is 1 only if both went well.
    return f.Close() && good;
}

std::vector<std::pair<std::string, GeneratedViewerFile>> StandardGeneratedViewerFiles(const std::string& worksheet)
{
    const GeneratedChart chart{{worksheet}, {}, {"SiO2", "MgO"}};
    std::vector<std::pair<std::string, GeneratedViewerFile>> out;

    GeneratedViewerFile minimal;
    // Relies on a new description starting with one default page.
    minimal.pages[0].charts = {chart};
    out.emplace_back("minimal", minimal);

    GeneratedViewerFile twoPages;
    twoPages.pages = {GeneratedPage{}, GeneratedPage{}};
    twoPages.pages[0].name = "Overview";
    twoPages.pages[0].charts = {chart};
    twoPages.pages[1].name = "Details";
    twoPages.pages[1].charts = {chart, chart, chart};
    twoPages.pages[1].activePane = 1;
    // Zero or more is needed for the two offsets below to reach the file at all.
    twoPages.magnification = 3;
    twoPages.offsets[0] = -40;
    twoPages.offsets[1] = -8;
    twoPages.settings[1] = 2;
    twoPages.settings[4] = 5;
    out.emplace_back("two-pages", twoPages);

    GeneratedViewerFile older = minimal;
    // Differs from minimal only in the page's end: no mark 1 and no empty "Groups" block. The
    // globals of both stop at their first mark, as magnification keeps its default of -1.
    older.pages[0].ownGroups = false;
    out.emplace_back("globals-and-page-end-at-mark", older);

    GeneratedViewerFile noPages;
    // Gives a page count of 0 and makes PutGlobals use its fallback rectangle.
    noPages.pages.clear();
    out.emplace_back("no-pages", noPages);
    return out;
}
