/*
 * Turns an identifier from the expression text into the function that serves it, by binary search
 * over a constant table sorted by name. Each row packs its arity and the Pure flag into one kind
 * and keeps its function untyped, to be cast back when called. The make functions fill the same
 * row type for names supplied by a caller.
 */
#include "ExprBinding_p.h"

#include "ExprFunctions_p.h"
#include "ExprKind_p.h"

#include <cstring>

namespace {

template <typename F>
ExprBinding builtin(const char* name, int arity, F function)
{
    // The stated arity must match the function's real parameter count, because the later cast back
    // relies on the kind alone. A two-argument row gets 8 + 2 + 32 = 42.
    return ExprBinding{name, nullptr, reinterpret_cast<ExprFunction>(function),
                       ExprKind::Function + arity + ExprKind::Pure, nullptr};
}

using namespace ExprFunctions;

// A new row must go at its place in byte order, or the binary search can miss it.
const ExprBinding builtin_table[] = {
    builtin("abs", 1, &absolute),
    builtin("acos", 1, &arc_cosine),
    builtin("asin", 1, &arc_sine),
    builtin("atan", 1, &arc_tangent),
    builtin("atan2", 2, &arc_tangent2),
    builtin("ceil", 1, &ceiling),
    builtin("cos", 1, &cosine),
    builtin("cosh", 1, &hyperbolic_cosine),
    builtin("e", 0, &constant_e),
    builtin("exp", 1, &exponential),
    builtin("fac", 1, &factorial),
    builtin("floor", 1, &floor_of),
    builtin("ln", 1, &natural_log),
    builtin("log", 1, &log10_of),
    builtin("log10", 1, &log10_of),
    builtin("ncr", 2, &combinations),
    builtin("npr", 2, &permutations),
    builtin("pi", 0, &constant_pi),
    builtin("pow", 2, &power),
    builtin("sin", 1, &sine),
    builtin("sinh", 1, &hyperbolic_sine),
    builtin("sqrt", 1, &square_root),
    builtin("tan", 1, &tangent),
    builtin("tanh", 1, &hyperbolic_tangent),
};

constexpr std::size_t builtin_table_size = sizeof(builtin_table) / sizeof(builtin_table[0]);

// Compares the identifier with a row name over the identifier's length; a longer row name
// that matches so far is the greater.
int compare_identifier(const char* identifier, std::size_t length, const char* name)
{
    // A row name shorter than the identifier differs at its own NUL, so name[length] below is read
    // only when that many bytes matched.
    const int order = std::strncmp(identifier, name, length);
    if (order != 0)
        return order;
    // Looking up 'log' against the row 'log10' gives -1, so the search goes on among the lower
    // rows.
    return name[length] == '\0' ? 0 : -1;
}

} // namespace

ExprBinding ExprBinding::make_variable(const char* name, const double* address)
{
    return ExprBinding{name, address, nullptr, ExprKind::Variable, nullptr};
}

ExprBinding ExprBinding::make_function(const char* name, int kind, ExprFunction function, void* context)
{
    return ExprBinding{name, nullptr, function, kind, context};
}

const ExprBinding* ExprBinding::find_builtin(const char* identifier, std::size_t length)
{
    std::size_t low = 0;
    std::size_t high = builtin_table_size;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = compare_identifier(identifier, length, builtin_table[middle].name);
        if (order == 0)
            return &builtin_table[middle];
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return nullptr;
}

const ExprBinding* ExprBinding::builtins() { return builtin_table; }

std::size_t ExprBinding::builtin_count() { return builtin_table_size; }
