// The composed texts of the palette's output operations.
#include "statistics/framework/palette/ResultOutput.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"

#include <glib.h>

namespace {
void AppendGeneralNumber(std::string& out, double x)
{
    char text[kRealToStrMaximum];
    realtostr(text, sizeof text, x);
    out += text;
}

void AppendFixedNumber(std::string& out, double x, long n)
{
    char text[kNumberTextMaximum];
    // Limits n before it is narrowed to int: 25 becomes 20, and every negative n becomes -1.
    const int decimals = n < 0 ? -1 : n > 20 ? 20 : static_cast<int>(n);
    realtostr(text, sizeof text, x, decimals);
    out += text;
}

void AppendText(std::string& out, const char* s)
{
    // Appending a null pointer to a string is undefined, so a null text is passed over.
    if (s) out += s;
}
} // namespace

std::string StatisticsTextLine(const char* s1, const char* s2, const char* s3, const char* s4)
{
    std::string out;
    AppendText(out, s1);
    AppendText(out, s2);
    AppendText(out, s3);
    AppendText(out, s4);
    out += '\n';
    return out;
}

std::string StatisticsNumberLine(const char* s, double x)
{
    std::string out;
    AppendText(out, s);
    AppendGeneralNumber(out, x);
    out += '\r';
    return out;
}

std::string StatisticsFixedNumberLine(const char* s, double x, long n)
{
    std::string out;
    AppendText(out, s);
    AppendFixedNumber(out, x, n);
    out += '\r';
    return out;
}

std::string StatisticsSixCellRow(const double (&x)[6], long n)
{
    std::string out;
    bool any = false;
    // One defined value is enough to write the full row. The tabs are then written for undefined
    // cells too, so the later values stay in their columns.
    for (double value : x) any = any || value != UNDEFINED_VALUE;
    if (any)
        for (int i = 0; i < 6; ++i) {
            AppendFixedNumber(out, x[i], n);
            if (i < 5) out += '\t';
        }
    out += '\r';
    return out;
}

std::string StatisticsValueRow(const char* s, const double* x, int count)
{
    std::string out;
    AppendText(out, s);
    // Without values the row is still written, as the text and its line end.
    if (!x) count = 0;
    for (int i = 0; i < count && i < 6; ++i) {
        if (i > 0) out += '\t';
        // The fifth value takes four fixed decimals, while the sixth returns to the general form.
        if (i == 4 && count >= 5)
            AppendFixedNumber(out, x[i], 4);
        else
            AppendGeneralNumber(out, x[i]);
    }
    out += '\r';
    return out;
}

std::string StatisticsValueAndDeltaRow(const char* s, double a, double b)
{
    std::string out;
    AppendText(out, s);
    AppendGeneralNumber(out, a);
    out += '\t';
    AppendGeneralNumber(out, b);
    out += "\tDif:\t";
    AppendGeneralNumber(out, a - b);
    out += '\r';
    return out;
}

std::string StatisticsResultTextAsUTF8(const char* text, long length)
{
    if (!text || length < 1) return {};
    const size_t n = static_cast<size_t>(length);
    // The length is given explicitly, so a zero byte inside the text also fails the check and
    // sends the text to the conversion.
    if (g_utf8_validate(text, static_cast<gssize>(n), nullptr)) return std::string(text, n);
    gsize written = 0;
    gchar* converted = g_convert(text, static_cast<gssize>(n), "UTF-8", "MACINTOSH", nullptr, &written, nullptr);
    if (!converted) return {};
    // The written count is used rather than a terminating zero, which keeps text after an embedded
    // zero. The buffer comes from GLib and is freed once it has been copied.
    std::string out(converted, written);
    g_free(converted);
    return out;
}
