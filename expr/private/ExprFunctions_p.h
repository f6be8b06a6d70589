#pragma once

// The arithmetic behind the operators and the built-in names. Every one of them is pure.
namespace ExprFunctions {

double add(double a, double b);
double subtract(double a, double b);
double multiply(double a, double b);
double divide(double a, double b);
double remainder(double a, double b);
double power(double a, double b);
double negate(double a);
// The "," operator: both sides are evaluated, the right one is the value.
double comma(double a, double b);

double constant_e();
double constant_pi();

double absolute(double a);
double arc_cosine(double a);
double arc_sine(double a);
double arc_tangent(double a);
double arc_tangent2(double y, double x);
double ceiling(double a);
double cosine(double a);
double hyperbolic_cosine(double a);
double exponential(double a);
double floor_of(double a);
double natural_log(double a);
double log10_of(double a);
double sine(double a);
double hyperbolic_sine(double a);
double square_root(double a);
double tangent(double a);
double hyperbolic_tangent(double a);

// Integer counting functions on 32-bit unsigned running products: +infinity as soon as the
// running product would overflow, NaN for negative, NaN or misordered arguments.
double factorial(double a);
double combinations(double n, double r);
double permutations(double n, double r);

} // namespace ExprFunctions
