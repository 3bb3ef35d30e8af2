// One accepted key in the field laid over a chart's text, headless: the field's whole
// text measured in an explicit font (the system font at 12 points, bold) through a fresh
// measuring port, and the field and its window fitted to it, as every key typed into the
// field does. The text is 2,000 characters, so the field has long stopped growing and the
// measure is the cost. Items are keys.
#include "app/application/HeadlessApplication.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_KeyAcceptedIntoControlOn2000Characters(benchmark::State& state)
{
    PlatformSetHasDisplay(0);
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    if (!TheGlobalApplicationClass && !CreateTheHeadlessApplicationObject()) {
        state.SkipWithError("no application");
        return;
    }
    const Rect parentBounds = {100, 100, 600, 900};
    WindowRef parentWindow = nullptr;
    if (CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &parentBounds, &parentWindow) != noErr) {
        state.SkipWithError("no parent window");
        return;
    }
    BaseWindow parent(parentWindow);
    Rect spot = {200, 150, 224, 350};
    BasePseudoControlWindow field(&parent, &spot, kPseudoEditUnicodeText, 0, kBXBold, 12);
    if (!field.GetControlRef()) {
        state.SkipWithError("no field");
        return;
    }
    std::string text;
    for (int i = 0; i < 200; ++i) text += "Axis text ";
    field.SetEditTextCharText(text.data(), 0);
    for (auto _ : state) field.KeyAcceptedIntoControl(field.GetControlRef(), nullptr, nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyAcceptedIntoControlOn2000Characters)->Unit(benchmark::kMicrosecond);

} // namespace
