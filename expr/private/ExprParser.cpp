/*
 * Turns expression text into a tree by recursive descent with one token of lookahead. read_token()
 * leaves the current token in the parser's fields, and the grammar rules call one another from
 * loosest to tightest: sequence, sum, product, power chain, signed operand, primary. Each rule
 * starts on its first token and ends on the first one it did not use. call() builds the operator
 * and function nodes and folds pure calls on constants at once. A syntax error sets TokenError,
 * which no rule reads past, so it survives up to compile(); a null node means that memory ran out.
 */
#include "ExprParser_p.h"

#include "ExprArena_p.h"
#include "ExprFunctions_p.h"
#include "ExprKind_p.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <system_error>

namespace {

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// strtod bound to the C locale: the decimal point is "." whatever locale the application set.
double strtod_c_locale(const char* text, char** stop)
{
#ifdef _WIN32
    static const _locale_t c_locale = _create_locale(LC_NUMERIC, "C");
    return c_locale ? _strtod_l(text, stop, c_locale) : strtod(text, stop);
#else
    // Created once and kept for later calls; if creation fails, strtod follows the application's
    // locale.
    static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c_locale ? strtod_l(text, stop, c_locale) : strtod(text, stop);
#endif
}

template <typename F>
ExprFunction as_function(F function)
{
    return reinterpret_cast<ExprFunction>(function);
}

// The function of an operator byte: one of + - * / % ^ or the "," of the comma operator.
ExprFunction operator_function(char symbol)
{
    switch (symbol) {
    case '+': return as_function(&ExprFunctions::add);
    case '-': return as_function(&ExprFunctions::subtract);
    case '*': return as_function(&ExprFunctions::multiply);
    case '/': return as_function(&ExprFunctions::divide);
    case '%': return as_function(&ExprFunctions::remainder);
    case '^': return as_function(&ExprFunctions::power);
    default: return as_function(&ExprFunctions::comma);
    }
}

// 8 + 2 + 32 = 42: two arguments, and Pure so that constant operands fold.
constexpr int infix_kind = ExprKind::Function + 2 + ExprKind::Pure;
constexpr int negation_kind = ExprKind::Function + 1 + ExprKind::Pure;

// Counts one nesting level for as long as it lives, so every return from primary() gives the level
// back.
class DepthGuard
{
public:
    explicit DepthGuard(int& depth) : depth(depth) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth;
};

} // namespace

// Null text is parsed as empty, and a null table counts as having no rows. The parser refers to
// the text, the table and the arena without copying them, so they must outlive it.
ExprParser::ExprParser(const char* text, ExprArena& arena, const ExprBinding* bindings, std::size_t bindingCount)
    : start(text ? text : ""), next(start), end(start + std::strlen(start)), arena(arena),
      bindings(bindings), bindingCount(bindings ? bindingCount : 0)
{
}

ExprNode* ExprParser::compile(int* errorPosition)
{
    next = start;
    depth = 0;
    read_token();
    ExprNode* tree = sequence();
    int position = 0;
    // Only a failed allocation yields a null tree; syntax errors yield a node and a token other
    // than TokenEnd.
    if (!tree) {
        position = -1;
    } else if (token != TokenEnd) {
        // next already stands past the offending token, so for '1 2' the position is 3. Empty text
        // has consumed nothing and is raised to 1.
        const std::ptrdiff_t consumed = next - start;
        position = static_cast<int>(std::clamp<std::ptrdiff_t>(consumed, 1, INT_MAX));
        tree = nullptr;
    }
    if (errorPosition)
        *errorPosition = position;
    return tree;
}

// --- Tokens

void ExprParser::read_token()
{
    token = TokenNone;
    while (token == TokenNone) {
        const unsigned char c = static_cast<unsigned char>(*next);
        if (c == '\0') {
            // next stays on the NUL, so further reads give TokenEnd again.
            token = TokenEnd;
            return;
        }
        if (is_digit(c) || c == '.') {
            read_number();
            return;
        }
        if (is_letter(c)) {
            read_identifier();
            return;
        }
        ++next;
        switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '%':
            token = TokenInfix;
            tokenOperator = static_cast<char>(c);
            break;
        case '(': token = TokenOpen; break;
        case ')': token = TokenClose; break;
        case ',': token = TokenSeparator; break;
        default: token = TokenError; break;
        }
    }
}

// The longest prefix strtod accepts. from_chars gives the same value for decimal text, faster;
// hexadecimal text and values out of the double range are left to strtod itself.
void ExprParser::read_number()
{
    token = TokenNumber;
    // from_chars would read '0x1F' as 0 and stop at the x.
    const bool hexadecimal = next[0] == '0' && (next[1] == 'x' || next[1] == 'X');
    if (!hexadecimal) {
        double value = 0;
        const std::from_chars_result result = std::from_chars(next, end, value);
        if (result.ec == std::errc()) {
            tokenValue = value;
            next = result.ptr;
            return;
        }
        if (result.ec == std::errc::invalid_argument) {
            // Reached by a '.' with no digits. next does not move, so the same '.' comes back as a
            // second number, which no rule accepts after an operand.
            tokenValue = 0;
            return;
        }
    }
    char* stop = nullptr;
    tokenValue = strtod_c_locale(next, &stop);
    next = stop;
}

void ExprParser::read_identifier()
{
    const char* name = next;
    do
        ++next;
    while (is_letter(static_cast<unsigned char>(*next)) || is_digit(static_cast<unsigned char>(*next)) || *next == '_');
    const std::size_t length = static_cast<std::size_t>(next - name);

    const ExprBinding* found = nullptr;
    // The caller's table is searched first, so it can hide a built-in name, and the first of
    // duplicate rows wins.
    for (std::size_t i = 0; i < bindingCount && !found; ++i) {
        const char* candidate = bindings[i].name;
        // The prefix test alone would let 'rate' match a row named 'rates'.
        if (candidate && std::strncmp(candidate, name, length) == 0 && candidate[length] == '\0')
            found = &bindings[i];
    }
    if (!found)
        found = ExprBinding::find_builtin(name, length);

    if (!found || !ExprKind::is_valid_binding(found->kind)) {
        token = TokenError;
    } else if (found->kind == ExprKind::Variable) {
        token = TokenVariable;
        tokenVariable = found->variable;
    } else {
        // The kind itself serves as the token, so arity and purity travel with it.
        token = found->kind;
        tokenFunction = found->function;
        tokenContext = found->context;
    }
}

// Kinds lie below TokenNone; the first test keeps out other tokens whose value happens to have a
// callable bit set.
bool ExprParser::token_is_callable() const { return token < TokenNone && ExprKind::is_callable(token); }

// --- Grammar

template <ExprParser::Rule operand, ExprParser::OperatorOfToken operatorOfToken>
ExprNode* ExprParser::left_associative()
{
    // Groups operators to the left as they come: '8-3-2' builds (8-3)-2 = 3, and '2^3^2' builds
    // (2^3)^2 = 64.
    ExprNode* tree = (this->*operand)();
    while (tree) {
        const char symbol = (this->*operatorOfToken)();
        if (!symbol)
            break;
        read_token();
        ExprNode* right = (this->*operand)();
        if (!right)
            return nullptr;
        tree = binary(operator_function(symbol), tree, right);
    }
    return tree;
}

char ExprParser::sequence_operator() const { return token == TokenSeparator ? ',' : '\0'; }

char ExprParser::sum_operator() const
{
    return token == TokenInfix && (tokenOperator == '+' || tokenOperator == '-') ? tokenOperator : '\0';
}

char ExprParser::product_operator() const
{
    return token == TokenInfix && (tokenOperator == '*' || tokenOperator == '/' || tokenOperator == '%')
               ? tokenOperator
               : '\0';
}

char ExprParser::power_operator() const { return token == TokenInfix && tokenOperator == '^' ? tokenOperator : '\0'; }

ExprNode* ExprParser::sequence() { return left_associative<&ExprParser::sum, &ExprParser::sequence_operator>(); }

ExprNode* ExprParser::sum() { return left_associative<&ExprParser::product, &ExprParser::sum_operator>(); }

ExprNode* ExprParser::product()
{
    return left_associative<&ExprParser::power_chain, &ExprParser::product_operator>();
}

// A sign binds tighter than the power, so '-2^2' is (-2)^2 = 4 and '2^-1' is accepted.
ExprNode* ExprParser::power_chain()
{
    return left_associative<&ExprParser::signed_operand, &ExprParser::power_operator>();
}

// A run of signs is read in a loop, not by recursion, so its length costs no stack.
ExprNode* ExprParser::signed_operand()
{
    // Only the parity of the minus signs matters: '--3' adds no negation.
    bool negative = false;
    while (sum_operator()) {
        if (tokenOperator == '-')
            negative = !negative;
        read_token();
    }
    ExprNode* operand = primary();
    if (!operand || !negative)
        return operand;
    return call(negation_kind, as_function(&ExprFunctions::negate), nullptr, &operand);
}

// Every recursion of the grammar passes through here, so counting here bounds them all.
ExprNode* ExprParser::primary()
{
    if (depth >= max_depth)
        return fail();
    const DepthGuard guard(depth);

    if (token == TokenNumber) {
        // The node is built first because read_token() may overwrite tokenValue.
        ExprNode* node = constant(tokenValue);
        read_token();
        return node;
    }
    if (token == TokenVariable) {
        ExprNode* node = variable(tokenVariable);
        read_token();
        return node;
    }
    if (token_is_callable()) {
        // Copied out because read_token() below replaces the token and may replace its fields.
        const int kind = token;
        const ExprFunction function = tokenFunction;
        void* context = tokenContext;
        read_token();
        const int arity = ExprKind::arity(kind);
        // 'pi' and 'pi()' mean the same, while 'pi(2)' fails.
        if (arity == 0) {
            if (token == TokenOpen) {
                read_token();
                if (token != TokenClose)
                    return fail();
                read_token();
            }
            return call(kind, function, context, nullptr);
        }
        if (arity == 1)
            return call_operand(kind, function, context);
        return call_arguments(kind, function, context);
    }
    if (token == TokenOpen) {
        read_token();
        // Parentheses admit the comma operator, so '(1,2)' is 2. Inside an argument list it needs
        // its own pair, as in 'pow((1,2),3)' = 8.
        ExprNode* inner = sequence();
        if (!inner)
            return nullptr;
        if (token != TokenClose)
            return fail();
        read_token();
        return inner;
    }
    return fail();
}

// A one-argument function takes a signed operand, with or without parentheses: 'sin pi/2' is
// (sin pi)/2.
ExprNode* ExprParser::call_operand(int kind, ExprFunction function, void* context)
{
    ExprNode* operand = signed_operand();
    if (!operand)
        return nullptr;
    return call(kind, function, context, &operand);
}

// Two or more arguments: "(" then exactly the arity's count of sums separated by "," then ")".
ExprNode* ExprParser::call_arguments(int kind, ExprFunction function, void* context)
{
    if (token != TokenOpen)
        return fail();
    const int arity = ExprKind::arity(kind);
    ExprNode* arguments[ExprKind::max_arity];
    int count = 0;
    while (count < arity) {
        // Steps over the '(' in the first round and over a ',' in later ones.
        read_token();
        ExprNode* argument = sum();
        if (!argument)
            return nullptr;
        arguments[count++] = argument;
        if (token != TokenSeparator)
            break;
    }
    // 'pow(1)' ends on ')' with one argument and 'pow(1,2,3)' stops at the second ',', so both
    // fail here.
    if (token != TokenClose || count != arity)
        return fail();
    read_token();
    return call(kind, function, context, arguments);
}

// --- Nodes

ExprNode* ExprParser::constant(double value)
{
    ExprNode* node = arena.allocate();
    if (!node)
        return nullptr;
    node->kind = ExprKind::Constant;
    node->height = 1;
    node->value = value;
    return node;
}

ExprNode* ExprParser::variable(const double* address)
{
    ExprNode* node = arena.allocate();
    if (!node)
        return nullptr;
    node->kind = ExprKind::Variable;
    node->height = 1;
    node->variable = address;
    return node;
}

ExprNode* ExprParser::call(int kind, ExprFunction function, void* context, ExprNode* const* arguments)
{
    const int arity = ExprKind::arity(kind);
    // A pure call without arguments, such as pi, stays foldable and becomes a constant.
    bool foldable = ExprKind::is_pure(kind);
    int height = 1;
    for (int i = 0; i < arity; ++i) {
        foldable = foldable && arguments[i]->is_constant();
        height = std::max(height, arguments[i]->height + 1);
    }

    if (foldable) {
        double values[ExprKind::max_arity] = {};
        for (int i = 0; i < arity; ++i)
            values[i] = arguments[i]->value;
        const double value = ExprNode::call(kind, function, context, values);
        for (int i = 1; i < arity; ++i)
            arena.release(arguments[i]);
        if (arity == 0)
            return constant(value);
        // The first argument's node is reused for the result, so folding '2*3' takes no further
        // node. Its old value was copied out above, before it is overwritten here.
        ExprNode* node = arguments[0];
        node->kind = ExprKind::Constant;
        node->height = 1;
        node->value = value;
        return node;
    }

    // The grammar's depth count does not see long chains: 'x+x+x' is parsed in a loop, yet each
    // operator adds a level to the tree. This check bounds the recursion of evaluate().
    if (height > max_depth)
        return fail();
    ExprNode* node = arena.allocate();
    if (!node)
        return nullptr;
    node->kind = kind;
    node->height = height;
    node->function = function;
    node->context = context;
    // Slots past the arity stay unset; evaluate() reads only as many as the arity.
    std::copy(arguments, arguments + arity, node->children);
    return node;
}

ExprNode* ExprParser::binary(ExprFunction function, ExprNode* left, ExprNode* right)
{
    ExprNode* const arguments[2] = {left, right};
    return call(infix_kind, function, nullptr, arguments);
}

// Marks the error and hands back a NaN node rather than null, because null is kept for exhausted
// memory. next is left where it is, and compile() derives the reported position from it.
ExprNode* ExprParser::fail()
{
    token = TokenError;
    return constant(std::numeric_limits<double>::quiet_NaN());
}
