/*
 * Creates and frees the private part here, where its type is complete.
 */
#include "OptionalBool.h"

#include "OptionalBool_p.h"

OptionalBool::OptionalBool(QObject* parent) : QObject(parent), d(std::make_unique<OptionalBoolPrivate>()) {}

OptionalBool::~OptionalBool() = default;
