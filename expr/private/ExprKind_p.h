#pragma once

// Kinds shared by nodes, bindings and function tokens.
// A callable kind is Function or Closure plus its arity (0..7), optionally plus Pure.
namespace ExprKind {

constexpr int Variable = 0;
constexpr int Constant = 1;
constexpr int Function = 8;
constexpr int Closure = 16;
// Same arguments always give the same result, so a call on constants may be folded.
constexpr int Pure = 32;

constexpr int max_arity = 7;

constexpr bool is_callable(int kind) { return (kind & (Function | Closure)) != 0; }
constexpr bool is_closure(int kind) { return (kind & Closure) != 0; }
constexpr bool is_pure(int kind) { return (kind & Pure) != 0; }
constexpr int arity(int kind) { return is_callable(kind) ? kind & max_arity : 0; }

// Only these kinds may come from a binding table; anything else is treated as unknown.
constexpr bool is_valid_binding(int kind)
{
    const int base = kind & ~(Pure | max_arity);
    return kind == Variable || base == Function || base == Closure;
}

} // namespace ExprKind
