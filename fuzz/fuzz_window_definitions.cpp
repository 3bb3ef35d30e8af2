// Window definition files are text the reader trusts nothing of: any bytes must give a
// list of windows (possibly empty) or none, never a read outside the text, a crash or a
// leak. Every window found is walked to its controls and panes and freed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/windefs/WindowDefinitions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SearchableBxNamedObjectList* windows = LoadAndCreateListOfControlsFromDefinitionText(text);
    if (!windows) return 0;
    for (int32_t i = 0; i < windows->Howmany(); ++i) {
        auto* window = static_cast<WindowOrControlObject*>(windows->GetPointerToDataAbsolutePos(i));
        if (!window || !window->items) continue;
        for (int32_t j = 0; j < window->items->Howmany(); ++j) {
            auto* control = static_cast<WindowOrControlObject*>(window->items->GetPointerToDataAbsolutePos(j));
            if (control) control->IsThisKeywordPresent(control->propertyCount > 0 ? control->properties[0] : 0);
        }
    }
    KillListOfWindowDescriptions(windows);
    return 0;
}
