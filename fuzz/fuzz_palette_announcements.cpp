// The statistics palette's control model under any sequence of announcements (any indices,
// counts, standard pop-up kinds and initial values), then a build, the readings, a record
// of the controls and its restoration: nothing is written out of bounds and every reading
// answers within its rules.
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/PaletteControls.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Turns the input into up to 200 calls on one set of palette controls, so state left by early
// calls meets later ones, including calls made after a build. It then builds once more, reads
// values back over fixed spans of indices, and takes the controls through a record, a restore and
// a removal. Two readings are checked with an abort; other faults show only as crashes or
// sanitizer reports.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    StatisticsPaletteControls c;
    std::vector<std::string> texts;
    std::vector<const char*> pointers;
    // All strings are stored before any pointer is taken, because a growing vector moves its
    // strings and would leave earlier pointers dangling. The returned array holds n pointers and
    // lasts until the next call.
    auto items = [&](int n) {
        texts.clear();
        pointers.clear();
        for (int i = 0; i < n; ++i) texts.push_back(in.ConsumeRandomLengthString(40));
        for (const std::string& t : texts) pointers.push_back(t.c_str());
        return pointers.data();
    };
    for (int step = 0; step < 200 && in.remaining_bytes() > 0; ++step) {
        const int op = in.ConsumeIntegralInRange(0, 11);
        const int index = in.ConsumeIntegralInRange(-3, 45);
        const std::string text = in.ConsumeRandomLengthString(80);
        switch (op) {
        case 0: c.InstallVariablesBrowser(index, text.c_str(), in.ConsumeBool() ? 2 : 9); break;
        case 1: {
            const int n = in.ConsumeIntegralInRange(0, 8);
            c.InstallActionButtonRow(index, items(n), in.ConsumeIntegralInRange(-1, n));
            break;
        }
        case 2: {
            const int n = in.ConsumeIntegralInRange(0, 8);
            // A positive count stays within the n pointers passed: with n = 3 it is at most 3.
            // Counts from -200 to 0 come with the same array.
            const long count = in.ConsumeBool() ? in.ConsumeIntegralInRange(-200, 0) : in.ConsumeIntegralInRange(0, n);
            c.InstallPopUpMenu(index, text.c_str(), in.ConsumeIntegralInRange(-20, 20), items(n), count);
            break;
        }
        case 3: c.InstallCheckBox(index, text.c_str(), in.ConsumeIntegralInRange(-1, 2)); break;
        case 4:
            c.CheckboxLayout(text.c_str(), in.ConsumeIntegralInRange(-2, 7), in.ConsumeIntegralInRange(-2, 45),
                             in.ConsumeIntegralInRange(-2, 45), in.ConsumeIntegralInRange(-2, 30));
            break;
        case 5: c.InstallEditField(index, text.c_str(), in.ConsumeRandomLengthString(90).c_str(), in.ConsumeBool()); break;
        case 6: c.InstallStaticTextImageWell(index, text.c_str()); break;
        case 7: c.Build(); break;
        case 8: {
            std::vector<long> rows;
            // Rows may repeat, be negative or arrive out of order, which gives the ascending check
            // on the selection lists below something to test.
            for (int i = in.ConsumeIntegralInRange(0, 6); i > 0; --i) rows.push_back(in.ConsumeIntegralInRange(-2, 50));
            c.SetSelectedRows(in.ConsumeIntegralInRange(-1, 6), rows);
            break;
        }
        case 9: c.SetEditText(index, text.c_str()); break;
        case 10: c.SetDataBrowserSelectionFlags(index, in.ConsumeBool() ? 2 : 9); break;
        case 11: c.EnableControlForControlType(in.ConsumeIntegralInRange(0, 6), index, in.ConsumeBool()); break;
        }
    }
    c.Build();
    for (int kind = 0; kind <= 5; ++kind)
        for (int index = -1; index <= 41; ++index) {
            const long value = c.GetControlValueForControlType(kind, index);
            if ((kind == 2 && value != -1 && value != 0 && value != 1)) std::abort();
            c.GetFloatControlValueForControlType(kind, index);
        }
    // The reading is given no size, so it must keep text and terminator within this constant.
    char out[kStatControlTextSize];
    for (int index = -1; index <= 41; ++index) {
        c.GetStrControlValueForControl(index, out);
        c.GetDFPControlValueForControl(index);
    }
    for (long browser = -1; browser <= 5; ++browser) {
        long count = 0;
        std::unique_ptr<long[]> list(c.GetSelectionListForVariableList(browser, &count, true));
        // Rows must rise strictly, so 4, 4 aborts as surely as 5, 4. Counts below 2 skip the loop,
        // so a null list with count 0 is not touched.
        for (long i = 1; i < count; ++i)
            if (list[i] <= list[i - 1]) std::abort();
        // The list must have room for one element past its count: a count of 3 needs four longs,
        // or this write overruns.
        if (list) list[count] = 0;
    }
    std::unique_ptr<StatisticsSelectionAndDefaultRecord> record(c.CreateRecord());
    c.RestoreRecord(record.get());
    c.Remove();
    return 0;
}
