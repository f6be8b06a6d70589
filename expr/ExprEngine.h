#pragma once

/// \file
/// One-shot evaluation of an arithmetic expression.

#include "OstrevaneToolkitExport.h"

/// Evaluates an arithmetic expression written as a NUL-terminated byte string: numbers (decimal or
/// '0x' hexadecimal), + - * / % ^, unary signs, parentheses, the "," operator (value of its right
/// side) and the built-in functions and constants (abs ... tanh, e, pi).
///
/// On success returns the value (which may be an infinity or NaN, such as '1/0') and stores 0 in
/// *errorPosition. On a parse error returns NaN and stores the 1-based position where parsing
/// stopped; when memory ran out, NaN and -1. errorPosition may be null.
OSTREVANE_TOOLKIT_EXPORT double expr_compute(const char* text, int* errorPosition);
