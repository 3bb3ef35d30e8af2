// The principal components of the variables selected in the manipulator's variable list,
// written into three new worksheets: the scores ("(PC)"), the eigenvalues and loadings
// ("(Loadings)") and the covariance or correlation matrix. Rows kept out by the filter or
// undefined in any selected variable take no part.
#include "worksheet/manipulator/DataManipulatorDialog.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/multivariate/PrincipalComponents.h"
#include "worksheet/table/BXTableWindow.h"

#include <memory>
#include <new>
#include <string>

namespace {
// Builds an empty worksheet window whose title is the application's next sheet name followed by
// the suffix. Without the application object the name stays empty and the title is the suffix
// alone. The answer is null when the view, its data sheet or the window could not be made.
BXTableWindow* NewSheet(const char* suffix)
{
    char name[512] = {};
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetName(name);
    std::string full = std::string(name) + suffix;
    auto* view = new (std::nothrow) BXVirtualDataBase();
    if (!view || !view->InsertNewDataSheet(full.data())) {
        delete view;
        return nullptr;
    }
    // The window's constructor reports through mode: a value still 0 afterwards means that the
    // window was not built, even though new gave an object.
    int mode = 0;
    auto* window = new (std::nothrow) BXTableWindow(full.data(), view, &mode);
    if (!window || !mode) {
        delete window;
        delete view;
        return nullptr;
    }
    window->SetWindowTitle(full.c_str());
    window->SetWindowHasUnsavedChanges(1);
    return window;
}
} // namespace

void DataManipulatorDialog::ExecutePCAAnalysis()
{
    if (!view || !dialogRecord) return;
    int32_t count = 0;
    std::unique_ptr<int32_t[]> selected(GetSelectionList(variableList, &count));
    // A principal component analysis needs at least two variables. With fewer the method leaves
    // here, before any worksheet has been made.
    if (!selected || count < 2) return;
    ControlRef matrixChoice = UDialogUtils::GetItemControlHandle(dialogRecord, 65);
    ControlRef standardiseChoice = UDialogUtils::GetItemControlHandle(dialogRecord, 68);
    if (!matrixChoice || !standardiseChoice) return;
    const int standardise = GetControl32BitValue(standardiseChoice) != 0 ? 1 : 0;
    // Kind 0 stands for covariance and is reached only with control 65 at 1 and standardising off.
    // With control 65 at 1 and standardising on, kind becomes 1 and the third sheet is named
    // "(Correlation)".
    const int kind = GetControl32BitValue(matrixChoice) == 1 && !standardise ? 0 : 1;
    BXTableWindow* scores = NewSheet("(PC)");
    if (!scores) return;
    BXTableWindow* loadings = NewSheet("(Loadings)");
    if (!loadings) return;
    BXTableWindow* matrix = NewSheet(kind == 1 ? "(Correlation)" : "(Covariance)");
    if (!matrix) return;
    std::unique_ptr<DefinedDataArrays> arrays(view->BuildDefinedDFPArrays(nullptr, -1, selected.get(), count, 1, 1, -1));
    if (!arrays) return;
    // This counts only the rows that take part, so it can be smaller than the view's number of
    // rows. The scores sheet gets exactly this many rows.
    const long n = arrays->GetNumberOfDefinedObjects();
    int ok = 0;
    PCA pca(arrays->GetDefinedDFPArrays(), n, count, kind, standardise, &ok);
    if (!ok) return;
    for (int32_t j = 0; j < count; ++j) {
        std::string pc = "PC_" + std::to_string(j + 1);
        scores->ExecuteAppendColumnNewWSHighSpeed(pc.data(), 1);
        loadings->ExecuteAppendColumnNewWSHighSpeed(pc.data(), 1);
        const char* name = view->GetPointerToVariableName(selected[j]);
        std::string variable = name ? name : "";
        matrix->ExecuteAppendColumnNewWSHighSpeed(variable.data(), 1);
    }
    char eigen[] = "EigenValues";
    // The eigenvalues take row 0 of the loadings sheet, so this row must be appended before the
    // variables' rows. The loadings of variable h therefore stand in row h + 1 below.
    loadings->ExecuteAppendRows(1, eigen);
    // The eigenvalue row is made inactive, which sets it apart from the rows of loadings beneath
    // it.
    if (ObjectParameters* record = loadings->GetVirtualDataBase()->GetObject(0)) ClearActiveFlag(record);
    for (int32_t j = 0; j < count; ++j) {
        const char* name = view->GetPointerToVariableName(selected[j]);
        std::string variable = name ? name : "";
        loadings->ExecuteAppendRows(1, variable.data());
        matrix->ExecuteAppendRows(1, variable.data());
    }
    // Maps a row of the analysis to its row in the view. With view row 1 left out, the map begins
    // 0, 2 and score row 1 takes the name and object parameters of view row 2. Without the map the
    // rows are called "Ob" and keep their own parameters.
    int32_t* rows = arrays->GetDefinedArrayIndex();
    for (long h = 0; h < n; ++h) {
        const char* name = rows ? view->GetPointerToObjectName(rows[h]) : nullptr;
        std::string object = name && name[0] ? name : "Ob";
        scores->ExecuteAppendRows(1, object.data());
        ObjectParameters* from = rows ? view->GetObject(rows[h]) : nullptr;
        ObjectParameters* to = scores->GetVirtualDataBase()->GetObject(h);
        if (from && to) *to = *from;
    }
    BXVirtualDataBase* s = scores->GetVirtualDataBase();
    BXVirtualDataBase* l = loadings->GetVirtualDataBase();
    BXVirtualDataBase* m = matrix->GetVirtualDataBase();
    double** association = pca.GetPointerToCovarianceMatrix();
    double** eigenvalues = pca.GetPointerToMatrixWithEigValAtDiag();
    double** vectors = pca.GetPointerToLoadings();
    double** pcs = pca.GetPointerToPC();
    // The matrices are indexed differently: the loadings by variable and then component, the
    // scores by component and then row. For c = 1 and h = 0, loadings row 1, column 1 gets
    // vectors[0][1], while scores row 0, column 1 gets pcs[1][0].
    for (int32_t c = 0; c < count; ++c) {
        l->SetValue(0, c, eigenvalues[c][c]);
        for (int32_t h = 0; h < count; ++h) {
            m->SetValue(h, c, association[c][h]);
            l->SetValue(h + 1, c, vectors[h][c]);
        }
        for (long h = 0; h < n; ++h) s->SetValue(h, c, pcs[c][h]);
    }
}
