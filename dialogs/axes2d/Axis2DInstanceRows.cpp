/*
 * Decides which entries of a matrix-scatter axis set are listed and in what order, and tests
 * whether an axis range can be used. The row builder sorts by a key that leaves out the axis side,
 * and the dialog's list comparison uses the same key. The range test itself only returns a
 * verdict; a wrapper takes the values from an axis and alerts the user. Rows are positions in the
 * set, so they hold only while its entries keep their places.
 */
#include "dialogs/axes2d/Axis2DInstanceRows.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"

#include <algorithm>
#include <cstring>
#include <string>

// Building a full name from an empty variable name yields the bare suffix of a side. The first
// suffix found is cut out, so both entries of a variable get the same key. An empty or null name
// becomes a single blank.
void MatrixScatterInstanceSortName(const char* entryName, char* out, size_t capacity)
{
    if (!out || capacity == 0) return;
    std::string name = entryName && entryName[0] ? entryName : " ";
    for (WhichAxisAreWeGoingToDraw side : {kLowerXAxis, kUpperXAxis, kLeftYAxis, kRightYAxis}) {
        const std::string suffix = SingleVariableParametersForMatrixScatter::BuildFullName("", side);
        const size_t at = name.find(suffix);
        if (at != std::string::npos) {
            name.erase(at, suffix.size());
            break;
        }
    }
    CopyTextWithinSize(out, capacity, name.c_str());
}

// With both name lists, X variables add their lower and upper entries and Y variables their left
// and right ones; a name without an entry is skipped. If a list is null or nothing matches, all
// entries are returned in stored order, unsorted.
std::vector<int32_t> MatrixScatterInstanceRows(SingleVariableParametersForMatrixScatter* set,
                                               SearchableBxNamedObjectList* xNames, SearchableBxNamedObjectList* yNames)
{
    std::vector<int32_t> rows;
    if (!set) return rows;
    if (xNames && yNames) {
        auto add = [&](SearchableBxNamedObjectList* names, WhichAxisAreWeGoingToDraw first,
                       WhichAxisAreWeGoingToDraw second) {
            for (int32_t i = 0; i < names->Howmany(); ++i) {
                char* name = names->GetPointerToTextAbsolutePos(i);
                if (!name) continue;
                for (WhichAxisAreWeGoingToDraw side : {first, second}) {
                    const int32_t entry = set->GetIndexOfThis(name, side);
                    if (entry >= 0) rows.push_back(entry);
                }
            }
        };
        add(xNames, kLowerXAxis, kUpperXAxis);
        add(yNames, kLeftYAxis, kRightYAxis);
    }
    if (rows.empty()) {
        for (int32_t i = 0; i < set->Howmany(); ++i) rows.push_back(i);
        return rows;
    }
    // Indexed by position in the set, not by row, so the comparison can look a key up directly.
    std::vector<std::string> keys(static_cast<size_t>(set->Howmany()));
    char key[1024];
    for (int32_t entry : rows) {
        MatrixScatterInstanceSortName(set->GetPointerToListsName(entry), key, sizeof key);
        keys[static_cast<size_t>(entry)] = key;
    }
    // A stable sort: the two entries of one variable compare equal and keep their order.
    std::stable_sort(rows.begin(), rows.end(), [&](int32_t a, int32_t b) {
        return strcmpUpper(keys[static_cast<size_t>(a)].c_str(), keys[static_cast<size_t>(b)].c_str()) < 0;
    });
    return rows;
}

AxisRangeVerdict CheckInstanceAxisRange(const AxisRangeToCheck& axis)
{
    AxisRangeVerdict verdict;
    // Written as a negation so that equal values and NaN are refused too.
    if (!(axis.minimum < axis.maximum)) {
        verdict = {-2, "The maximum value must be larger than the minimum value !",
                   "Please correct the defined minimum/maximum values for the currently selected Axis."};
    } else if (axis.scale == 0 && !(axis.step >= (axis.maximum - axis.minimum) * 0.005)) {
        // A linear axis may have at most 200 steps: from 0 to 100 the step must be at least 0.5,
        // and 0 or a negative step fails.
        verdict = {-2, "The step value is too small !", "You must change it's value for the currently selected Axis."};
    } else if (axis.scale == 1 && (axis.minimum <= 0 || axis.maximum <= 0)) {
        verdict = {-2, "A value is out of range (<= 0.0) for a logarithmic scale !",
                   "You must change it to a value > 0 for the currently selected Axis if you need the log scale."};
    }
    return verdict;
}

// With linearFirst a logarithmic axis must pass both tests: 1 to 1000 with step 1 fails the linear
// one, which needs 4.995, but passes the logarithmic test alone. A null axis counts as valid.
int CheckTheAxisEntryRange(AxisPropertyItem* axis, bool linearFirst)
{
    if (!axis) return 1;
    AxisRangeToCheck range;
    range.minimum = axis->GetMin();
    range.maximum = axis->GetMax();
    range.step = axis->GetStep();
    range.scale = linearFirst ? kLinearAxisScale : axis->GetTheScaleType();
    AxisRangeVerdict verdict = CheckInstanceAxisRange(range);
    if (linearFirst && verdict.code == 1 && axis->GetTheScaleType() == kLogAxisScale) {
        range.scale = kLogAxisScale;
        verdict = CheckInstanceAxisRange(range);
    }
    if (verdict.code == 1) return 1;
    if (verdict.message) AlertTheUserWithThisMessage(verdict.message, verdict.explanation);
    return -2;
}
