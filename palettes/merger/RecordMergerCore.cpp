// The record merger's merge pass: key trees as ordered maps, matching, appending and
// merging records.
#include "palettes/merger/RecordMergerCore.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringHolders.h"
#include "platform/core/TextConversion.h"

#include <cmath>

namespace {

bool MergerIsUndefined(double v) { return !std::isfinite(v) || v >= UNDEFINED_VALUE || v <= -UNDEFINED_VALUE; }

} // namespace

bool RecordMergerCore::TextLess::operator()(const std::string& a, const std::string& b) const
{
    return strcmpCOMPARE_WithOptions(a.c_str(), b.c_str(), 1, caseSensitive) < 0;
}

double RecordMergerCore::ToleranceOfRange(double range)
{
    if (MergerIsUndefined(range)) return 0;
    return std::fabs(range);
}

int32_t* RecordMergerCore::GetPointerToDuplicateRecord(int32_t row, int column)
{
    auto [at, added] = duplicates.emplace(std::make_pair(row, column), 1);
    (void)added;
    return &at->second;
}

bool RecordMergerCore::KeyIsText(int k) const
{
    const int index = settings.keys[k].index;
    return index == -1 || (index >= 0 && source->IsTextVariable(index));
}

bool RecordMergerCore::KeyOfRow(int k, int32_t row, std::string* text, double* value)
{
    const int index = settings.keys[k].index;
    if (KeyIsText(k)) {
        const char* t = index == -1 ? source->ObjectName(row) : source->Text(row, index);
        if (!t || AllEmptySpace(t)) return false;
        *text = t;
        return true;
    }
    *value = source->Value(row, index);
    return !MergerIsUndefined(*value);
}

const RecordMergerCore::Node* RecordMergerCore::Find(int k, const std::string& text, double value)
{
    const RecordMergerKey& key = settings.keys[k];
    KeyTree& tree = trees[k];
    if (KeyIsText(k)) {
        auto& texts = tree.texts;
        if (key.match == kMergerMatchWholeText) {
            auto at = texts.find(text);
            return at == texts.end() ? nullptr : &at->second;
        }
        // Over the shorter text: a key that is a prefix of the text, or one the text is a
        // prefix of. The earliest such key in the tree's order decides.
        const int caseSensitive = key.caseIgnored ? 0 : 1;
        const Node* found = nullptr;
        const std::string* foundKey = nullptr;
        for (size_t n = 1; n <= text.size(); ++n) {
            if (UTF8CutLength(text, n) != n) continue;
            auto at = texts.find(text.substr(0, n));
            if (at != texts.end()) {
                found = &at->second;
                foundKey = &at->first;
                break;
            }
        }
        if (!found) {
            auto at = texts.lower_bound(text);
            if (at != texts.end() && strcmpCOMPARE_WithOptions(at->first.c_str(), text.c_str(), 0, caseSensitive) == 0) {
                found = &at->second;
                foundKey = &at->first;
            }
        }
        (void)foundKey;
        return found;
    }
    const double tolerance = key.match == kMergerMatchNumberWithinRange ? ToleranceOfRange(key.range) : 0;
    auto& numbers = tree.numbers;
    auto at = numbers.lower_bound(value - tolerance);
    if (at == numbers.end() || at->first > value + tolerance) return nullptr;
    return &at->second;
}

int RecordMergerCore::AnyMatchForThisKey(int k, int32_t row, const Node** node, std::string* matched)
{
    std::string text;
    double value = 0;
    if (!KeyOfRow(k, row, &text, &value)) return 0;
    const Node* found = Find(k, text, value);
    if (!found) return 0;
    *node = found;
    *matched = KeyIsText(k) ? text : source->ShownCell(row, settings.keys[k].index);
    return 1;
}

void RecordMergerCore::AppendRecord(int32_t row)
{
    const int32_t t = target->NumberOfRows();
    for (int k = 0; k < 3; ++k) {
        if (settings.keys[k].index < -1) continue;
        std::string text;
        double value = 0;
        if (!KeyOfRow(k, row, &text, &value)) continue;
        if (Find(k, text, value)) continue;   // a key already present keeps its first row
        if (KeyIsText(k)) trees[k].texts.emplace(text, Node{row, t});
        else trees[k].numbers.emplace(value, Node{row, t});
    }
    const char* name = source->ObjectName(row);
    target->AppendRow(name ? name : "", row);
    LoadThisWSRecordFromVirt(row, t);
}

void RecordMergerCore::LoadThisWSRecordFromVirt(int32_t row, int32_t targetRow)
{
    for (size_t i = 0; i < settings.copyVariables.size(); ++i) {
        const int variable = settings.copyVariables[i];
        const int column = static_cast<int>(i) + 1;
        if (variable == -1) {
            const char* name = source->ObjectName(row);
            if (name) target->SetText(targetRow, column, name);
        } else if (source->IsTextVariable(variable)) {
            if (const char* text = source->Text(row, variable)) target->SetText(targetRow, column, text);
        } else {
            target->SetValue(targetRow, column, source->Value(row, variable));
        }
    }
}

void RecordMergerCore::MergeThisWSRecordFromVirt(int32_t row, int32_t targetRow, const std::string& matched)
{
    target->SetText(targetRow, 0, matched);
    for (size_t i = 0; i < settings.copyVariables.size(); ++i) {
        const int variable = settings.copyVariables[i];
        const int column = static_cast<int>(i) + 1;
        if (variable == -1 || source->IsTextVariable(variable)) {
            const char* text = variable == -1 ? source->ObjectName(row) : source->Text(row, variable);
            if (!text || !*text) continue;
            if (target->GetText(targetRow, column).empty() || settings.multTextHit > 1)
                target->SetText(targetRow, column, text);
            continue;
        }
        const double value = source->Value(row, variable);
        if (MergerIsUndefined(value)) continue;
        const double cell = target->GetValue(targetRow, column);
        if (MergerIsUndefined(cell) || settings.multNumHit == 3) {
            target->SetValue(targetRow, column, value);
        } else if (settings.multNumHit == 1) {
            int32_t* count = GetPointerToDuplicateRecord(targetRow, column);
            const double c = *count;
            target->SetValue(targetRow, column, (c * cell + value) / (c + 1));
            *count += 1;
        }
    }
}

int RecordMergerCore::Run(RecordMergerSource* from, RecordMergerTarget* into, const RecordMergerSettings& chosen)
{
    if (!from || !into) return 0;
    source = from;
    target = into;
    settings = chosen;
    duplicates.clear();
    for (int k = 0; k < 3; ++k) {
        const int caseSensitive = settings.keys[k].caseIgnored ? 0 : 1;
        trees[k].texts = std::map<std::string, Node, TextLess>(TextLess{caseSensitive});
        trees[k].numbers.clear();
    }
    const int keepUnmatched = settings.numberOfSources == 1 ? 1 : settings.noMatchAction;
    const int32_t rows = source->NumberOfRows();
    if (rows > 0 && source->IsRecord(0)) AppendRecord(0);
    for (int32_t row = 1; row < rows; ++row) {
        if (!source->IsRecord(row)) continue;
        const Node* node = nullptr;
        std::string matched;
        bool found = false;
        for (int k = 0; k < 3 && !found; ++k) {
            if (settings.keys[k].index < -1) break;   // later keys are used only after earlier ones
            found = AnyMatchForThisKey(k, row, &node, &matched) != 0;
        }
        if (found) MergeThisWSRecordFromVirt(row, node->targetRow, matched);
        else if (keepUnmatched == 1) AppendRecord(row);
    }
    return 1;
}
