#pragma once
// The viewer's records of files, page objects, the picture pass and the Edit commands.
//
// Plain records the viewer class keeps as members; the class names each under its own
// name (BXGraphicsViewerWindow::DrawingState and so on), so a file that needs only a
// record includes this header instead of the class.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"

#include <cstdint>
#include <memory>

class BaseWindow;
struct ObjectParameters;
class VoidPointerStack;

// Where each of a viewer's five export and clipboard settings stands: the resolutions are
// menu values of the resolution coding, the format 1 PICT, 2 image, 3 PDF, the creator 2
// '8BIM', else 'prvw'. The second setting is not used.
enum ExportSetting : int {
    kClipboardResolutionSetting = 0,
    kExportResolutionSetting = 2,
    kExportFormatSetting = 3,
    kExportCreatorSetting = 4,
};

namespace viewerrecords {

// What a viewer file holds that the window keeps only for the file.
struct ViewerDocumentFileState {
    int32_t settings[5] = {};            // the five document settings (the first not stored)
    double settingValue = 0.0;           // the document setting that is a double
    Rect contentBounds{};                // the window's bounds as the file had them
    int32_t gridExtras[4] = {};          // the grid words the viewer does not use: 3, 6, 7 and 8
    RGBColor gridColour2{};
    double gridNumbers[2] = {};
    VoidPointerStack* firstPageGroups = nullptr;   // the globals' groups until page 0 is read
};

struct PagePicture {
    Handle pdf = nullptr;              // PDF output: the caller's
    PicHandle picture = nullptr;       // picture output: the caller's
    cairo_surface_t* image = nullptr;  // image output: an ARGB surface, the caller's
    longRect rendered{};               // the rectangle drawn, in page pixels at the resolution
    OpenCPicParams parameters{};       // what accompanies PDF data on the clipboard
};

// The state of an export asked for from a rectangle. The export and clipboard settings
// themselves are the viewer's five export settings (ExportSetting above), the values its
// settings dialog edits.
struct ExportSettings {
    int32_t rectangleRequest = 0;       // 1812: the export was asked for from a rectangle
    int32_t rectangleExportRunning = 0;
};

struct PolygonConversionState {
    uint64_t heldSerial = 0;            // 0: none held
    int32_t clipboardCounter = 0;
    std::unique_ptr<BaseWindow> namingDialog;   // until the dialog close-down
};

// The slots own their windows (the viewer's end deletes any still open).
struct ToolWindowSlots {
    std::unique_ptr<BaseWindow> colourThemes;
    std::unique_ptr<BaseWindow> gallery;
    std::unique_ptr<BaseWindow> filter;
    std::unique_ptr<BaseWindow> labels;
    std::unique_ptr<BaseWindow> legendVariable;
    std::unique_ptr<BaseWindow> splitVariable;
    std::unique_ptr<BaseWindow> pagesDrawer;   // made at the first press of its header button
    int32_t xZoomChanged = 0;
    int32_t pendingObjectChange = 0;
    int32_t dataChanged = 0;
};

struct SetTrackingState {
    unsigned long lastDragFlavour = 0;   // the flavour of the last drag of the set
    Rect lastDragRect{};                  // and the rectangle it started from
    int32_t dragsStarted = 0;
};

struct PropertyCopy {
    ObjectParameters* rows = nullptr;   // new[]
    int32_t count = 0;
    ObjectParameters** rowRecords = nullptr;   // new[]: each row's record when taken
};

}  // namespace viewerrecords
