#pragma once
// Shared by the tests that build a categorical design by hand: factors of category indices
// (factor v has levels[v] levels, its categories named prefix + index, the factors named A, B,
// ...) over one dependent variable, with no covariates and no subject factor.
#include "statistics/anova/design/CategoricalDesign.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

inline std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> NewTestDesign(
    const std::vector<std::vector<long>>& factors, const std::vector<long>& levels, std::vector<double> y,
    const char* prefix)
{
    auto** lists = new Category_List*[factors.size()];
    for (size_t v = 0; v < factors.size(); ++v) {
        std::vector<std::string> texts;
        for (long c : factors[v]) texts.push_back(prefix + std::to_string(c));
        std::vector<char*> pointers;
        for (auto& t : texts) pointers.push_back(t.data());
        long* ids = new long[factors[v].size()];
        std::copy(factors[v].begin(), factors[v].end(), ids);
        lists[v] = new Category_List(ids, (long)factors[v].size(), pointers.data(), levels[v]);
    }
    double* dependent[1] = {y.data()};
    int ok = 0;
    auto design = std::make_unique<Category_Lists_Optional_DependentEtc_And_OptionalSubject>(
        lists, (long)factors.size(), 0, dependent, 1, nullptr, 0, &ok);
    for (size_t v = 0; v < factors.size(); ++v) {
        std::string name(1, char('A' + v));
        design->SetCategoricalVariableName(name.data());
    }
    return design;
}
