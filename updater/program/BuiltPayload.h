#pragma once
// The payload this build of the updater carries: the manifest the build wrote when it made
// the payload folder from the build's own program and resources, and the updater's own
// folder where the payload lies (empty when the program cannot find it).
#include "updater/core/PackageUpdate.h"

namespace updater {

UpdatePayload BuiltUpdatePayload();

} // namespace updater
