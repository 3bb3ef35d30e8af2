#pragma once
// Viewers over worksheets that live in files of the test's scratch folder: each source is
// written as a worksheet file and opened in its own worksheet window, as the user would
// have it, so that a viewer over them can be saved and opened again.
#include "viewer/testing/HeadlessViewer.h"

#include "app/documents/Documents.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/view/DataView.h"
#include "platform/draw/Fonts.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"
#include "viewer/files/testing/ChartRecordGenerator.h"
#include "viewer/files/testing/ViewerFileGenerator.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class ViewerFileTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
    }
    void TearDown() override
    {
        CloseEverything();
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }

    // Whether an alert or dialog answered so far had the text as its title or message.
    static bool TranscriptHas(const std::string& text)
    {
        for (const ModalTranscriptEntry& e : ModalTranscript())
            if (e.title == text || e.message == text) return true;
        return false;
    }
    static FSSpec SpecOf(const std::string& path)
    {
        FSSpec spec{};
        FSPathMakeFSSpec(path.c_str(), &spec);
        if (!spec.path[0]) std::snprintf(spec.path, sizeof spec.path, "%s", path.c_str());
        return spec;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool Exists(const std::string& path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0;
    }

    // A worksheet file of two number columns, written as the worksheet window writes one.
    // `reordered` writes the same columns the other way round, with a third before them.
    void WriteWorksheetFile(const std::string& name, bool reordered = false)
    {
        const HeadlessColumn silica{"SiO2", kBXSubNumbers, {"48.5", "52.1", "60.3"}};
        const HeadlessColumn magnesia{"MgO", kBXSubNumbers, {"7.9", "5.2", "2.4"}};
        const HeadlessColumn lime{"CaO", kBXSubNumbers, {"9.1", "8.0", "4.4"}};
        HeadlessWorksheet sheet(name.c_str(), reordered ? std::vector<HeadlessColumn>{lime, magnesia, silica}
                                                        : std::vector<HeadlessColumn>{silica, magnesia});
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        ASSERT_EQ(SafeReplaceFile(PathOf(name).c_str(),
                                  [&](int refNum) {
                                      return sheet.GetVirtualDataBase()->SaveTableWindowSheet(
                                                 static_cast<short>(refNum), &record) == 1
                                                 ? 1
                                                 : 0;
                                  }),
                  noErr);
    }

    BXTableWindow* OpenWorksheetFile(const std::string& name)
    {
        FSSpec spec = SpecOf(PathOf(name));
        char title[256] = {};
        std::snprintf(title, sizeof title, "%s", name.c_str());
        if (OpenWorksheetDocument(&spec, title) != noErr) return nullptr;
        for (BXTableWindow* w : WorksheetWindows())
            if (w->IsThisFileInUseByYouSoetSnuppa(&spec)) return w;
        return nullptr;
    }

    // A viewer over the columns, written as the worksheet file `name` and opened in its
    // window; null on failure.
    BXGraphicsViewerWindow* ViewerOver(const std::string& name, const std::vector<HeadlessColumn>& columns)
    {
        {
            HeadlessWorksheet sheet(name.c_str(), columns);
            ComRecordBetweenWindowAndData record;
            InitComRecord(&record);
            const auto written = SafeReplaceFile(PathOf(name).c_str(), [&](int refNum) {
                return sheet.GetVirtualDataBase()->SaveTableWindowSheet(static_cast<short>(refNum), &record) == 1 ? 1 : 0;
            });
            if (written != noErr) return nullptr;
        }
        BaseWindow* window = OpenWorksheetFile(name);
        if (!window) return nullptr;
        char title[ApplicationCommands::kNewUserNameSize] = "Results";
        BXVirtualDataBase* view = app->GetAppropriateVirtualDataBaseForUser(&window, 1, title);
        if (!view) return nullptr;
        int status = 0;
        auto* viewer = new BXGraphicsViewerWindow(title, view, nullptr, &status);
        if (status != 1) {
            delete viewer;
            return nullptr;
        }
        return viewer;
    }

    // Writes and opens each source, then makes a viewer over them; null on failure.
    BXGraphicsViewerWindow* MakeViewerOverSources(const std::vector<std::string>& names)
    {
        std::vector<BaseWindow*> windows;
        for (const std::string& name : names) {
            WriteWorksheetFile(name);
            BXTableWindow* w = OpenWorksheetFile(name);
            if (!w) return nullptr;
            windows.push_back(w);
        }
        char title[ApplicationCommands::kNewUserNameSize] = "Results";
        BXVirtualDataBase* view =
            app->GetAppropriateVirtualDataBaseForUser(windows.data(), static_cast<long>(windows.size()), title);
        if (!view) return nullptr;
        int status = 0;
        std::snprintf(title, sizeof title, "Results");
        auto* viewer = new BXGraphicsViewerWindow(title, view, nullptr, &status);
        if (status != 1) {
            delete viewer;
            return nullptr;
        }
        return viewer;
    }

    int SaveAs(BXGraphicsViewerWindow* viewer, const std::string& path)
    {
        FSSpec spec = SpecOf(path);
        const int result = viewer->WriteNewFile(&spec);
        if (result == 0) viewer->SetWindowHasUnsavedChanges(0);
        return result;
    }

    // The viewer the opener made; null when none was.
    BXGraphicsViewerWindow* Open(const std::string& path)
    {
        std::vector<BXGraphicsViewerWindow*> before = ViewerWindows();
        FSSpec spec = SpecOf(path);
        if (!app->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(&spec, 10)) return nullptr;
        for (BXGraphicsViewerWindow* v : ViewerWindows())
            if (std::find(before.begin(), before.end(), v) == before.end()) return v;
        return nullptr;
    }

    static long CountWorksheetWindows() { return static_cast<long>(WorksheetWindows().size()); }

    void CloseEverything()
    {
        DeleteViewerWindows();
        for (BXTableWindow* w : WorksheetWindows()) delete w;
    }

    static void AddRectangle(BXGraphicsViewerWindow* viewer, longRect frame)
    {
        auto* object = new BXOtherPlotObjects(viewer);
        object->SetState(kPageObjectRectangle);
        object->SetFrame(&frame);
        // The font by its family, as the text tools give every new object one.
        static const unsigned char kFamily[] = "\x0D" "Lucida Grande";
        object->SetFont(static_cast<short>(FMGetFontFamilyFromName(kFamily)));
        if (!viewer->pages.objects->Push(object)) delete object;
    }

    // Each chart of a generated file gets a whole generated record, its foreign records
    // taken from `v` (a viewer made as the reopened one will be).
    static void GiveChartRecords(GeneratedViewerFile& d, BXGraphicsViewerWindow* v, bool of2008 = false)
    {
        chart_record_generator::ChartRecordSpec spec = chart_record_generator::ChartRecordSpecFor(v, of2008 ? 5 : 9);
        spec.selectionBytes = of2008 ? 5 : 8;
        // The ratio states an opened chart rebuilds over its view of three rows and two columns.
        spec.ratioLengths[0] = 3;
        spec.ratioLengths[1] = 2;
        // Charts of a page with several keep their ids; a single chart is written with 0.
        // A chart without a chart type shows no button once the page makes it active, and
        // the first button otherwise.
        std::vector<size_t> charts, active;
        for (const GeneratedPage& page : d.pages) {
            charts.push_back(page.charts.size());
            active.push_back(static_cast<size_t>(page.activePane));
        }
        d.chartRecord = [spec, charts, active](BxFile_Handler* f, size_t page, size_t chart) {
            chart_record_generator::ChartRecordSpec mine = spec;
            const bool listed = page < charts.size() && charts[page] > 1;
            mine.id = listed ? 1000 + 10 * page + chart : 0;
            mine.chartTypeButton = listed && chart == active[page] ? 255 : 0;
            return chart_record_generator::WriteChartRecord(f, mine);
        };
    }

    // Writes a generated file whose charts carry whole generated records, their foreign
    // records those of a new viewer.
    static bool WriteWithChartRecords(const std::string& path, GeneratedViewerFile d, bool of2008 = false)
    {
        HeadlessWorksheet sheet("Probe", {{"SiO2", kBXSubNumbers, {"1"}}});
        int status = 0;
        BXGraphicsViewerWindow* probe = MakeHeadlessViewer({&sheet}, &status, "Probe");
        if (!probe) return false;
        GiveChartRecords(d, probe, of2008);
        const bool ok = WriteGeneratedViewerFile(path, d);
        delete probe;
        return ok;
    }

    // The first leaf of a named block "<name>" in a saved file, as a number.
    template <typename T> static T ReadNamedLeaf(const std::string& path, const std::string& name)
    {
        const std::string bytes = Read(path);
        const size_t at = bytes.find("<" + name + ">");
        if (at == std::string::npos) return T{};
        const size_t leaf = bytes.find('>', at + name.size() + 2);   // the leaf's type tag
        if (leaf == std::string::npos || leaf + 1 + 8 + sizeof(T) > bytes.size()) return T{};
        T value{};
        std::memcpy(&value, bytes.data() + leaf + 1 + 8, sizeof value);
        return value;
    }
    static int32_t ReadBlockInt(const std::string& path, const std::string& name)
    {
        return ReadNamedLeaf<int32_t>(path, name);
    }
    static int ReadBlockByte(const std::string& path, const std::string& name)
    {
        return ReadNamedLeaf<uint8_t>(path, name);
    }
};

// A viewer over the worksheet file Rocks.qws, with the headless answers allowed.
class ViewerOverRocksTest : public ViewerFileTest {
protected:
    void SetUp() override
    {
        ViewerFileTest::SetUp();
        viewer = MakeViewerOverSources({"Rocks.qws"});
        ASSERT_NE(viewer, nullptr);
        AllowHeadlessAnswers();
    }
    BXGraphicsViewerWindow* viewer = nullptr;
};
