#pragma once
// A populated viewer in a few lines, for tests and benchmarks of the viewer, its charts and
// its dialogs. Everything runs on the application object that the caller made (headless,
// or with the display when one is open) and on the platform's window model.
//
// A source is a registered worksheet window without a platform window, over one sheet made
// from a table of (name, type, values) columns; numbers are written as text and read back
// by the sheet. A viewer's view comes from the application's own view builder, so it has
// its pipeline and its registry entry, and the viewer is made by its real constructor.
//
// Ownership: the caller deletes viewers before their sources (a source's removal deletes
// the users still reading it); a viewer owns its view.
#include "app/window/BaseWindow.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class BXVirtualDataBase;

struct HeadlessColumn {
    std::string name;
    int32_t type = kBXSubNumbers;          // kBXSubNumbers or kBXSubText
    std::vector<std::string> values;       // one per row; an empty text leaves the cell empty
};

class HeadlessWorksheet : public BaseWindow {
public:
    // Registered with the application when made; rows are named o0, o1 ...
    HeadlessWorksheet(const char* title, const std::vector<HeadlessColumn>& columns);
    ~HeadlessWorksheet() override;
    HeadlessWorksheet(const HeadlessWorksheet&) = delete;
    HeadlessWorksheet& operator=(const HeadlessWorksheet&) = delete;

    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    int AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other) override;
    void GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables) override;
    int IsRegistered() const { return registered; }

private:
    BXVirtualDataBase* view = nullptr;
    int registered = 0;
};

// The running program makes the application's default axis records at start-up, which the
// viewer copies; the headless application object gets them here when it has none.
void EnsureTheApplicationsDefaultAxisRecords();

// The viewer's icon set, which the running program loads at start-up.
void LoadTheViewersIcons();

// The viewer windows that exist, front to back, and their deletion (before their sources).
std::vector<BXGraphicsViewerWindow*> ViewerWindows();
void DeleteViewerWindows();

// The view a new viewer over these sources gets (its pipeline and name as the application
// makes them); null when the application refuses. name holds kNewUserNameSize bytes.
BXVirtualDataBase* MakeTheViewOverSources(const std::vector<HeadlessWorksheet*>& sources, char* name);

// A viewer over the sources, made by its constructor; *status as the constructor left it.
// Null only without memory. The caller deletes it.
BXGraphicsViewerWindow* MakeHeadlessViewer(const std::vector<HeadlessWorksheet*>& sources, int* status,
                                           const char* name = "Results");

// ---- setters, as the palette and the chart-type buttons would leave the loaded chart
// The chart type of item `item` (1-based) of chart-type button `button`, through the grid
// and the viewer's own UpdateTheUniquePlotID; 0 for a cell that does not exist.
int SetChartTypeThroughGridCell(BXGraphicsViewerWindow* viewer, int button, int item);
// A chart type without a cell (files and statistics requests reach those).
void SetChartTypeByID(BXGraphicsViewerWindow* viewer, int32_t chartType, int32_t browsers = 0, int32_t layout = 0);
// The palette's controls of the loaded chart: counts and values of sliders and check boxes
// (at most 5 each) and the pop-up values (at most 5).
void SetPaletteValues(BXGraphicsViewerWindow* viewer, std::initializer_list<double> sliders,
                      std::initializer_list<int> checkBoxes, std::initializer_list<int> popUps);
void SetFillSettings(BXGraphicsViewerWindow* viewer, FillSelection kind, RGBColor colour, int pattern);
// The single picks X, Y, Z and second Z as the palette reports them, with their changed flags.
void SetVariablePicks(BXGraphicsViewerWindow* viewer, int32_t x, int32_t y, int32_t z = -1, int32_t z2 = -1);
// The refit request of the curve fits.
void SetCurveFitRefresh(BXGraphicsViewerWindow* viewer, int on);

// ---- reading the loaded chart as files see it
// The record's image, or `length` bytes of it from `offset` (empty when out of range).
std::vector<uint8_t> LoadedChartImage(BXGraphicsViewerWindow* viewer);
std::vector<uint8_t> LoadedChartBytes(BXGraphicsViewerWindow* viewer, size_t offset, size_t length);
int32_t LoadedChartInt32(BXGraphicsViewerWindow* viewer, size_t offset);

// ---- drawing passes
// The screen pass as an update runs it: the drawing loop into the window's backing store,
// with the window's port current. 0 when the viewer has no window port.
int RunTheScreenPass(BXGraphicsViewerWindow* viewer);
