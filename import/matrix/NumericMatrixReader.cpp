// The numeric matrix import: a text file that holds one stream of numbers separated by
// delimiters (lines only separate fields), with or without a header of its dimensions.
//
// Stages: the pre-check (no run of over 125 bytes between delimiters or line ends, at
// least two of them); the fields read in file order, each held as the number it reads as
// (undefined when it is none; the first two also as text for the header); the header and
// the dimensions, checked against the values present; the sheet.
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "import/matrix/MatrixSheet.h"
#include "import/session/ImportSettings.h"
#include "model/files/DelimitedFieldReader.h"
#include "model/worksheet/DataSheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr long kPreCheckField = 126;
// A field longer than any number reads as undefined.
constexpr size_t kLongestNumberField = 511;
} // namespace

int BXDataSheet::ReadDelimetdNumericMatrix(ComRecordBetweenWindowAndData* record, int tab, int comma, int semicolon,
                                           int space, int consecutive, int headerKind, long count, int order,
                                           std::string* failure)
{
    auto fail = [&](long step, const std::string& text = std::string()) {
        return MatrixReadFails(failure, step, text);
    };
    SetDelimiters(tab, comma, semicolon, space, 0, 0, '"');
    if (!fileObject || variableList || objectList) return fail(0);
    if (!OpenTheMatrixFile(fileObject, record)) return fail(0, "The file could not be opened.");
    const MatrixFileCloser closer{fileObject};
    if (!fileObject->CheckFileForDelimiters(tab, comma, semicolon, space, 0, 0, kPreCheckField)) return fail(0);
    const long total = fileObject->NumberOfBytesInFile();
    if (total < 0) return fail(1);

    const int32_t flags[5] = {tab, comma, semicolon, space, 0};
    DelimitedFieldReader reader(fileObject, total, flags, 0, '"');
    if (!reader.Start()) return fail(1);
    std::vector<double> values;
    std::string head[2];
    try {
        auto add = [&](std::string_view text) {
            if (values.size() < 2) head[values.size()] = std::string(text);
            double x = UNDEFINED_VALUE;
            if (!text.empty() && text.size() <= kLongestNumberField) LegalFloatingPointValue(std::string(text).c_str(), &x);
            values.push_back(x);
        };
        for (;;) {
            std::string_view field;
            int endsLine = 0, blank = 0;
            const int r = reader.Next(&field, &endsLine, &blank);
            if (r == 9) {
                if (!consecutive) add({});
            } else if (!field.empty()) {
                add(field);
            }
            if (r == -1) break;
        }
    } catch (const std::bad_alloc&) {
        return fail(1);
    }
    if (!reader.Good()) return fail(1);

    const int64_t n = static_cast<int64_t>(values.size());
    int64_t objects = -1, variables = -1, start = 0;
    auto headerValue = [&](int i) { return static_cast<int64_t>(strtoint(head[i].c_str())); };
    switch (headerKind) {
    case kHeaderObjectsThenVariables:
    case kHeaderVariablesThenObjects:
        if (n < 2) return fail(headerKind == kHeaderObjectsThenVariables ? 3 : 2);
        objects = headerValue(headerKind == kHeaderObjectsThenVariables ? 0 : 1);
        variables = headerValue(headerKind == kHeaderObjectsThenVariables ? 1 : 0);
        start = 2;
        if (objects < 1) return fail(6);
        if (variables < 1) return fail(7);
        break;
    case kHeaderObjectsOnly:
    case kHeaderVariablesOnly: {
        if (n < 1) return fail(4);
        const int64_t given = headerValue(0);
        if (given < 1) return fail(headerKind == kHeaderObjectsOnly ? 6 : 7);
        // The header field counts among the values, as it always did.
        if (headerKind == kHeaderObjectsOnly) objects = given, variables = n / given;
        else variables = given, objects = n / given;
        start = 1;
        break;
    }
    default:
        if (!SplitTheValuesByTheCount(n, count, order, &objects, &variables)) return fail(5);
        break;
    }
    // A header may not announce far more than the file holds: at most the smaller of one
    // object's and one variable's worth of values may be missing, and no dimension may
    // exceed the values present (so no empty columns or rows are made without bound).
    const int64_t present = n - start;
    const int64_t most = present + 1;
    if (objects > most || variables > most || objects * variables - present > std::min(objects, variables))
        return fail(6, HeaderMismatchText(objects, variables, present));

    MatrixLists lists = MakeMatrixLists(objects, variables);
    if (!lists.variables) return fail(0);
    variableList = lists.variables;
    objectList = lists.objects;
    storageForm = 3;
    for (int64_t i = 0; i < variables; ++i) {
        BXSheetVariableObject* column = GetVariableObject(static_cast<long>(i));
        if (!column) return fail(24);
        for (int64_t j = 0; j < objects; ++j) {
            const int64_t at = start + (order == 1 ? i * objects + j : j * variables + i);
            const double x = at < n ? values[static_cast<size_t>(at)] : UNDEFINED_VALUE;
            if (x != UNDEFINED_VALUE && !column->SetDFPValue(static_cast<int32_t>(j), x)) return fail(24);
        }
    }
    return 1;
}
