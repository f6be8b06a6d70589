/*
 * Computes the value of a tree by depth-first recursion: evaluate() works out the children into a
 * local array and call() passes them to the node's function. Functions are stored untyped, so the
 * kind decides both the signature to cast back to and whether a context goes in front. The parser
 * uses call() too, to fold constants while it builds the tree.
 */
#include "ExprNode_p.h"

#include <limits>

namespace {

template <typename... Args>
double call_function(ExprFunction function, Args... args)
{
    // The cast must restore the function's true type; calling through a different pointer type is
    // undefined.
    return reinterpret_cast<double (*)(Args...)>(function)(args...);
}

template <typename... Args>
double call_closure(ExprFunction function, void* context, Args... args)
{
    return reinterpret_cast<double (*)(void*, Args...)>(function)(context, args...);
}

} // namespace

double ExprNode::call(int kind, ExprFunction f, void* context, const double* a)
{
    if (ExprKind::is_closure(kind)) {
        switch (ExprKind::arity(kind)) {
        case 0: return call_closure(f, context);
        case 1: return call_closure(f, context, a[0]);
        case 2: return call_closure(f, context, a[0], a[1]);
        case 3: return call_closure(f, context, a[0], a[1], a[2]);
        case 4: return call_closure(f, context, a[0], a[1], a[2], a[3]);
        case 5: return call_closure(f, context, a[0], a[1], a[2], a[3], a[4]);
        case 6: return call_closure(f, context, a[0], a[1], a[2], a[3], a[4], a[5]);
        // The arity is masked to 0..7, so this case is 7.
        default: return call_closure(f, context, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        }
    }
    switch (ExprKind::arity(kind)) {
    case 0: return call_function(f);
    case 1: return call_function(f, a[0]);
    case 2: return call_function(f, a[0], a[1]);
    case 3: return call_function(f, a[0], a[1], a[2]);
    case 4: return call_function(f, a[0], a[1], a[2], a[3]);
    case 5: return call_function(f, a[0], a[1], a[2], a[3], a[4]);
    case 6: return call_function(f, a[0], a[1], a[2], a[3], a[4], a[5]);
    default: return call_function(f, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    }
}

double ExprNode::evaluate() const
{
    if (kind == ExprKind::Constant)
        return value;
    if (kind == ExprKind::Variable)
        return *variable;
    if (!ExprKind::is_callable(kind))
        return std::numeric_limits<double>::quiet_NaN();
    double args[ExprKind::max_arity];
    const int count = ExprKind::arity(kind);
    // Every child is evaluated, the left side of a comma included, and the recursion goes as deep
    // as the node's height.
    for (int i = 0; i < count; ++i)
        args[i] = children[i]->evaluate();
    return call(kind, function, context, args);
}
