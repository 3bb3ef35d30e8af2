// The formula compiler: text to reverse Polish tokens to instruction codes.
#include "model/formula/Opcode.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/StringLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"
#include "model/view/DataView.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// ToRPN refuses a text holding any code below 32 before it cuts tokens, so neither this mark nor
// the stack bottom can be confused with a character typed into the formula.
const char kUnaryMinus = 1;       // the unary minus as it travels through the RPN list
const char kStackBottom = 2;      // the operator stack's bottom mark
const char* const kDelimiters = "()-+*/^";

void PutMessage(char* message, size_t size, const std::string& text)
{
    if (message && size) CopyTextWithinSize(message, size, text.c_str());
}

bool IsDelimiter(char c)
{
    // The test of c comes first because strchr also finds the terminating zero, which would make
    // the end of a text count as a delimiter.
    return c && std::strchr(kDelimiters, c) != nullptr;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits and dots with at most one dot (the empty text too).
bool MantissaLike(const char* s, size_t n)
{
    int dots = 0;
    for (size_t i = 0; i < n; ++i) {
        if (s[i] == '.') {
            if (++dots > 1) return false;
        } else if (!IsDigit(s[i])) {
            return false;
        }
    }
    return true;
}

// The token starting at `p`, and the position after it; 0 at the end.
int NextToken(const char* text, size_t length, size_t* p, std::string* token)
{
    // Spaces are skipped only in front of a token. Inside one they are kept, since the scan below
    // stops at delimiters alone; ToRPN has removed them beforehand, while RPNGetNextItem passes
    // its text as it is.
    size_t i = *p;
    while (i < length && text[i] == ' ') ++i;
    if (i >= length) {
        *token = "NULL";
        *p = i;
        return 0;
    }
    if (IsDelimiter(text[i])) {
        token->assign(1, text[i]);
        *p = i + 1;
        return 1;
    }
    size_t start = i;
    while (i < length && !IsDelimiter(text[i])) ++i;
    // An exponent's sign continues a number: 1.5E-3 is one token, X1E-3 is not.
    if (i < length && (text[i] == '-' || text[i] == '+') && i > start && text[i - 1] == 'E' &&
        MantissaLike(text + start, i - 1 - start)) {
        // For 1.5E-3 the first scan stops at the minus (i = 4) with E before it and 1.5 as
        // mantissa; j then runs to 6, the rest is digits, and i moves to 6 so the token takes in
        // the exponent. For 1.5E-X the check fails and i stays at 4, giving 1.5E, the minus and X
        // as three tokens.
        size_t j = i + 1;
        while (j < length && !IsDelimiter(text[j])) ++j;
        // At least one character must follow the sign, otherwise a text ending in 2E- would
        // swallow its operator.
        bool digits = j > i + 1;
        for (size_t k = i + 1; k < j && digits; ++k) digits = IsDigit(text[k]);
        if (digits) i = j;
    }
    token->assign(text + start, i - start);
    *p = i;
    return 1;
}

int Precedence(const std::string& entry)
{
    // Only the first character counts, so a stacked call such as "(SIN" ranks as a plain bracket.
    // Brackets rank below the operators, which keeps an operator from popping past them, and the
    // bottom mark falls to 0, which ends the popping loop in ToRPN.
    if (entry.empty()) return 0;
    switch (entry[0]) {
    case '(': return 1;
    case '+':
    case '-': return 2;
    case '*':
    case '/': return 3;
    case '^': return 4;
    // The unary minus binds tighter than the power: -2^2 becomes 2, minus sign, 2, ^ and evaluates
    // as (-2)^2 = 4. In 2^-3 it sits above the ^ on the stack and is emitted first, as wanted.
    case kUnaryMinus: return 5;
    default: return 0;
    }
}

bool EndsWithUpper(const char* token, const char* suffix)
{
    size_t n = std::strlen(token), m = std::strlen(suffix);
    // n > m demands at least one character in front of the suffix, so a bare ".MAVE" is not taken
    // as a call.
    return n > m && strcmpCOMPAREUPPERCASEXCACT(token + n - m, suffix) == 0;
}

bool Found(SearchableBxNamedObjectList* list, const std::string& name)
{
    // The lookup is a binary search, so a list passed here has to be sorted by name. A null or
    // empty list simply contains nothing, which lets ToRPN run without a variable list.
    return list && list->Howmany() > 0 && list->DoesItExistReturnAbsolutePosBinarySearch(name.c_str()) >= 0;
}

int32_t Position(SearchableBxNamedObjectList* list, const std::string& name)
{
    if (!list || list->Howmany() == 0) return -1;
    return list->DoesItExistReturnAbsolutePosBinarySearch(name.c_str());
}

SearchableBxNamedObjectList* MakeTable(const char* const* names, int n)
{
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return nullptr;
    int ok = 1;
    // Insert reports through ok, and the loop stops at the first failure; a partly filled table is
    // deleted rather than handed out, because a missing name would later look like a user's
    // mistake.
    for (int i = 0; i < n && ok; ++i) list->Insert(names[i], &ok);
    if (!ok) {
        delete list;
        return nullptr;
    }
    // Sorting has to follow the last insertion, since Found and Position search by halving.
    list->SortObjectList();
    return list;
}

// Numbers read with "." as the decimal point and "," dropped as grouping, "D" taken as
// the exponent letter, as formulas have always been read.
int FormulaNumber(const std::string& token, double* value)
{
    // The change is made on a copy, so a name containing D is still intact when it is looked up
    // later. Only a single D is replaced: 1D3 is read as 1E3, while a token with two of them is
    // left as it stands.
    std::string t = token;
    size_t d = t.find('D');
    if (d != std::string::npos && t.find('D', d + 1) == std::string::npos) t[d] = 'E';
    return LegalFloatingPointValueAssumeDecimalPoint(t.c_str(), value);
}

// Program being assembled.
struct Emitted {
    std::vector<int32_t> codes;
    std::vector<double> constants;
    std::vector<int32_t> indices;
};

Opcode* Assemble(const Emitted& e, std::string* msg)
{
    // Formulas made of signs alone end here: in "+" the sign is skipped and in "--" the two
    // cancel, so ToRPN answers an empty token list without an error.
    if (e.codes.empty()) {
        *msg = "No Opcode generated";
        return nullptr;
    }
    auto* program = new (std::nothrow) Opcode();
    if (!program) {
        *msg = "Memory error new int Codesize";
        return nullptr;
    }
    program->instructionCount = static_cast<int32_t>(e.codes.size());
    program->codes = CreateCopyOflongVector(e.codes.data(), program->instructionCount);
    if (!program->codes) {
        // A plain delete is enough at this point because the three array pointers are still null.
        // Once codes is attached, failures have to go through DeleteTheOpcode.
        delete program;
        *msg = "Memory error new int Codesize";
        return nullptr;
    }
    // A table the program keeps a copy of (none when empty): false, the program gone and
    // the message set, when the copy cannot be made.
    auto keepACopy = [&](const auto& table, auto copy, auto** kept, int32_t* count, const char* failure) {
        // An empty table leaves the null pointer and the zero count from the Opcode initialisers,
        // which is the rule stated for that struct.
        if (table.empty()) return true;
        *kept = copy(table.data(), static_cast<int32_t>(table.size()));
        if (!*kept) {
            DeleteTheOpcode(program);
            *msg = failure;
            return false;
        }
        *count = static_cast<int32_t>(table.size());
        // The count is written only after the copy exists, so a record never announces entries it
        // has no array for.
        return true;
    };
    // The || stops at the first failed copy. That matters because the program is already deleted
    // by then and a second call would write into freed memory.
    if (!keepACopy(e.constants, CreateCopyOfDFPVector, &program->constants, &program->constantCount,
                   "Memory error new DFP ConstSize") ||
        !keepACopy(e.indices, CreateCopyOflongVector, &program->rowFunctionIndices, &program->indexCount,
                   "Memory error new long VarInd"))
        return nullptr;
    return program;
}

// Stage 1 on a working text; the caller's text receives the normalised form.
SymbolicStack* ToRPN(char* text, SearchableBxNamedObjectList* arithmetic, SearchableBxNamedObjectList* rowFunctions,
                     SearchableBxNamedObjectList* variables, std::string* msg)
{
    // This exit leaves msg empty, which is how the public wrapper knows not to touch the caller's
    // buffer. The variable list is not tested because Found accepts null.
    if (!arithmetic || !rowFunctions || !text) return nullptr;
    *msg = "Empty expression";
    if (!text[0]) return nullptr;
    *msg = "Illegal chars in formula";
    // The cast keeps bytes above 127 from turning negative where char is signed, which would
    // refuse accented letters as control characters. Tabs and line breaks are refused.
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) < 32) return nullptr;
    char dummy[2];
    // This must come before the spaces are squeezed out and before tokens are cut: it hides
    // operator characters inside bracketed names and turns the name marks into spaces, which the
    // loop below then removes.
    ReplaceIllegalCharsOfEncapsulatedVariables(text, dummy);
    *msg = "Incorrect Encapsulation of variable(s)";
    {
        char* w = text;
        for (const char* r = text; *r; ++r)
            if (*r != ' ') *w++ = *r;
        *w = 0;
    }
    // A text of nothing but spaces and name marks is empty by now and fails with the message set
    // just above.
    if (!text[0]) return nullptr;
    // Later steps rely on capitals: NextToken looks for E and FormulaNumber for D as the exponent
    // letter.
    ChangeStringToUppercase(text);
    // Only the totals are compared here, not the order. "1)+(2" passes this count and is caught in
    // the main loop, where the closing bracket finds nothing but the bottom mark.
    long left = 0, right = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '(') ++left;
        if (*p == ')') ++right;
    }
    if (left > right) {
        *msg = "Too many left brackets";
        return nullptr;
    }
    if (right > left) {
        *msg = "Too many right brackets";
        return nullptr;
    }

    const size_t length = std::strlen(text);
    // Holds operators waiting for their right operand and open brackets. An entry is a single
    // operator, the unary mark, "(" or "(" followed by the name to emit when the bracket closes.
    // The bottom entry is never popped, so ops.back() is valid throughout.
    std::vector<std::string> ops;
    ops.emplace_back(1, kStackBottom);
    std::unique_ptr<SymbolicStack> rpn(new (std::nothrow) SymbolicStack());
    if (!rpn) {
        *msg = "Memory error (INIT)";
        return nullptr;
    }
    auto emit = [&](const std::string& t, const char* failure) {
        if (rpn->Push(t.c_str())) return true;
        *msg = failure;
        return false;
    };

    size_t pos = 0;
    std::string token, next;
    // The loop alternates between two states: an operand is due, or an operator or closing bracket
    // is due. It separates a sign from a binary plus or minus, and it refuses implied
    // multiplication, since the bracket in 2(3) arrives where an operator is due.
    bool operandExpected = true;
    for (;;) {
        if (!NextToken(text, length, &pos, &token)) break;
        if (operandExpected) {
            // A leading plus changes nothing and is dropped, so 2*+3 compiles like 2*3.
            if (token == "+") continue;
            if (token == "^" || token == "/" || token == "*" || token == ")") {
                *msg = "Operator out of place in expression";
                return nullptr;
            }
            if (token == "-") {
                // Two signs in a row cancel: --3 pushes the mark and pops it again. In 2--3 the
                // top entry is the binary minus, not the mark, so the second minus is stacked as a
                // sign.
                if (ops.back().size() == 1 && ops.back()[0] == kUnaryMinus)
                    ops.pop_back();
                else
                    ops.emplace_back(1, kUnaryMinus);
                continue;
            }
            if (token == "(") {
                ops.emplace_back("(");
                continue;
            }
            if (Found(arithmetic, token) || IsThisAMovingAverageCall(token.c_str()) ||
                IsThisADyDxCall(token.c_str())) {
                size_t after = pos;
                if (!NextToken(text, length, &after, &next)) {
                    *msg = "Incorrect Function Call";
                    return nullptr;
                }
                if (next != "(") {
                    *msg = "Incorrect Function Call2";
                    return nullptr;
                }
                pos = after;
                // The bracket and the name go on the stack as one entry and an operand stays due.
                // SIN(X) thus yields X, SIN, and SIN() fails because its closing bracket comes
                // where an operand belongs.
                ops.push_back("(" + token);
                continue;
            }
            if (Found(rowFunctions, token)) {
                size_t after = pos;
                if (!NextToken(text, length, &after, &next)) {
                    *msg = "Incorrect Function Call";
                    return nullptr;
                }
                if (next != "(") {
                    *msg = "Incorrect Function Call2";
                    return nullptr;
                }
                // The argument list is not an expression, so it is taken unparsed up to the first
                // closing bracket and travels as a single operand, for example @ROWSUM(1,3..5).
                // ToOpcode takes it apart again. Nested brackets in the list are therefore not
                // possible.
                const char* close = std::strchr(text + after, ')');
                if (!close) {
                    *msg = "Incorrect Raw Function Call";
                    return nullptr;
                }
                std::string whole = token + "(" + std::string(static_cast<const char*>(text + after), close + 1);
                pos = static_cast<size_t>(close + 1 - text);
                if (!emit(whole, "Memory error (RPNPUSH(VAR))")) return nullptr;
                operandExpected = false;
                continue;
            }
            if (Found(variables, token)) {
                size_t after = pos;
                // The next token is only peeked at. If it is not a bracket, pos stays where it
                // was, the name is emitted as an ordinary operand and the peeked token is read
                // again in the next round.
                if (NextToken(text, length, &after, &next) && next == "(") {
                    pos = after;
                    // X(3) comes out as 3 followed by the marked name, so the index value is
                    // computed before the instruction that needs it. The marker tells ToOpcode to
                    // choose the indexed load over the plain one.
                    ops.push_back("(" + std::string(kIndexedVariableMarker) + token);
                    continue;
                }
            }
            // Numbers and unknown names are passed on alike; whether the token means something is
            // decided when codes are generated.
            if (!emit(token, "Memory error (RPNPUSH(VAR))")) return nullptr;
            operandExpected = false;
            continue;
        }
        // an operator is expected
        if (token.size() != 1 || !std::strchr("+^-/*)", token[0])) {
            *msg = "Operator Expected";
            return nullptr;
        }
        if (token == ")") {
            // Everything stacked since the matching bracket belongs to the group and is emitted
            // first. The size test stops the loop at the bottom mark when no bracket is open.
            while (ops.back()[0] != '(') {
                if (ops.size() <= 1) {
                    *msg = "Unbalanced expression";
                    return nullptr;
                }
                if (!emit(ops.back(), "Memory error (RPNPUSH(OP0))")) return nullptr;
                ops.pop_back();
            }
            std::string open = ops.back();
            ops.pop_back();
            // A call's name follows its argument, as reverse Polish order requires; a plain
            // bracket has size 1 and leaves no token. An operator is still due afterwards, so more
            // closing brackets or a binary operator may follow.
            if (open.size() > 1 && !emit(open.substr(1), "Memory error (RPNPUSH(OP1))")) return nullptr;
            continue;
        }
        int p = Precedence(token);
        // Equal rank pops too, so operators group from the left: 8-3-2 gives 8, 3, -, 2, - and
        // thus 3. The same holds for the power, where 2^3^2 means (2^3)^2 = 64. The bottom mark
        // has rank 0 and ends the loop.
        while (Precedence(ops.back()) >= p) {
            if (!emit(ops.back(), "Memory error (RPNPUSH(OP0))")) return nullptr;
            ops.pop_back();
        }
        ops.push_back(token);
        operandExpected = true;
    }
    // A formula ending where an operand belongs ("2+", a lone "-") has nothing to apply
    // its last operator to; it would fail on every row, so it fails here.
    if (operandExpected && (ops.size() > 1 || rpn->Howmany() > 0)) {
        *msg = "Operator out of place in expression";
        return nullptr;
    }
    while (ops.size() > 1) {
        if (ops.back()[0] == '(') {
            *msg = "Unbalanced expression";
            return nullptr;
        }
        if (!emit(ops.back(), "Memory error (RPNPUSH(FIN))")) return nullptr;
        ops.pop_back();
    }
    // Ownership of the token list passes to the caller; on the earlier failure exits the
    // unique_ptr deletes it.
    return rpn.release();
}

// The token as stage 2 resolves names: mapped back from the protected form, with the
// indexed-variable marker removed (indexed set).
std::string MappedBack(const char* token, bool* indexed)
{
    std::string t(token);
    // The mapping works in place on the copy, leaving the stack's token unchanged. The marker is
    // looked for only afterwards, so the mapping must not alter the marker's own characters.
    DoAReplaceOfSafeInternalToCalcRelevantChars(t.data());
    size_t m = std::strlen(kIndexedVariableMarker);
    *indexed = t.compare(0, m, kIndexedVariableMarker) == 0;
    if (*indexed) t.erase(0, m);
    return t;
}

// Steps shared by both second stages: operators, functions, numbers and the unary minus.
// 1 when the token was one of them.
int CommonToken(const std::string& token, SearchableBxNamedObjectList* arithmetic, Emitted* e)
{
    if (token.size() == 1 && std::strchr("+-/*^", token[0])) {
        // The position in this string is the instruction code itself: + is 0, - is 1, / is 2, * is
        // 3, ^ is 4, matching kOpADD to kOpPOW. Reordering either side alone would swap operations
        // without an error.
        e->codes.push_back(static_cast<int32_t>(std::strchr("+-/*^", token[0]) - "+-/*^"));
        return 1;
    }
    int32_t f = Position(arithmetic, token);
    if (f >= 0) {
        e->codes.push_back(kOpCALL_FUNC + f);
        return 1;
    }
    double v;
    if (FormulaNumber(token, &v)) {
        // The value goes into a separate table and the code carries no index to it, so both must
        // be appended in the same order. 2*3.5 gives the codes LOAD_CONST, LOAD_CONST, MULT and
        // the constants 2 and 3.5.
        e->codes.push_back(kOpLOAD_CONST);
        e->constants.push_back(v);
        return 1;
    }
    if (token.size() == 1 && token[0] == kUnaryMinus) {
        e->codes.push_back(kOpCHSIGN);
        return 1;
    }
    return 0;
}

// Stage 3's walk over the reverse Polish tokens: what CommonToken does not take goes to
// emitName(token, program), which answers false (with the message set) to end the walk;
// the program assembled after the last token.
template <class EmitName>
Opcode* EmitTheTokens(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmetic, std::string* msg, EmitName emitName)
{
    Emitted e;
    for (int32_t i = 0; i < rpn->Howmany(); ++i) {
        const char* raw = rpn->GetItem(i);
        if (!raw) continue;
        std::string token(raw);
        // Common tokens are tried before names, so a variable whose name reads as a number is
        // compiled as that number.
        if (CommonToken(token, arithmetic, &e)) continue;
        if (!emitName(raw, &e)) return nullptr;
    }
    return Assemble(e, msg);
}

Opcode* ToOpcode(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmetic, SearchableBxNamedObjectList* rowFunctions,
                 SearchableBxNamedObjectList* variableFunctions, SearchableBxNamedObjectList* variables,
                 std::string* msg)
{
    return EmitTheTokens(rpn, arithmetic, msg, [&](const char* raw, Emitted* e) {
        bool indexed = false;
        std::string name = MappedBack(raw, &indexed);
        // The order of the tests decides which meaning wins: a variable in the list comes before
        // THIS, the keywords and the dotted functions. A variable really called A.MEAN is
        // therefore loaded as itself, not as the mean of A.
        int32_t p = Position(variables, name);
        if (p >= 0) {
            if (indexed) {
                // An indexed load packs the variable into the code, so variable 3 becomes 100003
                // in one word. The plain load below takes two words, the code and the position.
                e->codes.push_back(kOpLOAD_ROW_FROM_VAR + p);
            } else {
                e->codes.push_back(kOpLOADVAR);
                e->codes.push_back(p);
            }
            return true;
        }
        if (strcmpCOMPAREUPPERCASEXCACT(name.c_str(), "THIS") == 0) {
            e->codes.push_back(kOpLOADVAR);
            // -1 is the operand that stands for THIS, which has no position in the list; the
            // variable functions further down use the same value.
            e->codes.push_back(-1);
            return true;
        }
        static const char* const kKeywords[] = {"RndUniform", "RndGauss", "RIND", "LIND", "VIND"};
        bool keyword = false;
        for (int k = 0; k < 5 && !keyword; ++k)
            if (strcmpCOMPAREUPPERCASEXCACT(name.c_str(), kKeywords[k]) == 0) {
                // The keyword order has to match the consecutive codes from kOpLOAD_RND_UNIFORM
                // on: RIND is k = 2 and gives 32, kOpLOAD_RUNNING_INDEX, and VIND is k = 4 and
                // gives 34, kOpLOAD_TARGET_INDEX.
                e->codes.push_back(kOpLOAD_RND_UNIFORM + k);
                keyword = true;
            }
        if (keyword) return true;
        if (name[0] == '@') {
            std::string indices, function;
            if (!SplitIntoRowFunctionNameAndVariableIndices(name.c_str(), &indices, &function)) {
                *msg = "incorrect Row Function Format: " + name;
                return false;
            }
            int32_t r = Position(rowFunctions, function);
            if (r < 0) {
                *msg = "Unidentified Row Function: " + name;
                return false;
            }
            long count = 0;
            int32_t* list = CreateListOfVariableIndicesAllowRanges(indices.c_str(), &count);
            // A list that reads as nothing would leave the call without a value.
            if (!list) {
                *msg = "incorrect Row Function Format: " + name;
                return false;
            }
            // The count goes in front of its list because several row functions share this one
            // table. (1,3..5) adds 4, 0, 2, 3, 4.
            e->indices.push_back(static_cast<int32_t>(count));
            e->indices.insert(e->indices.end(), list, list + count);
            delete[] list;
            e->codes.push_back(kOpLOAD_ROW_FUNC + r);
            return true;
        }
        std::string variable, function;
        if (!SplitIntoVariableAndvariableFunc(name.c_str(), &variable, &function)) {
            *msg = "Variable does not exist: " + name;
            return false;
        }
        int32_t v = Position(variables, variable);
        if (v < 0) {
            if (strcmpCOMPAREUPPERCASEXCACT(variable.c_str(), "THIS") != 0) {
                *msg = "Variable does not exist: " + variable;
                return false;
            }
            v = -1;
        }
        int32_t k = Position(variableFunctions, function);
        if (k < 0) {
            *msg = "Variable Function does not exist: " + function;
            return false;
        }
        // Two words again, the function code and then the variable. X.MAVE(5) arrives as 5,
        // X.MAVE, so the constant load precedes this pair and supplies the argument.
        e->codes.push_back(kOpLOAD_VAR_FUNC + k);
        e->codes.push_back(v);
        return true;
    });
}

Opcode* ToOpcodePlain(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmetic, SearchableBxNamedObjectList* names,
                      std::string* msg)
{
    return EmitTheTokens(rpn, arithmetic, msg, [&](const char* raw, Emitted* e) {
        std::string name(raw);
        // Unlike MappedBack, this leaves the indexed-variable marker on. A name from the list used
        // as X(2) thus keeps the marker in front, is not found and ends with the message below.
        DoAReplaceOfSafeInternalToCalcRelevantChars(name.data());
        int32_t p = Position(names, name);
        if (p < 0) {
            *msg = "No Such Var Or Para: " + name;
            return false;
        }
        e->codes.push_back(kOpLOADVAR);
        e->codes.push_back(p);
        return true;
    });
}

// The text checks of both compiling entries: 0, with the message, for no text or an empty one.
int UsableFormulaText(const char* text, char* message, size_t messageSize)
{
    if (!text) {
        PutMessage(message, messageSize, "text  nil");
        return 0;
    }
    if (!text[0]) {
        PutMessage(message, messageSize, "empty string");
        return 0;
    }
    return 1;
}

// The tables of one compilation, deleted together.
struct Tables {
    // The arithmetic table is needed by both entries and is built here; the other two stay null
    // until an entry fills them, and deleting null does nothing. The struct owns its pointers and
    // has no copy handling of its own, so it must not be copied.
    SearchableBxNamedObjectList* arithmetic = GetStandardAritmeticFunctions();
    SearchableBxNamedObjectList* rows = nullptr;
    SearchableBxNamedObjectList* variableFunctions = nullptr;
    ~Tables()
    {
        delete arithmetic;
        delete rows;
        delete variableFunctions;
    }
};

} // namespace

// ---------------------------------------------------------------- tables

SearchableBxNamedObjectList* GetStandardAritmeticFunctions()
{
    // The order is part of the instruction layout: copy is entry 21, and kOpCALL_FUNC + 21 = 26 is
    // kOpCOPY_VAR. Enlarging the count also shifts the codes defined from it, for instance
    // kOpLOAD_CONST from 27 to 28.
    static const char* const kNames[kNumberOfStandardAritmeticFunctions] = {
        "sin",  "cos",  "tan",      "asin", "acos",  "atan",  "loge", "log10",          "sqrt", "exp",  "abs",
        "int",  "nint", "inv",      "cube", "cuberoot", "sqr", "exp10", "exp2", "log2", "RndGaussStdDev", "copy"};
    return MakeTable(kNames, kNumberOfStandardAritmeticFunctions);
}

SearchableBxNamedObjectList* GetStandardVariableFunctions()
{
    // A function's place here is what the layout adds to kOpLOAD_VAR_FUNC, 35: Num is 35, Mean 38
    // and Mave 47. Inserting a name in the middle would renumber those after it.
    static const char* const kNames[kNumberOfStandardVariableFunctions] = {
        "Num", "Min", "Max", "Mean", "StdDev", "RSum", "RMin", "RMax",
        "RNum", "Sum", "RInd", "LInd", "Mave", "DyDx", "Vind", "#c"};
    return MakeTable(kNames, kNumberOfStandardVariableFunctions);
}

SearchableBxNamedObjectList* GetStandardRowFunctions()
{
    // The leading @ is needed, because ToOpcode recognises a row function by that first character.
    static const char* const kNames[kNumberOfStandardRowFunctions] = {"@RowMin", "@RowMax", "@RowMean",
                                                                        "@RowSum", "@RowStdErr", "@RowStdDev"};
    return MakeTable(kNames, kNumberOfStandardRowFunctions);
}

int GetNumberOfStandardAritmeticFunctions()
{
    return kNumberOfStandardAritmeticFunctions;
}

int GetNumberOfStandardVariableFunctions()
{
    return kNumberOfStandardVariableFunctions;
}

void DeleteTheOpcode(Opcode* program)
{
    if (!program) {
        SendCharMessage("@ del opcode");
        return;
    }
    delete[] program->codes;
    delete[] program->constants;
    delete[] program->rowFunctionIndices;
    delete program;
}

// ---------------------------------------------------------------- supporting operations

int RPNGetNextItem(const char* text, std::string* token, int* position)
{
    if (!text || !token || !position || *position < 0) return 0;
    size_t length = std::strlen(text);
    size_t p = static_cast<size_t>(*position);
    // A position beyond the end is pulled back to it, so the caller gets the ordinary end answer
    // instead of a read outside the text.
    if (p > length) p = length;
    int found = NextToken(text, length, &p, token);
    *position = static_cast<int>(p);
    return found;
}

int RPNPeakAtNextItem(const char* text, std::string* token, long position)
{
    int p = static_cast<int>(position);
    // The position is advanced in a local copy only, which is what makes this a look ahead.
    return RPNGetNextItem(text, token, &p);
}

int ReplaceIllegalCharsOfEncapsulatedVariables(char* text, char*)
{
    if (!text) return 1;
    const char open = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->nameOpeningBracket : '[';
    const char close = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->nameClosingBracket : ']';
    long length = static_cast<long>(std::strlen(text));
    for (long i = 0; i < length - 3; ++i) {
        if (text[i] != open) continue;
        const char* end = std::strchr(text + i + 1, close);
        if (!end) continue;
        long j = static_cast<long>(end - text);
        // In 2*[a-b]+1 the marks are at 2 and 6, so positions 3 and 5, the first and last
        // character of the name, are passed on. Empty marks have nothing to protect but are
        // blanked as well.
        if (j > i + 1) DoAReplaceOfCalcRelevantCharsToSafeInternal(text, i + 1, j - 1);
        text[i] = ' ';
        text[j] = ' ';
        // Scanning resumes behind the closing mark, so a second opening mark inside a name is
        // treated as part of it.
        i = j;
    }
    return 1;
}

int IsThisAMovingAverageCall(const char* token)
{
    return token && EndsWithUpper(token, ".MAVE") ? 1 : 0;
}

int IsThisADyDxCall(const char* token)
{
    return token && EndsWithUpper(token, ".DYDX") ? 1 : 0;
}

int SplitIntoVariableAndvariableFunc(const char* token, std::string* name, std::string* function)
{
    if (!token || !name || !function) return 0;
    // The last dot separates the function, which allows dots in variable names: A.B.MEAN splits
    // into A.B and MEAN. A missing variable (".MEAN") or function ("X.") is refused.
    const char* dot = std::strrchr(token, '.');
    if (!dot || dot == token || dot[1] == 0) return 0;
    name->assign(token, dot);
    function->assign(dot + 1);
    return 1;
}

int SplitIntoRowFunctionNameAndVariableIndices(const char* token, std::string* indices, std::string* name)
{
    if (!token || !indices || !name) return 0;
    const char* open = std::strchr(token, '(');
    if (!open || open == token) return 0;
    name->assign(token, open);
    std::string rest(open + 1);
    // The last character is dropped without being looked at, so the token must end with its
    // closing bracket; ToRPN builds it that way.
    if (!rest.empty()) rest.pop_back();
    *indices = rest;
    return 1;
}

int GetVariableIndexRangeFromString1_n(const char* text, long* first, long* last)
{
    if (!text || !first || !last) return 0;
    const char* dot = std::strchr(text, '.');
    if (!dot) {
        long n = strtoint(text);
        // Numbers below 1 are raised to 1, so the later step to 0-based indices cannot produce a
        // negative one.
        if (n < 1) n = 1;
        *first = *last = n;
        return 1;
    }
    size_t dots = 0;
    for (const char* p = text; *p; ++p)
        if (*p == '.') ++dots;
    // A range needs exactly two adjacent dots with text on both sides: 3..5 passes, while 3.5, ..5
    // and 3.. are refused.
    if (dots != 2 || dot[1] != '.' || dot == text || dot[2] == 0) return 0;
    long a = strtoint(text), b = strtoint(dot + 2);
    if (a < 1) a = 1;
    if (b < 1) b = 1;
    *first = a;
    *last = b;
    long count = b - a + 1;
    // 3..5 answers 3. A backwards range such as 5..3 answers 0 although first and last are already
    // filled in, so callers must test the result before using them.
    return count > 0 ? static_cast<int>(count > 0x7FFFFFFF ? 0x7FFFFFFF : count) : 0;
}

int32_t* CreateListOfVariableIndicesAllowRanges(const char* text, long* count)
{
    // Cleared first, so that a failure leaves a count of 0 beside the null result.
    if (count) *count = 0;
    if (!text || !count) return nullptr;
    std::vector<int32_t> list;
    const char* p = text;
    for (;;) {
        const char* comma = std::strchr(p, ',');
        std::string element = comma ? std::string(p, comma) : std::string(p);
        long first = 0, last = 0;
        if (GetVariableIndexRangeFromString1_n(element.c_str(), &first, &last) <= 0 || last < first) return nullptr;
        // A list longer than any view can hold is no list of variables.
        if (static_cast<long>(list.size()) + (last - first + 1) > 1000000) return nullptr;
        // The size limit is tested before this loop, so a huge range is turned down before it
        // takes any memory. Repeated numbers are kept: 2,2 gives 1, 1.
        for (long v = first; v <= last; ++v) list.push_back(static_cast<int32_t>(v - 1));
        if (!comma) break;
        p = comma + 1;
    }
    int32_t* out = CreateCopyOflongVector(list.data(), static_cast<int32_t>(list.size()));
    if (!out) return nullptr;
    *count = static_cast<long>(list.size());
    return out;
}

// ---------------------------------------------------------------- the stages

SymbolicStack* RPNTranslateAritmeticToRPN(char* text, SearchableBxNamedObjectList* arithmeticFunctions,
                                          SearchableBxNamedObjectList* rowFunctions,
                                          SearchableBxNamedObjectList* variables, char* message)
{
    return RPNTranslateAritmeticToRPN(text, arithmeticFunctions, rowFunctions, variables, message,
                                      kFormulaMessageSize);
}

SymbolicStack* RPNTranslateAritmeticToRPN(char* text, SearchableBxNamedObjectList* arithmeticFunctions,
                                          SearchableBxNamedObjectList* rowFunctions,
                                          SearchableBxNamedObjectList* variables, char* message, size_t messageSize)
{
    std::string msg;
    SymbolicStack* rpn = ToRPN(text, arithmeticFunctions, rowFunctions, variables, &msg);
    // Missing tables fail without a message; otherwise the last message written stays.
    if (!msg.empty()) PutMessage(message, messageSize, msg);
    // ToRPN stores a check's message before making the check, so text reaches the buffer even when
    // the translation succeeds. The returned pointer, not the message, tells whether it worked.
    return rpn;
}

Opcode* TranslateRPNToOpcode(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                             SearchableBxNamedObjectList* rowFunctions,
                             SearchableBxNamedObjectList* variableFunctions, SearchableBxNamedObjectList* variables,
                             char* message)
{
    return TranslateRPNToOpcode(rpn, arithmeticFunctions, rowFunctions, variableFunctions, variables, message,
                                kFormulaMessageSize);
}

Opcode* TranslateRPNToOpcode(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                             SearchableBxNamedObjectList* rowFunctions,
                             SearchableBxNamedObjectList* variableFunctions, SearchableBxNamedObjectList* variables,
                             char* message, size_t messageSize)
{
    // A missing argument answers null without touching the message buffer, so a caller should not
    // expect an explanation in that case.
    if (!rpn || !arithmeticFunctions || !rowFunctions || !variableFunctions || !variables) return nullptr;
    std::string msg;
    Opcode* program = ToOpcode(rpn, arithmeticFunctions, rowFunctions, variableFunctions, variables, &msg);
    if (!program) PutMessage(message, messageSize, msg);
    return program;
}

Opcode* TranslateRPNToOpcodeForPlainFunctions(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                                              SearchableBxNamedObjectList* names, char* message)
{
    return TranslateRPNToOpcodeForPlainFunctions(rpn, arithmeticFunctions, names, message, kFormulaMessageSize);
}

Opcode* TranslateRPNToOpcodeForPlainFunctions(SymbolicStack* rpn, SearchableBxNamedObjectList* arithmeticFunctions,
                                              SearchableBxNamedObjectList* names, char* message, size_t messageSize)
{
    if (!rpn || !arithmeticFunctions || !names) return nullptr;
    std::string msg;
    Opcode* program = ToOpcodePlain(rpn, arithmeticFunctions, names, &msg);
    if (!program) PutMessage(message, messageSize, msg);
    return program;
}

// ---------------------------------------------------------------- entries

Opcode* CreateOpCodeFromTextStringPlainFunction(char* text, SearchableBxNamedObjectList* names, char* message,
                                                SimpleASCIIFileWriteobject*)
{
    return CreateOpCodeFromTextStringPlainFunction(text, names, message, kFormulaMessageSize);
}

Opcode* CreateOpCodeFromTextStringPlainFunction(char* text, SearchableBxNamedObjectList* names, char* message,
                                                size_t messageSize)
{
    if (!names) {
        PutMessage(message, messageSize, "Var  nil");
        return nullptr;
    }
    if (!UsableFormulaText(text, message, messageSize)) return nullptr;
    Tables t;
    // ToRPN insists on a row-function table, and an empty one satisfies it while matching nothing.
    // A name starting with @ is then treated like any other and has to be in names.
    t.rows = new (std::nothrow) SearchableBxNamedObjectList();
    if (!t.arithmetic || !t.rows) {
        PutMessage(message, messageSize, "Mem err");
        return nullptr;
    }
    std::string msg;
    // The text is rewritten in place even when compilation fails, so the caller must pass a
    // writable buffer and keep its own copy if the original spelling matters.
    std::unique_ptr<SymbolicStack> rpn(ToRPN(text, t.arithmetic, t.rows, names, &msg));
    Opcode* program = rpn ? ToOpcodePlain(rpn.get(), t.arithmetic, names, &msg) : nullptr;
    if (!program) PutMessage(message, messageSize, msg);
    return program;
}

Opcode* BXVirtualDataBase::CreateOpCodeFromTextString(char* text, char* message)
{
    return CreateOpCodeFromTextString(text, message, kFormulaMessageSize);
}

Opcode* BXVirtualDataBase::CreateOpCodeFromTextString(char* text, char* message, size_t messageSize)
{
    if (!variableList) {
        PutMessage(message, messageSize, "Vlist  err");
        return nullptr;
    }
    if (!UsableFormulaText(text, message, messageSize)) return nullptr;
    Tables t;
    t.rows = GetStandardRowFunctions();
    t.variableFunctions = GetStandardVariableFunctions();
    if (!t.arithmetic || !t.rows || !t.variableFunctions) {
        PutMessage(message, messageSize, "Mem err");
        return nullptr;
    }
    std::string msg;
    // The program stores positions in variableList, not names. It fits the list only as long as
    // the variables keep the positions they had when it was compiled.
    std::unique_ptr<SymbolicStack> rpn(ToRPN(text, t.arithmetic, t.rows, variableList, &msg));
    Opcode* program =
        rpn ? ToOpcode(rpn.get(), t.arithmetic, t.rows, t.variableFunctions, variableList, &msg) : nullptr;
    // msg may hold leftover text from the first stage after a success, so it is passed on only
    // when there is no program.
    if (!program) PutMessage(message, messageSize, msg);
    return program;
}
