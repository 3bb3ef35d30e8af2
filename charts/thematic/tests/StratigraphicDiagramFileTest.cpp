// The stratigraphic column diagram in a viewer file: its column list, groups and members
// included, comes back as saved, and lists a file may hold that the designer never makes
// (stale variable indexes, unnamed entries, modes and kinds out of range, odd widths) draw
// without a fault; a file cut inside a column is refused.
// With QUOREL_STRAT_SEED_DIR set, the files are also copied there (the viewer-file fuzz seeds).
#include "app/application/ApplicationEventLoop.h"
#include "viewer/files/tests/ViewerFileFixture.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Column = StratigraphicDiagramColumnDescription;
using StratigraphicDiagramFileTest = ViewerFileTest;

// One column as a file may hold it; members for a container.
struct Spec {
    const char* name;
    int kind, numeric, valueScale, textScale, width;
    double gap;
    int32_t dataIndex;
    std::vector<Spec> members = {};
};

Column* NewColumn(const Spec& s)
{
    Column* c = TheApplicationEventLoop()->CreateStratigraphicDiagramColumnDescription(s.numeric, s.numeric ? 1 : 15);
    c->identifier = static_cast<int32_t>(TheApplicationSharedValues()->GetNewUniqueID());
    c->kind = s.kind;
    c->scaleType = s.valueScale;
    c->autoInserted = s.textScale;
    c->columnWidth = s.width;
    c->columnSpacing = s.gap;
    c->numberFormat = 0;
    c->dataIndex = s.dataIndex;
    c->fixedMinimum = 2, c->fixedMaximum = 9, c->fixedStep = 1;
    if (!s.members.empty()) {
        c->members = new SearchableBxNamedObjectList;
        for (const Spec& m : s.members) {
            int ok = 0;
            c->members->InsertAtAbsolutePos(c->members->Howmany(), m.name, NewColumn(m), &ok);
        }
    }
    return c;
}

SearchableBxNamedObjectList* NewColumnList(const std::vector<Spec>& specs, const double (&slots)[4])
{
    auto* list = new SearchableBxNamedObjectList;
    for (const Spec& s : specs) {
        int ok = 0;
        list->InsertAtAbsolutePos(list->Howmany(), s.name, NewColumn(s), &ok);
    }
    for (int k = 0; k < 4; ++k) list->SetDFPValueNo(k, slots[k]);
    return list;
}

// What a column list holds, for comparing one written with one read back (identifiers are
// renumbered on reading and are left out).
std::string Facts(SearchableBxNamedObjectList* list)
{
    std::string s;
    if (!list) return "none";
    for (int32_t k = 0; k < list->Howmany(); ++k) {
        const char* name = list->GetPointerToTextAbsolutePos(k);
        const auto* c = static_cast<const Column*>(list->GetPointerToDataAbsolutePos(k));
        s += std::string(name ? name : "?") + ":";
        if (!c) {
            s += "hole ";
            continue;
        }
        s += std::to_string(c->kind) + "," + std::to_string(c->scaleType) + "," + std::to_string(c->autoInserted) + "," +
             std::to_string(c->columnWidth) + "," + std::to_string(c->columnSpacing) + "," +
             std::to_string(c->fixedMaximum) + "," + std::to_string(c->dataIndex);
        if (c->members) s += "[" + Facts(c->members) + "]";
        s += " ";
    }
    return s;
}

} // namespace

TEST_F(StratigraphicDiagramFileTest, TheColumnListSurvivesTheFileAndOddListsDraw)
{
    struct Case {
        const char* name;
        std::vector<Spec> columns;
        double slots[4];
    };
    const Case cases[] = {
        // The designer's own: the depth with its sample marks, a curve, bars and a group.
        {"strat-columns",
         {{"SiO2", 2, 1, 0, 1, 3, 1, 0},
          {"MgO", 0, 1, 2, 0, 6, 1, 1},
          {"MgO", 1, 1, 3, 0, 5, 0.5, 1},
          {"Oxides", 3, 1, 0, 0, 6, 1, 0, {{"SiO2", 7, 1, 0, 0, 4, 0, 0}, {"MgO", 7, 1, 0, 0, 4, 0, 1}}}},
         {20, 25, 30, 2}},
        // Left by a damaged file or another worksheet: indexes far past the data, an unnamed
        // group whose members name nothing, a member name without a variable.
        {"strat-stale-indexes",
         {{"SiO2", 2, 1, 0, 3, 3, 1, 4000},
          {"", 4, 1, 0, 0, 6, 1, 4000, {{"Gone", 6, 1, 0, 0, 4, 0, 4000}, {"", 6, 1, 0, 0, 4, 0, -7}}},
          {"Oxides", 5, 1, 0, 0, 6, 1, -1, {{"MgO", 6, 1, 0, 0, 4, 0, 70000}, {"Nothing", 6, 1, 0, 0, 4, 0, 2}}}},
         {0, 0, 0, 0}},
        // Values the designer never offers: modes and kinds out of range, widths of none or
        // less, negative gaps, slots of all the page.
        {"strat-odd-modes",
         {{"SiO2", 2, 1, 77, 99, 0, -1, 0},
          {"MgO", 42, 1, -3, -2, -5, 1e6, 1},
          {"MgO", 7, 0, 3, 0, 2, 0, 1},
          {"SiO2", 0, 1, 3, 3, 1000, 0, 0}},
         {100, 100, 100, 100}},
    };
    std::string firstFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
        ASSERT_NE(viewer, nullptr);
        SetChartTypeByID(viewer, bxStratigraphic1ID);
        SetVariablePicks(viewer, -1, 0);
        DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
        viewer->chart.stratigraphicColumns = NewColumnList(c.columns, c.slots);
        // Drawing binds the columns anew, so what was drawn is what is saved.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::string written = Facts(viewer->chart.stratigraphicColumns);
        const std::string path = PathOf((std::string(c.name) + ".qvi").c_str());
        ASSERT_EQ(SaveAs(viewer, path), 0);
        if (firstFile.empty()) firstFile = Read(path);
        if (const char* seeds = std::getenv("QUOREL_STRAT_SEED_DIR")) {
            std::ofstream out(std::string(seeds) + "/" + c.name + ".qvi", std::ios::binary);
            out << Read(path);
        }
        CloseEverything();

        BXGraphicsViewerWindow* back = Open(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->chart.chartType, bxStratigraphic1ID);
        EXPECT_EQ(Facts(back->chart.stratigraphicColumns), written);
        ASSERT_NE(back->chart.stratigraphicColumns, nullptr);
        EXPECT_EQ(back->chart.stratigraphicColumns->GetDFPValueNo(0), c.slots[0]);
        ASSERT_EQ(RunTheScreenPass(back), 1);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 240);
        EXPECT_EQ(RunThePrintPass(back, surface, 240, 240), 1);
        cairo_surface_destroy(surface);
        if (c.name == std::string("strat-columns"))
            SnapshotWindowToPNG(back->GetWindowPtr(), ReviewPicturePath("stratigraphic-file-reopened.png").c_str());
        CloseEverything();
    }

    // Cut inside the column records: refused, with nothing left open.
    const size_t at = firstFile.find("StratigraphicDiagramColumnDescription_A");
    ASSERT_NE(at, std::string::npos);
    const std::string path = PathOf("strat-cut.qvi");
    {
        std::ofstream out(path, std::ios::binary);
        out << firstFile.substr(0, at + 200);
    }
    AllowHeadlessAnswers();
    EXPECT_EQ(Open(path), nullptr);
    bool told = false;
    for (const ModalTranscriptEntry& e : ModalTranscript()) told |= e.title == "The file could not be read.";
    EXPECT_TRUE(told) << "the user is told";
    EXPECT_TRUE(ViewerWindows().empty());
    ClearModalScripts();
}
