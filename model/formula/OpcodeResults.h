#pragma once
// The result codes of the formula evaluator (ExecuteOpCode, ExecuteOpCodeForPlainFunctions,
// the block runs and the run over a data view), of the standard functions and of the
// variable-function callback. 1 is a defined value; 10 an undefined one, which ends only
// that row; every negative code ends the evaluation (RPNExecutionErrorMessage gives its text).

// Evaluation of one row or one call.
inline constexpr int kOpcodeDefined = 1;                 // the value is defined
inline constexpr int kOpcodeUndefined = 10;              // a needed value is missing, or the result is not finite
inline constexpr int kOpcodeInternalError = -1;          // the program is malformed: stack, operand or index ran out
inline constexpr int kOpcodeDivisionByZero = -2;         // a division by zero (0/0 too)
inline constexpr int kOpcodeNegativeBasePower = -4;      // x^y with x < 0 and y not whole
inline constexpr int kOpcodeUnknownInstruction = -5;     // the plain evaluator met an instruction it does not run
inline constexpr int kOpcodeUnbalancedStack = -6;        // the program did not leave exactly one value
inline constexpr int kOpcodeValueNotLoaded = -11;        // the value callback could not give a value
inline constexpr int kOpcodeNoProgram = -12;             // no program, or no result to write to
inline constexpr int kOpcodeNoValueCallback = -13;       // no value callback
inline constexpr int kOpcodeNoStandardCallback = -14;    // no standard-function callback
inline constexpr int kOpcodeVariableFunctionFailed = -15;// a variable function has no callback, argument or value

// The statuses of the standard functions (StandardAritmeticFuction); the evaluator answers
// a failed status s as s + kOpcodeStandardFunctionBase (-103 to -120).
inline constexpr int kStandardAsinOutOfRange = -3;       // asin of a value outside -1..1
inline constexpr int kStandardAcosOutOfRange = -4;       // acos of a value outside -1..1
inline constexpr int kStandardLogeOfNonPositive = -5;    // loge of a value not above 0
inline constexpr int kStandardLog10OfNonPositive = -6;   // log10 of a value not above 0
inline constexpr int kStandardSqrtOfNegative = -7;       // sqrt of a negative value
inline constexpr int kStandardInverseOfZero = -8;        // inv of 0
inline constexpr int kStandardCubeRootOfNegative = -9;   // cuberoot of a negative value
inline constexpr int kStandardLog2OfNonPositive = -10;   // log2 of a value not above 0
inline constexpr int kStandardNonPositiveDeviation = -11;// RndGaussStdDev of a deviation not above 0
inline constexpr int kStandardUnknownFunction = -20;     // no standard function of that number
inline constexpr int kOpcodeStandardFunctionBase = -100; // added to a failed standard function's status

// The evaluator's codes for the failed standard functions.
inline constexpr int kOpcodeAsinOutOfRange = kOpcodeStandardFunctionBase + kStandardAsinOutOfRange;
inline constexpr int kOpcodeAcosOutOfRange = kOpcodeStandardFunctionBase + kStandardAcosOutOfRange;
inline constexpr int kOpcodeLogeOfNonPositive = kOpcodeStandardFunctionBase + kStandardLogeOfNonPositive;
inline constexpr int kOpcodeLog10OfNonPositive = kOpcodeStandardFunctionBase + kStandardLog10OfNonPositive;
inline constexpr int kOpcodeSqrtOfNegative = kOpcodeStandardFunctionBase + kStandardSqrtOfNegative;
inline constexpr int kOpcodeInverseOfZero = kOpcodeStandardFunctionBase + kStandardInverseOfZero;
inline constexpr int kOpcodeCubeRootOfNegative = kOpcodeStandardFunctionBase + kStandardCubeRootOfNegative;
inline constexpr int kOpcodeLog2OfNonPositive = kOpcodeStandardFunctionBase + kStandardLog2OfNonPositive;
inline constexpr int kOpcodeNonPositiveDeviation = kOpcodeStandardFunctionBase + kStandardNonPositiveDeviation;
inline constexpr int kOpcodeUnknownStandardFunction = kOpcodeStandardFunctionBase + kStandardUnknownFunction;

// The variable-function callback of a data view (GetVariableFunctionValue).
inline constexpr int kVariableFunctionUnknown = -1100;   // no such function, or nowhere to write
inline constexpr int kVariableFunctionTooFewObjects = -1101; // the statistic needs at least 2 defined objects

// A run over every row of a data view (ExcuteOpcodeOnVirtualDatabase).
inline constexpr int kOpcodeRunNotWritten = 0;           // a row's value could not be written
inline constexpr int kOpcodeRunAllUndefined = -32000;    // no row got a defined value
