// Launching through GIO's application database: content types from the file's bytes and
// name, handlers from the desktop files and the user's mimeapps.list.
#include "platform/launch/Launch.h"

#include "platform/core/System.h"
#include "platform/testing/LauncherFake.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <string>
#include <vector>

namespace {

// Answers the LS calls by turning a path, or a type, creator or extension, into a content type and
// asking GIO which application handles it. Opening runs through OpenPath and Launch; looking up
// runs through HandlerForType and AnswerApplication, which hands the application back as the path
// of its desktop file. The public calls and OpenPath keep the application in an AppHolder, while
// Launch and AnswerApplication only borrow it. The launcher fake replaces the start of an
// application but not the search for one.
constexpr OSType kPreviewCreator = 0x70727677;  // 'prvw'
constexpr OSType kReaderCreator = 0x4341524F;   // 'CARO'

void LaunchLog(const std::string& line) { PlatformLog(line.c_str()); }

// Owns one reference and drops it on every way out. It must not be copied, since both copies would
// release the same reference, and app should be set only while it is null, or the earlier
// reference is lost.
struct AppHolder {
    GAppInfo* app = nullptr;
    ~AppHolder() {
        if (app) g_object_unref(app);
    }
};

std::string ContentTypeOfPath(const char* path) {
    GFile* file = g_file_new_for_path(path);
    GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    std::string type;
    if (info) {
        const char* t = g_file_info_get_content_type(info);
        // The text belongs to info, so it is copied before info is released.
        if (t) type = t;
        g_object_unref(info);
    }
    g_object_unref(file);
    return type;
}

// The default handler of a content type, else the first that handles it.
GAppInfo* HandlerForType(const std::string& contentType) {
    // An empty type means the file could not be queried or the details matched nothing, so there
    // is nothing to ask GIO for.
    if (contentType.empty()) return nullptr;
    GAppInfo* app = g_app_info_get_default_for_type(contentType.c_str(), FALSE);
    if (app) return app;
    GList* all = g_app_info_get_all_for_type(contentType.c_str());
    // Takes a reference of its own, because freeing the list releases every element in it. The
    // caller thus owns the result in both cases.
    if (all) app = G_APP_INFO(g_object_ref(all->data));
    g_list_free_full(all, g_object_unref);
    return app;
}

std::string DesktopFileOf(GAppInfo* app) {
    if (!app || !G_IS_DESKTOP_APP_INFO(app)) return std::string();
    const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app));
    return file ? file : "";
}

// The URL is cleared first, so it is null after any error, while the FSRef is written only on
// success. The URL comes from a Create call, so the caller releases it.
OSStatus AnswerApplication(GAppInfo* app, FSRef* outAppRef, CFURLRef* outAppURL) {
    if (outAppURL) *outAppURL = nullptr;
    if (!app) return kLSApplicationNotFoundErr;
    std::string file = DesktopFileOf(app);
    // The path must leave room for its final zero. A longer one counts as not found, because a
    // shortened path would name another file.
    if (file.empty() || file.size() >= sizeof(FSRef::path)) return kLSApplicationNotFoundErr;
    FSRef ref{};
    g_strlcpy(ref.path, file.c_str(), sizeof ref.path);
    if (outAppRef) *outAppRef = ref;
    if (outAppURL) *outAppURL = CFURLCreateFromFSRef(kCFAllocatorDefault, &ref);
    return noErr;
}

std::string UriOfPath(const char* path) {
    GFile* file = g_file_new_for_path(path);
    char* uri = g_file_get_uri(file);
    std::string result = uri ? uri : "";
    g_free(uri);
    g_object_unref(file);
    return result;
}

// Opens the URIs with the application (null: nothing handles them). Under the launcher
// fake the opening is recorded instead.
OSStatus Launch(GAppInfo* app, const std::vector<std::string>& uris) {
    // Comes before the null check, so under the fake a file nothing handles is still recorded,
    // with an empty desktop file name, and counts as opened.
    if (LauncherFakeActive()) {
        RecordFakeLaunch(DesktopFileOf(app), uris);
        return noErr;
    }
    if (!app) return kLSApplicationNotFoundErr;
    GList* list = nullptr;
    // The list only points at the text of uris, which has to stay unchanged until the launch
    // returns. Afterwards the list alone is freed. With no URIs it stays null and the application
    // starts without a document.
    for (const std::string& u : uris) list = g_list_append(list, (gpointer)u.c_str());
    GError* error = nullptr;
    gboolean ok = g_app_info_launch_uris(app, list, nullptr, &error);
    g_list_free(list);
    if (!ok) {
        LaunchLog(std::string("Launch: ") + g_app_info_get_name(app) + " did not start" + (error ? std::string(": ") + error->message : std::string()));
        if (error) g_error_free(error);
        return kLSUnknownErr;
    }
    return noErr;
}

OSStatus OpenPath(const char* path, FSRef* outLaunchedRef) {
    if (!path || !*path) return paramErr;
    // Checked first because a missing file has no content type and would otherwise be reported as
    // having no application.
    if (!g_file_test(path, G_FILE_TEST_EXISTS)) return fnfErr;
    AppHolder handler;
    handler.app = HandlerForType(ContentTypeOfPath(path));
    if (!handler.app && !LauncherFakeActive()) return kLSApplicationNotFoundErr;
    OSStatus status = Launch(handler.app, {UriOfPath(path)});
    // The answer's own status is dropped: the file is already open, so an application without a
    // usable desktop file path leaves the FSRef as it was and the call still succeeds.
    if (status == noErr && outLaunchedRef && handler.app) AnswerApplication(handler.app, outLaunchedRef, nullptr);
    return status;
}

// The content type a Mac file type, a creator or an extension stands for; empty for none.
std::string ContentTypeForInfo(OSType type, OSType creator, const char* extension) {
    if (extension && *extension) {
        // The guess goes by file name alone, so "pdf" is tried as "file.pdf". An uncertain guess
        // is ignored, and the type and then the creator decide.
        std::string name = std::string("file.") + extension;
        gboolean uncertain = TRUE;
        char* guessed = g_content_type_guess(name.c_str(), nullptr, 0, &uncertain);
        std::string result = guessed && !uncertain ? guessed : "";
        g_free(guessed);
        if (!result.empty()) return result;
    }
    switch (type) {
    case 0x50444620: return "application/pdf";  // 'PDF '
    case 0x48544D4C: return "text/html";        // 'HTML'
    case 0x54455854: return "text/plain";       // 'TEXT'
    case 0x50494354: return "image/x-pict";     // 'PICT'
    case 0x504E4766: return "image/png";        // 'PNGf'
    case 0x4A504547: return "image/jpeg";       // 'JPEG'
    case 0x54494646: return "image/tiff";       // 'TIFF'
    default: break;
    }
    // Reached only when neither extension nor type gave an answer: type 0 with the first creator
    // gives PDF, while 0x54455854 with the same creator stays plain text.
    if (creator == kPreviewCreator || creator == kReaderCreator) return "application/pdf";
    return std::string();
}

}  // namespace

OSStatus LSInit(LSInitializeFlags) { return noErr; }
OSStatus LSTerm() { return noErr; }

OSStatus LSOpenFSRef(const FSRef* inRef, FSRef* outLaunchedRef) { return inRef ? OpenPath(inRef->path, outLaunchedRef) : paramErr; }

OSStatus LSOpenCFURLRef(CFURLRef inURL, CFURLRef* outLaunchedURL) {
    if (outLaunchedURL) *outLaunchedURL = nullptr;
    if (!inURL) return paramErr;
    // Starts out zeroed, so an empty path after a successful open means that no application could
    // be named, and the URL stays null.
    FSRef app{};
    OSStatus status = OpenPath(PlatformCFURLPath(inURL), &app);
    if (status == noErr && outLaunchedURL && app.path[0]) *outLaunchedURL = CFURLCreateFromFSRef(kCFAllocatorDefault, &app);
    return status;
}

OSStatus LSOpenFromRefSpec(const LSLaunchFSRefSpec* inLaunchSpec, FSRef* outLaunchedRef) {
    // A null itemRefs is accepted when numDocs is 0, which with an application given just starts
    // it.
    if (!inLaunchSpec || (inLaunchSpec->numDocs > 0 && !inLaunchSpec->itemRefs)) return paramErr;
    if (!inLaunchSpec->appRef) {
        if (inLaunchSpec->numDocs == 0) return paramErr;
        // Each document goes to the handler of its own type. The first failure ends the loop with
        // the earlier documents already opened, and outLaunchedRef holds the application of the
        // last one that was named.
        for (ItemCount i = 0; i < inLaunchSpec->numDocs; ++i) {
            OSStatus status = OpenPath(inLaunchSpec->itemRefs[i].path, outLaunchedRef);
            if (status != noErr) return status;
        }
        return noErr;
    }
    AppHolder app;
    app.app = G_APP_INFO(g_desktop_app_info_new_from_filename(inLaunchSpec->appRef->path));
    if (!app.app) return kLSNotAnApplicationErr;
    std::vector<std::string> uris;
    for (ItemCount i = 0; i < inLaunchSpec->numDocs; ++i) {
        const char* path = inLaunchSpec->itemRefs[i].path;
        // All documents are looked at before the launch, so one missing file means the application
        // is not started at all.
        if (!g_file_test(path, G_FILE_TEST_EXISTS)) return fnfErr;
        uris.push_back(UriOfPath(path));
    }
    OSStatus status = Launch(app.app, uris);
    if (status == noErr && outLaunchedRef) *outLaunchedRef = *inLaunchSpec->appRef;
    return status;
}

OSStatus LSGetApplicationForItem(const FSRef* inItemRef, LSRolesMask, FSRef* outAppRef, CFURLRef* outAppURL) {
    if (outAppURL) *outAppURL = nullptr;
    if (!inItemRef) return paramErr;
    if (!g_file_test(inItemRef->path, G_FILE_TEST_EXISTS)) return fnfErr;
    AppHolder app;
    // The answer depends on the file's content type alone; the roles asked for are not looked at.
    app.app = HandlerForType(ContentTypeOfPath(inItemRef->path));
    return AnswerApplication(app.app, outAppRef, outAppURL);
}

OSStatus LSFindApplicationForInfo(OSType inCreator, CFStringRef inBundleID, CFStringRef, FSRef* outAppRef, CFURLRef* outAppURL) {
    if (outAppURL) *outAppURL = nullptr;
    AppHolder app;
    const char* id = inBundleID ? PlatformCFStringUTF8(inBundleID) : nullptr;
    if (id && *id) {
        // A bundle identifier is taken as a desktop file ID, with or without its suffix.
        std::string desktopID = g_str_has_suffix(id, ".desktop") ? std::string(id) : std::string(id) + ".desktop";
        app.app = G_APP_INFO(g_desktop_app_info_new(desktopID.c_str()));
    }
    // Reached without an identifier or when no desktop file has that ID. With type 0 and no
    // extension, only the creator can still give a content type.
    if (!app.app) app.app = HandlerForType(ContentTypeForInfo(0, inCreator, nullptr));
    return AnswerApplication(app.app, outAppRef, outAppURL);
}

OSStatus LSGetApplicationForInfo(OSType inType, OSType inCreator, CFStringRef inExtension, LSRolesMask, FSRef* outAppRef, CFURLRef* outAppURL) {
    if (outAppURL) *outAppURL = nullptr;
    AppHolder app;
    // Here all three details count, in the order extension, type, creator. A null extension is
    // passed on as null and skipped.
    app.app = HandlerForType(ContentTypeForInfo(inType, inCreator, inExtension ? PlatformCFStringUTF8(inExtension) : nullptr));
    return AnswerApplication(app.app, outAppRef, outAppURL);
}
