#include "graphics/axes/records/ClusterDiagramParameters.h"

#include "graphics/axes/records/AxisDescription.h"
#include "graphics/text/FontDescription.h"

#include <memory>
#include <new>

ClusterDiagramParameters::ClusterDiagramParameters() = default;

ClusterDiagramParameters::~ClusterDiagramParameters()
{
    delete labelFont;
    delete axes;
}

int ClusterDiagramParameters::CloneFromThis(ClusterDiagramParameters* source)
{
    if (source == nullptr || source == this)
        return source == this;
    // A source left partial (no font, or a description lacking an item) cannot be copied.
    if (source->labelFont == nullptr || source->axes == nullptr || !source->axes->HasAllFourItems())
        return 0;
    // Both copies are made before anything of this record changes, so a failure leaves it whole.
    std::unique_ptr<BxFontDescription> font(new (std::nothrow) BxFontDescription);
    if (!font || !font->CloneFromThis(source->labelFont))
        return 0;
    std::unique_ptr<AxisProperty> copy(new (std::nothrow) AxisProperty);
    if (!copy || !copy->CloneFromThis(source->axes))
        return 0;
    treeLineWidth = source->treeLineWidth;
    treeLineColour = source->treeLineColour;
    delete labelFont;
    labelFont = font.release();
    delete axes;
    axes = copy.release();
    return 1;
}
