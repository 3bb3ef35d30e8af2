#pragma once
// A headless viewer with one chart over a two-column worksheet, made afresh every 400 uses
// so that what accepted inputs add to it (templates, depot entries) does not pile up over a
// long run. Null while the application cannot make one.
#include "fuzz/HeadlessDrawing.h"
#include "viewer/testing/HeadlessViewer.h"

inline BXGraphicsViewerWindow* RecycledHeadlessViewer()
{
    static HeadlessWorksheet* source = nullptr;
    static BXGraphicsViewerWindow* viewer = nullptr;
    static int uses = 0;
    if (viewer && ++uses % 400 == 0) {
        delete viewer;
        viewer = nullptr;
    }
    if (!source)
        source = new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1", "2"}}, {"Weight", kBXSubNumbers, {"3", "4"}}});
    if (!viewer) {
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
    }
    return viewer;
}

// One headless viewer for the whole run, over a two-column worksheet, on an application
// with its default axis records. Null while the application cannot make one.
inline BXGraphicsViewerWindow* OnceMadeHeadlessViewer()
{
    static BXGraphicsViewerWindow* viewer = [] {
        if (!HeadlessWorksheetApplicationReady()) return static_cast<BXGraphicsViewerWindow*>(nullptr);
        EnsureTheApplicationsDefaultAxisRecords();
        static auto* source = new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1.5", "1.7"}},
                                                             {"Weight", kBXSubNumbers, {"60", "70"}}});
        int status = 0;
        return MakeHeadlessViewer({source}, &status);
    }();
    return viewer;
}
