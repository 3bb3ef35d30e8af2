// Spider definitions from plain text files: the library shipped in the bundle's Resources
// and files the user picks. A file is read twice: the first pass only checks it (and counts
// the names that exist already), the second acts on it.
//
//   Name of a definition            (any line outside a block)
//   {
//   "La" "La" 0.237                  element, proxy, normalising factor
//   %DefaultLogarithmicYAxisRange 0.1 1000
//   %DrawHorizontalAtYEqualOne true
//   }
//
// "//" starts a comment; tabs count as spaces; blank lines and lines over 500 characters
// are skipped.
#include "app/application/ApplicationUserData.h"

#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "prefs/spider/ClashModes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlainTextFiles.h"
#include "foundation/text/NumberText.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Bundle.h"
#include "platform/navigation/Navigation.h"

#include <strings.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The first three failures come from the grammar and can surface in either pass; kNotStored is
// raised only while acting, when a definition or an element cannot be stored.
enum SpiderFileError { kNoError = 0, kBraceExpected = 1, kBadElementLine = 2, kBadDirective = 3, kNotStored = 4 };

const char* ErrorText(int kind)
{
    switch (kind) {
    case kBraceExpected:
        return "Error: { expected";
    case kBadElementLine:
        return "Error: Could not parse a \"Name\" \"Proxy\" value line";
    case kBadDirective:
        return "Error: Unrecognized or incorrectly formatted %Directive";
    default:
        return "Error: Internal memory error";
    }
}

std::string Trimmed(std::string text)
{
    // Only spaces are stripped, so the caller must turn tabs and carriage returns into spaces
    // first. A text of nothing but spaces gives an empty string.
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return std::string();
    size_t end = text.find_last_not_of(' ');
    return text.substr(start, end - start + 1);
}

std::string WithoutSpaces(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// The lines of a file as the grammar sees them.
class PreparedLines {
public:
    explicit PreparedLines(FSSpec* file) : reader_(new NewPlainASCIIFileReadobject(file, &open_)) {}
    bool IsOpen() const { return open_ != 0; }
    long LineNumber() const { return number_; }
    // The next usable line; false at the end (or at a line too long to read at all).
    bool Next(std::string* line)
    {
        char buffer[508];
        for (;;) {
            buffer[0] = 0;
            const int whole = reader_->ReadLineNew(buffer, sizeof buffer);
            if (!whole) return false;
            ++number_;
            size_t length = std::strlen(buffer);
            if (length == 0 || length > 500) continue;
            std::string text(buffer, length);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            // A file with CR LF line ends leaves a CR after the newline is dropped; as a space it
            // goes with the trimming below and cannot reach a name.
            for (char& c : text)
                if (c == '\t' || c == '\r') c = ' ';
            // The cut is made before trimming, so the gap ahead of a comment goes too: "La" "La" 1
            // // note becomes "La" "La" 1. Quotes are not considered, so no name or proxy can
            // contain two slashes.
            size_t comment = text.find("//");
            if (comment != std::string::npos) text.resize(comment);
            text = Trimmed(text);
            if (text.empty()) continue;
            *line = text;
            return true;
        }
    }

private:
    // Must stay declared before reader_. Members are initialised in declaration order, and the
    // reader's constructor is handed the address of this flag; the other way round, the 0 here
    // would overwrite what it reported.
    int open_ = 0;
    std::unique_ptr<NewPlainASCIIFileReadobject> reader_;
    long number_ = 0;
};

} // namespace

// Splits one element line at its four quotes and returns 1, or 0 if it does not fit. The outputs
// are written only after every check has passed, so a refused line leaves the caller's values
// alone. Both buffers must hold 256 bytes.
int ApplicationUserData::ProcessStringForNameProxyAndFactor(char* line, char* name, char* proxy, double* factor)
{
    if (!line || !name || !proxy || !factor) return 0;
    const std::string text = line;
    // Nine characters is the length of "a" "b" 1, quotes and spaces included.
    if (text.size() < 9 || text[0] != '"') return 0;
    const size_t nameEnd = text.find('"', 1);
    // An empty element name is refused, but an empty proxy is allowed: for "Ba" "" 2.5 the closing
    // quote directly follows the opening one and the proxy becomes a string of length 0.
    if (nameEnd == std::string::npos || nameEnd == 1) return 0;
    const size_t proxyStart = text.find('"', nameEnd + 1);
    if (proxyStart == std::string::npos) return 0;
    const size_t proxyEnd = text.find('"', proxyStart + 1);
    if (proxyEnd == std::string::npos) return 0;
    const std::string element = text.substr(1, nameEnd - 1);
    const std::string proxyText = text.substr(proxyStart + 1, proxyEnd - proxyStart - 1);
    // Names and proxies live in 256-byte fields.
    if (element.size() > 255 || proxyText.size() > 255) return 0;
    const double value = strtorealAssumeDecimalPoint(text.c_str() + proxyEnd + 1);
    // Zero cannot serve as a factor, so a line ending in 0 is reported as a bad element line.
    if (value == 0) return 0;
    std::memcpy(name, element.c_str(), element.size() + 1);
    std::memcpy(proxy, proxyText.c_str(), proxyText.size() + 1);
    *factor = value;
    return 1;
}

// Recognises a directive by its first word, ignoring case. kind tells the caller which outputs
// count: 1 for minimum and maximum, 2 for flag, 0 together with a result of 0 when nothing was
// recognised.
int ApplicationUserData::ProcessStringForDirective(char* line, int* kind, double* minimum, double* maximum, int* flag)
{
    if (kind) *kind = 0;
    if (!line || !kind || !minimum || !maximum || !flag) return 0;
    const std::string text = line;
    const size_t space = text.find(' ');
    // A keyword without a value has no space after it, since the lines arrive trimmed, and is
    // refused here.
    if (space == std::string::npos) return 0;
    const std::string keyword = text.substr(0, space);
    const size_t valueStart = text.find_first_not_of(' ', space);
    const std::string rest = valueStart == std::string::npos ? std::string() : text.substr(valueStart);
    if (strcasecmp(keyword.c_str(), "%DefaultLogarithmicYAxisRange") == 0) {
        // The last space divides the two numbers. In "%DefaultLogarithmicYAxisRange 0.1 1000" the
        // values start at 30 and the last space is at 33, giving "0.1" and "1000". With 0.1 alone
        // the last space is at 29, ahead of the values, so the line is refused.
        const size_t last = text.rfind(' ');
        if (valueStart == std::string::npos || last < valueStart) return 0;
        const std::string first = WithoutSpaces(text.substr(valueStart, last - valueStart));
        const std::string second = WithoutSpaces(text.substr(last + 1));
        if (first.empty() || second.empty()) return 0;
        *minimum = strtorealAssumeDecimalPoint(first.c_str());
        *maximum = strtorealAssumeDecimalPoint(second.c_str());
        *kind = 1;
        return 1;
    }
    // Both flag directives set the y = 1 line: the library files were written for it.
    if (strcasecmp(keyword.c_str(), "%DrawHorizontalAtYEqualOne") == 0 ||
        strcasecmp(keyword.c_str(), "%LinearScaleIsDefault") == 0) {
        // Any value other than "true", in whatever case, switches the flag off rather than being
        // an error; only a missing value is refused.
        const std::string value = WithoutSpaces(rest);
        if (value.empty()) return 0;
        *flag = strcasecmp(value.c_str(), "true") == 0 ? 1 : 0;
        *kind = 2;
        return 1;
    }
    return 0;
}

// Returns 0 when the file was loaded, even if some definitions were left out for their names, and
// 1 on an error or when the user cancels. The checking pass changes no definitions, so a file with
// a grammar error is turned away before the user is asked anything.
int ApplicationUserData::DoOpenTheGeochemUserSpiderFile(FSSpec* file, FInfo*)
{
    if (!file) return 1;
    // A name leads to kAfterName, an opening brace to kInside, a closing brace back to kOutside. A
    // file may end after a bare name: in the acting pass that makes a definition without elements.
    enum { kOutside, kAfterName, kInside };
    // One pass over the file. Checking only: counts the names that exist already and
    // whether a block was closed. Acting: creates definitions by the clash mode.
    struct PassResult {
        int error = kNoError;
        long line = 0;
        long clashes = 0;
        long ignored = 0;
        bool closedBlock = false;
    };
    auto pass = [&](bool act, int clashMode) {
        PassResult r;
        PreparedLines lines(file);
        // An unopened file gives a result with no error and no closed block, which the caller
        // reports as a file without definitions.
        if (!lines.IsOpen()) return r;
        int state = kOutside;
        bool ignoring = false;
        GeoChemicalSpiderDiaClass* target = nullptr;
        std::string line;
        auto fail = [&](int kind) {
            r.error = kind;
            r.line = lines.LineNumber();
        };
        while (!r.error && lines.Next(&line)) {
            if (state == kOutside) {
                state = kAfterName;
                std::string name = line;
                // Names are compared with the list as it stands. The checking pass adds nothing to
                // it, so a name used twice within the file is not counted there; the acting pass
                // meets it as a clash.
                if (!CanICreateANewGeochemicalSpiderPlotWithThisName(name.data())) ++r.clashes;
                if (!act) continue;
                if (name.size() > 255) {
                    fail(kNotStored);
                    break;
                }
                // Both are reset for each name; otherwise one ignored definition would make the
                // loader drop the contents of those after it.
                ignoring = false;
                target = nullptr;
                if (!CanICreateANewGeochemicalSpiderPlotWithThisName(name.data())) {
                    const int existing = GetIndexOfGeochemicalSpiderPlotWithThisName(name.data());
                    // With "First" already present, mode 1 leaves the new one out, 2 deletes the
                    // old one, 3 renames the old one "First_old", and any other value loads the
                    // new one as "First_new".
                    if (clashMode == 1) {
                        name.clear();
                    } else if (clashMode == 2) {
                        DeleteThisGeoSpiderPlot(existing);
                    } else if (clashMode == 3) {
                        std::string old = name + "_old";
                        RenameActiveGeoSpiderPlot(existing, old.data());
                    } else {
                        name += "_new";
                    }
                }
                // The name is tested again because the clash handling may not have freed it:
                // "First_new" can be taken as well, or the renaming may have been refused. Such a
                // definition is ignored, and so is the name emptied by mode 1.
                if (name.empty() || !CanICreateANewGeochemicalSpiderPlotWithThisName(name.data()) ||
                    !CreateNewGeoChemicalSpiderDiagram(name.data())) {
                    // The block of an ignored definition is still read and parsed, so that its
                    // closing brace is found and the next name is recognised as one.
                    ignoring = true;
                    ++r.ignored;
                } else {
                    // A new definition is appended, so it sits at the last position: with three in
                    // the list, index 2.
                    target = GetPointerToChemicalSpiderDiagram(HowmanyGeoChemicalSpiderDiagram() - 1);
                }
                continue;
            }
            if (state == kAfterName) {
                // Only the first character decides here, as for the closing brace below; anything
                // after it on the same line is not read.
                if (line[0] != '{') fail(kBraceExpected);
                else state = kInside;
                continue;
            }
            if (line[0] == '}') {
                state = kOutside;
                // One closed block is enough for the file to count as a spider library.
                r.closedBlock = true;
                continue;
            }
            if (line[0] == '%') {
                int kind = 0, flag = 0;
                double minimum = 0, maximum = 0;
                if (!ProcessStringForDirective(line.data(), &kind, &minimum, &maximum, &flag)) {
                    fail(kBadDirective);
                } else if (act && !ignoring) {
                    if (!target) fail(kNotStored);
                    else if (kind == 1) target->SetYMinMaxLogValues(minimum, maximum);
                    else target->SetDrawHorizontalLineAtYEqualOne((char)flag);
                }
                continue;
            }
            char element[256], proxy[256];
            double factor = 0;
            // Parsing happens in both passes, storing only in the second. A repeated element
            // therefore passes the check and fails on loading: "La" followed by "la" is refused by
            // AddNewItem and reported at the second line.
            if (!ProcessStringForNameProxyAndFactor(line.data(), element, proxy, &factor)) fail(kBadElementLine);
            else if (act && !ignoring && (!target || !target->AddNewItem(element, proxy, factor, 1, 0, 1.0)))
                fail(kNotStored);
        }
        return r;
    };

    // The clash mode has no effect while checking; 1 is just a filler.
    const PassResult check = pass(false, 1);
    if (check.error) {
        AlertTheUserWithThisMessage(("An Error Occured in Line: " + std::to_string(check.line)).c_str(),
                                    ErrorText(check.error));
        return 1;
    }
    if (!check.closedBlock) {
        AlertTheUserWithThisMessage("No Plotdefinitions detected on file !", " ");
        return 1;
    }
    // With an empty list there is nothing to ask, so the defaults hold: add to the list and ignore
    // a name that turns up twice in the file.
    int replaceAll = 0, clashMode = 1;
    if (HowmanyGeoChemicalSpiderDiagram() > 0 && !AskHowToLoadNewSpiderPlots((int)check.clashes, &replaceAll, &clashMode))
        return 1;
    // Replacing everything builds the new set apart: the old one goes only when the whole
    // file was read without error.
    SearchableBxNamedObjectList* kept = nullptr;
    // The active definition is a position in the list, so it must be saved and restored together
    // with that list.
    const int32_t keptActive = TheActiveGeochemicalSpiderDefinition;
    if (replaceAll) {
        kept = TheListOfGeochemicalSpiderDiaDefinitions;
        // The methods used by the pass work on this member, so swapping the pointer sends the new
        // definitions into the new list while kept holds the old one. If no list can be allocated,
        // the old one goes back in place.
        TheListOfGeochemicalSpiderDiaDefinitions = new (std::nothrow) SearchableBxNamedObjectList();
        if (!TheListOfGeochemicalSpiderDiaDefinitions) {
            TheListOfGeochemicalSpiderDiaDefinitions = kept;
            return 1;
        }
        TheActiveGeochemicalSpiderDefinition = -1;
    }
    const PassResult load = pass(true, clashMode);
    if (kept) {
        SearchableBxNamedObjectList* built = TheListOfGeochemicalSpiderDiaDefinitions;
        // The losing list is discarded: the partly built one after an error, the old one
        // otherwise. Its definitions are deleted one by one before the list itself.
        SearchableBxNamedObjectList* discard = load.error ? built : kept;
        TheListOfGeochemicalSpiderDiaDefinitions = load.error ? kept : built;
        for (int32_t i = 0; i < discard->Howmany(); ++i)
            delete static_cast<GeoChemicalSpiderDiaClass*>(discard->GetPointerToDataAbsolutePos(i));
        delete discard;
        if (load.error) TheActiveGeochemicalSpiderDefinition = keptActive;
    }
    // When definitions were being added rather than replaced, nothing is rolled back: those made
    // before the error stay, including the one being filled.
    if (load.error) {
        AlertTheUserWithThisMessage(("An error occured in line: " + std::to_string(load.line)).c_str(),
                                    ErrorText(load.error));
        return 1;
    }
    if (load.ignored > 0)
        AlertTheUserWithThisMessage("Some plot(s) were not loaded !",
                                    (std::to_string(load.ignored) + " Plot(s) were ignored because of duplicate names.").c_str());
    InitCursor();
    return 0;
}

// Gives the pop-up the clash mode menu with its first item chosen. The caller must hand the
// returned menu to TakeBackTheClashModes before disposing of the dialog; null means nothing was
// lent.
MenuRef LendTheClashModesToThePopUp(ControlRef popUp)
{
    MenuRef modes = popUp ? GetMenu(1200) : nullptr;
    if (!modes) return nullptr;
    SetControlPopupMenuHandle(popUp, modes);
    // The maximum is set before the value, because a control keeps its value within its range.
    SetControlMaximum(popUp, CountMenuItems(modes));
    SetControlValue(popUp, 1);
    return modes;
}

void TakeBackTheClashModes(ControlRef popUp, MenuRef modes)
{
    if (!modes) return;
    // The control has to let go of the menu before it is disposed of, or it would be left holding
    // a dead reference.
    if (popUp) SetControlPopupMenuHandle(popUp, nullptr);
    DisposeMenu(modes);
}

// Items 1 and 2 confirm and cancel, 3 and 6 are the replace and keep buttons, 4 and 5 the label
// and pop-up for the clash mode. Returns 1 on confirmation and writes the answers only then, so
// after a cancel the caller's values are unchanged.
int ApplicationUserData::AskHowToLoadNewSpiderPlots(int clashes, int* replaceAll, int* clashMode)
{
    DialogRef dialog = GetNewDialog(1200, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialog) {
        SendCharMessage("@ dialog 1200");
        return 0;
    }
    ControlRef replace = nullptr, keep = nullptr, label = nullptr, mode = nullptr;
    GetDialogItemAsControl(dialog, 3, &replace);
    GetDialogItemAsControl(dialog, 6, &keep);
    GetDialogItemAsControl(dialog, 4, &label);
    GetDialogItemAsControl(dialog, 5, &mode);
    MenuRef modes = LendTheClashModesToThePopUp(mode);
    auto update = [&] {
        // The clash mode matters only if names clash and the old definitions stay, so the label
        // and pop-up are dimmed otherwise.
        const bool on = clashes > 0 && replace && GetControlValue(replace) == 0;
        for (ControlRef c : {label, mode})
            if (c) on ? ActivateControl(c) : DeactivateControl(c);
    };
    if (replace) SetControlValue(replace, 0);
    if (keep) SetControlValue(keep, 1);
    update();
    WindowRef window = GetDialogWindow(dialog);
    RepositionWindow(window, nullptr, kWindowAlertPositionOnMainScreen);
    ShowWindow(window);
    DialogItemIndex item = 0;
    do {
        ModalDialog(nullptr, &item);
        if (item == 3 || item == 6) {
            // The two buttons are set by hand as a pair, so exactly one is on, and the dimming
            // follows the new choice.
            if (replace) SetControlValue(replace, item == 3 ? 1 : 0);
            if (keep) SetControlValue(keep, item == 6 ? 1 : 0);
            update();
        }
    } while (item != 1 && item != 2);
    if (item == 1) {
        *replaceAll = replace && GetControlValue(replace) ? 1 : 0;
        *clashMode = mode ? GetControlValue(mode) : 1;
        // The menu's item number is itself the clash mode, so anything below 1 falls back to
        // ignoring clashing names.
        if (*clashMode < 1) *clashMode = 1;
    }
    // Done after the pop-up's value was read and while the control still exists, which disposing
    // of the dialog would end.
    TakeBackTheClashModes(mode, modes);
    DisposeDialog(dialog);
    return item == 1 ? 1 : 0;
}

// Returns noErr once a selection was worked through, even if the file in it was not loaded, which
// only goes to the log. Cancelling the chooser gives userCanceledErr.
int ApplicationUserData::OpenAndLoadUpTheUsersAsciiFileWithSpiderPlots()
{
    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.optionFlags &= ~kNavAllowMultipleFiles;
    options.preferenceKey = 1;
    NavDialogRef chooser = nullptr;
    OSStatus status = NavCreateGetFileDialog(&options, nullptr, nullptr, nullptr, nullptr, nullptr, &chooser);
    if (status != noErr) return status;
    status = NavDialogRun(chooser);
    NavReplyRecord reply = {};
    // The dialog can run without error and still have been cancelled, so the user's action is
    // checked before a reply is fetched.
    if (status == noErr && NavDialogGetUserAction(chooser) != kNavUserActionOpen) status = userCanceledErr;
    if (status == noErr) status = NavDialogGetReply(chooser, &reply);
    NavDialogDispose(chooser);
    if (status != noErr) return status;
    long count = 0;
    AECountItems(&reply.selection, &count);
    // Apple event lists are numbered from 1.
    for (long i = 1; i <= count; ++i) {
        FSSpec file;
        if (AEGetNthPtr(&reply.selection, i, typeFSS, nullptr, nullptr, &file, sizeof file, nullptr) != noErr) continue;
        FInfo info = {};
        FSpGetFInfo(&file, &info);
        if (DoOpenTheGeochemUserSpiderFile(&file, &info)) SendCharMessage("@ spider library not loaded");
    }
    // The selection belongs to the reply, so the reply is released only after the loop.
    NavDisposeReply(&reply);
    return noErr;
}

void ApplicationUserData::LoadUpGeoChemicalSpiderPlotDefinitionsFromUser()
{
    OpenAndLoadUpTheUsersAsciiFileWithSpiderPlots();
}

void ApplicationUserData::LoadUpTheDefaultGeochemSpiderLibIfNoneFromResources()
{
    // Besides protecting the existing definitions, this means the loader never shows its question
    // about replacing or clashes for the shipped library.
    if (HowmanyGeoChemicalSpiderDiagram() > 0) return;
    const std::string resources = PlatformResourcesFolderPath();
    if (resources.empty()) return;
    FSSpec file;
    if (FSPathMakeFSSpec((resources + "/FS_Libraries/GeoSpiderPlots.txt").c_str(), &file) != noErr) return;
    DoOpenTheGeochemUserSpiderFile(&file, nullptr);
}
