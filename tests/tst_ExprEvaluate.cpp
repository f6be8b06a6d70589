/*
 * Feeds expression texts to an evaluator and checks the outcome, the error texts and the debug
 * output. The calls follow a fixed order: set_expression stores the text, evaluate parses and
 * computes it, then ranged_value_int or ranged_value_float converts the stored result, checks it
 * against a range and gives back a caller-supplied fallback when it does not fit. The evaluator
 * keeps one flag for evaluation errors and one for range errors, and error_message reads from that
 * state. Table-driven tests cover single values, and the later tests cover the empty expression
 * and how the flags change when an evaluator is reused.
 */
#include "ExprEvaluate.h"
#include "OptionalBool.h"
#include "OptionalDouble.h"
#include "SettingBoolState.h"
#include "SettingDoubleState.h"
#include "TestSupport.h"

#include <QtTest>

#include <climits>

class TestExprEvaluate : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void ranged_value_int_data();
    void ranged_value_int();
    void ranged_value_float_data();
    void ranged_value_float();
    void empty_expression_is_no_error();
    void flags_follow_the_last_step();
    void value_holders_start_empty();
};

void TestExprEvaluate::evaluate_data()
{
    // An empty message and an empty debugLine mean that nothing may be reported. The values in
    // each row must follow this column order and these types, or QTest aborts.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("debugLine");

    QTest::newRow("success") << "2*pi" << true << QString() << QString();
    // Only success is checked here, not the value: a comma between two numbers must not be taken
    // as a parse error.
    QTest::newRow("comma is the operator") << "1,5" << true << QString() << QString();
    // Positions count from 1, so 2 points at the '+' that has no right operand.
    QTest::newRow("parse error")
        << "1+" << false << "Fail to evaluate at character 2"
        << R"x(Expr evaluate error :  "1+"  ; Error :  "Fail to evaluate at character 2")x";
    // The position counts UTF-8 bytes: 'é' is two.
    QTest::newRow("position in bytes")
        << QString::fromUtf8("é+") << false << "Fail to evaluate at character 1"
        << QString::fromUtf8(R"x(Expr evaluate error :  "é+"  ; Error :  "Fail to evaluate at character 1")x");
    // The bytes '1' and '+' take positions 1 and 2, so 3 is where the two bytes of 'é' begin.
    QTest::newRow("error after a multi-byte character")
        << QString::fromUtf8("1+é") << false << "Fail to evaluate at character 3"
        << QString::fromUtf8(R"x(Expr evaluate error :  "1+é"  ; Error :  "Fail to evaluate at character 3")x");
    // The engine stops at a NUL; what follows must not be dropped silently.
    QTest::newRow("embedded NUL")
        << QStringLiteral("1+1") + QChar(0) + QStringLiteral("+5") << false << "Fail to evaluate at character 4"
        << QStringLiteral(R"x(Expr evaluate error :  "1+1\u0000+5"  ; Error :  "Fail to evaluate at character 4")x");
    QTest::newRow("leading NUL")
        << QString(QChar(0)) + QStringLiteral("7") << false << "Fail to evaluate at character 1"
        << QStringLiteral(R"x(Expr evaluate error :  "\u00007"  ; Error :  "Fail to evaluate at character 1")x");
    // From here on the texts parse, but their result is no finite number, which gives the second
    // message and a different debug prefix. Division of 1 by 0 gives infinity, 0 by 0 gives NaN.
    QTest::newRow("divide by zero")
        << "1/0" << false << "Fail to evaluate (divide by zero ?)"
        << R"x(Expr evaluate div zero error :  "1/0"  ; Error :  "Fail to evaluate (divide by zero ?)")x";
    QTest::newRow("zero by zero")
        << "0/0" << false << "Fail to evaluate (divide by zero ?)"
        << R"x(Expr evaluate div zero error :  "0/0"  ; Error :  "Fail to evaluate (divide by zero ?)")x";
    QTest::newRow("square root of negative")
        << "sqrt(-1)" << false << "Fail to evaluate (divide by zero ?)"
        << R"x(Expr evaluate div zero error :  "sqrt(-1)"  ; Error :  "Fail to evaluate (divide by zero ?)")x";
    // 12! is 479001600 and fits 32 bits, while 13! is 6227020800 and does not. The overflow has to
    // surface as an error rather than as a wrapped number.
    QTest::newRow("factorial overflow")
        << "fac(13)" << false << "Fail to evaluate (divide by zero ?)"
        << R"x(Expr evaluate div zero error :  "fac(13)"  ; Error :  "Fail to evaluate (divide by zero ?)")x";
}

void TestExprEvaluate::evaluate()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, debugLine);

    ExprEvaluate evaluator;
    evaluator.set_expression(text);
    // Capturing starts after set_expression, so the lines compared below come from evaluate and
    // the two queries after it.
    LogCapture log;
    QCOMPARE(evaluator.evaluate(), ok);
    QCOMPARE(evaluator.has_eval_error(), !ok);
    QCOMPARE(evaluator.error_message(), message);
    // The whole list is compared, so a second debug line fails the test just as a missing one
    // does.
    QCOMPARE(log.lines, debugLine.isEmpty() ? QStringList() : QStringList{debugLine});
}

void TestExprEvaluate::ranged_value_int_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");

    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    QTest::newRow("half rounds up") << "2.5" << -10 << 10 << 3 << QString();
    QTest::newRow("negative half rounds down") << "-2.5" << -10 << 10 << -3 << QString();
    QTest::newRow("below half") << "2.4" << -10 << 10 << 2 << QString();
    QTest::newRow("bounds are inclusive") << "10" << 0 << 10 << 10 << QString();
    // 7 is the fallback that ranged_value_int() passes in. No accepted row expects 7, so seeing it
    // shows that the value was refused.
    QTest::newRow("above range") << "12" << 0 << 10 << 7 << "Out of range value : 12 not in range 0 -> 10";
    // Rounding comes before the range check: 10.5 becomes 11, which is above 10, and the message
    // names 11 rather than the typed value.
    QTest::newRow("rounded out of range") << "10.5" << 0 << 10 << 7 << "Out of range value : 11 not in range 0 -> 10";
    // The fraction .4 rounds down to 2147483647, which still fits. With .5, as in the next row,
    // the result is one too large for an int.
    QTest::newRow("largest int") << "2147483647.4" << INT_MIN << INT_MAX << INT_MAX << QString();
    // A rounded value past the int range fails the check, shown as it is, whatever the range.
    QTest::newRow("just past the largest int")
        << "2147483647.5" << 0 << 10 << 7 << "Out of range value : 2147483648 not in range 0 -> 10";
    QTest::newRow("past the int range")
        << "3000000000" << -1000 << 1000 << 7 << "Out of range value : 3000000000 not in range -1000 -> 1000";
    QTest::newRow("far below the int range")
        << "-1e300" << 0 << 10 << 7 << "Out of range value : -1e+300 not in range 0 -> 10";
    // With the full int range as bounds, a check made after narrowing to int could not fail. The
    // value therefore has to be compared while it is still a double.
    QTest::newRow("past the int range, full range")
        << "3e9" << INT_MIN << INT_MAX << 7
        << "Out of range value : 3000000000 not in range -2147483648 -> 2147483647";
    QTest::newRow("far past the int range, full range")
        << "1e300" << INT_MIN << INT_MAX << 7 << "Out of range value : 1e+300 not in range -2147483648 -> 2147483647";
    QTest::newRow("smallest int, full range") << "-2147483648" << INT_MIN << INT_MAX << INT_MIN << QString();
}

void TestExprEvaluate::ranged_value_int()
{
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, expected);
    QFETCH(QString, message);

    ExprEvaluate evaluator;
    evaluator.set_expression(text);
    // The range check needs an evaluated result, and QVERIFY leaves the function at once if there
    // is none.
    QVERIFY(evaluator.evaluate());
    QCOMPARE(evaluator.ranged_value_int(min, max, 7), expected);
    QCOMPARE(evaluator.has_range_error(), !message.isEmpty());
    QCOMPARE(evaluator.error_message(), message);
}

void TestExprEvaluate::ranged_value_float_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("expected");
    QTest::addColumn<QString>("message");

    // The literals carry an f suffix because the columns are declared as float, and QTest requires
    // the exact column type.
    QTest::newRow("in range") << "2*pi" << 0.f << 10.f << 6.2831855f << QString();
    QTest::newRow("above range") << "12" << 0.f << 10.f << 1.5f << "Out of range value : 12 not in range 0 -> 10";
    // Compared as floats: 0.30000000000000004 becomes 0.3f.
    QTest::newRow("compared after float conversion") << "0.1+0.2" << 0.f << 0.3f << 0.3f << QString();
    QTest::newRow("six significant digits")
        << "pi" << -0.5f << 1.25f << 1.5f << "Out of range value : 3.14159 not in range -0.5 -> 1.25";
    // 1e300 is beyond the largest float, about 3.4e38, so the conversion gives infinity. The
    // message then shows inf, where the int version prints 1e+300.
    QTest::newRow("beyond float range")
        << "1e300" << 0.f << 10.f << 1.5f << "Out of range value : inf not in range 0 -> 10";
}

void TestExprEvaluate::ranged_value_float()
{
    QFETCH(QString, text);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, expected);
    QFETCH(QString, message);

    ExprEvaluate evaluator;
    evaluator.set_expression(text);
    QVERIFY(evaluator.evaluate());
    // QCOMPARE compares floats with a small relative tolerance, so expected values need not match
    // to the last bit.
    QCOMPARE(evaluator.ranged_value_float(min, max, 1.5f), expected);
    QCOMPARE(evaluator.has_range_error(), !message.isEmpty());
    QCOMPARE(evaluator.error_message(), message);
}

void TestExprEvaluate::empty_expression_is_no_error()
{
    ExprEvaluate evaluator;
    evaluator.set_expression(QString());
    // A null QString goes in and an empty, non-null one comes out.
    QVERIFY(!evaluator.expression().isNull());
    QVERIFY(evaluator.is_expression_empty());

    LogCapture log;
    QVERIFY(evaluator.evaluate());
    QVERIFY(!evaluator.has_eval_error());
    // With nothing to convert, both calls hand back their fallback, here 1.5 and 2, without
    // raising the range flag.
    QCOMPARE(evaluator.ranged_value_float(1.f, 2.f, 1.5f), 1.5f);
    QCOMPARE(evaluator.ranged_value_int(1, 2, 2), 2);
    QVERIFY(!evaluator.has_range_error());
    QCOMPARE(evaluator.error_message(), QString());
    QVERIFY(log.lines.isEmpty());
}

// Each step rewrites only its own flag; set_expression clears both; the evaluation message wins.
void TestExprEvaluate::flags_follow_the_last_step()
{
    ExprEvaluate evaluator;
    evaluator.set_expression(QStringLiteral("12"));
    QVERIFY(evaluator.evaluate());
    QCOMPARE(evaluator.ranged_value_int(0, 10, 5), 5);
    QVERIFY(evaluator.has_range_error());

    // A failed evaluation leaves the range flag as it was, and its message comes first.
    evaluator.set_expression(QStringLiteral("1+"));
    QVERIFY(!evaluator.has_range_error());
    // The expected message has to be announced before the call that prints it. QTest also fails
    // the test if it does not arrive.
    QTest::ignoreMessage(QtDebugMsg, R"x(Expr evaluate error :  "1+"  ; Error :  "Fail to evaluate at character 2")x");
    QVERIFY(!evaluator.evaluate());
    // There is no usable result after the failed evaluation, so the fallback 5 comes back and the
    // range flag stays down.
    QCOMPARE(evaluator.ranged_value_int(0, 10, 5), 5);
    QVERIFY(!evaluator.has_range_error());
    QCOMPARE(evaluator.error_message(), QStringLiteral("Fail to evaluate at character 2"));

    evaluator.set_expression(QStringLiteral("3"));
    // Checked before evaluate runs, so it is set_expression that has cleared the error.
    QVERIFY(!evaluator.has_eval_error());
    QCOMPARE(evaluator.error_message(), QString());
    QVERIFY(evaluator.evaluate());
    QCOMPARE(evaluator.ranged_value_int(0, 10, 5), 3);
    QCOMPARE(evaluator.expression(), QStringLiteral("3"));
}

void TestExprEvaluate::value_holders_start_empty()
{
    // The four holders are children of this stack object, which deletes them when the test ends.
    QObject owner;
    auto* optionalDouble = new OptionalDouble(&owner);
    auto* optionalBool = new OptionalBool(&owner);
    auto* bools = new SettingBoolState(&owner);
    auto* doubles = new SettingDoubleState(&owner);

    QVERIFY(!optionalDouble->isSet);
    QCOMPARE(optionalDouble->value, 0.0);
    QVERIFY(!optionalBool->isSet);
    QVERIFY(bools->states.isEmpty());
    QVERIFY(doubles->values.isEmpty());
    // Four children show that each constructor passed its parent on to QObject.
    QCOMPARE(owner.children().size(), 4);

    // className() gives the derived name only if the class has its own Q_OBJECT; without it the
    // base class name would appear.
    QCOMPARE(optionalDouble->metaObject()->className(), "OptionalDouble");
    QCOMPARE(optionalBool->metaObject()->className(), "OptionalBool");
    QCOMPARE(bools->metaObject()->className(), "SettingBoolState");
    QCOMPARE(doubles->metaObject()->className(), "SettingDoubleState");
}

QTEST_GUILESS_MAIN(TestExprEvaluate)
#include "tst_ExprEvaluate.moc"
