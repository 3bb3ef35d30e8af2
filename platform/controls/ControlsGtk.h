#pragma once
// What the GTK side of controls shares between its files: making a control's widgets
// (ControlsGtk.cpp), turning the user's input on them into the model and control events
// (ControlSignalsGtk.cpp), and following the model into the widgets (ControlSyncGtk.cpp).
// Nothing here runs without a display.
#include "platform/controls/ControlRecord.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>

namespace controls_internal {

// Marks a control as being brought into line with its model, so that the signals its
// widgets emit meanwhile are not taken for the user's.
struct ControlSyncing {
    OpaqueControlRef* c;
    explicit ControlSyncing(OpaqueControlRef* control) : c(control) { ++c->syncing; }
    ~ControlSyncing() { --c->syncing; }
};

// The control a signal was connected for, while it lives.
inline OpaqueControlRef* ControlFromSignal(gpointer data)
{
    return Live(static_cast<OpaqueControlRef*>(data));
}

inline int ControlWidth(const OpaqueControlRef* c)
{
    return std::max(1, c->bounds.right - c->bounds.left);
}

inline int ControlHeight(const OpaqueControlRef* c)
{
    return std::max(1, c->bounds.bottom - c->bounds.top);
}

inline bool ControlIsVertical(const OpaqueControlRef* c)
{
    return ControlHeight(c) > ControlWidth(c);
}

// Signals (ControlSignalsGtk.cpp).
void OnClicked(GtkButton*, gpointer data);
void OnToggled(GtkToggleButton* button, gpointer data);
void OnTabClicked(GtkButton* button, gpointer data);
gboolean OnArrowPress(GtkWidget* area, GdkEventButton* ev, gpointer data);
gboolean OnArrowDraw(GtkWidget* area, cairo_t* cr, gpointer data);
void OnComboChanged(GtkComboBox* combo, gpointer data);
// The id of a pop-up's rows that stand for its menu's separators (FillPopupCombo).
inline constexpr const char* kPopupSeparatorRowId = "-";
gboolean IsPopupSeparatorRow(GtkTreeModel* model, GtkTreeIter* row, gpointer combo);
void PopupItemSensitivity(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* row, gpointer data);
void OnComboPopupShown(GObject* combo, GParamSpec*, gpointer data);
gboolean OnRangeChangeValue(GtkRange* range, GtkScrollType scroll, gdouble value, gpointer data);
// A slider's or scroll bar's value set by its owner: its thumb is shown at the new place
// once the range has been laid out at it (RangeLaidOut).
inline constexpr const char* kThumbMovedKey = "quorel-thumb-moved";
void RangeLaidOut(GtkWidget* range, GdkRectangle*, gpointer);
void OnEntryChanged(GtkEditable* editable, gpointer data);
void OnInsertText(GtkEditable* editable, const gchar* text, gint length, gint* position, gpointer data);
void OnBufferChanged(GtkTextBuffer* buffer, gpointer data);
void OnBufferInsert(GtkTextBuffer* buffer, GtkTextIter* where, gchar* text, gint length, gpointer data);
gboolean OnRelease(GtkWidget*, GdkEventButton* ev, gpointer data);
gboolean OnPress(GtkWidget*, GdkEventButton* ev, gpointer data);
gboolean OnKeyPress(GtkWidget*, GdkEventKey* ev, gpointer data);
gboolean OnWellPress(GtkWidget*, GdkEventButton* ev, gpointer data);
gboolean OnContentDraw(GtkWidget* widget, cairo_t* cr, gpointer data);
gboolean OnProgressPulse(gpointer data);
// Whether the control's window tracks its controls itself (its canvas takes their presses).
bool WindowTracksItsControls(const OpaqueControlRef* c);
// A slider of a window that tracks its sliders (a dialog): its presses and releases are
// the window's clicks.
bool TheDialogTracksThisSlider(const OpaqueControlRef* c);
// A scroll bar without an action procedure of its own: its window's click handling tracks
// it and passes the action procedure at the click (the worksheet's rows, a dialog's
// preview), so its presses, releases and wheel steps are the window's. GTK's own handling
// would move the thumb and nothing under it.
bool TheWindowTracksThisScrollBar(const OpaqueControlRef* c);
gboolean OnScrollBarWheel(GtkWidget*, GdkEventScroll* ev, gpointer data);

// Following the model (ControlSyncGtk.cpp).
void SyncBevelChildren(OpaqueControlRef* c, GtkWidget* box);
// A clock's date or time as its field shows it.
std::string ControlClockText(const OpaqueControlRef* c);
// A pop-up button's combo box filled from its menu, its value chosen.
void FillPopupCombo(OpaqueControlRef* c);

}  // namespace controls_internal
