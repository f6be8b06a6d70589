/*
 * Creates and frees the private part here, where its type is complete.
 */
#include "OptionalDouble.h"

#include "OptionalDouble_p.h"

OptionalDouble::OptionalDouble(QObject* parent) : QObject(parent), d(std::make_unique<OptionalDoublePrivate>()) {}

OptionalDouble::~OptionalDouble() = default;
