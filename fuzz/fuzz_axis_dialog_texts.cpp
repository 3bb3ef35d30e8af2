// What a user types into the range, start, stop and step fields of the axis dialogs, and the
// style commands on a selection of a title: every reader answers a finite value or says it
// cannot read the text, the two readers of "limit;start" texts agree where both read one,
// and the style edit keeps the text valid UTF-8 when it was, keeps its marks paired and its
// styled stretch inside the text.
//
// Input: one byte of the label kind (numbers, extended date, system date, time), one byte
// of the token letter, two bytes each of the selection's start and end, then two texts
// separated by a zero byte: the field's text and the companion field's (start or stop).
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/StyleMarkupEdit.h"

#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool AxisTextUsable(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

bool AxisTextValidUTF8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords();
    static int ok = 0;
    static ExtendedDateTimeObject* translator = new ExtendedDateTimeObject(28, nullptr, &ok);
    if (!made || !ok || size < 6 || size > 4096) return 0;
    const int kind = data[0] % 4;
    const char token = "BIUPSGbiu"[data[1] % 9];
    const long selStart = static_cast<long>(data[2] | data[3] << 8) - 8;
    const long selEnd = static_cast<long>(data[4] | data[5] << 8) - 8;
    std::string rest(reinterpret_cast<const char*>(data + 6), size - 6);
    const size_t cut = rest.find('\0');
    const std::string text = rest.substr(0, cut);
    const std::string companion = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    const std::string companionText(companion.c_str());

    double a = -1, b = -1;
    switch (kind) {
    case 0: {
        const RangeTextForm form = ReadNumericRangeText(text.c_str(), companionText.c_str(), &a, &b);
        if (form != RangeTextForm::kUnreadable && (!std::isfinite(a) || !std::isfinite(b))) std::abort();
        // The 3-D dialog reads its range fields with the older reader: whatever the two
        // readers both take, they take alike, so one text means one range in every dialog.
        double first = -1, second = -1;
        const int read = GetOneOrTwoFloatingPointValuesForAxisMinMax(text.c_str(), &first, &second);
        if (read && (!AxisTextUsable(first) || !AxisTextUsable(second))) std::abort();
        if (read && !std::strchr(text.c_str(), ';') && first != second) std::abort();
        if (form == RangeTextForm::kPair && (!read || first != a || second != b)) std::abort();
        if (form == RangeTextForm::kOneNumber && (!read || first != a || second != a)) std::abort();
        if (ReadNumericFieldText(text.c_str(), &a) && !std::isfinite(a)) std::abort();
        break;
    }
    case 1: {
        const double defaultDate = translator->TranslateToBitpattern(companionText.c_str());
        if (ReadExtendedDateRangeText(text.c_str(), translator, AxisTextUsable(defaultDate) ? defaultDate : 0, 255,
                                      companionText.c_str(), &a, &b) &&
            (!AxisTextUsable(a) || !AxisTextUsable(b) || b < a))
            std::abort();
        const double step = ExtendedDateStepFromIntervalText(text.c_str(), 0, 1e6);
        if (!(step >= 1e6 / 360 && step <= 1e6 / 2)) std::abort();
        break;
    }
    case 2:
    case 3: {
        const IntervalKind interval = kind == 2 ? IntervalKind::kDate : IntervalKind::kTime;
        if (kind == 2 ? ReadSystemDateRangeText(text.c_str(), &a) : ReadTimeRangeText(text.c_str(), &a))
            if (!AxisTextUsable(a)) std::abort();
        double step = -1;
        if (ReadIntervalText(text.c_str(), interval, &step)) {
            if (!AxisTextUsable(step)) std::abort();
            char shown[64];
            IntervalText(step, interval, shown, sizeof shown);
            if (!std::memchr(shown, 0, sizeof shown)) std::abort();
        }
        break;
    }
    }

    const char startMark = TheGlobalApplicationFlags->styleTokenStart;
    const char endMark = TheGlobalApplicationFlags->styleTokenEnd;
    StyleMarkupEditResult r = ApplyStyleTokenToSelection(text, selStart, selEnd, startMark, token, endMark);
    if (AxisTextValidUTF8(text) && !AxisTextValidUTF8(r.text)) std::abort();
    if (r.styledStart < 0 || r.styledEnd < r.styledStart || r.styledEnd > static_cast<long>(r.text.size()))
        std::abort();
    if (r.changed) {
        // One opening and one end mark more (the old pair, if any, is gone).
        if (r.text.size() != text.size() + 3 && r.text.size() != text.size()) std::abort();
        if (r.styledStart < 2 || r.text[static_cast<size_t>(r.styledStart - 2)] != startMark ||
            r.text[static_cast<size_t>(r.styledStart - 1)] != token ||
            r.text[static_cast<size_t>(r.styledEnd)] != endMark)
            std::abort();
    } else if (r.text != text) {
        std::abort();
    }
    return 0;
}
