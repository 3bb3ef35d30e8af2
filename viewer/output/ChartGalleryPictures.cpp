// Drawing the gallery's missing pictures: the sample worksheet and a viewer over it, each
// entry's chart type loaded with its sample and printed into a 96 x 96 picture.
#include "viewer/output/ChartGalleryPictures.h"

#include "app/application/ApplicationHints.h"
#include "app/application/ApplicationMessageHub.h"
#include "app/icons/ChartGalleryImages.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/StringHolders.h"
#include "platform/draw/QuickDraw.h"
#include "platform/pict/Pict.h"
#include "viewer/output/ChartGallerySamples.h"

#include <cairo.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The chart type a settings text names in its third field, or -1.
int ChartTypeOfSettings(const char* settings)
{
    std::string text = settings ? settings : "";
    std::vector<std::string> fields;
    for (size_t at = 0; at < text.size();) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t end = text.find(' ', start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? text.size() : end;
    }
    return fields.size() >= 3 ? GetChartIDFromName(fields[2].c_str()) : -1;
}

// The entry's picture drawn into a new 96 x 96 picture; 1 when it has one.
int DrawThePicture(BXGraphicsViewerWindow* viewer, ChartGalleryImage* entry)
{
    const int chartType = ChartTypeOfSettings(entry->settings);
    if (!IsAChartTypeNumber(chartType) || !SetUpTheChartGallerySample(viewer, chartType)) return 0;
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kChartGalleryPictureSide, kChartGalleryPictureSide);
    const int drawn = DrawTheLoadedChartIntoAPicture(viewer, image);
    TakeDownTheChartGallerySample(viewer, chartType);
    std::vector<uint8_t> bytes;
    const Rect frame{0, 0, kChartGalleryPictureSide, kChartGalleryPictureSide};
    const int written = drawn && WritePICTFromSurface(image, frame, &bytes);
    cairo_surface_destroy(image);
    if (!written) return 0;
    OSErr error = noErr;
    entry->picture = ReadPICTAsPicture(bytes.data(), bytes.size(), &error);
    // Not in the cache file yet: the gallery writes it there when it closes.
    entry->size = 0;
    entry->offset = 0;
    return entry->picture ? 1 : 0;
}

} // namespace

int DrawTheChartGalleryPictures(ChartGalleryImage* const* entries, long count)
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    bool missing = false;
    for (long i = 0; entries && i < count; ++i) missing = missing || (entries[i] && !entries[i]->picture);
    if (!app || !missing) return 0;
    GrafPtr port = nullptr;
    GetPort(&port);
    NewVariableSelPallette* palette = app->TakeTheVariableSelPalletteAside();
    // The sample viewer hides the Hints palette as it goes, as any viewer closing does; the
    // viewer in front then found it hidden when it left the front for the gallery, and did
    // not bring it back with the hint of the chart chosen there.
    ApplicationHints* hints = TheApplicationHints();
    const bool hintsShown = hints && hints->IsApplicationMessageListerVisible();
    int drawn = 0;
    {
        std::unique_ptr<HeadlessWorksheet> source(
            new (std::nothrow) HeadlessWorksheet("Chart Gallery Sample", ChartGallerySampleColumns()));
        int status = 0;
        std::unique_ptr<BXGraphicsViewerWindow> viewer(
            source ? MakeHeadlessViewerOfSize({source.get()}, &status, 900, 800, "Chart Gallery Sample") : nullptr);
        if (viewer && status == 1) {
            for (long i = 0; i < count; ++i)
                if (entries[i] && !entries[i]->picture) drawn += DrawThePicture(viewer.get(), entries[i]);
        } else {
            SendCharMessage("@ chart gallery sample viewer not made");
        }
        // The viewer goes before its source.
        viewer.reset();
    }
    app->PutTheVariableSelPalletteBack(palette);
    if (hintsShown && !hints->IsApplicationMessageListerVisible()) hints->ShowApplicationMessageListerPalette(1);
    SetPort(port);
    return drawn;
}
