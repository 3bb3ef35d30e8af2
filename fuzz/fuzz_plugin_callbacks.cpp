// Plug-in callbacks with records of random fields: message names from both tables and
// random ones, integers and counts at random, pointers into buffers of known size or null,
// against a wrapper over the recording palette and viewer. The host may read only within
// the buffers (texts there are terminated, lists hold 64 entries, text lists 512).
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/plugins/PluginHost.h"
#include "statistics/plugins/PluginMethod.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// Sends up to 64 messages through the plug-in callback entry, each with a freshly filled transport
// record whose pointers lead into local buffers or are null. One plug-in method over one palette
// and viewer serves all steps of an input, so what a message leaves behind is met by the next.
// Nothing is compared here: a fault shows as a crash or a sanitizer report.
const char* const kFuzzMessageNames[] = {
    "GetMachineByteOrder", "Provide_UTF8_Encoded_String", "MethodNameProvided", "OutputUTF8TextAtInsertionPos",
    "StoreThisDataPointerForInstance", "ProvideMyVoidDataInstancePointer", "InstallVariablesBrowser",
    "InstallActionButtonRow", "InstallPopUpMenu", "InstallCheckBox", "GetCurrentStatPluginVersion",
    "GetBitPatternForUndefinedValue", "GetFloatControlValueForControlType", "GetControlValueForControlType",
    "GetTextControlValueForControl", "EnableControlForControlType", "GetDataBrowserFirstSelectedItemOf",
    "ProvideSelectionListForDataBrowser", "ProvideData", "PlaceTableInViewerWindow", "SetActiveChartInstance",
    "CreateNewChartInstanceFromActivePipeline", "CreateNewChartInstanceFromNewPipeline", "ShowWorksheetWindow",
    "InstallEditField", "CheckboxLayout", "InstallEditField_LocalizedDecimalPoint", "Table::Create_Table",
    "Worksheet::SetValues", "Execute_MANOVA", "Execute_GLM_Anova_Between", "Dummy::Dummy12"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The initialiser of a local static runs once per process, so the tables are built before the
    // first message and reused by later inputs.
    static bool tables = [] {
        BuildPluginMessageTable();
        BuildPluginChartNameAndIDTable();
        return true;
    }();
    (void)tables;
    FuzzedDataProvider in(data, size);
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    PlugInRecord record;   // not loaded: the wrapper never calls into code
    auto method = std::make_unique<Statistics_Bx_Plugin>(&palette, kStatisticsPluginMethodNumber, &record);

    std::vector<std::string> texts;
    std::vector<int64_t> lists[7];
    std::vector<char*> textList(512, nullptr);
    std::vector<double> values(64, 0.0);
    std::vector<uint8_t> bytes;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        // Zeroed at each step, so a field not set below, such as data, is null and cannot keep a
        // pointer into a buffer that has since been reallocated.
        TransportStructure t = {};
        t.recordSize = in.ConsumeBool() ? sizeof t : in.ConsumeIntegral<uint32_t>();
        t.interfaceVersion = in.ConsumeBool() ? STATS_PLUGIN_INTERFACE_VERSION : in.ConsumeIntegral<uint32_t>();
        // Null for one value in ten. An exhausted provider returns the low end of a range, so a
        // record filled after the bytes run out has a null host too.
        t.host = in.ConsumeIntegralInRange(0, 9) ? static_cast<void*>(method.get()) : nullptr;
        int32_t* ints[8] = {&t.int0, &t.int1, &t.int2, &t.int3, &t.int4, &t.int5, &t.int6, &t.int7};
        // Half the draws fall between -3 and 70, around the 64 entries of a list, where off-by-one
        // errors lie; the rest cover the full 32 bits.
        for (int32_t* p : ints)
            *p = in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, 70) : in.ConsumeIntegral<int32_t>();
        texts.assign(4, "");
        for (std::string& text : texts) text = in.ConsumeRandomLengthString(300);
        t.text0 = in.ConsumeBool() ? texts[0].data() : nullptr;
        t.text1 = in.ConsumeBool() ? texts[1].data() : nullptr;
        // Refilled after the strings are final, since new contents can move their storage. Entries
        // alternate between two texts: entry 5 points to texts[3].
        for (size_t i = 0; i < textList.size(); ++i) textList[i] = texts[2 + i % 2].data();
        t.textList = in.ConsumeBool() ? textList.data() : nullptr;
        int64_t** listFields[7] = {&t.list0, &t.list1, &t.list2, &t.list3, &t.list4, &t.list5, &t.idList};
        for (int k = 0; k < 7; ++k) {
            lists[k].assign(64, 0);
            for (int64_t& v : lists[k]) v = in.ConsumeIntegralInRange<int64_t>(-2, 70);
            *listFields[k] = in.ConsumeBool() ? lists[k].data() : nullptr;
        }
        t.values = in.ConsumeBool() ? values.data() : nullptr;
        // Message 1's input: its bytes as big as int0 says (within bounds the host allows).
        bytes.assign(static_cast<size_t>(in.ConsumeIntegralInRange(0, 5000)), 0);
        for (uint8_t& b : bytes) b = in.ConsumeIntegral<uint8_t>();
        if (!bytes.empty() && in.ConsumeBool()) {
            t.data = bytes.data();
            // Keeps int0 within the buffer: with 10 bytes, 70 or -3 becomes 10, while 4 stays and
            // describes only part of the data. Without a buffer, int0 keeps its random value.
            if (t.int0 > static_cast<int32_t>(bytes.size()) || t.int0 < 0) t.int0 = static_cast<int32_t>(bytes.size());
        }
        // The range includes both ends, hence the minus one to stay inside the name table.
        std::string name = in.ConsumeBool() ? kFuzzMessageNames[in.ConsumeIntegralInRange<size_t>(
                                                  0, sizeof kFuzzMessageNames / sizeof kFuzzMessageNames[0] - 1)]
                                            : in.ConsumeRandomLengthString(60);
        CallBackFromPlugin(name.data(), &t);
        if (in.ConsumeBool()) palette.TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        method->GarbageCollection();
    }
    // Destroyed here while the last step's buffers still exist; left to scope exit, it would go
    // after them, as they were declared later.
    method.reset();
    return 0;
}
