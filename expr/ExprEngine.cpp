/*
 * Parses the text into nodes held by a local arena and evaluates the tree while that arena lives.
 */
#include "ExprEngine.h"

#include "ExprArena_p.h"
#include "ExprParser_p.h"

#include <limits>

double expr_compute(const char* text, int* errorPosition)
{
    ExprArena arena;
    ExprParser parser(text, arena);
    const ExprNode* tree = parser.compile(errorPosition);
    return tree ? tree->evaluate() : std::numeric_limits<double>::quiet_NaN();
}
