// The palette designs: which controls the palette holds for a chart's design kind and
// chart type, with their labels, menus, ranges and defaults. Every design is one run of
// entries in one table, read both by the design itself and by the design-default lookup
// the viewer's palette getters fall back on, so no line exists twice.
//
// Starting values: a control takes the chart's remembered value; an unset one (or one
// the control cannot show: a slider value outside its range, a removed or absent pop-up
// item, a check-box value other than 0 and 1) takes the design's default, which is
// written back into the record. Without a record the default "without a record" is used
// and nothing is written.
#include "palettes/variables/NewVariableSelPallette.h"
#include "palettes/variables/PaletteDesignDefaults.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/resources/Resources.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstring>
#include <vector>

namespace {

// Builds the controls of a chart's floating palette from kDesigns, a flat table in which a Design
// entry opens a run and the entries up to the next Design are its controls, in installing order.
// Small constexpr functions write the entries, and FindDesign turns a design kind and chart type
// into the start of a run. DesignTheFloatingPalette walks that run, installs the controls and
// fills unset values into the caller's record, while FillInThePaletteDesignDefaults fills a record
// without installing anything. GetPaletteDesignDefault finds its run by chart type alone, through
// an index built on first use.
enum class Ctl : uint8_t {
    Design,        // starts a design: kind and chart types (none: every chart type of the kind)
    Check,
    PopUp,         // menu resource; items appended, item texts changed first
    PopUpItems,    // a menu of the given items only
    // Has to stand after the pop-up of the same slot, because the run is carried out in table
    // order and the item is taken from a menu that is already installed.
    Remove,        // hides an item of the pop-up installed before
    // Both slider kinds keep their numbers as doubles in the table. The kind decides which install
    // call is used and whether the record's sliderKinds entry becomes 0 (integer) or 1 (decimal).
    IntSlider,
    DfpSlider,
    Buttons,
    Objects,
    Spider,        // the spider lists, after making the Z pick the active definition
    PopUpValue,    // a pop-up value remembered without a pop-up
};

// Compared with == to tell "not given" from a real default, so it must stay a number that no
// control uses as its starting value. Zero would not do: the clusters slider of chart type 145 has
// 0 as its value without a record and 0.5 as its default.
constexpr double kSame = -12345.0;   // the default without a record is the default
// Stands in the slot of a Design entry where a design kind would be. It has to fit int16_t and
// differ from the real design kinds, or FindByKind would pick these runs for an ordinary kind.
constexpr int kByChartType = kNoChartTypeID;  // a design found by its chart type before the kind
// Value of Entry::special for the one check box whose default depends on another entry of the
// record instead of on the table.
constexpr int kManualLabel = 1;

// One row of the table. The same fields serve every kind of entry, so what a field means depends
// on `kind`, and fields a kind does not use keep their initial values. Code that scans the table
// must therefore test `kind` before it trusts slot, value or types.
struct Entry {
    Ctl kind;
    // For controls, the index into the record's array for that sort of control; check boxes,
    // pop-ups and sliders are numbered separately, so one run can hold a check box 0, a pop-up 0
    // and a slider 0. For buttons it is the row.
    int16_t slot = 0;          // design: its design kind
    const char* label = nullptr;
    // Index into the caller's list of names, which replaces `label` when the list reaches that
    // far; -1 keeps the text of the table.
    int8_t labelEntry = -1;
    int16_t menu = 0;
    // Check boxes hold 0 or 1, pop-ups an item number counted from 1, sliders their position.
    // Remove keeps the item to hide here, and Objects the mode handed to InstallObjectList.
    double value = 0;          // default (with a record)
    // Read for check boxes and sliders only, and only when the caller passes no record. Pop-ups
    // start at `value` in both cases.
    double noRecord = kSame;
    // Inclusive at both ends: a stored slider value equal to either limit is kept.
    double minimum = 0, maximum = 0;
    int16_t ticks = 0;
    // Filled from the front, so the first null ends the list.
    const char* texts[7] = {};  // button titles, appended or given items
    const char* changed[3] = {};  // new texts of items 1 to 3
    // Type 0 is a real chart type (the first design of kind 8 names it), so unused places need -1
    // and not the 0 they start with. D sets them; entries of other kinds keep zeros, which the
    // lookups avoid by testing for Design first.
    int16_t types[8] = {};      // design: its chart types, -1 ended (none: every type)
    int8_t special = 0;
};

// Opens a run. Up to eight chart types fit, and they are written from the front, which lets
// IsEveryType look at the first place only. D(9, {8}) stores 8 followed by seven -1, while D(9)
// stores eight -1 and so covers the chart types of kind 9 that no other run names.
constexpr Entry D(int kind, std::initializer_list<int> types = {})
{
    Entry e{Ctl::Design};
    e.slot = static_cast<int16_t>(kind);
    // Must come before the list is copied, since it overwrites all eight places.
    for (int i = 0; i < 8; ++i) e.types[i] = -1;
    int i = 0;
    for (int t : types) e.types[i++] = static_cast<int16_t>(t);
    return e;
}
// Sets the range to 0 to 1 so that GetPaletteDesignDefault can answer a check box from the same
// fields as a slider. `noRecord` matters where the two starting values differ: CB(0, "Filled
// Arrowheads", 0, 1) shows a tick without a record, but fills 0 into a record that has no value
// yet.
constexpr Entry CB(int slot, const char* label, int on, double noRecord = kSame, int entry = -1)
{
    Entry e{Ctl::Check, static_cast<int16_t>(slot), label, static_cast<int8_t>(entry)};
    e.value = on;
    e.noRecord = noRecord;
    e.minimum = 0;
    e.maximum = 1;
    return e;
}
// A check box whose text the caller's name list can replace. The entry index comes second here but
// last in CB, so take care when changing a line from one form to the other.
constexpr Entry CBL(int slot, int entry, const char* label, int on, double noRecord = kSame)
{
    return CB(slot, label, on, noRecord, entry);
}
// `item` counts from 1 through the menu's own items and then the appended ones. At most seven
// appended and three changed texts fit into an entry. The default is later stored through a
// uint8_t cast, so it has to stay within 1 to 255, because 0 in the record means not set.
constexpr Entry PU(int slot, const char* label, int menu, int item, std::initializer_list<const char*> appended = {},
                   std::initializer_list<const char*> changed = {})
{
    Entry e{Ctl::PopUp, static_cast<int16_t>(slot), label};
    e.menu = static_cast<int16_t>(menu);
    e.value = item;
    int i = 0;
    for (const char* t : appended) e.texts[i++] = t;
    i = 0;
    for (const char* t : changed) e.changed[i++] = t;
    return e;
}
// Goes through PU to store the texts, then changes the kind. Once the kind is PopUpItems the menu
// number is not read again: MenuItemCount counts just the given texts, so the "Type:" pop-up of
// chart type 145 has two items.
constexpr Entry PI(int slot, const char* label, int item, std::initializer_list<const char*> items)
{
    Entry e = PU(slot, label, 29000, item, items);
    e.kind = Ctl::PopUpItems;
    return e;
}
// Changes only the installed menu. The item still counts in MenuItemCount, so a record that holds
// its number keeps it.
constexpr Entry RM(int slot, int item)
{
    Entry e{Ctl::Remove, static_cast<int16_t>(slot)};
    e.value = item;
    return e;
}
// Shared by the four slider forms below, so a new slider field needs setting in one place only.
// The default must lie within the range, because it is written into the record without being
// tested again.
constexpr Entry Slider(Ctl kind, int slot, int entry, const char* label, double minimum, double maximum, double value,
                       int ticks, double noRecord)
{
    Entry e{kind, static_cast<int16_t>(slot), label, static_cast<int8_t>(entry)};
    e.minimum = minimum;
    e.maximum = maximum;
    e.value = value;
    e.ticks = static_cast<int16_t>(ticks);
    e.noRecord = noRecord;
    return e;
}
// An integer slider with a fixed text. The limits are ints here but are kept as doubles, so the
// range test is the same for both slider kinds.
constexpr Entry IS(int slot, const char* label, int minimum, int maximum, int value, int ticks, double noRecord = kSame)
{
    return Slider(Ctl::IntSlider, slot, -1, label, minimum, maximum, value, ticks, noRecord);
}
// Has no parameter for a value without a record, so these sliders start at `value` whether a
// record is given or not.
constexpr Entry ISL(int slot, int entry, const char* label, int minimum, int maximum, int value, int ticks)
{
    return Slider(Ctl::IntSlider, slot, entry, label, minimum, maximum, value, ticks, kSame);
}
// The last argument is easily taken for part of the range. DS(3, "Ellipse Angle", 0, 180, 0, 19,
// 1) has 19 ticks, starts at 1 without a record and puts 0 into a record whose value is unset.
constexpr Entry DS(int slot, const char* label, double minimum, double maximum, double value, int ticks,
                   double noRecord = kSame)
{
    return Slider(Ctl::DfpSlider, slot, -1, label, minimum, maximum, value, ticks, noRecord);
}
// The decimal slider whose text can come from the name list; `entry` is the index in that list and
// need not equal the slot. "Visual Bin Spacing" of chart type 11 is slider 1 but takes name 5.
constexpr Entry DSL(int slot, int entry, const char* label, double minimum, double maximum, double value, int ticks,
                    double noRecord = kSame)
{
    return Slider(Ctl::DfpSlider, slot, entry, label, minimum, maximum, value, ticks, noRecord);
}
// Takes at most seven titles. A design with two button rows uses two entries, rows 0 and 1, and
// nothing about a button is kept in the record.
constexpr Entry BT(int row, std::initializer_list<const char*> titles)
{
    Entry e{Ctl::Buttons, static_cast<int16_t>(row)};
    int i = 0;
    for (const char* t : titles) e.texts[i++] = t;
    return e;
}
constexpr Entry OL(int mode)
{
    Entry e{Ctl::Objects};
    e.value = mode;
    return e;
}
// Tagged so that DesignTheFloatingPalette works out the default from the record. The 1 stored here
// is used when there is no record, and it is also what GetPaletteDesignDefault and
// FillInThePaletteDesignDefaults take.
constexpr Entry Manual(int slot, const char* label)
{
    Entry e = CB(slot, label, 1, 1);
    e.special = kManualLabel;
    return e;
}
constexpr Entry SpiderLists() { return Entry{Ctl::Spider}; }
// Gives a record a pop-up value for a design that shows no pop-up, as chart type 51 does with item
// 1 in slot 0.
constexpr Entry PV(int slot, int item)
{
    Entry e{Ctl::PopUpValue, static_cast<int16_t>(slot)};
    e.value = item;
    return e;
}

// Macros and not constants, because the compiler joins neighbouring string literals: ARROW ".l"
// becomes a single label, which a const char* could not do.
#define PHI "\xCE\xA6:"
#define ARROW "\xE2\x9E\xA4"

// Shared by the designs of chart types 41, 84 and 135, which append these four after the items of
// menu 4047. Their order fixes the item numbers kept in records, so swapping two lines would
// change the meaning of stored values.
const char* const kFourConfidenceIntervals[] = {
    "90.0% Confidence Interval to Mean Bar/Line", "95.0% Confidence Interval to Mean Bar/Line",
    "97.5% Confidence Interval to Mean Bar/Line", "99.0% Confidence Interval to Mean Bar/Line"};

// clang-format off
const Entry kDesigns[] = {
    // ---- design kind 0
    D(0, {4}), CB(0, "Add Ternary Error Regions", 0), CB(1, "Apply Marker Color to Error Regions", 0),
        CB(2, "Draw Counterclockwise", 0),
    D(0, {15}), PU(0, "Type:", 4021, 3), PU(1, "Num:", 4011, 19), CB(0, "Show Object Markers", 0),
        CB(1, "Show Delaunay Triangulations", 0), CB(2, "Apply Unicolor Contour Lines", 1),
    D(0, {16, 139}), PU(0, "Type:", 4010, 2), PU(1, "Num:", 4011, 22), PU(2, "Filter:", 4070, 1), PU(3, "Flip:", 7012, 1),
        CB(0, "Show Contour Labels", 0), CB(1, "Apply Unicolor Contour Lines", 1),
        CB(2, "Apply Numeric Format of 1st WS Column to Labels", 0), BT(0, {" Set Z-Value Range "}),
    D(0, {17}), PU(0, "Type:", 4022, 3), PU(1, "Num:", 4012, 22), CB(0, "Show Object Markers", 0),
        CB(1, "Show Delaunay Triangulations", 0), CB(2, "Apply Unicolor Contour Lines", 1), CB(3, "Draw Counterclockwise", 0),
    D(0, {24}), PU(0, "Lines:", 4025, 1), RM(0, 10), PU(1, "Fill:", 5001, 1), RM(1, 7),
        CBL(0, 0, "Smooth Fill Outline", 0), CB(1, "Remove Markers When Using Lines", 1),
    D(0, {44}), PU(0, "Lines:", 4025, 1), PU(1, "Fill:", 5001, 1), PU(2, "X=Y:", 4029, 1), PU(3, "Show:", 4030, 1),
        IS(0, "Matrix Cells X-Spacing", 0, 26, 0, 14), IS(1, "Matrix Cells Y-Spacing", 0, 26, 0, 14),
        IS(2, "Number of Histogram Bins", 2, 200, 20, 20), CBL(0, 2, "Smooth Fill Outline", 0),
        CB(1, "Skip First & Last Labels", 1), CB(2, "Remove Markers When Using Lines or Convex Hulls", 1),
        CB(3, "Clip Edge Points", 0), BT(0, {"Align Cell Titles", "Individual Cell Title Placement"}),
    D(0, {45}), PU(0, "Type:", 4024, 1), PU(1, PHI, 4026, 1), PU(2, ARROW ".l", 4076, 5), PU(3, ARROW ".h", 4077, 3),
        CB(0, "Filled Arrowheads", 0, 1), BT(0, {"Vector Information"}),
    D(0, {46}), DSL(0, 0, "Vector Scaling", 0.1, 5.0, 1.0, 12), PU(0, PHI, 4026, 1), PU(1, ARROW ".l", 4076, 1),
        PU(2, ARROW ".h", 4077, 1), CBL(0, 1, "Show Object Markers", 0), CBL(1, 2, "Use Optional Vector Length", 0, 1),
        CB(2, "Calculate Vectors From h & v Components", 0, 1), CB(3, "Filled Arrowheads", 0, 1),
        BT(0, {"Vector Information"}),
    D(0, {76}), PU(0, "Type:", 4028, 1), PU(1, "Num:", 4011, 8), PU(2, "CCT:", 4043, 10), PU(3, "Calc:", 4042, 1),
        PU(4, "C.Int:", 4044, 1), CBL(0, 0, "Show Object Markers", 0), CBL(1, 1, "Show Voronoi Polygons", 0),
        CBL(2, 5, "Show Grid", 0), CB(3, "Proceed With Processing Large Dataset", 0),
        ISL(0, 2, "Number of Cells (Shortest X or Y)", 10, 200, 10, 11),
        DSL(1, 3, "Counting Circle Expansion (%)", 0, 100, 0, 9), DS(2, "Major/ Minor Axis (Anisotropy)", 1, 4, 1, 4),
        DS(3, "Ellipse Angle", 0, 180, 0, 19, 1), DS(4, "Inverse Weighting", 0, 2, 0, 21), BT(0, {"Grid To Worksheet"}),
    D(0, {77}), PU(0, "Type:", 4034, 1), PU(1, "Curve:", 4020, 1), PU(2, "X=Y:", 4029, 1), PU(3, "Show:", 4032, 1),
        ISL(0, 0, "X-Spacing", 0, 26, 0, 14), ISL(1, 1, "Y-Spacing", 0, 26, 0, 14), ISL(2, 2, "Number of Bins", 2, 100, 20, 10),
        DSL(3, 3, "Visual Bin Spacing", 0, 1, 0, 5), CBL(0, 4, "Normal Curve Shape", 0),
        CBL(1, 7, "Skip First & Last X Labels", 1), CBL(2, 8, "Skip First & Last Y Labels", 1),
        BT(0, {"Bin Data to Table", "Bin Data to WS"}),
    D(0, {78}), PU(0, "Plot:", 4031, 1), PU(1, "CI:", 4071, 2), CB(0, "Show Mean Line", 1), CB(1, "Show Zero Bias Line", 0),
        CB(2, "Display the Stats Info Outside the Chart", 1), BT(0, {"Data to Table", "Data to WS"}),
    D(0, {82}), PU(0, "Show:", 4035, 1), PU(1, "ADL:", 4036, 1), CB(0, "Show Object Markers", 0),
        CB(1, "Do Not Calculate Area for Clipped Polygons", 0), BT(0, {"Store Calculated Areas in Worksheet"}),
    D(0, {86}), CB(0, "Show Object Markers", 0), CB(1, "Process Large Dataset", 0), BT(0, {"Fry Data to WS"}),
    D(0, {91}), PU(0, "Type:", 4041, 1), PU(1, "Grid:", 4059, 1), PU(2, "W(D):", 4061, 1),
        CB(0, "Pre-Normalize Distance Weights for Each Grid Cell", 0),
        CB(1, "Use X/Y  Coordinates for Labeling WS Columns/Rows", 0), IS(0, "N-Nearest Neighbors", 1, 100, 4, 11),
        IS(1, "Number of Grid Cells Along X", 2, 1000, 10, 22), IS(2, "Number of Grid Cells Along Y", 2, 1000, 10, 22),
        DS(3, "Search Radius as Fraction of Normalized X-Y Range", 0.025, 1.0, 0.25, 39),
        BT(0, {"Grid Values to Worksheet"}),
    D(0, {111}), PU(0, "Show:", 4069, 1), PU(1, "Type:", 4050, 1), PU(2, "Type:", 4068, 1), PU(3, "Scale:", 5016, 1),
        CB(0, "Rotate 90\xC2\xBA CW", 0), CB(1, "Remove Outline of Cells", 1),
    D(0, {127}), PU(0, "Dots:", 8860, 1), PU(1, "Apply:", 8859, 1), DS(0, "Dot Symbol Width Scaling", 0.25, 4.0, 1.0, 20),
        CB(0, "Use Ellipsoids to Display Objects", 0),
    D(0, {129}), OL(1), PU(0, "Order:", 8886, 1), PU(1, "Order:", 8891, 1), PU(2, "Calc:", 8889, 1),
        PU(3, "Calc:", 8890, 1), PU(4, "Flip:", 7012, 1), DS(0, "Top Frame / Heatmap Height Ratio", 0.1, 0.5, 0.2, 5),
        DS(1, "Left Frame / Heatmap Width Ratio", 0.1, 0.5, 0.2, 5), CB(0, "Show Variable Names", 0, 1),
        CB(1, "Show Object Names", 0, 1), CB(2, "Ordinal Dendrogram(s)", 1), CB(3, "Straight Dendrogram(s)", 0, 1),
        CB(4, "Allow Missing Values (Mean Substitute)", 0, 1),
    D(0, {138}), PU(0, "Type:", 4021, 3), PU(1, "Num:", 4011, 19), CB(0, "Show Object Markers", 0),
        CB(1, "Show Delaunay Triangulations", 0), CB(2, "Show Contour Labels", 0), CB(3, "Apply Unicolor Contour Lines", 1),

    // ---- design kind 1: pie charts
    D(1, {13}), OL(1), DS(0, "Extrusion Ratio", 0, 1, 0, 10), IS(1, "Maximum Pies per Row", 1, 10, 1, 10),
        DS(2, "Pie Spacing (Fraction of Available Pane Space)", 0, 0.3, 0.1, 11), PU(0, "Size:", 5007, 1),
        PU(1, "Use:", 4065, 2), PU(2, "Show:", 5228, 3), BT(0, {"Add Labels", "Remove Labels"}),
        CB(0, "Apply Local Marker Color to Pie Slices", 0), CB(1, "Display Variable Title(s)", 0),
        CB(2, "Apply Unicolor Outline to Pie Slices", 0), Manual(3, "Manual Label Placement"),
    D(1, {101, 102}), OL(1), DS(0, "Segment Spacing", 0, 1, 0, 10), IS(1, "Maximum Pies per Row", 1, 10, 1, 10),
        DS(2, "Pie Spacing (Fraction of Available Pane Space)", 0, 0.3, 0.1, 11), PU(0, "Size:", 5007, 1),
        PU(1, "Use:", 4065, 2), PU(2, "Show:", 5228, 3), BT(0, {"Add Labels", "Remove Labels"}),
        CB(0, "Apply Local Marker Color to Pie Slices", 0), CB(1, "Display Variable Title(s)", 0),
        CB(2, "Apply Unicolor Outline to Pie Slices", 0),
    D(1, {120}), OL(1), DS(0, "Extrusion Ratio", 0, 0.5, 0, 10),
        DS(1, "Pie Spacing (Fraction of Available Pane Space)", 0, 0.3, 0.1, 11), IS(2, "Pie Tilt (Degrees)", 10, 80, 60, 8),
        DS(3, "Pie Height/Width Ratio", 0.025, 0.4, 0.1, 16), PU(0, "Size:", 5007, 1), PU(1, "Use:", 4065, 2),
        PU(2, "Show:", 5228, 3), PU(3, "Pie#:", 7560, 1), BT(0, {"Add Labels", "Remove Labels"}),
        CB(0, "Apply Local Marker Color to Pie Slices", 0), CB(1, "Display Variable Title(s)", 0),
        CB(2, "Apply Unicolor Outline to Pie Slices", 0), Manual(3, "Manual Label Placement"),
    D(1, {121}), OL(1), DS(0, "Extrusion Ratio", 0, 0.5, 0, 10),
        DS(1, "Doughnut Spacing (Fraction of Available Pane Space)", 0, 0.3, 0.1, 11),
        IS(2, "Doughnut Tilt (Degrees)", 10, 80, 60, 8), DS(3, "Doughnut Height/Width Ratio", 0.025, 0.4, 0.1, 16),
        DS(4, "Doughnut Core Size (%)", 10, 90, 40, 9), PU(0, "Size:", 5007, 1), PU(1, "Use:", 4065, 2),
        PU(2, "Show:", 5228, 3), PU(3, "No.:", 7560, 1), BT(0, {"Add Labels", "Remove Labels"}),
        CB(0, "Apply Local Marker Color to Slices", 0), CB(1, "Display Variable Title(s)", 0),
        CB(2, "Apply Unicolor Outline to Slices", 0),
    D(1, {134}), DS(0, "Extrusion Ratio", 0, 0.5, 0, 10), DS(1, "Pie Spacing (Fraction of Available Pane Space)", 0, 0.3, 0.1, 11),
        IS(2, "Pie Tilt (Degrees)", 10, 80, 60, 8), DS(3, "Pie Height/Width Ratio", 0.025, 0.4, 0.1, 16),
        PU(0, "Size:", 5007, 1), PU(1, "Use:", 8865, 1), PU(2, "Pie#:", 7560, 1),
        CB(0, "Apply Local Marker Color to Pie Slices", 0), CB(1, "Display Variable Title(s)", 0),
        CB(2, "Apply Unicolor Outline to Pie Slices", 0),

    // ---- design kind 2: histograms and probability charts
    D(2, {11}), PU(0, "Type:", 8855, 1), PU(1, "Curve:", 4020, 3), PU(2, "Order:", 4066, 1), PU(3, "Show:", 4075, 1),
        ISL(0, 0, "Number of Bins (Automatic Mode)", 2, 200, 20, 20), DSL(1, 5, "Visual Bin Spacing", 0, 1, 0, 5),
        CB(0, "Show Normal Curve Shape", 0), CB(1, "Show Cumulative Curve", 0), CB(2, "Show Cumulative Data Points", 0),
        CBL(3, 4, "Start at Min. Value", 0), CB(4, "Treat Data as Integers", 0),
        BT(0, {" Bin Anchor and Width (Manual Mode) "}), BT(1, {"Bin Data to Table", "Bin Data to WS"}),
    D(2, {12}), PU(0, "Type:", 8855, 1), PU(1, "Curve:", 4020, 3), PU(2, "Order:", 4066, 1), PU(3, "Show:", 4074, 1),
        ISL(0, 0, "Number of Bins (Automatic Mode)", 2, 200, 20, 20), DSL(1, 5, "Visual Bin Spacing", 0, 1, 0, 5),
        CB(0, "Show Normal Curve Shape", 0), CB(1, "Show Cumulative Curve", 0), CB(2, "Show Cumulative Data Points", 0),
        CBL(3, 4, "Start at Min. Value", 0), CB(4, "Treat Data as Integers", 0),
        BT(0, {" Bin Anchor and Width (Manual Mode) "}), BT(1, {"Bin Data to Table", "Bin Data to WS"}),
    D(2, {80, 81}), PU(0, "Type:", 6210, 1), PU(1, "Sort:", 6211, 1), PU(2, "Label:", 6212, 1), PU(3, "Fill:", 6213, 1),
        CBL(0, 0, "Case Sensitive Alphabetical Sorting", 1), DSL(0, 1, "Visual Bin Spacing", 0, 1, 0, 5),
        BT(0, {"Bin Data to Table", "Bin Data to WS"}),
    D(2, {83}), PU(0, "Type:", 4037, 2), CB(0, "Show Theoretical Line", 1),
    D(2, {85}), PU(0, "Type:", 4037, 1),
    D(2, {109}), PU(0, "Sort:", 6211, 1), PU(1, "Label:", 6212, 1), CB(0, "Case Sensitive Alphabetical Sorting", 1),
        DS(0, "Extrusion Ratio of Selected Slices", 0, 1, 0, 10), BT(0, {"Bin Data to Table", "Bin Data to WS"}),

    // ---- design kind 3: three-dimensional scatter and surfaces
    D(3, {43}), DSL(0, 0, "X-axis Rotation Angle", 0, 90, 45, 18), DSL(1, 1, "Z-axis Rotation Angle", 0, 360, 45, 18),
        DSL(2, 2, "X-Y Scaling", 0.1, 5.0, 1.0, 10), DSL(3, 3, "Z Scaling", 0.1, 2.0, 1.0, 10),
        DSL(4, 4, "Z Position of X-Y Plane (Normalized)", 0, 1, 0, 11), PU(0, "C.L.:", 4038, 2),
        CBL(0, 5, "Draw Axes", 1, 0), CBL(1, 6, "Draw X-Y Plane", 0), CB(2, "Use Values of 4th Variable for Color Coding", 0),
    D(3, {18}), DSL(0, 0, "X-axis Rotation Angle", 0, 90, 45, 18), DSL(1, 1, "Z-axis Rotation Angle", 0, 360, 45, 18),
        DSL(2, 2, "X-Y Scaling", 0.1, 5.0, 1.0, 10), DSL(3, 3, "Z Scaling", 0.1, 2.0, 1.0, 10),
        DSL(4, 4, "Z Position of X-Y Plane (Normalized)", 0, 1, 0, 11), PU(0, "Flip:", 7012, 1), PU(1, "Add:", 8870, 1),
        PU(2, "Mesh:", 8869, 1), PU(3, "Show:", 8871, 1), PU(4, "Edges:", 29321, 3), CBL(0, 5, "Draw Axes", 1, 0),
        CBL(1, 6, "Draw X-Y Plane", 0), CBL(2, 7, "Add Contour Lines", 0), CB(3, "Make Axis Walls Opaque", 0),
    D(3), DSL(0, 0, "X-axis Rotation Angle", 0, 90, 45, 18), DSL(1, 1, "Z-axis Rotation Angle", 0, 360, 45, 18),
        DSL(2, 2, "X-Y Scaling", 0.1, 5.0, 1.0, 10), DSL(3, 3, "Z Scaling", 0.1, 2.0, 1.0, 10),
        DSL(4, 4, "Z Position of X-Y Plane (Normalized)", 0, 1, 0, 11), CBL(0, 5, "Draw Axes", 1, 0),
        CBL(1, 6, "Draw X-Y Plane", 0), CBL(2, 7, "Add Contour Lines", 0), CB(3, "Make Axis Walls Opaque", 0),

    // ---- design kinds 4 to 7
    D(4), CBL(0, 0, "Use Object & Variable Labels", 1), CB(1, "Use Object Names as Categories", 0),
        CB(2, "Make Axis Walls Opaque", 0), CBL(3, 5, "Use Sort Variable", 0),
        DSL(0, 2, "X-axis Rotation Angle", 0, 90, 45, 18), DSL(1, 3, "Z-axis Rotation Angle", 0, 90, 45, 18),
        DS(2, "Prism/Pyramid Spacing", 0, 25, 12.5, 6), DS(3, "Prism Termination Height", 0.05, 0.5, 0.15, 10),
        PU(0, "Type:", 4095, 1),
    D(5), DSL(0, 0, "X-axis Rotation Angle", 0, 360, 45, 18), DSL(1, 1, "Z-axis Rotation Angle", 0, 360, 45, 18),
        DSL(2, 2, "Y-axis Rotation Angle", 0, 360, 0, 18), PU(0, "Axes:", 4049, 1), CBL(0, 3, "2D Markers", 0),
        CB(1, "Show Variable Names", 0),
    D(6), DSL(0, 0, "X-axis Rotation Angle", 0, 90, 45, 18), DSL(1, 1, "Z-axis Rotation Angle", 0, 90, 45, 18),
        PU(0, "Type:", 6201, 1), PU(1, "X-Z:", 6200, 1), PU(2, "X-Y:", 6200, 1), PU(3, "Y-Z:", 6200, 1),
        CB(0, "Use 2D Markers", 1), CB(1, "Make Axis Walls Opaque", 1),
    D(7), DSL(0, 0, "Bubble Scaling", 0.1, 4.0, 1.0, 18), PU(0, "Type:", 4001, 1), PU(1, "Size:", 4055, 1),
        PU(2, "Lines:", 4056, 1), CB(0, "Use No Fill", 1), CB(1, "Use No Outline", 0),
        CB(2, "Use Square Shaped Bubble Marker", 0),

    // ---- design kind 8: line charts, value histograms and others
    D(8, {0, 1}), CBL(0, 0, "Show Curve Name", 0), CBL(1, 1, "Show Object Markers", 0),
        CBL(2, 2, "Connect Points by Pipeline Order", 0), CB(3, "Break Lines for Missing Data", 0),
        CB(4, "Show Line Series Using the Toolbar Color Gradient", 0),
    D(8, {2}), PU(0, "Type:", 8850, 1), PU(1, "Use:", 8852, 1), DS(0, "Column Width", 0.1, 5.0, 1.0, 18),
    D(8, {3}), PU(0, "Type:", 8851, 1), PU(1, "Use:", 8852, 1), DS(0, "Bar Width", 0.1, 5.0, 1.0, 18),
    D(8, {128}), PU(0, "Apply:", 8893, 1), PU(1, "Range:", 6214, 2), CB(0, "Show Axis Titles", 1),
        CB(1, "Show Axis Labels", 0), CB(2, "Draw Axes Behind Lines", 1), CB(3, "Show Axis Titles at the Top", 0),
        CB(4, "Stack Lines According to Order of Legend Entries", 0), BT(0, {"Reorder Variables"}),
    D(8, {131}), OL(101), PU(0, "Apply:", 8893, 1), CB(0, "Show Axis Titles", 1), CB(1, "Show Axis Labels", 1),
        CB(2, "Show Axis Titles at the Top", 0), CB(3, "Scale Each Group Individually", 0),
        DS(0, "Row Spacing (% of Row Height)", 0, 20, 10, 11), BT(0, {"Reorder Variables", "Sort Variables"}),
    D(8, {132}), OL(101), PU(0, "Apply:", 8893, 1), PU(1, "Calc:", 8894, 1), CB(0, "Show Axis Titles", 1),
        CB(1, "Show Axis Titles at the Top", 0), CB(2, "Use Same Axis Range for All Variables", 0),
        CB(3, "Show Reference Object With Default Line Color", 0), CB(4, "Use Mean Object for Similarities", 0),
        DS(0, "Percentage Nearest Neighbors of Reference Object", 0, 100, 0, 11),
        BT(0, {"Reorder Variables", "Sort Variables"}),
    D(8, {133, 140}), PU(0, "Flip:", 8898, 1), CB(0, "Add Solid Walls", 1), CB(1, "Add Grid at the Position of Series", 0),
        CB(2, "Show Variable Names for Series", 0), CB(3, "Show Series Using the Toolbar Color Gradient", 1),
        DS(0, "Width Depth (X-Offset)", 0.1, 1.0, 0.5, 10), DS(1, "Height Depth (Y-Offset)", 0.1, 1.0, 0.5, 10),
    D(8, {136}), OL(101), PU(0, "Type:", 8856, 1), PU(1, "Order:", 8894, 1), PU(2, "Use:", 8859, 1),
        PU(3, "Treat:", 8857, 1), PU(4, "p:", 8861, 1), DS(0, "Dot Symbol Height Scaling", 0.25, 4.0, 1.0, 20),
        DS(1, "Variable Spacing", 0, 0.5, 0.1, 6), CB(0, "Show Axis Titles at the Top", 0),
        CB(1, "Use Ellipsoids to Display Dot Symbols", 0), CB(2, "Remove Dot Fill Color", 0),
        BT(0, {"Reorder Variables", "Sort Variables"}),
    D(8, {137}), PU(0, "Dots:", 8860, 1), PU(1, "Apply:", 8859, 1), PU(2, "p:", 8861, 1),
        DS(0, "Dot Symbol Height Scaling", 0.25, 4.0, 1.0, 20), DS(1, "Parallel-Axis Spacing", 0, 0.5, 0.1, 6),
        DS(2, "Value-Axis Offset", -0.5, 0.5, 0, 11, 0.1), CB(0, "Show Parallel-Axis Titles at the Top", 0),
        CB(1, "Use Ellipsoids to Display Dot Symbols", 0), CB(2, "Do Not Display Dot Symbols", 0),
        CB(3, "Stack Lines According to Order of Legend Entries", 0), CB(4, "Show Dot Symbols With No Transparency", 1),
        BT(0, {"Reorder Variables"}),
    D(8, {143}), PU(0, "Dots:", 8860, 1), PU(1, "Apply:", 8859, 1), PU(2, "p:", 8862, 1),
        DS(0, "Dot Symbol Height Scaling", 0.25, 4.0, 1.0, 20), DS(1, "Parallel-Axis Spacing", 0, 0.5, 0.1, 6),
        DS(2, "Value-Axis Offset", -0.5, 0.5, 0, 11, 0.1), CB(0, "Show Parallel-Axis Titles at the Top", 0),
        CB(1, "Use Ellipsoids to Display Dot Symbols", 0), CB(2, "Show Dot Symbols With No Transparency", 1),
    D(8, {144}), PU(0, "Flip:", 8898, 1), CB(0, "Add Solid Walls", 1), CB(1, "Add Grid at the Position of Series", 0),
        CB(2, "Show Variable Names for Series", 0), DS(0, "Width Depth (X-Offset)", 0.1, 1.0, 0.5, 10),
        DS(1, "Height Depth (Y-Offset)", 0.1, 1.0, 0.5, 10),

    // ---- design kind 9: stacked series and category series charts
    D(9, {97, 98}), CB(0, "Use Object Names as Categories", 0), CB(1, "Use Sort Variable", 0),
        CB(2, "Show Object Markers", 0),
    D(9, {99, 100}), CB(0, "Use Object Names as Categories", 0), CB(1, "Use Sort Variable", 0),
        CB(2, "Show Object Markers", 0), CB(3, "Break Lines for Missing Data", 0),
        CB(4, "Show Line Series Using the Toolbar Color Gradient", 0),
    D(9, {105}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CB(2, "Enforce Equal Bar Width", 0), CB(3, "Use Separate Axes for Column & Line Graphs", 1),
        PU(0, "Type:", 4058, 1), PU(1, "Fill:", 6213, 1), DS(0, "Column Spacing", 0, 1, 0, 5, 1),
    D(9, {106}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CB(2, "Enforce Equal Bar Width", 0), CB(3, "Use Separate Axes for Bar & Line Graphs", 1),
        PU(0, "Type:", 4054, 1), PU(1, "Fill:", 6213, 1), DS(0, "Bar Spacing", 0, 1, 0, 5, 1),
    D(9, {107, 108}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CB(2, "Use Separate Axes for Area & Line Graphs", 1),
    D(9, {118}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CB(2, "Use Separate Axes for Y1 & Y2", 1),
    D(9, {119}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CB(2, "Use Separate Axes for X1 & X2", 1),
    D(9, {8}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CB(2, "Enforce Equal Column Width", 0), CB(3, "Plot 100% Stacked Column / Area", 0), CB(4, "Show Datum Line", 0),
        PU(0, "Type:", 4078, 1), PU(1, "Fill:", 6213, 1), DS(0, "Column Spacing", 0, 1, 0, 5, 1),
        BT(0, {" User-Defined Datum "}),
    D(9), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CB(2, "Enforce Equal Bar Width", 0), CB(3, "Plot 100% Stacked Bar / Area", 0), CB(4, "Show Datum Line", 0),
        PU(0, "Type:", 4079, 1), PU(1, "Fill:", 6213, 1), DS(0, "Bar Spacing", 0, 1, 0, 5, 1),
        BT(0, {" User-Defined Datum "}),

    // ---- design kind 10: glyphs at X-Y points
    D(10, {14}), DSL(0, 0, "Extrusion Ratio", 0, 1, 0, 18), DSL(1, 1, "Pie Scale", 0.1, 4.0, 1.0, 18),
        PU(0, "Pies:", 5007, 1),
    D(10, {112, 113}), DS(0, "Segment Spacing", 0, 1, 0, 18), DS(1, "Pie Scale", 0.1, 4.0, 1.0, 18),
        PU(0, "Pies:", 5007, 1),
    D(10, {117}), DS(0, "Bar Spacing", 0, 1, 0, 18), DS(1, "Bar Scale", 0.1, 4.0, 1.0, 18), PU(0, "Bars:", 5015, 1),
        CB(0, "Add 3D Effect Without Bar Distortion", 0), CB(1, "Draw Miniature Axes", 0),
        CB(2, "Shift Base of Bar Plots to X-Y Points", 0),

    // ---- design kinds 50, 89 and 92
    D(50), CBL(0, 0, "Show Object Markers", 0), CB(1, "Standardize Variables", 0),
        CB(2, "Treat Undefined Values as Zero", 0), PU(0, "Calc:", 4004, 1),
    D(89), CBL(0, 0, "Show Selected Y-axis Column Graph", 0),
    D(92), OL(1), CB(0, "Apply Object Local Marker Colors to Fill", 0), CB(1, "Auto-Set Axis Labels", 0),
        PU(0, "Type:", 4014, 1), BT(0, {"Reorder Variables"}),

    // ---- design kind 99: directional charts
    D(99, {47}), PU(0, "Type:", 4008, 1), PU(1, "Circle:", 4018, 1), CBL(0, 0, "Plot Mean Direction", 0),
        BT(0, {"Create Summary Table"}),
    D(99, {23}), PU(0, "Int:", 4007, 2), PU(1, "Type:", 4008, 1), PU(2, "Prop:", 4017, 1), PU(3, "Circle:", 4018, 1),
        CBL(0, 0, "Plot Mean Direction", 0), BT(0, {"Create Summary Table"}),

    // ---- design kind 100: stereographic charts
    D(100, {21}), PU(0, "Proj:", 4005, 1), PU(1, "Grid:", 4016, 1), PU(2, "Int:", 4006, 3),
        CB(0, "Show Contour Labels", 0), CB(1, "Apply Unicolor Contour Lines", 0), CB(2, "Show Best Fit Plane", 0),
        BT(0, {"Create Summary Table"}),
    D(100, {22}), PU(0, "Proj:", 4005, 1), PU(1, "Grid:", 4016, 1), CB(0, "Show Best Fit Plane", 0),
        CB(1, "Draw Planes as Planes", 0), BT(0, {"Create Summary Table"}),
    D(100), PU(0, "Proj:", 4005, 1), PU(1, "Grid:", 4016, 1),

    // ---- chart types recognised before their design kind
    D(kByChartType, {92, 93}), PU(0, "Type:", 5008, 1), CB(0, "Mark Highs and Lows", 0),
        CB(1, "Mark Calculated Midpoints", 0), CB(2, "Connect Mid Variable(s) / Midpoints", 0),
        CB(3, "Use Object Names as Categories", 0), CB(4, "Use Sort Variable", 0),
    D(kByChartType, {88, 89}), PU(0, "Type:", 5009, 1), CB(0, "Mark Highs and Lows", 0),
        CB(1, "Mark Calculated Midpoints", 0), CB(2, "Connect Mid Variable(s) / Midpoints", 0),
    D(kByChartType, {94}), PU(0, "Type:", 5010, 1), PU(1, "Add:", 5011, 1), PU(2, "X:", 5012, 1), PU(3, "Y:", 5013, 1),
        PU(4, "Show:", 4030, 1), IS(0, "X-Spacing (Matrix Cells)", 0, 26, 1, 14), IS(1, "Y-Spacing (Matrix Cells)", 0, 26, 1, 14),
        IS(2, "X-Spacing (Mosaic Tiles)", 0, 10, 3, 11), IS(3, "Y-Spacing (Mosaic Tiles)", 0, 10, 3, 11),
        CB(0, "Show Variable Names in X=Y Cells", 1), CB(1, "Use Tile Outline Adornment for Residuals", 1),
        BT(0, {"Align Cell Titles", "Individual Cell Title Placement"}),
    D(kByChartType, {115}), PU(0, "Type:", 4062, 1), PU(1, "Use:", 4063, 1), PU(2, "Show:", 4064, 1),
        CB(0, "Show Observed Probability", 1), CB(1, "Regression Curves Legend Has Precedence", 1),
        BT(0, {"Create Statistics Summary Table"}),
    D(kByChartType, {116}), PU(0, "Type:", 4067, 1), PU(1, "Data:", 4072, 1), CB(0, "Show Diagonal Line", 1),
        CB(1, "Show Object Markers", 0), CB(2, "Plot Quorel-ROC", 0), CB(3, "Mirror ROC Curve", 0),
        BT(0, {"Create Statistics Summary Table"}),

    // ---- design kinds 102 to 105
    D(102), CBL(0, 0, "Show Curve Name", 0), CBL(1, 1, "Show Object Markers", 0),
    D(103), CBL(0, 0, "Show Curve Name", 0), CBL(1, 1, "Show Object Markers", 0),
    D(104), CBL(0, 0, "Show Curve Name", 0), CBL(1, 1, "Show Object Markers", 0),
    D(105), CBL(0, 0, "Show Name", 0), CBL(1, 1, "Show Object Markers", 0),

    // ---- design kind 53: a design per chart type
    D(53, {33, 34, 35, 36, 56, 57}), CBL(0, 0, "Show Object Markers", 0), CBL(1, 1, "Connect Points by Pipeline Order", 0),
    D(53, {37, 38, 52, 53}), CBL(0, 0, "Show Curve Name", 0), CBL(1, 1, "Show Object Markers", 0),
        CBL(2, 2, "Connect Points by Pipeline Order", 0),
    D(53, {54, 55}), CBL(0, 0, "Show Object Markers", 0), CBL(1, 1, "Connect Points by Pipeline Order", 0),
        CBL(2, 2, "Swap Variables in Pairs", 0),
    D(53, {75}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CBL(2, 4, "Draw Bar/Area Frame", 1), PU(0, "Type:", 4027, 1), PU(1, "ADP:", 1286, 1), PU(2, "Range:", 6214, 2),
        PU(3, "Fill:", 6213, 1), DS(0, "Spacing Between Y Series", 0, 1, 0.25, 5), DS(1, "Spacing Between Columns", 0, 1, 0, 5),
    D(53, {79}), CBL(0, 0, "Use Object Names as Categories", 0), CBL(1, 1, "Use Sort Variable", 0),
        CBL(2, 4, "Draw Bar/Area Frame", 1), PU(0, "Type:", 4060, 1), PU(1, "ADP:", 1286, 1), PU(2, "Range:", 6214, 2),
        PU(3, "Fill:", 6213, 1), DS(0, "Spacing Between X Series", 0, 1, 0.25, 5),
        DS(1, "Spacing Between Bars", 0, 1, 0, 5, 1),
    D(53, {95}), PU(0, "Show:", 610, 1), PU(1, "Calc:", 611, 1), CB(0, "Enforce 1:1 Scale", 1),
        CB(1, "Add Calculation-Type as Suffix in Legend Title", 0), CB(2, "Draw Axis", 0), CB(3, "Remove Plot Borders", 1),
        BT(0, {"Store Displayed Data & CP of Selected Polygons in WS"}),
    D(53, {96}), CB(0, "Enforce 1:1 Scale", 1), CB(1, "Draw Axis", 0), CB(2, "Remove Plot Borders", 1),
    D(53, {103}), PU(0, "Show:", 614, 1), CB(0, "Show Object Markers", 0), CB(1, "Enforce 1:1 Scale", 1),
        CB(2, "Draw Axis", 0), CB(3, "Remove Plot Borders", 1), BT(0, {"Store Displayed Data in WS"}),
        BT(1, {"Store X,Y Data & Polygon ID in WS"}),
    D(53, {42, 141}), PU(0, PHI, 4026, 1), CB(0, "Show Object Markers", 0), CB(1, "Remove Radius-Axis", 0),
        CB(2, "Mirror Radius-Axis", 0), CB(3, "Show N, S, E, W Directions Instead of Angle Labels", 0),
        DS(0, "Radius-Axis Offset", 0, 0.5, 0.2, 11),
    D(53, {145}), PI(0, "Type:", 1, {"Mean Bar Plot", "Mean Dot Plot"}),
        PU(1, "Add:", 4047, 1,
           {"90.0% Confidence Interval", "95.0% Confidence Interval", "97.5% Confidence Interval", "99.0% Confidence Interval"},
           {"No Error Bars", "Std. Error of Mean", "Std. Deviation"}),
        DS(0, "Spacing between clusters of grouping variable 1", 0, 1, 0.5, 5, 0),
        DS(1, "Spacing between clusters of grouping variable 2", 1, 5, 1, 5), DS(2, "Dot Scaling", 0.25, 1.5, 1, 6),
    D(53, {41}), PU(0, "Type:", 4097, 1), PU(1, "Whisk:", 4046, 1),
        PU(2, "Add:", 4047, 1, {kFourConfidenceIntervals[0], kFourConfidenceIntervals[1], kFourConfidenceIntervals[2], kFourConfidenceIntervals[3]}),
        CBL(0, 0, "Show Mean on Box & Percentile", 0), CBL(1, 1, "Show Data Points on Box, Percentile", 0),
        CB(2, "Connect Bars / Boxes", 0), CB(3, "X-Axis Proportional to Sample Size", 0),
    D(53, {84}), PU(0, "Type:", 4039, 1), RM(0, 13), PU(1, "Whisk:", 4046, 1),
        PU(2, "Add:", 4047, 1, {kFourConfidenceIntervals[0], kFourConfidenceIntervals[1], kFourConfidenceIntervals[2], kFourConfidenceIntervals[3]}),
        CBL(0, 0, "Show Mean on Box & Percentile", 0), CB(1, "Show Data Points on Box & Percentile", 0),
        CB(2, "Connect Bars / Boxes", 0), CB(3, "X-Axis Proportional to Sample Size", 0),
        CB(4, "Remove Grid Lines Separating Variables", 0),
    D(53, {135}), PU(0, "Type:", 4039, 1), PU(1, "Whisk:", 4046, 1),
        PU(2, "Add:", 4047, 1, {kFourConfidenceIntervals[0], kFourConfidenceIntervals[1], kFourConfidenceIntervals[2], kFourConfidenceIntervals[3]}),
        PU(3, "Show:", 8867, 1), DS(0, "Box/Bar/Diamond Width", 0.6, 1, 0.8, 5), DS(1, "Cluster Spacing", 0, 2, 0, 9),
        CB(0, "Show Mean on Box & Percentile", 0), CB(1, "Show Data Points on Box, Percentile, Diamond", 0),
        CB(2, "Connect Bars / Boxes", 0), CB(3, "Remove Grid Lines Separating Clusters", 0),
    D(53, {40}), CBL(0, 0, "Show Censored Observations", 0), CBL(1, 1, "Show Object Markers", 0),
    D(53, {51}), CB(0, "Show Censored Observations", 0), PV(0, 1),
    D(53, {39}), SpiderLists(), CB(0, "Show Object Markers", 0), CB(1, "Use Line Colors From Object Markers", 0),
        CB(2, "Break Line(s) When Values Missing", 0), CB(3, "Skip Labels for Elements Without Data", 0),
    D(53, {110}), PU(0, "Type:", 4051, 1), PU(1, "Sort:", 4053, 1), PU(2, "Show:", 4073, 1),
        CB(0, "Case Sensitive Alpabetical Sorting", 0), CB(1, "Use User-Defined Mean & Std. Dev", 0),
        CB(2, "Use User-Defined Control Limits", 0), CB(3, "Process-Data Are Proportions", 0),
        BT(0, {"Set User-Defined Mean, Std. Dev & Control Limits"}), BT(1, {"WECO Warning Rules", "Westgard Warning Rules"}),
        DS(0, "K Sigma", 1.5, 4, 3, 6),
    D(53, {104}), OL(1), PU(0, "Type:", 801, 1), PU(1, "Target:", 802, 2), PU(2, "Stack:", 803, 1), PU(3, "Color:", 804, 1),
    D(53, {122}), PU(0, PHI, 4026, 1), PU(1, "Type:", 8887, 1), RM(1, 3), RM(1, 4), DS(0, "Petal Width", 1, 90, 11.25, 18),
        DS(1, "Direction Bin Width", 1, 90, 30, 18), DS(2, "Radius-Axis Offset", 0, 0.5, 0.2, 11),
        CB(0, "Transform Data Into Percentage", 0), CB(1, "Remove Radius-Axis", 0), CB(2, "Mirror Radius-Axis", 1),
        CB(3, "Show N, S, E, W Directions Instead of Angle Labels", 1), BT(0, {"Set Wind-Speed Binning Parameters"}),
    D(53, {123}), PU(0, PHI, 4026, 1), PU(1, "Type:", 8887, 1), RM(1, 3), RM(1, 4), DS(0, "Petal Width", 1, 90, 11.25, 18),
        DS(1, "Radius-Axis Offset", 0, 0.5, 0.2, 11), CB(0, "Transform Data Into Percentage", 0),
        CB(1, "Remove Radius-Axis", 0), CB(2, "Mirror Radius-Axis", 1),
        CB(3, "Show N, S, E, W Directions Instead of Angle Labels", 1),
    D(53, {142}), PU(0, PHI, 4026, 1), PU(1, "Type:", 8899, 1), DS(0, "Petal Width", 1, 90, 11.25, 18),
        DS(1, "Radius-Axis Offset", 0, 0.5, 0.2, 11), CB(0, "Remove Radius-Axis", 0), CB(1, "Mirror Radius-Axis", 0),
        CB(2, "Show N, S, E, W Directions Instead of Angle Labels", 0), CB(3, "Show Spokes in Stacked Area", 0),
    D(53, {124}), PU(0, PHI, 4026, 1), PU(1, "Type:", 8888, 1), DS(0, "Radius-Axis Offset", 0, 0.5, 0.2, 11),
        CB(0, "Remove Radius-Axis", 0), CB(1, "Mirror Radius-Axis", 0),
        CB(2, "Show N, S, E, W Directions Instead of Angle Labels", 0),
    D(53, {125}), PU(0, PHI, 4026, 1), PU(1, "Type:", 8888, 1), DS(0, "Rose Scaling", 0.1, 4, 1, 18),
    D(53, {126}), PU(0, PHI, 4026, 1), PU(1, "Type:", 8887, 3), DS(0, "Rose Scaling", 0.1, 4, 1, 18),
        DS(1, "Petal Width", 1, 90, 11.25, 18),
};
// clang-format on

constexpr int kDesignEntries = static_cast<int>(sizeof kDesigns / sizeof kDesigns[0]);

// Looks at all eight places without stopping at the -1 end mark, so a design that names eight
// types and has no end mark works too.
bool NamesType(const Entry& design, int chartType)
{
    for (int16_t type : design.types)
        if (type == chartType) return true;
    return false;
}

// True for a run that serves its whole design kind. It relies on D filling the list from the
// front. Call it for Design entries only.
bool IsEveryType(const Entry& design) { return design.types[0] == -1; }

// Answers the index of the Design entry itself; the controls start one further on. Kind 3 with
// chart type 18 gives the run that names 18, and kind 3 with a type no run of that kind names
// gives the plain D(3). Kind 0 has no such general run, so an unknown type gives -1 there.
int FindByKind(int kind, int chartType)
{
    for (int i = 0; i < kDesignEntries; ++i)
        if (kDesigns[i].kind == Ctl::Design && kDesigns[i].slot == kind && NamesType(kDesigns[i], chartType)) return i;
    // A second pass and not part of the first, so that a run naming the type wins wherever it
    // stands in the table. In a single pass, a general run placed earlier would hide the special
    // ones after it.
    for (int i = 0; i < kDesignEntries; ++i)
        if (kDesigns[i].kind == Ctl::Design && kDesigns[i].slot == kind && IsEveryType(kDesigns[i])) return i;
    return -1;
}

// The design entry of a design kind and chart type; -1 when there is none.
int FindDesign(int kind, int chartType)
{
    // These kinds go straight to their own runs. For other kinds, such as 53, the runs found by
    // chart type are tried first. The test matters because kinds and chart types use the same
    // numbers: design kind 92 with chart type 92 must reach D(92), not the run that names chart
    // types 92 and 93.
    const bool ownKind = (kind >= 0 && kind <= 10) || kind == 50 || kind == 89 || kind == 92 || kind == 99 || kind == 100;
    // The logistic and ROC charts are designed under kind 0 too, which has no line for them:
    // a viewer file holding either with layout 0 would otherwise show, and report back, no
    // pop-ups or check boxes of its own and lose its stored settings.
    const bool designedUnderKindZero = kind == 0 && (chartType == bxLogisticRegressionChart || chartType == bxROCChart);
    // Finding nothing here is not the end: the search goes on by kind. Kind 53 with chart type 94
    // stops at the run for 94, while kind 53 with chart type 95 passes through and is found by
    // FindByKind.
    if (!ownKind || designedUnderKindZero) {
        // These runs have no general form, so only a named chart type can match.
        for (int i = 0; i < kDesignEntries; ++i)
            if (kDesigns[i].kind == Ctl::Design && kDesigns[i].slot == kByChartType && NamesType(kDesigns[i], chartType))
                return i;
    }
    return FindByKind(kind, chartType);
}

// The label list's entry i, when entries 0 to i are all present; else the line's own text.
const char* LabelFor(const Entry& e, char** names)
{
    // Checks the list from its start, so a list that ends with a null is never read beyond that
    // null. With three names and a null, entry 5 stops at index 3 and the table's own text is
    // used. The result points into the table or into the caller's list and is not a copy.
    if (e.labelEntry < 0 || !names) return e.label;
    for (int i = 0; i <= e.labelEntry; ++i)
        if (!names[i]) return e.label;
    return names[e.labelEntry];
}

// The number of items a pop-up can show: those of the menu resource plus the appended texts. A
// menu that is not found adds nothing, so 0 means the count is unknown, not that the pop-up is
// empty. Items hidden by a Remove entry are still counted.
int MenuItemCount(const Entry& e)
{
    int count = 0;
    if (e.kind == Ctl::PopUp)
        if (const ResourceMenu* menu = GetResourceMenu(e.menu)) count = static_cast<int>(menu->items.size());
    // Counts the filled places, which also covers PopUpItems, where these texts are the whole
    // menu.
    for (const char* text : e.texts) count += text ? 1 : 0;
    return count;
}

// Whether the pop-up of entry `at` shows item `item`: one of its menu's items. An item the
// design hides from the menu is shown when a chart holds it, as the chart reads it: a method
// asks for such an item (the clustered box chart's mean diamonds), and the chart it drew
// turned into another chart when the palette was designed again (its page left and shown).
bool PopUpShows(int at, int item)
{
    const int count = MenuItemCount(kDesigns[at]);
    // The upper limit applies only when the count is known. With four items, 5 is refused; with a
    // count of 0 any item from 1 up is accepted, so a missing menu does not wipe the value a chart
    // has stored.
    if (count > 0 && item > count) return false;
    return item >= 1;
}

int CountOfItems(const char* const* texts)
{
    int n = 0;
    while (n < 7 && texts[n]) ++n;
    return n;
}

} // namespace

// Installs the variable boxes first, then the controls of the run, and closes the design last.
// Answers 1 when everything went in and 0 at the first install that fails; the closing call is
// then skipped, and values already written into the record stay there. `record` may be null:
// controls then start from the values without a record. `names` may be null too, which leaves the
// table's labels.
int NewVariableSelPallette::DesignTheFloatingPalette(long boxCount, BXVirtualDataBase* dataView, int kind,
                                                     int chartType, char** names, DiagramSlidersEtc* record,
                                                     long zPick, int)
{
    // Read before anything is installed, because the closing call at the end needs the state from
    // before the design.
    const int wasAllOnscreen = IsTheViewerToolCurrentlyAllOnscreen();
    // One to four boxes are installed one by one as 0 to boxCount - 1. Five boxes, and more than
    // five, each take a single call with a number of its own, 4 or 5. So three boxes make the
    // calls 0, 1, 2, five make only the call with 4, and a count of 0 or less installs none.
    if (boxCount >= 1 && boxCount <= 4) {
        for (int box = 0; box < boxCount; ++box)
            if (!InstallVariables(box, dataView)) return 0;
    } else if (boxCount == 5) {
        if (!InstallVariables(4, dataView)) return 0;
    } else if (boxCount > 5) {
        // Sent before the install for more than five boxes, and in this case alone.
        SendCharMessage("Ynkj");
        if (!InstallVariables(5, dataView)) return 0;
    }
    // The global application object can be absent, and then the message hub is not asked for. The
    // kind is set before the controls go in.
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->SetTheCurrentDesignKind(kind);
    // A result of -1 is not a failure here: the loop below then starts at the table's end, no
    // control is installed, and the palette is still closed with an answer of 1.
    const int start = FindDesign(kind, chartType);
    // "Manual Label Placement" turns on for a record whose third check box was never set.
    const int thirdCheckWasUnset = record && record->checkBoxValues[2] == -1;
    // The run has no stored length. It ends at the next Design entry, or at the table's end for
    // the last run, so an entry added to a run needs no other change.
    for (int i = start < 0 ? kDesignEntries : start + 1; i < kDesignEntries && kDesigns[i].kind != Ctl::Design; ++i) {
        const Entry& e = kDesigns[i];
        const int slot = e.slot;
        const char* label = LabelFor(e, names);
        int ok = 1;
        switch (e.kind) {
        case Ctl::Check: {
            // The third check box had to be looked at before the loop: its own entry comes earlier
            // in the run and has already replaced -1 by a default when the manual label entry is
            // reached. With entries 2 and 3 both at -1 the result is 1; with entry 2 already at 0
            // and entry 3 at -1 it is 0.
            const int fallback = e.special == kManualLabel ? thirdCheckWasUnset : static_cast<int>(e.value);
            int value = e.noRecord == kSame ? fallback : static_cast<int>(e.noRecord);
            if (e.special == kManualLabel && !record) value = 1;
            if (record) {
                value = record->checkBoxValues[slot];
                // Anything but 0 and 1 counts as unset, -1 included. The default goes back into
                // the record so that the chart and the palette agree on the value; a valid value
                // is left alone.
                if (value != 0 && value != 1) {
                    value = fallback;
                    record->checkBoxValues[slot] = static_cast<int8_t>(value);
                }
            }
            ok = InstallCheckBox(slot, label, value);
            break;
        }
        case Ctl::PopUp:
        case Ctl::PopUpItems: {
            // Starting item, replaced only by a remembered item that the pop-up can show.
            int item = static_cast<int>(e.value);
            if (record) {
                const int remembered = record->popUpValues[slot];
                // In a record, 0 means no item was chosen, since items count from 1. When the
                // remembered item cannot be shown, the default is both written back and installed;
                // for a menu of 9 items, a stored 12 becomes the default item.
                if (remembered == 0 || !PopUpShows(i, remembered)) record->popUpValues[slot] = static_cast<uint8_t>(item);
                else item = remembered;
            }
            const int appended = CountOfItems(e.texts);
            // This kind is tested first because its texts are the whole menu and not additions to
            // one; e.menu must not reach the install call here.
            if (e.kind == Ctl::PopUpItems) {
                ok = InstallPopUpMenuAndUseTheseItemsForMenu(slot, label, item, e.texts, appended);
            } else if (e.changed[0]) {
                // The changed texts replace items counted from 1, and the appended ones follow the
                // menu's own. The "Add:" pop-up of chart type 145 uses this to name its first
                // three items anew and add four intervals.
                const long numbers[3] = {1, 2, 3};
                ok = InstallPopUpMenuAndAppendTheseItemsToMenuAndChangeThese(slot, e.menu, label, item, e.texts, appended,
                                                                            e.changed, numbers, CountOfItems(e.changed));
            } else if (appended) {
                ok = InstallPopUpMenuAndAppendTheseItemsToMenu(slot, e.menu, label, item, e.texts, appended);
            } else {
                ok = InstallPopUpMenu(slot, e.menu, label, item);
            }
            break;
        }
        // Has no result to test, so it cannot stop the design. The record is not touched, even
        // when it holds the item that is hidden.
        case Ctl::Remove: RemovePopupMenusMenuItem(slot, static_cast<short>(e.value)); break;
        case Ctl::IntSlider:
        case Ctl::DfpSlider: {
            const bool decimal = e.kind == Ctl::DfpSlider;
            // Only the value for a missing record; with a record it is replaced just below.
            // "Value-Axis Offset" of chart type 137 starts at 0.1 without a record and at 0 with a
            // record that has none stored.
            double value = e.noRecord == kSame ? e.value : e.noRecord;
            if (record) {
                value = record->sliderValues[slot];
                // Here -1.0 marks an unset slider. The range test is written as a negation so that
                // a NaN is refused too: each comparison with NaN is false, and a test for "below
                // minimum or above maximum" would let it pass. For a range of 10 to 200, a stored
                // 500 becomes the default, while 200 is kept.
                if (value == -1.0 || !(value >= e.minimum && value <= e.maximum)) {
                    value = e.value;
                    record->sliderValues[slot] = value;
                }
                // Set even when the stored value was kept, so the kind follows the present design
                // and not the one the record was last used with.
                record->sliderKinds[slot] = decimal ? 1 : 0;
            }
            // The integer slider gets the value cut toward zero, but the record keeps what it had:
            // a stored 12.7 shows as 12 and stays 12.7 in the record.
            ok = decimal ? InstallDFPSlider(slot, e.minimum, e.maximum, value, e.ticks, label)
                         : InstallIntegerSlider(slot, static_cast<int>(e.minimum), static_cast<int>(e.maximum),
                                                static_cast<int>(std::trunc(value)), e.ticks, label);
            break;
        }
        case Ctl::Buttons: ok = InstallActionButtonRowu(slot, e.texts, CountOfItems(e.texts)); break;
        case Ctl::Objects: ok = InstallObjectList(dataView, static_cast<int>(e.value)); break;
        case Ctl::Spider:
            // -1 means no pick was passed, and the active definition stays as it is. Otherwise the
            // pick is made active before the lists are installed on the next line, so the order of
            // the two must stay.
            if (zPick != -1 && TheGlobalApplicationClass) TheApplicationUserData()->SetActiveGeochemSpiderPlot(zPick);
            ok = InstallGeoSpiderBrowserExtras();
            break;
        case Ctl::PopUpValue:
            // Nothing is installed, so there is no menu to test the value against. Just 0, the
            // mark for not set, is replaced.
            if (record && record->popUpValues[slot] == 0) record->popUpValues[slot] = static_cast<uint8_t>(e.value);
            break;
        // The loop ends before it gets to a Design entry; the case is here so that the switch
        // names every kind.
        case Ctl::Design: break;
        }
        // A failed control ends the design at once, so the entries after it are neither installed
        // nor filled into the record.
        if (!ok) return 0;
    }
    // Must come after the last install. It receives the on-screen state taken at the start.
    TheVariablePalletteDesignIsFinnished(wasAllOnscreen);
    return 1;
}

namespace {

// The first design line naming the chart type, of any design kind; -1 when none does. The
// drawings ask for their palette values many times a drawing, so the lines are looked up
// through an index made once (types past its end are searched for).
int FirstDesignNaming(int chartType)
{
    constexpr int kIndexedTypes = 1024;
    // Built on the first call and kept until the program ends. C++ guarantees that a local static
    // is set up once, even when threads arrive together. The table is constant, so the index does
    // not go out of date.
    static const std::vector<int> first = [] {
        std::vector<int> index(kIndexedTypes, -1);
        // Goes through the table in order and fills only places still at -1, so the first design
        // naming a type would win over a later one. The -1 padding in the type lists is dropped by
        // the test for type >= 0. A type no design names keeps -1, and the caller gets that answer
        // without a search.
        for (int i = 0; i < kDesignEntries; ++i) {
            if (kDesigns[i].kind != Ctl::Design) continue;
            for (int16_t type : kDesigns[i].types)
                if (type >= 0 && type < kIndexedTypes && index[type] < 0) index[type] = i;
        }
        return index;
    }();
    // A negative type wraps past the index's end, where it is looked up line by line.
    if (const size_t slot = static_cast<size_t>(chartType); slot < first.size()) return first[slot];
    // Reached only for types outside the index. It gives the same answer as the index would, the
    // first naming design in table order.
    for (int i = 0; i < kDesignEntries; ++i)
        if (kDesigns[i].kind == Ctl::Design && NamesType(kDesigns[i], chartType)) return i;
    return -1;
}

} // namespace

// Works from the chart type alone, without a design kind, and takes the first entry of the run
// that fits both slot and sort of control. For chart type 76, slider 0 gives the value 10 with the
// range 10 to 200. Any of the three pointers may be null, and on an answer of 0 none of the
// targets is written. The value is the default used with a record, not the one for a missing
// record.
int GetPaletteDesignDefault(int chartType, PaletteControlKind kind, int slot, double* value, double* minimum,
                            double* maximum)
{
    const int start = FirstDesignNaming(chartType);
    if (start < 0) return 0;
    for (int i = start + 1; i < kDesignEntries && kDesigns[i].kind != Ctl::Design; ++i) {
        const Entry& e = kDesigns[i];
        // The slot alone does not pick a control, since check boxes, pop-ups and sliders each
        // count from 0; the test of the kind below completes it.
        if (e.slot != slot) continue;
        // Remove and PopUpValue entries carry a pop-up's slot but match nothing here. For chart
        // type 51, which only remembers a pop-up value, asking for pop-up 0 therefore gives 0.
        const bool match = (kind == kPaletteCheckBox && e.kind == Ctl::Check) ||
                           (kind == kPalettePopUp && (e.kind == Ctl::PopUp || e.kind == Ctl::PopUpItems)) ||
                           (kind == kPaletteSlider && (e.kind == Ctl::IntSlider || e.kind == Ctl::DfpSlider));
        if (!match) continue;
        if (value) *value = e.value;
        // Pop-up entries leave minimum and maximum at 0 in the table, so their range is made here:
        // from 1 up to the number of items.
        if (minimum) *minimum = kind == kPalettePopUp ? 1 : e.minimum;
        if (maximum) {
            // When the items cannot be counted, the limit becomes 255, the largest number that the
            // uint8_t cast of a pop-up value can hold, so the limit turns away no value that a
            // record could contain.
            const int items = MenuItemCount(e);
            *maximum = kind == kPalettePopUp ? (items > 0 ? items : 255) : e.maximum;
        }
        return 1;
    }
    return 0;
}

// Prepares a record the way the design would, without a palette, and finds the run through
// FindDesign so both use the same one. Answers 1 when a run was found, even if no entry needed
// filling. Values that are already valid are not changed, so calling it again with the same kind
// and chart type leaves the record as it is.
int FillInThePaletteDesignDefaults(int kind, int chartType, DiagramSlidersEtc* record, int* sliders, int* checkBoxes)
{
    // Cleared before the early returns, so a caller that gets 0 back reads counts of 0 and not old
    // numbers. Either pointer may be null.
    if (sliders) *sliders = 0;
    if (checkBoxes) *checkBoxes = 0;
    if (!record) return 0;
    const int start = FindDesign(kind, chartType);
    if (start < 0) return 0;
    for (int i = start + 1; i < kDesignEntries && kDesigns[i].kind != Ctl::Design; ++i) {
        const Entry& e = kDesigns[i];
        // Keeps the index into the record's arrays within 0 to 4. Button rows and object lists
        // pass this test too, and are left out by the switch.
        if (e.slot < 0 || e.slot >= 5) continue;
        const int slot = e.slot;
        switch (e.kind) {
        case Ctl::Check:
            if (record->checkBoxValues[slot] != 0 && record->checkBoxValues[slot] != 1)
                record->checkBoxValues[slot] = static_cast<int8_t>(e.value);
            // The highest slot used plus one, not a tally of entries, so the order of the lines
            // does not matter. Check boxes 0, 1 and 2 give 3, and a run holding only slot 3 would
            // give 4.
            if (checkBoxes) *checkBoxes = std::max(*checkBoxes, slot + 1);
            break;
        case Ctl::PopUp:
        case Ctl::PopUpItems:
        case Ctl::PopUpValue:
            // Here 0 alone counts as unset; another stored item is kept without looking at the
            // menu. PopUpValue shares this case, because in the record it is an ordinary pop-up
            // value.
            if (record->popUpValues[slot] == 0) record->popUpValues[slot] = static_cast<uint8_t>(e.value);
            break;
        case Ctl::IntSlider:
        case Ctl::DfpSlider:
            // The same test as in DesignTheFloatingPalette, with -1.0 for unset and a negated
            // range that also refuses NaN. The two have to stay alike, or a record filled here
            // would be changed again when the palette is designed.
            if (record->sliderValues[slot] == -1.0 || !(record->sliderValues[slot] >= e.minimum &&
                                                        record->sliderValues[slot] <= e.maximum))
                record->sliderValues[slot] = e.value;
            // Written for each slider of the run, also when its value was already valid.
            record->sliderKinds[slot] = e.kind == Ctl::DfpSlider ? 1 : 0;
            if (sliders) *sliders = std::max(*sliders, slot + 1);
            break;
        // Buttons, object lists, spider lists and hidden items keep nothing in the record.
        default: break;
        }
    }
    return 1;
}

// ---- what the tests walk over -------------------------------------------------------------------

int CountPaletteDesigns() { return static_cast<int>(std::count_if(std::begin(kDesigns), std::end(kDesigns), [](const Entry& e) {
    // Only the headings are counted, not the controls below them, which makes the result the upper
    // bound for `n` in GetPaletteDesignKey.
    return e.kind == Ctl::Design; })); }

// Designs are numbered from 0 in table order. A count of 0 means the design names no chart type
// and serves its whole kind, while -1 means there is no design n, which a negative n gives too.
// Runs found by chart type report kByChartType as their kind. At most `size` types are written and
// counted, so a count equal to `size` may be cut short.
int GetPaletteDesignKey(int n, int* kind, int* chartTypes, int size)
{
    int seen = 0;
    for (const Entry& e : kDesigns) {
        if (e.kind != Ctl::Design) continue;
        // `seen` goes up for each Design entry whether it is the wanted one or not, so the
        // comparison uses the number of the current design.
        if (seen++ != n) continue;
        if (kind) *kind = e.slot;
        int count = 0;
        for (int16_t type : e.types)
            if (type >= 0 && count < size) chartTypes[count++] = type;
        return count;
    }
    return -1;
}

// Uses the run the palette itself would use and lists its pop-ups in table order. Kind 0 with
// chart type 24 gives the menus 4025 and 5001, both with item 1, and the answer 2. Both arrays
// need room for `size` entries. A kind and chart type without a design give 0, and the arrays are
// left alone.
int ListPaletteDesignMenus(int kind, int chartType, int* menus, int* items, int size)
{
    const int start = FindDesign(kind, chartType);
    int count = 0;
    for (int i = start < 0 ? kDesignEntries : start + 1; i < kDesignEntries && kDesigns[i].kind != Ctl::Design; ++i) {
        // Pop-ups made only from given texts are passed over, as they have no menu resource to
        // report. Once `size` entries are written the rest of the run is skipped, so the answer
        // does not exceed `size`.
        if (kDesigns[i].kind != Ctl::PopUp || count >= size) continue;
        menus[count] = kDesigns[i].menu;
        items[count] = static_cast<int>(kDesigns[i].value);
        ++count;
    }
    return count;
}
