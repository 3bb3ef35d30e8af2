#pragma once
// The base of every window of the application. This is its seed: the members and virtual
// operations that the data model calls up through (saving questions, column requests,
// window colour and marker, the database window's data-source answers, the title, the
// window's copy of the display formats, the filter state). Each default is the base
// window's own behaviour; the window classes override them, and the window framework grows
// this same class.
#include "platform/core/MacTypes.h"
#include "platform/windows/Windows.h"

#include <cstddef>
#include <cstdint>

// The window's own copy of the global display formats, taken at construction.
struct WindowsCopyOfGlobalPrefsRelevantToWindow {
    uint8_t dateForm = 0;          // 0 short, 1 long, 2 abbreviated
    uint8_t timeWithSeconds = 0;
    int32_t numberFormat = 1;
    int32_t numberOfDecimals = 2;
    int32_t dateSelector = 9;      // the date format number
    int32_t dateStyle = 1;         // 1: the extended date-time format
    char customDateFormat[256] = {};
};

inline constexpr size_t kWindowTitleSize = 512;

// Answers of the save question (GetTheNavigationUserActionResult).
enum : int { kNavAnswerDontSave = 0, kNavAnswerSave = 1, kNavAnswerCancel = 2 };

class BaseWindow {
public:
    BaseWindow();
    virtual ~BaseWindow();
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    WindowRef GetWindowPtr() { return platformWindow; }
    int GetWindowType() const { return windowType; }
    void SetWindowType(int type) { windowType = type; }
    void SetWindowHasUnsavedChanges(int changed) { savedFlag = changed ? 0 : 1; }
    void SetWindowTitle(const char* title);

    // ---- saving
    // Asks whether to save the window's document: 1 for Save, 0 for Don't Save and
    // Cancel; GetTheNavigationUserActionResult then tells them apart (2 is Cancel).
    // Without a display the answer is Cancel.
    virtual int AcceptToSaveTheFile();
    virtual int GetTheNavigationUserActionResult() { return navigationResult; }
    virtual char AreThereAnyUnsavedChanges() { return savedFlag ? 0 : 1; }
    virtual void DoWindowSave() {}
    virtual void DoWindowSaveAs() {}

    // ---- column requests of the data views
    virtual void ExecuteAppendColumnIfVarMissingInSheetObjectForceFullAllocation(char* name) { (void)name; }
    virtual void ExecuteAppendColumnIfVarMissingInAnySheetObjectForceFullAllocation(char* name) { (void)name; }
    virtual void ExecuteAppendColumns(long count, char* name, int type)
    {
        (void)count, (void)name, (void)type;
    }

    // ---- colour, marker and size identifying the window's data
    virtual void GetACopyOfTheWindowColor(RGBColor* colour)
    {
        if (colour) *colour = windowColour;
    }
    virtual int GetWindowMarkerNum() { return markerNumber; }
    virtual int GetWindowMarkerSize() { return markerSize; }
    virtual void SetWindowMarkerSize(int size) { markerSize = size; }
    virtual void ChangeTableWindowsColorID(int paletteEntry) { colourNumber = paletteEntry; }
    virtual void ChangeTableWindowsMarkerID(int marker) { markerNumber = marker; }

    // ---- the data sources a database window shows, numbered from 0 within the window
    virtual int GetTheNumberOfActiveDataObjects() { return 0; }
    virtual char* GetPointerToActiveOriginDataSourceName(long i) { (void)i; return nullptr; }
    virtual void GetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int* marker, int* size);
    virtual void SetOriginColorAndMarkerForActiveStateDatasource(long i, RGBColor* colour, int marker, int size);
    virtual int GetOriginColorAndMarkerForObject(long object, RGBColor* colour, int* marker, int* size)
    {
        (void)object, (void)colour, (void)marker, (void)size;
        return -1;
    }
    virtual int GetTheSubUnitIndexForThis(long object) { (void)object; return 0; }

    // ---- title, display formats, filter state
    virtual char* GetPointerToWindowTitle() { return title; }
    virtual WindowsCopyOfGlobalPrefsRelevantToWindow* GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()
    {
        return &displayFormats;
    }
    // Told while the window's charts are built whether some rows were filtered out or lie
    // outside the zoom; the base window does nothing with it.
    virtual void ThisIsTheFilterstateOfThisPipeline(int someFilteredOut, int someOutsideZoom)
    {
        (void)someFilteredOut, (void)someOutsideZoom;
    }

protected:
    WindowsCopyOfGlobalPrefsRelevantToWindow displayFormats;
    char title[kWindowTitleSize] = "Not Named";
    RGBColor windowColour = {0, 0, 0};
    int32_t markerSize = 0;
    int32_t colourNumber = 0;
    int32_t markerNumber = 0;
    WindowRef platformWindow = nullptr;
    uint8_t savedFlag = 1;
    int32_t windowType = -1;
    int32_t navigationResult = 0;
};
