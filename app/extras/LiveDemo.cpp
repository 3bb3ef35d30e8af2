// The live demo: a script of timed steps that switches the chart type of the viewer the
// variable palette serves, moves the palette's list selections as arrow keys would and
// turns its focused slider as the wheel would. Each step runs when its one-shot timer
// fires; the idle turn after a step schedules the next, wrapping to the first. The timer
// procedure is never made, so no step timer fires: steps run only when called.
#include "app/application/GlobalApplicationClass.h"
#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/windows/Windows.h"

namespace {

enum { kLastStepKind = 12 };

// The wheel steps of kinds 6 to 12 on the palette's focused slider: each entry is a count,
// positive with the step's direction, negative against it.
const int kWheelSteps[7][5] = {
    {10, -10, 0, 0, 0},            // 6
    {-10, 19, -9, 10, -10},        // 7
    {10, -10, 0, 0, 0},            // 8
    {4, -4, 0, 0, 0},              // 9
    {4, -4, 0, 0, 0},              // 10
    {-10, 10, 0, 0, 0},            // 11
    {9, -9, 10, -10, 0},           // 12
};

void TurnTheSlider(NewVariableSelPallette* palette, int kind, long parameter)
{
    for (int steps : kWheelSteps[kind - 6]) {
        const long delta = steps > 0 ? parameter : -parameter;
        for (int i = 0; i < (steps > 0 ? steps : -steps); ++i)
            palette->DidAnyPalleteSliderHandleTheMouseWheelAxisY(0, 0, 0, 0, delta);
    }
}

// The installed script: eleven chart types of the chart-type grid's buttons, each shown in
// turn and then played with as a user would: two steps down the focused variable list, one
// that extends the selection, the focus on to the next control and a few wheel turns of its
// slider (the seven wheel patterns in turn); an up arrow at the end brings the list back
// before the script wraps.
constexpr int kDemoCharts[] = {24, 0, 8, 13, 15, 75, 32, 12, 111, 33, 10};
constexpr double kChartDelay = 3.0, kListDelay = 1.5, kFocusDelay = 1.0, kWheelDelay = 2.0;

} // namespace

void ApplicationCommands::InstallTheSelfRunningDemo()
{
    int32_t n = 0;
    auto add = [&](int kind, int parameter, double delay) {
        if (n >= LiveDemoScript::kMaximumSteps) return;
        TheLiveDemo.kinds[n] = kind;
        TheLiveDemo.parameters[n] = parameter;
        TheLiveDemo.delays[n] = delay;
        ++n;
    };
    int wheel = 6;
    for (int chart : kDemoCharts) {
        add(0, chart, kChartDelay);
        add(2, 0, kListDelay);
        add(2, 0, kListDelay);
        add(4, 0, kListDelay);
        add(5, 0, kFocusDelay);
        add(wheel, 1, kWheelDelay);
        wheel = wheel == kLastStepKind ? 6 : wheel + 1;
    }
    add(1, 0, kListDelay);
    TheLiveDemo.numberOfSteps = n;
    TheLiveDemo.currentStep = 0;
}

void MyLiveDemoEventCallback(EventLoopTimerRef, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    if (app) app->RespondToMyLiveDemoEventCallback();
}

void ApplicationCommands::StartLiveDemo()
{
    if (TheLiveDemo.running) {
        TheLiveDemo.stopRequested = 1;
        return;
    }
    TheLiveDemo.running = 1;
    TheLiveDemo.currentStep = 0;
    ScheduleNextLiveOperation(static_cast<OperationMnemonics>(TheLiveDemo.kinds[0]), TheLiveDemo.delays[0]);
}

void ApplicationCommands::StopLiveDemo()
{
    if (TheLiveDemo.running) TheLiveDemo.stopRequested = 1;
}

void ApplicationCommands::ResetTheLiveDemoToBeginning()
{
    if (TheLiveDemo.running) TheLiveDemo.currentStep = 0;
}

void ApplicationCommands::ScheduleNextLiveOperation(OperationMnemonics, double seconds)
{
    if (!TheLiveDemo.running) return;
    OSStatus status = paramErr;
    if (TheLiveDemo.timerProcedure)
        status = InstallEventLoopTimer(GetCurrentEventLoop(), seconds * kEventDurationSecond, 0,
                                       TheLiveDemo.timerProcedure, this, &TheLiveDemo.stepTimer);
    if (status != noErr) {
        TheLiveDemo.stepTimer = nullptr;
        SendCharMessage("sta er", static_cast<long>(status));
    }
}

void ApplicationCommands::RespondToMyLiveDemoEventCallback()
{
    TheIdleLiveOperationDue = 1;
    BaseWindow* viewer = TheLastActivator;
    if (TheEventIsBeingProcessed || !viewer) return;
    BaseWindow* front = nullptr;
    if (!GetObjectFromWindow(FrontNonFloatingWindow(), &front) || front != viewer) return;
    const int32_t step = TheLiveDemo.currentStep;
    if (step < 0 || step >= LiveDemoScript::kMaximumSteps) return;
    const int32_t kind = TheLiveDemo.kinds[step];
    const long parameter = TheLiveDemo.parameters[step];
    if (kind < 0 || kind > kLastStepKind) return;
    if (kind == 0) {
        viewer->ExecuteLiveDiagramDemoCommand(static_cast<OperationMnemonics>(0), parameter);
        return;
    }
    NewVariableSelPallette* palette = TheVariableSelPallette;
    if (!palette) return;
    if (kind <= 5) palette->PseudoKeyDownForLiveDemo(kind);
    else TurnTheSlider(palette, kind, parameter);
}

void ApplicationCommands::AdvanceTheLiveDemoAfterStep()
{
    if (!TheIdleLiveOperationDue) return;
    if (TheLiveDemo.stepTimer && RemoveEventLoopTimer(TheLiveDemo.stepTimer) != noErr) SendCharMessage("stus ersr");
    TheLiveDemo.stepTimer = nullptr;
    TheIdleLiveOperationDue = 0;
    if (TheLiveDemo.stopRequested) {
        TheLiveDemo.stopRequested = 0;
        TheLiveDemo.running = 0;
        return;
    }
    int32_t next = TheLiveDemo.currentStep + 1;
    if (next >= TheLiveDemo.numberOfSteps || next >= LiveDemoScript::kMaximumSteps) next = 0;
    TheLiveDemo.currentStep = next;
    ScheduleNextLiveOperation(static_cast<OperationMnemonics>(TheLiveDemo.kinds[next]), TheLiveDemo.delays[next]);
}
