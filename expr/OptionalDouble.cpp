/*
 * Only passes the parent to QObject; the member initialisers leave it unset.
 */
#include "OptionalDouble.h"

OptionalDouble::OptionalDouble(QObject* parent) : QObject(parent) {}
