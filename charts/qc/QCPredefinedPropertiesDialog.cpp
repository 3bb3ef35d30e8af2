// The control chart's settings dialog: four fields read with the user's decimal separator,
// checked as pairs on OK.
#include "charts/qc/QCPredefinedPropertiesDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

#include <cmath>
#include <cstring>

namespace {

// Item numbers must agree with the dialog resource. OK is also the default item that Build sets.
constexpr short QcdkOKItem = 1;
constexpr short QcdkMeanItem = 4;
constexpr short QcdkDeviationItem = 5;
constexpr short QcdkUpperItem = 9;
constexpr short QcdkLowerItem = 10;
// The order mean, deviation, upper, lower is shared by QcdkFieldNames, by the arrays of texts and
// numbers, and by the first four entries of values. The pair checks depend on it too, since
// partners sit at indexes 0 and 1, and 2 and 3.
constexpr short QcdkFieldItems[4] = {QcdkMeanItem, QcdkDeviationItem, QcdkUpperItem, QcdkLowerItem};
const char* const QcdkFieldNames[4] = {"Mean", "Std. Dev.", "UCL", "LCL"};
// Texts are read within this many bytes, cut at a character boundary.
constexpr size_t QcdkFieldBytes = 1022;

// Exact comparison, because UNDEFINED_VALUE is a marker that is assigned and never computed here.
bool QcdGiven(double x) { return x != UNDEFINED_VALUE; }

// A text field's number: undefined when empty or not a number (or not finite).
double QcdReadNumber(const char* text, bool* unreadable)
{
    *unreadable = false;
    if (!text) return UNDEFINED_VALUE;
    const char* p = text;
    while (*p == ' ' || *p == '\t') p++;
    // Blank text counts as not given, so unreadable stays false and only the pair check can object
    // to it.
    if (!*p) return UNDEFINED_VALUE;
    const double x = strtoreal(text);
    // Text that is present but yields the marker or a non-finite number is unreadable, which lets
    // the caller tell it from an empty field.
    if (x == UNDEFINED_VALUE || !std::isfinite(x)) {
        *unreadable = true;
        return UNDEFINED_VALUE;
    }
    return x;
}

// Cuts at limit bytes, then steps back over UTF-8 continuation bytes so that no character is
// split. With limit 2, an "a" followed by a two-byte character comes back as "a". If every byte up
// to the limit is a continuation byte, the result is empty.
std::string QcdCutAtACharacter(const char* text, size_t limit)
{
    std::string s(text ? text : "");
    if (s.size() <= limit) return s;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) end--;
    return s.substr(0, end);
}

}  // namespace

// Fields are read in order and the first unreadable one ends the check, so on that refusal the
// later entries of out are left unwritten. A null text counts as empty.
std::string CheckTheQualityControlFields(const char* const texts[4], double out[4])
{
    for (int i = 0; i < 4; i++) {
        bool unreadable = false;
        out[i] = QcdReadNumber(QcdCutAtACharacter(texts[i], QcdkFieldBytes).c_str(), &unreadable);
        if (unreadable) return std::string("The ") + QcdkFieldNames[i] + " field does not hold a number.";
    }
    for (int pair = 0; pair < 2; pair++) {
        const int a = 2 * pair, b = a + 1;
        // The message names the missing partner: with "50" and "" in the first pair, a is given,
        // so b, "Std. Dev.", is named.
        if (QcdGiven(out[a]) != QcdGiven(out[b]))
            return std::string("The ") + QcdkFieldNames[QcdGiven(out[a]) ? b : a] + " field is empty: give both " +
                   QcdkFieldNames[a] + " and " + QcdkFieldNames[b] + ", or neither.";
    }
    if (QcdGiven(out[1]) && !(out[1] > 0)) return "The Std. Dev. field must hold a value above 0.";
    // The loop above has made sure that out[3] is given whenever out[2] is, so the marker never
    // enters this comparison. Equal limits, such as 1 and 1, are refused.
    if (QcdGiven(out[2]) && !(out[2] > out[3])) return "The UCL field must hold a value above the LCL.";
    return {};
}

// Both constructors differ only in the title's type and leave the set-up to Build.
QCPredefinedPropertiesDialog::QCPredefinedPropertiesDialog(BaseWindow* parent, char* title)
    : BaseDialog(kQCPredefinedPropertiesDialogID, parent)
{
    Build(title);
}

QCPredefinedPropertiesDialog::QCPredefinedPropertiesDialog(BaseWindow* parent, const char* title)
    : BaseDialog(kQCPredefinedPropertiesDialogID, parent)
{
    Build(title);
}

void QCPredefinedPropertiesDialog::Build(const char* title)
{
    // Done before the early return, so the values are undefined even when no window or dialog
    // record exists.
    for (double& x : values) x = UNDEFINED_VALUE;
    if (!platformWindow || !dialogRecord) return;
    PortScope portScope(windowPort);
    if (title) SetWindowTitle(QcdCutAtACharacter(title, 255).c_str());
    SetWindowType(kWindowTypeMovableModal);
    DialogKindScope kind(platformWindow);
    SetDialogDefaultItem(dialogRecord, QcdkOKItem);
}

QCPredefinedPropertiesDialog::~QCPredefinedPropertiesDialog() = default;

// All six numbers are kept even without a dialog record, but only the first four have a field to
// show them; e and f do not.
void QCPredefinedPropertiesDialog::ProvideValues(double mean, double deviation, double upper, double lower, double e,
                                                 double f)
{
    const double given[6] = {mean, deviation, upper, lower, e, f};
    for (int i = 0; i < 6; i++) values[i] = given[i];
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    for (int i = 0; i < 4; i++) {
        char text[256] = {};
        // An undefined or non-finite value leaves text empty, which clears whatever the field
        // held.
        if (QcdGiven(values[i]) && std::isfinite(values[i])) realtostr(text, sizeof text, values[i]);
        UDialogUtils::SetItemTextWithCString(dialogRecord, QcdkFieldItems[i], text);
    }
    if (platformWindow) DrawControls(platformWindow);
    if (windowPort) QDFlushPortBuffer(windowPort, nullptr);
}

void QCPredefinedPropertiesDialog::ReadTheTexts(std::string texts[4])
{
    for (int i = 0; i < 4; i++) {
        // Zero-filled, so a missing dialog record gives four empty texts.
        char text[QcdkFieldBytes + 2] = {};
        if (dialogRecord) UDialogUtils::GetItemTextAsCString(dialogRecord, QcdkFieldItems[i], text, QcdkFieldBytes + 1);
        texts[i] = QcdCutAtACharacter(text, QcdkFieldBytes);
    }
}

// Reads the field texts, not values, so the answers are the numbers as shown or typed.
void QCPredefinedPropertiesDialog::GetValues(double* mean, double* deviation, double* upper, double* lower, double*,
                                             double*)
{
    std::string texts[4];
    ReadTheTexts(texts);
    double read[4];
    for (int i = 0; i < 4; i++) {
        bool unreadable = false;
        read[i] = QcdReadNumber(texts[i].c_str(), &unreadable);
    }
    // Half a pair is dropped whole, and both directions are needed: with "50" and an empty
    // deviation, the second line clears the mean. Sign and order of the numbers are not checked
    // here; TheFieldsMayBeStored does that.
    if (!QcdGiven(read[0])) read[1] = UNDEFINED_VALUE;
    if (!QcdGiven(read[1])) read[0] = UNDEFINED_VALUE;
    if (!QcdGiven(read[2])) read[3] = UNDEFINED_VALUE;
    if (!QcdGiven(read[3])) read[2] = UNDEFINED_VALUE;
    if (mean) *mean = read[0];
    if (deviation) *deviation = read[1];
    if (upper) *upper = read[2];
    if (lower) *lower = read[3];
}

bool QCPredefinedPropertiesDialog::TheFieldsMayBeStored()
{
    std::string texts[4];
    ReadTheTexts(texts);
    // These point into texts, which must stay alive and unchanged until the check returns.
    const char* pointers[4] = {texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str()};
    double read[4];
    const std::string refusal = CheckTheQualityControlFields(pointers, read);
    if (refusal.empty()) return true;
    AlertTheUserWithThisMessage(refusal.c_str(), "Nothing was stored; correct the field or clear both of its pair.");
    return false;
}

void QCPredefinedPropertiesDialog::HandleItemHit(short item)
{
    // The dialog does not act on a hit itself; without a parent the hit has no effect.
    if (parentWindow) ReportItemHitToParent(this, parentWindow, item);
}

void QCPredefinedPropertiesDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    PortScope portScope(windowPort);
    PassTheEventToTheDialogManager(event);
}
