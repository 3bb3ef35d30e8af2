#pragma once
// The subscripts of the iteration's work arrays IV and V, as the published algorithm
// numbers them (both arrays are indexed from 1), shared by the files of the solver.
namespace nl2 {

// IV
enum : int {
    kToobig = 2,     // non-zero: the residuals at the trial point could not be computed
    kIrc = 3,        // the step assessment's code
    kMlstgd = 4,
    kModel = 5,      // 1 Gauss-Newton, 2 augmented
    kNfcall = 6,     // residual evaluations
    kNfgcal = 7,     // 0: the Jacobian could not be computed
    kRadinc = 8,
    kRestor = 9,
    kStage = 10,
    kStglim = 11,
    kSwitch = 12,
    kXirc = 13,
    kCovprt = 14,
    kCovreq = 15,
    kDtype = 16,
    kMxfcal = 17,
    kMxiter = 18,
    kOutlev = 19,
    kParprt = 20,
    kPrunit = 21,
    kSolprt = 22,
    kStatpr = 23,
    kX0prt = 24,
    kInits = 25,
    kCovmat = 26,
    kG = 28,
    kDtype0 = 29,
    kNgcall = 30,
    kNiter = 31,
    kIerr = 32,
    kCnvcod = 34,
    kKagqt = 35,
    kKalm = 36,
    kLky = 37,
    kMode = 38,
    kNfcov = 40,
    kNgcov = 41,
    kDig = 43,
    kH = 44,
    kOldn = 45,
    kOldnn = 46,
    kOldp = 47,
    kQtr = 49,
    kRd = 51,
    kRsave = 52,
    kS = 53,
    kStep = 55,
    kStlstg = 56,
    kSused = 57,
    kLmat = 58,
    kW = 59,
    kX0 = 60,
    kIpiv0 = 60,     // the column permutation is IV(61) onwards
    kIpivot = 61,
};

// V
enum : int {
    kDgnorm = 1,
    kDstnrm = 2,
    kDst0 = 3,
    kGtstep = 4,
    kStppar = 5,
    kNreduc = 6,
    kPreduc = 7,
    kRadius = 8,
    kRad0 = 9,
    kNvsave = 9,     // how many of V(1..) are saved when models switch
    kF = 10,
    kFdif = 11,
    kFlstgd = 12,
    kF0 = 13,
    kGtslst = 14,
    kPlstgd = 15,
    kRadfac = 16,
    kReldx = 17,
    kDstsav = 18,
    kEpslon = 19,
    kPhmnfc = 20,
    kPhmxfc = 21,
    kDecfac = 22,
    kIncfac = 23,
    kRdfcmn = 24,
    kRdfcmx = 25,
    kTuner1 = 26,
    kTuner2 = 27,
    kTuner3 = 28,
    kTuner4 = 29,
    kTuner5 = 30,
    kAfctol = 31,
    kRfctol = 32,
    kXctol = 33,
    kXftol = 34,
    kLmax0 = 35,
    kDltfdj = 36,
    kD0init = 37,
    kDinit = 38,
    kJtinit = 39,
    kDltfdc = 40,
    kDfac = 41,
    kRlimit = 42,
    kCosmin = 43,
    kDelta0 = 44,
    kFuzz = 45,
    kSize = 47,
    kWscale = 48,
    kParsv1 = 51,    // the copy of V(19..45)
    kVsave1 = 78,
    kJtol0 = 86,
    kJtol1 = 87,
};

// V(19) to V(45): the settings the parameter check knows.
constexpr int kFirstSetting = 19, kLastSetting = 45;

} // namespace nl2
