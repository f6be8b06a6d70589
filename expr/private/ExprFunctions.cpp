/*
 * Gives the operators and built-in names plain functions, doubles in and a double out, whose
 * pointers can be stored untyped. The elementary ones forward to the C++ maths library and keep
 * its results for odd input, such as NaN for the square root of a negative number. The counting
 * functions work on 32-bit integers instead and test for overflow before each multiplication.
 */
#include "ExprFunctions_p.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr uint32_t uint32_max = std::numeric_limits<uint32_t>::max();

} // namespace

namespace ExprFunctions {

double add(double a, double b) { return a + b; }
double subtract(double a, double b) { return a - b; }
double multiply(double a, double b) { return a * b; }
double divide(double a, double b) { return a / b; }
// The result takes the sign of the left side, so -7 % 3 is -1.
double remainder(double a, double b) { return std::fmod(a, b); }
double power(double a, double b) { return std::pow(a, b); }
double negate(double a) { return -a; }
double comma(double, double b) { return b; }

double constant_e() { return 2.718281828459045; }
double constant_pi() { return 3.141592653589793; }

double absolute(double a) { return std::fabs(a); }
double arc_cosine(double a) { return std::acos(a); }
double arc_sine(double a) { return std::asin(a); }
double arc_tangent(double a) { return std::atan(a); }
double arc_tangent2(double y, double x) { return std::atan2(y, x); }
double ceiling(double a) { return std::ceil(a); }
double cosine(double a) { return std::cos(a); }
double hyperbolic_cosine(double a) { return std::cosh(a); }
double exponential(double a) { return std::exp(a); }
double floor_of(double a) { return std::floor(a); }
double natural_log(double a) { return std::log(a); }
double log10_of(double a) { return std::log10(a); }
double sine(double a) { return std::sin(a); }
double hyperbolic_sine(double a) { return std::sinh(a); }
double square_root(double a) { return std::sqrt(a); }
double tangent(double a) { return std::tan(a); }
double hyperbolic_tangent(double a) { return std::tanh(a); }

double factorial(double a)
{
    // NaN passes every comparison below, and converting it to an integer is undefined.
    if (std::isnan(a) || a < 0)
        return nan_value;
    // Beyond this bound the cast below would be undefined.
    if (a > uint32_max)
        return infinity;
    // The fraction is dropped, so 3.7 counts as 3.
    const uint32_t n = static_cast<uint32_t>(a);
    uint32_t product = 1;
    for (uint64_t i = 1; i <= n; ++i) {
        // Checked before multiplying: 12! is 479001600, which fits, but 13 exceeds 4294967295 /
        // 479001600 = 8, so 13 and above give infinity.
        if (i > uint32_max / product)
            return infinity;
        product *= static_cast<uint32_t>(i);
    }
    return product;
}

double combinations(double n, double r)
{
    if (std::isnan(n) || std::isnan(r) || n < 0 || r < 0 || n < r)
        return nan_value;
    if (n > uint32_max || r > uint32_max)
        return infinity;
    const uint32_t whole = static_cast<uint32_t>(n);
    const uint32_t taken = static_cast<uint32_t>(r);
    // Choosing r or n - r gives the same count, so the shorter loop is used: 8 out of 10 takes 2
    // rounds.
    const uint32_t k = taken <= whole / 2 ? taken : whole - taken;
    uint32_t result = 1;
    for (uint32_t i = 1; i <= k; ++i) {
        // After round i the result is the count of i out of m, so the division is exact: for 5 and
        // 2 it goes 4 / 1 = 4, then 4 * 5 / 2 = 10.
        const uint32_t m = whole - k + i;
        if (result > uint32_max / m)
            return infinity;
        result = result * m / i;
    }
    return result;
}

// Multiplies the choices by their orderings: for 5 and 2, 10 * 2 = 20. NaN from either factor
// carries through.
double permutations(double n, double r) { return combinations(n, r) * factorial(r); }

} // namespace ExprFunctions
