#pragma once
// Where the statistics palette puts a method's controls in its upper pane, with no display:
// the rows of action buttons, text wells, pop-up menus, check boxes (plain or in groups) and
// edit fields from the top, the variable browsers filling the rest down to the splitter;
// the estimate of the browsers' height before a build; the splitter's drag limits; and the
// splitter animation's steps. The palette window places its widgets at these frames.
//
// Units are pixels of the palette's port, y growing downwards; frames are top, left,
// bottom, right. Text widths come from the caller's measurer (the theme fonts the palette
// draws with); a width below 0 means the text cannot be measured, and the Part's fallbacks
// apply (100 for buttons, pop-ups and check boxes, no label or field otherwise).
#include "statistics/framework/palette/PaletteControls.h"

#include <functional>
#include <string>
#include <vector>

enum class PaletteFont { SmallSystem, MiniSystem, Label };
using PaletteTextMeasure = std::function<int(const std::string& text, PaletteFont font)>;

struct PaletteFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool built = false;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The layout metrics and splitter state (their values at the palette's creation).
struct PaletteLayoutMetrics {
    int layoutCursor = 12;
    int leftMargin = 8;
    int buttonRowHeight = 24;
    int popUpRowHeight = 20;
    int checkBoxRowHeight = 20;
    int editRowHeight = 28;
    int textWellHeight = 20;
    int rowWidthLimit = 380;
    int restSplitPosition = 66;
    int minimumBrowserHeight = 97;
    int browserTop = -51;
    int paneSplitPosition = 66;
    int splitterHeight = 12;
    int drawerIconTop = 4;
};

struct PaletteControlFrames {
    std::vector<std::vector<PaletteFrame>> buttons;   // per row
    std::vector<PaletteFrame> textWells;
    std::vector<PaletteFrame> popUpLabels, popUps;
    std::vector<PaletteFrame> checkBoxes;             // slot order; a box in no group is not built
    std::vector<PaletteFrame> checkBoxGroupLabels;
    std::vector<std::string> checkBoxGroupLabelTexts;
    std::vector<PaletteFrame> editLabels, editFields;
    std::vector<PaletteFrame> browsers;
};

// Lays every kind out from the top in the build's order (buttons, wells, pop-ups, check
// boxes, edit fields, then the browsers), advancing metrics.layoutCursor; the browsers
// start no higher than 54 and end 6 pixels above the splitter's top. portWidth is the
// port's width.
PaletteControlFrames LayOutPaletteControls(const StatisticsPaletteControls& built, PaletteLayoutMetrics& metrics,
                                           int portWidth, const PaletteTextMeasure& measure);

// The narrowest port in which every built control of the frames lies whole, with the left
// margin to spare at the right edge as at the left. Text wells and browsers stretch with the
// port, so they do not count.
int PaletteWidthForControls(const PaletteControlFrames& frames, const PaletteLayoutMetrics& metrics);

// The browsers' frames for `count` browsers from `top` down to the splitter; also what a
// live resize gives them.
std::vector<PaletteFrame> LayOutPaletteBrowsers(int count, int top, const PaletteLayoutMetrics& metrics, int portWidth);

// The estimate before a build from the queues: the browsers' height, with *required set to
// the splitter position the queued controls need. Rows of each kind counted as the layout
// makes them; no button rows count 0.
int GetResultingBrowserHeight(const StatisticsPaletteControls& queued, const PaletteLayoutMetrics& metrics,
                              const PaletteTextMeasure& measure, long* required);

// Whether the splitter may move to `candidate` (from a drag) in a port `portBottom` high.
bool AcceptSplitterCandidate(int candidate, const PaletteLayoutMetrics& metrics, int portBottom);

// The splitter's slide: started with a target distance and a step, it gives each tick's
// move; the last tick's move stops exactly on the target.
class PaletteSplitterAnimation {
public:
    // Mode 129's slide back to the rest position: a sixth of the way per tick.
    void StartReturn(const PaletteLayoutMetrics& metrics);
    // Mode 1's slide down by `target` pixels, 16 per tick.
    void StartGrow(int target);
    bool Running() const { return running; }
    // One tick: the splitter's move, with *ended set on the last tick.
    int Tick(bool* ended);
    int progress = 0, target = 0, step = 1;

private:
    bool running = false;
};
