#pragma once
// The chart drawer tests' fixture (ChartViewerLayersTest.h) handing out the whole viewer
// class, for tests that call the class's own members.
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "viewer/testing/HeadlessViewer.h"

using ChartViewerTest = ChartViewerTestOf<BXGraphicsViewerWindow>;
