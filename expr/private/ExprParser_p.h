#pragma once

#include "ExprBinding_p.h"
#include "ExprFunction_p.h"
#include "ExprNode_p.h"

#include <cstddef>

class ExprArena;

// Reads one NUL-terminated expression by recursive descent into a tree of nodes taken from an
// arena, folding every pure call on constants as soon as it is built (so a text without
// variables becomes a single constant). Bindings are searched before the built-in names.
class ExprParser
{
public:
    // Deepest nesting of parentheses, function calls and one-argument operands that parses, and
    // the tallest tree kept unfolded; beyond either the text fails like any other parse error.
    static constexpr int max_depth = 256;

    ExprParser(const char* text, ExprArena& arena, const ExprBinding* bindings = nullptr,
               std::size_t bindingCount = 0);

    // Parses the whole text. Returns the folded tree, or null with errorPosition set to the
    // 1-based position where parsing stopped (or -1 when memory ran out); 0 on success.
    ExprNode* compile(int* errorPosition);

private:
    enum Token : int {
        // Callable tokens carry their binding's kind (below 64); these are all above it.
        TokenNone = 64,
        TokenError,
        TokenEnd,
        TokenSeparator,
        TokenOpen,
        TokenClose,
        TokenNumber,
        TokenVariable,
        TokenInfix, // tokenOperator says which
    };

    void read_token();
    void read_number();
    void read_identifier();
    bool token_is_callable() const;

    using Rule = ExprNode* (ExprParser::*)();
    // The operator byte of the current token when it is an operator of the rule's level, else NUL.
    using OperatorOfToken = char (ExprParser::*)() const;

    // `operand` followed by any number of (operator `operand`), joined left to right.
    template <Rule operand, OperatorOfToken operatorOfToken>
    ExprNode* left_associative();
    char sequence_operator() const;
    char sum_operator() const;
    char product_operator() const;
    char power_operator() const;

    ExprNode* sequence();
    ExprNode* sum();
    ExprNode* product();
    ExprNode* power_chain();
    ExprNode* signed_operand();
    ExprNode* primary();
    ExprNode* call_operand(int kind, ExprFunction function, void* context);
    ExprNode* call_arguments(int kind, ExprFunction function, void* context);

    ExprNode* constant(double value);
    ExprNode* variable(const double* address);
    // A call node on `arguments` (as many as the kind's arity), folded to a constant when the
    // kind is pure and every argument is constant.
    ExprNode* call(int kind, ExprFunction function, void* context, ExprNode* const* arguments);
    ExprNode* binary(ExprFunction function, ExprNode* left, ExprNode* right);
    // Marks the current token as the error and returns a node that is never evaluated.
    ExprNode* fail();

    const char* start;
    const char* next;
    const char* end;
    ExprArena& arena;
    const ExprBinding* bindings;
    std::size_t bindingCount;

    int token = TokenNone;
    double tokenValue = 0;
    const double* tokenVariable = nullptr;
    ExprFunction tokenFunction = nullptr;
    void* tokenContext = nullptr;
    char tokenOperator = '\0';
    int depth = 0;
};
