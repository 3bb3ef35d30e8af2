// What the window does with the item hits of the dialogs it opened (one slot per dialog
// kind, examined in a fixed order: the first open one handles the hit), and how a dialog
// goes when the application's close-down reaches the window.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"
#include "dialogs/attributes/MapFromMarkerToDataDialog.h"
#include "dialogs/viewer/MapDataToMarkerSizeDialog.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "platform/windows/Windows.h"
#include "projections/dialogs/CartographicProjDialog.h"
#include "projections/dialogs/CartographicProjDialogSetOrInit.h"
#include "worksheet/dialogs/Assign_Formula_To_Selected_Columns.h"
#include "worksheet/dialogs/ChangeNumericRangeToCategoryDialog.h"
#include "worksheet/dialogs/ChangeValuesToValueDialog.h"
#include "worksheet/dialogs/CrossInterpolationsDialog.h"
#include "worksheet/dialogs/FormulaVarTypeManager.h"
#include "worksheet/dialogs/GetGridParametersForWorksHeet.h"
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"
#include "worksheet/dialogs/MergeColumnsDialog.h"
#include "worksheet/dialogs/ModifyColumnNameNameDialog.h"
#include "worksheet/dialogs/MultipleVariableFormatDialog.h"
#include "worksheet/dialogs/PivotAndSummarizeDialog.h"
#include "worksheet/dialogs/PivotRawDataPickNameSelectionsDialog.h"
#include "worksheet/dialogs/RecalculateColumnsDialog.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"
#include "worksheet/dialogs/SelectColumnsByNameDialog.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"
#include "worksheet/dialogs/SetVarFormatForDateVariablesDialog.h"
#include "worksheet/dialogs/Set_Line_FIll_MarkerForSelectedVar_Dialog.h"
#include "worksheet/dialogs/SortWithKeysDialog.h"
#include "worksheet/dialogs/StackColumnsDataDialog.h"
#include "worksheet/results/RecodeRules.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Turns an item hit into work on the worksheet: it reads the settings from the open dialog,
// applies them to the view, and then marks the window as changed, tells the users of its data and
// redraws as the case needs. Closing takes two stages: a hit only schedules it with the
// application, and CloseDownYourMovableModalDialog later deletes the dialog, empties its slot and
// does the remaining refresh. The slots are the state both stages share. Recoding and column
// reordering also empty the undo store, since its record no longer fits the data.
constexpr WindowTransitionEffect kCloseDownZoomTransition = 2;

// Takes the window that owns the dialog, not the dialog. Nothing is deleted here, because the hit
// usually arrives from inside the dialog's own hit handling, which still has to return. Without an
// application object nothing is scheduled.
void CloseDown(BaseWindow* window)
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ScheduleMovableModalDialogClosedown(window);
}

// Null when there is no application object, so callers test the result before using it.
InternalClipboard* UndoStore()
{
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->GetUndoClipboard() : nullptr;
}

// A recode changed the data: the undo record of an earlier step no longer fits.
void EmptyTheUndoStore()
{
    if (InternalClipboard* undo = UndoStore()) undo->ClearStack();
}

// Widens a dialog's int list to the long indices the worksheet methods take. A null list gives an
// empty vector, whatever the count says.
std::vector<long> AsLongs(const int* list, long count)
{
    std::vector<long> out;
    for (long k = 0; list && k < count; ++k) out.push_back(list[k]);
    return out;
}

} // namespace

// A sheet standing by itself is named as the source of the message; a hosted one names its owner
// window instead, and sends nothing to the application when it has none. The markOwner argument
// matters only for a hosted sheet. The palette is told in every case, even without an application
// object.
void BXTableWindow::TellTheUsersOfTheSheet(SourceUserMessage message, void* data, int markOwner)
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        if (!hosted) {
            app->MessageFromSourceToUser(message, this, data);
        } else if (ownerWindow) {
            app->MessageFromSourceToUser(message, ownerWindow, data);
            if (markOwner) ownerWindow->SetWindowHasUnsavedChanges(1);
        }
    }
    HandleVariableListPaletteAfterDatabaseChange(message);
}

// ---- item hits ----------------------------------------------------------------------------------

namespace {

// The texts of one text column, a missing text as empty.
std::vector<const char*> ColumnTexts(BXVirtualDataBase* view, long variable)
{
    // The vector holds the pointers the view returned, not copies, and entries may be null, so
    // readers put an empty text in their place. A negative object count is treated as zero.
    const long objects = view->GetTheNumberOfObjects();
    std::vector<const char*> texts(static_cast<size_t>(objects > 0 ? objects : 0));
    for (long o = 0; o < objects; ++o) texts[static_cast<size_t>(o)] = view->GetPointerToTextValue(o, variable);
    return texts;
}

// A list of the column's texts for a dialog to keep, or null when memory runs out.
SearchableBxNamedObjectList* SnapshotOfColumnTexts(BXVirtualDataBase* view, long variable)
{
    // Ownership passes to the caller at the end. Until then the smart pointer holds the list, so a
    // failed insertion deletes the part already filled and the result is null, never a shortened
    // list.
    auto list = std::make_unique<SearchableBxNamedObjectList>();
    for (const char* text : ColumnTexts(view, variable)) {
        int ok = 0;
        list->Insert(text ? text : "", &ok);
        if (!ok) return nullptr;
    }
    return list.release();
}

// Writes the texts of a snapshot back into the column.
// Writes the list's texts back row by row; true when any cell changed.
bool RestoreColumnTexts(BXVirtualDataBase* view, long variable, SearchableBxNamedObjectList* list)
{
    // There is no list before the first apply, or when a snapshot failed; then nothing is written.
    if (!list) return false;
    bool changed = false;
    const long objects = view->GetTheNumberOfObjects();
    // The shorter of the two lengths sets the limit, so rows added after the snapshot keep their
    // texts.
    for (long o = 0; o < objects && o < list->Howmany(); ++o) {
        const char* text = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(o));
        const char* now = view->GetPointerToTextValue(o, variable);
        // A missing text and an empty one compare as equal. Such a cell is neither written nor
        // counted as a change, so callers do not mark the worksheet for it.
        if (std::strcmp(now ? now : "", text ? text : "") == 0) continue;
        view->SetTextValue(o, variable, text ? text : "");
        changed = true;
    }
    return changed;
}

// Takes the initial texts at the first apply and the texts before this apply every time.
template <class Dialog>
void KeepTheTextsBeforeApplying(Dialog* dialog, BXVirtualDataBase* view, long variable)
{
    // The first list is taken once and serves the return to the state before any apply; the second
    // is replaced at each apply and serves a single step back. Both have to be taken before the
    // new texts are written.
    if (!dialog->GetPointerToVarValList()) dialog->ProvideVarListWhichDialogOwnsAndDelete(SnapshotOfColumnTexts(view, variable));
    dialog->ProvideLastVarListWhichDialogOwnsAndDelete(SnapshotOfColumnTexts(view, variable));
}

// Writes the texts that differ; true when any did.
bool WriteChangedTexts(BXVirtualDataBase* view, long variable, const std::vector<const char*>& before,
                       const std::vector<std::string>& after)
{
    // Compares old and new row by row, so equal cells are left alone and the result tells whether
    // an undo record has become stale. The new texts are owned strings and stay valid while the
    // column is being written.
    bool changed = false;
    for (size_t o = 0; o < before.size() && o < after.size(); ++o) {
        const char* old = before[o] ? before[o] : "";
        if (after[o] == old) continue;
        view->SetTextValue(static_cast<long>(o), variable, after[o].c_str());
        changed = true;
    }
    return changed;
}

} // namespace

// In many dialogs item 1 is OK and item 2 is Cancel, but several branches give the numbers other
// meanings, so each has to be read with its dialog. A branch ends with a return, which keeps one
// hit from reaching a second slot. The casts depend on each slot holding exactly the class its
// opening command puts there.
void BXTableWindow::MovableModalDialogWasHit(short item)
{
    auto mark = [this] { SetWindowHasUnsavedChanges(1); };
    auto notify = [this](SourceUserMessage m) { TellTheUsersOfTheSheet(m, nullptr, 0); };
    auto redraw = [this] { InvalidateDrawingArea(); };
    auto close = [this] { CloseDown(this); };
    // Pass true when OK should mark the worksheet here, and false when the branch has marked it
    // already or nothing needs saving. Items other than 1 and 2 do nothing.
    auto okOrCancel = [&](bool markOnOk) {
        if (item == 1 && markOnOk) mark();
        if (item == 1 || item == 2) close();
    };
    // OK marks the worksheet and tells its users that values or properties changed.
    auto okChangesTheValues = [&] {
        // The mark and the message come before closing is scheduled, and okOrCancel gets false so
        // that it does not mark a second time.
        if (item == 1) {
            mark();
            notify(kDataValuesOrPropertiesChanged);
        }
        okOrCancel(false);
    };
    // Gives window columns in ascending order, with column 0 for the object names. Callers
    // therefore skip entries below 1 and subtract 1 to get a variable: columns 0, 2 and 5 become
    // variables 1 and 4. A null list forces the count to 0, so loops over it do not run.
    auto selectedColumns = [this](long* count) {
        *count = 0;
        std::unique_ptr<long[]> list(CreateSortedListOfAllVariableSelections(count));
        if (!list) *count = 0;
        return list;
    };

    // The helper returns nothing, so this form simply calls it and leaves the method. The branch
    // takes no settings from the dialog; it marks and closes.
    if (insertColumnsDialog) return okOrCancel(true);
    if (insertRowsDialog) return okOrCancel(true);
    if (auto* d = static_cast<SelectColumnsByNameDialog*>(selectColumnsByNameDialog)) {
        if (item == 1) {
            int mode = 0, option = 0;
            char text[kColumnNameRuleTextSize] = {};
            char* buffer = text;
            // The dialog fills an array supplied here. When it answers 0 no column is selected,
            // yet the dialog closes all the same. Selecting leaves the data alone, so OK does not
            // mark the worksheet.
            if (d->GetSelectColumnByNameParaCallerProvideMem(&mode, &buffer, &option))
                DoSelectVariablesByName(mode, text, option);
        }
        return okOrCancel(false);
    }
    if (auto* d = static_cast<ModifyColumnNameNameDialog*>(modifyColumnNamesDialog)) {
        if (item == 1) {
            int mode = 0;
            char find[kColumnNameRuleTextSize] = {}, text[kColumnNameRuleTextSize] = {};
            char *a = find, *b = text;
            // Marking, telling the users and redrawing depend on this answer: with 0 no name is
            // touched and the worksheet does not count as changed, though the dialog still closes.
            if (d->GetModifyColumnNameParaCallerProvideMem(&mode, &a, &b)) {
                DoModifyVariableNameForSelectedColumns(mode, find, text);
                mark();
                notify(kSourceVariablesChanged);
                redraw();
            }
        }
        return okOrCancel(false);
    }
    if (appendColumnsDialog) return okOrCancel(true);
    if (auto* d = static_cast<GetGridParametersForWorksHeet*>(appendGridDialog)) {
        if (item == 1) {
            double x0 = 0, dx = 0, y0 = 0, dy = 0;
            long nx = 0, ny = 0;
            d->GetGridParameters(&x0, &dx, &nx, &y0, &dy, &ny);
            // The dialog gives a start, a step and a number of steps, while the append wants
            // limits. With x0 = 10, dx = 0.5 and nx = 4 the upper limit passed is 12. A refused
            // append leaves the worksheet unmarked.
            if (AppendGridFromMinMaxStep(x0, y0, x0 + static_cast<double>(nx) * dx, y0 + static_cast<double>(ny) * dy,
                                         dx, dy)) {
                mark();
                notify(kSourceVariablesChanged);
                redraw();
            }
        }
        return okOrCancel(false);
    }
    if (appendRowsDialog) return okOrCancel(true);
    if (gotoCellDialog) return okOrCancel(false);
    // Here item 4 is the one that marks and closes; other items, 1 and 2 included, have no effect
    // at this point.
    if (findAndReplaceDialog) {
        if (item == 4) {
            mark();
            close();
        }
        return;
    }
    if (worksheetPrefDialog) return okOrCancel(true);
    if (textToDateDialog) {
        // The column was stored in a member and is used even if the selection has moved since. It
        // goes back to -1 after the conversion, so a second OK arriving before the dialog is
        // deleted does not convert again.
        if (item == 1 && textToDateColumn >= 0) {
            DoWorkSheetChangeThisVariablefromTextToDate(textToDateColumn);
            mark();
            close();
            textToDateColumn = -1;
        } else if (item == 2) {
            close();
            textToDateColumn = -1;
        }
        return;
    }
    if (categoryToMarkerDialog) return okOrCancel(true);
    // The split dialogs: OK keeps the grouping variable and, with one chosen, hands it and
    // the chosen variables to make.
    auto splitByTheGroupingVariable = [&](auto* d, auto make) {
        // The chosen variable is remembered even when it is negative, but the list is requested
        // only for a real choice. A null list skips the making, and OK closes the dialog either
        // way.
        if (item == 1) {
            const int split = d->GetPrimarySplitVariable();
            groupingVariable = split;
            long n = 0;
            std::unique_ptr<int[]> list(split >= 0 ? d->CreateSelectionlist(&n) : nullptr);
            if (list) {
                // The dialog's list holds int values and the worksheet methods take long, so a
                // converted copy is passed on; it lives until make returns.
                std::vector<long> variables = AsLongs(list.get(), n);
                make(split, variables.data(), n);
            }
        }
        okOrCancel(false);
    };
    if (auto* d = static_cast<PivotRawDataPickNameSelectionsDialog*>(groupingVariableDialog)) {
        return splitByTheGroupingVariable(d, [&](int split, long* variables, long n) {
            CreateNewWorksheetBasedOnGroupVariableAndSelectionList(split, variables, n, d->nameOrder);
        });
    }
    if (auto* d = static_cast<StackColumnsDataDialog*>(stackVariablesDialog)) {
        if (item == 1) {
            int a = 0, b = 0;
            // The split value carries either a variable or a negative code. Type 1 gives -10 and
            // type 3 gives -1, both without looking at the chosen variable. Any other type gives
            // that variable, or -2 when none is chosen: with variable 4 chosen the result is 4.
            const int type = d->GetTypeOfStacking(&a, &b);
            long split = -2;
            if (type == 1) {
                split = -10;
            } else if (type == 3) {
                split = -1;
            } else {
                split = d->GetPrimarySplitVariable();
                if (split < 0) split = -2;
            }
            stackingVariable = static_cast<int32_t>(split);
            long n = 0;
            // The list is requested whatever the split value is, because types 1 and 3 stack
            // without a split variable.
            std::unique_ptr<int[]> list(d->CreateSelectionlist(&n));
            if (list) {
                std::vector<long> variables = AsLongs(list.get(), n);
                DoStackColumnsToNewColumns(split, variables.data(), n, d->GetPointerToNewVariableNameForSplit(),
                                           d->GetPointerToNewVariableNameForData(), a, b);
            }
        }
        return okOrCancel(false);
    }
    if (auto* d = static_cast<CrossInterpolationsDialog*>(crossInterpolateDialog)) {
        // The worksheet in this window is neither marked nor are its users told, since nothing
        // here is written into its own columns.
        if (item == 1)
            CreateInterpolatedColumnWorksheetFromVirtColumnIndices(d->GetSelectionGuideX(), d->GetSelectionGuideY(),
                                                                   d->GetXIndependentForPredictionLocations(),
                                                                   d->GetTypeOfInterpolation());
        return okOrCancel(false);
    }
    if (auto* d = static_cast<PivotAndSummarizeDialog*>(pivotAndSummarizeDialog)) {
        return splitByTheGroupingVariable(d, [&](int split, long* variables, long n) {
            // The nine settings are passed on as one array, so their order here has to agree with
            // what the summary method reads.
            int s[9] = {};
            d->GetTypeOfSummary(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], &s[8]);
            CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(split, variables, n,
                                                                          d->GetOptionalVarSelectionIfAny(), s,
                                                                          d->GetUseSplitAsObjectName());
        });
    }
    if (auto* d = static_cast<Set_Line_FIll_MarkerForSelectedVar_Dialog*>(lineFillMarkerDialog)) {
        if (item == 1) {
            long n = 0;
            std::unique_ptr<long[]> columns = selectedColumns(&n);
            // The columns are those selected at the moment of OK, not when the dialog was opened.
            if (!columns || !dataView) return;   // the dialog stays open
            char flags[10] = {};
            char defined = 0;
            VariableGraphicsProperties look;
            d->FillInResult(flags, &defined, &look);
            // The settings are read from the dialog once and given to each selected variable; the
            // object-name column is passed over.
            for (long k = 0; k < n; ++k)
                if (columns[k] >= 1) dataView->SetTheVariablesGraphicProperties(columns[k] - 1, defined, flags, &look);
            mark();
            notify(kDataValuesOrPropertiesChanged);
            close();
        } else if (item == 2) {
            close();
        }
        return;
    }
    if (auto* d = static_cast<SetAndActivateVariablePolyCoordinateOffsetDialog*>(coordinateOffsetDialog)) {
        if (item == 1) {
            long n = 0;
            std::unique_ptr<long[]> columns = selectedColumns(&n);
            if (columns && dataView) {
                int mode = 0, setX = 0, setY = 0;
                double x = 0, y = 0;
                d->GetTheSettings(&mode, &x, &y, &setX, &setY);
                for (long k = 0; k < n; ++k) {
                    if (columns[k] < 1) continue;
                    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(columns[k] - 1);
                    if (!description) continue;
                    // Mode 2 switches the translation on, a greater mode switches it off, and 0 or
                    // 1 leaves each column's switch as it is. The two offsets have their own
                    // flags, so X can be set without touching Y.
                    if (mode > 1) description->SetApplyTranslation(mode == 2);
                    if (setX) description->SetTranslationX(x);
                    if (setY) description->SetTranslationY(y);
                }
            }
            mark();
            notify(kDataValuesOrPropertiesChanged);
        }
        return okOrCancel(false);
    }
    if (auto* d = static_cast<Assign_Formula_To_Selected_Columns*>(assignFormulaDialog)) {
        if (item == 1) {
            long n = 0;
            std::unique_ptr<long[]> columns = selectedColumns(&n);
            // With no columns or no view the dialog stays open, and the formula typed in it is
            // kept.
            if (!columns || !dataView) return;
            char formula[1024] = {};
            d->FillInTheFormulaText(formula);
            for (long k = 0; k < n; ++k) {
                if (columns[k] < 1) continue;
                const int type = dataView->GetVariableMenuIntegerTypeNumFromVariableList(columns[k] - 1);
                // Columns of other types in the selection are passed over without a message, so a
                // text or date column does not lose its contents to the formula.
                if (type == kMenuNumber || type == kMenuFormula) SetVariableFormula(columns[k] - 1, formula);
            }
            // The type pop-ups are read again after the formulas are set, so that they show the
            // columns' present types.
            MakeShureThePopoupControlsReflectTheTrueTypeSetting();
        }
        return okOrCancel(true);
    }
    if (auto* d = static_cast<MapFromMarkerToDataDialog*>(markerToDataDialog)) {
        if (item == 1) DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(d->GetSelectedPopupMenu(), d->GetTheSelectedVariable());
        return okOrCancel(false);
    }
    if (auto* d = static_cast<MapDataToMarkerSizeDialog*>(markerSizeDialog)) {
        if (item == 1) {
            long a = 0, b = 0, c = 0;
            d->FillInResult(&a, &b, &c);
            DoWorksheetMapFirstSelectedVariableToMarkerSizes(a, b, c);
        }
        return okOrCancel(false);
    }
    if (auto* d = static_cast<ChangeNumericRangeToCategoryDialog*>(numericRangeToCategoryDialog)) {
        long source = -1, destination = -1;
        // The two columns come from the dialog, so the selection may change while it is open.
        d->GetColumnIndices(&source, &destination);
        const long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
        // Checked at each hit, because the number of columns can change under the open dialog.
        // Without a view the number is 0 and the test fails, which also keeps the restore and
        // apply steps from using a null view.
        const bool columnsExist = source >= 0 && source < variables && destination >= 0 && destination < variables;
        // Item 1 keeps what was applied and closes. Item 2 goes back to the texts before the first
        // apply and closes, item 3 goes back by one apply and stays open, and item 4 applies the
        // ranges and stays open.
        switch (item) {
        case 1: close(); break;
        case 2:
        case 3: {
            // A restore that wrote anything changes the worksheet like a recoding does.
            SearchableBxNamedObjectList* texts = item == 2 ? d->GetPointerToVarValList() : d->GetPointerToLastVarValList();
            if (columnsExist && RestoreColumnTexts(dataView, destination, texts)) {
                EmptyTheUndoStore();
                mark();
                notify(kDataValuesOrPropertiesChanged);
            }
            redraw();
            if (item == 2) close();
            break;
        }
        case 4:
            if (columnsExist) ApplyNumericRangesToCategories(d, source, destination);
            break;
        default: break;
        }
        return;
    }
    if (auto* d = static_cast<ChangeValuesToValueDialog*>(recodeTextDialog)) {
        long n = 0;
        std::unique_ptr<long[]> columns = selectedColumns(&n);
        // Works on the first selected column, looked up anew at each hit. With columns 3 and 5
        // selected it is variable 2; with nothing or only the object names selected it is -1 and
        // the column test below fails.
        const long variable = columns && n > 0 ? columns[0] - 1 : -1;
        const bool textColumn = dataView && variable >= 0 && variable < dataView->GetTheNumberOfVariables() &&
            dataView->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText;
        // Comes before the column test, so the dialog can still be closed after the selection has
        // moved to a column that is not text.
        if (item == 34) return close();
        if (!textColumn) return;
        if (item == 1) {
            // The snapshots must hold the texts as they are before this recoding, so they are
            // taken ahead of the rules being applied.
            KeepTheTextsBeforeApplying(d, dataView, variable);
            TextRecodeRules rules;
            rules.caseSensitive = d->IsChangeCaseSensitive();
            rules.actionType = d->WhatActionTypeIsActive();
            rules.target = d->GetPointerToTostring();
            for (int k = 0; k < kRecodeSourceTexts; ++k) rules.sources[k] = d->GetPointerToFromString(k);
            for (int k = 0; k < kRecodePairs; ++k) {
                rules.pairFrom[k] = d->GetPointerToFromToFromString(k);
                rules.pairTo[k] = d->GetPointerToFromToTostring(k);
            }
            const std::vector<const char*> before = ColumnTexts(dataView, variable);
            // The new texts are worked out from the old ones for the whole column first and
            // written afterwards, so a row already recoded does not feed into another. The undo
            // store is emptied only when a cell really changed.
            if (WriteChangedTexts(dataView, variable, before, RecodeColumnTexts(before, rules))) EmptyTheUndoStore();
        } else if (item == 2 || item == 39) {
            // Item 2 takes the texts before the first apply, item 39 those before the latest one.
            // Both are null until something has been applied.
            SearchableBxNamedObjectList* texts = item == 2 ? d->GetPointerToVarValList() : d->GetPointerToLastVarValList();
            if (texts) {
                RestoreColumnTexts(dataView, variable, texts);
                EmptyTheUndoStore();
            }
        } else {
            // Leaves before the redraw and the mark, so hits on the dialog's other controls do not
            // make the worksheet count as changed.
            return;
        }
        redraw();
        mark();
        notify(kDataValuesOrPropertiesChanged);
        // Only the full restore closes the dialog. After an apply or a single step back it stays
        // open for another try.
        if (item == 2) close();
        return;
    }
    for (BaseWindow* dialog : variablePropertyDialogs)
        if (dialog) return okChangesTheValues();
    if (timeVariablePropertyDialog || dateVariablePropertyDialog) return okChangesTheValues();
    // The format dialogs: OK formats the columns kept when the dialog opened and tells the
    // users; OK and Cancel let the kept list go.
    auto formatTheKeptColumns = [&](auto format) {
        // The work has to run before the kept list is freed below, as it reads that list. Hits
        // other than OK and Cancel leave the list alone, since the dialog is still in use.
        if (item == 1) {
            format();
            mark();
            notify(kDataValuesOrPropertiesChanged);
        }
        if (item == 1 || item == 2) FreeThePendingColumnList();
        okOrCancel(false);
    };
    if (auto* d = static_cast<MultipleVariableFormatDialog*>(multipleVariableFormatDialog)) {
        return formatTheKeptColumns([&] {
            unsigned char format = 0;
            int decimals = 0, convert = 0;
            d->GetMultivarProperties(&format, &decimals, &convert);
            // The list was stored before this hit, so the format reaches those columns even if the
            // selection has changed in the meantime. With no list nothing is formatted, though OK
            // still marks and closes.
            if (pendingColumnList && pendingColumnCount > 0)
                SetVariableNumericFormatForVariablesInThisList(pendingColumnList, pendingColumnCount, format, decimals,
                                                               convert);
        });
    }
    if (auto* d = static_cast<SetVarFormatForDateVariablesDialog*>(dateFormatDialog)) {
        return formatTheKeptColumns([&] {
            int form = 0, formatIndex = 0;
            char custom[kWorksheetFindTextSize] = {};
            d->GetResults(&form, &formatIndex, custom);
            if (pendingColumnList && pendingColumnCount > 0)
                SetVariableDateFormatForVariablesInThisList(pendingColumnList, pendingColumnCount, form, formatIndex,
                                                            custom);
        });
    }
    if (sortColumnsDialog) return okChangesTheValues();
    if (auto* d = static_cast<MergeColumnsDialog*>(mergeColumnsDialog)) {
        if (item == 1) {
            mark();
            long n = 0;
            // The list stays the dialog's property and is not freed here. A null list skips the
            // merge, while the mark and the message are still given.
            if (long* list = d->GetPointerToListTheDialogOwnForVarInVirtCoordinates(&n))
                DoMergeTheColumnsToNewColumn(list, n, d->GetPointerToNewVariableName(), d->GetPointerToMergeGlyphs(),
                                             d->HowShouldWeMerge());
            notify(kDataValuesOrPropertiesChanged);
        }
        return okOrCancel(false);
    }
    if (auto* d = static_cast<RecalculateColumnsDialog*>(recalculateColumnsDialog)) {
        if (item == 1) {
            mark();
            long n = 0;
            if (long* list = d->GetPointerToListTheDialogOwnForVarInVirtCoordinates(&n)) RecalculateTheGivenColumns(list, n);
            notify(kDataValuesOrPropertiesChanged);
        }
        return okOrCancel(false);
    }
    if (auto* d = static_cast<SortWithKeysDialog*>(sortWithKeysDialog)) {
        if (item == 1) {
            long* keys = nullptr;
            char* directions = nullptr;
            long count = 0;
            const int made = d->CreateKeySortDefinitions(&keys, &count, &directions);
            // These arrays are handed over by the dialog, unlike the lists of the merge and
            // recalculate dialogs. They are taken into smart pointers before any test, so the
            // early return frees them too.
            std::unique_ptr<long[]> ownedKeys(keys);
            std::unique_ptr<char[]> ownedDirections(directions);
            if (!made || !keys || count <= 0 || !directions) return;   // the dialog stays open
            DoWorkSheetSortWorksheet(keys, directions, count, d->GetCompareTextsCaseSensitively());
        }
        return okOrCancel(true);
    }
    if (auto* d = static_cast<ReorderColumnsOrRowsDialog*>(reorderDialog)) {
        // Closing gets false because ApplyTheNewOrder marks the worksheet itself, and only when
        // the order was really applied.
        if (item == 1) ApplyTheNewOrder(d);
        return okOrCancel(false);
    }
    // The sheet wrote the look itself: the worksheet keeps it and its charts follow.
    if (textVariablePropertyDialog) return okChangesTheValues();
    if (viewerFilterWindow) {
        // Item 2 has no effect here; only item 1 schedules the closing.
        if (item == 1) close();
        return;
    }
    // Both projection dialogs: OK and Cancel refresh the type pop-ups and close (OK also
    // marks); after them and item 44 the users recalculate and the window redraws.
    auto projectionSteps = [&] {
        // The pop-ups are refreshed on Cancel too, because cancelling the pair dialog can put
        // earlier column types back. Item 44 takes neither this step nor the closing, only the
        // message and the redraw below.
        if (item == 1 || item == 2) {
            MakeShureThePopoupControlsReflectTheTrueTypeSetting();
            if (item == 1) mark();
            close();
        }
        if (item == 1 || item == 2 || item == 44) {
            notify(kDataValuesOrPropertiesChanged);
            redraw();
        }
    };
    if (auto* d = static_cast<CartographicProjDialog*>(projectionDialog)) {
        // The types have to be set before the common steps, which refresh the pop-ups from them.
        if (item == 1 || item == 2) SetProjectionPairTypes(d, item);
        return projectionSteps();
    }
    if (auto* d = static_cast<CartographicProjDialogSetOrInit*>(projectionSetOrInitDialog)) {
        // An initialising sheet stores types and records for the selected pairs and closes
        // whatever the run returns. A changing sheet also rewrites values, and it alone can stay
        // open. Cancel skips both runs and goes straight to the common steps.
        if (item == 1) {
            if (!d->IsThisAChangeSession()) {
                InitCartoForAllRelevantVariables(d);
            } else {
                bool stopped = false;
                TransformCartoForAllRelevantVariables(d, &stopped);
                // Set when the settings were refused and also when the user answered a question by
                // not going on.
                if (stopped) {
                    // The alert asked for other settings (standard parallels, a negative
                    // UTM zone): the sheet stays with everything typed in it, to be
                    // corrected and sent again, or cancelled. Pairs done before the stop
                    // carry their new records, so a second run starts each from its own.
                    // The title well loses the progress of the stopped run.
                    d->ActionOccuredInProcessYouStarted(0, nullptr, nullptr);
                    // Pairs transformed before the stop have new types and values, so the refresh,
                    // the mark, the message and the redraw are the same as after a full run. The
                    // return then leaves out the closing.
                    MakeShureThePopoupControlsReflectTheTrueTypeSetting();
                    mark();
                    notify(kDataValuesOrPropertiesChanged);
                    redraw();
                    return;
                }
            }
        }
        return projectionSteps();
    }
    if (auto* d = static_cast<FormulaVarTypeManager*>(formulaEditorDialog)) {
        if (item == 1) {
            // The record of an earlier calculation is released before its pointer is overwritten.
            // The new record comes with ownership, and the row count is stored beside it.
            KillFormulaCalculationsUndoRecord();
            formulaUndoRecord = d->GetTheTotalCancelListFromFormulaEditorGiveUpOwnership();
            formulaUndoRowCount = dataView ? dataView->GetTheNumberOfObjects() : 0;
            // The undo store takes the record over (and the window's pointer with it).
            if (formulaUndoRecord)
                if (InternalClipboard* undo = UndoStore())
                    undo->ProvidingFormulaEditorCalculationRecordTakeOwnership(&formulaUndoRecord);
            mark();
            close();
        } else if (item == 2) {
            close();
        } else if ((item == 3 || item == 4) && formulaEditorColumn >= 0) {
            // Redraws only the formula's column, from the top down to the last visible row.
            // Variable 3 is window column 4, hence the + 1 on both column bounds.
            longRect column = {0, lastVisibleObject + 1, formulaEditorColumn + 1, formulaEditorColumn + 1};
            DrawTheDirtyRect(&column);
            char* name = dataView ? dataView->GetPointerToVariableName(formulaEditorColumn) : nullptr;
            // The column's name goes along as the message data, so receivers can tell which column
            // was recalculated. The dialog stays open and the worksheet is not marked at this
            // stage.
            TellTheUsersOfTheSheet(kDataValuesOrPropertiesChanged, name, 0);
        }
        return;
    }
    if (auto* d = static_cast<ColorPaletteBuild*>(colorPaletteBuilder)) {
        if (item == 1) {
            mark();
            // Flag 10 means that the palette was opened to colour data. The first and last entries
            // of the mapping table become the lower and upper data limits, so the table must have
            // at least 256 entries. Without a table OK still marks and closes.
            if (d->GetFlag() == 10) {
                double* mappings = d->GetPaletteToDFPMappings();
                if (mappings)
                    MapDataToColors(d->GetVariableIndexInVirt(), d->GetPointerToTheChangedPalette(), mappings[0],
                                    mappings[255], d->GetNumLevels2_256());
            }
            close();
        } else if (item == 2) {
            // The close-down looks at this flag again. Cleared, it keeps a cancelled mapping from
            // being announced to the users as changed objects.
            d->SetFlag(0);
            close();
        }
        return;
    }
    if (auto* d = static_cast<InfoDialogForWorkSheet*>(worksheetInfoDialog)) {
        if (item == 1) {
            mark();
            d->ProvideWhatTheTextHandleActuallyArePointingToNow(&notebook);
        }
        return okOrCancel(false);
    }
}

// May be called again when nothing is kept, as deleting a null pointer has no effect. Pointer and
// count are cleared together because the format steps test both before using the list.
void BXTableWindow::FreeThePendingColumnList()
{
    delete[] pendingColumnList;
    pendingColumnList = nullptr;
    pendingColumnCount = 0;
}

// The caller has already checked that the view and both columns exist. The order of steps matters:
// the ranges are checked first, then the snapshots are taken, then the texts are written, so
// refused ranges leave the column, the snapshots and the dialog as they were.
void BXTableWindow::ApplyNumericRangesToCategories(ChangeNumericRangeToCategoryDialog* dialog, long source,
                                                   long destination)
{
    const long objects = dataView->GetTheNumberOfObjects();
    // The column's texts have to exist up to the last row before the snapshots are taken.
    if (objects > 1000) {
        const char* last = dataView->GetPointerToTextValue(objects - 1, destination);
        if (!last || !*last) {
            // The cell first gets a space and is then emptied, so the last row has been written
            // once and still reads as empty.
            dataView->SetTextValue(objects - 1, destination, " ");
            dataView->SetTextValue(objects - 1, destination, "");
        }
    }

    NumericRangeRow rows[kNumericRanges];
    for (int k = 0; k < kNumericRanges; ++k)
        rows[k] = {dialog->GetPointerToStartString(k), dialog->GetPointerToEndString(k), dialog->GetPointerToCatString(k)};
    // Each refusal returns before anything is written or marked, and the dialog stays open so that
    // the ranges can be corrected.
    switch (CheckNumericRangeRows(rows, kNumericRanges, dialog->DoWeAllowOpenEndedRanges())) {
    case kOpenEndedRangesNotAllowed:
        AlertTheUserWithThisMessage("Open-ended range(s) exist.",
                                    "Correct the range definitions or check the \"Allow Open-Ended Ranges\" checkbox, "
                                    "and try again.");
        return;
    case kTooManyOpenEndedRanges:
        AlertTheUserWithThisMessage("Only one open-ended range in each direction is permitted.",
                                    "Correct the range definitions and try again.");
        return;
    case kNumericRangesValid: break;
    }
    // Comes after the check, so a refused attempt does not replace the texts that a single step
    // back would restore.
    KeepTheTextsBeforeApplying(dialog, dataView, destination);

    std::vector<double> values(static_cast<size_t>(objects));
    for (long o = 0; o < objects; ++o) values[static_cast<size_t>(o)] = dataView->GetValue(o, source);
    // A null category means that the row gets no new text and keeps its own. With categories "low"
    // and null over the texts "x" and "y", the column becomes "low" and "y".
    const std::vector<const char*> categories = CategoriesOfNumericRanges(values, rows, kNumericRanges);
    const std::vector<const char*> before = ColumnTexts(dataView, destination);
    std::vector<std::string> after;
    for (size_t o = 0; o < categories.size(); ++o)
        after.emplace_back(categories[o] ? categories[o] : before[o] ? before[o] : "");
    // Applying ranges that give the texts already there changes no cell, and the undo store then
    // keeps its record.
    if (WriteChangedTexts(dataView, destination, before, after)) EmptyTheUndoStore();

    InvalidateDrawingArea();
    SetWindowHasUnsavedChanges(1);
    TellTheUsersOfTheSheet(kDataValuesOrPropertiesChanged, nullptr, 0);
}

// Type 1 orders columns, anything else rows. The list belongs to the dialog and is only read here;
// an empty list, a missing one or a missing view leaves everything as it is.
void BXTableWindow::ApplyTheNewOrder(ReorderColumnsOrRowsDialog* dialog)
{
    int32_t* order = dialog->GetPointerToTheLongListWithTheNewOrder();
    const long n = dialog->GetLengthOfPointerArray();
    if (!order || n <= 0 || !dataView) return;
    if (dialog->GetType() != 1) {
        // Rows move as a sort moves them, with its undo record; when the view refuses the
        // order (its rows changed under the dialog), nothing is stored, marked or sent.
        int32_t* copy = new (std::nothrow) int32_t[static_cast<size_t>(n)];
        // Without memory for the copy the rows keep their order. The copy is handed to
        // FinishRowReorder and is not freed here.
        if (!copy) return;
        std::copy(order, order + n, copy);
        FinishRowReorder(copy, n);
        return;
    }
    // The view is asked first and reordered second, and the window's own column lists follow only
    // when both succeed. Moving the window's lists after a refusal would pair column settings with
    // the wrong variables.
    if (!dataView->IsItOKToReorderVarWithThisPointerListWarUserIfNot(order, n)) return;
    if (!dataView->ReorderVariableNameListAccordingToIndexList(order, n)) return;
    // The window's method takes long indices while the dialog keeps 32-bit ones, so the same order
    // is passed as a widened copy.
    std::vector<long> windowOrder(order, order + n);
    ReorderVariableNameListAccordingToIndexList(windowOrder.data(), n);
    // An earlier undo record names columns by their old positions.
    EmptyTheUndoStore();
    TellTheUsersOfTheSheet(kSourceVariableNamesChanged, nullptr, 0);
    InvalidateDrawingArea();
    SetWindowHasUnsavedChanges(1);
}

// Gives a coordinate pair the main types that go with the dialog's result. OK derives them from
// the chosen system; Cancel puts back the stored earlier types, and only when the dialog asks for
// that.
void BXTableWindow::SetProjectionPairTypes(CartographicProjDialog* dialog, short item)
{
    if (!dataView) return;
    const long x = dialog->GetXPosition(), y = dialog->GetYPosition();
    BXMainVariableType xType, yType;
    if (item == 1) {
        // System 0 is geographic and gives types 1 and 2; any other system gives 3 and 4.
        const bool projected = dialog->GetPresentProjectionSystem() != 0;
        xType = projected ? static_cast<BXMainVariableType>(3) : static_cast<BXMainVariableType>(1);
        yType = projected ? static_cast<BXMainVariableType>(4) : static_cast<BXMainVariableType>(2);
    } else {
        if (!dialog->ShouldWeResetToPreviousOnCancel()) return;
        xType = static_cast<BXMainVariableType>(projectionXMainType);
        yType = static_cast<BXMainVariableType>(projectionYMainType);
    }
    // Both descriptions are fetched before either column is touched, so a missing one cannot leave
    // half a pair changed.
    VariableDescription* xDescription = GetVariableDescriptionForTableWindowCreateIfNotExist(x);
    VariableDescription* yDescription = GetVariableDescriptionForTableWindowCreateIfNotExist(y);
    if (!xDescription || !yDescription) return;
    // Y changes only after X did, so that a refused change leaves both as they were.
    auto change = [this](long variable, VariableDescription* description, BXMainVariableType type) {
        // A column that already has the type counts as changed, so nothing is converted and the Y
        // column still gets its turn.
        if (description->GetVariableMainType() == type) return true;
        const int menuType = GetVariableMainTypeAsPositionInMenuList(type);
        int notAsked = 0;
        // On a refusal nothing below is stored for this column. On success the type goes into the
        // view's list, the window's own array and the description, and these have to agree, since
        // drawing and menus may read any of them.
        if (!dataView->TryToChangeVariableType(variable, menuType, &notAsked, &displayFormats)) return false;
        dataView->ChangeVariableListsVirtualVarMenuTypeNum(variable, static_cast<unsigned char>(menuType));
        if (columnTypeNumbers && variable < allocatedColumnCount)
            columnTypeNumbers[variable] = static_cast<uint8_t>(menuType);
        description->SetVariableMainType(type, displayFormats.dateStyle == 1, displayFormats.dateSelector,
                                         displayFormats.customDateFormat);
        return true;
    };
    if (change(x, xDescription, xType)) change(y, yDescription, yType);
}

// ---- close-down -------------------------------------------------------------------------------

void BXTableWindow::CloseDownYourMovableModalDialog()
{
    // Deletes the dialog of a slot and clears it; true when the slot held one.
    auto take = [](BaseWindow*& slot) {
        // The slot is emptied before the delete, so code reached from the dialog's destructor
        // finds no dialog there. The result lets callers stop after one dialog.
        if (!slot) return false;
        BaseWindow* dialog = slot;
        slot = nullptr;
        delete dialog;
        return true;
    };
    auto zoomBackAndTake = [&take](BaseWindow*& slot, const Rect& to) {
        if (!slot) return false;
        // The zoom needs the window, so it runs before the dialog is deleted. A dialog without a
        // window is just deleted.
        if (WindowRef window = slot->GetWindowPtr()) TransitionWindow(window, kCloseDownZoomTransition, kWindowHideTransitionAction, &to);
        return take(slot);
    };
    auto hideTheVariableBox = [this] { DrawTheVariableBox(-1, -1, -1, 0); };
    // A message without the palette notice: the palette has nothing to show for it.
    auto sendWithoutPalette = [this](SourceUserMessage message) {
        // Addresses the message as TellTheUsersOfTheSheet does: this window when it stands by
        // itself, otherwise the owner window if there is one.
        GlobalApplicationClass* app = TheGlobalApplicationClass;
        if (!app) return;
        if (!hosted)
            app->MessageFromSourceToUser(message, this, nullptr);
        else if (ownerWindow)
            app->MessageFromSourceToUser(message, ownerWindow, nullptr);
    };

    // The second slot is looked at only when the first was empty, so one call deletes one dialog.
    // Inserting changes the number of columns or rows, and the scroll bars' limits have to follow.
    if (take(insertColumnsDialog) || take(insertRowsDialog)) return CheckThatScrollBarMaximumsAreOK();
    if (take(selectColumnsByNameDialog)) return;
    if (take(modifyColumnNamesDialog) || take(appendGridDialog)) return InvalidateDrawingArea();
    if (take(appendColumnsDialog) || take(appendRowsDialog)) return CheckThatScrollBarMaximumsAreOK();
    if (gotoCellDialog || findAndReplaceDialog) {
        // Both dialogs shrink towards this window's own rectangle, in global coordinates; the
        // second is tried only when the first slot is empty.
        Rect own;
        GetWindowPortRectInGlobaCoordinates(&own);
        if (!zoomBackAndTake(gotoCellDialog, own)) zoomBackAndTake(findAndReplaceDialog, own);
        return;
    }
    if (take(textToDateDialog) || take(worksheetPrefDialog)) return InvalidateDrawingArea();
    if (auto* d = static_cast<MapCategoryToMarkerDialog*>(categoryToMarkerDialog)) {
        // The button has to be read while the dialog still exists, so the message goes out before
        // it is deleted.
        if (d->WhatButtonWasClicked() == 1) TellTheUsersOfTheSheet(kSourceValuesChanged, nullptr, 0);
        take(categoryToMarkerDialog);
        return InvalidateDrawingArea();
    }
    for (BaseWindow** slot : {&groupingVariableDialog, &stackVariablesDialog, &pivotAndSummarizeDialog,
                              &crossInterpolateDialog, &lineFillMarkerDialog, &coordinateOffsetDialog,
                              &assignFormulaDialog, &markerToDataDialog})
        if (take(*slot)) return InvalidateDrawingArea();
    if (markerSizeDialog) {
        // Sent before the dialog goes and whichever button closed it.
        sendWithoutPalette(kSourceObjectsChanged);
        take(markerSizeDialog);
        return InvalidateDrawingArea();
    }
    if (take(numericRangeToCategoryDialog) || take(recodeTextDialog)) return InvalidateDrawingArea();
    for (BaseWindow** slot : {&variablePropertyDialogs[0], &variablePropertyDialogs[1], &variablePropertyDialogs[2],
                              &timeVariablePropertyDialog, &dateVariablePropertyDialog})
        if (take(*slot)) {
            // These dialogs belong to one variable, so its box is hidden, and the users are told
            // here whether OK or Cancel closed the dialog.
            hideTheVariableBox();
            TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
            return;
        }
    if (take(textVariablePropertyDialog)) return hideTheVariableBox();
    for (BaseWindow** slot : {&multipleVariableFormatDialog, &dateFormatDialog, &sortColumnsDialog, &reorderDialog,
                              &mergeColumnsDialog, &recalculateColumnsDialog, &sortWithKeysDialog, &viewerFilterWindow})
        if (take(*slot)) return;
    if (take(projectionDialog)) return hideTheVariableBox();
    // Needs nothing more here, as the item hit has already refreshed the pop-ups, told the users
    // and redrawn.
    if (take(projectionSetOrInitDialog)) return;
    if (take(formulaEditorDialog)) return hideTheVariableBox();
    if (auto* d = static_cast<ColorPaletteBuild*>(colorPaletteBuilder)) {
        // The zoom aims at the colour button. Its bounds are local to the window and are moved by
        // the window's global position: a button at 20 in a window at 300 ends at 320. Without the
        // button the target is an empty rectangle.
        Rect button = {0, 0, 0, 0};
        if (colorSelector) {
            Rect port;
            GetWindowPortRectInGlobaCoordinates(&port);
            GetControlBounds(colorSelector, &button);
            OffsetRect(&button, port.left, port.top);
        }
        // Read now because the next line deletes the dialog that holds the flag.
        const bool mappedData = d->GetFlag() == 10;
        zoomBackAndTake(colorPaletteBuilder, button);
        // A palette opened for data concerns the coloured objects, so the window's own colour and
        // its button are left alone.
        if (mappedData) return sendWithoutPalette(kSourceObjectsChanged);
        // The builder may have changed the table colours: the window's colour is read again.
        if (TheGlobalApplicationClass)
            if (RGBColor* palette = TheGlobalApplicationClass->GetPointerToTablesColorPalette())
                windowColour = palette[colourNumber >= 0 && colourNumber < 256 ? colourNumber : 0];
        // A missing button and a failed update both end in a log entry; neither stops the
        // close-down.
        if (!colorSelector || UDialogUtils::ChangePictBevelButtonColorPict(colorSelector, &windowColour, 0) != noErr)
            SendCharMessage("change pic bev col err");
        return;
    }
    // The last slot examined; when it is empty too, the call does nothing.
    take(worksheetInfoDialog);
}
