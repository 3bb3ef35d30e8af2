#pragma once
// A drawn object of a viewer page (text, line, shape, image, text frame, table). Only what
// the clipboard uses exists so far: an object can be made and deleted, and hands out its
// picture (owned by the object).
#include "platform/draw/QuickDraw.h"

class BXOtherPlotObjects {
public:
    BXOtherPlotObjects();
    virtual ~BXOtherPlotObjects();
    BXOtherPlotObjects(const BXOtherPlotObjects&) = delete;
    BXOtherPlotObjects& operator=(const BXOtherPlotObjects&) = delete;

    // The object's picture, owned by the object; null when it has none.
    PicHandle GetPicHandleForObject();
};
