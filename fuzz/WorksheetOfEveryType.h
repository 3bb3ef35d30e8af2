#pragma once
// A worksheet window over a sheet of three objects holding a column of every type (a classic
// and an extended date among them), for the targets that paste outside text into it. Made
// after HeadlessWorksheetApplicationReady, which loads the menus a worksheet window needs.
#include "fuzz/HeadlessDrawing.h"
#include "model/view/DataView.h"
#include "model/view/tests/ViewFixtures.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    BXVirtualDataBase* view = nullptr;
    BXTableWindow* window = nullptr;

    WorksheetOfEveryType()
    {
        static const viewtest::Column kTypes[kColumns] = {
            {"number", kMenuNumber}, {"text", kMenuText},     {"date", kMenuDate},
            {"time", kMenuTime},     {"dip", kMenuDipPlunge}, {"when", kMenuDate},
        };
        BXDataSheet* sheet = viewtest::MakeSheet("fuzz", std::vector<viewtest::Column>(kTypes, kTypes + kColumns), kRows);
        // The second date column reads and writes its texts in an extended format of its own.
        char format[] = "yyyy-mm-dd hh:nn";
        sheet->GetVariableDescription(5)->SetDateIsNewDateTimeFormat(1, 255, format);
        view = new BXVirtualDataBase();
        view->InsertDataSheet(sheet, 1);
        char name[] = "fuzz";
        int status = -1000;
        auto* made = new BXTableWindow(name, view, &status);
        // Nothing of the input goes into this window: one that cannot be made means the
        // target would fuzz nothing at all, which must not pass as a clean run.
        if (status != 1) __builtin_trap();
        window = made;
    }
    ~WorksheetOfEveryType() { delete window; }
    WorksheetOfEveryType(const WorksheetOfEveryType&) = delete;
    WorksheetOfEveryType& operator=(const WorksheetOfEveryType&) = delete;
};
