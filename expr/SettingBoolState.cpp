/*
 * Only passes the parent to QObject; the map starts out empty.
 */
#include "SettingBoolState.h"

SettingBoolState::SettingBoolState(QObject* parent) : QObject(parent) {}
