#pragma once
// What of one port reached the screen: the parts flushed while the recorder is the port
// flush handler (SetPortFlushHandler), all of the port for a flush without a region. Tests
// of drawing done between updates check with it that the drawing was also shown.
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <vector>

struct ShownPortParts {
    static CGrafPtr& Port()
    {
        static CGrafPtr port = nullptr;
        return port;
    }
    static std::vector<Rect>& Parts()
    {
        static std::vector<Rect> parts;
        return parts;
    }
    static void Record(CGrafPtr port, RgnHandle region)
    {
        if (port != Port()) return;
        Rect part;
        if (region) GetRegionBounds(region, &part);
        else GetPortBounds(port, &part);
        Parts().push_back(part);
    }
    static bool Shown(Point at)
    {
        for (const Rect& part : Parts())
            if (PtInRect(at, &part)) return true;
        return false;
    }
};
