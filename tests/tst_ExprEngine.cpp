/*
 * Checks an arithmetic expression engine from both ends: most tests pass text to expr_compute and
 * compare the value and the reported position, while the rest drive ExprParser over an ExprArena
 * to reach bindings, node limits and the tree itself. A position of 0 means success, a positive
 * one counts bytes up to the end of the token that failed, and -1 means that nodes ran out.
 * Numeric failures such as 5/0 still count as success. Trees are used only while their arena is
 * alive.
 */
#include "ExprArena_p.h"
#include "ExprBinding_p.h"
#include "ExprEngine.h"
#include "ExprKind_p.h"
#include "ExprParser_p.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = 3.141592653589793;

// Equal within rounding, with NaN equal to NaN and infinities compared exactly.
bool same_value(double actual, double expected)
{
    // NaN is unequal even to itself, so it needs a test of its own.
    if (std::isnan(expected))
        return std::isnan(actual);
    // Here the relative test cannot serve: infinity minus infinity is NaN, and the tolerance
    // around 0 would be 0.
    if (std::isinf(expected) || expected == 0)
        return actual == expected;
    // The tolerance scales with the value: near 479001600 it is about 0.0005, so a factorial off
    // by one still fails. For 4.9e-324 it rounds to 0, which demands the exact number.
    return std::fabs(actual - expected) <= 1e-12 * std::fabs(expected);
}

std::string repeated(const std::string& piece, int count)
{
    std::string text;
    // One allocation, even for the texts of a million pieces.
    text.reserve(piece.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Takes its context ahead of the numbers, the order in which a closure is called.
double context_scale(void* context, double a, double b) { return *static_cast<double*>(context) * (a + b); }
double sum7(double a, double b, double c, double d, double e, double f, double g) { return a + b + c + d + e + f + g; }

// Shared by all calls of impure_counter, so bindings resets it before counting.
int impure_calls = 0;
double impure_counter() { return ++impure_calls; }

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without the ending.
class TestExprEngine : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void builtins_data();
    void builtins();
    void builtin_table_is_ordered();
    void parse_errors_data();
    void parse_errors();
    void null_arguments();
    void nesting_bound_data();
    void nesting_bound();
    void hostile_input_data();
    void hostile_input();
    void bindings();
    void tall_unfolded_tree_fails();
    void out_of_memory_data();
    void out_of_memory();
    void folded_chain_reuses_nodes();
};

void TestExprEngine::values_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // Precedence, associativity and signs.
    QTest::newRow("precedence") << QByteArray("1+2*3") << 7.0;
    // The sign belongs to the operand, so this is (-2)^2, not -(2^2).
    QTest::newRow("sign binds tighter than power") << QByteArray("-2^2") << 4.0;
    QTest::newRow("signed exponent") << QByteArray("2^-1") << 0.5;
    QTest::newRow("signed factor") << QByteArray("2*-3") << -6.0;
    QTest::newRow("double minus") << QByteArray("--2") << 2.0;
    // Only the minus counts, and there is one of them.
    QTest::newRow("mixed signs") << QByteArray("+-+2") << -2.0;
    QTest::newRow("difference left to right") << QByteArray("8-3-2") << 3.0;
    QTest::newRow("quotient left to right") << QByteArray("4/2/2") << 1.0;
    // Grouped as (2^3)^2 = 8^2; grouping from the right would give 2^9 = 512.
    QTest::newRow("power left to right") << QByteArray("2^3^2") << 64.0;
    QTest::newRow("remainder") << QByteArray("10 % 3") << 1.0;
    // As with fmod, -7 is -2 * 3 - 1.
    QTest::newRow("remainder keeps dividend sign") << QByteArray("-7 % 3") << -1.0;
    // The comma operator.
    QTest::newRow("comma") << QByteArray("1,2") << 2.0;
    QTest::newRow("comma in parentheses") << QByteArray("(1,2)*3") << 6.0;
    // The comma is no decimal separator: 1 is evaluated and dropped, leaving 5.
    QTest::newRow("comma as typed decimal") << QByteArray("1,5") << 5.0;
    // Inside its own parentheses the comma doesn't separate arguments: (1,0) is 0, and atan2(0,1)
    // is 0.
    QTest::newRow("comma inside an argument") << QByteArray("atan2((1,0),1)") << 0.0;
    // Numbers.
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << 16.0;
    QTest::newRow("hexadecimal upper case") << QByteArray("0X1A") << 26.0;
    // The exponent after p is a power of two: 1 * 2^4.
    QTest::newRow("hexadecimal float") << QByteArray("0x1p4") << 16.0;
    QTest::newRow("fraction and exponent") << QByteArray("1.5e-3*2") << 0.003;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("trailing point") << QByteArray("1.") << 1.0;
    // Out-of-range numbers are accepted as infinity or 0, with position 0.
    QTest::newRow("overflowing number") << QByteArray("1e999") << inf;
    QTest::newRow("underflowing number") << QByteArray("1e-999") << 0.0;
    QTest::newRow("subnormal number") << QByteArray("4.9e-324") << 4.9e-324;
    QTest::newRow("white space") << QByteArray(" 1\t+\n2\r") << 3.0;
    // Functions and their operands.
    QTest::newRow("pi") << QByteArray("pi") << pi;
    QTest::newRow("pi with parentheses") << QByteArray("pi()") << pi;
    QTest::newRow("operand without parentheses") << QByteArray("fac 5") << 120.0;
    QTest::newRow("signed operand") << QByteArray("abs -3") << 3.0;
    // Read as (sin pi)/2, which is nearly 0; sin(pi/2) would be 1.
    QTest::newRow("operand binds only the primary") << QByteArray("sin pi/2") << std::sin(pi) / 2;
    QTest::newRow("power of a call") << QByteArray("sin(0)^2") << 0.0;
    QTest::newRow("operand chain") << QByteArray("sqrt sqrt 16") << 2.0;
    // Factorial, combinations and permutations.
    QTest::newRow("largest factorial") << QByteArray("fac(12)") << 479001600.0;
    // 13! is 6227020800, past the 32-bit limit of 4294967295, while 12! above still fits.
    QTest::newRow("factorial overflow") << QByteArray("fac(13)") << inf;
    // 3.7 is cut to 3, and 3! is 6.
    QTest::newRow("factorial truncates") << QByteArray("fac(3.7)") << 6.0;
    QTest::newRow("factorial of zero") << QByteArray("fac(0)") << 1.0;
    QTest::newRow("factorial of negative") << QByteArray("fac(-1)") << nan_value;
    QTest::newRow("factorial beyond 32 bits") << QByteArray("fac(5e9)") << inf;
    QTest::newRow("combinations") << QByteArray("ncr(10,3)") << 120.0;
    QTest::newRow("combinations exact at the limit") << QByteArray("ncr(30,15)") << 155117520.0;
    // The result, 300540195, would fit in 32 bits, but multiplying before dividing exceeds them on
    // the way: 145422675 * 31 is 4508102925.
    QTest::newRow("combinations running overflow") << QByteArray("ncr(31,15)") << inf;
    QTest::newRow("combinations misordered") << QByteArray("ncr(2,3)") << nan_value;
    QTest::newRow("combinations negative") << QByteArray("ncr(-1,0)") << nan_value;
    QTest::newRow("permutations") << QByteArray("npr(5,2)") << 20.0;
    QTest::newRow("permutations equal factorial") << QByteArray("npr(12,12)") << 479001600.0;
    // Must not be worked out as 13! / 12!, since 13! already counts as overflow.
    QTest::newRow("permutations of one") << QByteArray("npr(13,1)") << 13.0;
    QTest::newRow("permutations overflow") << QByteArray("npr(13,13)") << inf;
    // NaN arguments give NaN rather than a count of an undefined conversion.
    QTest::newRow("factorial of NaN") << QByteArray("fac(0/0)") << nan_value;
    QTest::newRow("combinations of NaN n") << QByteArray("ncr(0/0,1)") << nan_value;
    QTest::newRow("combinations of NaN r") << QByteArray("ncr(5,0/0)") << nan_value;
    QTest::newRow("permutations of NaN") << QByteArray("npr(0/0,2)") << nan_value;
    // Numeric failures are values, not parse errors.
    QTest::newRow("divide by zero") << QByteArray("5/0") << inf;
    QTest::newRow("zero by zero") << QByteArray("0/0") << nan_value;
    QTest::newRow("square root of negative") << QByteArray("sqrt(-1)") << nan_value;
    QTest::newRow("log of zero") << QByteArray("log(0)") << -inf;
}

void TestExprEngine::values()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    // A value no row expects, so the 0 checked below must have been written by the call.
    int position = 12345;
    const double actual = expr_compute(text.constData(), &position);
    // Seventeen digits tell any two doubles apart in the failure message.
    QVERIFY2(same_value(actual, expected), qPrintable(QString::number(actual, 'g', 17)));
    QCOMPARE(position, 0);
}

// One row for each of the 24 names that builtin_table_is_ordered counts; a new built-in changes
// that count and needs a row here.
void TestExprEngine::builtins_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("abs") << QByteArray("abs(-2.5)") << 2.5;
    QTest::newRow("acos") << QByteArray("acos(-1)") << pi;
    QTest::newRow("asin") << QByteArray("asin(1)") << pi / 2;
    QTest::newRow("atan") << QByteArray("atan(1)") << pi / 4;
    QTest::newRow("atan2 uses both signs") << QByteArray("atan2(1,-1)") << 3 * pi / 4;
    QTest::newRow("ceil") << QByteArray("ceil(1.2)") << 2.0;
    QTest::newRow("cos") << QByteArray("cos(pi)") << -1.0;
    QTest::newRow("cosh") << QByteArray("cosh(1)") << std::cosh(1.0);
    QTest::newRow("e") << QByteArray("e") << 2.718281828459045;
    QTest::newRow("exp") << QByteArray("exp(1)") << std::exp(1.0);
    QTest::newRow("fac") << QByteArray("fac(5)") << 120.0;
    QTest::newRow("floor") << QByteArray("floor(-1.5)") << -2.0;
    QTest::newRow("ln") << QByteArray("ln(e)") << 1.0;
    // Unlike log in C, which is the natural logarithm; that one is ln here.
    QTest::newRow("log is base 10") << QByteArray("log(100)") << 2.0;
    QTest::newRow("log10") << QByteArray("log10(1000)") << 3.0;
    QTest::newRow("ncr") << QByteArray("ncr(5,2)") << 10.0;
    QTest::newRow("npr") << QByteArray("npr(5,3)") << 60.0;
    QTest::newRow("pi") << QByteArray("pi") << pi;
    QTest::newRow("pow") << QByteArray("pow(2,10)") << 1024.0;
    QTest::newRow("sin") << QByteArray("sin(pi/2)") << 1.0;
    QTest::newRow("sinh") << QByteArray("sinh(1)") << std::sinh(1.0);
    QTest::newRow("sqrt") << QByteArray("sqrt(16)") << 4.0;
    QTest::newRow("tan") << QByteArray("tan(pi/4)") << std::tan(pi / 4);
    QTest::newRow("tanh") << QByteArray("tanh(1)") << std::tanh(1.0);
}

void TestExprEngine::builtins()
{
    // QFETCH reads the rows of the test function being run, so this call checks the rows of
    // builtins_data.
    values();
}

void TestExprEngine::builtin_table_is_ordered()
{
    const ExprBinding* table = ExprBinding::builtins();
    QCOMPARE(ExprBinding::builtin_count(), std::size_t(24));
    for (std::size_t i = 0; i < ExprBinding::builtin_count(); ++i) {
        // Strictly ascending, which also rules out duplicate names.
        if (i > 0)
            QVERIFY2(std::strcmp(table[i - 1].name, table[i].name) < 0, table[i].name);
        // Looking up a name must return the entry itself, not an equal copy.
        QCOMPARE(ExprBinding::find_builtin(table[i].name, std::strlen(table[i].name)), &table[i]);
        // A pure function may be folded when its arguments are constant, as sqrt(4) is in
        // folded_chain_reuses_nodes.
        QVERIFY(ExprKind::is_pure(table[i].kind));
    }
}

// The position counts bytes through the end of the failing token: ABS fails at 3, its last letter,
// not at 1. When the text ends too early it is the length of the text, but at least 1.
void TestExprEngine::parse_errors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");

    QTest::newRow("missing operand") << QByteArray("1+") << 2;
    QTest::newRow("missing close") << QByteArray("(1") << 2;
    QTest::newRow("two numbers") << QByteArray("2 3") << 3;
    // There is no implied multiplication, so the parenthesis after a number is an error.
    QTest::newRow("number then open") << QByteArray("2(3)") << 2;
    QTest::newRow("double operator") << QByteArray("2**3") << 3;
    QTest::newRow("names are case-sensitive") << QByteArray("ABS(1)") << 3;
    QTest::newRow("capitalised name") << QByteArray("Sin(0)") << 3;
    QTest::newRow("function without operand") << QByteArray("sin") << 3;
    QTest::newRow("argument to a constant") << QByteArray("pi(1)") << 4;
    QTest::newRow("too few arguments") << QByteArray("atan2(1)") << 8;
    // The second comma, byte 10, is already one too many; the third argument is not reached.
    QTest::newRow("too many arguments") << QByteArray("atan2(1,2,3)") << 10;
    QTest::newRow("arguments without parentheses") << QByteArray("atan2 1,2") << 7;
    QTest::newRow("empty argument") << QByteArray("atan2(1,)") << 9;
    // The number ends at 2 because no digits follow, and the e is then a name after a number.
    QTest::newRow("exponent without digits") << QByteArray("2e") << 2;
    QTest::newRow("name with digit") << QByteArray("e1") << 2;
    QTest::newRow("lone point") << QByteArray(".") << 1;
    QTest::newRow("empty text") << QByteArray("") << 1;
    QTest::newRow("spaces only") << QByteArray("   ") << 3;
    QTest::newRow("unknown identifier") << QByteArray("x_1") << 3;
    // An underscore may continue a name, as in x_1, but not start one; otherwise this would report
    // 2.
    QTest::newRow("underscore first") << QByteArray("_x") << 1;
    // Names match in full, so neither a prefix of cos nor an extension of sin is found.
    QTest::newRow("prefix of a name") << QByteArray("co(1)") << 2;
    QTest::newRow("name extended") << QByteArray("sine(1)") << 4;
    QTest::newRow("extra close") << QByteArray("(1))") << 4;
    QTest::newRow("unclosed constant call") << QByteArray("pi(") << 3;
    QTest::newRow("form feed is not white space") << QByteArray("1+\f2") << 3;
    // Positions count bytes, not characters: this is the first byte of a two-byte letter.
    QTest::newRow("byte above 127") << QByteArray("1 \xc3\xa9") << 3;
    QTest::newRow("operator first") << QByteArray("*2") << 1;
}

void TestExprEngine::parse_errors()
{
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    // Starts at the success value, so a call that reports nothing fails.
    int actual = 0;
    QVERIFY(std::isnan(expr_compute(text.constData(), &actual)));
    QCOMPARE(actual, position);
}

void TestExprEngine::null_arguments()
{
    QVERIFY(std::isnan(expr_compute("1+", nullptr)));
    QCOMPARE(expr_compute("2*3", nullptr), 6.0);
    int position = 0;
    // Null text gives the same result as empty text: NaN at position 1.
    QVERIFY(std::isnan(expr_compute(nullptr, &position)));
    QCOMPARE(position, 1);
}

// Each kind of recursion is accepted up to the bound and fails one level past it, at the
// token where the bound was crossed. The innermost operand counts as one level.
void TestExprEngine::nesting_bound_data()
{
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("closing");
    QTest::addColumn<int>("levelsPerOpening");
    QTest::addColumn<double>("value");
    // Where the failing token ends, counted from the start of the first opening past the bound.
    QTest::addColumn<int>("failureOffset");

    // In this row and the next three the extra opening itself still fits, and the operand 1 after
    // it crosses the bound. After "abs " that operand is the fifth byte, hence 5.
    QTest::newRow("parentheses") << QByteArray("(") << QByteArray(")") << 1 << 1.0 << 2;
    QTest::newRow("one-argument calls") << QByteArray("abs ") << QByteArray() << 1 << 1.0 << 5;
    // Each opening turns its operand into -abs(-operand), so the value stays -1 at any depth.
    QTest::newRow("signs between calls") << QByteArray("-abs -") << QByteArray() << 1 << -1.0 << 7;
    QTest::newRow("two-argument calls") << QByteArray("pow(") << QByteArray(",1)") << 1 << 1.0 << 5;
    // '(' then 'abs' then its '(' per opening; the bound is crossed at the 'abs'.
    QTest::newRow("mixture") << QByteArray("-(abs(+") << QByteArray("))") << 3 << -1.0 << 5;
}

void TestExprEngine::nesting_bound()
{
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, closing);
    QFETCH(int, levelsPerOpening);
    QFETCH(double, value);
    QFETCH(int, failureOffset);
    // Wraps a single 1: two openings of the first row give ((1)).
    const auto nested = [&](int openings) {
        return repeated(opening.toStdString(), openings) + "1" + repeated(closing.toStdString(), openings);
    };

    // The operand takes one level, which leaves max_depth - 1 for the openings. The mixture row,
    // at three levels each, fails at its abs only while max_depth - 1 is a multiple of 3; with
    // another bound the division rounds down and the failing token moves.
    const int deepest = (ExprParser::max_depth - 1) / levelsPerOpening;
    // Neither success, nor a position, nor the -1 for memory, so an unwritten result shows.
    int position = -2;
    QCOMPARE(expr_compute(nested(deepest).c_str(), &position), value);
    QCOMPARE(position, 0);

    QVERIFY(std::isnan(expr_compute(nested(deepest + 1).c_str(), &position)));
    // Skips the openings that fit, then adds the offset within the first that doesn't: 4 * deepest
    // + 5 for the two-argument calls.
    QCOMPARE(position, static_cast<int>(opening.size()) * deepest + failureOffset);
}

// Deep nesting has to end in a reported position, while mere length has to be accepted. Depth is
// bounded, text size is not.
void TestExprEngine::hostile_input_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");

    const int million = 1000000;
    // The first level past the limit.
    const int bound = ExprParser::max_depth + 1;
    // Signs don't count as nesting, and an even number of minuses cancels out.
    QTest::newRow("million signs") << QByteArray(repeated("-", million).c_str()) + "1" << 1.0 << 0;
    QTest::newRow("million signs alone") << QByteArray(repeated("-", million).c_str()) << nan_value << million;
    QTest::newRow("100k parentheses")
        << QByteArray(repeated("(", 100000).c_str()) + "1" + QByteArray(repeated(")", 100000).c_str()) << nan_value
        << bound;
    // A token and its space take 4 bytes, so the one numbered bound ends at 4 * (bound - 1) + 3.
    QTest::newRow("100k one-argument calls") << QByteArray(repeated("sin ", 100000).c_str()) + "0" << nan_value
                                            << 4 * bound - 1;
    QTest::newRow("megabyte of digits") << QByteArray(repeated("1", 1 << 20).c_str()) << inf << 0;
    QTest::newRow("megabyte of fraction digits")
        << QByteArray("0.") + QByteArray(repeated("0", 1 << 20).c_str()) + "1" << 0.0 << 0;
    // Constants fold as they are read, so this chain stays clear of the height limit that
    // tall_unfolded_tree_fails meets with a variable.
    QTest::newRow("long flat sum") << QByteArray(repeated("1+", 500000).c_str()) + "1" << 500001.0 << 0;
    QTest::newRow("long flat sequence") << QByteArray(repeated("7,", 500000).c_str()) + "2" << 2.0 << 0;
}

void TestExprEngine::hostile_input()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QFETCH(int, position);
    int actual = -2;
    const double result = expr_compute(text.constData(), &actual);
    QVERIFY2(same_value(result, value), qPrintable(QString::number(result)));
    QCOMPARE(actual, position);
}

void TestExprEngine::bindings()
{
    double x = 3;
    double scale = 10;
    // The bindings point at x and scale, which must outlive the trees. A kind is a base plus the
    // argument count plus an optional flag, and the closure's count leaves out its context. The
    // casts hide the real signatures, so each count has to match its function; the entry with kind
    // 99 is there to be refused.
    const ExprBinding table[] = {
        ExprBinding::make_variable("x", &x),
        ExprBinding::make_variable("pi", &scale),
        ExprBinding::make_function("scaled", ExprKind::Closure + 2 + ExprKind::Pure,
                                   reinterpret_cast<ExprFunction>(&context_scale), &scale),
        ExprBinding::make_function("sum7", ExprKind::Function + 7 + ExprKind::Pure,
                                   reinterpret_cast<ExprFunction>(&sum7)),
        ExprBinding::make_function("tick", ExprKind::Function + 0, reinterpret_cast<ExprFunction>(&impure_counter)),
        ExprBinding::make_function("odd", 99, reinterpret_cast<ExprFunction>(&sum7)),
    };
    const std::size_t count = sizeof(table) / sizeof(table[0]);
    const auto compile = [&](ExprArena& arena, const char* text, int* position) {
        // The parser is gone after this statement while the tree is still evaluated, so the arena
        // has to stay alive in the caller.
        return ExprParser(text, arena, table, count).compile(position);
    };
    int position = -2;

    // A variable is read at evaluation time, not folded.
    ExprArena arena;
    const ExprNode* tree = compile(arena, "x*2+sin 0", &position);
    QCOMPARE(position, 0);
    // The variable keeps the whole tree from becoming a constant, even though its sin 0 part
    // could.
    QVERIFY(tree && !tree->is_constant());
    QCOMPARE(tree->evaluate(), 6.0);
    x = 5;
    QCOMPARE(tree->evaluate(), 10.0);

    // Bindings come before built-in names; closures receive their context first.
    ExprArena second;
    // The binding hides the built-in pi and gives 10; scaled gives 10 * (1 + 2) = 30, and sum7
    // gives 28.
    tree = compile(second, "pi + scaled(1, 2) + sum7(1,2,3,4,5,6,7)", &position);
    QCOMPARE(position, 0);
    QCOMPARE(tree->evaluate(), 10.0 + 30.0 + 28.0);

    // A function without the pure flag is called at every evaluation.
    ExprArena third;
    impure_calls = 0;
    tree = compile(third, "tick + 1", &position);
    // Compiling must not call the function, or the first evaluation would give 3 instead of 2.
    QCOMPARE(impure_calls, 0);
    QCOMPARE(tree->evaluate(), 2.0);
    QCOMPARE(tree->evaluate(), 3.0);

    // A binding of a kind that is neither variable nor callable is an unknown name.
    ExprArena fourth;
    QVERIFY(!compile(fourth, "odd", &position));
    // The end of the name, as for a name that is not bound at all.
    QCOMPARE(position, 3);
}

// A left-deep chain on a variable cannot fold; its height is bounded like nesting, so that
// evaluating it cannot exhaust the stack.
void TestExprEngine::tall_unfolded_tree_fails()
{
    double x = 1;
    const ExprBinding table[] = {ExprBinding::make_variable("x", &x)};
    int position = -2;

    // The first x has height 1 and each further term adds one, so this tree is exactly max_depth
    // high. With x at 1, its value equals its height.
    const std::string tallest = "x" + repeated("+x", ExprParser::max_depth - 1);
    ExprArena arena;
    const ExprNode* tree = ExprParser(tallest.c_str(), arena, table, 1).compile(&position);
    QCOMPARE(position, 0);
    QCOMPARE(tree->evaluate(), double(ExprParser::max_depth));

    const std::string tooTall = "x" + repeated("+x", 100000);
    ExprArena other;
    QVERIFY(!ExprParser(tooTall.c_str(), other, table, 1).compile(&position));
    // The sum that is too tall ends with the x at byte 2 * max_depth + 1. The parser has read one
    // token ahead by then, so the position is that of the plus after it.
    QCOMPARE(position, 2 * ExprParser::max_depth + 2);
}

// Each row caps the arena at nodeLimit nodes; -1 tells running out of them apart from an error in
// the text.
void TestExprEngine::out_of_memory_data()
{
    QTest::addColumn<int>("nodeLimit");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");

    QTest::newRow("no node at all") << 0 << QByteArray("1") << -1;
    QTest::newRow("second operand") << 1 << QByteArray("1+2") << -1;
    // Two nodes suffice because the folded sum needs no third beside its operands.
    QTest::newRow("enough for a sum") << 2 << QByteArray("1+2") << 0;
    QTest::newRow("constant call") << 0 << QByteArray("pi") << -1;
    // Parentheses take no node of their own; it is the second operand that finds none.
    QTest::newRow("inside parentheses") << 1 << QByteArray("(1)*(2)") << -1;
    // The same text as the next row: with one node the shortage is reported, with two the missing
    // operand at 2.
    QTest::newRow("memory before syntax") << 1 << QByteArray("1+") << -1;
    QTest::newRow("syntax with memory") << 2 << QByteArray("1+") << 2;
}

void TestExprEngine::out_of_memory()
{
    QFETCH(int, nodeLimit);
    QFETCH(QByteArray, text);
    QFETCH(int, position);
    ExprArena arena(static_cast<std::size_t>(nodeLimit));
    int actual = -2;
    const ExprNode* tree = ExprParser(text.constData(), arena).compile(&actual);
    QCOMPARE(actual, position);
    // Either kind of failure gives a null tree, and success never does.
    QCOMPARE(tree != nullptr, position == 0);
}

// Folding as the tree is built hands each consumed node back, so a long constant expression
// needs only a handful of nodes rather than one per token.
void TestExprEngine::folded_chain_reuses_nodes()
{
    // Each piece adds 2*3 - 2 = 4, so the total is 10000 * 4 + 1 = 40001.
    const std::string text = repeated("2*3-sqrt(4)+", 10000) + "1";
    ExprArena arena;
    int position = -2;
    const ExprNode* tree = ExprParser(text.c_str(), arena).compile(&position);
    QCOMPARE(position, 0);
    // The root's value is read without evaluating, which works because the whole text has folded
    // into one constant.
    QCOMPARE(tree->value, 40001.0);
    // The text holds 30001 numbers, so this small limit passes only if consumed nodes are used
    // again.
    QVERIFY2(arena.nodes_taken() <= 4, qPrintable(QString::number(arena.nodes_taken())));
}

// Runs without an application object, since nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(TestExprEngine)
#include "tst_ExprEngine.moc"
