#pragma once
// The dendrogram settings of a cluster diagram: tree line width and colour, the label font
// and the axes. The record owns its font description and axis description.
#include "platform/core/MacTypes.h"

#include <cstdint>

class AxisProperty;
class BxFontDescription;

class ClusterDiagramParameters {
public:
    ClusterDiagramParameters();
    ~ClusterDiagramParameters();
    ClusterDiagramParameters(const ClusterDiagramParameters&) = delete;
    ClusterDiagramParameters& operator=(const ClusterDiagramParameters&) = delete;

    // Makes this record a copy of the source, with its own font and axes. A null source, or
    // one lacking a font or any of the four axis items, is refused (0) and this record stays
    // as it was; so does a copy that cannot be made. Font and axes held before are deleted.
    int CloneFromThis(ClusterDiagramParameters* source);

    int32_t treeLineWidth = 255;              // pen width of the dendrogram's lines
    RGBColor treeLineColour = {0, 0, 0};
    BxFontDescription* labelFont = nullptr;   // owned, or null
    AxisProperty* axes = nullptr;             // owned, or null
};
