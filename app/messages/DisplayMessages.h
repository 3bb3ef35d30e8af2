#pragma once
// Display messages: keyed paragraphs of explanatory text ("Bx_ErrorMessages.txt" in the
// bundle's Resources folder) that charts show in the Hints palette.
//
// The file is read line by line (CR, LF or CR LF), each line cleaned by the comment-aware
// reader: cut at a "//" from the second byte on, one leading blank and every tab, CR and
// LF removed; lines then empty or beginning with "//" are skipped. Over the cleaned lines
// the file is a sequence of paragraphs:
//   <key>            a line with a tag: "<", at least one byte, ">" (the rest is ignored)
//   text lines       kept in order; a line "@Space@" is one blank; "@Application Name@"
//                    (any letter case) becomes "Quorel"; other tags are text
//   </...>           a line whose first tag begins with "/" ends the paragraph
// A paragraph without text lines is dropped. Loading stops at the end of the file, at a
// line where a key line was expected but none was found, at an empty paragraph, at a line
// longer than 1020 bytes, and when an entry cannot be stored; what was read before stays.
//
// The list's entries are the keys (looked up ignoring case); each entry's data is its
// paragraph, a list whose entry names are the lines. The lists own nothing: dispose of a
// loaded list with DisposeDisplayMessageList.
#include <algorithm>
#include <array>
#include <cstddef>

class NewPlainASCIIFileReadobject;
class SearchableBxNamedObjectList;
struct FSSpec;

// Reads one paragraph into the list: 1 when one was stored and reading may go on, 0 when
// loading is to stop.
int LoadMessageParagraphs(NewPlainASCIIFileReadobject* reader, SearchableBxNamedObjectList* list);
// The paragraphs of a file: a new list (empty when the file cannot be opened), or null when
// no list can be made.
SearchableBxNamedObjectList* LoadDisplayMessagesFromFile(const FSSpec* file);
// Deletes the list and every paragraph in it.
void DisposeDisplayMessageList(SearchableBxNamedObjectList* list);
// The paragraph stored under the key (ignoring case), or null.
SearchableBxNamedObjectList* FindDisplayMessage(SearchableBxNamedObjectList* list, const char* key);
// The keys the application relies on, each once (the self-test looks them all up).
const char* const* RequiredDisplayMessageKeys(size_t* count);

// The keys of the messages a chart pane shows for the conditions its drawers raise, in the
// groups that the self-test's list and the pane's table of condition codes both hold in
// this order (the pane's table puts other keys between the groups).
inline constexpr const char* kKaplanMeierMessageKeys[] = {
    "Bx_Kaplan_Meier_Duplicate_Time_Error",
    "Bx_Kaplan_Meier_Increasing_Subjects_Error",
    "Bx_Kaplan_Meier_Negative_Censor_Error",
    "Bx_Kaplan_Meier_Negative_Death_Error",
    "Bx_Kaplan_Meier_Mismatch_Error",
};
// From "a percentage difference over a zero average" to "X and Y are the same variable".
inline constexpr const char* kDataConditionMessageKeys[] = {
    "Average of Zero",
    "x/y when y is Zero",
    "Insufficient Data for Statistics",
    "Some_Data_Not_Plotted_In_Hist",
    "Failed_Regression",
    "No_Data_Variability",
    "DrawTooSmallCellMessage",
    "DrawNoValidDataOrLargerThen1000Message",
    "DrawNoValidDataOrLessThen2Message",
    "DrawCannotHaveNegativeValuesMessage",
    "DrawNoValidDataForPieChartMessage",
    "DrawDataOutOfRangeForRosdiagramMessage",
    "NoVoronoiPossibleMessage",
    "ThisChartOnlyQuartzMessage",
    "DrawStratDiaNoColumnsMessage",
    "DrawLargeDataSetBlockedMessage",
    "DrawXEqualYVariableSelectionsMessage",
};
// From "too many slices for a pie" to "a negative stacked value".
inline constexpr const char* kCountConditionMessageKeys[] = {
    "DrawTooManyDataPointsForThisPieChartMessage",
    "DrawTooManyDataPointsForThisChartMessage",
    "DrawOutside100PercentMessage",
    "DrawCannotTakeProportionsOfAnAllZeroVariableMessage",
    "DrawInsufficientObjectsMessage",
    "DrawNegativeIllegalValuesMessage",
    "DrawNegativeAndZeroIllegalValuesMessage",
    "DrawNegativeStackedConditionIllegalValuesMessage",
};

// Groups of keys one after the other in one array, made when the program is compiled.
template <size_t... N>
constexpr std::array<const char*, (N + ...)> JoinKeyGroups(const char* const (&... groups)[N])
{
    std::array<const char*, (N + ...)> joined{};
    size_t at = 0;
    ((std::copy(groups, groups + N, joined.begin() + at), at += N), ...);
    return joined;
}
