#pragma once

#include "ExprFunction_p.h"
#include "ExprKind_p.h"

// One node of an expression tree. Nodes live in an ExprArena, which owns them: dropping a
// subtree is releasing its nodes to the arena, and the whole tree goes when the arena does.
struct ExprNode
{
    int kind;
    // Levels from this node down to its deepest leaf (1 for a leaf); bounds evaluation recursion.
    int height;
    union {
        double value;
        const double* variable;
        ExprFunction function;
    };
    ExprNode* children[ExprKind::max_arity];
    void* context;

    bool is_constant() const { return kind == ExprKind::Constant; }

    // A constant gives its value, a variable what it points to, a call its function applied to
    // the values of its children; any other kind gives NaN.
    double evaluate() const;

    // Calls a function or closure of the given kind with `args` (as many as its arity).
    static double call(int kind, ExprFunction function, void* context, const double* args);
};
