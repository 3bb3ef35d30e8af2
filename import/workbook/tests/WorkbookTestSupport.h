#pragma once
// A workbook stream read from memory, for the reader tests.
#include "foundation/text/ConvertedStrings.h"
#include "import/workbook/CompoundFile.h"
#include "import/workbook/WorkbookReader.h"
#include "import/workbook/testing/WorkbookFixtures.h"

#include <string>

struct ReadWorkbook {
    explicit ReadWorkbook(const workbook_fixtures::Bytes& s)
        : bytes(s), stream(OLE_STREAM_FILE::WorkbookStreamBytes{bytes.data(), bytes.size()}), book(&stream, &ok),
          result(book.parse())
    {
    }
    workbook_fixtures::Bytes bytes;
    OLE_STREAM_FILE stream;
    int ok = 0;
    ArbeidsBok_Leser book;
    int result;
};

// The UTF-8 text of a cell ("<none>" without one).
inline std::string CellText(BxCell* cell)
{
    if (!cell) return "<no cell>";
    int owned = 0;
    BxString* text = cell->Kan_DU_Gi_megContents(&owned);
    std::string out = text && text->text ? text->text : "<none>";
    if (owned) delete text;
    return out;
}

inline std::string TextOf(const BxString* text) { return text && text->text ? text->text : "<none>"; }
