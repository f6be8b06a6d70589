/*
 * Only passes the parent to QObject; the member initialisers leave it unset.
 */
#include "OptionalBool.h"

OptionalBool::OptionalBool(QObject* parent) : QObject(parent) {}
