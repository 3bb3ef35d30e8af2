// Any find and replace texts, flags, modes and search orders over a small worksheet of
// text, number and date columns whose names and cells come from the input too: every step
// must stay inside the sheet, store or refuse each replacement cleanly, and leave every
// cell readable. The first byte holds the flags (bit 0 whole word, bit 1 case, bit 2 by
// column) and the first mode (bits 3 and 4: find, replace, replace all, store only); the
// rest is split at 0x01 bytes into the find text, the replace text, and the texts given to
// the object names and cells in turn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/RecycledWorksheet.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/draw/KeptThemeTexts.h"
#include "worksheet/table/BXTableWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || !HeadlessWorksheetApplicationReady()) return 0;
    const uint8_t flags = data[0];
    std::vector<std::string> parts(1);
    for (size_t i = 1; i < size && parts.size() < 16; ++i) {
        if (data[i] == 1)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    parts.resize(std::max<size_t>(parts.size(), 2));

    // One window for the whole run (RecycledWorksheet.h): the input's names and cells are
    // written into it through its view, and the window is put back after the input.
    static RecycledWorksheet* const sheet = [] {
        auto* made = new RecycledWorksheet({{"text", kMenuText}, {"number", kMenuNumber}, {"date", kMenuDate}}, 3);
        made->Reset();
        return made;
    }();
    // The grid keeps the layouts of the texts it drew (thousands of them, for the life of the
    // process): an input's new texts, and those the reset draws, would leave it holding more
    // than it began with, and libFuzzer would run nearly every input a second time for its
    // leak check. They go when the input ends, after the reset (declared first, so it ends last).
    struct ForgetTheKeptTextsAtEnd {
        ~ForgetTheKeptTextsAtEnd() { ForgetTheKeptThemeTexts(); }
    };
    const ForgetTheKeptTextsAtEnd forget;
    const RecycledWorksheet::ResetAtEnd reset{*sheet};
    const long rows = 3;
    BXVirtualDataBase* view = sheet->view;
    BXTableWindow* window = sheet->window;
    // The remaining texts go to the object names and the text cells; one more renames a
    // variable, and one more lands in the number column as typed text.
    size_t next = 2;
    for (long row = 0; row < rows && next < parts.size(); ++row) view->SetObjectName(row, parts[next++].c_str());
    for (long row = 0; row < rows && next < parts.size(); ++row) view->SetTextValue(row, 0, parts[next++].c_str());
    if (next < parts.size()) view->SetVariableName(1, parts[next++].c_str(), 0, nullptr, kMenuNumber);
    if (next < parts.size()) view->SetValueByTextRepresentationOfValue(0, 1, parts[next++].c_str());

    std::string find = parts[0], replace = parts[1];
    longPoint position = {-1, -1};
    int mode = (flags >> 3) & 3;
    for (int step = 0; step < 12; ++step) {
        const int result = window->ExecuteFindAndReplace(find.data(), replace.data(), &position, mode == 3 ? -1 : mode,
                                                         flags & 1, (flags >> 1) & 1, (flags >> 2) & 1);
        if (position.v < -1 || position.v >= view->GetTheNumberOfObjects() || position.h < -1 ||
            position.h >= view->GetTheNumberOfVariables())
            __builtin_trap();
        if (result == 0) position = {-1, -1};
        mode = (mode + 1) % 3;
    }
    char cell[256];
    for (long row = 0; row < view->GetTheNumberOfObjects(); ++row)
        for (long variable = 0; variable < view->GetTheNumberOfVariables(); ++variable)
            window->FillInCStringForTableWindowCell(row, variable, cell, sizeof cell);
    return 0;
}

#ifndef LLVMFuzzerTestOneInput
// Pango, fontconfig and Cairo keep what they learn of a font's glyphs for the life of the
// process, so the first input to show a character in the grid's cells, names or header
// would end with more allocations than it began with and be run again. Before the first
// input every character an input can hold is shown once in each of those places, a few at
// a time (a cell shows only what fits its width), found and replaced, then one input of
// texts too long for their cells shows the truncation's ellipsis. Only libFuzzer calls this:
// the corpus replay of the test command names each target's entry otherwise.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string every;
    for (int c = 2; c < 256; ++c) every.push_back(static_cast<char>(c));
    constexpr size_t kPiece = 6;
    auto warm = [](uint8_t flags, const std::string& text) {
        std::string input(1, static_cast<char>(flags));
        for (int part = 0; part < 10; ++part) input += (part ? "\x01" : "") + text;
        (void)LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    };
    for (uint8_t flags : {0x00, 0x10})
        for (size_t at = 0; at < every.size(); at += kPiece) warm(flags, every.substr(at, kPiece));
    warm(0x10, every);
    return 0;
}
#endif
