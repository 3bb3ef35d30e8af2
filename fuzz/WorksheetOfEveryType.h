#pragma once
// A worksheet window over a sheet of three objects holding a column of every type (a classic
// and an extended date among them), for the targets that paste outside text into it. Made
// after HeadlessWorksheetApplicationReady, which loads the menus a worksheet window needs.
// One window serves the whole run, brought back to its first state after each input
// (RecycledWorksheet.h): a target holds a RecycledWorksheet::ResetAtEnd while it works.
#include "fuzz/RecycledWorksheet.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// The input's text in a buffer of exactly its length (no NUL after it), so that a read
// past it is caught; `bytes` is null when it could not be made.
struct ExactText {
    char* bytes = nullptr;
    long length = 0;
    ExactText(const uint8_t* data, size_t size)
        : bytes(static_cast<char*>(std::malloc(size ? size : 1))), length(static_cast<long>(size))
    {
        if (bytes && size) std::memcpy(bytes, data, size);
    }
    ~ExactText() { std::free(bytes); }
    ExactText(const ExactText&) = delete;
    ExactText& operator=(const ExactText&) = delete;
};

struct WorksheetOfEveryType {
    static constexpr long kRows = 3;
    static constexpr long kColumns = 6;

    // The run's one window, in its first state (made and reset on the first call; reset by
    // the caller's ResetAtEnd after each input).
    static RecycledWorksheet& Fresh()
    {
        // The second date column reads and writes its texts in an extended format of its own.
        static RecycledWorksheet* const sheet = [] {
            auto* made = new RecycledWorksheet(
                {{"number", kMenuNumber}, {"text", kMenuText}, {"date", kMenuDate}, {"time", kMenuTime},
                 {"dip", kMenuDipPlunge}, {"when", kMenuDate, "yyyy-mm-dd hh:nn"}},
                kRows);
            made->Reset();
            return made;
        }();
        return *sheet;
    }
};
