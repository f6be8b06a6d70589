/*
 * Only passes the parent to QObject; the map starts out empty.
 */
#include "SettingDoubleState.h"

SettingDoubleState::SettingDoubleState(QObject* parent) : QObject(parent) {}
