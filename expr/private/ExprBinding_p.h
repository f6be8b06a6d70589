#pragma once

#include "ExprFunction_p.h"

#include <cstddef>

// One entry of a name table: a variable (kind Variable, address of a double) or a function or
// closure (its kind, function pointer and, for a closure, the context passed before the arguments).
struct ExprBinding
{
    const char* name;
    const double* variable;
    ExprFunction function;
    int kind;
    void* context;

    static ExprBinding make_variable(const char* name, const double* address);
    static ExprBinding make_function(const char* name, int kind, ExprFunction function, void* context = nullptr);

    // The built-in row whose name is exactly the `length` bytes at `identifier`, or null.
    static const ExprBinding* find_builtin(const char* identifier, std::size_t length);
    // The built-in table, in ascending byte order of the names (the lookup relies on it).
    static const ExprBinding* builtins();
    static std::size_t builtin_count();
};
