#include "updater/program/BuiltPayload.h"

#include "updater/core/OwnFolder.h"
// Written by quorel-make-update-payload into the build folder.
#include "UpdatePayloadManifest.h"

namespace updater {

UpdatePayload BuiltUpdatePayload()
{
    UpdatePayload payload;
    for (const UpdateManifestEntry& e : kBuiltPayloadManifest) payload.entries.push_back(e);
    if (GetAplicationResourceFSSpecFromBundle(&payload.ownFolder) != 0) payload.ownFolder.clear();
    return payload;
}

} // namespace updater
