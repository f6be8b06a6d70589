#pragma once

// Room for the internal state SettingDoubleState gains later; what it holds so far is public.
class SettingDoubleStatePrivate {};
