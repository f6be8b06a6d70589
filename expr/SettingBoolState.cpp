/*
 * Creates and frees the private part here, where its type is complete.
 */
#include "SettingBoolState.h"

#include "SettingBoolState_p.h"

SettingBoolState::SettingBoolState(QObject* parent) : QObject(parent), d(std::make_unique<SettingBoolStatePrivate>()) {}

SettingBoolState::~SettingBoolState() = default;
