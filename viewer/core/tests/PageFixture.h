#pragma once
// The page fixture (PageLayersFixture.h) handing out the whole viewer class, for tests that
// call the class's own members.
#include "viewer/core/tests/PageLayersFixture.h"
#include "viewer/core/tests/BareViewerTest.h"

using PageFixture = PageFixtureOf<BXGraphicsViewerWindow>;
