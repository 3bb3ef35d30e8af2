// The viewer's template commands: "save template as" asks for a file through the put-file
// chooser and writes the look of the charts there; "load template" asks for one through the
// get-file chooser, which offers folders and templates only, and applies it.
//
// A template is written beside its target and put in place only once complete, so an old
// template of the same name survives a save that fails or is cancelled.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMenus.h"
#include "foundation/aliases/AliasRecord.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/files/Files.h"
#include "platform/navigation/Navigation.h"
#include "platform/windows/Windows.h"

#include <string>

namespace {
constexpr OSType kTemplateFileType = 'BXVS';
constexpr UInt32 kTemplatePreferenceKey = 1;
constexpr const char* kUnknownSaveError = "An unknown error occurred during the save operation.";

// The note shown when a chosen template needs a translation that failed.
void ShowTheTranslationFailure(OSErr error)
{
    const bool missing = error == -46 || error == -5031 || error == -44 || error == -54;
    AlertTheUserWithThisMessage(missing ? "The file could not be translated: no translator is available."
                                        : "The file could not be translated.",
                                "");
}
} // namespace

void ViewerInteraction::DoViewerSaveViewerTemplateAttributesAs()
{
    ApplicationMenus* app = TheApplicationMenus();
    if (app) app->BlockTheVariableFloatingPalette(1);
    if (window.subLayerPalette) window.subLayerPalette->HideTheWindow();
    DoExportDataIndependentAttributes(GetAppCreator());
    // Released, the palette comes back as it was, as after Save As.
    if (app) app->BlockTheVariableFloatingPalette(-1);
    DoViewerSynchVisibilityOfGraphicSublayerPalWithControl(0);
}

void ViewerInteraction::DoExportDataIndependentAttributes(unsigned long creator)
{
    GrafPtr saved = nullptr;
    GetPort(&saved);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    NavReplyRecord reply{};
    if (NavPutFileViewerAttributes(creator, kTemplateFileType, &reply) == noErr) {
        if (reply.validRecord) {
            const std::string path = PlatformReplySavePath(&reply);
            FSSpec file{};
            const OSErr named = path.empty() ? static_cast<OSErr>(fnfErr) : FSPathMakeFSSpec(path.c_str(), &file);
            // An existing template stays where it is: the writer replaces it only with a
            // complete new one, and reports a failure naming the file.
            if (!path.empty() && (named == noErr || named == fnfErr)) {
                ExportDataIndependentAttributesNew(&file);
            } else {
                // A place that cannot even be named (a folder that is not one) fails as loudly
                // as a write that breaks off.
                AlertTheUserWithThisMessage(kUnknownSaveError, AliasLeafOf(path).c_str());
            }
        }
        reply.translationNeeded = false;
        NavCompleteSave(&reply, kNavTranslateInPlace);
        NavDisposeReply(&reply);
    }
    SetPort(saved);
}

void ViewerInteraction::DoViewerLoadViewerTemplateAttributes(FSSpec*)
{
    // The file is always asked for: a template the document opener could not recognise
    // may not be one.
    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.optionFlags &= ~kNavAllowMultipleFiles;
    options.optionFlags |= kNavDontAutoTranslate;
    options.preferenceKey = kTemplatePreferenceKey;
    NavEventUPP events = NewNavEventUPP(myOpenAttributeFileEventProc);
    NavObjectFilterUPP filter = NewNavObjectFilterUPP(myOpenAttributeFileFilterProc);
    NavDialogRef dialog = nullptr;
    OSStatus status = NavCreateGetFileDialog(&options, nullptr, events, nullptr, filter, nullptr, &dialog);
    if (status == noErr) status = NavDialogRun(dialog);
    if (status == noErr && NavDialogGetUserAction(dialog) != kNavUserActionOpen) status = userCanceledErr;
    NavReplyRecord reply{};
    bool haveReply = false;
    if (status == noErr) haveReply = NavDialogGetReply(dialog, &reply) == noErr;
    if (dialog) NavDialogDispose(dialog);
    DisposeNavEventUPP(events);
    DisposeNavObjectFilterUPP(filter);
    if (!haveReply) return;
    if (reply.validRecord) {
        if (reply.translationNeeded) {
            const OSErr translated = NavTranslateFile(&reply, kNavTranslateInPlace);
            if (translated != noErr) {
                ShowTheTranslationFailure(translated);
                NavDisposeReply(&reply);
                return;
            }
        }
        long count = 0;
        if (AECountItems(&reply.selection, &count) == noErr)
            for (long i = 1; i <= count; ++i) {
                FSSpec file{};
                AEKeyword key;
                DescType type;
                size_t size = 0;
                if (AEGetNthPtr(&reply.selection, i, typeFSS, &key, &type, &file, sizeof file, &size) != noErr)
                    continue;
                FInfo info{};
                if (FSpGetFInfo(&file, &info) != noErr) continue;
                LoadViewerAttributes(&file);
            }
    }
    NavDisposeReply(&reply);
}

void ViewerInteraction::myOpenAttributeFileEventProc(NavEventCallbackMessage selector, NavCBRecPtr parameters,
                                                         void* userData)
{
    if (selector != kNavCBEvent || userData || !parameters) return;
    EventRecord* event = parameters->eventData.eventDataParms.event;
    ApplicationMenus* app = TheApplicationMenus();
    if (!event || !app) return;
    BaseWindow* target = nullptr;
    const auto window = reinterpret_cast<WindowRef>(event->message);
    if (!window || !app->GetObjectFromWindow(window, &target) || !target) return;
    if (event->what == updateEvt) {
        GrafPtr port = GetWindowPort(window);
        RgnHandle visible = NewRgn();
        if (visible && port) GetPortVisibleRegion(port, visible);
        const bool shown = visible && !EmptyRgn(visible);
        if (visible) DisposeRgn(visible);
        if (!shown) return;
        SetPort(port);
        target->Update(*event);
    } else if (event->what == activateEvt) {
        if (event->modifiers & activeFlag)
            target->Activate(*event);
        else
            target->Deactivate(*event);
    }
}

Boolean ViewerInteraction::myOpenAttributeFileFilterProc(AEDesc* item, void* info, void*, NavFilterModes)
{
    const auto* about = static_cast<const NavFileOrFolderInfo*>(info);
    if (about && about->isFolder) return true;
    if (!item) return true;
    std::string path(AEGetDescDataSize(item), '\0');
    if (path.empty() || AEGetDescData(item, path.data(), path.size()) != noErr) return true;
    FSSpec file{};
    if (FSPathMakeFSSpec(path.c_str(), &file) != noErr) return true;
    long kind = 0;
    return IsThisVAV_ViewerOrA_DB(&file, &kind) && kind == kDocumentKindViewerTemplate;
}
