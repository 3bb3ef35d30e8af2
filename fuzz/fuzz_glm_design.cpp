// The categorical design and its regression engine on designs built from the input: a
// worksheet of up to 40 rows with a dependent column (undefined cells, huge values, a
// constant), six factor columns of 1 to 50 levels as numbers or texts (empty texts, letter
// case, non-ASCII bytes), a subject column whose ids repeat or leave cells out, and three
// covariates. The input chooses 1 to 6 factors with their types, the subject, 0 to 3
// covariates, the encoding, the order limit 1 to 10, whether covariates join the terms and
// the kind 1 to 7; the design goes through the data view's builder, the cell check, the
// within-cell matrix, the group vectors, the encodings with their interaction terms (the
// size question answered by the input) and the dispatcher. Nothing may crash, hang, leak
// or invoke undefined behaviour; every table cell must be valid UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "numerics/matrix/MatrixStorage.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Alerts.h"
#include "platform/testing/ScriptedAnswers.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "fuzz/FuzzStatisticsInput.h"
#include "fuzz/HeadlessAnswersPerInput.h"

namespace {

constexpr int kDesignFactorColumns = 6;
constexpr int kDesignColumns = 1 + kDesignFactorColumns + 1 + 3;   // y, factors, subject, covariates
// A yes to the size question only while the regression stays quick for one input.
constexpr long long kDesignVectorsAgreed = 48;

std::string DesignNumber(uint8_t code, uint8_t value)
{
    switch (code % 8) {
    case 0: return "";   // undefined
    case 1: return "1.797e306";
    case 2: return "7";  // a constant
    default: return std::to_string((int)value - 128) + "." + std::to_string(value % 10);
    }
}

std::string DesignLevel(uint8_t code, uint8_t value, long levels, bool text)
{
    if (code % 16 == 0) return "";   // a blank category
    const long level = value % levels;
    if (!text) return std::to_string(level);
    static const char* const kStems[4] = {"a", "A", "\xC3\xA9", "b!;"};
    return std::string(kStems[level % 4]) + std::to_string(level / 4);
}

// The interaction vectors the encodings will ask for: the sum over every combination of
// 2 up to order members of the product of their code-column counts (an order of 1 still
// gives the pairs).
long long DesignInteractionVectors(const std::vector<long>& codes, long order)
{
    order = std::max(order, 2L);
    std::vector<long long> e(codes.size() + 1, 0);   // elementary symmetric sums
    e[0] = 1;
    for (long k : codes)
        for (size_t j = codes.size(); j >= 1; --j) e[j] = std::min<long long>(e[j] + e[j - 1] * k, 1LL << 40);
    long long total = 0;
    for (long j = 2; j <= std::min<long>(order, (long)codes.size()); ++j) total = std::min(total + e[(size_t)j], 1LL << 40);
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HeadlessAnswersPerInput answers;
    FuzzBytes in{data, size};
    const int rows = in.Next<uint8_t>() % 41;
    long levels[kDesignFactorColumns];
    bool text[kDesignFactorColumns];
    for (int f = 0; f < kDesignFactorColumns; ++f) {
        const uint8_t form = in.Next<uint8_t>();
        levels[f] = 1 + form % 50;
        text[f] = form & 0x80;
    }
    const long subjects = 1 + in.Next<uint8_t>() % 12;

    std::vector<HeadlessColumn> columns;
    columns.push_back({"Y", kBXSubNumbers, {}});
    for (int f = 0; f < kDesignFactorColumns; ++f)
        columns.push_back({"F" + std::to_string(f), text[f] ? kBXSubText : kBXSubNumbers, {}});
    columns.push_back({"Subject", kBXSubNumbers, {}});
    for (int c = 0; c < 3; ++c) columns.push_back({"X" + std::to_string(c), kBXSubNumbers, {}});
    for (int r = 0; r < rows; ++r) {
        const uint8_t code = in.Next<uint8_t>(), value = in.Next<uint8_t>();
        columns[0].values.push_back(DesignNumber(code, value));
        for (int f = 0; f < kDesignFactorColumns; ++f) {
            const uint8_t levelCode = in.Next<uint8_t>(), level = in.Next<uint8_t>();
            columns[(size_t)(1 + f)].values.push_back(DesignLevel(levelCode, level, levels[f], text[f]));
        }
        // Subjects in turn, with now and then a repeat or a gap from the input.
        const uint8_t shift = in.Next<uint8_t>();
        columns[(size_t)(1 + kDesignFactorColumns)].values.push_back(
            std::to_string((r + (shift % 8 == 0 ? shift / 8 : 0)) % subjects));
        for (int c = 0; c < 3; ++c) {
            const uint8_t covCode = in.Next<uint8_t>(), covValue = in.Next<uint8_t>();
            columns[(size_t)(2 + kDesignFactorColumns + c)].values.push_back(DesignNumber(covCode, covValue));
        }
    }
    StatisticsTestViews sheets;
    BXVirtualDataBase* view = sheets.AddWorksheet("Design", columns);
    if (!view) return 0;

    const uint8_t shape = in.Next<uint8_t>();
    const long numberOfFactors = 1 + shape % kDesignFactorColumns;
    const bool withSubject = shape & 0x08;
    const long numberOfCovariates = (shape >> 4) % 4;
    const bool withDependent = !(shape & 0x40);
    const uint8_t typeBits = in.Next<uint8_t>();
    const uint8_t rest = in.Next<uint8_t>();
    const long order = 1 + rest % 10;
    const HowToEncodeFlag encoding = (HowToEncodeFlag)(1 + (rest >> 4) % 3);
    const unsigned char covariatesInTerms = rest >> 7;
    const TypeOfAnovaAncovaToRun kind = (TypeOfAnovaAncovaToRun)(1 + in.Next<uint8_t>() % 7);
    const bool agrees = in.Next<uint8_t>() & 1;

    long dependent = 0;
    std::vector<long> factors, covariates;
    for (long f = 0; f < numberOfFactors; ++f) factors.push_back(1 + f);
    for (long c = 0; c < numberOfCovariates; ++c) covariates.push_back(2 + kDesignFactorColumns + c);
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(
            withDependent ? &dependent : nullptr, withDependent ? 1 : 0, covariates.data(), numberOfCovariates,
            factors.data(), numberOfFactors, withSubject ? 1 + kDesignFactorColumns : -1));
    if (!design) return 0;
    const long lists = design->GetNumberOfCategoricalVariables();
    for (long v = 0; v < lists; ++v)
        if (!(withSubject && v == lists - 1))
            design->SetTypeOfFactor(v, (typeBits >> v) & 1 ? WithinFactor : BetweenFactor);

    design->CheckCellsForMinimumDataIgnoreSubjectFactor(1 + typeBits % 3);
    long cells = 0;
    if (double** matrix = design->CreateVectorsOfAllWithinFactorCombinations(&cells))
        KillAMatrix(matrix, cells);
    for (long v = -1; v <= lists; ++v) {
        long groups = 0;
        int equal = 0;
        double* sizes = nullptr;
        double** vectors = design->CreateGroupVectorsForCategoricalVariableNo(v, &groups, &equal, &sizes);
        if (vectors) KillAMatrix(vectors, groups);
        delete[] sizes;
    }

    // The size question: the input's answer, but no yes beyond what one input can afford.
    std::vector<long> codes;
    const long participating = withSubject ? lists - 1 : lists;
    for (long v = 0; v < participating; ++v) {
        const long k = design->GetNumberOfCategoriesIn(v);
        codes.push_back(k > 1 ? k - 1 : 0);
    }
    if (covariatesInTerms)
        for (long c = 0; c < design->GetNumberOfCovariates(); ++c) codes.push_back(1);
    long long predictors = DesignInteractionVectors(codes, order);
    for (long k : codes) predictors += k;
    ScriptStandardAlert(agrees && predictors <= kDesignVectorsAgreed ? kAlertStdAlertOKButton
                                                                      : kAlertStdAlertCancelButton);
    if (design->CreateEncodings(encoding, order, covariatesInTerms) != 1) return 0;
    long vectors = 0;
    design->GetPointerToInteractions(&vectors);
    for (long t = 0; t < design->GetNumberOfInteractionNames(); ++t)
        if (const char* name = design->GetPointerToInteractionName(t))
            if (!IsValidUTF8(name)) __builtin_trap();
    if (predictors > kDesignVectorsAgreed) return 0;   // every refit of so many columns is slow

    int ok = 0;
    std::unique_ptr<BXTableObjects> anova(new BXTableObjects(&ok)), typeIII(new BXTableObjects(&ok)),
        regression(new BXTableObjects(&ok)), sphericity(new BXTableObjects(&ok));
    design->SetAlphaForSpericityTests((typeBits >> 6) == 0 ? 0.05 : 0.25);
    design->DoMultipleRegressionBasedAnovaAncova(kind, anova.get(), typeIII.get(), regression.get(),
                                                 (typeBits & 0x20) ? sphericity.get() : nullptr);
    for (BXTableObjects* table : {anova.get(), typeIII.get(), regression.get(), sphericity.get()})
        TrapOnCellsThatAreNotUTF8(table);
    return 0;
}
