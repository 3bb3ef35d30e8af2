// The PDF user guide: opened in the desktop's PDF viewer, or copied to a file of the user's
// choice when it cannot be shown. The copy is written whole through SafeReplaceFile, so an
// older file of that name stays as it was when the copy fails, and the user is told.
// The HTML help and the two helper applications are not in the bundle: the operations
// that would use them find nothing and end quietly.
#include "app/application/GlobalApplicationClass.h"
#include "app/help/UserGuide.h"
#include "app/main/Startup.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "platform/launch/Launch.h"
#include "platform/navigation/Navigation.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr OSType kPreviewCreator = 'prvw';
constexpr OSType kPDFType = 'PDF ';

constexpr const char* kHTMLHelp = ":Resources:Tarno Help:Tarno Help";
constexpr const char* kSecondApplication = ":Resources:Tarno_PDF_Help:Tarno.app";
constexpr const char* kViewerTranslationHelper = ":Resources:Tarno_Helper_Apps:TarnoVieweHelper.app";

std::string ReportTo()
{
    return std::string("Report error to: ") + GetSupportContact();
}

// The copy question; on OK the guide is copied out.
void OfferTheCopy(GlobalApplicationClass* app, const char* message)
{
    if (ShallWeProceedWithThisOperation(message, "Click OK if you require a copy."))
        app->CopyPDFUserGuideOutfromApplication();
}

void OfferTheCopy(GlobalApplicationClass* app)
{
    OfferTheCopy(app, "Quorel can create a copy of the user guide that can be used outside the application.");
}

void AlertCopyFailed(const char* path)
{
    int16_t item = 0;
    Bx_StandardAlert(kAlertStopAlert, "The copy of the user guide could not be written.", path, nullptr, &item);
}

// The whole guide, or false when it cannot be read.
bool ReadTheGuide(const FSSpec& guide, std::vector<char>* bytes)
{
    int ref = 0;
    if (FSpOpenDF(&guide, fsRdPerm, &ref) != noErr) return false;
    long length = 0;
    bool ok = GetEOF(ref, &length) == noErr && length >= 0;
    if (ok) {
        bytes->resize(static_cast<size_t>(length));
        long count = length;
        ok = length == 0 || (FSRead(ref, &count, bytes->data()) == noErr && count == length);
    }
    FSClose(ref);
    return ok;
}

// Opens the document (none when null) with the application, default launch flags.
OSStatus OpenWith(const FSRef& application, const FSRef* document)
{
    LSLaunchFSRefSpec launch{};
    launch.appRef = &application;
    launch.numDocs = document ? 1 : 0;
    launch.itemRefs = document;
    launch.launchFlags = kLSLaunchDefaults;
    return LSOpenFromRefSpec(&launch, nullptr);
}

} // namespace

OSErr MakeBundleItemFSSpec(const char* partialPath, FSSpec* out)
{
    static constexpr const char* kResources = ":Resources:";
    const size_t prefix = std::strlen(kResources);
    if (!partialPath || !out || std::strncmp(partialPath, kResources, prefix) != 0) return paramErr;
    FSSpec resources;
    if (GetAplicationResourceFSSpecFromBundle(&resources) != noErr) return fnfErr;
    std::string path = resources.path;
    for (const char* c = partialPath + prefix - 1; *c; ++c) path += *c == ':' ? '/' : *c;
    return FSPathMakeFSSpec(path.c_str(), out);
}

int ApplicationCommands::GetMeTheBestPossibleAppForVieweingTheHelpSystem(FSRef* app)
{
    // The viewers are known here only as the handler of PDF files: the desktop's default,
    // else the first application that opens them.
    FSRef found{};
    if (LSGetApplicationForInfo(kPDFType, kPreviewCreator, nullptr, kLSRolesViewer, &found, nullptr) != noErr)
        return 1;
    if (app) *app = found;
    return 0;
}

int GlobalApplicationClass::ProvideTarnoHelpinAdobeAcrobatReader()
{
    // Launch Services need no initialising on this system: there is no failure to report.
    FSRef viewer{};
    const int search = GetMeTheBestPossibleAppForVieweingTheHelpSystem(&viewer);
    if (search != 0) {
        AlertTheUserWithThisMessage("The System cannot find a valid reference to Adobe Acrobat Reader or Preview.",
                                    "Either the System Launch-Services database is corrupted, or these applications "
                                    "are not present on this machine.");
        OfferTheCopy(this, "You can create a copy of the user guide that can be used outside the application.");
        return search;
    }
    FSSpec guide;
    const OSErr made = MakeBundleItemFSSpec(kUserGuidePath, &guide);
    if (made != noErr) {
        AlertTheUserWithThisMessage("The internal PDF help file of Quorel is no longer present in the application package",
                                    "Try to re-install Quorel");
        return made;
    }
    FSRef document{};
    const OSErr referenced = FSpMakeFSRef(&guide, &document);
    if (referenced != noErr) {
        AlertTheUserWithThisMessage("An internal error occurred: FSSPEC->FSREF err.", ReportTo().c_str());
        OfferTheCopy(this);
        return referenced;
    }
    const OSStatus opened = OpenWith(viewer, &document);
    if (opened != noErr) {
        const std::string message =
            std::string("Launch Services OPEN error.  Report the following error code to: ") + GetSupportContact();
        AlertTheUserWithThisMessage(message.c_str(), std::to_string(opened).c_str());
        OfferTheCopy(this);
    }
    return 0;
}

void ApplicationCommands::CopyPDFUserGuideOutfromApplication()
{
    FSSpec guide;
    if (MakeBundleItemFSSpec(kUserGuidePath, &guide) != noErr) return;
    std::vector<char> bytes;
    if (!ReadTheGuide(guide, &bytes)) return;

    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    options.dialogOptionFlags |= kNavSelectDefaultLocation;
    static constexpr char kProposedName[] = "Quorel_Help.pdf";
    options.savedFileName[0] = static_cast<unsigned char>(sizeof kProposedName - 1);
    std::memcpy(options.savedFileName + 1, kProposedName, sizeof kProposedName - 1);
    NavReplyRecord reply;
    const OSErr status = NavPutFile(nullptr, &reply, &options, nullptr, kPDFType, kPreviewCreator, nullptr);
    if (status != noErr) {
        if (status != userCanceledErr) SendCharMessage("@ 77791h", static_cast<long>(status));
        return;
    }
    const std::string path = PlatformReplySavePath(&reply);
    if (reply.validRecord && !path.empty()) {
        const OSErr written = SafeReplaceFile(path.c_str(), [&bytes](int ref) {
            long count = static_cast<long>(bytes.size());
            return bytes.empty() || (FSWrite(ref, &count, bytes.data()) == noErr &&
                                     count == static_cast<long>(bytes.size()));
        });
        if (written == noErr) {
            PlatformSetFileTypeAndCreator(path.c_str(), kPDFType, kPreviewCreator);
            reply.translationNeeded = false;
            NavCompleteSave(&reply, kNavTranslateInPlace);
        } else {
            SendCharMessage("User guide not copied", static_cast<long>(written));
            AlertCopyFailed(path.c_str());
        }
    }
    NavDisposeReply(&reply);
}

// ---- the operations nothing calls: their items are not in the bundle -------------------------

void ApplicationCommands::ProvideTarnoHelpinDefaultBrowser()
{
    FSSpec help;
    FSRef item{}, browser{};
    if (LSGetApplicationForInfo('HTML', 0, CFSTR("html"), kLSRolesViewer, &browser, nullptr) != noErr) return;
    if (MakeBundleItemFSSpec(kHTMLHelp, &help) != noErr || FSpMakeFSRef(&help, &item) != noErr) return;
    OpenWith(browser, &item);
}

int ApplicationCommands::LaunchOtherTarnoOnFailure()
{
    FSSpec application;
    FSRef ref{};
    if (MakeBundleItemFSSpec(kSecondApplication, &application) != noErr || FSpMakeFSRef(&application, &ref) != noErr)
        return 1;
    return OpenWith(ref, nullptr);
}

int ApplicationCommands::GetMeTheAppForImportingOldViewers(FSRef* app)
{
    FSSpec helper;
    FSRef found{};
    if (MakeBundleItemFSSpec(kViewerTranslationHelper, &helper) == noErr && FSpMakeFSRef(&helper, &found) == noErr) {
        if (app) *app = found;
        return 0;
    }
    // Creator codes other than the PDF viewers' name no application on this system.
    for (OSType type : {OSType(0), OSType('BXGT'), OSType('BXVT')}) {
        CFURLRef url = nullptr;
        if (LSGetApplicationForInfo(type, 'BXa2', nullptr, kLSRolesViewer, &found, &url) != noErr) continue;
        if (url) CFRelease(url);
        if (std::strstr(found.path, "TarnoVieweHelper")) {
            if (app) *app = found;
            return 0;
        }
    }
    if (LSFindApplicationForInfo('BXa2', nullptr, nullptr, &found, nullptr) != noErr) return 1;
    if (app) *app = found;
    return 0;
}

int ApplicationCommands::TranslateThisFileAndPlaceTranslationInUsersPrefFolder(FSSpec* file, FSRef* translation)
{
    if (translation || !file) return 1;
    FSRef helper{}, document{};
    if (GetMeTheAppForImportingOldViewers(&helper) != 0 || FSpMakeFSRef(file, &document) != noErr) return 1;
    return OpenWith(helper, &document);
}
