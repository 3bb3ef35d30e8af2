#pragma once
// The bare viewer fixture (BareViewerLayersTest.h) handing out the whole viewer class, for
// tests that call the class's own members.
#include "viewer/core/tests/BareViewerLayersTest.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

using BareViewerTest = BareViewerTestOf<BXGraphicsViewerWindow>;
