#pragma once
// The common part of the dialogs that are not built yet. Such a dialog has no window, so
// nobody is asked anything and its getters change nothing; it keeps what its opener gave
// it (the title, the records handed over by address, the numbers and the text, in the
// order given) and where and how the opener placed and showed it, so that openers can be
// checked against it.
//
// Its port is a small dialog's 300 by 200 pixels; `frame` is where that port lies in global
// coordinates once the opener has moved it (at the origin until then). The placement members
// below hide the window's own for openers that hold the dialog by its own type: they place
// the frame as the window's would place a real dialog.
#include "app/window/BaseDialog.h"

#include <initializer_list>
#include <string>
#include <vector>

class StubbedDialog : public BaseDialog {
public:
    enum Shown : int { kNotShown = 0, kShownAsWindow = 1, kShownAsSheet = 2 };
    // Every stub answers this notional size, so that centring over its opener can be seen.
    static constexpr short kWidth = 300;
    static constexpr short kHeight = 200;

    StubbedDialog() : StubbedDialog(nullptr, nullptr) {}
    StubbedDialog(BaseWindow* parent, const char* title);
    ~StubbedDialog() override;

    void Keep(std::initializer_list<double> numbers) { values.insert(values.end(), numbers); }
    void KeepRecord(const void* record) { records.push_back(record); }
    void Note(const char* call) { calls.push_back(call); }

    void GetWindowBoundRect(Rect& rect) override { rect = frame; }
    void GetWindowRect(Rect* rect) override
    {
        if (rect) *rect = frame;
    }
    // Moves the frame's top-left corner to (h, v), keeping its size.
    void MoveDialogTo(short h, short v) override;
    // Centred on the target's top-left corner, left of it or right of it.
    void MoveWindowRelativeGlobalCoorRect(Rect* target, MoveWindowAction action);
    // Nothing to keep on a screen: there is no window.
    void EnsureWidowIsPositionedOnScreen(int) {}
    void ShowDialog() override { shown = kShownAsWindow; }
    OSStatus ShowTheDialogAsSheet(BaseWindow* sheetParent) override;

    BaseWindow* opener = nullptr;
    std::string title;
    std::vector<const void*> records;
    std::vector<double> values;
    std::string text;
    std::vector<std::string> calls;   // the tuning calls, in order, with their numbers in values
    Rect frame{0, 0, kHeight, kWidth};
    int shown = kNotShown;
};
