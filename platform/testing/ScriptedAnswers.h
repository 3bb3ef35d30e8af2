#pragma once
// Scripted answers to every modal interaction, so that no test waits for a person.
// A test queues the answer before the interaction; the modal call (alert, dialog, pop-up
// menu, file chooser, save question, page setup, print) takes it, and records its kind,
// title and message in a transcript the test reads. A modal call with no answer queued
// reports through the unscripted hook (the test programs turn it into a failure naming the
// title and message) and then gives its headless answer, so it never blocks; a test that
// means to exercise the headless answers calls AllowHeadlessAnswers() first.
// Everything here works with and without a display.
#include "platform/core/MacTypes.h"

#include <string>
#include <vector>

enum ModalInteractionKind {
    kModalAlert = 1,         // Alert, StopAlert, NoteAlert, CautionAlert
    kModalStandardAlert,     // StandardAlert, RunStandardAlert
    kModalDialog,            // ModalDialog
    kModalPopUpMenu,         // PopUpMenuSelect and pop-up loops
    kModalGetFile,           // open choosers
    kModalPutFile,           // save choosers
    kModalAskSaveChanges,    // the save-changes question (closing or quitting)
    kModalAskDiscardChanges, // the discard-changes question
    kModalPageSetup,         // page setup dialog
    kModalPrint,             // print dialog
    kModalColorPicker        // the system colour chooser (GetColor)
};

const char* ModalInteractionKindName(ModalInteractionKind kind);

struct ModalDialogStep {
    enum Kind { kSetText, kClick } kind = kClick;
    short item = 0;
    std::string text{}; // UTF-8, for kSetText
};

enum ScriptedSaveAnswer { kScriptedSave = 1, kScriptedDontSave = 2, kScriptedCancel = 3 };

struct ScriptedAnswer {
    ModalInteractionKind kind = kModalAlert;
    short item = 0;                      // alerts: the item hit (1 default, 2 cancel, 3 other)
    std::vector<ModalDialogStep> steps;  // ModalDialog: texts set and items clicked in order
    short menuID = 0, menuItem = 0;      // pop-up: the choice; 0 = nothing chosen
    uint32_t menuKey = 0;                // pop-up: a key pressed in the open menu first
    bool cancel = false;                 // choosers, questions, page setup, print
    std::vector<std::string> paths;      // get file: the chosen files; put file: one path
    bool typed = false;                  // get file: the paths typed into the location, which
                                         // the chooser takes past its filter
    ScriptedSaveAnswer save = kScriptedCancel; // save question
    bool discard = false;                // discard question
    std::string pageFormat;              // page setup: a flattened page format (empty = default)
    std::string pdfPath;                 // print: the PDF file the pages go into
    RGBColor colour = {0, 0, 0};         // colour chooser: the colour chosen
};

// ---- Queuing answers (tests) -----------------------------------------------------------
void ScriptAlert(short item);
void ScriptStandardAlert(short item);
void ScriptModalDialog(std::vector<ModalDialogStep> steps);
void ScriptPopUpMenu(short menuID, short item); // item 0: nothing chosen
// A key (a virtual key code: 123 left, 124 right, 53 Escape) pressed in the open pop-up menu
// before the choice `item` (0: none; Escape always ends the menu with no choice).
void ScriptPopUpMenuKey(short menuID, uint32_t key, short item = 0);
void ScriptGetFile(std::vector<std::string> paths);
void ScriptGetFileTyped(std::vector<std::string> paths);
void ScriptGetFileCancel();
void ScriptPutFile(std::string path);
void ScriptPutFileCancel();
void ScriptAskSaveChanges(ScriptedSaveAnswer answer);
void ScriptAskDiscardChanges(bool discard);
void ScriptPageSetup(std::string flattenedPageFormat); // empty: accept the default format
void ScriptPageSetupCancel();
void ScriptPrint(std::string pdfPath);
void ScriptPrintCancel();
void ScriptColorPicker(RGBColor colour);
void ScriptColorPickerCancel();

// Sees each scripted pop-up menu just before its answer is taken, so a test can read the
// items' texts and enabled states the caller set (null removes the observer; so does
// ClearModalScripts).
struct OpaqueMenuRef;
void ObserveScriptedPopUpMenus(void (*observer)(OpaqueMenuRef* menu, void* data), void* data);
void NotifyScriptedPopUpMenuObserver(OpaqueMenuRef* menu);

// Lets modal calls with nothing queued give their headless answers without a failure.
void AllowHeadlessAnswers(bool allow = true);
bool HeadlessAnswersAllowed();

struct ModalTranscriptEntry {
    ModalInteractionKind kind;
    std::string title, message;
};
const std::vector<ModalTranscriptEntry>& ModalTranscript();
// Answers still queued (a test can check that every scripted answer was used).
size_t PendingScriptedAnswers();
// Empties the queue and the transcript and withdraws AllowHeadlessAnswers.
void ClearModalScripts();

// ---- Taking answers (the modal modules) -----------------------------------------------

// Whether modal calls take their answers from the script instead of a person. On in the
// test programs; off in the application, where modal calls show real dialogs (or, with no
// display, give their headless answers).
void EnableModalScripting(bool enable);
bool ModalScriptingActive();

// Records the call in the transcript and takes the next queued answer. Answers 1 with
// *answer filled when the next answer is of `kind`; otherwise 0, and — unless headless
// answers are allowed — calls the unscripted hook (a queued answer of another kind stays
// queued and is named in the hook's message). On 0 the caller gives its headless answer.
int TakeScriptedAnswer(ModalInteractionKind kind, const char* title, const char* message,
                       ScriptedAnswer* answer);

// Called for an unscripted modal call with a description naming the kind, title and message.
void SetUnscriptedModalHook(void (*hook)(const char* description));
