// The plug-in method wrapper: selectors out, callbacks in.
#include "statistics/plugins/PluginMethod.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/CoreText.h"
#include "platform/core/TextConversion.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/DefinedTextDataArrays.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/records/ChartTypeTable.h"

#include <glib.h>

#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string>

namespace {

// Lets a loaded plug-in act as a statistics method: the wrapper sends it numbered selectors, and
// during such a call the plug-in asks for services by named messages that come back through one C
// function. That function accepts a record only when its host pointer is in the process-wide set
// kept here, then passes it to that wrapper's dispatcher. Memory handed out is noted in
// handedMemory and freed after the install, can-execute or execute selector, so the plug-in must
// not keep such pointers. Wrappers must be gone before the host frees its records.
std::set<const void*>& LiveWrappers()
{
    static std::set<const void*> wrappers;
    return wrappers;
}

// n titles of a list, each bounded; false when the list or a title is missing.
bool BoundedTexts(char** list, long n, std::vector<std::string>* texts, std::vector<char*>* pointers)
{
    if (n > 0 && !list) return false;
    texts->resize(static_cast<size_t>(n > 0 ? n : 0));
    for (long i = 0; i < n; ++i)
        if (!ReadPluginText(list[i], kStatsPluginTitleBound, &(*texts)[static_cast<size_t>(i)])) return false;
    // Pointers are taken only after all texts are in place. Short strings may keep their
    // characters inside the object, so resizing the vector later could leave these pointers
    // dangling; texts must also outlive their use.
    pointers->clear();
    for (std::string& t : *texts) pointers->push_back(t.data());
    return true;
}

void LogPluginMessageOnce(int number, const char* why)
{
    static std::set<int> logged;
    if (logged.insert(number).second) SendCharMessage(why, number);
}

constexpr char kPluginHelpFile[] = "SPSS_to_Tarno_KaplanMeier.txt";

} // namespace

// Copies text from plug-in memory while looking at no more than bound bytes. A NUL within the
// bound ends the text; without one it is cut there, through UTF8CutLength so that no character is
// split. With bound 4, "Median" gives "Medi". Only a null pointer gives false, and then *out is
// unchanged.
bool ReadPluginText(const char* p, size_t bound, std::string* out)
{
    if (!p) return false;
    const void* end = std::memchr(p, 0, bound);
    const size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - p) : bound;
    out->assign(p, end ? length : UTF8CutLength(std::string_view(p, length), length));
    return true;
}

Statistics_Bx_Plugin::Statistics_Bx_Plugin(BaseWindow* palette, long number, PlugInRecord* record)
    : StatisticsBaseClass(palette, number),
      primaryCategory(static_cast<StatisticsCategory>(record && record->kind == kPluginTypeFirstParty
                                                          ? kStatisticsCategoryFirstPartyPlugin
                                                          : kStatisticsCategoryOtherPlugin)),
      plugin(record)
{
    // The name comes first so that the plug-in can replace it, and the wrapper must be in the live
    // set before the construct selector, or messages sent from inside that call would be answered
    // 0.
    SetMethodName("Unknown");
    LiveWrappers().insert(this);
    Call(kStatsPluginSelectorConstruct);
}

Statistics_Bx_Plugin::~Statistics_Bx_Plugin()
{
    // instanceData is what the plug-in stored by message 4; without it the destruct selector is
    // not sent. The wrapper leaves the live set only at the end, so the plug-in may still call
    // back while it destroys its instance.
    if (instanceData) {
        Call(kStatsPluginSelectorDestruct);
        instanceData = nullptr;
    }
    GarbageCollection();
    // Tables the plug-in made and never placed go with it.
    for (TableRecord& record : tables) {
        delete record.table;
        record.table = nullptr;
    }
    for (WorksheetRecord& record : worksheets) {
        delete record.window;
        record.window = nullptr;
    }
    LiveWrappers().erase(this);
}

// Compares the address only and never looks behind it, so a stale pointer can be asked about.
bool Statistics_Bx_Plugin::IsLiveWrapper(const void* host) { return host && LiveWrappers().count(host) != 0; }

int Statistics_Bx_Plugin::Call(int selector)
{
    // After the host has unloaded the record, loaded is 0 and each selector quietly answers 0. The
    // record itself must still exist, as it is read here.
    if (!plugin || !plugin->loaded || !plugin->entryPoint) return 0;
    return plugin->entryPoint(selector, STATS_PLUGIN_INTERFACE_VALUE, CallBackFromPlugin, this, instanceData);
}

// kind tells how a block was allocated, and the delete must match: 1 is text, 2 a 64-bit list, 5
// the row bytes, 4 and 6 the array objects whose inner pointers the plug-in was shown. A new sort
// of block needs a case here, or it is forgotten without being freed.
void Statistics_Bx_Plugin::GarbageCollection()
{
    for (HandedBlock& handed : handedMemory) {
        switch (handed.kind) {
        case 1: delete[] static_cast<char*>(handed.block); break;
        case 2: delete[] static_cast<int64_t*>(handed.block); break;
        case 4: delete static_cast<DefinedDataArrays*>(handed.block); break;
        case 5: delete[] static_cast<uint8_t*>(handed.block); break;
        case 6: delete static_cast<DefinedTextDataArrays*>(handed.block); break;
        default: break;
        }
    }
    handedMemory.clear();
}

int Statistics_Bx_Plugin::InstallYourControls(BXVirtualDataBase* dataView, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    // Set before the selector, since the plug-in may ask for data or charts from within it, and
    // those messages read view.
    view = dataView;
    Call(kStatsPluginSelectorInstallControls);
    parent->TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
    GarbageCollection();
    return 1;
}

int Statistics_Bx_Plugin::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    const int answer = Call(kStatsPluginSelectorCanExecute);
    GarbageCollection();
    return answer;
}

void Statistics_Bx_Plugin::Execute(BXVirtualDataBase* dataView)
{
    if (!parent) return;
    view = dataView;
    Call(kStatsPluginSelectorExecute);
    GarbageCollection();
}

void Statistics_Bx_Plugin::ExplainYourself() { ExplainYourselfFromHelpFile(kPluginHelpFile); }

long Statistics_Bx_Plugin::VariablesOfTheView() { return view ? view->GetTheNumberOfVariables() : -1; }

char* Statistics_Bx_Plugin::HandOutText(const char* text, size_t length)
{
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy) return nullptr;
    std::memcpy(copy, text, length);
    copy[length] = 0;
    handedMemory.push_back({copy, 1});
    return copy;
}

template <typename T>
int64_t* Statistics_Bx_Plugin::HandOutListOf(const T* values, long count)
{
    if (!values || count < 0) return nullptr;
    // One element more than asked, so even count 0 gives a valid block. The closing 0 is no end
    // mark to search for, because 0 is also a valid variable index; the plug-in needs the count.
    auto* list = new (std::nothrow) int64_t[static_cast<size_t>(count) + 1];
    if (!list) return nullptr;
    for (long i = 0; i < count; ++i) list[i] = static_cast<int64_t>(values[i]);
    list[count] = 0;
    handedMemory.push_back({list, 2});
    return list;
}

int64_t* Statistics_Bx_Plugin::HandOutList(const int64_t* values, long count) { return HandOutListOf(values, count); }

// Builds arrays for the chosen variables and fills t with pointers into them. Kinds 1 and 3 first
// reduce the choice by variable type, kind 2 takes it as given; kind 3 delivers text arrays, the
// others numbers. t is written only after the last step that can return 0, so a refused request
// leaves the record as it was sent.
int Statistics_Bx_Plugin::ProvideDataToPlugin(const int64_t* variables, long count, long mode, long kind,
                                              BXVirtualDataBase* dataView, TransportStructure* t)
{
    if (!dataView || !variables || count < 1 || (kind != 1 && kind != 2 && kind != 3)) return 0;
    const long inView = dataView->GetTheNumberOfVariables();
    // Also bounds the vector below. With 10 variables in the view, indices 0 to 9 pass and a
    // single 10 refuses the whole request.
    if (count > inView) return 0;
    std::vector<long> given(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i) {
        if (variables[i] < 0 || variables[i] >= inView) return 0;
        given[static_cast<size_t>(i)] = static_cast<long>(variables[i]);
    }
    std::unique_ptr<long[]> reduced;
    long n = count;
    const long* chosen = given.data();
    if (kind != 2) {
        // n becomes the reduced count. chosen then points into reduced, which must live until the
        // arrays are built.
        reduced.reset(dataView->CreateSelectionListOfOnlyThisType(kind == 1 ? 1 : 15, given.data(), count, &n));
        if (!reduced || n < 1) return 0;
        chosen = reduced.get();
    }
    long objects = 0, variablesHeld = 0;
    ObjectParameters** records = nullptr;
    char** objectNames = nullptr;
    char** variableNames = nullptr;
    int64_t* indices = nullptr;
    int64_t* rows = nullptr;
    std::unique_ptr<DefinedDataArrays> numbers;
    std::unique_ptr<DefinedTextDataArrays> texts;
    if (kind == 3) {
        texts.reset(dataView->BuildDefinedTextArrays(const_cast<long*>(chosen), n, mode == 2 ? 1 : 0));
        if (!texts) return 0;
        objects = texts->GetNumberoOfDefinedObjects();
        variablesHeld = texts->GetNumberOfDefinedVariables();
        records = texts->GetTheDefinedObjectList();
        objectNames = texts->GetDefinedObjectNames();
        variableNames = texts->GetDefinedVariableNames();
        if (objects < 1) return 0;
        indices = HandOutListOf(texts->GetVarsIndexInVirt(), variablesHeld);
        rows = HandOutListOf(texts->GetDefinedObjectArrayIndex(), objects);
    } else {
        std::vector<int32_t> list(chosen, chosen + n);
        numbers.reset(dataView->BuildDefinedDFPArrays(nullptr, -1, list.data(), n, mode == 2 ? 1 : 0, 1, -1));
        if (!numbers) return 0;
        objects = numbers->GetNumberOfDefinedObjects();
        variablesHeld = numbers->GetNumberOfDefinedVariables();
        records = numbers->GetTheObjectList();
        objectNames = numbers->GetDefinedObjectNames();
        variableNames = numbers->GetDefinedVariableNames();
        if (objects < 1) return 0;
        indices = HandOutListOf(numbers->GetDefinedVariableNameIndicesInVirt(), variablesHeld);
        rows = HandOutListOf(numbers->GetDefinedArrayIndex(), objects);
    }
    if (!indices || !rows) return 0;
    // 20 bytes per kept row: marker, its colour as floats, size and flags.
    auto* block = new (std::nothrow) uint8_t[static_cast<size_t>(objects) * 20]();
    if (!block) return 0;
    handedMemory.push_back({block, 5});
    for (long i = 0; records && i < objects; ++i) {
        const ObjectParameters* o = records[i];
        if (!o) continue;
        uint8_t* r = block + i * 20;
        const int16_t marker = GetEditableSymbol(o);
        const RGBColor colour = GetObjectSymbolColor(o);
        const float rgb[3] = {colour.red / 65535.0f, colour.green / 65535.0f, colour.blue / 65535.0f};
        std::memcpy(r, &marker, 2);
        std::memcpy(r + 4, rgb, sizeof rgb);
        r[16] = static_cast<uint8_t>(GetEditableSymbolSize(o) & 0xFF);
        r[17] = static_cast<uint8_t>((HasObjectBits(o, kObjectActiveBit) ? 1 : 0) |
                                     (HasObjectBits(o, kObjectSelectedBit) ? 2 : 0));
    }
    // int0, int1, int2 and list0 carried the request and now carry the answer, so the inputs have
    // to be used up before this point.
    t->int0 = static_cast<int32_t>(variablesHeld);
    t->int1 = 0;
    t->int2 = static_cast<int32_t>(objects);
    t->list0 = indices;
    t->list1 = nullptr;
    t->list2 = rows;
    t->textList = variableNames;
    t->textList2 = nullptr;
    t->objectNames = objectNames;
    t->objectRecords = block;
    if (kind == 3) {
        t->textArrays = texts->GetDefinedTextArrays();
        t->numericArrays = nullptr;
        // Ownership moves to handedMemory because t now points into the object, which must last
        // until the selector returns.
        handedMemory.push_back({texts.release(), 6});
    } else {
        t->numericArrays = numbers->GetDefinedDFPArrays();
        t->textArrays = nullptr;
        handedMemory.push_back({numbers.release(), 4});
    }
    return 1;
}

int Statistics_Bx_Plugin::ConvertTextForPlugin(TransportStructure* t)
{
    if (!t->data) return 0;
    const int32_t bytes = t->int0;
    std::string utf8;
    if (t->int1 == 1 || t->int1 == 2) {
        // Conversion can lengthen the text: a Mac Roman byte such as 0x80 becomes two bytes of
        // UTF-8. So the input is limited here and the result once more below.
        if (bytes <= 0 || bytes >= 4096) return 0;
        gsize written = 0;
        gchar* converted = g_convert(static_cast<const gchar*>(t->data), bytes, "UTF-8",
                                     t->int1 == 1 ? "MACINTOSH" : "CP1252", nullptr, &written, nullptr);
        if (!converted) return 0;
        utf8.assign(converted, written);
        g_free(converted);
        // The text ends at its first NUL, as the bytes were read as a C string.
        utf8.resize(std::strlen(utf8.c_str()));
        if (utf8.empty() || utf8.size() > 4094) return 0;
    } else if (t->int1 == 3) {
        if (bytes < 0 || bytes > kStatsPluginMaximumUTF16Bytes || (t->int2 != 1 && t->int2 != 2)) return 0;
        // An odd last byte is dropped: 7 bytes give 3 units. Copying into the vector also gives
        // the alignment that 16-bit access needs.
        const size_t units = static_cast<size_t>(bytes) / 2;
        std::vector<uint16_t> text(units);
        std::memcpy(text.data(), t->data, units * 2);
        // int2 states the byte order of the text, in the numbers message 0 answers for this
        // machine. When they differ each unit is swapped, so 0x4100 becomes 0x0041, the letter A.
        if (t->int2 != GetArchitectureTypeForMachine())
            for (uint16_t& unit : text) unit = static_cast<uint16_t>((unit >> 8) | (unit << 8));
        glong made = 0;
        gchar* converted =
            g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()), static_cast<glong>(units), nullptr, &made, nullptr);
        if (!converted) return 0;
        utf8.assign(converted, static_cast<size_t>(made));
        g_free(converted);
    } else {
        return 0;
    }
    char* handed = HandOutText(utf8.data(), utf8.size());
    if (!handed) return 0;
    t->text0 = handed;
    return 1;
}

// Checks names, counts and lists before the viewer sees them, since it takes bare pointers. 0
// means a malformed record; a name without a chart type, a missing viewer or an unknown worksheet
// id still answers 1, so 1 does not prove that a chart was made. parent is used without a test
// here, as the dispatcher has made it.
int Statistics_Bx_Plugin::RequestChart(int number, TransportStructure* t)
{
    std::string name;
    if (!ReadPluginText(t->text0, kStatsPluginTitleBound, &name)) return 0;
    const long variables = VariablesOfTheView();
    const int32_t counts[6] = {t->int0, t->int1, t->int2, t->int3, t->int4, t->int5};
    int64_t* lists[6] = {t->list0, t->list1, t->list2, t->list3, t->list4, t->list5};
    for (int k = 0; k < 6; ++k) {
        // Lists 0 to 3 are variables of the view, 4 and 5 the check-box and pop-up values.
        const long limit = k < 4 ? (variables < 0 ? 0 : variables) : kStatsPluginMaximumChartValues;
        // With 5 variables in the view a count of 5 passes and 6 is refused before an element is
        // read. Without a view the limit is 0, so lists 0 to 3 must then be empty.
        if (counts[k] < 0 || counts[k] > limit || (counts[k] > 0 && !lists[k])) return 0;
        if (k < 4)
            for (int32_t i = 0; i < counts[k]; ++i)
                if (lists[k][i] < 0 || lists[k][i] >= variables) return 0;
    }
    if (t->int6 < 0 || t->int6 > kStatsPluginMaximumChartValues || (t->int6 > 0 && !t->values)) return 0;
    if (number == 22 && (t->int7 < 0 || (t->int7 > 0 && !t->idList))) return 0;
    const int chartType = GetTheUniqueChartIDFromMenuName(name.c_str());
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    if (chartType < bxHorizontalLineID || !viewer) return 1;
    // The viewer takes long lists; on this platform a long is the record's 64-bit integer.
    static_assert(sizeof(long) == sizeof(int64_t));
    long* l[6];
    for (int k = 0; k < 6; ++k) l[k] = counts[k] > 0 ? reinterpret_cast<long*>(lists[k]) : nullptr;
    const auto none = static_cast<TypeOfDataPointerFromStat>(255);
    if (number == 20)
        viewer->SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
            l[0], counts[0], l[1], counts[1], l[2], counts[2], l[3], counts[3], l[4], counts[4], l[5], counts[5],
            t->int6 > 0 ? t->values : nullptr, t->int6, chartType, nullptr, none);
    else if (number == 21)
        viewer->CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(
            l[0], counts[0], l[1], counts[1], l[2], counts[2], l[3], counts[3], l[4], counts[4], l[5], counts[5],
            t->int6 > 0 ? t->values : nullptr, t->int6, chartType, nullptr, none);
    else if (number == 22) {
        // Over worksheets the plug-in made: every id must name one it still holds.
        std::vector<BaseWindow*> sources;
        for (int32_t i = 0; i < t->int7; ++i) {
            // The window pointer comes from the wrapper's own lookup, never from the plug-in's
            // record. One unknown id drops the whole request, not just that source.
            WorksheetRecord* record = GetBXWorksheetObjectAndID_Rec_FromID(static_cast<long>(t->idList[i]));
            if (!record || !record->window) return 1;
            sources.push_back(record->window);
        }
        if (sources.empty()) return 1;
        viewer->CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(
            sources.data(), static_cast<long>(sources.size()), l[0], counts[0], l[1], counts[1], l[2], counts[2], l[3],
            counts[3], l[4], counts[4], l[5], counts[5], t->int6 > 0 ? t->values : nullptr, t->int6, chartType);
    }
    return 1;
}

// Turns the name into a number and acts on it. A name not in the tables gives 0, as does any name
// before they are built. The meaning of the result depends on the message: 0, 10, 13 and 16 return
// a value, while others use 1 for accepted and 0 for refused.
int Statistics_Bx_Plugin::PlugInMessageToStatMethod(const char* message, TransportStructure* t)
{
    if (!parent || !message || !t) return 0;
    std::string name;
    ReadPluginText(message, kStatsPluginTitleBound, &name);
    const int number = GetPluginMessageID(name.c_str());
    if (number < 0) return 0;
    // Ranges with handlers of their own leave before the switch. Message 18 passes its inputs by
    // value because the handler writes its answer into the same record.
    if (number >= 33 && number <= 79) return HandleTableMessage(number, t);
    if (number == 18) return ProvideDataToPlugin(t->list0, t->int0, t->int1, t->int2, view, t);
    if (number >= 89 && number <= 93) return HandleWorksheetMessage(number, t);
    std::string text, second;
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    switch (number) {
    case 0: return GetArchitectureTypeForMachine();
    case 1: return ConvertTextForPlugin(t);
    case 2:
        if (!ReadPluginText(t->text0, kStatsPluginTextBound, &text)) return 0;
        SetMethodName(text.c_str());   // cut to 255 bytes at a character boundary
        return 1;
    case 3:
        if (!ReadPluginText(t->text0, kStatsPluginTextBound, &text)) return 0;
        parent->OutputTextAtInsertionPos(text.data());
        return 1;
    case 4: instanceData = t->data; return 1;
    case 5: t->data = instanceData; return 1;
    case 6:
        if (!ReadPluginText(t->text0, kStatsPluginTitleBound, &text)) return 0;
        return parent->InstallVariablesBrowserInStatPalette(t->int0, text.data(), t->int1 == 1 ? 2 : 9) ? 1 : 0;
    case 7:
        if (t->int1 < 1 || t->int1 > 5 || !BoundedTexts(t->textList, t->int1, &texts, &pointers)) return 0;
        return parent->InstallActionButtonRowInStatPalette(t->int0, pointers.data(), t->int1) ? 1 : 0;
    case 8:
        if (t->int2 > kStatsPluginMaximumPopUpItems) return 0;
        // A negative item count is passed on as it is, with null title and list, so neither is
        // read from the record.
        if (t->int2 < 0) return parent->InstallPopUpMenuInStatPalette(t->int0, nullptr, t->int1, nullptr, t->int2) ? 1 : 0;
        if (!ReadPluginText(t->text0, kStatsPluginTitleBound, &text) || !BoundedTexts(t->textList, t->int2, &texts, &pointers))
            return 0;
        return parent->InstallPopUpMenuInStatPalette(t->int0, text.data(), t->int1, pointers.data(), t->int2) ? 1 : 0;
    case 9:
        if (!ReadPluginText(t->text0, kStatsPluginTitleBound, &text)) return 0;
        return parent->InstallCheckBox(t->int0, text.data(), t->int1) ? 1 : 0;
    case 10: return STATS_PLUGIN_INTERFACE_VERSION;
    case 11: t->value = UNDEFINED_VALUE; return 1;
    case 12: t->value = parent->GetFloatControlValueForControlType(t->int0, t->int1); return 1;
    case 13: return static_cast<int>(parent->GetControlValueForControlType(t->int0, t->int1));
    case 14: {
        char buffer[256] = {};
        parent->GetStrControlValueForControl(t->int0, buffer);
        buffer[255] = 0;
        const size_t length = std::strlen(buffer);
        if (length == 0) {
            t->text0 = nullptr;
            return 0;
        }
        t->text0 = HandOutText(buffer, length);
        return t->text0 ? 1 : 0;
    }
    case 15: parent->EnableControlForControlType(t->int0, t->int1, static_cast<unsigned char>(t->int2 & 0xFF)); return 1;
    case 16: return static_cast<int>(parent->GetDataBrowserFirstSelectedItemOf(t->int0));
    case 17: {
        long count = 0;
        // The list is freed on return and the plug-in gets a 64-bit copy. int0 held the control's
        // number and now returns the count.
        std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(t->int0, &count));
        if (!list) return 0;
        int64_t* handed = HandOutListOf(list.get(), count);
        if (!handed) return 0;
        t->int0 = static_cast<int32_t>(count);
        t->list0 = handed;
        return 1;
    }
    case 19: {
        TableRecord* record = GetBXTableObjectAndID_Rec_FromID(t->int0);
        BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
        // An unknown id or a table already placed does nothing and still answers 1. Clearing the
        // pointer after the hand-over keeps the destructor from deleting a table the viewer holds.
        if (record && record->table && viewer) {
            viewer->PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(record->table);
            record->table = nullptr;   // the viewer owns it now
        }
        return 1;
    }
    case 20:
    case 21:
    case 22: return RequestChart(number, t);
    case 23: ShowWorksheetOfID(t->int0); return 1;
    case 29:
    case 31: {
        if (!ReadPluginText(t->text0, kStatsPluginTitleBound, &text)) return 0;
        // text1 is optional: when it is null, second stays empty and is passed like that.
        if (t->text1) ReadPluginText(t->text1, kStatsPluginTitleBound, &second);
        if (number == 29)
            parent->InstallEditField(t->int0, text.data(), second.data());
        else
            parent->InstallEditField_LocalizedDecimalPoint(t->int0, text.data(), second.data());
        return 1;
    }
    case 30:
        if (!ReadPluginText(t->text0, kStatsPluginTitleBound, &text)) return 0;
        parent->CheckboxLayout(text.data(), t->int0, t->int1, t->int2, t->int3);
        return 1;
    default: break;
    }
    if (number >= 10001 && number <= 10006) {
        // The general-linear-model requests have no receiver: saying they were done would
        // report a failure as success.
        LogPluginMessageOnce(number, "Statistics plug-in request without a receiver: ");
        return 0;
    }
    if (number >= 10007 && number <= 10010) {
        if (BaseWindow* viewer = parent->GetPointerToBaseWindowsParent()) viewer->PlugInMessageFromStatMethod(number, t);
        return 1;
    }
    return 1;   // 24 to 28, 32 and 80 to 88 ask for nothing
}

// The one way in for plug-in messages. Each test guards the next: size and version show that the
// fields lie where this build expects them, and only then is host read and looked up in the live
// set. The cast fits because Call gives out the same wrapper address that the constructor put in
// the set.
extern "C" int CallBackFromPlugin(char* message, TransportStructure* record)
{
    if (!record) return 0;
    if (record->recordSize != sizeof(TransportStructure) || record->interfaceVersion != STATS_PLUGIN_INTERFACE_VERSION)
        return 0;
    if (!Statistics_Bx_Plugin::IsLiveWrapper(record->host)) return 0;
    return static_cast<Statistics_Bx_Plugin*>(record->host)->PlugInMessageToStatMethod(message, record);
}

namespace {
// Gives null without a host, when index is past the loaded plug-ins of this kind, or when memory
// runs out. The wrapper keeps the record pointer without owning it, so the host must outlive it.
Statistics_Bx_Plugin* MakePluginMethod(BaseWindow* palette, StatisticsPluginHost* host, long index, PluginType kind)
{
    PlugInRecord* record = host ? host->GetTheLoadedPluginOfType(index, kind) : nullptr;
    if (!record) return nullptr;
    return new (std::nothrow) Statistics_Bx_Plugin(palette, kStatisticsPluginMethodNumber, record);
}
} // namespace

Statistics_Bx_Plugin* Create_Brennix_PluginStatisticMethodInstance(BaseWindow* palette, StatisticsPluginHost* host,
                                                                   long index)
{
    return MakePluginMethod(palette, host, index, kPluginTypeFirstParty);
}

// Counts separately from the first-party kind: index 0 here is the first loaded plug-in of the
// other kind.
Statistics_Bx_Plugin* Create_Non_Brennix_PluginStatisticMethodInstance(BaseWindow* palette, StatisticsPluginHost* host,
                                                                       long index)
{
    return MakePluginMethod(palette, host, index, kPluginTypeOther);
}
