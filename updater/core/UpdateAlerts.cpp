#include "updater/core/UpdateAlerts.h"

#include "updater/core/UpdateResults.h"

#include <cerrno>
#include <cstdio>

namespace updater {

namespace {

UpdaterAlertHandler gUpdaterAlertHandler = nullptr;

// The copy steps that write into the installed copy, and the commit.
bool WritesIntoTheCopy(int result)
{
    for (int role = 0; role < kUpdateRoleCount; ++role)
        if (result == UpdateCopyStepCode(static_cast<UpdateRole>(role), kUpdateStepCreate) ||
            result == UpdateCopyStepCode(static_cast<UpdateRole>(role), kUpdateStepWrite))
            return true;
    return result == kUpdateCommitFailed;
}

bool ThePayloadIsDamaged(int result)
{
    switch (result) {
    case kUpdateExecutableSourceMissing:
    case kUpdateResourceSourceMissing:
    case kUpdateVersionSourceMissing:
    case kUpdateSplashSourceMissing:
    case kUpdatePayloadDamaged:
    case kUpdatePayloadNotAProgram:
        return true;
    default:
        return false;
    }
}

} // namespace

UpdaterAlertHandler SetUpdaterAlertHandler(UpdaterAlertHandler handler)
{
    UpdaterAlertHandler previous = gUpdaterAlertHandler;
    gUpdaterAlertHandler = handler;
    return previous;
}

void UpdaterAlert(const char* message, const char* explanation)
{
    if (gUpdaterAlertHandler) gUpdaterAlertHandler(message, explanation);
    else std::fprintf(stderr, "%s\n%s\n", message ? message : "", explanation ? explanation : "");
}

UpdateOutcomeText UpdateOutcomeAlert(int result, int systemError, const char* supportAddress)
{
    if (result > 0) return {kUpdateSucceededMessage, kUpdateSucceededExplanation};
    if (ThePayloadIsDamaged(result)) return {kUpdateReadError2Message, kUpdateInstallerCorrupted};
    if (WritesIntoTheCopy(result) && (systemError == EACCES || systemError == EPERM || systemError == EROFS))
        return {kUpdateNoWriteMessage, kUpdateNoWriteExplanation};
    std::string explanation = "Report the error: " + std::to_string(result);
    if (supportAddress && *supportAddress) explanation += std::string(" to ") + supportAddress;
    return {kUpdateUnknownErrorMessage, explanation};
}

} // namespace updater
