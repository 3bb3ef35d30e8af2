#pragma once
// What this family's drawers share.
// The page-print wrappers: the common page print (charts/common/ChartEntryPoints.h).
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/common/ChartEntryPoints.h"

#include "foundation/log/ErrorLog.h"

#include <cstring>

inline void RunThePieFamilyPagePrint(BXGraphicsViewerWindow* viewer, void (BXGraphicsViewerWindow::*drawer)())
{
    RunTheChartPagePrint(viewer, drawer);
}

// The entries of the drawing loop: the viewer's screen drawer, or the tag in the error log
// when the loop hands no viewer.
inline void RunThePieFamilyEntry(SRefCon viewer, void (BXGraphicsViewerWindow::*draw)(int16_t, int16_t, GDHandle, int, long),
                                 int16_t depth, int16_t flags, GDHandle device, const char* tag)
{
    if (!viewer) {
        SendCharMessage(tag);
        return;
    }
    (reinterpret_cast<BXGraphicsViewerWindow*>(viewer)->*draw)(depth, flags, device, 0, -1);
}

// The slots (fill colour, pattern number, pattern flag) a drawing fills with its variables'
// own fills, copied on entry and put back on every exit.
class PieFamilySlotBackup {
public:
    PieFamilySlotBackup(RGBColor* colours, int16_t* patterns, uint8_t* flags)
        : colour(colours), pattern(patterns), patternOn(flags)
    {
        std::memcpy(savedColour, colour, sizeof savedColour);
        std::memcpy(savedPattern, pattern, sizeof savedPattern);
        std::memcpy(savedPatternOn, patternOn, sizeof savedPatternOn);
    }
    ~PieFamilySlotBackup()
    {
        std::memcpy(colour, savedColour, sizeof savedColour);
        std::memcpy(pattern, savedPattern, sizeof savedPattern);
        std::memcpy(patternOn, savedPatternOn, sizeof savedPatternOn);
    }
    PieFamilySlotBackup(const PieFamilySlotBackup&) = delete;
    PieFamilySlotBackup& operator=(const PieFamilySlotBackup&) = delete;

private:
    RGBColor* colour;
    int16_t* pattern;
    uint8_t* patternOn;
    RGBColor savedColour[kSeriesCount];
    int16_t savedPattern[kSeriesCount];
    uint8_t savedPatternOn[kSeriesCount];
};
