#pragma once
// The frequency wind rose's data: the viewer's wind-speed bin settings read by name, the
// class bounds they give, and the observations classed by strength and direction sector
// into the rose matrix the engine draws.
#include "viewer/core/ViewerChartFamilyRecords.h"

#include <vector>

struct ViewerChartMirrors;

using WindSpeedBins = viewerrecords::WindSpeedBinSettings;

// The loaded chart's speed bins live in its depot, so that each chart keeps its own and its
// file keeps them: a copy to read, and the keeping of a changed copy.
WindSpeedBins WindSpeedBinsOfTheChart(const ViewerChartMirrors& mirrors);
void KeepTheWindSpeedBins(ViewerChartMirrors& mirrors, const WindSpeedBins& bins);

// The settings' fields in the order the bin dialog takes them: direction start, direction
// width, calm bound, then six groups of a class width and a class count, the label format
// (scientific when positive), its decimals and the note. Groups are counted from 0.
inline constexpr int kWindSpeedGroups = 6;
inline double& WindBinStart(WindSpeedBins& b) { return b.limits[0]; }
inline double& WindBinWidth(WindSpeedBins& b) { return b.limits[1]; }
inline double& WindCalmBound(WindSpeedBins& b) { return b.limits[2]; }
inline double& WindGroupWidth(WindSpeedBins& b, int g) { return g == 0 ? b.limits[3] : b.steps[g - 1]; }
inline long& WindGroupCount(WindSpeedBins& b, int g) { return g < 5 ? b.counts[g] : b.flags[0]; }
inline long& WindLabelFormat(WindSpeedBins& b) { return b.flags[1]; }
inline long& WindLabelDecimals(WindSpeedBins& b) { return b.flags[2]; }
inline char* WindBinNote(WindSpeedBins& b) { return b.text; }

// The classes: lower and upper bounds and mids; class 0 is the calm class.
struct WindClasses {
    std::vector<double> from, to, mid;
    long Count() const { return static_cast<long>(from.size()); }
};
// The class bounds for the largest strength `largest`, after the settings' guards (each
// replacement stored); the start and width as the guards leave them.
bool WindClassBounds(WindSpeedBins& bins, double largest, WindClasses* classes, double* start, double* width);

// The counted rose: rows 0 .. classes - 1 of frequencies by column, the row of the
// columns' sector mids, and each observation's class and column (-1 when not counted).
struct WindRoseCounts {
    WindClasses classes;
    std::vector<std::vector<double>> rows;
    std::vector<long> classOf, columnOf;
    long columns = 0, counted = 0;
    // Row pointers for the engine (classes, then the mids).
    std::vector<double*> Matrix();
};
// Classes the strengths and directions (rewritten in place as class and sector mids) of n
// observations into the rose with sectors of `sectorWidth` degrees, storing the calm count
// and percentage in the settings' start and width fields; percentages of all counted
// observations when `percent`. false when memory runs out.
bool CountTheWindRose(WindSpeedBins& bins, double* strengths, double* directions, long n, double sectorWidth,
                      bool percent, WindRoseCounts* out);
