#pragma once
// A stand-in for a chart viewer (window type 1) in the preference windows' tests: a real
// window that records what the preference windows ask of a viewer, and a sheet over it.
#include "app/templates/TemplateWindows.h"
#include "app/window/BaseWindow.h"
#include "graphics/port/PagePort.h"

#include <vector>

class TestViewer : public BaseWindow {
public:
    TestViewer() : BaseWindow(kUtilityWindowID) { SetWindowType(kWindowTypeViewer); }

    void SetWindowAlpha(float alpha) override
    {
        alphas.push_back(alpha);
        BaseWindow::SetWindowAlpha(alpha);
    }
    void InvalidateDrawingArea() override { ++invalidated; }
    void KillThisPreferenceWindow(BaseWindow* window) override { killed.push_back(window); }
    long GetNumberOfLiveCharts() override { return charts; }

    std::vector<float> alphas;
    std::vector<BaseWindow*> killed;
    int invalidated = 0;
    long charts = 1;
};

// A movable-modal sheet of a window.
class TestSheet : public SheetTemplate {
public:
    explicit TestSheet(BaseWindow* parent) : SheetTemplate(parent, title) {}

private:
    static inline char title[] = "Sheet";
};
