#pragma once
// The start of the chart benchmarks that draw markers: a viewer over its own worksheet "Bench"
// of the given columns, on the charting application (EnsureTheChartingApplication) with the
// marker symbols set up. The worksheet and the viewer go with the object; the program stops
// when the viewer cannot be made.
#include "app/application/GlobalApplicationClass.h"
#include "bench/BenchGlobals.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cstdlib>
#include <vector>

struct MarkerChartBench {
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;

    explicit MarkerChartBench(const std::vector<HeadlessColumn>& columns)
    {
        EnsureTheChartingApplication();
        TheGlobalApplicationClass->SetupTheSymbols();
        source = new HeadlessWorksheet("Bench", columns);
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
        if (!viewer) std::abort();
    }
    ~MarkerChartBench()
    {
        delete viewer;
        delete source;
    }
    MarkerChartBench(const MarkerChartBench&) = delete;
    MarkerChartBench& operator=(const MarkerChartBench&) = delete;
};
