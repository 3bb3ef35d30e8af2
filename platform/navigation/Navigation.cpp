#include "platform/navigation/Navigation.h"

#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/images/Images.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/core/AddressSanitizer.h"
#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

enum DialogKind { kGetFile = 1, kPutFile, kAskSave, kAskDiscard };

CFStringRef Retained(CFStringRef s) { return s ? static_cast<CFStringRef>(CFRetain(s)) : nullptr; }
void Release(CFStringRef s)
{
    if (s) CFRelease(s);
}
std::string Text(CFStringRef s) { return s ? PlatformCFStringUTF8(s) : ""; }

bool PathExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ---- The folder memory of the preference keys -------------------------------------------

std::string MemoryPath()
{
    std::string prefs = PlatformPreferencesFolderPath();
    if (prefs.empty()) return std::string();
    std::string maker = prefs + "/Brennix";
    ::mkdir(maker.c_str(), 0755);
    return maker + "/Navigation Folders";
}

std::map<UInt32, std::string> ReadMemory()
{
    std::map<UInt32, std::string> memory;
    std::string path = MemoryPath();
    gchar* text = nullptr;
    gsize length = 0;
    if (path.empty() || !g_file_get_contents(path.c_str(), &text, &length, nullptr)) return memory;
    std::istringstream in(std::string(text, length));
    g_free(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab > 10) continue;
        char* end = nullptr;
        unsigned long key = std::strtoul(line.c_str(), &end, 10);
        if (end != line.c_str() + tab || key > 0xFFFFFFFFul) continue;
        std::string folder = line.substr(tab + 1);
        if (!folder.empty() && folder[0] == '/' && IsValidUTF8(folder)) memory[static_cast<UInt32>(key)] = folder;
    }
    return memory;
}

void RememberFolder(UInt32 key, const std::string& folder)
{
    if (key == 0 || folder.empty() || folder.find('\n') != std::string::npos) return;
    std::map<UInt32, std::string> memory = ReadMemory();
    if (memory[key] == folder) return;
    memory[key] = folder;
    std::string text;
    for (const auto& entry : memory) text += std::to_string(entry.first) + "\t" + entry.second + "\n";
    std::string path = MemoryPath();
    if (path.empty()) return;
    OSErr status = SafeReplaceFile(path.c_str(), [&](int refNum) {
        long count = static_cast<long>(text.size());
        return FSWrite(refNum, &count, text.data()) == noErr ? 1 : 0;
    });
    if (status != noErr) PlatformLog("The chooser's folder could not be remembered");
}

// ---- Replaced files -----------------------------------------------------------------------
// A save that replaces a file keeps the old file under a second name beside it until the
// save completes (NavCompleteSave); a reply disposed of without completing puts the old
// file back when nothing took its place, so a failed write never loses it. The second name
// is a save's temporary file, held locked while the reply lives: a program killed in
// between leaves it unlocked, and the next save or open of the document removes it.

struct KeptOldFile {
    std::string backup, target;
    int fd = -1;
};

std::map<const void*, KeptOldFile>& Backups()  // reply → the old file it keeps
{
    static std::map<const void*, KeptOldFile> backups;
    return backups;
}

KeptOldFile KeepOldFile(const std::string& target)
{
    KeptOldFile kept{std::string(), target, -1};
    kept.fd = PlatformLinkSaveTemporaryFile(target, &kept.backup);
    if (kept.fd >= 0) return kept;
    // No hard links on this file system: a copy, with the old file's permission bits.
    struct stat old;
    gchar* bytes = nullptr;
    gsize length = 0;
    if (::stat(target.c_str(), &old) != 0 || !g_file_get_contents(target.c_str(), &bytes, &length, nullptr))
        return KeptOldFile{};
    kept.fd = PlatformCreateSaveTemporaryFile(target, old.st_mode & 07777, &kept.backup);
    bool copied = kept.fd >= 0;
    for (gsize done = 0; copied && done < length;) {
        const ssize_t n = ::write(kept.fd, bytes + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) copied = false;
        else done += static_cast<gsize>(n);
    }
    g_free(bytes);
    if (copied) return kept;
    if (kept.fd >= 0) {
        ::unlink(kept.backup.c_str());
        ::close(kept.fd);
    }
    return KeptOldFile{};
}

// Ends the keeping of an old file: it goes back in place when nothing took the target's
// place (renamed while still held, so no cleaner takes it on the way), else it goes.
void ReleaseOldFile(const KeptOldFile& kept)
{
    if (!PathExists(kept.target)) {
        if (::rename(kept.backup.c_str(), kept.target.c_str()) != 0) PlatformLog("The replaced file could not be put back");
    } else {
        ::unlink(kept.backup.c_str());
    }
    ::close(kept.fd);
}

} // namespace

struct __NavDialog {
    DialogKind kind;
    NavDialogCreationOptions options{};
    NavAskSaveChangesAction askAction = kNavSaveChangesOther;
    OSType fileType = 0, fileCreator = 0;
    NavEventUPP eventProc = nullptr;
    NavPreviewUPP previewProc = nullptr;
    NavObjectFilterUPP filterProc = nullptr;
    void* clientData = nullptr;
    bool running = false, ended = false, disposePending = false;
    int busy = 0;
    NavUserAction userAction = kNavUserActionNone;
    std::vector<std::string> chosen;  // get file: the files; put file: the folder
    CFStringRef saveFileName = nullptr;
    bool replacing = false;
    GtkWidget* widget = nullptr;
    WindowRef window = nullptr;
    WindowRef deactivated = nullptr;  // the front window, inactive while the chooser is up

    ~__NavDialog()
    {
        Release(options.clientName);
        Release(options.windowTitle);
        Release(options.actionButtonLabel);
        Release(options.cancelButtonLabel);
        Release(options.saveFileName);
        Release(options.message);
        Release(saveFileName);
        if (widget) gtk_widget_destroy(widget);
    }
};

namespace {

void Finish(NavDialogRef d)
{
    if (d->busy == 0 && d->disposePending) delete d;
}

// A chooser is a window in front of the program's own, as the system's choosers are: the
// front window is deactivated while it is up and activated again when it goes, so what a
// window hides while it is inactive (its palettes) comes back. The chooser is no window
// of the program's list, and without this the front window never heard it had left.
void TakeTheActivation(NavDialogRef d)
{
    WindowRef front = FrontNonFloatingWindow();
    if (front && IsWindowActive(front) && ActivateWindow(front, false) == noErr) d->deactivated = front;
}

void GiveTheActivationBack(NavDialogRef d)
{
    WindowRef front = d->deactivated;
    d->deactivated = nullptr;
    if (front && IsValidWindowPtr(front) && FrontNonFloatingWindow() == front) ActivateWindow(front, true);
}

// Tells the caller the answer: the user action, then the end of the dialog.
void Deliver(NavDialogRef d, NavUserAction action)
{
    d->userAction = action;
    d->ended = true;
    if (d->widget) {
        gtk_widget_destroy(d->widget);
        d->widget = nullptr;
    }
    GiveTheActivationBack(d);
    if (action == kNavUserActionOpen || action == kNavUserActionSaveAs) {
        std::string folder = d->kind == kGetFile && !d->chosen.empty() ? FolderOf(d->chosen[0])
                                                                       : (d->chosen.empty() ? "" : d->chosen[0]);
        RememberFolder(d->options.preferenceKey, folder);
    }
    if (!d->eventProc) return;
    ++d->busy;
    NavCBRec record{};
    record.version = 0;
    record.context = d;
    record.window = d->window;
    record.userAction = action;
    d->eventProc(kNavCBUserAction, &record, d->clientData);
    record.userAction = action;
    d->eventProc(kNavCBTerminate, &record, d->clientData);
    --d->busy;
}

void SetChosenSave(NavDialogRef d, const std::string& path)
{
    d->chosen.assign(1, FolderOf(path));
    Release(d->saveFileName);
    d->saveFileName = PlatformCFStringCreateWithUTF8(LeafOf(path));
    d->replacing = PathExists(path);
}

bool FilterShows(NavDialogRef d, const std::string& path)
{
    if (!d->filterProc) return true;
    AEDesc item;
    AEInitializeDesc(&item);
    if (AECreateDesc(typeFileURL, path.data(), path.size(), &item) != noErr) return true;
    NavFileOrFolderInfo info{};
    info.isFolder = IsFolder(path);
    if (!info.isFolder) {
        PlatformGetFileTypeAndCreator(path.c_str(), &info.finderInfo.fdType, &info.finderInfo.fdCreator);
        struct stat st;
        if (::stat(path.c_str(), &st) == 0) info.dataSize = static_cast<uint64_t>(st.st_size);
    }
    Boolean shows = d->filterProc(&item, &info, d->clientData, kNavFilteringBrowserList);
    AEDisposeDesc(&item);
    return shows;
}

const char* DefaultTitle(DialogKind kind)
{
    switch (kind) {
    case kGetFile: return "Open";
    case kPutFile: return "Save";
    case kAskSave: return "Save Changes";
    case kAskDiscard: return "Discard Changes";
    }
    return "";
}

std::string DocumentName(NavDialogRef d)
{
    std::string name = Text(d->options.saveFileName);
    return name.empty() ? "Untitled" : name;
}

std::string QuestionText(NavDialogRef d)
{
    if (d->kind == kAskDiscard) return "Do you want to discard the changes you made to the document \u201C" + DocumentName(d) + "\u201D?";
    if (d->askAction == kNavSaveChangesQuittingApplication)
        return "Do you want to save the changes you made in the document \u201C" + DocumentName(d) +
               "\u201D before quitting?";
    return "Do you want to save the changes you made in the document \u201C" + DocumentName(d) + "\u201D?";
}

// The answer from the script, or the headless answer (cancel).
void AnswerWithoutPerson(NavDialogRef d, const std::string& title, const std::string& message)
{
    static const ModalInteractionKind kinds[] = {kModalGetFile, kModalGetFile, kModalPutFile, kModalAskSaveChanges,
                                                 kModalAskDiscardChanges};
    ScriptedAnswer answer;
    bool scripted = ModalScriptingActive() && TakeScriptedAnswer(kinds[d->kind], title.c_str(), message.c_str(), &answer);
    NavUserAction action = kNavUserActionCancel;
    if (scripted) {
        switch (d->kind) {
        case kGetFile:
            if (!answer.cancel) {
                for (const std::string& path : answer.paths) {
                    if (answer.typed || FilterShows(d, path)) d->chosen.push_back(path);
                    else PlatformLog(("The chooser's filter hides " + path).c_str());
                }
                if (!(d->options.optionFlags & kNavAllowMultipleFiles) && d->chosen.size() > 1) d->chosen.resize(1);
                if (!d->chosen.empty()) action = kNavUserActionOpen;
            }
            break;
        case kPutFile:
            if (!answer.cancel && !answer.paths.empty() && !answer.paths[0].empty()) {
                SetChosenSave(d, answer.paths[0]);
                action = kNavUserActionSaveAs;
            }
            break;
        case kAskSave:
            action = answer.save == kScriptedSave       ? kNavUserActionSaveChanges
                     : answer.save == kScriptedDontSave ? kNavUserActionDontSaveChanges
                                                        : kNavUserActionCancel;
            break;
        case kAskDiscard: action = answer.discard ? kNavUserActionDiscardChanges : kNavUserActionCancel; break;
        }
    }
    Deliver(d, action);
}

// ---- GTK dialogs --------------------------------------------------------------------------

// GTK's location field asks the filter about each file it would offer as a completion, in a
// path it makes for the question and never frees (the file list frees its own). Those paths
// are the toolkit's loss, a few bytes a file a key, and nothing of ours can free them, since
// the filter cannot tell who asks. In a sanitizer build they are marked as not leaked: their
// stack ends in GLib's allocator, so the leak check at quit would report them as ours. A path
// the list frees later loses the mark with it.
gboolean CustomFilter(const GtkFileFilterInfo* info, gpointer data)
{
    auto* d = static_cast<NavDialogRef>(data);
#if QUOREL_ADDRESS_SANITIZER
    if (info->filename) __lsan_ignore_object(info->filename);
#endif
    return info->filename ? FilterShows(d, info->filename) : TRUE;
}

// Tab in the chooser's location field completes the typed name as far as the files on offer
// agree, or moves the cursor past an offered completion. GTK's own handler of that key drops
// both strings it makes for the completion (the typed part and the common prefix) at every
// Tab, so the dialog takes the key before the field sees it and completes the same way.
// GTK's handler takes a plain Tab only (Control-Tab moves the focus on), as this one does.
gboolean CompleteTheLocationOnTab(GtkWidget* dialog, GdkEventKey* event, gpointer)
{
    if (event->keyval != GDK_KEY_Tab || (event->state & GDK_CONTROL_MASK)) return FALSE;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog));
    const GType locationField = g_type_from_name("GtkFileChooserEntry");
    if (!focus || !locationField || !g_type_is_a(G_OBJECT_TYPE(focus), locationField) || !GTK_IS_ENTRY(focus))
        return FALSE;
    GtkEditable* editable = GTK_EDITABLE(focus);
    int start = 0, end = 0;
    gtk_editable_get_selection_bounds(editable, &start, &end);
    if (start != end) {
        gtk_editable_set_position(editable, std::max(start, end));
        return TRUE;
    }
    GtkEntryCompletion* completion = gtk_entry_get_completion(GTK_ENTRY(focus));
    gchar* typed = gtk_editable_get_chars(editable, 0, start);
    // The field offers no names before it has listed a folder: there is no model to ask.
    const bool offers = completion && gtk_entry_completion_get_model(completion);
    gchar* prefix = offers && typed ? gtk_entry_completion_compute_prefix(completion, typed) : nullptr;
    const size_t typedLength = typed ? std::strlen(typed) : 0;
    const size_t prefixLength = prefix ? std::strlen(prefix) : 0;
    if (prefixLength > typedLength) {
        int position = start;
        gtk_editable_insert_text(editable, prefix + typedLength, static_cast<int>(prefixLength - typedLength),
                                 &position);
        gtk_editable_set_position(editable, position);
    } else {
        gtk_widget_error_bell(focus);
    }
    g_free(prefix);
    g_free(typed);
    return TRUE;
}

void UpdatePreview(GtkFileChooser* chooser, gpointer data)
{
    GtkWidget* image = GTK_WIDGET(data);
    gchar* file = gtk_file_chooser_get_preview_filename(chooser);
    GdkPixbuf* pixbuf = file ? CreateImageThumbnail(file, 128) : nullptr;
    g_free(file);
    gtk_image_set_from_pixbuf(GTK_IMAGE(image), pixbuf);
    if (pixbuf) g_object_unref(pixbuf);
    gtk_file_chooser_set_preview_widget_active(chooser, pixbuf != nullptr);
}

enum { kResponseSave = 1, kResponseCancel = 2, kResponseDontSave = 3, kResponseDiscard = 4 };

void OnResponse(GtkDialog* widget, gint response, gpointer data)
{
    auto* d = static_cast<NavDialogRef>(data);
    if (d->ended) return;
    NavUserAction action = kNavUserActionCancel;
    if (d->kind == kGetFile && response == GTK_RESPONSE_ACCEPT) {
        GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(widget));
        for (GSList* f = files; f; f = f->next) {
            const char* path = static_cast<const char*>(f->data);
            if (IsValidUTF8(path)) d->chosen.emplace_back(path);
            else PlatformLog("A chosen file whose name is not UTF-8 was left out");
        }
        g_slist_free_full(files, g_free);
        if (d->chosen.empty()) {
            // Open with a location the chooser passed as resolved but turned into no file is
            // no cancel: closing would drop the user's choice without a word. The chooser
            // stays up for another try.
            PlatformLog("Open named no file; the chooser stays up");
            return;
        }
        action = kNavUserActionOpen;
    } else if (d->kind == kPutFile && response == GTK_RESPONSE_ACCEPT) {
        gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(widget));
        if (path && IsValidUTF8(path)) {
            SetChosenSave(d, path);
            action = kNavUserActionSaveAs;
        } else if (path) {
            PlatformLog("A save name that is not UTF-8 was refused");
        }
        g_free(path);
    } else if (d->kind == kAskSave) {
        action = response == kResponseSave       ? kNavUserActionSaveChanges
                 : response == kResponseDontSave ? kNavUserActionDontSaveChanges
                                                 : kNavUserActionCancel;
    } else if (d->kind == kAskDiscard) {
        action = response == kResponseDiscard ? kNavUserActionDiscardChanges : kNavUserActionCancel;
    }
    Deliver(d, action);
    Finish(d);
}

GtkWidget* MakeWidget(NavDialogRef d, const std::string& title, const std::string& message)
{
    GtkWindow* parent = nullptr;
    if (d->options.parentWindow) {
        GtkWidget* w = GetWindowGtkWindow(d->options.parentWindow);
        if (w) parent = GTK_WINDOW(w);
    }
    GtkWidget* widget = nullptr;
    std::string action = Text(d->options.actionButtonLabel), cancel = Text(d->options.cancelButtonLabel);
    if (cancel.empty()) cancel = "_Cancel";
    if (d->kind == kGetFile || d->kind == kPutFile) {
        bool open = d->kind == kGetFile;
        if (action.empty()) action = open ? "_Open" : "_Save";
        widget = gtk_file_chooser_dialog_new(title.c_str(), parent,
                                             open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE,
                                             cancel.c_str(), GTK_RESPONSE_CANCEL, action.c_str(), GTK_RESPONSE_ACCEPT,
                                             nullptr);
        // Return in the typed location (or on a file of the list) presses Open or Save:
        // the chooser activates its dialog's default, and without one Return did nothing.
        gtk_dialog_set_default_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT);
        g_signal_connect(widget, "key-press-event", G_CALLBACK(CompleteTheLocationOnTab), nullptr);
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(widget);
        gtk_file_chooser_set_local_only(chooser, TRUE);
        std::string folder = PlatformNavigationFolderForKey(d->options.preferenceKey);
        // With no folder of its own an open chooser starts where a save chooser does, in
        // the working folder; left alone it shows the recent files, not a folder.
        if ((folder.empty() || !IsFolder(folder)) && open) {
            gchar* working = g_get_current_dir();
            folder = working ? working : "";
            g_free(working);
        }
        if (!folder.empty() && IsFolder(folder)) gtk_file_chooser_set_current_folder(chooser, folder.c_str());
        if (open) {
            gtk_file_chooser_set_select_multiple(chooser, (d->options.optionFlags & kNavAllowMultipleFiles) != 0);
            if (d->filterProc) {
                GtkFileFilter* filter = gtk_file_filter_new();
                gtk_file_filter_add_custom(filter, GTK_FILE_FILTER_FILENAME, CustomFilter, d, nullptr);
                gtk_file_chooser_set_filter(chooser, filter);
            }
            GtkWidget* image = gtk_image_new();
            gtk_file_chooser_set_preview_widget(chooser, image);
            g_signal_connect(chooser, "update-preview", G_CALLBACK(UpdatePreview), image);
        } else {
            gtk_file_chooser_set_do_overwrite_confirmation(
                chooser, (d->options.optionFlags & kNavDontConfirmReplacement) == 0);
            std::string name = Text(d->options.saveFileName);
            gtk_file_chooser_set_current_name(chooser, name.empty() ? "untitled" : name.c_str());
        }
        if (!message.empty()) {
            GtkWidget* label = gtk_label_new(message.c_str());
            gtk_file_chooser_set_extra_widget(chooser, label);
        }
    } else {
        widget = gtk_message_dialog_new(parent, GTK_DIALOG_DESTROY_WITH_PARENT, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE,
                                        "%s", QuestionText(d).c_str());
        if (d->kind == kAskSave) {
            gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(widget), "%s",
                                                     "Your changes will be lost if you don't save them.");
            gtk_dialog_add_buttons(GTK_DIALOG(widget), "Do_n't Save", kResponseDontSave, "_Cancel", kResponseCancel,
                                   "_Save", kResponseSave, nullptr);
            gtk_dialog_set_default_response(GTK_DIALOG(widget), kResponseSave);
        } else {
            gtk_dialog_add_buttons(GTK_DIALOG(widget), "_Cancel", kResponseCancel, "_Discard", kResponseDiscard,
                                   nullptr);
            gtk_dialog_set_default_response(GTK_DIALOG(widget), kResponseCancel);
        }
        gtk_window_set_title(GTK_WINDOW(widget), title.c_str());
        CloseOnEscapeWithAnyModifiers(widget);
    }
    gtk_window_set_modal(GTK_WINDOW(widget), TRUE);
    // Floating palettes stay above the document windows; a modal question comes above them
    // too, or a palette would cover the file list or the buttons.
    gtk_window_set_keep_above(GTK_WINDOW(widget), TRUE);
    g_signal_connect(widget, "response", G_CALLBACK(OnResponse), d);
    return widget;
}

NavDialogRef Make(DialogKind kind, const NavDialogCreationOptions* options, NavEventUPP eventProc, void* clientData)
{
    auto* d = new __NavDialog;
    d->kind = kind;
    if (options) {
        d->options = *options;
        Retained(options->clientName);
        Retained(options->windowTitle);
        Retained(options->actionButtonLabel);
        Retained(options->cancelButtonLabel);
        Retained(options->saveFileName);
        Retained(options->message);
    } else {
        NavGetDefaultDialogCreationOptions(&d->options);
    }
    d->eventProc = eventProc;
    d->clientData = clientData;
    return d;
}

std::string PascalText(const unsigned char* p) { return p && p[0] ? MacRomanToUTF8(std::string_view(reinterpret_cast<const char*>(p + 1), p[0])) : ""; }

void FromOlderOptions(const NavDialogOptions* older, NavDialogCreationOptions* options)
{
    NavGetDefaultDialogCreationOptions(options);
    if (!older) return;
    options->optionFlags = older->dialogOptionFlags;
    options->preferenceKey = older->preferenceKey;
    auto make = [](const unsigned char* p) -> CFStringRef {
        std::string t = PascalText(p);
        return t.empty() ? nullptr : PlatformCFStringCreateWithUTF8(t);
    };
    options->clientName = make(older->clientName);
    options->windowTitle = make(older->windowTitle);
    options->actionButtonLabel = make(older->actionButtonLabel);
    options->cancelButtonLabel = make(older->cancelButtonLabel);
    options->saveFileName = make(older->savedFileName);
    options->message = make(older->message);
}

void ReleaseOptions(NavDialogCreationOptions* options)
{
    Release(options->clientName);
    Release(options->windowTitle);
    Release(options->actionButtonLabel);
    Release(options->cancelButtonLabel);
    Release(options->saveFileName);
    Release(options->message);
}

} // namespace

NavEventUPP NewNavEventUPP(NavEventProcPtr proc) { return proc; }
void DisposeNavEventUPP(NavEventUPP) {}
NavPreviewUPP NewNavPreviewUPP(NavPreviewProcPtr proc) { return proc; }
void DisposeNavPreviewUPP(NavPreviewUPP) {}
NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr proc) { return proc; }
void DisposeNavObjectFilterUPP(NavObjectFilterUPP) {}

OSStatus NavLoad() { return noErr; }
OSStatus NavUnload() { return noErr; }
Boolean NavServicesAvailable() { return true; }

OSStatus NavGetDefaultDialogCreationOptions(NavDialogCreationOptions* options)
{
    if (!options) return paramErr;
    std::memset(options, 0, sizeof *options);
    options->optionFlags = kNavDefaultNavDlogOptions;
    options->location = Point{-1, -1};
    options->modality = kWindowModalityAppModal;
    return noErr;
}

OSErr NavGetDefaultDialogOptions(NavDialogOptions* options)
{
    if (!options) return paramErr;
    std::memset(options, 0, sizeof *options);
    options->dialogOptionFlags = kNavDefaultNavDlogOptions;
    options->location = Point{-1, -1};
    return noErr;
}

OSStatus NavCreateGetFileDialog(const NavDialogCreationOptions* options, NavTypeListHandle, NavEventUPP eventProc,
                                NavPreviewUPP previewProc, NavObjectFilterUPP filterProc, void* clientData,
                                NavDialogRef* dialog)
{
    if (!dialog) return paramErr;
    NavDialogRef d = Make(kGetFile, options, eventProc, clientData);
    d->previewProc = previewProc;
    d->filterProc = filterProc;
    *dialog = d;
    return noErr;
}

OSStatus NavCreatePutFileDialog(const NavDialogCreationOptions* options, OSType fileType, OSType fileCreator,
                                NavEventUPP eventProc, void* clientData, NavDialogRef* dialog)
{
    if (!dialog) return paramErr;
    NavDialogRef d = Make(kPutFile, options, eventProc, clientData);
    d->fileType = fileType;
    d->fileCreator = fileCreator;
    *dialog = d;
    return noErr;
}

OSStatus NavCreateAskSaveChangesDialog(const NavDialogCreationOptions* options, NavAskSaveChangesAction action,
                                       NavEventUPP eventProc, void* clientData, NavDialogRef* dialog)
{
    if (!dialog) return paramErr;
    if (action > kNavSaveChangesQuittingApplication) return paramErr;
    NavDialogRef d = Make(kAskSave, options, eventProc, clientData);
    d->askAction = action;
    *dialog = d;
    return noErr;
}

OSStatus NavCreateAskDiscardChangesDialog(const NavDialogCreationOptions* options, NavEventUPP eventProc,
                                          void* clientData, NavDialogRef* dialog)
{
    if (!dialog) return paramErr;
    *dialog = Make(kAskDiscard, options, eventProc, clientData);
    return noErr;
}

OSStatus NavDialogRun(NavDialogRef dialog)
{
    if (!dialog || dialog->disposePending) return paramErr;
    if (dialog->running || dialog->ended) return kNavWrongDialogStateErr;
    dialog->running = true;
    std::string title = Text(dialog->options.windowTitle);
    if (title.empty()) title = DefaultTitle(dialog->kind);
    std::string message = Text(dialog->options.message);
    if (message.empty() && (dialog->kind == kAskSave || dialog->kind == kAskDiscard)) message = QuestionText(dialog);
    ++dialog->busy;
    if (ModalScriptingActive() || !PlatformHasDisplay()) {
        AnswerWithoutPerson(dialog, title, message);
    } else {
        dialog->widget = MakeWidget(dialog, title, message);
        dialog->window = dialog->options.parentWindow;
        gtk_widget_show_all(dialog->widget);
        TakeTheActivation(dialog);
        if (dialog->options.modality != kWindowModalityWindowModal) {
            // Application-modal: a nested loop, in which our windows behind the dialog keep
            // their updates and activations through the event callback.
            while (!dialog->ended) {
                EventRecord event{};
                // Without a callback nothing would take the updates: the loop only waits.
                EventMask mask = dialog->eventProc ? static_cast<EventMask>(updateMask | activMask) : 0;
                if (WaitNextEvent(mask, &event, 1, nullptr) && dialog->eventProc &&
                    (event.what == updateEvt || event.what == activateEvt)) {
                    NavCBRec record{};
                    record.context = dialog;
                    record.window = dialog->window;
                    record.eventData.eventDataParms.event = &event;
                    dialog->eventProc(kNavCBEvent, &record, dialog->clientData);
                }
            }
        }
    }
    --dialog->busy;
    Finish(dialog);
    return noErr;
}

void NavDialogDispose(NavDialogRef dialog)
{
    if (!dialog) return;
    dialog->disposePending = true;
    if (dialog->widget) {
        GtkWidget* widget = dialog->widget;
        dialog->widget = nullptr;
        g_signal_handlers_disconnect_by_data(widget, dialog);
        gtk_widget_destroy(widget);
    }
    GiveTheActivationBack(dialog);
    Finish(dialog);
}

NavUserAction NavDialogGetUserAction(NavDialogRef dialog) { return dialog ? dialog->userAction : kNavUserActionNone; }

WindowRef NavDialogGetWindow(NavDialogRef dialog) { return dialog ? dialog->window : nullptr; }

CFStringRef NavDialogGetSaveFileName(NavDialogRef dialog) { return dialog ? dialog->saveFileName : nullptr; }

OSStatus NavDialogGetReply(NavDialogRef dialog, NavReplyRecord* reply)
{
    if (!dialog || !reply) return paramErr;
    std::memset(reply, 0, sizeof *reply);
    AEInitializeDesc(&reply->selection);
    bool open = dialog->kind == kGetFile && dialog->userAction == kNavUserActionOpen;
    bool save = dialog->kind == kPutFile && dialog->userAction == kNavUserActionSaveAs;
    if (!open && !save) return kNavWrongDialogStateErr;
    OSErr status = AECreateList(nullptr, 0, false, &reply->selection);
    if (status != noErr) return status;
    for (const std::string& path : dialog->chosen) {
        status = AEPutPtr(&reply->selection, 0, typeFileURL, path.data(), path.size());
        if (status != noErr) {
            AEDisposeDesc(&reply->selection);
            return status;
        }
    }
    reply->validRecord = true;
    if (save) {
        reply->saveFileName = Retained(dialog->saveFileName);
        std::string target = PlatformReplySavePath(reply);
        reply->replacing = PathExists(target);
        if (reply->replacing) {
            KeptOldFile kept = KeepOldFile(target);
            if (kept.fd >= 0) Backups()[reply->selection.dataHandle] = kept;
        }
    }
    return noErr;
}

OSErr NavDisposeReply(NavReplyRecord* reply)
{
    if (!reply) return paramErr;
    auto found = Backups().find(reply->selection.dataHandle);
    if (found != Backups().end() && reply->selection.dataHandle) {
        // The save never completed: the old file comes back unless something took its place.
        ReleaseOldFile(found->second);
        Backups().erase(found);
    }
    AEDisposeDesc(&reply->selection);
    Release(reply->saveFileName);
    reply->saveFileName = nullptr;
    reply->validRecord = false;
    return noErr;
}

OSErr NavCompleteSave(NavReplyRecord* reply, NavTranslationOptions)
{
    if (!reply || !reply->validRecord) return paramErr;
    auto found = Backups().find(reply->selection.dataHandle);
    if (found != Backups().end() && reply->selection.dataHandle) {
        // The new file is in place: the old one can go.
        ReleaseOldFile(found->second);
        Backups().erase(found);
    }
    return noErr;
}

OSErr NavTranslateFile(NavReplyRecord*, NavTranslationOptions) { return noErr; }

OSErr NavGetFile(AEDesc*, NavReplyRecord* reply, NavDialogOptions* dialogOptions, NavEventUPP eventProc,
                 NavPreviewUPP previewProc, NavObjectFilterUPP filterProc, NavTypeListHandle typeList,
                 void* callBackUD)
{
    if (!reply) return paramErr;
    std::memset(reply, 0, sizeof *reply);
    NavDialogCreationOptions options;
    FromOlderOptions(dialogOptions, &options);
    NavDialogRef dialog = nullptr;
    OSStatus status =
        NavCreateGetFileDialog(&options, typeList, eventProc, previewProc, filterProc, callBackUD, &dialog);
    ReleaseOptions(&options);
    if (status != noErr) return static_cast<OSErr>(status);
    status = NavDialogRun(dialog);
    // A cancelled chooser answers noErr with an invalid reply.
    if (status == noErr && dialog->userAction == kNavUserActionOpen) status = NavDialogGetReply(dialog, reply);
    NavDialogDispose(dialog);
    return static_cast<OSErr>(status);
}

OSErr NavPutFile(AEDesc*, NavReplyRecord* reply, NavDialogOptions* dialogOptions, NavEventUPP eventProc,
                 OSType fileType, OSType fileCreator, void* callBackUD)
{
    if (!reply) return paramErr;
    std::memset(reply, 0, sizeof *reply);
    NavDialogCreationOptions options;
    FromOlderOptions(dialogOptions, &options);
    NavDialogRef dialog = nullptr;
    OSStatus status = NavCreatePutFileDialog(&options, fileType, fileCreator, eventProc, callBackUD, &dialog);
    ReleaseOptions(&options);
    if (status != noErr) return static_cast<OSErr>(status);
    status = NavDialogRun(dialog);
    if (status == noErr)
        status = dialog->userAction == kNavUserActionSaveAs ? NavDialogGetReply(dialog, reply) : userCanceledErr;
    NavDialogDispose(dialog);
    return static_cast<OSErr>(status);
}

std::string PlatformReplySavePath(const NavReplyRecord* reply)
{
    if (!reply || !reply->validRecord || !reply->saveFileName) return std::string();
    char folder[kFilePathCapacity];
    size_t size = 0;
    DescType type = 0;
    AEKeyword keyword = 0;
    if (AEGetNthPtr(&reply->selection, 1, typeUTF8Text, &keyword, &type, folder, sizeof folder - 1, &size) != noErr ||
        size >= sizeof folder)
        return std::string();
    folder[size] = '\0';
    std::string name = Text(reply->saveFileName);
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") return std::string();
    std::string base = folder;
    return base == "/" ? "/" + name : base + "/" + name;
}

OSErr PlatformSaveReplyFile(const NavReplyRecord* reply, OSType fileType, OSType creator,
                            const std::function<int(int refNum)>& writer)
{
    std::string path = PlatformReplySavePath(reply);
    if (path.empty()) return paramErr;
    OSErr status = SafeReplaceFile(path.c_str(), writer);
    if (status == noErr) PlatformSetFileTypeAndCreator(path.c_str(), fileType, creator);
    return status;
}

std::string PlatformNavigationFolderForKey(UInt32 preferenceKey)
{
    if (preferenceKey == 0) return std::string();
    auto memory = ReadMemory();
    auto found = memory.find(preferenceKey);
    return found == memory.end() ? std::string() : found->second;
}
