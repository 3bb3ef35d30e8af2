// The application object's number format: the formatter's text for each form, value texts
// in the current form, and the separators.
#include "app/application/ApplicationNumberFormat.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/core/TextConversion.h"

#include <cstring>
#include <string>

namespace {

// Reads the flags on every call and caches nothing, so a new separator reaches the next format
// text that is built, while a format record already compiled keeps the marks it was built with.
// Without a flags object the full stop is used.
char CurrentDecimalSeparator()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
}
char CurrentGroupingCharacter()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->groupingCharacter : ',';
}

// The group separator and decimal mark of the fixed-point text for a separator pair;
// a group of 0 means none.
void FixedPointMarks(char decimal, char thousands, char* group, char* mark)
{
    // d and t are the decimal and thousands characters looked up, g and m the marks handed back
    // for them; a t of 0 stands for no thousands separator.
    struct Row { char d, t, g, m; };
    static const Row rows[] = {
        {'.', 0, 0, '.'},     {'.', ' ', ' ', '.'},   {'.', '\'', '\'', '.'}, {',', '.', '.', ','},
        {',', '\'', '\'', ','}, {',', ' ', ' ', ','},  {',', 0, 0, ','},       {'\'', '.', '.', '\''},
        {'\'', ',', ',', '\''}, {'\'', ' ', ' ', '\''}, {'\'', 0, 0, '\''},
    };
    // Both characters must match a row. A pair without one, such as '.' with ',' or two equal
    // characters, drops through to a comma for groups and a full stop for decimals, so the two
    // marks handed back always differ.
    for (const Row& r : rows) {
        if (r.d == decimal && r.t == thousands) {
            *group = r.g;
            *mark = r.m;
            return;
        }
    }
    *group = ',';
    *mark = '.';
}
} // namespace

// Composes the text, fills TheNumberParts with the same marks and only then compiles both into
// TheFormatRecord. That order matters, because StringToFormatRec reads the text's separators
// through the parts table. Returns 1 when the formatter accepts the text, else 0.
int ApplicationNumberFormat::BuildFormatText(int exponential, int decimals, int exponentDigits)
{
    // The counts become string lengths below, where a negative one would turn into a huge unsigned
    // size. With the upper limits the longest text, the exponential one with 40 decimals and 10
    // exponent digits, has 118 characters.
    if (decimals < 0) decimals = 0;
    if (decimals > 40) decimals = 40;
    if (exponentDigits < 0) exponentDigits = 0;
    if (exponentDigits > 10) exponentDigits = 10;
    char decimal = CurrentDecimalSeparator();
    char thousands = CurrentGroupingCharacter();
    std::string text;
    if (exponential) {
        char d = (decimal == '\'' || decimal == ',') ? decimal : '.';
        std::string zeros(decimals, '0'), exps(exponentDigits, '0');
        // Semicolons separate the forms for positive, negative and zero values. Two decimals and
        // two exponent digits with a full stop give "#.00E+00;-#.00E-00;0.0E+00".
        text = "#" + std::string(1, d) + zeros + "E+" + exps + ";-#" + std::string(1, d) + zeros + "E-" + exps +
               ";0" + std::string(1, d) + "0E+00";
        // The parts table must not hold one character in both roles, so the thousands mark is
        // dropped when it equals the decimal mark.
        PlatformFillNumberParts(&TheNumberParts, d, thousands == d ? 0 : thousands);
    } else {
        char group = 0, mark = '.';
        FixedPointMarks(decimal, thousands, &group, &mark);
        if (group) {
            // Eight groups of three give 24 digit places, as many as the ungrouped text has. The
            // separator goes before each group but the first: "###,###," and so on.
            for (int i = 0; i < 8; ++i) {
                if (i) text += group;
                text += "###";
            }
        } else {
            text.assign(24, '#');
        }
        text += mark;
        text.append(decimals, '0');
        PlatformFillNumberParts(&TheNumberParts, mark, group);
    }
    // A Pascal string keeps its length in one byte, so 255 characters is the most that can be
    // handed to the formatter.
    if (text.size() > 255) return 0;
    std::memcpy(TheFormatText, text.data(), text.size());
    TheFormatText[text.size()] = 0;
    Str255 pascal;
    CopyCStringToPascal(TheFormatText, pascal);
    return StringToFormatRec(pascal, &TheNumberParts, &TheFormatRecord) == fFormatOK;
}

void ApplicationNumberFormat::SetFloatingFormat(int exponential, int decimals, int exponentDigits)
{
    // The separators are not part of this comparison. Code that changes them must clear
    // TheFormatValid, as SetNewDecimalcharAndThousandToken does, or a repeated request returns
    // here with the old marks still compiled.
    if (TheFormatValid && TheFormatExponential == exponential && TheFormatDecimals == decimals &&
        TheFormatExponentDigits == exponentDigits)
        return;
    TheFormatValid = 1;
    TheFormatExponential = exponential;
    TheFormatDecimals = decimals;
    TheFormatExponentDigits = exponentDigits;
    if (BuildFormatText(exponential, decimals, exponentDigits)) {
        // TheFormatPartsState tells DFPtoCharString what it can use: 0 no usable format, 1
        // fixed-point, 2 exponential.
        TheFormatPartsState = exponential ? 2 : 1;
        return;
    }
    // Our formatter takes every separator pair, so this is only reached for a text that
    // cannot be built at all; the plain full stop and comma always work.
    SendCharMessage("SetFloatingFormat fell back to . and ,");
    if (TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = '.';
        TheGlobalApplicationFlags->groupingCharacter = ',';
    }
    TheFormatPartsState = BuildFormatText(exponential, decimals, exponentDigits) ? (exponential ? 2 : 1) : 0;
}

int ApplicationNumberFormat::DFPtoCharString(double value, char* text)
{
    // The buffer must hold at least 256 bytes, since that size is assumed here.
    return DFPtoCharString(value, text, 256);
}

int ApplicationNumberFormat::DFPtoCharString(double value, char* text, size_t size)
{
    if (!text || size == 0) return 0;
    // This failure still leaves a visible text in the buffer; DFPtoCharStringLeadingZero blanks it
    // before passing the 0 on.
    if (TheFormatPartsState == 0) {
        CopyTextWithinSize(text, size, "-Cerr-");
        return 0;
    }
    // An undefined value counts as success with an empty text, so a caller cannot recognise it by
    // the result alone.
    if (value == UNDEFINED_VALUE) {
        text[0] = 0;
        return 1;
    }
    // Beyond this magnitude the current format is bypassed and the global realtostr writes the
    // text. Only large values are tested: 1e-120 still goes to the formatter.
    if (value > 9.9e99 || value < -9.9e99) {
        ::realtostr(text, size, value);
        return 1;
    }
    // Handled before the formatter, so zero in exponential form reads "0" instead of a mantissa
    // and exponent.
    if (TheFormatPartsState == 2 && value == 0.0) {
        CopyTextWithinSize(text, size, "0");
        return 1;
    }
    extended80 x80;
    dtox80(&value, &x80);
    Str255 out;
    // A refused conversion is logged but still returns 1, because the global realtostr has
    // supplied a text.
    if (ExtendedToString(&x80, &TheFormatRecord, &TheNumberParts, out) != fFormatOK) {
        ::realtostr(text, size, value);
        SendCharMessage(text, " Convert err");
        return 1;
    }
    CopyPascalStringToCBounded(out, text, size);
    size_t n = std::strlen(text);
    // A format without decimals still ends in its decimal mark, so 12 arrives as "12." and is cut
    // to "12".
    if (n > 0 && text[n - 1] == CurrentDecimalSeparator()) {
        text[n - 1] = 0;
        // Without decimals the format writes no zero before the separator, so a value that
        // rounds to zero (0.4, -0.3) would be left with no digit at all: "" or "-".
        if (value == 0.0 || !std::strpbrk(text, "0123456789")) CopyTextWithinSize(text, size, "0");
    }
    // What shows as zero is zero: a negative zero, or a value that rounds to zero at these
    // decimals, carries no minus sign ("-.00" would label a scale's zero "-0.00").
    DropTheSignOfAShownZero(text);
    // A fraction may show without its leading zero (".25"), but zero itself never shows as
    // a bare ".00": it keeps its zero.
    if (value == 0.0 && text[0] == CurrentDecimalSeparator()) InsertStringAtPosition("0", text, size, 0);
    return 1;
}

int ApplicationNumberFormat::DFPtoCharStringLeadingZero(double value, char* text)
{
    return DFPtoCharStringLeadingZero(value, text, 256);
}

int ApplicationNumberFormat::DFPtoCharStringLeadingZero(double value, char* text, size_t size)
{
    if (!DFPtoCharString(value, text, size)) {
        if (text && size) text[0] = 0;
        return 0;
    }
    char decimal = CurrentDecimalSeparator();
    // Turns ".25" into "0.25" and "-.25" into "-0.25". The empty text of an undefined value
    // matches neither test and stays empty.
    if (text[0] == decimal)
        InsertStringAtPosition("0", text, size, 0);
    else if (text[0] == '-' && text[1] == decimal)
        InsertStringAtPosition("0", text, size, 1);
    return 1;
}

void ApplicationNumberFormat::realtostr(char* text, double value)
{
    realtostr(text, 256, value);
}

void ApplicationNumberFormat::realtostr(char* text, size_t size, double value)
{
    // The global function steps in when no format is usable. The leading :: is essential: without
    // it the name would find this member and call it again without end.
    if (!DFPtoCharStringLeadingZero(value, text, size)) ::realtostr(text, size, value);
}

// ---- separators, more decimals, ranges and the parts table ------------------------------

void ApplicationNumberFormat::SetNewDecimalcharAndThousandToken(char decimal, char thousands)
{
    if (TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = decimal;
        TheGlobalApplicationFlags->groupingCharacter = thousands;
    }
    // The tok constants count from 1 and the table from 0, hence the subtraction. Both bytes are
    // written so that nothing of an earlier mark remains.
    TheNumberParts.data[tokDecPoint - 1].a[0] = decimal;
    TheNumberParts.data[tokDecPoint - 1].a[1] = 0;
    TheNumberParts.data[tokThousands - 1].a[0] = thousands;
    TheNumberParts.data[tokThousands - 1].a[1] = 0;
    // Makes the next request by digit counts rebuild even if its counts are unchanged; until then
    // TheFormatRecord stays as compiled.
    TheFormatValid = 0;
}

void ApplicationNumberFormat::IncreaseNumDecimalsForFloatingFormat()
{
    // Stops at 12 decimals. The count continues from the last request by digit counts, as the form
    // that takes a value range does not record one.
    if (TheFormatDecimals <= 11)
        SetFloatingFormat(TheFormatExponential, TheFormatDecimals + 1, TheFormatExponentDigits);
}

// Chooses the form from a range of values; the first argument is ignored. Clearing TheFormatValid
// keeps a later request by digit counts from taking this format for its own.
void ApplicationNumberFormat::SetFloatingFormat(int, double smallest, double largest)
{
    TheFormatValid = 0;
    // Both ends must be extreme: 0.00001 to 5e9 becomes exponential, while 1 to 5e9 stays
    // fixed-point.
    const bool exponential = largest > 999999999.0 && smallest < 0.0001;
    const char decimal = CurrentDecimalSeparator();
    const char thousands = CurrentGroupingCharacter();
    std::string text;
    if (exponential) {
        const char mark = (decimal == '\'' || decimal == ',') ? decimal : '.';
        text = std::string("#") + mark + "####E+" + ((largest > 1e9 || smallest < 1e-9) ? "##" : "#");
    } else {
        // The fixed-point text's group and decimal marks, without its zeros.
        char group = ',', mark = '.';
        FixedPointMarks(decimal, thousands, &group, &mark);
        for (int i = 0; i < 8; ++i) {
            if (group && i) text += group;
            text += "###";
        }
        text += mark;
        // Adds one optional decimal for each power of ten, from 1 downwards, that exceeds the
        // smallest value. For 0.05 the thresholds 1 and 0.1 pass and 0.01 does not, giving "##"; 1
        // or more gives none, and zero or a negative value gives all 14.
        double threshold = 1.0;
        for (int digit = 0; digit <= 13; ++digit, threshold /= 10.0)
            if (smallest < threshold) text += '#';
        PlatformFillNumberParts(&TheNumberParts, mark, group);
    }
    Str255 pascal;
    CopyCStringToPascal(text.c_str(), pascal);
    if (StringToFormatRec(pascal, &TheNumberParts, &TheFormatRecord) == fFormatOK) {
        // Copied only after the formatter has accepted it, so a refused text never replaces
        // TheFormatText.
        CopyTextWithinSize(TheFormatText, sizeof TheFormatText, text.c_str());
        TheFormatPartsState = exponential ? 2 : 1;
        return;
    }
    // The plain full stop and comma are always accepted.
    SetNewDecimalcharAndThousandToken('.', ',');
    PlatformFillNumberParts(&TheNumberParts, '.', ',');
    if (StringToFormatRec(pascal, &TheNumberParts, &TheFormatRecord) == fFormatOK) {
        CopyTextWithinSize(TheFormatText, sizeof TheFormatText, text.c_str());
        TheFormatPartsState = exponential ? 2 : 1;
    } else {
        TheFormatPartsState = 0;
    }
}

int ApplicationNumberFormat::CheckAndPatchIfNecessaryTheInternationalFloatingFormattable()
{
    if (TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = '.';
        TheGlobalApplicationFlags->groupingCharacter = ',';
    }
    // Stays 0 if the check gives up below, which makes DFPtoCharString report failure.
    TheFormatPartsState = 0;
    Str255 probe;
    // The probe has no separators, so it tests the parts table itself, and it compiles into a
    // local record that leaves TheFormatRecord alone.
    CopyCStringToPascal("####", probe);
    NumFormatString record;
    if (StringToFormatRec(probe, &TheNumberParts, &record) == fBadPartsTable) {
        // The Mac Roman guillemets as the quote characters.
        TheNumberParts.data[tokLeftQuote - 1].a[0] = static_cast<char>(199);
        TheNumberParts.data[tokRightQuote - 1].a[0] = static_cast<char>(200);
        if (StringToFormatRec(probe, &TheNumberParts, &record) != fFormatOK) {
            AlertTheUserWithThisMessage("Quorel unable to support the numeric format defined",
                                        "Chose a different numeric format in System Preferences");
            return 0;
        }
    }
    const char decimal = TheNumberParts.data[tokDecPoint - 1].a[0];
    const char thousands = TheNumberParts.data[tokThousands - 1].a[0];
    const bool decimalKnown = decimal == '\'' || decimal == ',' || decimal == '.';
    const bool thousandsKnown = thousands == 0 || thousands == ' ' || thousands == '\'' || thousands == ',' ||
                                thousands == '.';
    // The table's separators are adopted only as a pair, when both are known and they differ. A
    // comma with a full stop is taken over; two full stops leave the '.' and ',' set at the start.
    if (decimalKnown && thousandsKnown && decimal != thousands && TheGlobalApplicationFlags) {
        TheGlobalApplicationFlags->decimalSeparator = decimal;
        TheGlobalApplicationFlags->groupingCharacter = thousands;
    }
    TheFormatPartsState = 1;
    return 1;
}
