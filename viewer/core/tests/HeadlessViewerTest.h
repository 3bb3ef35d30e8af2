#pragma once
// The headless viewer fixture (HeadlessViewerLayersTest.h) handing out the whole viewer class,
// for tests that call the class's own members.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/testing/HeadlessViewer.h"

using HeadlessViewerTest = HeadlessViewerTestOf<BXGraphicsViewerWindow>;
