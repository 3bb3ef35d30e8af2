#pragma once
// The headless viewer calls together with the viewer class, for tests that reach into the
// viewers they make. Tests that only make and pass viewers include HeadlessViewerCalls.h.
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/testing/HeadlessViewerCalls.h"
