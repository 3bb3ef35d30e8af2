// Whatever a user types into a worksheet cell reaches TryToSetValue: any bytes, into a
// column of every type, into an empty number column (which may turn into a text column),
// past the last object and past the last variable, must be stored or refused cleanly.
// The first byte picks the separator and grouping characters, the rest is the text (cut
// where the in-cell editor cuts it). Afterwards every cell still reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/FuzzGlobalFlags.h"
#include "fuzz/RecycledWorksheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || !HeadlessWorksheetApplicationReady()) return 0;
    SetTheFuzzedNumberSeparators(data[0]);
    // The editor hands over at most 2046 bytes; the text sits in a buffer of exactly its
    // length and NUL, so the address sanitizer catches a read past it.
    size_t length = std::min<size_t>(size - 1, 2046);
    char* text = static_cast<char*>(std::malloc(length + 1));
    if (!text) return 0;
    std::memcpy(text, data + 1, length);
    text[length] = 0;

    // One window for the whole run, in its first state for each input and put back after it
    // (RecycledWorksheet.h).
    static RecycledWorksheet* const sheet = [] {
        auto* made = new RecycledWorksheet(
            {{"number", kMenuNumber}, {"lon", kMenuLongitude}, {"lat", kMenuLatitude}, {"east", kMenuEasting},
             {"north", kMenuNorthing}, {"trend", kMenuTrend}, {"dip", kMenuDipPlunge}, {"azimuth", kMenuAzimuth},
             {"date", kMenuDate}, {"time", kMenuTime}, {"text", kMenuText}, {"formula", kMenuFormula},
             {"empty", kMenuNumber, nullptr, true}},
            3);
        made->Reset();
        return made;
    }();
    const RecycledWorksheet::ResetAtEnd reset{*sheet};
    const long columns = 13;
    BXVirtualDataBase* view = sheet->view;
    BXTableWindow* window = sheet->window;
    {
        for (long variable = 0; variable <= columns; ++variable) {
            window->TryToSetValue(0, variable, text, 1.0e12);
            window->TryToSetValue(3, variable, text, -1.0e12);   // past the last object
        }
        window->TryToSetValue(1, columns + 5, text, 0.0);        // past the last variable
        char cell[256];
        for (long row = 0; row < view->GetTheNumberOfObjects(); ++row)
            for (long variable = 0; variable < view->GetTheNumberOfVariables(); ++variable)
                window->FillInCStringForTableWindowCell(row, variable, cell);   // writes at most 256 bytes
    }
    std::free(text);
    return 0;
}
