#pragma once

// Room for the internal state SettingBoolState gains later; what it holds so far is public.
class SettingBoolStatePrivate {};
