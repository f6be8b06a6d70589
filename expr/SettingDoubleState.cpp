/*
 * Creates and frees the private part here, where its type is complete.
 */
#include "SettingDoubleState.h"

#include "SettingDoubleState_p.h"

SettingDoubleState::SettingDoubleState(QObject* parent) : QObject(parent), d(std::make_unique<SettingDoubleStatePrivate>()) {}

SettingDoubleState::~SettingDoubleState() = default;
