#pragma once
// The viewer's records of the viewer's own dialogs: one slot per dialog, null while it is closed.
//
// Plain records the viewer class keeps as members; the class names each under its own
// name (BXGraphicsViewerWindow::DrawingState and so on), so a file that needs only a
// record includes this header instead of the class.

class BaseDialog;

namespace viewerrecords {

// The slots of the viewer's own dialogs, one per dialog (the class says how they are kept).
struct DialogSlots {
    BaseDialog* axes2D = nullptr;
    BaseDialog* matrixScatterAxes = nullptr;
    BaseDialog* barSeriesAxes = nullptr;
    BaseDialog* dendrogramAxes = nullptr;
    BaseDialog* ternaryAxes = nullptr;
    BaseDialog* structuralAxes = nullptr;
    BaseDialog* polarAxes = nullptr;
    BaseDialog* spiderAxes = nullptr;
    BaseDialog* threeDAxes = nullptr;
    BaseDialog* exportSettings = nullptr;
    BaseDialog* grid = nullptr;
    BaseDialog* quartz = nullptr;
    BaseDialog* chartSize = nullptr;
    BaseDialog* subscripts = nullptr;
    BaseDialog* curveFit = nullptr;
    BaseDialog* errorBars = nullptr;
    BaseDialog* contour = nullptr;
    BaseDialog* polygonByName = nullptr;
    BaseDialog* otherFontSize = nullptr;
    BaseDialog* qualityControl = nullptr;
    BaseDialog* datum = nullptr;
    BaseDialog* histogramBins = nullptr;
    BaseDialog* plotScale = nullptr;
    BaseDialog* contourRange = nullptr;
    BaseDialog* windSpeedBins = nullptr;
    BaseDialog* spiderReorder = nullptr;
    BaseDialog* pieAxes = nullptr;
    BaseDialog* mosaicAxes = nullptr;
    BaseDialog* columnGraphAxes = nullptr;
};

}  // namespace viewerrecords
