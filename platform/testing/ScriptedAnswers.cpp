/*
 * Keeps a first-in, first-out queue of prepared answers and a transcript of the modal calls that
 * asked for one. The Script functions each build an answer of one kind and append it;
 * TakeScriptedAnswer records the call and hands out the front answer if its kind matches. Both
 * share one process-wide state behind a mutex, while the pop-up observer is kept apart from it,
 * without a lock. Queue order must therefore follow the order in which the interactions will
 * happen.
 */
#include "platform/testing/ScriptedAnswers.h"

#include "platform/core/System.h"

#include <deque>
#include <mutex>

namespace {
// Clearing the scripts resets the queue, transcript and allowHeadless, but leaves active and hook
// as they were, so a program sets those two once for all its tests.
struct ScriptState {
    std::deque<ScriptedAnswer> queue;
    std::vector<ModalTranscriptEntry> transcript;
    bool allowHeadless = false;
    bool active = false;
    void (*hook)(const char*) = nullptr;
};

// Built on first use, so it is ready even for a call made during static initialisation. Callers
// take Lock() themselves, since this function does not.
ScriptState& State()
{
    static ScriptState state;
    return state;
}

// Not recursive: code holding it must not call a function here that locks again.
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

void Queue(ScriptedAnswer answer)
{
    std::lock_guard<std::mutex> guard(Lock());
    State().queue.push_back(std::move(answer));
}

// Fields a caller does not set keep their defaults, notably cancel = false and save =
// kScriptedCancel.
ScriptedAnswer Make(ModalInteractionKind kind)
{
    ScriptedAnswer answer;
    answer.kind = kind;
    return answer;
}
} // namespace

const char* ModalInteractionKindName(ModalInteractionKind kind)
{
    switch (kind) {
    case kModalAlert: return "alert";
    case kModalStandardAlert: return "standard alert";
    case kModalDialog: return "modal dialog";
    case kModalPopUpMenu: return "pop-up menu";
    case kModalGetFile: return "open chooser";
    case kModalPutFile: return "save chooser";
    case kModalAskSaveChanges: return "save-changes question";
    case kModalAskDiscardChanges: return "discard-changes question";
    case kModalPageSetup: return "page setup";
    case kModalPrint: return "print dialog";
    case kModalColorPicker: return "colour chooser";
    }
    return "modal interaction";
}

void ScriptAlert(short item)
{
    ScriptedAnswer a = Make(kModalAlert);
    a.item = item;
    Queue(std::move(a));
}

void ScriptStandardAlert(short item)
{
    ScriptedAnswer a = Make(kModalStandardAlert);
    a.item = item;
    Queue(std::move(a));
}

void ScriptModalDialog(std::vector<ModalDialogStep> steps)
{
    ScriptedAnswer a = Make(kModalDialog);
    a.steps = std::move(steps);
    // The last click wins: clicks on 4 and then 1 leave item at 1, and with no click it stays 0.
    for (const ModalDialogStep& step : a.steps)
        if (step.kind == ModalDialogStep::kClick) a.item = step.item;
    Queue(std::move(a));
}

void ScriptPopUpMenu(short menuID, short item)
{
    ScriptedAnswer a = Make(kModalPopUpMenu);
    // Item 0 means no choice, so the menu ID is dropped too: (128, 0) queues menuID 0, menuItem 0
    // and cancel true.
    a.menuID = item ? menuID : 0;
    a.menuItem = item;
    a.cancel = item == 0;
    Queue(std::move(a));
}

void ScriptPopUpMenuKey(short menuID, uint32_t key, short item)
{
    ScriptedAnswer a = Make(kModalPopUpMenu);
    a.menuID = item ? menuID : 0;
    a.menuItem = item;
    a.menuKey = key;
    a.cancel = item == 0;
    Queue(std::move(a));
}

void ScriptGetFile(std::vector<std::string> paths)
{
    ScriptedAnswer a = Make(kModalGetFile);
    a.paths = std::move(paths);
    // An empty list counts as a cancelled chooser, the same answer ScriptGetFileCancel queues.
    a.cancel = a.paths.empty();
    Queue(std::move(a));
}

void ScriptGetFileTyped(std::vector<std::string> paths)
{
    ScriptedAnswer a = Make(kModalGetFile);
    a.paths = std::move(paths);
    a.typed = true;
    a.cancel = a.paths.empty();
    Queue(std::move(a));
}

void ScriptGetFileCancel()
{
    ScriptedAnswer a = Make(kModalGetFile);
    a.cancel = true;
    Queue(std::move(a));
}

void ScriptPutFile(std::string path)
{
    ScriptedAnswer a = Make(kModalPutFile);
    a.paths.push_back(std::move(path));
    Queue(std::move(a));
}

void ScriptPutFileCancel()
{
    ScriptedAnswer a = Make(kModalPutFile);
    a.cancel = true;
    Queue(std::move(a));
}

void ScriptColorPicker(RGBColor colour)
{
    ScriptedAnswer a = Make(kModalColorPicker);
    a.colour = colour;
    Queue(std::move(a));
}

void ScriptColorPickerCancel()
{
    ScriptedAnswer a = Make(kModalColorPicker);
    a.cancel = true;
    Queue(std::move(a));
}

void ScriptAskSaveChanges(ScriptedSaveAnswer answer)
{
    ScriptedAnswer a = Make(kModalAskSaveChanges);
    a.save = answer;
    // The cancel flag repeats the answer, so it is set for kScriptedCancel but not for
    // kScriptedDontSave.
    a.cancel = answer == kScriptedCancel;
    Queue(std::move(a));
}

void ScriptAskDiscardChanges(bool discard)
{
    ScriptedAnswer a = Make(kModalAskDiscardChanges);
    a.discard = discard;
    a.cancel = !discard;
    Queue(std::move(a));
}

void ScriptPageSetup(std::string flattenedPageFormat)
{
    ScriptedAnswer a = Make(kModalPageSetup);
    a.pageFormat = std::move(flattenedPageFormat);
    Queue(std::move(a));
}

void ScriptPageSetupCancel()
{
    ScriptedAnswer a = Make(kModalPageSetup);
    a.cancel = true;
    Queue(std::move(a));
}

void ScriptPrint(std::string pdfPath)
{
    ScriptedAnswer a = Make(kModalPrint);
    a.pdfPath = std::move(pdfPath);
    Queue(std::move(a));
}

void ScriptPrintCancel()
{
    ScriptedAnswer a = Make(kModalPrint);
    a.cancel = true;
    Queue(std::move(a));
}

void AllowHeadlessAnswers(bool allow)
{
    std::lock_guard<std::mutex> guard(Lock());
    State().allowHeadless = allow;
}

bool HeadlessAnswersAllowed()
{
    std::lock_guard<std::mutex> guard(Lock());
    return State().allowHeadless;
}

const std::vector<ModalTranscriptEntry>& ModalTranscript()
{
    return State().transcript;
}

size_t PendingScriptedAnswers()
{
    std::lock_guard<std::mutex> guard(Lock());
    return State().queue.size();
}

void ClearModalScripts()
{
    std::lock_guard<std::mutex> guard(Lock());
    State().queue.clear();
    State().transcript.clear();
    State().allowHeadless = false;
    // Can run under the held lock only because it takes none itself.
    ObserveScriptedPopUpMenus(nullptr, nullptr);
}

void EnableModalScripting(bool enable)
{
    std::lock_guard<std::mutex> guard(Lock());
    State().active = enable;
}

bool ModalScriptingActive()
{
    std::lock_guard<std::mutex> guard(Lock());
    return State().active;
}

void SetUnscriptedModalHook(void (*hook)(const char* description))
{
    std::lock_guard<std::mutex> guard(Lock());
    State().hook = hook;
}

namespace {
void (*gPopUpObserver)(OpaqueMenuRef*, void*) = nullptr;
void* gPopUpObserverData = nullptr;
} // namespace

void ObserveScriptedPopUpMenus(void (*observer)(OpaqueMenuRef* menu, void* data), void* data)
{
    gPopUpObserver = observer;
    gPopUpObserverData = data;
}

// Does nothing while no observer is set.
void NotifyScriptedPopUpMenuObserver(OpaqueMenuRef* menu)
{
    if (gPopUpObserver) gPopUpObserver(menu, gPopUpObserverData);
}

int TakeScriptedAnswer(ModalInteractionKind kind, const char* title, const char* message,
                       ScriptedAnswer* answer)
{
    std::string description;
    void (*hook)(const char*) = nullptr;
    {
        std::lock_guard<std::mutex> guard(Lock());
        ScriptState& state = State();
        state.transcript.push_back({kind, title ? title : "", message ? message : ""});
        // Only the front is compared, never searched past. With an alert and then a print answer
        // queued, a print call gets 0 and both stay; the print answer is reachable only after an
        // alert call has taken the first.
        if (!state.queue.empty() && state.queue.front().kind == kind) {
            // A null answer pointer still uses up the queued entry.
            if (answer) *answer = std::move(state.queue.front());
            state.queue.pop_front();
            return 1;
        }
        // This also silences a mismatch of kinds, not just an empty queue.
        if (state.allowHeadless) return 0;
        description = std::string("unscripted ") + ModalInteractionKindName(kind) + ": \"" +
                      (title ? title : "") + "\" — \"" + (message ? message : "") + "\"";
        if (!state.queue.empty())
            description += std::string(" (next scripted answer is for a ") +
                           ModalInteractionKindName(state.queue.front().kind) + ")";
        // The hook is copied here and called after the guard's scope ends, so that it may itself
        // call functions that lock, such as ClearModalScripts, without deadlocking.
        hook = state.hook;
    }
    if (hook)
        hook(description.c_str());
    else
        PlatformLog(description.c_str());
    return 0;
}
