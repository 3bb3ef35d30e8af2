#pragma once
// A recording window that also records the operations the application's responders and
// unserved-input handlers call: modifier changes, the wheel, the navigation keys and the
// text-size and rotation commands.
#include "app/window/testing/RecordingWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <string>

class RespondingWindow : public RecordingWindow {
public:
    explicit RespondingWindow(int type = 2) : RecordingWindow(type) {}

    uint32_t ModifierKeyPressed(unsigned long modifiers) override
    {
        Record("ModifierKeyPressed", static_cast<long>(modifiers));
        return static_cast<uint32_t>(modifiers);
    }
    void ModifierKeyPressedNumKeysChanged(char changed) override { Record("ModifierKeyPressedNumKeysChanged", changed); }
    void HandleMouseWheelAxisY(int shift, int option, int command, int control, int delta) override
    {
        calls.push_back("Wheel(" + std::to_string(shift != 0) + std::to_string(option != 0) +
                        std::to_string(command != 0) + std::to_string(control != 0) + "," + std::to_string(delta) + ")");
    }
    void DoHomeCommand() override { Record("DoHomeCommand"); }
    void DoEndCommand() override { Record("DoEndCommand"); }
    // Scripting messages and the live demo.
    void SetInsertionpoint(long row, long column) override
    {
        calls.push_back("SetInsertionpoint(" + std::to_string(row) + "," + std::to_string(column) + ")");
    }
    void PlaceTabdelimitedDataAtCurrentOrigo(char* text, long length) override
    {
        calls.push_back("PlaceTabdelimitedDataAtCurrentOrigo(" + std::string(text, length) + ")");
    }
    int MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage message, long, void* data) override
    {
        Record("MessageFromLiveChartPaletteToViewer", static_cast<long>(message));
        lastMessageData = data;
        return 1;
    }
    int MessageToViewerWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void* data) override
    {
        Record("MessageToViewerWindowFromA_PalletteWindow", static_cast<long>(message));
        lastMessageData = data;
        return 0;
    }
    int ExecuteLiveDiagramDemoCommand(OperationMnemonics kind, long parameter) override
    {
        calls.push_back("ExecuteLiveDiagramDemoCommand(" + std::to_string(static_cast<int>(kind)) + "," +
                        std::to_string(parameter) + ")");
        return 1;
    }
    int ExecuteSelectDefaultFillColorApplescriptCommand(char* text) override
    {
        calls.push_back(std::string("ExecuteSelectDefaultFillColorApplescriptCommand(") + text + ")");
        return 1;
    }
    void* lastMessageData = nullptr;   // valid only inside the call that set it
    void DoPageUpCommand() override { Record("DoPageUpCommand"); }
    void DoPageDownCommand() override { Record("DoPageDownCommand"); }
};

// A responding window kept in front, as FrontRecordingWindow keeps a recording one (of any
// type, 0 too).
using FrontRespondingWindow = FrontTestWindow<RespondingWindow, false>;

// The headless application object over an empty platform and a scratch folder, with a
// responding window the test may put in front.
class RespondingApplicationTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ResetPlatformForTest();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
    }
    void TearDown() override
    {
        front.Close();
        DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    GlobalApplicationClass* app = nullptr;
    FrontRespondingWindow front;
};
