// Responders to scripting messages: each reads the text or files of one message and hands
// them to the front window or to an application operation. No dispatcher routes messages
// to them; they are plain operations with fixed behaviour, called directly.
//
// Every text responder reads item 1 of the direct parameter's list as text. With no front
// window it does nothing and answers 0; a front window that is not ours answers the
// responder's own code (-102 or 1, else 0). Missing or mistyped parameters answer the
// Apple Event Manager's error; text that no memory can hold answers 0 without action.
#include "app/responders/ScriptingResponders.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Turns the parameters of Apple Events into calls on the front window or on application
// operations. The text responders go through WithTextAndWindow, which reads the text first, then
// looks up the window, and runs the responder's lambda only when both are there. The file
// responders go through ForEachFileItem instead and need no window. Words and chart records are
// built by free functions that know nothing of events. The set-directory responder stores a folder
// in the TheDesktopFolder fields, and the save responders do nothing until TheDesktopFolderIsKnown
// is true.
constexpr OSErr kWrongWindow = -102;   // the front window is not one that takes the message

// The text of item 1 of the direct parameter's list, NUL-ended; *length is its byte count.
// noErr with no text when memory could not be had.
OSErr ReadTextParameter(const AppleEvent* event, std::unique_ptr<char[]>* text, long* length)
{
    AEDescList list;
    AEInitializeDesc(&list);
    OSErr err = AEGetParamDesc(event, keyDirectObject, typeAEList, &list);
    if (err != noErr) return err;
    long count = 0;
    size_t size = 0;
    err = AECountItems(&list, &count);
    // A null buffer of size 0 asks just for the item's size as text. An empty list or an item that
    // cannot be coerced to text fails here, before anything is allocated. Items after the first
    // are ignored.
    if (err == noErr) err = AEGetNthPtr(&list, 1, typeChar, nullptr, nullptr, nullptr, 0, &size);
    if (err == noErr) {
        text->reset(new (std::nothrow) char[size + 2]);
        if (*text) {
            // size goes in as the room available and comes back as the actual byte count, which
            // places the ending NUL. If this read fails the text is cut to an empty string, and
            // the caller sees the error anyway.
            err = AEGetNthPtr(&list, 1, typeChar, nullptr, nullptr, text->get(), size, &size);
            (*text)[err == noErr ? size : 0] = 0;
            *length = static_cast<long>(size);
        }
    }
    AEDisposeDesc(&list);
    return err;
}

// The front window's object; *answer is what the responder gives when there is none.
BaseWindow* Target(GlobalApplicationClass* app, OSErr withoutObject, OSErr* answer)
{
    WindowRef front = FrontNonFloatingWindow();
    BaseWindow* object = nullptr;
    *answer = 0;
    if (!front) return nullptr;
    // A window without an object of ours is told apart from no window at all: here *answer becomes
    // withoutObject, while with no front window it stays 0.
    if (!app->GetObjectFromWindow(front, &object) || !object) {
        *answer = withoutObject;
        return nullptr;
    }
    return object;
}

// A text responder: reads the text, finds the window and calls act(window, text, length).
template <typename Act>
OSErr WithTextAndWindow(GlobalApplicationClass* app, const AppleEvent* event, OSErr withoutObject, Act act)
{
    std::unique_ptr<char[]> text;
    long length = 0;
    OSErr err = ReadTextParameter(event, &text, &length);
    // Parameter errors come before the window lookup, so a malformed event answers its error even
    // when no window is open.
    if (err != noErr) return err;
    if (!text) return 0;
    OSErr answer = 0;
    BaseWindow* window = Target(app, withoutObject, &answer);
    if (!window) return answer;
    // The buffer belongs to this function and is freed when act returns, so a window operation
    // must copy whatever text it wants to keep.
    return act(window, text.get(), length);
}

// Visits the file items of the direct parameter's list in order, at most `limit` of them;
// the first item that cannot be read as a file, or that the visit fails, ends the walk
// with its error.
template <typename Visit>
OSErr ForEachFileItem(const AppleEvent* event, long limit, Visit visit)
{
    AEDescList list;
    AEInitializeDesc(&list);
    OSErr err = AEGetParamDesc(event, keyDirectObject, typeAEList, &list);
    if (err != noErr) return err;
    long count = 0;
    err = AECountItems(&list, &count);
    // err is tested before each round, so a failed count or visit stops the walk. An empty list
    // visits nothing and answers noErr, and a limit of 1 silently skips the later items.
    for (long i = 1; err == noErr && i <= count && i <= limit; ++i) {
        FSSpec file = {};
        err = AEGetNthPtr(&list, i, typeFSS, nullptr, nullptr, &file, sizeof file, nullptr);
        if (err == noErr) err = visit(&file);
    }
    AEDisposeDesc(&list);
    return err;
}

} // namespace

// The ending NUL is handled as one more separator, so the last word is stored by the same branch
// as the others. Only spaces and tabs split; a line end stays inside its word. hadSeparator is set
// by leading or trailing blanks too: "bar" gives one word and false, "bar " one word and true.
ScriptWords SplitScriptWords(const char* text)
{
    ScriptWords result;
    if (!text) return result;
    std::string word;
    for (const char* p = text;; ++p) {
        if (*p == ' ' || *p == '\t' || *p == 0) {
            if (*p) result.hadSeparator = true;
            if (!word.empty()) result.words.push_back(word);
            word.clear();
            if (!*p) break;
        } else {
            word.push_back(*p);
        }
    }
    // Pointers are taken only once the list of words is complete, because growing the vector moves
    // the strings and would leave earlier pointers dangling. For the same reason words must not be
    // added or changed in length afterwards, and a copied ScriptWords still points into the
    // original's strings.
    for (std::string& w : result.words) result.pointers.push_back(w.data());
    return result;
}

// The text gives edges as left, right, top, bottom, and the record wants top, height, left, width.
// "10 110 20 220" becomes 20, 200, 10, 100 and four times -1. A word that is not a number counts
// as 0, since strtod reports no failure here.
int FillChartInstanceDimensions(const ScriptWords& words, ChartInstanceDimensions* record)
{
    const size_t n = words.words.size();
    if (n < 4) return 0;
    double v[8];
    for (size_t i = 0; i < 8; ++i) v[i] = i < n ? std::strtod(words.words[i].c_str(), nullptr) : -1.0;
    record->value[0] = v[2];
    record->value[1] = v[3] - v[2];
    record->value[2] = v[0];
    record->value[3] = v[1] - v[0];
    // Legend positions come as left then top and are swapped into the record. A pair is taken only
    // when complete: with five words the fifth is dropped, and with seven the seventh is. The
    // second pair needs exactly eight words, so a ninth word turns it back to -1.
    record->value[4] = n > 5 ? v[5] : -1.0;
    record->value[5] = n > 5 ? v[4] : -1.0;
    record->value[6] = n == 8 ? v[7] : -1.0;
    record->value[7] = n == 8 ? v[6] : -1.0;
    return 1;
}

void FillChartDimensionsPayload(const ChartInstanceDimensions& record, uint8_t* payload)
{
    // Clearing first gives the bytes no double covers, 0 to 3 and 36 to 55, a fixed value of zero.
    // The payload must have room for kChartDimensionsPayloadSize bytes.
    std::memset(payload, 0, kChartDimensionsPayloadSize);
    // Top, height, left and width, then each legend's top and left.
    const size_t offsets[8] = {4, 12, 20, 28, 56, 64, 72, 80};
    // The order of value must match offsets entry by entry. memcpy is needed because offsets such
    // as 4 and 12 are not multiples of 8, so a double could be misaligned there. The last one ends
    // at 80 + 8 = 88, exactly the payload's size.
    for (int i = 0; i < 8; ++i) std::memcpy(payload + offsets[i], &record.value[i], sizeof(double));
}

// ---- data and worksheets --------------------------------------------------------------------

OSErr GlobalApplicationClass::RespondToSendDataToWorksheetMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return WithTextAndWindow(this, event, 0, [](BaseWindow* w, char* text, long length) {
        // The text goes over unsplit with its byte count, so tabs and line ends reach the window
        // as they were sent.
        w->PlaceTabdelimitedDataAtCurrentOrigo(text, length);
        return OSErr{0};
    });
}

OSErr GlobalApplicationClass::RespondToSetWorksheetInsertionPointMessageEvent(const AppleEvent* event, AppleEvent*,
                                                                             SRefCon)
{
    return WithTextAndWindow(this, event, kWrongWindow, [](BaseWindow* w, char* text, long) {
        ScriptWords words = SplitScriptWords(text);
        // Anything but two words is refused before the window is touched. "3 5" passes 3 and 5; a
        // word that is not a number passes as 0. The returns are written as OSErr{...} because a
        // lambda's returns must all deduce the same type.
        if (words.words.size() != 2) return OSErr{paramErr};
        w->SetInsertionpoint(std::strtol(words.words[0].c_str(), nullptr, 10),
                             std::strtol(words.words[1].c_str(), nullptr, 10));
        return OSErr{0};
    });
}

OSErr ApplicationCommands::RespondToGetDataFromWorksheetMessageEvent(const AppleEvent*, AppleEvent*, SRefCon)
{
    return 0;
}

OSErr ApplicationCommands::RespondToNewWorksheetMessageEvent(const AppleEvent*, AppleEvent*, SRefCon)
{
    char name[256] = {};
    GetNewSheetName(name);
    // status starts as success, so the constructor has to set it to 0 to report a failure.
    int status = 1;
    auto* sheet = new (std::nothrow) BXTableWindow(name, &status);
    // On success the pointer is dropped here and the window lives on by itself. Otherwise the
    // half-made object is deleted, which is harmless for null when memory ran out, and the answer
    // is 1.
    if (sheet && status) return 0;
    delete sheet;
    return 1;
}

OSErr ApplicationCommands::RespondToSendWindowToDockMessageEvent(const AppleEvent*, AppleEvent*, SRefCon)
{
    // CollapseWindow is called only when there is a front window; the answer is 0 either way.
    if (WindowRef front = FrontNonFloatingWindow()) CollapseWindow(front, true);
    return 0;
}

OSErr ApplicationCommands::RespondToNewDataBaseMessageEvent(const AppleEvent*, AppleEvent*, SRefCon)
{
    Core_Sys_Beep(1);
    return 0;
}

OSErr ApplicationCommands::RespondToLoadWSIntoDataBaseMessageEvent(const AppleEvent*, AppleEvent*, SRefCon)
{
    Core_Sys_Beep(1);
    return 0;
}

// ---- charts and viewers -----------------------------------------------------------------------

OSErr GlobalApplicationClass::RespondToSetChartInstanceDimensions(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return WithTextAndWindow(this, event, 1, [](BaseWindow* w, char* text, long) {
        ChartInstanceDimensions record;
        // Fewer than four words answer 1, the same code as a front window that is not ours, so the
        // sender cannot tell the two apart.
        if (!FillChartInstanceDimensions(SplitScriptWords(text), &record)) return OSErr{1};
        uint8_t payload[kChartDimensionsPayloadSize];
        FillChartDimensionsPayload(record, payload);
        // payload is on the stack, so the viewer may use it only during this call.
        w->MessageFromLiveChartPaletteToViewer(static_cast<LiveChartToViewerMessage>(17), 0, payload);
        return OSErr{0};
    });
}

OSErr GlobalApplicationClass::RespondToNewViewerMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    // The window itself is unused, but one of ours must be in front for the viewer to be created;
    // with no front window the message does nothing and answers 0.
    return WithTextAndWindow(this, event, kWrongWindow, [this](BaseWindow*, char* text, long) {
        ScriptWords words = SplitScriptWords(text);
        // Text without a blank counts as no list: "Demo" passes null and 0, while "a b" passes two
        // pointers. Text made only of blanks also ends as null and 0.
        const long count = words.hadSeparator ? static_cast<long>(words.pointers.size()) : 0;
        CreateViewerFromTextList(count ? words.pointers.data() : nullptr, count);
        return OSErr{0};
    });
}

OSErr GlobalApplicationClass::RespondToNewChartInstanceMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return WithTextAndWindow(this, event, kWrongWindow, [](BaseWindow* w, char* text, long) {
        ScriptWords words = SplitScriptWords(text);
        // A text without blanks, empty included, sends message 10 with the number 1, and the word
        // itself is not passed on. With a blank, message 15 carries the words. Both messages point
        // at locals, so the window must be done with them when the call returns.
        if (!words.hadSeparator) {
            long one = 1;
            w->MessageToViewerWindowFromA_PalletteWindow(static_cast<NewLayerManagerMessagesConstants>(10), &one);
        } else {
            ChartInstanceWords message = {words.pointers.data(), static_cast<long>(words.pointers.size())};
            w->MessageToViewerWindowFromA_PalletteWindow(static_cast<NewLayerManagerMessagesConstants>(15), &message);
        }
        return OSErr{0};
    });
}

OSErr GlobalApplicationClass::RespondToChooseChartTypeMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return WithTextAndWindow(this, event, 0, [](BaseWindow* w, char* text, long) {
        // The text is handed over whole, without splitting, and the command's own result does not
        // change the answer.
        w->ExecuteChartApplescriptCommand(1, text);
        return OSErr{0};
    });
}

OSErr GlobalApplicationClass::RespondToMyHandleActionButtonMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return WithTextAndWindow(this, event, 0, [](BaseWindow* w, char* text, long) {
        w->ExecuteActionButtonClicked(text);
        return OSErr{0};
    });
}

OSErr GlobalApplicationClass::RespondToExportViewerMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return WithTextAndWindow(this, event, 0, [this](BaseWindow* w, char* text, long length) {
        // Here this is captured only to reach TheDesktopFolderRef, which is passed by address
        // along with the text and its length.
        w->ExportViewerContentToPath(text, length, &TheDesktopFolderRef);
        return OSErr{0};
    });
}

// The default-setting messages: the text goes to the window's operation of the same name.
#define QUOREL_TEXT_TO_WINDOW(responder, operation)                                                     \
    OSErr GlobalApplicationClass::responder(const AppleEvent* event, AppleEvent*, SRefCon)              \
    {                                                                                                   \
        return WithTextAndWindow(this, event, 0, [](BaseWindow* w, char* text, long) {                  \
            w->operation(text);                                                                         \
            return OSErr{0};                                                                            \
        });                                                                                             \
    }
// Each line defines one responder, which must also be declared in the class. The operation's
// result is dropped, so the answer is 0 whenever a window of ours received the text. The last pair
// is the one whose two names differ in more than their prefix.
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultObjectLocationApplescriptCommand, ExecuteSelectDefaultObjectLocationApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultTextLineFontApplescriptCommand, ExecuteSelectDefaultTextLineFontApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultTextLineFontStyleApplescriptCommand, ExecuteSelectDefaultTextLineFontStyleApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultTextLineFontSizeApplescriptCommand, ExecuteSelectDefaultTextLineFontSizeApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultTextLineOrientationApplescriptCommand, ExecuteSelectDefaultTextLineOrientationApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectCreateTextLineApplescriptCommand, ExecuteSelectCreateTextLineApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultFillColorApplescriptCommand, ExecuteSelectDefaultFillColorApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultLineColorApplescriptCommand, ExecuteSelectDefaultLineColorApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultLineThicknessApplescriptCommand, ExecuteSelectDefaultLineThicknessApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectDefaultLineTypeApplescriptCommand, ExecuteSelectDefaultLineTypeApplescriptCommand)
QUOREL_TEXT_TO_WINDOW(RespondToSelectChartVariablesMessageEvent, ExecuteSelectVariablesApplescriptCommand)
#undef QUOREL_TEXT_TO_WINDOW

// ---- saving, the scripting folder and import ----------------------------------------------------

OSErr GlobalApplicationClass::SaveFrontWindowOfTypeToScriptingFolder(const AppleEvent* event, int type)
{
    return WithTextAndWindow(this, event, 0, [this, type](BaseWindow* w, char* name, long) {
        // A window of ours of another type answers -102, whereas no window, or one that is not
        // ours, answers 0.
        if (w->GetWindowType() != type) return kWrongWindow;
        // Until a folder is known nothing is saved, and the answer is still 0.
        if (TheDesktopFolderIsKnown)
            w->SaveFileAsToCurrentAppleScriptDirectory(name, &TheDesktopFolderSpec, &TheDesktopFolderRef);
        return OSErr{0};
    });
}

OSErr GlobalApplicationClass::RespondToSaveWorksheetMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    // The number is compared with GetWindowType: with a type 1 window in front this message
    // answers -102 and saves nothing.
    return SaveFrontWindowOfTypeToScriptingFolder(event, 2);
}

OSErr GlobalApplicationClass::RespondToSaveDataBaseMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return SaveFrontWindowOfTypeToScriptingFolder(event, 3);
}

OSErr GlobalApplicationClass::RespondToSaveViewerMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return SaveFrontWindowOfTypeToScriptingFolder(event, 1);
}

OSErr ApplicationCommands::RespondToSetCurrentDirectoryMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return ForEachFileItem(event, 1, [this](FSSpec* folder) {
        TheDesktopFolderSpec = *folder;
        // The spec is replaced even if no FSRef can be made from it. In that case the flag turns
        // false, so a folder set earlier is forgotten too, while the sender still gets noErr.
        TheDesktopFolderIsKnown = FSpMakeFSRef(&TheDesktopFolderSpec, &TheDesktopFolderRef) == noErr;
        return OSErr{noErr};
    });
}

OSErr ApplicationCommands::RespondToImportDataMessageEvent(const AppleEvent* event, AppleEvent*, SRefCon)
{
    return ForEachFileItem(event, LONG_MAX, [this](FSSpec* file) {
        FInfo info = {};
        // Only the error matters; info is not read. A file whose information cannot be had ends
        // the walk before it is imported, and files imported before it stay imported.
        const OSErr err = FSpGetFInfo(file, &info);
        if (err == noErr) AppleScriptImportTabDelimitedFileIntoNewWorksheet(file);
        return err;
    });
}

// ---- messages that ask nothing of the application ---------------------------------------------------

#define QUOREL_ANSWERS_ZERO(responder) \
    OSErr GlobalApplicationClass::responder(const AppleEvent*, AppleEvent*, SRefCon) { return 0; }
// These do not look at the event, so one with missing or mistyped parameters answers 0 as well,
// unlike in the text responders.
QUOREL_ANSWERS_ZERO(RespondToSelectWindowMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSelectChartMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToLinkOnExclusivelyMemberDataBaseMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSendChartLegendMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToGetGlobalChartNameListMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSelectFilterForActiveChartMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSelectCurveFitForActiveChartMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSelectErrorBarsForActiveChartMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToDefineLabelMappingsForActiveChartMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSetAxisValuesForActiveChartMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSelectGraphicThemeMessageEvent)
QUOREL_ANSWERS_ZERO(RespondToSetViewerToolMessageEvent)
#undef QUOREL_ANSWERS_ZERO
